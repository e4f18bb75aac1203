#pragma once
// Server table files below "scripts/config/server/config/". A record-form file is a list of one
// element, the record, fetched on demand by path; a named-form file defines tables that are read
// at start-up and then looked up by their own names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/table.h"
#include "engine/log.h"

inline constexpr std::string_view kServerTableRoot = "scripts/config/server/config/";

// Element 1 of a record-form server table, fetched through `ConfigManager::GetServerConfig`.
// Nothing when there is no loader, the file is missing, or it is not a non-empty list (logged
// once per path).
TablePtr GetServerRecord(std::string_view path);

// A table defined by a named-form server file, by the table's own exact name ("mailInfoCfg",
// not the file name "MailInfoCfg"); nothing when no such table was defined.
TablePtr GetServerTable(std::string_view name);

// An award record of the server tables: type 0 is an item id, other types are currencies and
// points; job and sex only where a row limits them (sex -1 is either).
struct ServerAward {
  int type = 0;
  int id = 0;
  int count = 0;
  int bind = 0;
  std::optional<int> job;
  std::optional<int> sex;
};

// A consume record of the server tables: what an action takes (type 0 an item id, other types
// currencies and points).
struct ServerConsume {
  int type = 0;
  int id = 0;
  int count = 0;
};

// Strict readers of row fields: nothing when the value is absent or not of the type (a whole
// number outside int, a real where a whole number belongs).
std::optional<int> ReadInt(const nlohmann::json& v);
std::optional<double> ReadReal(const nlohmann::json& v);
// A list of exactly two whole numbers.
std::optional<std::pair<int, int>> ReadIntPair(const nlohmann::json& v);
std::optional<std::vector<int>> ReadIntList(const nlohmann::json& v);

// The list under `key` of a record: a list, or an object keyed exactly "1".."n" (as tables
// written in other forms give it), as a list. Nothing for anything else or a missing key.
std::optional<nlohmann::json> GetList1(const nlohmann::json& record, std::string_view key);

// An award record: nothing when a required field is missing or a field is of another type.
std::optional<ServerAward> ReadAward(const nlohmann::json& v);

// A consume record: nothing when a field is missing or of another type.
std::optional<ServerConsume> ReadConsume(const nlohmann::json& v);

// Reads every element of a list with `read` (json -> std::optional<T>); an element it refuses is
// skipped with one log line naming `what` and its position counted from 1. A value that is not
// a list reads as no rows, logged the same way.
template <class T, class Read>
std::vector<T> ReadRows(const nlohmann::json& list, std::string_view what, Read read) {
  std::vector<T> rows;
  if (!list.is_array()) {
    ErrorLog("[ServerTables] ", what, " is not a list");
    return rows;
  }
  rows.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (std::optional<T> row = read(list[i])) {
      rows.push_back(std::move(*row));
    } else {
      ErrorLog("[ServerTables] ", what, " row ", i + 1, " skipped: ", list[i].dump());
    }
  }
  return rows;
}
