#pragma once
// ${NAME} placeholders in scenario texts: ports, server time, fields of the client's message
// and of the last message of a type the client sent before on its connection.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace devserver {

struct Values {
  int home_port = 0;
  int cross_port = 0;
  int http_port = 0;
  std::int64_t now = 0;
  // The matched client message for ${req.<field>}; strings and bytes come escaped for a
  // quoted text-format string.
  const google::protobuf::Message* request = nullptr;
  // The last client message of a type on this connection, for ${last.<Type>.<field>}; null
  // when none came.
  std::function<const google::protobuf::Message*(std::string_view type)> earlier;
};

// Ports once bound and the server time source, shared read-only by both servers.
struct Environment {
  int home_port = 0;
  int cross_port = 0;
  int http_port = 0;
  std::optional<std::int64_t> fixed_now;  // else the real clock
  std::int64_t clock_offset = 0;          // added to the real clock

  Values At(const google::protobuf::Message* request) const;
};

// Seconds to add to `now` so the local clock reads `hh_mm` ("HH:MM") on the same date; nullopt
// for a malformed time. Walks pin the time of day this way: the daily timetable (activities that
// open at noon, notices minutes ahead) then meets every run alike.
std::optional<std::int64_t> OffsetToTimeOfDay(std::string_view hh_mm, std::int64_t now);

// The text with every placeholder replaced; nullopt and the reason in `error` for an unknown
// or unclosed placeholder, or a ${req...} field the request does not have. ${last.<Type>.<field>}
// reads the last <Type> the client sent; ${last.<Type>.<field>|text} gives `text` when none came
// (without it, that is an error too).
std::optional<std::string> Expand(std::string_view text, const Values& values, std::string& error);

// For loading: every placeholder must be known, ${req...} must name a value field of
// `request_type` (none allowed when null) and ${last...} a value field of a message type.
// Gives the text with each placeholder as "0".
std::optional<std::string> CheckPlaceholders(std::string_view text, const google::protobuf::Descriptor* request_type,
                                             std::string& error);

}  // namespace devserver
