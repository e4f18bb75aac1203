#pragma once
// The client's own interface texts by module and key. Each module has its file in
// "scripts/language/zh-CN/" under the package root ({"Module": {"Key": text, ...}}); the
// files are merged on first use (once per game layer), so a feature adds its texts without
// editing anyone else's file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class Language {
 public:
  static constexpr std::string_view kDir = "scripts/language/zh-CN";

  // The text, or nothing when the module, the key or the file is missing (or not a text).
  static std::optional<std::string> Get(std::string_view module, std::string_view key);
  // Entry n (counted from 1) of a list of texts.
  static std::optional<std::string> Get(std::string_view module, std::string_view key, std::int64_t n);
  // Member `sub` of a map of texts ({"0": text, ...}), as tables keyed by numbers write them.
  static std::optional<std::string> GetByKey(std::string_view module, std::string_view key, std::string_view sub);
  // The text for the screen: a missing one shows its key (logged once), which a developer
  // recognises.
  static std::string Text(std::string_view module, std::string_view key);
  // The entry as written (lists of records, maps), or nothing; valid until the next Reload.
  static const nlohmann::json* GetRaw(std::string_view module, std::string_view key);

  // Reads every file of kDir again. A file that does not parse and a key that two files
  // define are load errors, each logged naming the files (the first definition stays);
  // false after any.
  static bool Load();
  // Drops what was read, so the next lookup reads the files again.
  static void Reload();
};
