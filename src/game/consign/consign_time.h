#pragma once
// Moments of the market's and the buy-back's records as local date and time, in a fixed form
// (never the locale's).
#include <cstdint>
#include <ctime>
#include <string>

inline std::string ConsignLocalTime(std::int64_t unix_seconds, const char* format) {
  // Years 1970 to 9999 only: a server number outside that shows as the bound.
  constexpr std::int64_t kLast = 253402300799;
  if (unix_seconds < 0) unix_seconds = 0;
  if (unix_seconds > kLast) unix_seconds = kLast;
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {};
  char out[64];
  const std::size_t n = std::strftime(out, sizeof out, format, &tm);
  return std::string(out, n);
}
