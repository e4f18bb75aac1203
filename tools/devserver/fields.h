#pragma once
// Field paths ("role.level") into messages: checked against a type once, read as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace devserver {

// Singular message fields, then one singular scalar field (or, where lists are allowed, one
// repeated field of numbers, bools or enums).
using FieldPath = std::vector<const google::protobuf::FieldDescriptor*>;

// The path named by dotted field names in `type`; nullopt with the reason in `error`.
std::optional<FieldPath> ResolvePath(const google::protobuf::Descriptor& type, std::string_view dotted,
                                     std::string& error, bool allow_list = false);

// The value as text: integers in decimal, bools as true/false, enums by name (the number when
// unnamed), strings and bytes as they are. Unset submessages read as their defaults. A list
// gives its elements so joined by ", ", which a text-format body writes inside [ ].
std::string FieldText(const google::protobuf::Message& msg, const FieldPath& path);

// `value` in the form FieldText gives for the path's last field, so equal values compare
// equal as text ("03" and "3", "1" and "true"); nullopt when it is not such a value.
std::optional<std::string> NormalizeValue(const FieldPath& path, std::string_view value);

}  // namespace devserver
