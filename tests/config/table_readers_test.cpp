/*
 * Checks how json values become typed fields: numbers are range-checked for the type asked for,
 * names are limited in length, and nesting depth is measured on the raw text. The loose readers
 * also take numbers written as text, while the strict ones used for tables don't. A number or name
 * outside its limits gives no value and logs one line naming the field, whereas a value of an
 * unsuitable type is treated as missing without a line. Log checks therefore count every captured
 * line, not just errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "config/table.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// Each value as an int field, an int64 field and a real field of a lenient answer.
TEST(JsonNumbers, RangeCheckedForTheFieldsType) {
  using I = std::optional<int>;
  using L = std::optional<std::int64_t>;
  using D = std::optional<double>;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // An empty optional means the value is refused for that type.
  struct Case {
    const char* what;
    json value;
    I as_int;
    L as_int64;
    D as_real;
  };
  // Each value is judged for each type on its own: 2^31 is one past the int maximum of 2147483647
  // yet fits int64, and 1e300 fits only the real. Fractions are refused for whole-number fields,
  // not cut, so 3.5 never becomes 3. The edge at 2^63 is delicate because the int64 maximum,
  // converted to double, rounds up to 2^63; comparing with that double by "not greater" would let
  // 2^63 through.
  const Case cases[] = {
      {"1e300", json::parse("1e300"), {}, {}, 1e300},
      {"-1e300", json::parse("-1e300"), {}, {}, -1e300},
      {"NaN", json(nan), {}, {}, {}},
      {"infinity", json(std::numeric_limits<double>::infinity()), {}, {}, {}},
      {"NaN as text", "nan", {}, {}, {}},
      {"infinity as text", "-inf", {}, {}, {}},
      {"2^31", json::parse("2147483648"), {}, 2147483648LL, 2147483648.0},
      {"-2^31 - 1", json::parse("-2147483649"), {}, -2147483649LL, -2147483649.0},
      {"2^31 as a real", json::parse("2147483648.0"), {}, 2147483648LL, 2147483648.0},
      {"2^63", json::parse("9223372036854775808"), {}, {}, 9223372036854775808.0},
      {"2^63 as a real", json::parse("9.223372036854775808e18"), {}, {}, 9223372036854775808.0},
      {"-2^63 - 1 as a real", json::parse("-9.3e18"), {}, {}, -9.3e18},
      {"2^64 - 1", json::parse("18446744073709551615"), {}, {}, 18446744073709551615.0},
      {"2^31 as text", "2147483648", {}, 2147483648LL, 2147483648.0},
      {"2^63 as text", "9223372036854775808", {}, {}, 9223372036854775808.0},
      {"1e300 as text", "1e300", {}, {}, 1e300},
      {"3.5", json(3.5), {}, {}, 3.5},
      {"3.5 as text", "3.5", {}, {}, 3.5},
      // The edges of each type are kept.
      {"int max", json(std::numeric_limits<int>::max()), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max(), 2147483647.0},
      {"int min", json(std::numeric_limits<int>::min()), std::numeric_limits<int>::min(),
       std::numeric_limits<int>::min(), -2147483648.0},
      {"int max as a real", json(2147483647.0), 2147483647, 2147483647LL, 2147483647.0},
      {"int64 max",
       json(std::numeric_limits<std::int64_t>::max()),
       {},
       std::numeric_limits<std::int64_t>::max(),
       9223372036854775807.0},
      {"int64 min",
       json(std::numeric_limits<std::int64_t>::min()),
       {},
       std::numeric_limits<std::int64_t>::min(),
       -9223372036854775808.0},
      {"-2^63 as a real",
       json(-9223372036854775808.0),
       {},
       std::numeric_limits<std::int64_t>::min(),
       -9223372036854775808.0},
      {"int64 min as text",
       "-9223372036854775808",
       {},
       std::numeric_limits<std::int64_t>::min(),
       -9223372036854775808.0},
      {"largest real", json(std::numeric_limits<double>::max()), {}, {}, std::numeric_limits<double>::max()},
      {"zero", json(0), 0, 0, 0.0},
      {"minus zero", json(-0.0), 0, 0, 0.0},
      {"whole real", json(7.0), 7, 7, 7.0},
      {"whole number as text", "-12", -12, -12, -12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    const json row = {{"port", c.value}};
    EXPECT_EQ(LooseNumberAs<int>(c.value, "port"), c.as_int);
    EXPECT_EQ(LooseNumberAs<std::int64_t>(c.value, "port"), c.as_int64);
    EXPECT_EQ(LooseNumberAs<double>(c.value, "port"), c.as_real);
    // A refused value is missing: the caller's default applies.
    EXPECT_EQ(LooseInt<int>(row, "port", 77), c.as_int.value_or(77));
    // Without a type argument LooseInt reads an int64, so 2^31 comes back here while the int read
    // above falls back to 77.
    EXPECT_EQ(LooseInt(row, "port", -5), c.as_int64.value_or(-5));
    // One line for each refusal, naming the field.
    const std::size_t refusals = !c.as_int + !c.as_int64 + !c.as_real + !c.as_int + !c.as_int64;
    // The int and int64 readers each ran twice and the real one once. For 2^31 that makes 2 lines,
    // for 1e300 it makes 4, and for NaN all 5.
    EXPECT_EQ(cap.Count("port"), refusals);
    // The total equals the count for the field, so nothing else was logged.
    EXPECT_EQ(cap.Lines().size(), refusals);
  }
}

TEST(JsonNumbers, OtherTypesAreMissingWithoutALine) {
  engine::logging::Capture cap;
  // Text counts as a number only as a whole: "12abc" and " 5" are not read in part.
  for (const json& v : {json("abc"), json(""), json("12abc"), json(" 5"), json(true), json(nullptr), json::array({1}),
                        json::object()}) {
    SCOPED_TRACE(v.dump());
    EXPECT_FALSE(LooseNumberAs<int>(v, "f"));
    EXPECT_FALSE(LooseNumberAs<double>(v, "f"));
  }
  // The strict readers of tables take no text, and FieldInt no reals.
  EXPECT_FALSE(NumberAs<int>(json("12"), "f"));
  // Even a whole real such as 1.0 is no integer for the strict reader, and it is passed over
  // without a line.
  EXPECT_FALSE(FieldInt(json{{"f", 1.0}}, "f"));
  EXPECT_EQ(FieldInt<int>(json{{"f", -3}}, "f"), -3);
  EXPECT_TRUE(cap.Lines().empty());
  // ... but a table's whole number too large for its field is refused like any other.
  EXPECT_FALSE(FieldInt<int>(json{{"f", 4294967296LL}}, "f"));
  // 2^63 is one past the int64 maximum. The 2^32 in the check before it would turn into 0 if it
  // were cut down to 32 bits.
  EXPECT_FALSE(FieldInt(json::parse(R"({"f": 9223372036854775808})"), "f"));
  EXPECT_EQ(cap.Count("f "), 2u);
}

TEST(JsonText, NamesFromOutsideAreBounded) {
  struct Case {
    const char* what;
    json value;
    std::optional<std::string> got;
  };
  const std::string limit(kMaxNameBytes, 'u');
  // There are three outcomes: the text itself, an empty string for an unsuitable type, and nothing
  // for a name that is too long. The number 2^64 - 1 keeps all its digits, so it can't have passed
  // through an int64.
  const Case cases[] = {
      {"a 300-byte uid", std::string(300, 'u'), std::nullopt},
      {"one byte over", limit + "u", std::nullopt},
      {"at the limit", limit, limit},
      {"short", "aq1_123", "aq1_123"},
      {"a number", 12345, "12345"},
      {"a number above int64", json::parse("18446744073709551615"), "18446744073709551615"},
      {"of another type", json::array(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    EXPECT_EQ(LooseName(json{{"uid", c.value}}, "uid"), c.got);
    EXPECT_EQ(cap.Lines().size(), c.got ? 0u : 1u);
    // The line names the field and its size, never the text (it may be a token).
    if (!c.got) {
      EXPECT_TRUE(cap.Contains("uid"));
      EXPECT_FALSE(cap.Contains(limit));
    }
  }
  // A missing field reads like one of an unsuitable type, so only an overlong name yields no value
  // at all.
  EXPECT_EQ(LooseName(json::object(), "uid"), "");
  // The limit is inclusive: with 3, "abc" passes and "abcd" doesn't.
  EXPECT_EQ(BoundedName("abcd", "k", 3), std::nullopt);
  EXPECT_EQ(BoundedName("abc", "k", 3), "abc");
}

TEST(JsonText, TooDeepNestingIsFoundWithItsPath) {
  auto nest = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  std::string deep_path;
  // The outermost bracket is the document itself and adds no step to the path. The bracket at
  // level kMaxJsonDepth + 1 therefore lies kMaxJsonDepth steps down, and 100,000 levels report the
  // same place because the first level past the limit is the one named.
  for (int i = 0; i < kMaxJsonDepth; ++i) deep_path += "[0]";
  std::string under_key_path = "server_info.server_list[1].x";
  // The top object, server_info, server_list and its element [1] take four levels, so x opens the
  // fifth. Reaching level kMaxJsonDepth + 1 from there takes kMaxJsonDepth - 4 further steps,
  // which is why the case nests kMaxJsonDepth - 3 brackets under x.
  for (int i = 0; i < kMaxJsonDepth - 4; ++i) under_key_path += "[0]";
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> at;
  };
  const Case cases[] = {
      {"at the limit", nest(kMaxJsonDepth), std::nullopt},
      {"one level over", nest(kMaxJsonDepth + 1), deep_path},
      {"100,000 levels", nest(100000), deep_path},
      {"under keys and indices",
       R"({"a": 1, "server_info": {"n": "x,{", "server_list": [{}, {"y": [], "x": )" + nest(kMaxJsonDepth - 3) + "}]}}",
       under_key_path},
      {"brackets in text", R"(["\"[[[[", ")" + std::string(500, '{') + R"("])", std::nullopt},
      {"flat", R"({"a": [1, 2, {"b": 3}]})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonTooDeepAt(c.text), c.at);
  }
}

}  // namespace
