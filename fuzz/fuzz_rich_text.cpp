// Rich-text markup from the server and from players: any text parses into segments whose links
// all exist, lays out on a node, and answers taps; escaped text reads back as itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text.h"
#include "fuzz_common.h"
#include "game/common/rich_text_util.h"

namespace {

// The text a parse shows, newlines included.
std::string Shown(const ParsedRichText& parsed) {
  std::string out;
  for (const engine::RichSegment& s : parsed.segments) {
    if (s.kind == engine::RichSegment::Kind::Text) out += s.text;
    if (s.kind == engine::RichSegment::Kind::NewLine) out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  fuzz::UseShippedPictures();

  const ParsedRichText parsed = RichTextUtil::Parse(text);
  for (const engine::RichSegment& s : parsed.segments) {
    if (s.tag < 0 || static_cast<std::size_t>(s.tag) > parsed.links.size()) __builtin_trap();
  }

  // Escaped, any text is plain text that shows as written.
  const ParsedRichText plain = RichTextUtil::Parse(RichTextUtil::Escape(text));
  if (!plain.links.empty() || Shown(plain) != text) __builtin_trap();

  auto node = engine::RichText::Create();
  node->SetWrapWidth(size % 3 == 0 ? 0 : 240);
  RichTextUtil::ParseRichText(node.get(), text);
  const engine::Size laid = node->GetLaidOutSize();
  for (const engine::RichText::Placed& p : node->GetPlaced()) {
    if (p.segment >= node->GetElements().size()) __builtin_trap();
    if (const RichTextLink* link = RichTextUtil::LinkAt(node.get(), {p.rect.MinX() + 1, p.rect.origin.y + 1}))
      fuzz::Keep(link->args.size());
  }
  fuzz::Keep(laid);

  if (auto item = RichTextUtil::ParseItemParamsStr(text)) {
    if (RichTextUtil::ParseItemParamsStr(RichTextUtil::MakeParseItemParamsStr(*item)).has_value() == false)
      __builtin_trap();
  }
  if (auto colour = RichTextUtil::ParseColour(text)) fuzz::Keep(colour->alpha);
  return 0;
}
