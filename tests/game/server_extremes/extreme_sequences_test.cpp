// Every server message of the build at one extreme, in id order, after the role entered scene
// 1: the message fuzzer's sequence seeds, played here on the sanitizer build, so an overflow or
// a bad index that any of them reaches stops the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "bag.pb.h"
#include "game/bag/item_data.h"
#include "support/message_extremes.h"
#include "support/message_player.h"

namespace {

class ExtremeSequences : public ::testing::TestWithParam<test_support::Extreme> {};

TEST_P(ExtremeSequences, EveryServerMessageKeepsTheClientUpAndNoNegativeCountInTheBag) {
  test_support::MessagePlayer player;
  std::string failed;
  ASSERT_TRUE(player.Ready(failed)) << failed;
  const auto sequence = test_support::ExtremeSequence(GetParam());
  ASSERT_GT(sequence.size(), 100u);
  for (const auto& [id, body] : sequence) {
    ASSERT_TRUE(player.Ready(failed)) << "before message " << id << ": " << failed;
    player.Play(id, body, 1);
    // The bag refuses counts below 0 where it stores them.
    if (ItemData::Instance) {
      for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
        ASSERT_GE(item->num, 0) << "after message " << id;
    }
  }
  ASSERT_TRUE(player.Ready(failed)) << failed;
  player.Settle();
}

// Models key list entries by id, position or series: the many entries differ there, so none folds
// into another, while the other numbers stay alike.
TEST(ExtremeSequences, ManyEntriesDifferInTheFieldsModelsKeyBy) {
  SCRoleBagItemList bag;
  test_support::FillAtExtreme(bag, test_support::Extreme::kManyEntries);
  ASSERT_EQ(bag.item_list_size(), test_support::kManyEntries);
  std::set<int> ids, indexes;
  std::set<std::pair<std::int64_t, std::int64_t>> series;
  for (const ItemRecord& item : bag.item_list()) {
    ids.insert(item.item_id());
    indexes.insert(item.index());
    series.emplace(item.series().date(), item.series().code());
    EXPECT_EQ(item.num(), 1);
  }
  EXPECT_EQ(ids.size(), bag.item_list().size());
  EXPECT_EQ(indexes.size(), bag.item_list().size());
  EXPECT_EQ(series.size(), bag.item_list().size());
}

INSTANTIATE_TEST_SUITE_P(AtEachExtreme, ExtremeSequences, ::testing::ValuesIn(test_support::kExtremes),
                         [](const ::testing::TestParamInfo<test_support::Extreme>& param) {
                           std::string name(test_support::ExtremeName(param.param));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
