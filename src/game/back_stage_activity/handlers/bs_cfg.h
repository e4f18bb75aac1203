/*
 * Reads typed values out of JSON records whose fields may be missing or of another type. Field
 * does the guarded lookup that the keyed number, text and award readers build on, so a null row, a
 * missing key and a wrong type end in a default or in nothing. Positions passed to At and IntAt
 * count from 1.
 */
#pragma once
// Reading an act's configuration record (parsed table-literal text) for the state sets.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"

namespace bs_cfg {

// A number as a whole count, clamped to the 64-bit range; 0 for anything else.
inline std::int64_t IntOf(const nlohmann::json& v) {
  if (!v.is_number()) return 0;
  // Integers are read directly, because going through a double would lose digits above 2^53.
  if (v.is_number_integer()) return v.get<std::int64_t>();
  const double d = v.get<double>();
  // Infinity and NaN have no integer value, so they are dealt with before the cast.
  if (!std::isfinite(d)) return 0;
  // The bound lies a little below 2^63, about 9.223e18, since casting a double beyond the
  // integer's range is undefined.
  if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// Returns a pointer into row, valid only while row lives unchanged. A key that holds a JSON null
// still gives a pointer, not nullptr.
inline const nlohmann::json* Field(const nlohmann::json* row, std::string_view key) {
  if (!row || !row->is_object()) return nullptr;
  auto it = row->find(key);
  return it == row->end() ? nullptr : &*it;
}
// The list under `key` (a list, or a record keyed 1..n), or nothing.
inline std::optional<nlohmann::json> List(const nlohmann::json* row, std::string_view key) {
  // The list is returned by value, so pointers to its elements last only as long as the caller
  // keeps the result.
  if (!row || !row->is_object()) return std::nullopt;
  return GetList1(*row, key);
}
inline std::int64_t Int(const nlohmann::json* row, std::string_view key, std::int64_t def = 0) {
  const nlohmann::json* f = Field(row, key);
  if (f && f->is_number_integer()) return f->get<std::int64_t>();
  if (f && f->is_number_float()) {
    const double v = f->get<double>();
    // Fractions are cut toward zero, so 2.9 gives 2. A value outside the range gives def and is
    // not clamped as in IntOf; NaN fails both comparisons and gives def too.
    if (v >= -9.0e18 && v <= 9.0e18) return static_cast<std::int64_t>(v);
  }
  return def;
}
inline std::optional<std::int64_t> OptInt(const nlohmann::json* row, std::string_view key) {
  const nlohmann::json* f = Field(row, key);
  // Lets a caller tell a missing or non-numeric field from a real 0, which Int alone cannot do.
  if (!f || !f->is_number()) return std::nullopt;
  return Int(row, key);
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
inline const nlohmann::json* At(const nlohmann::json& list, std::size_t n) {
  // For a list of three, n from 1 to 3 gives an element, while 0 and 4 give null. Testing n < 1
  // first keeps n - 1 from wrapping around.
  if (!list.is_array() || n < 1 || n > list.size()) return nullptr;
  return &list[n - 1];
}
inline std::optional<std::int64_t> IntAt(const nlohmann::json& list, std::size_t n) {
  const nlohmann::json* e = At(list, n);
  if (!e || !e->is_number()) return std::nullopt;
  if (e->is_number_integer()) return e->get<std::int64_t>();
  const double v = e->get<double>();
  if (v < -9.0e18 || v > 9.0e18) return std::nullopt;
  return static_cast<std::int64_t>(v);
}
// An award list as the items the main role can use.
inline std::vector<ItemDataWrapper> Items(const nlohmann::json* list, std::string_view what) {
  if (!list) return {};
  if (list->is_object()) {
    // GetList1 looks a list up by key, so the bare record is wrapped under a temporary key. A
    // record keyed "1" and "2" then reads as a list of two awards.
    if (std::optional<nlohmann::json> l = GetList1(nlohmann::json{{"l", *list}}, "l"))
      return ItemData::AwardsToItems(ReadAwardRecords(*l, what));
    return {};
  }
  if (!list->is_array()) return {};
  return ItemData::AwardsToItems(ReadAwardRecords(*list, what));
}
inline std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  return Items(Field(row, key), what);
}
inline std::vector<ItemDataWrapper> Items(const std::optional<nlohmann::json>& list, std::string_view what) {
  return list ? Items(&*list, what) : std::vector<ItemDataWrapper>{};
}

}  // namespace bs_cfg
