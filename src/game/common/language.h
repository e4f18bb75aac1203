#pragma once
// The client's own interface texts by module and key, read from
// "scripts/language/zh-CN.json" under the package root on first use (once per game layer).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Language {
 public:
  static constexpr std::string_view kPath = "scripts/language/zh-CN.json";

  // The text, or nothing when the module, the key or the file is missing (or not a text).
  static std::optional<std::string> Get(std::string_view module, std::string_view key);
  // Entry n (counted from 1) of a list of texts.
  static std::optional<std::string> Get(std::string_view module, std::string_view key, std::int64_t n);
  // Drops what was read, so the next lookup reads the file again.
  static void Reload();
};
