#pragma once
// Structure-aware mutation of the message fuzzer's records: bodies stay encodings of their
// message type most of the time (a field set to an edge value or to one of the seeds' extremes,
// the whole message at a mixed extreme, an element added or dropped, a random message of a type
// built from its descriptor), and sometimes lose that by a byte-level mutation. Types come from the descriptors, so a
// message added to the protocol is mutated like the others without any change here.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "message_records.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace fuzz {

class MessageMutator {
 public:
  // The server messages by wire id, in the order a record's id picks them.
  struct Type {
    std::uint16_t id = 0;
    const google::protobuf::Descriptor* descriptor = nullptr;
  };
  explicit MessageMutator(std::vector<Type> types);

  const std::vector<Type>& Types() const { return types_; }
  // The type a record's id stands for; null without any types.
  const Type* Resolve(std::uint16_t id) const;

  // libFuzzer's custom mutator: mutates data in place, answers the new size (at most max_size).
  std::size_t Mutate(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed);

  // A message of that type with random fields, encoded.
  std::string RandomBody(const google::protobuf::Descriptor* type, std::mt19937& rng) const;

 private:
  void Fill(google::protobuf::Message& msg, std::mt19937& rng, int depth) const;
  void MutateField(google::protobuf::Message& msg, std::mt19937& rng, int depth) const;
  // One field, or one inside a sub-message, at one of the extremes of message_extremes.h.
  void ToExtreme(google::protobuf::Message& msg, std::mt19937& rng, int depth) const;

  std::vector<Type> types_;
};

}  // namespace fuzz
