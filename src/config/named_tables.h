#pragma once
// Tables that table files define by name ("Config_scenelist", "Config.decoration",
// "Lang.MailTitle"). They live for the whole process, across restarts of the game layer.
// A document is never changed in place: every change stores a new document under the name,
// so a holder of the old one keeps seeing what it read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/table.h"

class NamedTables {
 public:
  // The table of that name, or nothing.
  static TablePtr Get(std::string_view name);

  // The first row of a named list whose whole-number field has that value; nothing when the
  // table is missing, not a list, or has no such row.
  static TablePtr FindRow(std::string_view name, std::string_view field, std::int64_t value);

  // Defines (or replaces) a named table.
  static void Set(std::string_view name, TablePtr doc);

  // Adds the keys of an object to the named map, creating it when missing. False (logged)
  // when the named table exists but is not a map, or `keys` is not an object.
  static bool Merge(std::string_view name, const nlohmann::json& keys);

  // Stores the named map without those keys; nothing happens when none of them is there.
  static void EraseKeys(std::string_view name, const std::vector<std::string>& keys);

  // Drops every named table (tests and tools start from nothing).
  static void Clear();
};
