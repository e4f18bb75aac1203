#pragma once
// Fields of the story table's act and actor texts, counted from 0 (the act's name is field 0).
// Every field is text; a number is read with from_chars, and bad text counts as absent.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace story_fields {

inline std::string Field(const std::vector<std::string>& f, std::size_t i) { return i < f.size() ? f[i] : ""; }

inline std::optional<double> Number(const std::vector<std::string>& f, std::size_t i) {
  if (i >= f.size() || f[i].empty()) return std::nullopt;
  double v = 0;
  const char* end = f[i].data() + f[i].size();
  auto [p, ec] = std::from_chars(f[i].data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number within int's range, or nothing.
inline std::optional<int> Int(const std::vector<std::string>& f, std::size_t i) {
  std::optional<double> v = Number(f, i);
  if (!v || std::abs(*v) > 2e9) return std::nullopt;
  return static_cast<int>(*v);
}

// The default when the act has fewer fields; for an empty field too when `or_empty`, else an
// empty (or unreadable) field gives 0.
inline double NumberOr(const std::vector<std::string>& f, std::size_t i, double def, bool or_empty) {
  if (i >= f.size()) return def;
  if (f[i].empty()) return or_empty ? def : 0;
  return Number(f, i).value_or(0);
}

}  // namespace story_fields
