/*
 * Reads table-literal text into a JSON value by recursive descent. ParseTableLiteral makes one
 * Parser per call; its Run reads a single value, Value and Record call each other for nested
 * records, and Number and String read the leaves. An empty optional means failure and is passed
 * straight up through the callers, while a nil in the text is a present JSON null. Record gathers
 * its fields in a Building and settles at the end whether they form a list or an object. The depth
 * limit also bounds the recursion.
 */
#include "config/table_literal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

using json = nlohmann::json;

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  // Setting bit 0x20 folds upper case to lower, so 'F' and 'f' both give 15; the caller must have
  // checked IsHex first.
  return (c | 0x20) - 'a' + 10;
}

// Replaces every byte that does not begin or continue a well-formed UTF-8 sequence with U+FFFD.
std::string ValidUtf8(std::string in) {
  // An index past the end counts as no continuation byte, so a sequence cut off by the end of the
  // string is refused without reading beyond it.
  auto cont = [&](std::size_t at) { return at < in.size() && (static_cast<unsigned char>(in[at]) & 0xC0) == 0x80; };
  std::size_t i = 0;
  for (; i < in.size(); ++i)
    if (static_cast<unsigned char>(in[i]) >= 0x80) break;
  if (i == in.size()) return in;
  std::string out = in.substr(0, i);
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    std::size_t len = 0;
    if (c < 0x80) {
      len = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = cont(i + 1) ? 2 : 0;
    } else if (c >= 0xE0 && c <= 0xEF) {
      const unsigned char c1 = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
      // After E0 a second byte below A0 would be an overlong form; after ED one from A0 up would
      // be a surrogate half.
      const bool ok1 = (c == 0xE0 ? c1 >= 0xA0 : c == 0xED ? c1 < 0xA0 : true) && cont(i + 1);
      len = ok1 && cont(i + 2) ? 3 : 0;
    } else if (c >= 0xF0 && c <= 0xF4) {
      const unsigned char c1 = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
      // After F0 a second byte below 90 would be overlong; after F4 one from 90 up would pass
      // U+10FFFF.
      const bool ok1 = (c == 0xF0 ? c1 >= 0x90 : c == 0xF4 ? c1 < 0x90 : true) && cont(i + 1);
      len = ok1 && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    // One byte is given up at a time, so a good character after a broken one survives: E4 BD
    // followed by 'A' gives two U+FFFD and then 'A'.
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(in, i, len);
      i += len;
    }
  }
  return out;
}

// Serves one text: position, field count and error are not reset. The text and the limits are only
// referred to, so both must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, const TableLiteralLimits& limits) : s_(text), limits_(limits) {}

  std::optional<json> Run() {
    if (s_.size() > limits_.max_bytes) return Fail("text longer than the limit");
    SkipSpace();
    std::optional<json> v = Value(0);
    if (!v) return std::nullopt;
    SkipSpace();
    if (pos_ != s_.size()) return Fail("text after the value");
    return v;
  }

  const std::string& Error() const { return error_; }

 private:
  // The first failure wins. The byte given is where reading stood, which can be just past the
  // offending character, as String steps over a character before judging it.
  std::nullopt_t Fail(std::string_view why) {
    if (error_.empty()) error_ = std::string(why) + " at byte " + std::to_string(pos_);
    return std::nullopt;
  }

  bool AtEnd() const { return pos_ >= s_.size(); }
  // Past the end this gives '\0', which is no digit, name character or bracket, so loops on Peek
  // stop there without a check of their own.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = s_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
      } else {
        break;
      }
    }
  }

  std::optional<json> Value(int depth) {
    if (AtEnd()) return Fail("a value is missing");
    const char c = Peek();
    if (c == '{') return Record(depth + 1);
    if (c == '"' || c == '\'') {
      std::optional<std::string> str = String();
      if (!str) return std::nullopt;
      return json(std::move(*str));
    }
    if (c == '-' || IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) return Number();
    if (IsNameStart(c)) {
      // The whole name is taken before it is compared, so "nilx" fails instead of reading as nil
      // with an "x" left over.
      const std::string_view name = Name();
      if (name == "true") return json(true);
      if (name == "false") return json(false);
      if (name == "nil") return json(nullptr);
      return Fail("a name stands as a value");
    }
    return Fail("not a value");
  }

  std::string_view Name() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
    return s_.substr(start, pos_ - start);
  }

  std::optional<json> Number() {
    bool negative = false;
    if (Peek() == '-') {
      // Comments are not accepted, so "--" ends the parse. A single minus may be followed by
      // space: "- 5" gives -5.
      if (Peek(1) == '-') return Fail("a comment or a second minus");
      negative = true;
      ++pos_;
      SkipSpace();
    }
    if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
      pos_ += 2;
      if (!IsHex(Peek())) return Fail("hexadecimal number without digits");
      // The same digits are gathered twice: exactly in `whole`, and as a double in `approx` for
      // numbers int64 cannot hold.
      std::uint64_t whole = 0;
      double approx = 0;
      bool overflow = false;
      while (IsHex(Peek())) {
        const int d = HexValue(s_[pos_++]);
        approx = approx * 16 + d;
        // Tested before the shift, which would push the top four bits out.
        if (whole > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
        whole = (whole << 4) | static_cast<std::uint64_t>(d);
      }
      if (IsNameChar(Peek()) || Peek() == '.') return Fail("malformed hexadecimal number");
      const auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      if (!overflow && whole <= max) {
        const auto v = static_cast<std::int64_t>(whole);
        return json(negative ? -v : v);
      }
      // The magnitude 2^63 fits int64 only as a negative number, and negating it as a positive
      // int64 is impossible.
      if (!overflow && negative && whole == max + 1) return json(std::numeric_limits<std::int64_t>::min());
      return json(negative ? -approx : approx);
    }
    const std::size_t start = pos_;
    bool real = false;
    while (IsDigit(Peek())) ++pos_;
    if (Peek() == '.') {
      real = true;
      ++pos_;
      while (IsDigit(Peek())) ++pos_;
    }
    // Refuses a number without digits, such as a lone "."; "5." and ".5" both pass.
    if (pos_ == start || (pos_ == start + 1 && real)) return Fail("malformed number");
    if (Peek() == 'e' || Peek() == 'E') {
      real = true;
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!IsDigit(Peek())) return Fail("exponent without digits");
      while (IsDigit(Peek())) ++pos_;
    }
    if (IsNameChar(Peek()) || Peek() == '.') return Fail("malformed number");
    const std::string_view digits = s_.substr(start, pos_ - start);
    // A whole number too large for int64 falls through to the double below: 9223372036854775807
    // stays exact, 9223372036854775808 does not stay an integer unless it is negative.
    if (!real) {
      std::int64_t v = 0;
      const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
      if (r.ec == std::errc{}) return json(negative ? -v : v);
      if (negative && digits == "9223372036854775808") return json(std::numeric_limits<std::int64_t>::min());
    }
    double d = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
      d = std::numeric_limits<double>::infinity();
    } else if (r.ec != std::errc{}) {
      return Fail("malformed number");
    }
    // JSON has no infinities: out-of-range reals are clamped to the largest finite double.
    if (!std::isfinite(d)) d = std::numeric_limits<double>::max();
    return json(negative ? -d : d);
  }

  std::optional<std::string> String() {
    const char quote = s_[pos_++];
    std::string out;
    while (true) {
      if (AtEnd()) return Fail("unfinished string");
      const char c = s_[pos_++];
      if (c == quote) break;
      if (c == '\n' || c == '\r') return Fail("line break inside a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (AtEnd()) return Fail("unfinished escape");
      const char e = s_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case '\'':
          out += '\'';
          break;
        default: {
          if (!IsDigit(e)) return Fail("unknown escape");
          int byte = e - '0';
          // At most three decimal digits make one byte: "\65" is 'A', and "\1234" is byte 123
          // followed by the text "4".
          for (int i = 0; i < 2 && IsDigit(Peek()); ++i) byte = byte * 10 + (s_[pos_++] - '0');
          if (byte > 255) return Fail("byte escape above 255");
          out += static_cast<char>(byte);
        }
      }
    }
    // Checked only once the string is complete, since byte escapes may spell a character piece by
    // piece: "\228\189\160" is the single character U+4F60.
    return ValidUtf8(std::move(out));
  }

  // Gives equal numbers one key: 1 and 1.0 both become "1", while 0.5 stays "0.5". Below 9e15 a
  // double holds whole numbers exactly and the cast to int64 is in range.
  static std::string KeyOfNumber(const json& n) {
    if (n.is_number_integer()) return std::to_string(n.get<std::int64_t>());
    const double d = n.get<double>();
    if (std::floor(d) == d && std::fabs(d) < 9e15) return std::to_string(static_cast<std::int64_t>(d));
    return n.dump();
  }

  // The record is built as it is read: a list while every field is positional and not nil,
  // turned into an object (keys "1".."n") at the first field that is not; fields apply in
  // order, so later keys win and nil removes.
  struct Building {
    json arr;  // null until its first value (a record that turns keyed never allocates it)
    json obj;
    bool keyed = false;

    void Keyed() {
      if (keyed) return;
      keyed = true;
      obj = json::object();
      std::size_t i = 0;
      if (arr.is_array())
        for (json& v : arr.get_ref<json::array_t&>()) obj[std::to_string(++i)] = std::move(v);
      arr = json();
    }
    void Put(std::string key, json v) {
      Keyed();
      if (v.is_null()) {
        obj.erase(key);
      } else {
        obj[std::move(key)] = std::move(v);
      }
    }
    // A list cannot hold a nil, so one switches the record to keyed form and leaves a gap: {1,
    // nil, 3} ends as {"1": 1, "3": 3}, but {1, nil} keeps only "1" and Record returns [1].
    void Positional(std::int64_t index, json v) {
      if (keyed || v.is_null()) {
        Put(std::to_string(index), std::move(v));
      } else {
        arr.push_back(std::move(v));
      }
    }
  };

  std::optional<json> Record(int depth) {
    // The outermost record has depth 1, so a limit of 64 admits 64 nested records and refuses the
    // next.
    if (depth > limits_.max_depth) return Fail("records nested deeper than the limit");
    ++pos_;  // '{'
    Building rec;
    // Counts positional fields only, nil ones included. Explicit keys do not move it, so in
    // {[1]="a", "b"} the "b" replaces the "a".
    std::int64_t next_index = 1;
    while (true) {
      SkipSpace();
      if (AtEnd()) return Fail("unfinished record");
      if (Peek() == '}') {
        ++pos_;
        break;
      }
      // Counted over the whole text, not per record.
      if (++field_count_ > limits_.max_fields) return Fail("more fields than the limit");
      if (Peek() == '[') {
        ++pos_;
        SkipSpace();
        std::string key;
        if (Peek() == '"' || Peek() == '\'') {
          std::optional<std::string> str = String();
          if (!str) return std::nullopt;
          key = std::move(*str);
        } else if (Peek() == '-' || IsDigit(Peek()) || Peek() == '.') {
          std::optional<json> n = Number();
          if (!n) return std::nullopt;
          key = KeyOfNumber(*n);
        } else {
          return Fail("a key must be a number or a string");
        }
        SkipSpace();
        if (Peek() != ']') return Fail("a key without its closing bracket");
        ++pos_;
        SkipSpace();
        if (Peek() != '=') return Fail("a key without its value");
        ++pos_;
        SkipSpace();
        std::optional<json> v = Value(depth);
        if (!v) return std::nullopt;
        rec.Put(std::move(key), std::move(*v));
      } else if (IsNameStart(Peek())) {
        // The position is kept because a name without a single '=' after it may be true, false or
        // nil as a positional value, which Value then reads again from its start.
        const std::size_t at = pos_;
        const std::string_view name = Name();
        SkipSpace();
        if (Peek() == '=' && Peek(1) != '=') {
          if (name == "true" || name == "false" || name == "nil") return Fail("a keyword as a field name");
          ++pos_;
          SkipSpace();
          std::optional<json> v = Value(depth);
          if (!v) return std::nullopt;
          rec.Put(std::string(name), std::move(*v));
        } else {
          pos_ = at;
          std::optional<json> v = Value(depth);
          if (!v) return std::nullopt;
          rec.Positional(next_index++, std::move(*v));
        }
      } else {
        std::optional<json> v = Value(depth);
        if (!v) return std::nullopt;
        rec.Positional(next_index++, std::move(*v));
      }
      SkipSpace();
      // A separator may follow the last field, as in {1,}, but {1,,2} fails because Value meets
      // the second comma.
      if (Peek() == ',' || Peek() == ';') {
        ++pos_;
        continue;
      }
      if (Peek() == '}') {
        ++pos_;
        break;
      }
      return Fail("fields must be separated by ',' or ';'");
    }
    if (!rec.keyed) return rec.arr.is_null() ? json::array() : std::move(rec.arr);
    json& obj = rec.obj;
    // Keyed exactly 1..n: a list after all ("1" is the least of those keys as text).
    bool list = obj.empty() || obj.begin().key() == "1";
    // With n keys, finding "1" to "n" leaves room for no other: {[2]="b", [1]="a"} becomes ["a",
    // "b"], while {[1]="a", [3]="c"} lacks "2" and stays an object.
    for (std::size_t i = 2; list && i <= obj.size(); ++i) list = obj.contains(std::to_string(i));
    if (!list) return std::move(obj);
    json arr = json::array();
    // Fetched by number because the keys are sorted as text, where "10" comes before "2".
    for (std::size_t i = 1; i <= obj.size(); ++i) arr.push_back(std::move(obj[std::to_string(i)]));
    return arr;
  }

  std::string_view s_;
  const TableLiteralLimits& limits_;
  std::size_t pos_ = 0;
  std::size_t field_count_ = 0;
  std::string error_;
};

}  // namespace

std::optional<nlohmann::json> ParseTableLiteral(std::string_view text, std::string* error,
                                                const TableLiteralLimits& limits) {
  Parser p(text, limits);
  std::optional<json> v = p.Run();
  // On success the caller's string is left untouched.
  if (!v && error) *error = p.Error();
  return v;
}
