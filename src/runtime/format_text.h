#pragma once
// The one formatter for texts that come from tables and language files. It understands
// %s %Ns %-Ns %d %Nd %0Nd %.Nf %N.Nf and %%; a directive that does not match its argument (or
// has none) is written out literally and logged once. A table text is never a printf format.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

using FormatArg = std::variant<std::int64_t, double, std::string>;

std::string FormatTextArgs(std::string_view fmt, std::span<const FormatArg> args);

namespace format_detail {
template <class T>
FormatArg ToArg(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return FormatArg(std::int64_t(v ? 1 : 0));
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return FormatArg(static_cast<std::int64_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatArg(static_cast<double>(v));
  } else {
    return FormatArg(std::string(std::string_view(v)));
  }
}
}  // namespace format_detail

template <class... A>
std::string FormatText(std::string_view fmt, const A&... args) {
  const FormatArg list[] = {format_detail::ToArg(args)..., FormatArg(std::int64_t(0))};
  return FormatTextArgs(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}

// The pieces between separators, empty ones kept ("a||b" gives three pieces, "" one).
std::vector<std::string_view> SplitText(std::string_view text, char sep);
