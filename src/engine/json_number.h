#pragma once
// Range-checked conversion of JSON numbers. A double outside an integer's range converts with
// undefined behaviour, and an integer outside a narrower one silently wraps: every number read
// from a document goes through here and is refused, never cast, when it does not fit.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

enum class NumberFault { Ok, NotNumber, OutOfRange, NotFinite, Fraction };

constexpr std::string_view NumberFaultText(NumberFault fault) {
  switch (fault) {
    case NumberFault::Ok:
      return "fits";
    case NumberFault::NotNumber:
      return "is not a number";
    case NumberFault::OutOfRange:
      return "is out of range";
    case NumberFault::NotFinite:
      return "is not finite";
    case NumberFault::Fraction:
      return "is not a whole number";
  }
  return "is not usable";
}

namespace json_number_detail {

template <class T>
constexpr bool kTarget = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
NumberFault FromDouble(double d, T& out) {
  if (!std::isfinite(d)) return NumberFault::NotFinite;
  if constexpr (std::is_floating_point_v<T>) {
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return NumberFault::OutOfRange;
  } else {
    if (d != std::trunc(d)) return NumberFault::Fraction;
    // Both bounds are powers of two (or 0), so exact as doubles; the upper one is excluded.
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (d < lower || d >= upper) return NumberFault::OutOfRange;
  }
  out = static_cast<T>(d);
  return NumberFault::Ok;
}

template <class T, class I>
NumberFault FromInteger(I n, T& out) {
  if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(n)) return NumberFault::OutOfRange;
  }
  out = static_cast<T>(n);
  return NumberFault::Ok;
}

}  // namespace json_number_detail

// A JSON number as T; NotNumber for any other type (out is left alone unless Ok).
template <class T>
NumberFault JsonToNumber(const nlohmann::json& v, T& out) {
  static_assert(json_number_detail::kTarget<T>);
  if (v.is_number_unsigned()) return json_number_detail::FromInteger(v.get<std::uint64_t>(), out);
  if (v.is_number_integer()) return json_number_detail::FromInteger(v.get<std::int64_t>(), out);
  if (v.is_number_float()) return json_number_detail::FromDouble(v.get<double>(), out);
  return NumberFault::NotNumber;
}

// Decimal text as T: a whole number, or any number the text spells ("3.5", "1e300", "nan"),
// checked as a JSON number would be. NotNumber when the text is no number at all.
template <class T>
NumberFault TextToNumber(std::string_view text, T& out) {
  static_assert(json_number_detail::kTarget<T>);
  const char* first = text.data();
  const char* last = first + text.size();
  if (text.empty()) return NumberFault::NotNumber;
  if constexpr (std::is_integral_v<T>) {
    T v{};
    const auto [p, ec] = std::from_chars(first, last, v);
    if (p == last && ec == std::errc()) {
      out = v;
      return NumberFault::Ok;
    }
    if (p == last && ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  }
  double d = 0;
  const auto [p, ec] = std::from_chars(first, last, d);
  if (p != last || ec == std::errc::invalid_argument) return NumberFault::NotNumber;
  if (ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  return json_number_detail::FromDouble(d, out);
}

}  // namespace engine
