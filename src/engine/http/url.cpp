#include "engine/http/url.h"

#include <curl/curl.h>

#include <cctype>

namespace engine {

UrlQuery& UrlQuery::Add(std::string_view key, std::string_view value) {
  pairs_.emplace_back(std::string(key), std::string(value));
  return *this;
}

std::string UrlQuery::Build() const {
  std::string out;
  for (const auto& [key, value] : pairs_) {
    if (!out.empty()) out += '&';
    out += Encode(key);
    out += '=';
    out += Encode(value);
  }
  return out;
}

std::string UrlQuery::Encode(std::string_view text) {
  if (text.empty()) return {};
  // curl needs no handle for this (the argument is ignored).
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

std::optional<UrlParts> UrlParts::Parse(std::string_view url) {
  const auto sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  UrlParts parts;
  for (char ch : url.substr(0, sep)) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    parts.scheme += static_cast<char>(std::tolower(c));
  }
  std::string_view rest = url.substr(sep + 3);
  const auto fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  const auto authority_end = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authority_end);
  const auto at = authority.rfind('@');
  if (at != std::string_view::npos) authority = authority.substr(at + 1);
  if (authority.empty()) return std::nullopt;
  parts.host = std::string(authority);
  if (authority_end != std::string_view::npos) {
    rest = rest.substr(authority_end);
    const auto q = rest.find('?');
    parts.path = std::string(rest.substr(0, q));
    if (q != std::string_view::npos) parts.query = std::string(rest.substr(q + 1));
  }
  return parts;
}

std::string ForLog(std::string_view url) {
  const auto parts = UrlParts::Parse(url);
  if (!parts) return "<bad url>";
  return parts->scheme + "://" + parts->host + parts->path;
}

}  // namespace engine
