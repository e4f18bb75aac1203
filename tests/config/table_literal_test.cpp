// The table-literal reader: the forms it reads and the texts it refuses, in one table; the
// limits that keep a hostile text from costing stack or memory; GetList1 over both list forms.
#include <gtest/gtest.h>

#include <string>

#include "config/server_tables.h"
#include "config/table_literal.h"

namespace {

using json = nlohmann::json;

struct Case {
  const char* name;
  std::string text;
  std::optional<json> want;  // nothing: unparsable
};

TEST(TableLiteral, ReadsTheFormsAndRefusesEverythingElse) {
  // A record whose remaining keys are exactly 1 to n becomes a list, and so does an empty one;
  // otherwise it is an object with its number keys written as text. A nil still uses up its
  // position: {1, nil, 3} keeps keys 1 and 3, and the gap at 2 makes it an object.
  const Case cases[] = {
      {"the configuration example", "{act_id = 3, config = {Gold = {10, 20}}}",
       json{{"act_id", 3}, {"config", {{"Gold", {10, 20}}}}}},
      {"numbers", "{-1, 0x1F, -0x10, 1.5e2}", json::array({-1, 31, -16, 150.0})},
      {"both separators and a trailing one", "{x=1; y=2,}", json{{"x", 1}, {"y", 2}}},
      {"empty braces", "{}", json::array()},
      {"later keys win", "{a = 1, a = 2, [1] = 'x', [1] = 'y'}", json{{"a", 2}, {"1", "y"}}},
      {"nil stores nothing", "{1, nil, 3}", json{{"1", 1}, {"3", 3}}},
      {"nil removes an earlier field, leaving an empty record", "{a = 1, a = nil}", json::array()},
      {"keys 1..n in any order are a list", "{[2] = 'b', [1] = 'a'}", json::array({"a", "b"})},
      {"mixed fields", "{'p', k = true, 'q'}", json{{"1", "p"}, {"2", "q"}, {"k", true}}},
      {"escapes", R"({"a\"b", 'c\'d', "\n\t\r\\", "\65\066"})", json::array({"a\"b", "c'd", "\n\t\r\\", "AB"})},
      {"white space and line breaks", " \n{ a\n=\n{ }\n}\t", json{{"a", json::array()}}},
      {"whole numbers past int64 become doubles", "{9223372036854775808}", json::array({9223372036854775808.0})},
      {"a bare name as a value", "{a = b}", std::nullopt},
      {"text after the value", "{} x", std::nullopt},
      {"a comment", "{1} -- note", std::nullopt},
      {"a second minus", "{--1}", std::nullopt},
      {"a call", "{f(1)}", std::nullopt},
      {"an operator", "{1 + 2}", std::nullopt},
      {"an unknown escape", R"({"\q"})", std::nullopt},
      {"a byte escape above 255", R"({"\256"})", std::nullopt},
      {"an unfinished record", "{1, 2", std::nullopt},
      {"an unfinished string", "{'abc}", std::nullopt},
      {"a missing separator", "{1 2}", std::nullopt},
      {"an empty text", "", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<json> got = ParseTableLiteral(c.text, &error);
    if (!c.want) {
      // The streamed text is evaluated only when the check fails, which is when got holds a value,
      // so the dereference is valid there.
      EXPECT_FALSE(got) << c.name << ": " << got->dump();
      EXPECT_FALSE(error.empty()) << c.name;
      continue;
    }
    ASSERT_TRUE(got) << c.name << ": " << error;
    EXPECT_EQ(*got, *c.want) << c.name << ": " << got->dump();
  }
}

TEST(TableLiteral, ValuesOtherThanRecordsReadAsThemselves) {
  EXPECT_EQ(ParseTableLiteral("\"abc\""), json("abc"));
  EXPECT_EQ(ParseTableLiteral("5"), json(5));
  // nil gives a result that holds a json null, which differs from the empty result of a refused
  // text.
  EXPECT_EQ(ParseTableLiteral("nil"), json(nullptr));
  // The magnitude 2^63 alone doesn't fit int64, but with its sign it is the smallest int64. The
  // type is checked because json numbers of different kinds can compare equal.
  EXPECT_TRUE(ParseTableLiteral("-0x8000000000000000")->is_number_integer());
}

TEST(TableLiteral, InvalidUtf8InStringsIsReplaced) {
  // The literal is split after \xff because the b would otherwise be read as a further hex digit.
  // The byte 0xFF never occurs in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The decimal
  // escapes 228, 189 and 160 are E4 BD A0, one whole character.
  const std::optional<json> got = ParseTableLiteral(
      "{'a\xff"
      "b', \"\\228\\189\\160\"}");
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)[0],
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ((*got)[1], "\xE4\xBD\xA0");  // a whole character written as byte escapes stays
  // dump throws on invalid UTF-8, so a bad byte left in the value would surface only when it is
  // written out.
  EXPECT_NO_THROW((void)got->dump());
}

TEST(TableLiteral, TextsPastTheLimitsAreRefusedWithoutCrashing) {
  EXPECT_FALSE(ParseTableLiteral(std::string(1000, '{') + std::string(1000, '}')));
  // 64 nested records are the deepest accepted; 65 are refused.
  EXPECT_TRUE(ParseTableLiteral(std::string(64, '{') + std::string(64, '}')));
  EXPECT_FALSE(ParseTableLiteral(std::string(65, '{') + std::string(65, '}')));
  std::string many = "{";
  for (int i = 0; i < 100001; ++i) many += "1,";
  many += "}";
  // This text and the next are well formed, so only their size, 100001 fields or a string of
  // 1048577 bytes, can get them refused.
  EXPECT_FALSE(ParseTableLiteral(many));
  EXPECT_FALSE(ParseTableLiteral("{'" + std::string((1 << 20) + 1, 'a') + "'}"));
}

TEST(TableLiteral, GetList1ReadsAListOrARecordKeyedOneToN) {
  const json rec{{"a", {1, 2}}, {"b", {{"2", "y"}, {"1", "x"}}}, {"c", {{"1", 1}, {"3", 3}}}, {"d", 4}};
  EXPECT_EQ(GetList1(rec, "a"), json::array({1, 2}));
  // The elements come out in the order of their numbers, not as written. Record "c" has no key 2,
  // so it is no list and gives nothing.
  EXPECT_EQ(GetList1(rec, "b"), json::array({"x", "y"}));
  EXPECT_FALSE(GetList1(rec, "c"));
  EXPECT_FALSE(GetList1(rec, "d"));
  EXPECT_FALSE(GetList1(rec, "missing"));
  EXPECT_FALSE(GetList1(json::array({1}), "a"));
}

}  // namespace
