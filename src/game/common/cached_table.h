#pragma once
// A server table read into a typed value once per loaded document: a replaced document is read
// again, a missing one gives the empty value and one error line naming the reader.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

// A value read from a table document, kept while the document (documents never change in
// place) and `stamp` (what else the reading looked at, such as ConfigManager::Generation())
// stay the same; no document gives the empty value. Each call site keeps its own value.
template <class T, class Read>
const T& CachedOfDocument(const TablePtr& doc, std::uint64_t stamp, Read read) {
  static TablePtr seen;
  static std::uint64_t seen_stamp = 0;
  static T value;
  if (doc != seen || stamp != seen_stamp || !doc) {
    seen = doc;
    seen_stamp = stamp;
    value = doc ? read(*doc) : T{};
  }
  return value;
}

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
