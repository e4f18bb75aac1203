/*
 * Copies all bytes but '0' to '9'; UTF-8 multibyte characters contain none of these, so they stay
 * whole.
 */
#include "game/common/name_text.h"

std::string DelNumByString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c < '0' || c > '9') out.push_back(c);
  return out;
}
