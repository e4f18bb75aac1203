#pragma once
// Shared, immutable table documents and the small readers every table user needs.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A parsed table. Holders keep it alive after the loader drops its own reference.
using TablePtr = std::shared_ptr<const nlohmann::json>;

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

// The same for a shared table: the result shares ownership of the whole document.
inline TablePtr At1(const TablePtr& list, std::int64_t n) {
  if (!list) return nullptr;
  const nlohmann::json* e = At1(*list, n);
  return e ? TablePtr(list, e) : nullptr;
}

// Small typed reads of a row's field; nothing when absent or of another type.
inline std::optional<std::int64_t> FieldInt(const nlohmann::json& row, std::string_view name) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(name);
  if (it == row.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

inline std::optional<std::string> FieldText(const nlohmann::json& row, std::string_view name) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(name);
  if (it == row.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Lenient reads for answers that write numbers as text and ids as numbers (web answers, the
// start-up configuration): a whole number, a number, or decimal text; `def` otherwise.
inline std::int64_t LooseInt(const nlohmann::json& j, std::string_view key, std::int64_t def = 0) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number()) return static_cast<std::int64_t>(it->get<double>());
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    std::int64_t v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec == std::errc() && p == end) return v;
  }
  return def;
}

// Text, or a whole number written as text; "" otherwise.
inline std::string LooseText(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}
