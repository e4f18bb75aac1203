#pragma once
// Server messages filled at one extreme, built from the descriptors: every number at its
// type's end (or -1, or 0), every text 64 KiB long, markup or control characters, every
// repeated field 500 entries long, each entry with its own index in the fields models key by.
// The message fuzzer's seeds are these messages in id order, its mutator sets single fields the
// same way, and the sanitizer build plays the same sequences as tests, so a message added to the
// protocol is covered without any change here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace test_support {

enum class Extreme { kMax, kMin, kMinusOne, kZero, kLongText, kMarkup, kControl, kManyEntries };
inline constexpr std::array<Extreme, 8> kExtremes = {Extreme::kMax,     Extreme::kMin,        Extreme::kMinusOne,
                                                     Extreme::kZero,    Extreme::kLongText,   Extreme::kMarkup,
                                                     Extreme::kControl, Extreme::kManyEntries};
// Mixed extremes: within one message the numbers alternate, field after field and entry after
// entry, between max and min (or -1 and 0), so a difference or sum of two fields meets its ends.
// Kept apart from kExtremes: they are the message fuzzer's seeds.
enum class MixedExtreme { kMaxMin = 100, kMinusOneZero };
inline constexpr std::array<MixedExtreme, 2> kMixedExtremes = {MixedExtreme::kMaxMin, MixedExtreme::kMinusOneZero};
std::string_view ExtremeName(MixedExtreme e);

// A short name for file and test names ("max", "long-text", ...).
std::string_view ExtremeName(Extreme e);

// The texts of the long-text extreme and the entries of the many-entries one.
inline constexpr std::size_t kLongTextBytes = 64 * 1024;
inline constexpr int kManyEntries = 500;

// Every server message of the build, by wire id.
struct ServerMessage {
  std::uint16_t id = 0;
  const google::protobuf::Descriptor* descriptor = nullptr;
};
std::vector<ServerMessage> ServerMessages();

// Every field of the message at the extreme, sub-messages too (down to a few levels, so a
// message that holds its own type stays finite). Of each oneof one member is set: member
// `variant` (modulo the oneof's size), moved on by one per entry of the list it stands in.
void FillAtExtreme(google::protobuf::Message& msg, Extreme e, int variant = 0);
// How many variants reach every member of every oneof in the message: the widest oneof's size.
int OneofVariants(const google::protobuf::Descriptor& d);
// One field at the extreme: a singular field set, a repeated one given its entries.
void SetAtExtreme(google::protobuf::Message& msg, const google::protobuf::FieldDescriptor& f, Extreme e);

// Every server message at the extreme, encoded, in id order, once per oneof variant; each body
// fits one frame (fewer entries, then shorter texts, where the whole would not).
std::vector<std::pair<std::uint16_t, std::string>> ExtremeSequence(Extreme e);
// The same, every message with its numbers alternating between the mixed extreme's two ends.
std::vector<std::pair<std::uint16_t, std::string>> ExtremeSequence(MixedExtreme e);
void FillAtExtreme(google::protobuf::Message& msg, MixedExtreme e, int variant = 0);

}  // namespace test_support
