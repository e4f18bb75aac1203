#include "game/common/rich_line_limit.h"

#include <string>
#include <vector>

namespace {

// The first byte of the code point holding byte `at` of a UTF-8 text, so a cut never splits one.
std::size_t CodePointStart(const std::string& text, std::size_t at) {
  while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

void LimitRichTextLines(engine::RichText* node, std::size_t max_lines) {
  if (!node || max_lines == 0 || node->GetLineCount() <= max_lines) return;
  const std::vector<engine::RichSegment> all = node->GetElements();
  std::vector<engine::RichSegment> kept;
  for (const engine::RichSegment& seg : all) {
    kept.push_back(seg);
    node->SetElements(kept);
    if (node->GetLineCount() <= max_lines) continue;
    kept.pop_back();
    if (seg.kind == engine::RichSegment::Kind::Text) {
      // The longest head of the text that still fits, found by halving.
      std::size_t lo = 0, hi = seg.text.size();
      while (lo < hi) {
        const std::size_t mid = CodePointStart(seg.text, lo + (hi - lo + 1) / 2);
        if (mid <= lo) break;
        engine::RichSegment head = seg;
        head.text.resize(mid);
        kept.push_back(head);
        node->SetElements(kept);
        kept.pop_back();
        if (node->GetLineCount() <= max_lines) lo = mid;
        else hi = mid - 1;
      }
      if (lo > 0) {
        engine::RichSegment head = seg;
        head.text.resize(lo);
        kept.push_back(std::move(head));
      }
    }
    break;
  }
  node->SetElements(std::move(kept));
}
