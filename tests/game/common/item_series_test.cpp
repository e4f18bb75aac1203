/*
 * Checks an item serial made of two 32-bit words: its byte hash, its equality, and its writing to
 * and reading from a stream of words. Small lambdas take the place of the message reader and
 * writer, so the word order is visible in plain vectors. A thread through the tests is that the
 * empty serial and a serial of two zero words are different values, even though both write the
 * same words.
 */
#include "game/common/item_series.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log.h"

namespace {

// Appending byte by byte keeps zero bytes, where a string built from a C literal would end at the
// first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Reads words from a vector the way the message layer's reader would.
auto WordsFrom(const std::vector<std::uint32_t>& words) {
  // The lambda refers to the caller's vector, which must outlive it, and holds its own position,
  // so repeated reads through one object move forward.
  return [&words, pos = std::size_t{0}]() mutable -> std::optional<std::uint32_t> {
    if (pos >= words.size()) return std::nullopt;
    return words[pos++];
  };
}

TEST(ItemSeries, HashIsBothWordsLittleEndian) {
  struct Case {
    std::uint32_t date, code;
    std::string hash;
  };
  // The low byte comes first: 258 is 0x0102 and so starts with 2, 1.
  const Case cases[] = {
      {1, 2, Bytes({1, 0, 0, 0, 2, 0, 0, 0})},
      {258, 0, Bytes({2, 1, 0, 0, 0, 0, 0, 0})},
      {0x80000000u, 0xFFFFFFFFu, Bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
      {0, 0, std::string(8, '\0')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemSeries::HashCode(ItemSeries(c.date, c.code)), c.hash) << c.date << "," << c.code;
  }
}

TEST(ItemSeries, EqualityGoesByHash) {
  // Eight words make four serials: 7,9 twice, then one with another code and one with another
  // date.
  std::vector<std::uint32_t> words = {7, 9, 7, 9, 7, 10, 8, 9};
  auto next = WordsFrom(words);
  ItemSeries a = *ItemSeries::Read(next);
  ItemSeries b = *ItemSeries::Read(next);
  ItemSeries otherCode = *ItemSeries::Read(next);
  ItemSeries otherDate = *ItemSeries::Read(next);
  EXPECT_EQ(a, b);
  EXPECT_EQ(ItemSeries::HashCode(a), ItemSeries::HashCode(b));
  EXPECT_EQ(std::hash<ItemSeries>{}(a), std::hash<ItemSeries>{}(b));
  EXPECT_NE(a, otherCode);
  EXPECT_NE(a, otherDate);
  EXPECT_EQ(a.date(), 7u);
  EXPECT_EQ(a.code(), 9u);
}

TEST(ItemSeries, EmptyIsNotTwoZeroWords) {
  ItemSeries empty = ItemSeries::Empty();
  ItemSeries zeros(0, 0);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(zeros.IsEmpty());
  EXPECT_EQ(empty, ItemSeries());
  EXPECT_NE(empty, zeros);
  EXPECT_NE(ItemSeries::HashCode(empty), ItemSeries::HashCode(zeros));
  // The accessors can't tell the two apart, since both report zeros; IsEmpty, equality and the
  // hash can.
  EXPECT_EQ(empty.date(), 0u);
  EXPECT_EQ(empty.code(), 0u);

  std::unordered_map<ItemSeries, int> byItem;
  byItem[empty] = 1;
  byItem[zeros] = 2;
  byItem[ItemSeries(1, 2)] = 3;
  byItem[ItemSeries(1, 2)] += 10;
  // Four writes leave three keys, because the second ItemSeries(1, 2) finds the first one's entry:
  // 3 + 10 = 13.
  EXPECT_EQ(byItem.size(), 3u);
  EXPECT_EQ(byItem[empty], 1);
  EXPECT_EQ(byItem[ItemSeries(1, 2)], 13);
}

TEST(ItemSeries, WritesDateThenCodeUnsigned) {
  std::vector<std::uint32_t> out;
  auto append = [&out](std::uint32_t word) { out.push_back(word); };
  // Both words have the top bit set, which a trip through a signed type could alter.
  ItemSeries::Write(ItemSeries(0xFFFFFFFFu, 0x80000001u), append);
  ItemSeries::Write(ItemSeries::Empty(), append);
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0xFFFFFFFFu, 0x80000001u, 0, 0}));

  auto next = WordsFrom(out);
  EXPECT_EQ(ItemSeries::Read(next), ItemSeries(0xFFFFFFFFu, 0x80000001u));
  // What an empty serial wrote reads back as two zero words, not as the empty serial.
  EXPECT_EQ(ItemSeries::Read(next), ItemSeries(0, 0));
}

TEST(ItemSeries, ShortMessageReadsNothing) {
  // A serial needs two words, and these inputs offer none and one. Either way the read gives no
  // value and logs a single error.
  for (const std::vector<std::uint32_t>& words : {std::vector<std::uint32_t>{}, {5}}) {
    engine::logging::Capture cap;
    auto next = WordsFrom(words);
    EXPECT_FALSE(ItemSeries::Read(next)) << words.size();
    EXPECT_EQ(cap.Errors(), 1u);
  }
}

}  // namespace
