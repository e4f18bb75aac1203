#pragma once
// Query strings for web requests, and the part of a URL that may be logged.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Ordered key=value pairs; Build() percent-encodes keys and values, so a value such as
// "a&server_id=2" travels as one value.
class UrlQuery {
 public:
  UrlQuery& Add(std::string_view key, std::string_view value);
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) UrlQuery& Add(std::string_view key, T value) {
    return Add(key, std::string_view(std::to_string(value)));
  }

  // "k=v&k2=v2" in the order of Add, without a leading "?".
  std::string Build() const;
  bool Empty() const { return pairs_.empty(); }

  // Every byte outside the RFC 3986 unreserved set (A-Z a-z 0-9 - . _ ~) becomes %XX.
  static std::string Encode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // with ":port" when the URL names one; no user info
  std::string path;    // may be empty
  std::string query;   // without "?"

  // Nothing when there is no "scheme://" or no host.
  static std::optional<UrlParts> Parse(std::string_view url);
};

// scheme://host/path of a URL for log lines: never the query, fragment or user info
// (queries carry tokens and signs). "<bad url>" when it does not parse.
std::string ForLog(std::string_view url);

}  // namespace engine

using engine::UrlQuery;
