// The dungeon model against small tables of the test's own: the material red dot, the dial's
// chances, the day-bound award rows, the tomb's sweep price and the boss ranking's awards.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "fuben.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_types.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

using json = nlohmann::json;

// Moves a JSON value into the shared read-only document that Set is given. The parameter is taken
// by value, so a test can pass a temporary or a row it has built up step by step.
TablePtr Doc(json j) { return std::make_shared<const json>(std::move(j)); }

json Consume(int id, int count) { return {{"type", 0}, {"id", id}, {"count", count}}; }
json Award(int id, int count) { return {{"type", 0}, {"id", id}, {"count", count}, {"bind", 1}}; }

// Dungeon rows: (circle, level) required, entry prices by entry number.
json MaterialRow(int circle, int level, std::vector<int> prices) {
  // Each price becomes its own one-element list, so the position in enterConsume is the entry
  // number. Prices {1, 3} give a first entry of one 645 and a second of three.
  json enter = json::array();
  for (int p : prices) enter.push_back(json::array({Consume(645, p)}));
  // The circle stands before the level here, while Role() takes the level first. Swapping them
  // would silently change which dungeons a case can enter.
  return {{"levelLimit", {circle, level}}, {"enterConsume", enter}};
}

// Builds the server's message from triples of dungeon index, entries used and entries allowed. The
// index counts from 1, so 1 means the first row of the table.
SCMaterialFbDataIss Entries(std::vector<std::array<int, 3>> rows, int total_rest) {
  SCMaterialFbDataIss msg;
  for (const auto& r : rows) {
    auto* e = msg.add_fb_data_t();
    e->set_cfgindex(r[0]);
    e->set_entertime(r[1]);
    e->set_totaltime(r[2]);
  }
  // The overall rest is given on its own and not summed from the rows, so a case can have entries
  // left in a dungeon and none left in total.
  msg.set_total_rest_cnt(total_rest);
  return msg;
}

// The stack is made through a server record, so it passes the same conversion as FromRecord gives
// any other record. The case's card count is its only varying part.
ItemDataWrapper Card(int num) {
  ItemRecord r;
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(1);
  r.set_item_id(ConsumeItemIdMap::itFbEnterCard);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

// The table guards are fixture members. GoogleTest builds a new fixture for each test, so each
// test starts with its own three guards and fills just the tables it reads.
class FubenDataTest : public InGameTest {
 protected:
  // The model is a singleton, so what one call stores is still there for the next. The dial test
  // depends on this when it compares one push with the one before.
  FubenData& data() { return *FubenData::Instance; }
  static void Role(int level, int circle) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
  }
  ScopedNamedTable material{"MaterialFubenCfg"};
  ScopedNamedTable dial{"MaterialFBDialCfg"};
  ScopedNamedTable pig{"StoneTombPigConfig"};
};

TEST_F(FubenDataTest, TheMaterialDotNeedsEntriesLeftARowTheCardsAndTheLevel) {
  // Dungeon 1 asks for level 50 and costs 1 card, then 3. Dungeon 2 asks for circle 1 and level 10
  // and costs 1 card.
  material.Set(Doc(json::array({MaterialRow(0, 50, {1, 3}), MaterialRow(1, 10, {1})})));
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> entries;
    int total_rest, level, circle, cards, dot;
  };
  // The price follows the next entry, not the used ones: {1, 1, 2} has one entry used, so the
  // second is priced at 3 and 2 cards give no dot. With {1, 5, 9} the sixth entry falls back to
  // the last price, 3, and 3 cards suffice. At the limits, neither 0 - INT_MIN nor INT_MAX + 1
  // fits an int, so rest and entry number need care there.
  const Case cases[] = {
      {"nothing left in total", {{1, 0, 2}}, 0, 60, 1, 5, 0},
      {"enterable", {{1, 0, 2}}, 2, 60, 0, 1, 1},
      {"level short of the first, circle short of the second", {{1, 0, 2}, {2, 0, 1}}, 3, 40, 0, 5, 0},
      {"second entry costs 3 cards, 2 held", {{1, 1, 2}}, 1, 60, 0, 2, 0},
      {"an entry number beyond the list takes the last price", {{1, 5, 9}}, 4, 60, 0, 3, 1},
      {"a record without a row is not enterable", {{7, 0, 2}, {2, 0, 1}}, 3, 60, 0, 5, 0},
      {"the second dungeon with its circle", {{1, 2, 2}, {2, 0, 1}}, 1, 10, 1, 1, 1},
      {"server counts at the integer limits", {{1, INT_MIN, 0}, {1, INT_MAX, INT_MAX}}, 1, 60, 0, 1, 1},
      {"the last price for the largest count", {{1, INT_MAX - 1, INT_MAX}}, 1, 60, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Role, bag and entries are all set again before the dot is read, because the singletons keep
    // the previous case's values.
    Role(c.level, c.circle);
    ItemData::Instance->SetDataList({Card(c.cards)});
    data().SetMaterialFbData(Entries(c.entries, c.total_rest));
    EXPECT_EQ(data().GetMaterialEnterRemind(), c.dot);
  }
}

TEST_F(FubenDataTest, TheDialEarnsAChanceAtEachNewMultipleOfItsUnit) {
  dial.Set(Doc({{"needVip", 1}, {"config", {{"TimeToMaterialFB", 3}}}}));
  // With a unit of 3, the repeated 3 earns nothing, while the fall from 6 to 0 does. What counts
  // is a changed sum that is a multiple of the unit, 0 included, and not growth.
  const int sums[] = {0, 3, 3, 6, 0};
  const bool expected[] = {false, true, false, true, true};
  for (std::size_t i = 0; i < std::size(sums); ++i) {
    data().SetMaterialFbData(Entries({{1, sums[i], 9}}, 1));
    EXPECT_EQ(data().IsRotateCntFlush(), expected[i]) << "sum " << sums[i] << " at push " << i + 1;
  }
  // A table without a usable unit never earns a chance instead of dividing by zero.
  for (json unit : {json(0), json(-3), json()}) {
    // The key is present each time. json() gives it a null in place of a number.
    dial.Set(Doc({{"config", {{"TimeToMaterialFB", unit}}}}));
    data().SetMaterialFbData(Entries({{1, 9, 9}}, 1));
    EXPECT_FALSE(data().IsRotateCntFlush()) << unit.dump();
  }
}

TEST_F(FubenDataTest, TheDialDotNeedsTheVipGradeAndAChance) {
  dial.Set(Doc({{"needVip", 2}, {"config", {{"TimeToMaterialFB", 3}}}}));
  SCMaterialFbRotateDataIss msg;
  struct Case {
    int vip, chances, dot;
  };
  // Grade 1 fails despite 3 chances and grade 2 fails without one. Grade 2 with one chance passes,
  // so needVip is a minimum that a grade equal to it meets.
  for (const Case& c : {Case{1, 3, 0}, Case{2, 0, 0}, Case{2, 1, 1}, Case{5, 1, 1}}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    msg.set_cur_cnt(c.chances);
    data().SetMaterialFbRotateOwnCnt(msg);
    EXPECT_EQ(data().GetMaterialRotateRemind(), c.dot) << "vip " << c.vip << ", chances " << c.chances;
  }
}

TEST_F(FubenDataTest, SweepAwardsTakeTheFirstRowHoldingTheDay) {
  json single = json::array({
      {{"cond", {1, 7}}, {"awards", json::array({Award(2505, 1)})}},
      {{"cond", {5, 10}}, {"awards", json::array({Award(2505, 2), Award(2427, 1)})}},
  });
  json dbl = json::array({{{"cond", {1, 10}}, {"awards", json::array({Award(2505, 9)})}}});
  json row = MaterialRow(0, 1, {1});
  // The rate picks the list by position, counting from 1: single for rate 1, dbl for rate 2. Rate
  // 3 finds no list and gives no awards.
  row["fubenAwards"] = json::array({single, dbl});
  material.Set(Doc(json::array({row})));
  struct Case {
    const char* what;
    int day, index, rate;
    std::vector<int> counts;
  };
  // Day 6 lies in both 1-7 and 5-10 and yields only the first row's count of 1. Day 9 lies only in
  // 5-10 and yields 2 and 1, or 9 at the double rate.
  const Case cases[] = {
      {"overlapping ranges: the first row wins", 6, 1, 1, {1}},
      {"only the second holds", 9, 1, 1, {2, 1}},
      {"the double rate", 9, 1, 2, {9}},
      {"a day outside every range", 11, 1, 1, {}},
      {"a dungeon without a row", 3, 2, 1, {}},
      {"index 0", 3, 0, 1, {}},
      {"a rate without rows", 3, 1, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The day is read from this shared field, so it must be set before the rewards are asked for.
    OtherData::Instance->open_server_day = c.day;
    std::vector<int> counts;
    for (const ItemDataWrapper& item : data().GetSweepReward(c.index, c.rate)) counts.push_back(item.num);
    EXPECT_EQ(counts, c.counts);
  }
}

TEST_F(FubenDataTest, TheTombSweepPriceCapsTheVipGradeAtFour) {
  json rows = json::array();
  // Grades 0, 2 and 4 cost 10, 12 and 14, so a count tells which row was used.
  for (int vip : {0, 2, 4})
    rows.push_back({{"needVip", vip}, {"rate", 100 * vip}, {"consume", json::array({Consume(0, 10 + vip)})}});
  pig.Set(Doc({{"getAward", rows}}));
  // Grade 7 is lowered to 4 and pays 14. Below the cap a grade needs a row of its own: grade 3
  // gets an empty result and not the row of grade 2.
  EXPECT_EQ(FubenData::GetSdConsumebyVipLevel(7)->count, 14);
  EXPECT_EQ(FubenData::GetSdConsumebyVipLevel(2)->count, 12);
  EXPECT_FALSE(FubenData::GetSdConsumebyVipLevel(3).has_value()) << "no row for grade 3";
  const std::vector<SmszRewardEntry> reward = FubenData::GetReward();
  // The size is asserted first because reward[2] would otherwise read past the end. Positions
  // count from 1, so index 2 is position 3, the row of grade 4.
  ASSERT_EQ(reward.size(), 3u);
  EXPECT_EQ(reward[2].pos, 3);
  EXPECT_EQ(reward[2].count, 14);
}

TEST_F(FubenDataTest, RankingAwardsFollowTheRankAndTheDayAndOtherTypesGetNone) {
  const auto award = [](int id) {
    AwardRecord a;
    a.id = id;
    a.count = 1;
    return std::vector<AwardRecord>{a};
  };
  // Each row holds a rank range, then day ranges with their awards. Rank 1 gets nothing on days 1
  // to 3 and item 2505 from day 4, while ranks 2 to 5 get item 2427 on any day up to 99.
  std::vector<RankAwardRow> rows{
      {{1, 1}, {{{1, 3}, {}}, {{4, 99}, award(2505)}}},
      {{2, 5}, {{{1, 99}, award(2427)}}},
  };
  // Day 4 is the first day of rank 1's second range; a day earlier its award list would be empty.
  OtherData::Instance->open_server_day = 4;
  EXPECT_EQ(FubenData::GetRankingReward(rows, 1).size(), 1u);
  EXPECT_EQ(FubenData::GetRankingReward(rows, 3).size(), 1u);
  EXPECT_TRUE(FubenData::GetRankingReward(rows, 6).empty());
  EXPECT_TRUE(FubenData::GetRankingReward({}, 1).empty());
  // Storing a list also makes its type the current one. This type gets no award items, and a type
  // that was not stored reads as an empty list.
  data().SetRankingData(FubenRankTypeEnum::XuKong_type, {{1, "甲", 10, 2}});
  ASSERT_EQ(data().GetRankingList(FubenRankTypeEnum::XuKong_type).size(), 1u);
  EXPECT_TRUE(data().GetRankingList(FubenRankTypeEnum::XuKong_type)[0].item_data.empty());
  EXPECT_TRUE(data().GetRankingList(FubenRankTypeEnum::Battle_Boss).empty());
  EXPECT_EQ(data().GetCurRankingType(), FubenRankTypeEnum::XuKong_type);
}

}  // namespace
