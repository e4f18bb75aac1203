/*
 * Turns the record into one joined string and back. Encode and Decode agree only through field
 * order: the value written at position i must be read at position i, so a change to one needs the
 * same change in the other. Decode checks while it fills a local record and hands it out only at
 * the end, so a caller gets a complete record or nothing.
 */
#include "game/login/cross_server_record.h"

#include <charconv>
#include <vector>

namespace {

// Empty pieces stay in place, so field 12 is found at position 12.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view sep) {
  // "a####b" gives "a", "" and "b"; text without a separator gives one piece, so the result is
  // never empty. The pieces are views into `text` and must not outlive it.
  std::vector<std::string_view> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(sep, from);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(from));
      return out;
    }
    out.push_back(text.substr(from, at - from));
    from = at + sep.size();
  }
}

template <class T>
std::optional<T> Number(std::string_view s) {
  T v{};
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it can't use without reporting an error, so the end
  // pointer is checked too: "80x" is refused, not read as 80.
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// An optional numeric field: empty reads as 0, anything else must be a number.
template <class T>
bool OptionalNumber(std::string_view s, T& out) {
  if (s.empty()) {
    out = 0;
    return true;
  }
  auto v = Number<T>(s);
  if (!v) return false;
  out = *v;
  return true;
}

// Zero is written as an empty field, which OptionalNumber reads back as 0, so the value survives
// the round trip.
std::string NumberOrEmpty(std::int64_t v) { return v ? std::to_string(v) : std::string(); }

}  // namespace

std::string CrossServerRecord::Encode() const {
  const std::string fields[kFieldCount] = {
      std::to_string(server_index),
      name,
      server_addr,
      std::to_string(server_port),
      NumberOrEmpty(open_time),
      NumberOrEmpty(ahead_time),
      NumberOrEmpty(pause_time),
      NumberOrEmpty(flag),
      avatar,
      role_name,
      role_level,
      std::to_string(plat_server_id),
  };
  std::string out;
  for (int i = 0; i < kFieldCount; ++i) {
    if (i) out += kSeparator;
    out += fields[i];
  }
  return out;
}

std::optional<CrossServerRecord> CrossServerRecord::Decode(std::string_view text) {
  const std::vector<std::string_view> f = SplitKeepingEmpty(text, kSeparator);
  if (f.size() != kFieldCount) return std::nullopt;
  CrossServerRecord r;
  auto index = Number<int>(f[0]);
  auto home = Number<int>(f[11]);
  auto port = Number<int>(f[3]);
  if (!index || !home || !port || *port < 1 || *port > 65535 || f[2].empty()) return std::nullopt;
  r.server_index = *index;
  r.plat_server_id = *home;
  r.server_port = *port;
  r.name = f[1];
  r.server_addr = f[2];
  if (!OptionalNumber(f[4], r.open_time) || !OptionalNumber(f[5], r.ahead_time) ||
      !OptionalNumber(f[6], r.pause_time) || !OptionalNumber(f[7], r.flag))
    return std::nullopt;
  r.avatar = f[8];
  r.role_name = f[9];
  r.role_level = f[10];
  return r;
}

ServerEntry CrossServerRecord::ToServerEntry() const {
  ServerEntry e;
  e.id = server_index;
  e.name = name;
  e.ip = server_addr;
  e.port = server_port;
  e.open_time = open_time;
  e.ahead_time = ahead_time;
  e.pause_time = pause_time;
  e.flag = flag;
  return e;
}
