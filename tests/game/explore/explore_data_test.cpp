// The treasure-hunt model: the warehouse and its recycle lists, sorting, the caps and phases of
// the limited pools, records, count and seven-day rewards, gift packs and announcements.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_event_type.h"
#include "game/other/other_data.h"
#include "item.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

using nlohmann::json;

// The date is fixed at 7, so the code alone makes a serial unique. The item is built from a record
// through ItemData::FromRecord, and the defaults give a single unbound item.
ItemDataWrapper Item(std::uint32_t code, int item_id, int num = 1, int bind = 0, int type = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(7);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(num);
  r.set_is_bind(bind);
  r.set_type(type);
  return ItemData::FromRecord(r);
}

// Reduces a list to its item ids in list order, so one comparison checks content, length and
// sorting together.
std::vector<int> Ids(const std::vector<ItemPtr>& list) {
  std::vector<int> out;
  for (const ItemPtr& i : list) out.push_back(i->item_id);
  return out;
}

// Only the item id matters to the record tests; the other fields are filler.
ExploreRecordEntry Rec(int item_id) { return {item_id, 0, 0, "p"}; }

// Starts each test on open-server day 1 with no merge, and puts the activity table back
// afterwards. Tests that need another day change the fields of OtherData directly, then call the
// model method that reads them.
class ExploreDataTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    data = ExploreData::Instance;
    ASSERT_TRUE(data);
    other = OtherData::Instance;
    other->open_server_day = 1;
    other->combined_server_day = 0;
    // The named table is shared by the whole process, so a test that swaps it in SetActivity would
    // change the caps and phases for the tests after it if this copy were not restored in
    // TearDown.
    saved = NamedTables::Get("DmkjActivityConfig");
  }
  void TearDown() override {
    NamedTables::Set("DmkjActivityConfig", saved);
    InGameTest::TearDown();
  }
  // Replaces the whole table, not single keys: whatever the text leaves out is absent for the rest
  // of the test. Malformed text throws from json::parse and fails the test.
  void SetActivity(const char* text) {
    NamedTables::Set("DmkjActivityConfig", std::make_shared<const json>(json::parse(text)));
  }

  ExploreData* data = nullptr;
  OtherData* other = nullptr;
  TablePtr saved;
};

TEST_F(ExploreDataTest, TheWarehouseFilesRecyclableItemsByFamilyAndOpenDay) {
  // 1001 ordinary recyclable; 703 four-symbol with open day 10; 2301 not recyclable; 99999 no config.
  int changes = 0;
  auto bind = GlobalEventSystem::Bind(ExploreEventType::XUNBAO_Bag_Change, [&] { ++changes; });
  // Four items are set in one call and must raise one change event, not one per item. The item
  // without config still counts towards the storage but lands in none of the recycle lists.
  data->SetStorageList({Item(1, 1001), Item(2, 703), Item(3, 2301), Item(4, 99999)});
  GlobalEventSystem::UnBind(bind);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data->GetStorageCount(), 4);
  EXPECT_EQ(Ids(data->GetEquipDataList()), std::vector<int>{1001});
  EXPECT_TRUE(data->GetSiXiangDataList().empty());
  // Adds up the items over all classes, so the check is that exactly one was classed, whichever
  // class it fell into.
  int classed = 0;
  for (const auto& [cls, items] : data->GetRecycleList()) classed += static_cast<int>(items.size());
  EXPECT_EQ(classed, 1);
  // On day 1 item 703, which opens on day 10, is held under class 0 here while the plain
  // four-symbol list above stays empty.
  const auto& sixiang = data->GetRecycleSiXiangList();
  ASSERT_EQ(sixiang.size(), 1u);
  EXPECT_EQ(sixiang.begin()->first, 0) << "before its open day the four-symbol item is unclassed";
  EXPECT_EQ(Ids(sixiang.begin()->second), std::vector<int>{703});

  // The day is moved before the list is set again, so the filing done in that call sees day 10 and
  // the item now enters the four-symbol list.
  other->open_server_day = 10;
  data->SetStorageList({Item(2, 703)});
  EXPECT_EQ(Ids(data->GetSiXiangDataList()), std::vector<int>{703});
}

// A warehouse of ids no table holds says so in one line, and keeps the items it was sent.
TEST_F(ExploreDataTest, UnknownItemsInTheWarehouseAreOneLineWhateverTheirNumber) {
  std::vector<ItemDataWrapper> items;
  // Makes ids 900001 to 900050, each with its own code. The one known item added after them shows
  // that unknown ids don't stop the rest from being filed.
  for (int i = 1; i <= 50; ++i) items.push_back(Item(static_cast<std::uint32_t>(i), 900000 + i));
  items.push_back(Item(51, 1001));
  // The capture has to exist before the list is set, since the line is logged during that call.
  engine::logging::Capture log;
  data->SetStorageList(std::move(items));
  EXPECT_EQ(log.ErrorsContaining("without config"), 1u);
  EXPECT_TRUE(log.Contains("50 ids, the first 900001"));
  EXPECT_EQ(data->GetStorageCount(), 51);
  EXPECT_EQ(Ids(data->GetEquipDataList()), std::vector<int>{1001});
}

TEST_F(ExploreDataTest, SortingPutsTheSmallerCountThenTheUnboundFirst) {
  // The input is out of order on both keys. Counts 3, 1, 2, 2 sort to 1, 2, 2, 3, and of the two
  // items with count 2 the unbound one, code 4, comes before the bound one, code 3.
  data->SetStorageList({Item(1, 1001, 3, 0), Item(2, 1001, 1, 0), Item(3, 1001, 2, 1), Item(4, 1001, 2, 0)});
  std::vector<std::pair<int, int>> order;
  for (const ItemPtr& i : data->GetStorageList()) order.emplace_back(i->num, i->is_bind);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {3, 0}}));
  // The recycle list follows the sorted order too: its first item is the one with count 1,
  // although it was sent second.
  EXPECT_EQ(data->GetEquipDataList().front()->num, 1);

  // An empty list must clear the recycle list as well as the storage, so no item of the previous
  // warehouse lingers there.
  data->SetStorageList({});
  EXPECT_TRUE(data->GetStorageList().empty());
  EXPECT_TRUE(data->GetEquipDataList().empty());
}

TEST_F(ExploreDataTest, CapsFallBackPerKindOfServerAndTheStateEndsAtTheCap) {
  // None of these rows names a cap, which forces the fallback: 8888 before a merge and 12888 after
  // one. The rows only give the day ranges, days 1 to 3 and 4 to 7 after opening and days 1 to 7
  // after a merge.
  SetActivity(R"({"openActFirstEndDay": 3, "OpenState": [
      {"openday": [1, 3]}, {"openday": [4, 7]}, {"openday": [1, 3], "combineday": [1, 7]}]})");
  EXPECT_EQ(ExploreData::GetMaxDigCount(), 8888);
  data->SetGlobalDigCount(8887);
  EXPECT_TRUE(data->IsOpenServerState());
  data->SetGlobalDigCount(8888);
  EXPECT_FALSE(data->IsOpenServerState());
  // The count is still 8888, which has just ended the state. The merge raises the cap to 12888, so
  // the same count is below it again and the state comes back.
  other->combined_server_day = 2;
  EXPECT_EQ(ExploreData::GetMaxDigCount(), 12888);
  EXPECT_TRUE(data->IsOpenServerState());
  data->SetGlobalDigCount(12888);
  EXPECT_FALSE(data->IsOpenServerState());
  // With the count at zero the cap can't be what ends the state, so the checks that follow depend
  // on the day alone.
  data->SetGlobalDigCount(0);
  other->combined_server_day = 8;  // past the merge phase
  EXPECT_FALSE(data->IsOpenServerState());
  other->combined_server_day = 0;
  other->open_server_day = 8;  // past the second phase
  EXPECT_FALSE(data->IsOpenServerState());
}

TEST_F(ExploreDataTest, PhaseOneLastsThroughTheFirstEndDay) {
  // Day 3 is the last day of phase one and day 4 the first of phase two, so the end day itself
  // still belongs to the phase.
  other->open_server_day = 3;
  EXPECT_EQ(ExploreData::GetOpenPhase(), 1);
  // Call this after each change of day: the special item check and the rate text below are read
  // after the list has been set for that day.
  data->SetOpenSpecialItemList();
  EXPECT_TRUE(data->IsOpenSpecialAwardState(1121));
  const std::string phase1 = data->GetSpecialActRateDesc();
  other->open_server_day = 4;
  EXPECT_EQ(ExploreData::GetOpenPhase(), 2);
  data->SetOpenSpecialItemList();
  EXPECT_NE(data->GetSpecialActRateDesc(), phase1);
  other->open_server_day = 8;
  // Past the last phase the text becomes empty, yet the twelve pool slots are not cleared.
  data->SetOpenSpecialItemList();
  EXPECT_EQ(data->GetSpecialActRateDesc(), "");
  EXPECT_EQ(data->GetOpenItemList().size(), 12u) << "past the phases the pool keeps what it has";
}

TEST_F(ExploreDataTest, RemainingUnitsStopAtZeroAndSlotsOutsideThePoolAreIgnored) {
  data->SetOpenSpecialItemList();
  // Taken by reference, so the checks below see the update without fetching the pool again.
  const auto& pool = data->GetOpenItemList();
  ASSERT_EQ(pool.size(), 12u);
  const int count2 = pool[1].count;
  // Slots in the message count from 1, so slot 1 is pool[0] and slot 13 is past the twelve.
  // Drawing count + 2 from slot 1 must stop at 0 rather than reach -2. Slots 0, 13 and -5 are
  // skipped, and the last slot staying full shows they were not mapped onto a neighbour. INT_MIN
  // is the extreme case, as subtracting it from a positive count would overflow an int.
  data->UpdateOpenItemList({{1, pool[0].count + 2}, {2, 1}, {0, 1}, {13, 1}, {-5, 1}, {3, INT_MIN}});
  EXPECT_EQ(pool[0].remain, 0);
  EXPECT_EQ(pool[1].remain, count2 - 1);
  EXPECT_EQ(pool[11].remain, pool[11].count);
  EXPECT_EQ(pool[2].remain, pool[2].count);  // a negative draw count leaves the slot full
}

TEST_F(ExploreDataTest, TheMergePoolIsBuiltOncePerDay) {
  other->combined_server_day = 1;
  other->open_server_day = 1;
  data->InitCombineServerItemList(0);
  ASSERT_EQ(data->GetOpenItemList().size(), 12u);
  EXPECT_EQ(data->GetOpenItemList()[0].item_id, 1601);  // pool 3
  data->InitCombineServerItemList(5);                   // no new day: kept
  EXPECT_EQ(data->GetOpenItemList()[0].item_id, 1601);
  // Until this is called a second InitCombineServerItemList leaves the pool alone, even with
  // another argument: 5 is ignored above and takes effect below, where slot one changes from 1601
  // to 1631.
  data->SetIsNewDay();
  data->InitCombineServerItemList(5);
  EXPECT_EQ(data->GetOpenItemList()[0].item_id, 1631);  // pool 4
  EXPECT_TRUE(data->IsCombindSpecialAwardState(1631));
  // Server days at the integer limits pick no row rather than overflowing.
  other->open_server_day = INT_MAX;
  other->combined_server_day = -1;
  data->SetIsNewDay();
  // No expectation follows; the call only has to return with these extreme days.
  data->InitCombineServerItemList(0);
}

TEST_F(ExploreDataTest, RecordsKeepTheNewestFiftyWithTheMessagesLastFirst) {
  std::vector<ExploreRecordEntry> old;
  // The 49 old records have ids 100 to 148. Adding three makes 52, so the two oldest, 100 and 101,
  // fall off. The message's last entry goes to the front, giving 3, 2, 1, 148 and so on.
  for (int i = 0; i < 49; ++i) old.push_back(Rec(100 + i));
  // The second argument picks the list, 1 for the player's own and 2 for the world's. With 1 as
  // the third argument the entries are added to that list; with 0 and no entries, as further down,
  // the list ends up empty.
  data->SetXunBaoRecord(1, 2, 1, old);
  data->SetXunBaoRecord(1, 2, 1, {Rec(1), Rec(2), Rec(3)});
  const auto& world = data->GetXunBaoRecord()->world_record_list;
  ASSERT_EQ(world.size(), 50u);
  EXPECT_EQ(world[0].item_id, 3);
  EXPECT_EQ(world[2].item_id, 1);
  EXPECT_EQ(world[3].item_id, 148);
  EXPECT_TRUE(data->GetXunBaoRecord()->my_record_list.empty());

  data->SetXunBaoRecord(1, 7, 0, {});  // an unknown kind changes nothing
  EXPECT_EQ(data->GetXunBaoRecord()->world_record_list.size(), 50u);
  data->SetXunBaoRecord(1, 2, 0, {});
  EXPECT_TRUE(data->GetXunBaoRecord()->world_record_list.empty());

  // The store holds these as 3, 2, 1, newest first, and GetMyCurRecord hands them back the other
  // way round.
  data->SetXunBaoRecord(1, 1, 1, {Rec(1), Rec(2), Rec(3)});
  std::vector<int> cur;
  for (const auto& e : data->GetMyCurRecord(2)) cur.push_back(e.item_id);
  EXPECT_EQ(cur, (std::vector<int>{1, 2, 3})) << "oldest first";
}

TEST_F(ExploreDataTest, TheCountRewardReminderFollowsTheNextRow) {
  // Called without an index this returns the whole table; with one it returns a single row,
  // counted from 1, and nothing beyond the last.
  const auto all = ExploreData::GetExploreTimeAwardCfgByIdx();
  ASSERT_TRUE(all && all->is_array());
  const int rows = static_cast<int>(all->size());
  const int first = (*all)[0]["count"].get<int>();
  data->SetExploreTimeData(0);
  // With no reward fetched the next row is the first, so its count is the threshold: one draw
  // short gives no reminder, and reaching it exactly gives one.
  data->SetDigCount(first - 1);
  EXPECT_EQ(data->GetExploreTimeRemind(), 0);
  data->SetDigCount(first);
  EXPECT_EQ(data->GetExploreTimeRemind(), 1);
  // A draw count this high is meant to pass every threshold, so a zero reminder can only come from
  // there being no row left to fetch.
  data->SetDigCount(1000000);
  data->SetExploreTimeData(rows);
  EXPECT_EQ(data->GetExploreTimeRemind(), 0) << "every reward fetched";
  EXPECT_FALSE(ExploreData::GetExploreTimeAwardCfgByIdx(rows + 1));
  // The row after INT_MAX can't be computed in an int, so this input has to be turned away before
  // one is added to it.
  data->SetExploreTimeData(INT_MAX);
  EXPECT_EQ(data->GetExploreTimeRemind(), 0);
}

TEST_F(ExploreDataTest, TheSevenDayRowFollowsTheCreationDayAndBadIndicesAreIgnored) {
  // The row is chosen by CheckSevenDayShowCfg, so each change of the creation day is followed by a
  // call to it. Both ends of the ranges are tried: 7 is still in the first, 8 starts the second,
  // and 15 is past both, leaving no row and no tip.
  other->create_role_day = 7;
  data->CheckSevenDayShowCfg();
  ASSERT_TRUE(data->GetExploreSevenDayShowCfg());
  EXPECT_EQ((*data->GetExploreSevenDayShowCfg())["cond"], json::array({1, 7}));
  EXPECT_EQ(data->GetExploreSevenDayTip(), 1);
  other->create_role_day = 8;
  data->CheckSevenDayShowCfg();
  EXPECT_EQ((*data->GetExploreSevenDayShowCfg())["cond"], json::array({8, 14}));
  other->create_role_day = 15;
  data->CheckSevenDayShowCfg();
  EXPECT_FALSE(data->GetExploreSevenDayShowCfg());
  EXPECT_EQ(data->GetExploreSevenDayTip(), 0);

  other->create_role_day = 1;
  data->CheckSevenDayShowCfg();
  data->SetExploreSevenDayData(2, 0, {}, 1, 1);  // before any full state: ignored
  EXPECT_EQ(data->GetExploreSevenDayAwardState(1), 0);
  // A first argument of 1 sets the full state: count 12 and the award states in index order, here
  // index 1 at 0 and index 2 at 2. State 2 raises no reminder.
  data->SetExploreSevenDayData(1, 12, {0, 2}, 0, 0);
  EXPECT_EQ(data->GetExploreSevenDayCount(), 12);
  EXPECT_EQ(data->GetExploreSevenDayRemind(), 0);
  // A first argument of 2 changes one award, by an index counted from 1. So 0 is as invalid as -1
  // or two billion, and each must leave the reminder at 0. The valid update that follows sets
  // index 1 to state 1, and that one does raise it.
  data->SetExploreSevenDayData(2, 0, {}, 2000000000, 1);
  data->SetExploreSevenDayData(2, 0, {}, -1, 1);
  data->SetExploreSevenDayData(2, 0, {}, 0, 1);
  EXPECT_EQ(data->GetExploreSevenDayRemind(), 0);
  data->SetExploreSevenDayData(2, 0, {}, 1, 1);
  EXPECT_EQ(data->GetExploreSevenDayAwardState(1), 1);
  EXPECT_EQ(data->GetExploreSevenDayRemind(), 1);
}

TEST_F(ExploreDataTest, GiftPackUpdatesStayInsideTheTable) {
  // The states are held per gift as a map from pack to state. Of the five updates only pack 2 of
  // gift 1 exists, so it alone changes.
  data->SetActSpecialGiftBagData({{1, {{1, 0}, {2, 0}, {3, 0}}}});
  data->UpdateActSpecialGiftBagData(1, 2, 1);
  data->UpdateActSpecialGiftBagData(1, 2000000000, 1);
  data->UpdateActSpecialGiftBagData(1, -3, 1);
  data->UpdateActSpecialGiftBagData(1, 4, 1);  // the gift has three packs
  data->UpdateActSpecialGiftBagData(9, 1, 1);  // no such gift
  EXPECT_EQ(data->GetActSpecialGiftBagDataByType(1), (ExploreData::GiftStates{{1, 0}, {2, 1}, {3, 0}}));
  // An update for a gift that isn't held must not create it, so looking it up afterwards still
  // gives an empty map.
  EXPECT_TRUE(data->GetActSpecialGiftBagDataByType(9).empty());
  EXPECT_TRUE(ExploreData::GetGiftBagCfg(1, 3));
  EXPECT_FALSE(ExploreData::GetGiftBagCfg(1, 4));
}

TEST_F(ExploreDataTest, AnnouncementsKeepTheNewestHundredOldestFirst) {
  std::vector<std::string> lines;
  // The lines are "0" to "119". Keeping the newest hundred drops "0" to "19", so "20" is in front,
  // and adding one more line pushes that out as well.
  for (int i = 0; i < 120; ++i) lines.push_back(std::to_string(i));
  data->SetExchangeRecords(lines);
  ASSERT_EQ(data->GetExchangeRecords().size(), 100u);
  EXPECT_EQ(data->GetExchangeRecords().front(), "20");
  data->AppendExchangeRecord("new");
  EXPECT_EQ(data->GetExchangeRecords().size(), 100u);
  EXPECT_EQ(data->GetExchangeRecords().front(), "21");
  EXPECT_EQ(data->GetExchangeRecords().back(), "new");
}

TEST_F(ExploreDataTest, ExchangeRowsAreListedFromTheirOpenDay) {
  // Also checks on every call that each listed row belongs to the group asked for. The data is
  // read afresh each time, so the caller sets the open day first.
  auto ids = [&] {
    std::vector<int> out;
    for (const ExploreExchangeEntry& e : data->GetExchangeData({1})) {
      EXPECT_EQ(e.type, 1);
      out.push_back(e.data["id"].get<int>());
    }
    return out;
  };
  other->open_server_day = 0;
  const std::vector<int> day0 = ids();
  ASSERT_FALSE(day0.empty());
  other->open_server_day = 1000;
  EXPECT_GT(ids().size(), day0.size());
  // Index 3 gives type 4, and index 6, beyond the five group names, gives 0.
  EXPECT_EQ(ExploreData::Index2Type(3), 4);
  EXPECT_EQ(ExploreData::Index2Type(6), 0);
  EXPECT_EQ(data->GetExchangeNameList().size(), 5u);
}

TEST_F(ExploreDataTest, TheOpenServerExchangeListsTheMergedGroupOnlyAfterAMerge) {
  // Each case gives the days since the merge, the open day, the group expected and the row ids.
  // Only a positive merge day selects group 8; 0 and -1 both give group 7. The open day controls
  // how many rows are listed, in the same way for either group: one on day 1, two on day 2 and
  // three on day 5.
  const struct {
    int merge_days, open_day, group;
    std::vector<int> ids;
  } cases[] = {
      {0, 1, 7, {1}}, {0, 2, 7, {1, 2}},    {0, 5, 7, {1, 2, 3}},
      {1, 1, 8, {1}}, {3, 5, 8, {1, 2, 3}}, {-1, 5, 7, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    other->combined_server_day = c.merge_days;
    other->open_server_day = c.open_day;
    std::vector<int> ids;
    for (const ExploreExchangeEntry& e : data->GetOpenExchangeData()) {
      EXPECT_EQ(e.type, c.group) << c.merge_days;
      ids.push_back(e.data["id"].get<int>());
    }
    EXPECT_EQ(ids, c.ids) << "merged " << c.merge_days << " days, open day " << c.open_day;
  }
}

TEST_F(ExploreDataTest, TheWeaponGroupIsAnUpgradeChainOfSixteenRows) {
  ASSERT_FALSE(data->GetExchangeNameList().empty());
  EXPECT_EQ(data->GetExchangeNameList().front(), "武器");
  // Day 1000 is well past the last row's open day of 71, so no row is held back and the whole
  // chain can be checked.
  other->open_server_day = 1000;
  const std::vector<ExploreExchangeEntry> rows = data->GetExchangeData({1});
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.front().data["needScore"], 50);
  EXPECT_EQ(rows.back().data["needScore"], 5000);
  EXPECT_EQ(rows.front().data["openDay"], 0);
  EXPECT_EQ(rows.back().data["openDay"], 71);
  // Starts at the second row because each one is compared with the row before. Cost and open day
  // may stay level from row to row but must not fall.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_GE(rows[i].data["needScore"].get<int>(), rows[i - 1].data["needScore"].get<int>());
    EXPECT_GE(rows[i].data["openDay"].get<int>(), rows[i - 1].data["openDay"].get<int>());
    // Placed after the two order checks, so they still cover the sixteenth row, while its
    // different exchange is left to the block below.
    if (i > 14) continue;  // rows 2 to 15 give up the row before's prize
    const nlohmann::json& consume = rows[i].data["consume"];
    // Indexing a const json array past its end is undefined, so the shape is asserted before the
    // first element is read.
    ASSERT_TRUE(consume.is_array() && !consume.empty());
    EXPECT_EQ(consume[0]["id"], rows[i - 1].data["award"][0]["id"]);
    EXPECT_EQ(consume[0]["count"], 1);
  }
  // The last row takes item 2691 for item 401, which carries no smith attributes.
  const nlohmann::json& last = rows.back().data;
  ASSERT_TRUE(last["consume"].is_array() && !last["consume"].empty());
  EXPECT_EQ(last["consume"][0]["id"], 2691);
  ASSERT_TRUE(last["award"].is_array() && !last["award"].empty());
  EXPECT_EQ(last["award"][0]["id"], 401);
  EXPECT_FALSE(last["award"][0].contains("attrSmith"));
}

// A plain test without the fixture: it reads the shipped table directly and needs no login or
// model.
TEST(ExploreMapTable, TheTwoListsHoldTheFourMultiplierMapsAsShipped) {
  TablePtr maps = GetServerTable("ClientExploreMapCfg");
  ASSERT_TRUE(maps && maps->is_array() && maps->size() == 2);
  struct Row {
    const char* cond;
    int open_day, rate, tele;
  };
  // Texts, open days and teleports apply to the first list only, but the rates serve both lists.
  // The title is derived from the rate, so a row's rate and title can't drift apart unnoticed.
  const Row open_rows[] = {{"累计寻宝50次永久开启", 1, 5, 61},
                           {"累计寻宝200次永久开启", 2, 10, 62},
                           {"每日累计充值50元可进入", 3, 20, 63},
                           {"每日累计充值200元可进入", 3, 30, 64}};
  const char* normal_conds[] = {"累计寻宝50次", "开服第2天开启,累计寻宝200次", "开服第3天开启,今日充值50元",
                                "开服第3天开启,今日充值200元"};
  for (int list = 0; list < 2; ++list) {
    const nlohmann::json& rows = (*maps)[static_cast<std::size_t>(list)];
    // Has to be a fatal check, because the loop below indexes four rows.
    ASSERT_EQ(rows.size(), 4u) << list;
    for (std::size_t i = 0; i < 4; ++i) {
      // Numbers the list and the row from 1 in a failure message, so "2/3" is the third row of the
      // second list.
      SCOPED_TRACE(std::to_string(list + 1) + "/" + std::to_string(i + 1));
      const nlohmann::json& r = rows[i];
      const int rate = open_rows[i].rate;
      EXPECT_EQ(r["rate"], rate);
      EXPECT_EQ(r["title"], std::to_string(rate) + "倍地图");
      if (list == 0) {
        EXPECT_EQ(r["cond"], open_rows[i].cond);
        EXPECT_EQ(r["open_day"], open_rows[i].open_day);
        EXPECT_EQ(r["teleId"], open_rows[i].tele);
      } else {
        EXPECT_EQ(r["cond"], normal_conds[i]);
        EXPECT_FALSE(r.contains("open_day") || r.contains("teleId")) << "the normal list goes to teleport 116";
      }
    }
  }
}

}  // namespace
