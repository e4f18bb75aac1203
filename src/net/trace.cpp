/*
 * Turns protobuf messages into one line of text for the log, with the values of fields marked
 * secret replaced by stars. AppendMessage walks the set fields by reflection and AppendValue
 * prints one value, calling back into AppendMessage for nested messages, so masking holds at every
 * depth. Strings go through a quoting step that keeps valid UTF-8 and escapes the rest. The public
 * functions differ in the leading space and in whether the trace level is checked first.
 */
#include "net/trace.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cstdio>
#include <ostream>

#include "engine/log.h"
#include "msg_options.pb.h"

namespace net {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Length of the valid UTF-8 sequence at s[i], 0 when the byte does not start one.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  std::uint32_t cp = 0;
  // C0 and C1 could only begin overlong forms and bytes above F4 only values past 10FFFF, so
  // neither counts as a start.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is refused before its missing bytes are read.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E4 B8 AD gives 4, then 138, then 4E2D in hex.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 gives 0), surrogates (ED A0 80 gives D800) and values past
  // the Unicode range (F4 90 80 80 gives 110000). Two-byte forms need no check, as C2 already
  // starts at 80.
  if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
    return 0;
  }
  return n;
}

// Quoted; names in Chinese stay readable, other bytes outside printable ASCII are escaped.
void AppendQuoted(std::string& out, const std::string& s) {
  out.push_back('"');
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // On an invalid sequence only this one byte is escaped, and the next byte is tried afresh as
      // a possible start.
      if (std::size_t n = Utf8Length(s, i)) {
        out.append(s, i, n);
        i += n;
        continue;
      }
    }
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      // Holds a backslash, three octal digits and the terminator: a newline becomes \012 and the
      // largest byte, 255, becomes \377.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out.append(buf);
    }
    ++i;
  }
  out.push_back('"');
}

template <class T>
void AppendNumber(std::string& out, T v) {
  // Room enough for any 64-bit integer and for the shortest form of a double that reads back as
  // the same value.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec == std::errc()) out.append(buf, end);
}

// Options of a pool built at run time keep (secret) as an unknown field; a parsed copy reads it.
bool IsSecret(const FieldDescriptor& f) {
  if (f.file()->pool() == google::protobuf::DescriptorPool::generated_pool()) {
    return f.options().GetExtension(secret);
  }
  google::protobuf::FieldOptions opts;
  opts.ParseFromString(f.options().SerializeAsString());
  return opts.GetExtension(secret);
}

// Declared early because AppendValue and AppendMessage call each other.
void AppendMessage(std::string& out, const Message& msg);

// For a field that is not repeated, index is ignored.
void AppendValue(std::string& out, const Message& msg, const Reflection& r, const FieldDescriptor& f, int index) {
  const bool rep = f.is_repeated();
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      AppendNumber(out, rep ? r.GetRepeatedInt32(msg, &f, index) : r.GetInt32(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_INT64:
      AppendNumber(out, rep ? r.GetRepeatedInt64(msg, &f, index) : r.GetInt64(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      AppendNumber(out, rep ? r.GetRepeatedUInt32(msg, &f, index) : r.GetUInt32(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_UINT64:
      AppendNumber(out, rep ? r.GetRepeatedUInt64(msg, &f, index) : r.GetUInt64(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      AppendNumber(out, rep ? r.GetRepeatedDouble(msg, &f, index) : r.GetDouble(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_FLOAT:
      AppendNumber(out, rep ? r.GetRepeatedFloat(msg, &f, index) : r.GetFloat(msg, &f));
      break;
    case FieldDescriptor::CPPTYPE_BOOL:
      out.append((rep ? r.GetRepeatedBool(msg, &f, index) : r.GetBool(msg, &f)) ? "true" : "false");
      break;
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int v = rep ? r.GetRepeatedEnumValue(msg, &f, index) : r.GetEnumValue(msg, &f);
      if (const auto* ev = f.enum_type()->FindValueByNumber(v)) {
        out.append(ev->name());
      } else {
        // A number the enum does not define, such as one from a newer peer, is printed as it is.
        AppendNumber(out, v);
      }
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      // The string getters may return a reference to this buffer instead of the field, so it has
      // to outlive s.
      std::string scratch;
      const std::string& s =
          rep ? r.GetRepeatedStringReference(msg, &f, index, &scratch) : r.GetStringReference(msg, &f, &scratch);
      AppendQuoted(out, s);
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      out.append("{");
      AppendMessage(out, rep ? r.GetRepeatedMessage(msg, &f, index) : r.GetMessage(msg, &f));
      // An empty nested message leaves the brace as the last character and closes as {}; otherwise
      // the result reads like { x: 1 }.
      out.append(out.back() == '{' ? "}" : " }");
      break;
  }
}

void AppendMessage(std::string& out, const Message& msg) {
  const Reflection& r = *msg.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  // Lists only fields that are set, in order of field number, so a field left unset does not
  // appear at all.
  r.ListFields(msg, &fields);
  for (const FieldDescriptor* f : fields) {
    const bool masked = IsSecret(*f);
    const int count = f->is_repeated() ? r.FieldSize(msg, f) : 1;
    for (int i = 0; i < count; ++i) {
      out.push_back(' ');
      out.append(f->name());
      // The value of a masked field is not read, and a masked message is not entered. A repeated
      // one prints its name and stars once per element, so the count still shows.
      if (masked) {
        out.append(": ***");
        continue;
      }
      out.append(f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE ? " " : ": ");
      AppendValue(out, msg, r, *f, i);
    }
  }
}

}  // namespace

std::string MaskedShortText(const Message& msg) {
  std::string out;
  AppendMessage(out, msg);
  // Every field is written with a space before it, and here the first one is removed; the stream
  // operator keeps it so the fields can follow other text directly.
  if (!out.empty()) out.erase(0, 1);
  return out;
}

std::ostream& operator<<(std::ostream& out, const TraceFields& t) {
  std::string text;
  AppendMessage(text, t.msg);
  return out << text;
}

std::ostream& operator<<(std::ostream& out, const BodyAtTrace& t) {
  // With tracing off, the message is not walked at all, which keeps the call cheap on busy paths.
  if (!engine::logging::Enabled(engine::logging::Level::Trace)) return out;
  return out << TraceFields{t.msg};
}

}  // namespace net
