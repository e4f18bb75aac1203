#include "expand.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "fields.h"

namespace devserver {
namespace {

using Lookup = std::function<std::optional<std::string>(std::string_view, std::string&)>;

constexpr std::string_view kReq = "req.";

std::optional<std::string> Replace(std::string_view text, const Lookup& lookup,
                                   std::string& error) {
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

std::optional<std::string> Fixed(std::string_view name, const Values& v) {
  if (name == "HOME_PORT") return std::to_string(v.home_port);
  if (name == "CROSS_PORT") return std::to_string(v.cross_port);
  if (name == "HTTP_PORT") return std::to_string(v.http_port);
  if (name == "NOW") return std::to_string(v.now);
  return std::nullopt;
}

std::string Unknown(std::string_view name) {
  return "unknown placeholder ${" + std::string(name) + "}";
}

// Safe inside a quoted text-format string whatever the client sent.
std::string EscapeForText(const std::string& s) {
  std::string out;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\' || c == '\'') {
      out.push_back('\\');
      out.push_back(ch);
    } else if (c < 0x20 || c == 0x7F) {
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

Values Environment::At(const google::protobuf::Message* request) const {
  Values v;
  v.home_port = home_port;
  v.cross_port = cross_port;
  v.http_port = http_port;
  v.now = fixed_now ? *fixed_now : static_cast<std::int64_t>(std::time(nullptr));
  v.request = request;
  return v;
}

std::optional<std::string> Expand(std::string_view text, const Values& values, std::string& error) {
  return Replace(
      text,
      [&values](std::string_view name, std::string& err) -> std::optional<std::string> {
        if (auto fixed = Fixed(name, values)) return fixed;
        if (name.substr(0, kReq.size()) != kReq || !values.request) {
          err = Unknown(name);
          return std::nullopt;
        }
        const auto path =
            ResolvePath(*values.request->GetDescriptor(), name.substr(kReq.size()), err);
        if (!path) return std::nullopt;
        return EscapeForText(FieldText(*values.request, *path));
      },
      error);
}

std::optional<std::string> CheckPlaceholders(std::string_view text,
                                             const google::protobuf::Descriptor* request_type,
                                             std::string& error) {
  return Replace(
      text,
      [request_type](std::string_view name, std::string& err) -> std::optional<std::string> {
        if (Fixed(name, Values{})) return "0";
        if (name.substr(0, kReq.size()) != kReq || !request_type) {
          err = Unknown(name);
          return std::nullopt;
        }
        if (!ResolvePath(*request_type, name.substr(kReq.size()), err)) return std::nullopt;
        return "0";
      },
      error);
}

}  // namespace devserver
