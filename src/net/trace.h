#pragma once
// One-line text of a message for traces: fields in short text format, every field marked
// (secret) printed as ***, at any depth.
#include <iosfwd>
#include <string>

namespace google::protobuf {
class Message;
}

namespace net {

std::string MaskedShortText(const google::protobuf::Message& msg);

// A log argument that writes " " and the masked text (nothing for a message without fields),
// built only when the line is written.
struct TraceFields {
  const google::protobuf::Message& msg;
};
std::ostream& operator<<(std::ostream& out, const TraceFields& t);

// TraceFields while trace lines are written, else nothing: a debug line keeps the message's
// name and id alone, its body only shows at trace.
struct BodyAtTrace {
  const google::protobuf::Message& msg;
};
std::ostream& operator<<(std::ostream& out, const BodyAtTrace& t);

}  // namespace net
