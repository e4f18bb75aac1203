/*
 * Checks the UTF-8 helpers, the random source and the text cache that holds the engine's flags.
 * Each row of the first UTF-8 table goes through several functions, so counting, width, repair and
 * decoding must agree on how malformed bytes are split. Random keeps its state between static
 * calls, so a repeatable run has to begin with Seed. The flag functions reach their cache through
 * the Services singleton, which their test changes and then puts back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/data_cache.h"
#include "engine/platform/random.h"
#include "engine/platform/utf8.h"
#include "engine/services.h"

namespace utf8 = engine::utf8;
using engine::Random;

TEST(Utf8, LengthsUnitsAndValidity) {
  // A row holds the text, its number of code points, its width with wide characters counted as
  // two, and its repaired form. "战士Lv10" has 6 code points and 2 × 2 + 4 = 8 units.
  struct Case {
    std::string text;
    std::size_t length;
    std::size_t units;
    std::string valid;
  };
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  // A sequence that starts well but is cut off becomes one U+FFFD, as with E6 88. Where the second
  // byte may not follow the first, each byte is replaced by itself: ED A0 80 gives three. The
  // literals are split after \xFF because a hex escape takes in every hex digit behind it, and "b"
  // is one.
  const Case cases[] = {
      {"", 0, 0, ""},
      {"abc", 3, 3, "abc"},
      {"战士Lv10", 6, 8, "战士Lv10"},
      {"ＡＢ，。", 4, 8, "ＡＢ，。"},  // fullwidth forms and CJK punctuation
      {"한글", 2, 4, "한글"},
      {"é€😀", 3, 4, "é€😀"},  // 2-, 3- and 4-byte sequences; emoji wide
      {"a\xFF"
       "b",
       3, 3, "a" + bad + "b"},  // byte that never starts a sequence
      {"\xE6\x88", 1, 1, bad},  // truncated 3-byte sequence: one replacement
      {"\xE6\x88"
       "a",
       2, 2, bad + "a"},
      {"\xC0\xAF", 2, 2, bad + bad},                      // overlong
      {"\xED\xA0\x80", 3, 3, bad + bad + bad},            // surrogate
      {"\xF4\x90\x80\x80", 4, 4, bad + bad + bad + bad},  // above U+10FFFF
      {"\x80\x80", 2, 2, bad + bad},                      // stray continuations
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8::Length(c.text), c.length);
    EXPECT_EQ(utf8::DisplayUnits(c.text), c.units);
    EXPECT_EQ(utf8::Valid(c.text), c.valid);
    EXPECT_EQ(utf8::IsValid(c.text), c.valid == c.text);
    EXPECT_EQ(utf8::Decode(c.text).size(), c.length);
    // The round trip gives the repaired text, not the input bytes, since decoding has already
    // turned bad bytes into U+FFFD.
    EXPECT_EQ(utf8::Encode(utf8::Decode(c.text)), c.valid);
  }
}

TEST(Utf8, WideCodePoints) {
  struct Case {
    char32_t cp;
    bool wide;
  };
  // Neighbours can differ: U+3000 is wide but U+303F is not, U+1100 is wide but U+1160 is not, and
  // halfwidth katakana stay narrow beside the normal form.
  const Case cases[] = {{U'a', false},   {U'é', false},     {U'中', true},  {U'ア', true},
                        {U'ｱ', false},   {U'Ａ', true},     {0x3000, true}, {0x303F, false},
                        {0x20000, true}, {0x10FFFF, false}, {0x1100, true}, {0x1160, false}};
  // The unary plus turns char32_t into a plain integer, so a failure prints the code point as a
  // hex number.
  for (const Case& c : cases) EXPECT_EQ(utf8::IsWide(c.cp), c.wide) << std::hex << +c.cp;
}

TEST(Utf8, SubstrAndTruncateNeverSplitACodePoint) {
  struct Sub {
    std::string text;
    std::size_t start, count;
    std::string out;
  };
  // Start and count are in code points, not bytes. A start past the end gives an empty text, a
  // count past the end stops at the end, and a bad byte comes out as U+FFFD.
  const Sub subs[] = {
      {"战士Lv10", 0, 2, "战士"},
      {"战士Lv10", 2, 2, "Lv"},
      {"战士Lv10", 4, utf8::npos, "10"},
      {"战士Lv10", 5, 10, "0"},
      {"战士Lv10", 9, 1, ""},
      {"a\xFF"
       "b",
       1, 1, "\xEF\xBF\xBD"},
  };
  for (const Sub& c : subs) EXPECT_EQ(utf8::Substr(c.text, c.start, c.count), c.out) << c.text << " " << c.start;

  struct Trunc {
    std::string text;
    std::size_t units;
    std::string out;
  };
  // A character that does not fit whole is left out, even if a unit stays unused: with 3 units "战"
  // takes 2 and "士" would make 4, so the result is "战". With 5 units, 2 + 2 + 1 gives "战士L".
  const Trunc truncs[] = {
      {"战士Lv10", 0, ""},          {"战士Lv10", 1, ""}, {"战士Lv10", 3, "战"},          {"战士Lv10", 5, "战士L"},
      {"战士Lv10", 12, "战士Lv10"}, {"ab战", 3, "ab"},   {"张三丰abc", 12, "张三丰abc"},
  };
  for (const Trunc& c : truncs) {
    const std::string got = utf8::TruncateByUnits(c.text, c.units);
    EXPECT_EQ(got, c.out) << c.text << " " << c.units;
    EXPECT_TRUE(utf8::IsValid(got));
    EXPECT_LE(utf8::DisplayUnits(got), c.units);
  }
}

TEST(Random, SameSeedSameRunAndInclusiveRanges) {
  // Whole and real draws alternate, so both kinds must follow from the seed for two runs to be
  // equal.
  auto draw = [] {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::Int(1, 1000));
      out.push_back(Random::Real());
    }
    return out;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The bounds come in the wrong order and still mean 1 to 5.
    const int v = Random::Int(5, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    seen.insert(v);
    const double r = Random::Real();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  EXPECT_EQ(seen.size(), 5u);  // both ends reachable
  EXPECT_EQ(Random::Int(7, 7), 7);
  EXPECT_EQ(Random::Int(-3, -3), -3);
  for (int i = 0; i < 20; ++i) {
    // At the top of the range, working out an exclusive end as INT_MAX + 1 would overflow a signed
    // int.
    const int v = Random::Int(INT_MAX, INT_MAX - 1);
    ASSERT_TRUE(v == INT_MAX || v == INT_MAX - 1) << v;
  }
  Random::Int(INT_MIN, INT_MAX);  // the full range must not overflow
}

TEST(DataCache, KeepsTextValuesByKey) {
  engine::DataCache cache;
  EXPECT_EQ(cache.Get("PRVE_ACCOUNT_NAME"), "");
  cache.Set("PRVE_ACCOUNT_NAME", "u1");
  cache.Set("IS_RECONNECT_ING", "true");
  cache.Set("IS_RECONNECT_ING", "");
  EXPECT_EQ(cache.Get("PRVE_ACCOUNT_NAME"), "u1");
  // An empty value and an absent key read the same through Get.
  EXPECT_EQ(cache.Get("IS_RECONNECT_ING"), "");
  cache.Remove("PRVE_ACCOUNT_NAME");
  EXPECT_EQ(cache.Get("PRVE_ACCOUNT_NAME"), "");
  cache.Set("a", "1");
  cache.Clear();
  EXPECT_EQ(cache.Get("a"), "");
}

// The login road's flags: only the text "true" is set, and the flag writes read back.
TEST(DataCache, FlagsAreSetOnlyByTheTextTrue) {
  engine::Services& sv = engine::Services::Get();
  // Copies the whole set of services. It must be put back at the end, because data_cache will
  // point to a local object that dies with this test.
  const engine::Services saved = sv;
  sv.data_cache = nullptr;
  engine::SetDataCacheFlag("IS_RECONNECT_ING", true);  // no cache: nothing to write, no crash
  EXPECT_FALSE(engine::DataCacheFlag("IS_RECONNECT_ING"));
  engine::DataCache cache;
  sv.data_cache = &cache;
  struct Case {
    const char* text;
    bool flag;
  };
  for (const Case& c :
       {Case{"true", true}, Case{"", false}, Case{"false", false}, Case{"1", false}, Case{"TRUE", false}}) {
    cache.Set("IS_RECONNECT_ING", c.text);
    EXPECT_EQ(engine::DataCacheFlag("IS_RECONNECT_ING"), c.flag) << '"' << c.text << '"';
  }
  engine::SetDataCacheFlag("HAS_OPEN_NOTICE", true);
  EXPECT_EQ(cache.Get("HAS_OPEN_NOTICE"), "true");
  EXPECT_TRUE(engine::DataCacheFlag("HAS_OPEN_NOTICE"));
  engine::SetDataCacheFlag("HAS_OPEN_NOTICE", false);
  EXPECT_FALSE(engine::DataCacheFlag("HAS_OPEN_NOTICE"));
  sv = saved;
}
