#include "support/message_extremes.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <optional>

#include "net/frame.h"
#include "net/message_registry.h"
#include "proto_files.h"

namespace test_support {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Sub-messages deeper than this stay empty: a message that holds its own type ends there.
constexpr int kMaxDepth = 5;

// How one message is filled: the extreme, and the sizes that are cut down when the whole body
// would not fit a frame.
struct Shape {
  Extreme e = Extreme::kZero;
  std::size_t text_bytes = kLongTextBytes;
  int entries = kManyEntries;
  int variant = 0;  // which member of each oneof is set, see Fill
  // A mixed extreme: numbers take `e` and `other` by turns, in the order they are set.
  std::optional<Extreme> other = std::nullopt;
  mutable int turn = 0;
  Extreme Number() const {
    if (!other) return e;
    return turn++ % 2 == 0 ? e : *other;
  }
};

// Fields models key their entries by (ids, indexes, slots, positions, an item's series date and
// code): each entry of a many-entries list carries its own index there, so a model keyed by one of
// them keeps every entry instead of folding them into one.
bool KeyLike(const FieldDescriptor& f) {
  std::string name(f.name());
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto ends = [&](std::string_view tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  return ends("id") || ends("index") || ends("idx") || ends("key") || ends("pos") || ends("slot") || ends("guid") ||
         ends("handle") || name == "date" || name == "code" || name == "seq";
}

const char* const kMarkups[] = {
    ("{color;FF0000;红}{rolename;00FF00;s1.老兵}{i;FF00FF;屠龙刀;1001:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:"
     "20:21:22:23:24}"),
    "{face;01}{face;99}{star;100;100}{reward;1;2;3}{flag;20;}{btn;1;确定;a;b}",
    "{point;比奇城;60;40;1}{talknpc;1;60;40;1001;老兵;00FF00}{flyact;FFFFFF;去;12}{openLink;3;背包}",
    "{{{{{color;;}}}}}{i;;;}{colorandsize;00FF00;99999;大}{wordcolor;80FF0000;}\\{\\;\\}\\\\{",
    "<b>粗</b><font color='#ff0000'>&lt;script&gt;</font>%s%n%d{0}{1}${x}"};
// Valid UTF-8 (a string field that is not is refused whole by the parser), but nothing a name
// should hold: NUL, bell, escapes, line breaks, direction overrides, zero widths.
using namespace std::string_view_literals;
constexpr std::string_view kControls[] = {"\x00\x01\x02\x07\b\t\n\v\f\r\x1b[31m\x7f"sv,
                                          "\xE2\x80\xAE\xE2\x80\x8B\xEF\xBB\xBF\xC2\x85"sv,
                                          "\r\n\r\n\t\t\x1b]0;x\x07"sv,
                                          "a\x00"
                                          "b\x00"
                                          "c"sv};

std::string LongText(std::size_t bytes) {
  static const std::string unit = "龙门s1.老兵 {color;FF0000;x} ";
  std::string out;
  out.reserve(bytes + unit.size());
  while (out.size() < bytes) out += unit;
  out.resize(bytes);
  // Cut back to a whole character.
  while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
  if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
  return out;
}

std::string TextAt(const Shape& s, int index) {
  switch (s.e) {
    case Extreme::kLongText:
      return LongText(s.text_bytes);
    case Extreme::kMarkup:
      return kMarkups[static_cast<std::size_t>(index) % std::size(kMarkups)];
    case Extreme::kControl:
      return std::string(kControls[static_cast<std::size_t>(index) % std::size(kControls)]);
    case Extreme::kManyEntries:
      return "s1.n" + std::to_string(index);
    default:
      return "s1.极";
  }
}

template <class T>
T NumberAt(Extreme e, int index) {
  switch (e) {
    case Extreme::kMax:
      return std::numeric_limits<T>::max();
    case Extreme::kMin:
      return std::numeric_limits<T>::lowest();
    case Extreme::kMinusOne:
      return static_cast<T>(-1);
    case Extreme::kZero:
      return T{};
    case Extreme::kManyEntries:
      return static_cast<T>(index + 1);
    default:
      return T{1};
  }
}

int EnumAt(const FieldDescriptor& f, Extreme e, int index) {
  switch (e) {
    case Extreme::kMax:
    case Extreme::kMin:
    case Extreme::kMinusOne:
    case Extreme::kZero:
      // Open enums keep numbers they do not name, as a server may send them.
      return NumberAt<int>(e, index);
    default: {
      const auto* type = f.enum_type();
      return type->value(std::min(type->value_count() - 1, 1))->number();
    }
  }
}

bool BoolAt(Extreme e) { return e != Extreme::kMin && e != Extreme::kZero; }

bool IsNumberExtreme(Extreme e) {
  return e == Extreme::kMax || e == Extreme::kMin || e == Extreme::kMinusOne || e == Extreme::kZero;
}

// Entries a repeated field gets: three at a number's end (so sums of them pass the int range),
// the many entries at the top, one deeper and for texts.
int EntriesOf(const Shape& s, int depth) {
  if (s.e == Extreme::kManyEntries) return depth == 0 ? s.entries : std::min(s.entries, 2);
  if (IsNumberExtreme(s.e)) return depth < 2 ? std::min(s.entries, 3) : 1;
  return 1;
}

void Fill(Message& msg, const Shape& s, int depth, int entry);

void SetOne(Message& msg, const FieldDescriptor& f, const Shape& s, int index, int depth) {
  const Reflection& r = *msg.GetReflection();
  const bool rep = f.is_repeated();
  const bool number =
      f.cpp_type() != FieldDescriptor::CPPTYPE_STRING && f.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
  const Extreme e = number ? s.Number() : s.e;
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
      const auto v = NumberAt<std::int32_t>(e, index);
      rep ? r.AddInt32(&msg, &f, v) : r.SetInt32(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
      const auto v = NumberAt<std::int64_t>(e, index);
      rep ? r.AddInt64(&msg, &f, v) : r.SetInt64(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
      const auto v = NumberAt<std::uint32_t>(e, index);
      rep ? r.AddUInt32(&msg, &f, v) : r.SetUInt32(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
      const auto v = NumberAt<std::uint64_t>(e, index);
      rep ? r.AddUInt64(&msg, &f, v) : r.SetUInt64(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
      const auto v = NumberAt<double>(e, index);
      rep ? r.AddDouble(&msg, &f, v) : r.SetDouble(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
      const auto v = NumberAt<float>(e, index);
      rep ? r.AddFloat(&msg, &f, v) : r.SetFloat(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
      const bool v = BoolAt(e);
      rep ? r.AddBool(&msg, &f, v) : r.SetBool(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int v = EnumAt(f, e, index);
      rep ? r.AddEnumValue(&msg, &f, v) : r.SetEnumValue(&msg, &f, v);
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string v = TextAt(s, index);
      rep ? r.AddString(&msg, &f, std::move(v)) : r.SetString(&msg, &f, std::move(v));
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
      Message* sub = rep ? r.AddMessage(&msg, &f) : r.MutableMessage(&msg, &f);
      if (depth < kMaxDepth) Fill(*sub, s, depth + 1, index);
      break;
    }
  }
}

// `entry` is the index of the list entry the message stands in (0 outside lists): its singular
// key-like fields take that index, and its sub-messages, parts of the same entry, pass it on.
void SetField(Message& msg, const FieldDescriptor& f, const Shape& s, int depth, int entry) {
  msg.GetReflection()->ClearField(&msg, &f);
  if (!f.is_repeated()) {
    const bool keyed = f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE || KeyLike(f);
    SetOne(msg, f, s, keyed ? entry : 0, depth);
    return;
  }
  const int n = EntriesOf(s, depth);
  for (int i = 0; i < n; ++i) SetOne(msg, f, s, i, depth);
}

void Fill(Message& msg, const Shape& s, int depth, int entry) {
  const Descriptor& d = *msg.GetDescriptor();
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor& f = *d.field(i);
    // One member of a oneof, as the last set would clear the others: the variant's, moved on by
    // the entry, so the entries of a list hold different members.
    if (const google::protobuf::OneofDescriptor* oneof = f.containing_oneof();
        oneof && f.index_in_oneof() != (s.variant + entry) % oneof->field_count())
      continue;
    SetField(msg, f, s, depth, entry);
  }
}

// The most members of one oneof anywhere in the message, down to the depth Fill reaches.
int WidestOneof(const Descriptor& d, int depth) {
  int widest = 1;
  for (int i = 0; i < d.oneof_decl_count(); ++i) widest = std::max(widest, d.oneof_decl(i)->field_count());
  if (depth >= kMaxDepth) return widest;
  for (int i = 0; i < d.field_count(); ++i)
    if (const Descriptor* sub = d.field(i)->message_type()) widest = std::max(widest, WidestOneof(*sub, depth + 1));
  return widest;
}

}  // namespace

std::string_view ExtremeName(Extreme e) {
  switch (e) {
    case Extreme::kMax:
      return "max";
    case Extreme::kMin:
      return "min";
    case Extreme::kMinusOne:
      return "minus-one";
    case Extreme::kZero:
      return "zero";
    case Extreme::kLongText:
      return "long-text";
    case Extreme::kMarkup:
      return "markup";
    case Extreme::kControl:
      return "control";
    case Extreme::kManyEntries:
      return "many-entries";
  }
  return "?";
}

std::vector<ServerMessage> ServerMessages() {
  std::vector<ServerMessage> out;
  for (const google::protobuf::FileDescriptor* file : proto_files::All()) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const net::MessageType* t = net::MessageRegistry::Linked().Find(file->message_type(i));
      if (t && t->direction == net::Direction::kServerToClient)
        out.push_back({static_cast<std::uint16_t>(t->id), t->descriptor});
    }
  }
  std::sort(out.begin(), out.end(), [](const ServerMessage& a, const ServerMessage& b) { return a.id < b.id; });
  return out;
}

void FillAtExtreme(Message& msg, Extreme e, int variant) {
  Shape s{e};
  s.variant = variant;
  Fill(msg, s, 0, 0);
}

int OneofVariants(const Descriptor& d) { return WidestOneof(d, 0); }

void SetAtExtreme(Message& msg, const FieldDescriptor& f, Extreme e) { SetField(msg, f, Shape{e}, 0, 0); }

namespace {

Shape ShapeOf(MixedExtreme e) {
  Shape s;
  s.e = e == MixedExtreme::kMaxMin ? Extreme::kMax : Extreme::kMinusOne;
  s.other = e == MixedExtreme::kMaxMin ? Extreme::kMin : Extreme::kZero;
  return s;
}

std::vector<std::pair<std::uint16_t, std::string>> Sequence(const Shape& shape) {
  constexpr std::size_t kBudget = net::kMaxFrameLength - 2;
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  std::vector<std::pair<std::uint16_t, std::string>> out;
  for (const ServerMessage& m : ServerMessages()) {
    std::unique_ptr<Message> msg(factory->GetPrototype(m.descriptor)->New());
    const int variants = OneofVariants(*m.descriptor);
    for (int v = 0; v < variants; ++v) {
      Shape s = shape;
      s.variant = v;
      for (;;) {
        msg->Clear();
        s.turn = 0;
        Fill(*msg, s, 0, 0);
        if (msg->ByteSizeLong() <= kBudget || (s.entries == 1 && s.text_bytes <= 16)) break;
        if (s.entries > 1) s.entries /= 2;
        else s.text_bytes /= 2;
      }
      out.emplace_back(m.id, msg->SerializeAsString());
    }
  }
  return out;
}

}  // namespace

std::vector<std::pair<std::uint16_t, std::string>> ExtremeSequence(Extreme e) { return Sequence(Shape{e}); }

std::vector<std::pair<std::uint16_t, std::string>> ExtremeSequence(MixedExtreme e) { return Sequence(ShapeOf(e)); }

void FillAtExtreme(Message& msg, MixedExtreme e, int variant) {
  Shape s = ShapeOf(e);
  s.variant = variant;
  Fill(msg, s, 0, 0);
}

std::string_view ExtremeName(MixedExtreme e) { return e == MixedExtreme::kMaxMin ? "max-min" : "minus-one-zero"; }

}  // namespace test_support
