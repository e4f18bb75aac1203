/*
 * Gives a language text one uniform ending.
 */
#include "game/common/label_text.h"

#include "game/common/language.h"

std::string LabelText(std::string_view module, std::string_view key) {
  std::string text = Language::Text(module, key);
  // Sizes count bytes, so the three-byte full-width colon goes whole.
  for (std::string_view colon : {"：", ":"})
    if (text.ends_with(colon)) text.resize(text.size() - colon.size());
  return text + "：";
}
