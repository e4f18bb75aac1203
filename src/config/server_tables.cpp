/*
 * Fetches server tables and converts their JSON into typed values. The readers are all-or-nothing:
 * one wrong element or field makes the whole list, pair or record read as nothing. They build on
 * ReadInt, so its rule for whole numbers holds in lists, awards and consumes alike.
 */
#include "config/server_tables.h"

#include <string>

#include "config/config_manager.h"
#include "config/named_tables.h"

using nlohmann::json;

TablePtr GetServerRecord(std::string_view path) {
  ConfigManager* mgr = ConfigManager::Instance;
  if (!mgr) return nullptr;
  TablePtr list = mgr->GetServerConfig(path);
  if (!list) return nullptr;
  // The shared form of At1 returns a pointer that owns the whole list, so the record stays valid
  // after `list` goes out of scope.
  TablePtr record = At1(list, 1);
  if (!record) {
    const std::string key = "server record form " + std::string(path);
    if (engine::logging::FirstTime(key)) {
      ErrorLog("[ServerTables] ", kServerTableRoot, path, " is not a list holding its record");
    }
  }
  return record;
}

TablePtr GetServerTable(std::string_view name) { return NamedTables::Get(name); }

std::optional<int> ReadInt(const json& v) {
  int out = 0;
  // The integer test comes first so that a real is refused even when its value is whole: 2 reads
  // as 2, 2.0 as nothing.
  if (!v.is_number_integer() || engine::JsonToNumber(v, out) != engine::NumberFault::Ok) return std::nullopt;
  return out;
}

std::optional<double> ReadReal(const json& v) {
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

std::optional<std::pair<int, int>> ReadIntPair(const json& v) {
  if (!v.is_array() || v.size() != 2) return std::nullopt;
  auto a = ReadInt(v[0]);
  auto b = ReadInt(v[1]);
  if (!a || !b) return std::nullopt;
  return std::pair<int, int>(*a, *b);
}

std::optional<std::vector<int>> ReadIntList(const json& v) {
  if (!v.is_array()) return std::nullopt;
  std::vector<int> out;
  out.reserve(v.size());
  for (const json& e : v) {
    auto n = ReadInt(e);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

namespace {
// A required whole-number field.
bool Need(const json& row, const char* name, int& out) {
  auto it = row.find(name);
  if (it == row.end()) return false;
  auto n = ReadInt(*it);
  if (!n) return false;
  out = *n;
  return true;
}
// An optional whole-number field: false only when present with another type.
bool Maybe(const json& row, const char* name, std::optional<int>& out) {
  auto it = row.find(name);
  if (it == row.end()) return true;
  // A field set to null counts as present, so it fails here and the caller refuses the whole
  // record.
  out = ReadInt(*it);
  return out.has_value();
}
}  // namespace

std::optional<ServerAward> ReadAward(const json& v) {
  if (!v.is_object()) return std::nullopt;
  ServerAward a;
  if (!Need(v, "type", a.type) || !Need(v, "id", a.id) || !Need(v, "count", a.count)) return std::nullopt;
  std::optional<int> bind;
  if (!Maybe(v, "bind", bind) || !Maybe(v, "job", a.job) || !Maybe(v, "sex", a.sex)) return std::nullopt;
  a.bind = bind.value_or(0);
  return a;
}

std::optional<ServerConsume> ReadConsume(const json& v) {
  if (!v.is_object()) return std::nullopt;
  ServerConsume c;
  if (!Need(v, "type", c.type) || !Need(v, "id", c.id) || !Need(v, "count", c.count)) return std::nullopt;
  return c;
}

std::optional<json> GetList1(const json& record, std::string_view key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  if (it->is_array()) return *it;
  if (!it->is_object()) return std::nullopt;
  json list = json::array();
  // The size sets which keys must exist: {"1":a,"2":b} gives [a,b], while {"1":a,"3":b} has size
  // 2, lacks "2" and gives nothing. Looking keys up by number also puts "10" after "9", unlike the
  // object's text order. An empty object gives an empty list.
  for (std::size_t i = 1; i <= it->size(); ++i) {
    auto e = it->find(std::to_string(i));
    if (e == it->end()) return std::nullopt;
    list.push_back(*e);
  }
  return list;
}
