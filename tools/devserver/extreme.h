#pragma once
// A hostile server's numbers: the messages a scenario sends with every number it gives at one
// end of its type (or -1, or 0), ids and types aside so answers still reach the window that asked.
#include <optional>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace devserver {

enum class NumberExtreme { kMax, kMin, kMinusOne, kZero };

// "max", "min", "minus-one", "zero"; nothing for another text.
std::optional<NumberExtreme> ParseExtreme(std::string_view text);

// Every number set in the message and its sub-messages, list entries too, at the extreme, but
// for fields that name something (ending in id, index, key, pos, slot, type, ...).
void SetNumbersAt(google::protobuf::Message& msg, NumberExtreme e);

}  // namespace devserver
