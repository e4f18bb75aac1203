#pragma once
// Wire ids of the SC/CS messages, read from their (msg_id) option.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
}  // namespace google::protobuf

namespace net {

enum class Direction { kServerToClient, kClientToServer };

struct MessageType {
  int id = 0;
  Direction direction = Direction::kServerToClient;
  const google::protobuf::Descriptor* descriptor = nullptr;
};

// True for a top-level message named SC... or CS..., the ones that travel.
bool IsWireMessageName(std::string_view name);

class MessageRegistry {
 public:
  // Adds every wire message of the files. A file of wire messages without a (subsystem)
  // option, a missing id, one beyond 16 bits, one outside its file's block or one already
  // taken logs an error naming the file or message (and the other holder) and makes the result
  // false; such messages are not added, and the first holder of a duplicate id keeps it.
  bool Add(const std::vector<const google::protobuf::FileDescriptor*>& files);

  const MessageType* Find(int id) const;
  const MessageType* Find(const google::protobuf::Descriptor* d) const;
  std::size_t size() const { return by_id_.size(); }

  // Every proto file linked into the program, read once.
  static const MessageRegistry& Linked();

 private:
  bool AddMessage(const google::protobuf::Descriptor& d, std::uint32_t subsystem);

  std::unordered_map<int, MessageType> by_id_;
  std::unordered_map<const google::protobuf::Descriptor*, const MessageType*> by_descriptor_;
  bool ok_ = true;

  friend bool CheckMessageIds();
};

// The start-up check of the linked registry: false when any file lacks its subsystem or any
// id is missing, outside its file's block or taken twice (the errors were logged when it was
// built).
bool CheckMessageIds();

}  // namespace net
