#pragma once
// Reading schedule rows and writing at server positions, shared by the handler sets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace operact {

// The member of an object row, or null.
inline const nlohmann::json* Field(const nlohmann::json* row, std::string_view key) {
  if (!row || !row->is_object()) return nullptr;
  auto it = row->find(key);
  return it == row->end() ? nullptr : &*it;
}
inline const nlohmann::json* List(const nlohmann::json* row, std::string_view key) {
  const nlohmann::json* f = Field(row, key);
  return f && f->is_array() ? f : nullptr;
}
inline std::int64_t Int(const nlohmann::json* row, std::string_view key, std::int64_t def = 0) {
  const nlohmann::json* f = Field(row, key);
  if (f && f->is_number_integer()) return f->get<std::int64_t>();
  if (f && f->is_number()) return static_cast<std::int64_t>(f->get<double>());
  return def;
}
inline double Num(const nlohmann::json* row, std::string_view key, double def = 0) {
  const nlohmann::json* f = Field(row, key);
  return f && f->is_number() ? f->get<double>() : def;
}
inline std::string Str(const nlohmann::json* row, std::string_view key) {
  const nlohmann::json* f = Field(row, key);
  return f && f->is_string() ? f->get<std::string>() : std::string();
}
// Element n (from 1) of a list, or null.
inline const nlohmann::json* At(const nlohmann::json* list, std::size_t n) {
  if (!list || !list->is_array() || n < 1 || n > list->size()) return nullptr;
  return &(*list)[n - 1];
}
inline std::int64_t IntAt(const nlohmann::json* list, std::size_t n, std::int64_t def = 0) {
  const nlohmann::json* e = At(list, n);
  return e && e->is_number() ? static_cast<std::int64_t>(e->get<double>()) : def;
}

// The one checked write at a server position: 1..size changes the entry; anything else
// changes nothing and logs.
template <class T, class V>
bool SetAt1(std::vector<T>& list, std::int64_t pos, V&& value, std::string_view what) {
  if (pos < 1 || pos > static_cast<std::int64_t>(list.size())) {
    Log("[OperateActivityData] ", what, ": position ", pos, " outside 1..", list.size());
    return false;
  }
  list[static_cast<std::size_t>(pos - 1)] = std::forward<V>(value);
  return true;
}

// Server lists that carry their own positions, as a list by position (gaps 0). Positions
// outside 1..limit are logged and skipped.
inline constexpr int kMaxServerPositions = 1000;
template <class Entry, class Pos, class Val>
std::vector<int> ByPosition(const google::protobuf::RepeatedPtrField<Entry>& list, Pos pos, Val val,
                            std::string_view what) {
  std::vector<int> out;
  for (const Entry& e : list) {
    const int p = pos(e);
    if (p < 1 || p > kMaxServerPositions) {
      Log("[OperateActivityData] ", what, ": bad position ", p);
      continue;
    }
    if (static_cast<std::size_t>(p) > out.size()) out.resize(static_cast<std::size_t>(p), 0);
    out[static_cast<std::size_t>(p - 1)] = val(e);
  }
  return out;
}
template <class Entry>
std::vector<int> StatesByIdx(const google::protobuf::RepeatedPtrField<Entry>& list, std::string_view what) {
  return ByPosition(list, [](const Entry& e) { return e.idx(); }, [](const Entry& e) { return e.state(); }, what);
}

// The client-rank of a ladder state: 2 can fetch, 0 fetched, 1 otherwise.
inline int ClientRank(int state) { return state == 1 ? 2 : state == 2 ? 0 : 1; }

}  // namespace operact
