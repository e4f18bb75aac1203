#pragma once
// A rich text's segments as one plain text.
#include <string>
#include <string_view>

#include "engine/text.h"
#include "game/common/rich_text_util.h"

namespace test_support {

inline std::string RichPlain(const engine::RichText* t) {
  std::string out;
  if (t)
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

// The plain text a rich-text markup shows.
inline std::string MarkupPlain(std::string_view markup) {
  auto t = engine::RichText::Create();
  RichTextUtil::ParseRichText(t.get(), markup, 20, COLOR3B::WHITE);
  return RichPlain(t.get());
}

}  // namespace test_support
