/*
 * Overwrites the numbers already set in a protobuf message with one chosen extreme, walking the
 * message by reflection. SetNumbersAt lists the set fields and passes on those whose names don't
 * exempt them; SetField writes the numbers and calls SetNumbersAt again for sub-messages, so the
 * two recurse down the tree. Bools, enums, strings and bytes keep their values.
 */
#include "extreme.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace devserver {
namespace {

namespace pb = google::protobuf;

// Compares only the lower-cased tail, so "roleId" and "role_id" both match, and so does any other
// word with such an ending, like "paid".
bool NamesSomething(const pb::FieldDescriptor& f) {
  std::string name(f.name());
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto ends = [&](std::string_view tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  for (std::string_view tail : {"id", "index", "idx", "key", "pos", "slot", "guid", "handle", "type", "seq"})
    if (ends(tail)) return true;
  // These two count only as the whole name: "error_code" still gets the extreme.
  return name == "date" || name == "code";
}

template <class T>
T At(NumberExtreme e) {
  switch (e) {
    case NumberExtreme::kMax:
      return std::numeric_limits<T>::max();
    case NumberExtreme::kMin:
      // For floating types min() is the smallest positive value; lowest() is the negative end.
      return std::numeric_limits<T>::lowest();
    case NumberExtreme::kMinusOne:
      // Wraps for unsigned types: a uint32 becomes 4294967295, the same as kMax.
      return static_cast<T>(-1);
    case NumberExtreme::kZero:
      break;
  }
  return T{};
}

void SetField(pb::Message& msg, const pb::FieldDescriptor& f, NumberExtreme e) {
  const pb::Reflection& r = *msg.GetReflection();
  // A list keeps its length; only its entries change.
  const int n = f.is_repeated() ? r.FieldSize(msg, &f) : 1;
  for (int i = 0; i < n; ++i) {
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_INT32:
        rep ? r.SetRepeatedInt32(&msg, &f, i, At<std::int32_t>(e)) : r.SetInt32(&msg, &f, At<std::int32_t>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_INT64:
        rep ? r.SetRepeatedInt64(&msg, &f, i, At<std::int64_t>(e)) : r.SetInt64(&msg, &f, At<std::int64_t>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_UINT32:
        rep ? r.SetRepeatedUInt32(&msg, &f, i, At<std::uint32_t>(e)) : r.SetUInt32(&msg, &f, At<std::uint32_t>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_UINT64:
        rep ? r.SetRepeatedUInt64(&msg, &f, i, At<std::uint64_t>(e)) : r.SetUInt64(&msg, &f, At<std::uint64_t>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_DOUBLE:
        rep ? r.SetRepeatedDouble(&msg, &f, i, At<double>(e)) : r.SetDouble(&msg, &f, At<double>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_FLOAT:
        rep ? r.SetRepeatedFloat(&msg, &f, i, At<float>(e)) : r.SetFloat(&msg, &f, At<float>(e));
        break;
      case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        SetNumbersAt(rep ? *r.MutableRepeatedMessage(&msg, &f, i) : *r.MutableMessage(&msg, &f), e);
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::optional<NumberExtreme> ParseExtreme(std::string_view text) {
  if (text == "max") return NumberExtreme::kMax;
  if (text == "min") return NumberExtreme::kMin;
  if (text == "minus-one") return NumberExtreme::kMinusOne;
  if (text == "zero") return NumberExtreme::kZero;
  return std::nullopt;
}

void SetNumbersAt(pb::Message& msg, NumberExtreme e) {
  std::vector<const pb::FieldDescriptor*> fields;
  // ListFields gives only fields that are set, so unset ones stay unset and MutableMessage in
  // SetField creates no new sub-message.
  msg.GetReflection()->ListFields(msg, &fields);
  for (const pb::FieldDescriptor* f : fields)
    if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE || !NamesSomething(*f)) SetField(msg, *f, e);
}

}  // namespace devserver
