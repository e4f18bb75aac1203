#pragma once
// Interface texts of the login road: the text of the language table, else the key itself, so
// a missing entry shows something a developer recognises.
#include <string>
#include <string_view>

#include "game/common/language.h"

inline std::string LoginText(std::string_view module, std::string_view key) {
  if (auto t = Language::Get(module, key)) return *t;
  return std::string(key);
}
