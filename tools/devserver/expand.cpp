/*
 * Fills the ${...} placeholders of a text, or checks their names without any message at hand.
 * Expand and CheckPlaceholders both give Replace a lookup that tries the fixed names, then
 * "last.", then "req."; the first reads fields of real messages, the second only looks the paths
 * up in the message types. The two have to accept the same names, so a new kind of placeholder
 * belongs in both. Nothing returned means failure, with the reason in `error`.
 */
#include "expand.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <functional>

#include "fields.h"

namespace devserver {
namespace {

using Lookup = std::function<std::optional<std::string>(std::string_view, std::string&)>;

constexpr std::string_view kReq = "req.";
constexpr std::string_view kLast = "last.";

// "last.CSCreateRoleReq.name|fallback": the message type, the field path and the fallback.
struct LastRef {
  // Views into the placeholder's own text, valid only as long as that text.
  std::string_view type, path;
  std::optional<std::string_view> fallback;
};

std::optional<LastRef> ParseLast(std::string_view name) {
  if (name.substr(0, kLast.size()) != kLast) return std::nullopt;
  name.remove_prefix(kLast.size());
  LastRef ref;
  // The fallback is cut off before the dot is looked for, so it may hold dots itself. A bar with
  // nothing after it still gives a fallback, the empty one.
  if (const std::size_t bar = name.find('|'); bar != std::string_view::npos) {
    ref.fallback = name.substr(bar + 1);
    name = name.substr(0, bar);
  }
  // The first dot ends the type, so "last.A.b.c" is type A with path "b.c". An empty type or path
  // gives nothing, and the callers then report an unknown placeholder.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  ref.type = name.substr(0, dot);
  ref.path = name.substr(dot + 1);
  return ref;
}

const google::protobuf::Descriptor* MessageType(std::string_view type) {
  return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(type));
}

// Goes over the text once: "a${NOW}b" has its opening at 1 and its close at 6, so the name is the
// 3 characters from 3 and the scan goes on at 7. Inserted values are not scanned again, so a "${"
// inside one stays as it is. The first "}" ends a name, so a fallback cannot contain one.
std::optional<std::string> Replace(std::string_view text, const Lookup& lookup, std::string& error) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t open = text.find("${", pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) {
      error = "unclosed placeholder at \"" + std::string(text.substr(open, 20)) + "\"";
      return std::nullopt;
    }
    out.append(text.substr(pos, open - pos));
    const auto value = lookup(text.substr(open + 2, close - open - 2), error);
    if (!value) return std::nullopt;
    out.append(*value);
    pos = close + 1;
  }
  out.append(text.substr(pos));
  return out;
}

// "+86400" or "-172800": whole seconds, at most ten digits so the sum cannot overflow.
std::optional<std::int64_t> Offset(std::string_view s) {
  if (s.size() < 2 || s.size() > 11 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
  if (s[1] < '0' || s[1] > '9') return std::nullopt;  // from_chars would take a second sign
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), n);
  // The digits must reach the end of the text: "+5x" is refused.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return s[0] == '-' ? -n : n;
}

std::optional<std::string> Fixed(std::string_view name, const Values& v) {
  if (name == "HOME_PORT") return std::to_string(v.home_port);
  if (name == "CROSS_PORT") return std::to_string(v.cross_port);
  if (name == "HTTP_PORT") return std::to_string(v.http_port);
  if (name == "NOW") return std::to_string(v.now);
  // Times around now, e.g. a server that opened two days ago: ${NOW-172800}.
  constexpr std::string_view kNow = "NOW";
  // With now at 1000, "NOW-60" gives 940. A name such as "NOWHERE" gets here too, but "HERE" is no
  // offset, so it stays unknown.
  if (name.substr(0, kNow.size()) == kNow) {
    if (const auto offset = Offset(name.substr(kNow.size()))) return std::to_string(v.now + *offset);
  }
  return std::nullopt;
}

std::string Unknown(std::string_view name) { return "unknown placeholder ${" + std::string(name) + "}"; }

// Safe inside a quoted text-format string whatever the client sent.
std::string EscapeForText(const std::string& s) {
  std::string out;
  for (const char ch : s) {
    // As a signed char, a byte from 0x80 up would be negative and count as a control character
    // below; unsigned, UTF-8 text passes unchanged.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\' || c == '\'') {
      out.push_back('\\');
      out.push_back(ch);
    } else if (c < 0x20 || c == 0x7F) {
      // A backslash, three octal digits and the closing zero. The digits are padded to three so
      // that a digit following in the text is not read as part of the escape: a newline before "1"
      // becomes \0121.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out.append(buf);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

}  // namespace

// Seconds from `now` to that time on the same local day, negative once it has passed: at 10:00:30,
// "09:30" gives 34200 - 36030 = -1830. Both parts need two digits, so "9:30" is refused.
std::optional<std::int64_t> OffsetToTimeOfDay(std::string_view hh_mm, std::int64_t now) {
  if (hh_mm.size() != 5 || hh_mm[2] != ':') return std::nullopt;
  auto two = [&](std::size_t at) -> std::optional<int> {
    const char a = hh_mm[at], b = hh_mm[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    return (a - '0') * 10 + (b - '0');
  };
  const std::optional<int> h = two(0), m = two(3);
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  if (!localtime_r(&t, &local)) return std::nullopt;
  const int since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<std::int64_t>(*h * 3600 + *m * 60) - since_midnight;
}

Values Environment::At(const google::protobuf::Message* request) const {
  Values v;
  v.home_port = home_port;
  v.cross_port = cross_port;
  v.http_port = http_port;
  // The clock offset moves only the real clock; a fixed time is taken as it is.
  v.now = fixed_now ? *fixed_now : static_cast<std::int64_t>(std::time(nullptr)) + clock_offset;
  v.request = request;
  return v;
}

std::optional<std::string> Expand(std::string_view text, const Values& values, std::string& error) {
  return Replace(
      text,
      [&values](std::string_view name, std::string& err) -> std::optional<std::string> {
        if (auto fixed = Fixed(name, values)) return fixed;
        if (auto last = ParseLast(name)) {
          const google::protobuf::Message* earlier = values.earlier ? values.earlier(last->type) : nullptr;
          if (!earlier) {
            // The fallback serves only when no such message came. Once one did, a path that does
            // not resolve is an error even with a fallback given.
            if (last->fallback) return EscapeForText(std::string(*last->fallback));
            err = "no " + std::string(last->type) + " came before ${" + std::string(name) + "}";
            return std::nullopt;
          }
          const auto path = ResolvePath(*earlier->GetDescriptor(), last->path, err);
          if (!path) return std::nullopt;
          return EscapeForText(FieldText(*earlier, *path));
        }
        if (name.substr(0, kReq.size()) != kReq || !values.request) {
          err = Unknown(name);
          return std::nullopt;
        }
        const auto path = ResolvePath(*values.request->GetDescriptor(), name.substr(kReq.size()), err, true);
        if (!path) return std::nullopt;
        return EscapeForText(FieldText(*values.request, *path));
      },
      error);
}

std::optional<std::string> CheckPlaceholders(std::string_view text, const google::protobuf::Descriptor* request_type,
                                             std::string& error) {
  return Replace(
      text,
      [request_type](std::string_view name, std::string& err) -> std::optional<std::string> {
        // Only whether the name is known matters here, so default values do.
        if (Fixed(name, Values{})) return "0";
        if (auto last = ParseLast(name)) {
          // Type and path are checked even when a fallback is given, so a misspelt type does not
          // hide behind it.
          const google::protobuf::Descriptor* type = MessageType(last->type);
          if (!type) {
            err = "unknown message type " + std::string(last->type) + " in ${" + std::string(name) + "}";
            return std::nullopt;
          }
          if (!ResolvePath(*type, last->path, err)) return std::nullopt;
          return "0";
        }
        // Without a request type, each "req." name is refused, just as Expand refuses it without a
        // request.
        if (name.substr(0, kReq.size()) != kReq || !request_type) {
          err = Unknown(name);
          return std::nullopt;
        }
        if (!ResolvePath(*request_type, name.substr(kReq.size()), err, true)) return std::nullopt;
        return "0";
      },
      error);
}

}  // namespace devserver
