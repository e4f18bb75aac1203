#pragma once
// The server's language texts: one area per language file, the named table "Lang.<area>".
// An area is a map from key to text, or a list of texts counted from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/table.h"

inline constexpr std::string_view kLanguageRoot = "scripts/config/server/language/Zh-CN/";

class Lang {
 public:
  // "Lang." + area.
  static std::string TableName(std::string_view area);
  // The whole area; nothing before its file was read.
  static TablePtr Area(std::string_view area);
  // The text under a key of a map area, or at the position a list area's key writes in decimal.
  // Nothing when the area, the key or the position is missing, or the value is not a text; an
  // empty text is a text.
  static std::optional<std::string> Get(std::string_view area, std::string_view key);
  // The text at a position counted from 1 (`Lang.MailTitle[7]`); a map area is asked for the
  // key written in decimal.
  static std::optional<std::string> Get(std::string_view area, std::int64_t position);
};
