#pragma once
// A server table read into a typed value once per loaded document: a replaced document is read
// again, a missing one gives the empty value and one error line naming the reader.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

// Each call site (its `read`) keeps its own value.
template <class T, class Read>
const T& CachedServerTable(std::string_view name, std::string_view owner, Read read) {
  static TablePtr seen;
  static T value;
  TablePtr now = GetServerTable(name);
  if (!now) {
    if (engine::logging::FirstTime(std::string(owner) + " no " + std::string(name)))
      ErrorLog(owner, " ", name, " is missing");
    seen.reset();
    value = T{};
    return value;
  }
  if (now != seen) {
    seen = now;
    value = read(*now);
  }
  return value;
}

// The same for a record-form server table ("scripts/config/server/config/" + path, element 1):
// a missing one gives the empty value silently.
template <class T, class Read>
const T& CachedServerRecord(std::string_view path, Read read) {
  static TablePtr seen;
  static T value;
  TablePtr now = GetServerRecord(path);
  if (now != seen) {
    seen = now;
    value = now ? read(*now) : T{};
  }
  return value;
}
