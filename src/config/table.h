#pragma once
// Shared, immutable table documents and the small readers every table user needs.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json_number.h"

// A parsed table. Holders keep it alive after the loader drops its own reference.
using TablePtr = std::shared_ptr<const nlohmann::json>;

namespace table_detail {
void LogRefusedNumber(std::string_view field, engine::NumberFault fault, const nlohmann::json& v);
}

// A JSON object key written as a whole decimal number ("7", "-3"); nothing for "07x", "", "1.5".
inline std::optional<std::int64_t> IntKey(std::string_view key) {
  std::int64_t v = 0;
  const char* end = key.data() + key.size();
  auto [p, ec] = std::from_chars(key.data(), end, v);
  if (ec != std::errc() || p != end || key.empty()) return std::nullopt;
  return v;
}

// Element n of a list counted from 1: JSON index n - 1. Nothing when out of range or not a list.
inline const nlohmann::json* At1(const nlohmann::json& list, std::int64_t n) {
  if (!list.is_array() || n < 1 || static_cast<std::uint64_t>(n) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(n - 1)];
}

// The member `name` of an object; nothing when `obj` is missing, not an object or has no such
// member. FindSetMember also takes a member set to null for a missing one.
inline const nlohmann::json* FindMember(const nlohmann::json& obj, std::string_view name) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(name);
  return it == obj.end() ? nullptr : &*it;
}
inline const nlohmann::json* FindMember(const nlohmann::json* obj, std::string_view name) {
  return obj ? FindMember(*obj, name) : nullptr;
}
inline const nlohmann::json* FindSetMember(const nlohmann::json& obj, std::string_view name) {
  const nlohmann::json* v = FindMember(obj, name);
  return v && !v->is_null() ? v : nullptr;
}

// The same for a shared table: the result shares ownership of the whole document.
inline TablePtr At1(const TablePtr& list, std::int64_t n) {
  if (!list) return nullptr;
  const nlohmann::json* e = At1(*list, n);
  return e ? TablePtr(list, e) : nullptr;
}

// Range-checked number reads, for tables, the start-up configuration and every web answer. A
// number that does not fit T (out of range, not finite, a fraction where T is whole) gives
// nothing with one log line naming the field; a value of another type gives nothing silently.
template <class T>
std::optional<T> NumberAs(const nlohmann::json& v, std::string_view field) {
  T out{};
  const engine::NumberFault fault = engine::JsonToNumber(v, out);
  if (fault == engine::NumberFault::Ok) return out;
  if (fault != engine::NumberFault::NotNumber) table_detail::LogRefusedNumber(field, fault, v);
  return std::nullopt;
}

// The same, also reading numbers written as decimal text ("12", "-3").
template <class T>
std::optional<T> LooseNumberAs(const nlohmann::json& v, std::string_view field) {
  if (!v.is_string()) return NumberAs<T>(v, field);
  T out{};
  const engine::NumberFault fault = engine::TextToNumber(v.get_ref<const std::string&>(), out);
  if (fault == engine::NumberFault::Ok) return out;
  if (fault != engine::NumberFault::NotNumber) table_detail::LogRefusedNumber(field, fault, v);
  return std::nullopt;
}

// Small typed reads of a row's field; nothing when absent or of another type.
template <class T = std::int64_t>
std::optional<T> FieldInt(const nlohmann::json& row, std::string_view name) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(name);
  if (it == row.end() || !it->is_number_integer()) return std::nullopt;
  return NumberAs<T>(*it, name);
}

inline std::optional<std::string> FieldText(const nlohmann::json& row, std::string_view name) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(name);
  if (it == row.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Lenient reads for answers that write numbers as text and ids as numbers (web answers, the
// start-up configuration): a number or decimal text that fits T; `def` otherwise.
template <class T = std::int64_t>
T LooseInt(const nlohmann::json& j, std::string_view key, std::type_identity_t<T> def = T{}) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  if (it == j.end()) return def;
  return LooseNumberAs<T>(*it, key).value_or(def);
}

// Text, or a whole number written as text; "" otherwise.
inline std::string LooseText(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_unsigned()) return std::to_string(it->get<std::uint64_t>());
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}

// Longest identifier or name taken from outside (account ids, uids, tokens, role and server
// names) where no limit of its own is given.
inline constexpr std::size_t kMaxNameBytes = 256;

// The text when it fits `limit` bytes; nothing, with one log line naming `what` (never the
// text: it may be a token), when it is longer.
std::optional<std::string> BoundedName(std::string_view text, std::string_view what, std::size_t limit = kMaxNameBytes);

// LooseText of an identifier or name, refused as BoundedName refuses it; "" when absent.
inline std::optional<std::string> LooseName(const nlohmann::json& j, std::string_view key,
                                            std::size_t limit = kMaxNameBytes) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) return BoundedName(it->get_ref<const std::string&>(), key, limit);
  }
  return LooseText(j, key);
}

// Deepest nesting a JSON document from outside may have: copies and walks of a parsed value
// recurse, so deeper text is refused before it is parsed.
inline constexpr int kMaxJsonDepth = 128;

// Where the text first nests deeper than kMaxJsonDepth, as a path of keys and indices
// ("server_info.server_list[0].a[2]"); nothing when it stays within.
std::optional<std::string> JsonTooDeepAt(std::string_view text);
