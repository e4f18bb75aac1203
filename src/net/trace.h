#pragma once
// One-line text of a message for traces: fields in short text format, every field marked
// (secret) printed as ***, at any depth.
#include <string>

namespace google::protobuf {
class Message;
}

namespace net {

std::string MaskedShortText(const google::protobuf::Message& msg);

}  // namespace net
