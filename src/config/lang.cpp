/*
 * Looks up one text in a language area held by NamedTables. Both Get overloads meet in the string
 * one, so position 7 is asked for as "7", which serves as a key in a map area and as a position in
 * a list area.
 */
#include "config/lang.h"

#include "config/named_tables.h"

std::string Lang::TableName(std::string_view area) { return "Lang." + std::string(area); }

TablePtr Lang::Area(std::string_view area) { return NamedTables::Get(TableName(area)); }

std::optional<std::string> Lang::Get(std::string_view area, std::string_view key) {
  TablePtr table = Area(area);
  if (!table) return std::nullopt;
  const nlohmann::json* found = nullptr;
  if (table->is_object()) {
    auto it = table->find(key);
    if (it != table->end()) found = &*it;
  } else if (auto n = IntKey(key)) {
    found = At1(*table, *n);
  }
  if (!found || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<std::string> Lang::Get(std::string_view area, std::int64_t position) {
  return Get(area, std::to_string(position));
}
