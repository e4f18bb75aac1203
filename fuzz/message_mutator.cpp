/*
 * Turns one fuzz input into another by parsing it into records, changing one or more of them
 * through protobuf reflection or at byte level, and writing them back over the same buffer. Mutate
 * drives the rest: it draws an operation, resolves a record's id to a message type, and lets Fill,
 * MutateField or ToExtreme work on a message created from that type's descriptor. These three walk
 * fields through the descriptor and recurse into sub-messages with a depth count that stops at 4,
 * so self-nesting types end. The choices made here come from one generator passed by reference, so
 * adding or moving a draw changes what later draws give for the same seed.
 */
#include "message_mutator.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>
#include <functional>
#include <memory>

#include "support/message_extremes.h"

// libFuzzer's own byte-level mutator, supplied by its runtime at link time. It changes the bytes
// in place and answers the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace fuzz {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Values that sit on an edge somewhere: counts, ids of the road's role and scene, clock
// values, and the ends of every integer type.
constexpr std::int64_t kEdges[] = {0,
                                   1,
                                   -1,
                                   2,
                                   3,
                                   7,
                                   50,
                                   100,
                                   255,
                                   256,
                                   1000,
                                   65535,
                                   65536,
                                   20001,
                                   1700000000,
                                   2147483647,
                                   -2147483648LL,
                                   4294967295LL,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};

// Texts as the server sends names and notices: markup, long and odd ones.
const char* const kTexts[] = {"",
                              "s1.开发者",
                              "s1.老兵",
                              "龙门",
                              "{i;FF00FF;剑;1:2:3}",
                              "{color;FF0000;红}{rolename;00FF00;s1.老兵}",
                              "{face;01}{star;100}{reward;1;2;3}",
                              "\\{not;markup\\}",
                              "{",
                              "}}}{{{",
                              "127.0.0.1",
                              "%s%n%d",
                              "\n\n\n",
                              "\xE4\xB8",
                              "a\0b"};

// Both ends are inclusive, so an index needs size - 1 as hi. A range with lo above hi is
// undefined, and size - 1 of an empty container wraps around, so callers rule out empty ones
// first.
template <class T>
T Pick(std::mt19937& rng, T lo, T hi) {
  return std::uniform_int_distribution<T>(lo, hi)(rng);
}

// One draw in four is a small number from -10 to 100, one is 64 random bits, and the remaining two
// take an entry of kEdges.
std::int64_t RandomInt(std::mt19937& rng) {
  switch (Pick(rng, 0, 3)) {
    case 0:
      return Pick<std::int64_t>(rng, -10, 100);
    case 1:
      return static_cast<std::int64_t>(rng()) << 32 | rng();
    default:
      return kEdges[Pick<std::size_t>(rng, 0, std::size(kEdges) - 1)];
  }
}

// Random bytes, which need not be valid UTF-8, come one time in five, a run of one letter up to
// 300 long one time in five, and an entry of kTexts otherwise.
std::string RandomText(std::mt19937& rng) {
  switch (Pick(rng, 0, 4)) {
    case 0: {
      std::string s(Pick<std::size_t>(rng, 0, 12), '\0');
      for (char& c : s) c = static_cast<char>(rng());
      return s;
    }
    case 1:
      return std::string(Pick<std::size_t>(rng, 1, 300), static_cast<char>('a' + rng() % 26));
    default: {
      const char* t = kTexts[Pick<std::size_t>(rng, 0, std::size(kTexts) - 1)];
      // The table holds plain pointers, so the entry with a NUL inside would end after its first
      // letter; it is rebuilt here with its length of 3. The test looks at the first letter only,
      // so another entry starting with 'a' would be replaced by it too.
      return t[0] == 'a' ? std::string("a\0b", 3) : std::string(t);
    }
  }
}

// Three draws in four give a declared value. The rest give an arbitrary number, which reaches the
// code that handles enum values the descriptor does not know.
int RandomEnum(const FieldDescriptor& f, std::mt19937& rng) {
  const auto* e = f.enum_type();
  if (e->value_count() > 0 && Pick(rng, 0, 3) != 0) return e->value(Pick(rng, 0, e->value_count() - 1))->number();
  return static_cast<int>(RandomInt(rng));
}

// Sets one value of a singular field, or adds one to a repeated field.
void SetValue(Message& msg, const FieldDescriptor& f, std::mt19937& rng, int depth,
              const std::function<void(Message&, std::mt19937&, int)>& fill) {
  const Reflection& r = *msg.GetReflection();
  const bool rep = f.is_repeated();
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
      // The cast keeps the low 32 bits, so wide edges fold onto narrow ones: 4294967295 becomes
      // -1, and the smallest 64-bit value becomes 0.
      const auto v = static_cast<std::int32_t>(RandomInt(rng));
      rep ? r.AddInt32(&msg, &f, v) : r.SetInt32(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
      const auto v = RandomInt(rng);
      rep ? r.AddInt64(&msg, &f, v) : r.SetInt64(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
      const auto v = static_cast<std::uint32_t>(RandomInt(rng));
      rep ? r.AddUInt32(&msg, &f, v) : r.SetUInt32(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
      const auto v = static_cast<std::uint64_t>(RandomInt(rng));
      rep ? r.AddUInt64(&msg, &f, v) : r.SetUInt64(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
      constexpr double kOdd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()};
      // One draw in ten is NaN, an infinity or the largest double. Otherwise the division by 3
      // gives mostly fractions: 100 becomes 33.33.
      const double v = Pick(rng, 0, 9) == 0 ? kOdd[Pick(rng, 0, 3)] : static_cast<double>(RandomInt(rng)) / 3;
      rep ? r.AddDouble(&msg, &f, v) : r.SetDouble(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
      // The remainder keeps the value within about 14286 of zero, so a float is always finite
      // here: 2147483647 leaves 83647, which becomes about 11949.57.
      const float v = static_cast<float>(RandomInt(rng) % 100000) / 7;
      rep ? r.AddFloat(&msg, &f, v) : r.SetFloat(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
      const bool v = rng() & 1;
      rep ? r.AddBool(&msg, &f, v) : r.SetBool(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int v = RandomEnum(f, rng);
      rep ? r.AddEnumValue(&msg, &f, v) : r.SetEnumValue(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string v = RandomText(rng);
      rep ? r.AddString(&msg, &f, std::move(v)) : r.SetString(&msg, &f, std::move(v));
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
      // The sub-message becomes present even when the depth limit leaves it unfilled, so the
      // deepest level yields empty messages rather than missing ones.
      Message* sub = rep ? r.AddMessage(&msg, &f) : r.MutableMessage(&msg, &f);
      if (depth < 4) fill(*sub, rng, depth + 1);
      break;
    }
  }
}

}  // namespace

MessageMutator::MessageMutator(std::vector<Type> types) : types_(std::move(types)) {}

// An exact id wins; any other is taken modulo the number of types, so with 10 types an unknown id
// 57 gives the type at index 7. The pointer aims into types_ and lives as long as that vector is
// left unchanged.
const MessageMutator::Type* MessageMutator::Resolve(std::uint16_t id) const {
  if (types_.empty()) return nullptr;
  for (const Type& t : types_)
    if (t.id == id) return &t;
  return &types_[id % types_.size()];
}

// Adds to what the message already holds: singular fields are overwritten, repeated ones grow.
// Members of one oneof replace each other, so the last one set stays.
void MessageMutator::Fill(Message& msg, std::mt19937& rng, int depth) const {
  const Descriptor& d = *msg.GetDescriptor();
  // SetValue is a free function and cannot call the private Fill, so it gets this callback to fill
  // sub-messages.
  const auto fill = [this](Message& m, std::mt19937& g, int n) { Fill(m, g, n); };
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor& f = *d.field(i);
    if (Pick(rng, 0, 3) == 0) continue;
    // A repeated field mostly gets 0 to 4 elements, and one time in ten a long list of 10 to 60.
    const int n = f.is_repeated() ? (Pick(rng, 0, 9) == 0 ? Pick(rng, 10, 60) : Pick(rng, 0, 4)) : 1;
    for (int k = 0; k < n; ++k) SetValue(msg, f, rng, depth, fill);
  }
}

// Clears a field, drops an element, goes into a sub-message, or sets a new value. Dropping and
// going in need something already there; without it they fall through to setting a value.
void MessageMutator::MutateField(Message& msg, std::mt19937& rng, int depth) const {
  const Descriptor& d = *msg.GetDescriptor();
  if (d.field_count() == 0) return;
  const FieldDescriptor& f = *d.field(Pick(rng, 0, d.field_count() - 1));
  const Reflection& r = *msg.GetReflection();
  const auto fill = [this](Message& m, std::mt19937& g, int n) { Fill(m, g, n); };
  const int size = f.is_repeated() ? r.FieldSize(msg, &f) : 0;
  switch (Pick(rng, 0, 5)) {
    case 0:
      r.ClearField(&msg, &f);
      return;
    case 1:
      if (f.is_repeated() && size > 0) {
        // Reflection removes only the last element, so the chosen one is swapped to the end first.
        // This changes the order: dropping b from a, b, c, d leaves a, d, c.
        r.SwapElements(&msg, &f, Pick(rng, 0, size - 1), size - 1);
        r.RemoveLast(&msg, &f);
        return;
      }
      break;
    case 2:
      // Into a message already there: a field of an element or of the sub-message.
      if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth < 4) {
        if (f.is_repeated() && size > 0) {
          MutateField(*r.MutableRepeatedMessage(&msg, &f, Pick(rng, 0, size - 1)), rng, depth + 1);
          return;
        }
        // MutableMessage would create an absent sub-message, so presence is checked first; an
        // absent one is filled by SetValue below instead.
        if (!f.is_repeated() && r.HasField(msg, &f)) {
          MutateField(*r.MutableMessage(&msg, &f), rng, depth + 1);
          return;
        }
      }
      break;
    default:
      break;
  }
  // Without the clear, SetValue would fill a sub-message on top of its old content. A repeated
  // field keeps its elements and gains one.
  if (!f.is_repeated()) r.ClearField(&msg, &f);
  SetValue(msg, f, rng, depth, fill);
}

void MessageMutator::ToExtreme(Message& msg, std::mt19937& rng, int depth) const {
  const Descriptor& d = *msg.GetDescriptor();
  if (d.field_count() == 0) return;
  const FieldDescriptor& f = *d.field(Pick(rng, 0, d.field_count() - 1));
  const Reflection& r = *msg.GetReflection();
  // Into a message already there half the time, so fields deep in a record meet the ends too.
  if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth < 4 && Pick(rng, 0, 1) == 0) {
    const int size = f.is_repeated() ? r.FieldSize(msg, &f) : 0;
    // An empty list or an absent sub-message cannot be entered; the field itself is then handed to
    // SetAtExtreme below.
    if (size > 0) return ToExtreme(*r.MutableRepeatedMessage(&msg, &f, Pick(rng, 0, size - 1)), rng, depth + 1);
    if (!f.is_repeated() && r.HasField(msg, &f)) return ToExtreme(*r.MutableMessage(&msg, &f), rng, depth + 1);
  }
  test_support::SetAtExtreme(msg, f,
                             test_support::kExtremes[Pick<std::size_t>(rng, 0, test_support::kExtremes.size() - 1)]);
}

std::string MessageMutator::RandomBody(const Descriptor* type, std::mt19937& rng) const {
  const Message* proto = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  // The generated factory has no prototype for a descriptor outside the compiled-in messages; the
  // body is then empty.
  if (!proto) return {};
  std::unique_ptr<Message> msg(proto->New());
  Fill(*msg, rng, 0);
  return msg->SerializeAsString();
}

std::size_t MessageMutator::Mutate(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<MessageRecord> records = ParseRecords({reinterpret_cast<const char*>(data), size});
  const auto random_type = [&]() -> const Type& { return types_[Pick<std::size_t>(rng, 0, types_.size() - 1)]; };
  const auto any = [&] { return Pick<std::size_t>(rng, 0, records.size() - 1); };
  // Without records or types only a new message can be tried. Every other operation can therefore
  // count on any() having a record to pick and on Resolve not answering null.
  const int op = records.empty() || types_.empty() ? 0 : Pick(rng, 0, 14);
  switch (op) {
    case 0:
    case 1:
    case 2: {  // a new message of any type, anywhere
      // With no types there is nothing to build from, so the raw input, still unchanged, goes to
      // the byte mutator.
      if (types_.empty()) return LLVMFuzzerMutate(data, size, max_size);
      const Type& t = random_type();
      MessageRecord r{t.id, static_cast<std::uint8_t>(Pick(rng, 0, 3)), RandomBody(t.descriptor, rng)};
      // The position may equal the record count, which appends.
      records.insert(records.begin() +
                         static_cast<std::ptrdiff_t>(records.empty() ? 0 : Pick<std::size_t>(rng, 0, records.size())),
                     std::move(r));
      break;
    }
    case 3:
    case 4:
    case 5: {  // one field of a message that parses, changed
      MessageRecord& r = records[any()];
      const Type* t = Resolve(r.id);
      const Message* proto = google::protobuf::MessageFactory::generated_factory()->GetPrototype(t->descriptor);
      std::unique_ptr<Message> msg(proto->New());
      // A failed parse can leave some fields set, so the message starts over empty. A body broken
      // by the byte-level operation becomes a proper encoding again this way.
      if (!msg->ParseFromString(r.body)) msg->Clear();
      const int changes = Pick(rng, 1, 3);
      for (int i = 0; i < changes; ++i) MutateField(*msg, rng, 0);
      // Stores the resolved type's own id, so the record no longer depends on the modulo mapping,
      // which shifts when the list of types changes.
      r.id = t->id;
      r.body = msg->SerializeAsString();
      break;
    }
    case 12:
    case 13: {  // one field of a message that parses at an extreme (the seeds' values, one at a time)
      MessageRecord& r = records[any()];
      const Type* t = Resolve(r.id);
      const Message* proto = google::protobuf::MessageFactory::generated_factory()->GetPrototype(t->descriptor);
      std::unique_ptr<Message> msg(proto->New());
      if (!msg->ParseFromString(r.body)) msg->Clear();
      ToExtreme(*msg, rng, 0);
      r.id = t->id;
      r.body = msg->SerializeAsString();
      break;
    }
    case 14: {  // the whole message with its numbers alternating between two ends (as the mixed seeds)
      MessageRecord& r = records[any()];
      const Type* t = Resolve(r.id);
      const Message* proto = google::protobuf::MessageFactory::generated_factory()->GetPrototype(t->descriptor);
      std::unique_ptr<Message> msg(proto->New());
      const auto e = test_support::kMixedExtremes[Pick<std::size_t>(rng, 0, test_support::kMixedExtremes.size() - 1)];
      // The old body is not parsed: the record keeps its type and frame count, and its content is
      // built anew with one of the oneof variants.
      test_support::FillAtExtreme(*msg, e, Pick(rng, 0, test_support::OneofVariants(*t->descriptor) - 1));
      r.id = t->id;
      r.body = msg->SerializeAsString();
      break;
    }
    case 6:
    case 7: {  // the body's bytes
      MessageRecord& r = records[any()];
      std::string buf = r.body;
      const std::size_t cap = std::min<std::size_t>(std::max<std::size_t>(buf.size() * 2, buf.size() + 32), 0xFFFF);
      buf.resize(cap);
      const std::size_t n = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buf.data()), r.body.size(), cap);
      // Cuts off the spare room after the mutated bytes, which would otherwise become part of the
      // body.
      buf.resize(n);
      r.body = std::move(buf);
      break;
    }
    case 8:
      // Removing the only record leaves an empty input, and the next mutation of that adds a
      // message.
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(any()));
      break;
    case 9: {
      const MessageRecord copy = records[any()];
      // The copy goes in front of an existing record, so the last record stays last.
      records.insert(records.begin() + static_cast<std::ptrdiff_t>(any()), copy);
      break;
    }
    case 10:
      // Both picks may hit the same record, which then stays as it is.
      std::swap(records[any()], records[any()]);
      break;
    case 11:
      records[any()].frames = static_cast<std::uint8_t>(Pick(rng, 0, 30));
      break;
    default:
      break;
  }
  std::string out = SerializeRecords(records);
  // Whole records are dropped from the end until the rest fits, so the records kept are not cut
  // short.
  while (out.size() > max_size && !records.empty()) {
    records.pop_back();
    out = SerializeRecords(records);
  }
  if (out.size() > max_size) out.resize(max_size);
  std::copy(out.begin(), out.end(), data);
  return out.size();
}

}  // namespace fuzz
