/*
 * Turns a dotted field name into a chain of descriptors, reads the value at its end as text, and
 * brings expected values into that same text so that callers can compare plain strings.
 * ResolvePath comes first: FieldText and NormalizeValue take its path as given, non-empty and
 * fitting the message type. Both print numbers through Number, which is what makes their results
 * agree.
 */
#include "fields.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cstdint>
#include <limits>

namespace devserver {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// For floating types to_chars gives the shortest text that reads back as the same value, whatever
// the locale.
template <class T>
std::string Number(T v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string();
}

// The whole text must be the number: "12x", " 12" and "+5" all give nullopt, as does a value too
// large for T.
template <class T>
std::optional<T> ParseNumber(std::string_view s) {
  T v{};
  const char* end = s.data() + s.size();
  auto res = std::from_chars(s.data(), end, v);
  if (res.ec != std::errc() || res.ptr != end || s.empty()) return std::nullopt;
  return v;
}

// Parses in the wider type, checks against T's range, then prints again, which drops leading
// zeros. For uint32, "007" gives "7", "4294967296" parses as uint64 but is out of range, and "-1"
// already fails to parse.
template <class T, class Wide>
std::optional<std::string> Integer(std::string_view s) {
  const auto v = ParseNumber<Wide>(s);
  if (!v || *v < static_cast<Wide>(std::numeric_limits<T>::min()) ||
      *v > static_cast<Wide>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return Number(static_cast<T>(*v));
}

}  // namespace

// Takes one name per turn, looked up in `current`, which turns null after a scalar. For
// "role.level" the first turn finds role and moves to its message type with start at 5; the second
// finds level, sees no further dot and stops with two entries. An empty text or a trailing dot
// looks up an empty name and fails as an unknown field.
std::optional<FieldPath> ResolvePath(const google::protobuf::Descriptor& type, std::string_view dotted,
                                     std::string& error, bool allow_list) {
  FieldPath path;
  const google::protobuf::Descriptor* current = &type;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    const std::string name(dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start));
    // `current` is null only after a field was pushed, so path.back() exists here.
    if (!current) {
      error = "field " + std::string(dotted) + ": " + path.back()->name() + " is not a message";
      return std::nullopt;
    }
    const FieldDescriptor* f = current->FindFieldByName(name);
    if (!f) {
      error = current->full_name() + " has no field \"" + name + "\"";
      return std::nullopt;
    }
    const bool last = dot == std::string_view::npos;
    const bool listable =
        f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE && f->cpp_type() != FieldDescriptor::CPPTYPE_STRING;
    // A list in the middle of a path would need an index to pick an entry, so one is accepted only
    // at the end.
    if (f->is_repeated() && !(allow_list && last && listable)) {
      error = "field " + std::string(dotted) + ": " + name + " is repeated";
      return std::nullopt;
    }
    path.push_back(f);
    current = f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE ? f->message_type() : nullptr;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (current) {
    error = "field " + std::string(dotted) + " is a message, not a value";
    return std::nullopt;
  }
  return path;
}

namespace {

// One list entry in the form FieldText gives a single value. Strings and messages yield nothing
// here, since ResolvePath refuses lists of them.
std::string RepeatedText(const Message& m, const FieldDescriptor* f, int i) {
  const auto& r = *m.GetReflection();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return Number(r.GetRepeatedInt32(m, f, i));
    case FieldDescriptor::CPPTYPE_INT64:
      return Number(r.GetRepeatedInt64(m, f, i));
    case FieldDescriptor::CPPTYPE_UINT32:
      return Number(r.GetRepeatedUInt32(m, f, i));
    case FieldDescriptor::CPPTYPE_UINT64:
      return Number(r.GetRepeatedUInt64(m, f, i));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return Number(r.GetRepeatedDouble(m, f, i));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return Number(r.GetRepeatedFloat(m, f, i));
    case FieldDescriptor::CPPTYPE_BOOL:
      return r.GetRepeatedBool(m, f, i) ? "true" : "false";
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int v = r.GetRepeatedEnumValue(m, f, i);
      const auto* ev = f->enum_type()->FindValueByNumber(v);
      return ev ? ev->name() : Number(v);
    }
    case FieldDescriptor::CPPTYPE_STRING:
    case FieldDescriptor::CPPTYPE_MESSAGE:
      break;
  }
  return {};
}

}  // namespace

std::string FieldText(const Message& msg, const FieldPath& path) {
  const Message* m = &msg;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // For an unset sub-message GetMessage returns the default instance, so the walk meets no null.
    m = &m->GetReflection()->GetMessage(*m, path[i]);
  }
  const auto& r = *m->GetReflection();
  const FieldDescriptor* f = path.back();
  // Entries 3 and 5 read as "3, 5"; an empty list reads as empty text.
  if (f->is_repeated()) {
    std::string out;
    for (int i = 0; i < r.FieldSize(*m, f); ++i) {
      if (i > 0) out += ", ";
      out += RepeatedText(*m, f, i);
    }
    return out;
  }
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return Number(r.GetInt32(*m, f));
    case FieldDescriptor::CPPTYPE_INT64:
      return Number(r.GetInt64(*m, f));
    case FieldDescriptor::CPPTYPE_UINT32:
      return Number(r.GetUInt32(*m, f));
    case FieldDescriptor::CPPTYPE_UINT64:
      return Number(r.GetUInt64(*m, f));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return Number(r.GetDouble(*m, f));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return Number(r.GetFloat(*m, f));
    case FieldDescriptor::CPPTYPE_BOOL:
      return r.GetBool(*m, f) ? "true" : "false";
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int v = r.GetEnumValue(*m, f);
      const auto* ev = f->enum_type()->FindValueByNumber(v);
      return ev ? ev->name() : Number(v);
    }
    case FieldDescriptor::CPPTYPE_STRING:
      return r.GetString(*m, f);
    case FieldDescriptor::CPPTYPE_MESSAGE:
      break;
  }
  return {};
}

std::optional<std::string> NormalizeValue(const FieldPath& path, std::string_view value) {
  const FieldDescriptor* f = path.back();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return Integer<std::int32_t, std::int64_t>(value);
    case FieldDescriptor::CPPTYPE_INT64:
      return Integer<std::int64_t, std::int64_t>(value);
    case FieldDescriptor::CPPTYPE_UINT32:
      return Integer<std::uint32_t, std::uint64_t>(value);
    case FieldDescriptor::CPPTYPE_UINT64:
      return Integer<std::uint64_t, std::uint64_t>(value);
    case FieldDescriptor::CPPTYPE_DOUBLE:
    case FieldDescriptor::CPPTYPE_FLOAT: {
      const auto v = ParseNumber<double>(value);
      if (!v) return std::nullopt;
      // Narrowed to float first, because the message holds a float: "0.10000000149" becomes "0.1",
      // as FieldText prints it, while the double would keep all its digits.
      return f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT ? Number(static_cast<float>(*v)) : Number(*v);
    }
    case FieldDescriptor::CPPTYPE_BOOL:
      if (value == "true" || value == "1") return "true";
      if (value == "false" || value == "0") return "false";
      return std::nullopt;
    case FieldDescriptor::CPPTYPE_ENUM: {
      // The name is tried before the number. A number with a name turns into that name, and one
      // without stays decimal, matching FieldText.
      if (const auto* ev = f->enum_type()->FindValueByName(std::string(value))) return ev->name();
      const auto n = ParseNumber<int>(value);
      if (!n) return std::nullopt;
      const auto* ev = f->enum_type()->FindValueByNumber(*n);
      return ev ? ev->name() : Number(*n);
    }
    case FieldDescriptor::CPPTYPE_STRING:
      return std::string(value);
    case FieldDescriptor::CPPTYPE_MESSAGE:
      break;
  }
  return std::nullopt;
}

}  // namespace devserver
