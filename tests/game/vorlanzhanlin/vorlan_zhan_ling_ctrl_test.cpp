// The season pass's model and controller on the shipped pass table: the six-at-a-time reveal of
// a day's tasks, the two red dots, the record asked again at the pass's level, the icon's last
// day, and the answers stored into the record.
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/client_guide_cfg.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_event.h"
#include "other.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "vorlanzhanling.pb.h"

namespace {

class VorlanZhanLingTest : public InGameTest {
 protected:
  // Sets the server's day and the role's day to the same value through a pushed message, the way
  // the game learns them. A test that must change the day without any event writes to OtherData
  // directly instead.
  void Day(int create_day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(create_day);
    msg.set_create_role_day(create_day);
    h.Push(msg);
    h.Step();
  }
  // Looks an entry up by its first day, not by its position. It returns a reference, so the
  // fallback has to be static; ADD_FAILURE marks the test as failed but lets it run on.
  static const WarOrderTaskEntry& Entry(int first_day) {
    for (const auto& e : VorlanZhanLingData::GetConfig().Tasks)
      if (e.firstDay == first_day) return e;
    static const WarOrderTaskEntry kNone;
    ADD_FAILURE() << "no entry of day " << first_day;
    return kNone;
  }
  // The first n tasks of an entry finished.
  static void Finish(const WarOrderTaskEntry& e, int n) {
    // The index isn't checked, so n must not exceed the length of the entry's list.
    for (int i = 0; i < n; ++i) AchieveData::Instance->SetFinish(e.achieveList[static_cast<std::size_t>(i)]);
  }
  static int Shown(const WarOrderTaskEntry& e) {
    return VorlanZhanLingData::CanShowAchieveNum(e.firstDay, e.achieveList);
  }
  // Works the dot out again before reading it. Tests that want to know whether the game refreshes
  // a dot by itself call GetRemind directly, since this helper would hide a missing refresh.
  int Dot(std::string_view name) {
    RemindManager::Instance->DoRemind(name);
    h.Step();
    return RemindManager::Instance->GetRemind(name);
  }
  // Pushes a whole record as the server would, so it passes through the controller and fires its
  // event. Each gift is level, platinum state, gold state, with 1 for claimed; levels not listed
  // have no entry. The progress is the same 40 each time.
  void Record(int level, int buy_gold, std::initializer_list<std::array<int, 3>> gifts) {
    SCVorlanZhanLingInfoBack msg;
    auto* info = msg.mutable_data_info();
    info->set_level(level);
    info->set_progress(40);
    info->set_isbuygold(buy_gold);
    for (const auto& [lv, p, g] : gifts) {
      auto* s = info->add_giftstate();
      s->set_level(lv);
      s->set_platinumstate(p);
      s->set_goldstate(g);
    }
    h.Push(msg);
    h.Step();
  }
  const VorlanZhanLingRecord& Rec() { return VorlanZhanLingData::Instance->GetVorlanZhanLingData(); }
};

// The numbers expected by the other tests rest on this table. If the table changes, this test
// fails first and shows which assumption no longer holds.
TEST_F(VorlanZhanLingTest, ShippedTableHasTheDaysTheRevealCasesNeed) {
  const WarOrderCfg& cfg = VorlanZhanLingData::GetConfig();
  EXPECT_EQ(cfg.OpenLevel, 100);
  EXPECT_EQ(cfg.OpenDay.second, 7);
  EXPECT_EQ(cfg.Awards.size(), 40u);
  EXPECT_EQ(Entry(1).achieveList.size(), 4u);
  EXPECT_EQ(Entry(2).achieveList.size(), 18u);
  EXPECT_EQ(Entry(3).achieveList.size(), 14u);
  EXPECT_EQ(Entry(8).achieveList.size(), 8u);
  for (const auto& e : cfg.Tasks)
    for (int id : e.achieveList) EXPECT_TRUE(AchieveData::GetAchieveConfig(id)) << id;
}

// Six tasks show for each day since the entry's first, and finishing all that show reveals the
// next six. For the 18-task entry of day 2 that gives 12 on day 3, or 12 on day 2 with six done.
// Of 14 tasks, a second group would leave two over, so the count goes from 6 straight to 14.
TEST_F(VorlanZhanLingTest, TasksShowSixADayAndTheNextSixOnceTheShownAreFinished) {
  struct Case {
    int entry, day, finished, shown;
  };
  // An 18-task entry of day 2 on days 2, 3, 4 and on day 2 with its first six done; a 14-task
  // entry keeps its last group of two with the six before it; short and late entries show whole.
  for (const Case c :
       {Case{2, 2, 0, 6}, Case{2, 3, 0, 12}, Case{2, 4, 0, 18}, Case{2, 2, 6, 12}, Case{2, 2, 12, 18}, Case{3, 3, 0, 6},
        Case{3, 3, 6, 14}, Case{3, 4, 0, 14}, Case{1, 1, 0, 4}, Case{8, 8, 0, 8}, Case{8, 2, 0, 8}}) {
    SCOPED_TRACE(testing::Message() << "entry " << c.entry << " day " << c.day << " finished " << c.finished);
    // Wipes the finish flags of the case before; Finish only adds to them, and a leftover flag
    // would reveal too many tasks.
    AchieveData::Instance->SetAchieveData(std::vector<std::uint32_t>(100, 0), {});
    Day(c.day);
    Finish(Entry(c.entry), c.finished);
    EXPECT_EQ(Shown(Entry(c.entry)), c.shown);
  }
  EXPECT_EQ(VorlanZhanLingData::CanShowAchieveNum(2, {}), 0);
}

TEST_F(VorlanZhanLingTest, AnEventCountLightsTheChallengeDotButRevealsNothingMore) {
  Day(2);
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingTiaoZhan), 0);
  // Every task of day 2's first group has reached its event count; none carries its finish flag.
  std::map<int, int> counts;
  for (int i = 0; i < 6; ++i) {
    auto cfg = AchieveData::GetAchieveConfig(Entry(2).achieveList[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(cfg && !cfg->conds.empty());
    // Puts each event exactly at the count its task asks for, the lowest value that meets the
    // condition.
    counts[cfg->conds.front().eventId] = cfg->conds.front().count;
  }
  AchieveData::Instance->SetEventCounts(counts);
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingTiaoZhan), 1);
  // The dot accepts a reached count, but the reveal goes by finish flags, and none was set, so the
  // second group stays hidden.
  EXPECT_EQ(Shown(Entry(2)), 6);
  // Claimed tasks light nothing.
  for (int i = 0; i < 6; ++i) AchieveData::Instance->SetReward(Entry(2).achieveList[static_cast<std::size_t>(i)], 1);
  // The entry of day 1 is open on day 2 too, so its tasks are claimed as well; otherwise one of
  // them could keep the dot lit.
  for (int id : Entry(1).achieveList) AchieveData::Instance->SetReward(id, 1);
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingTiaoZhan), 0);
}

TEST_F(VorlanZhanLingTest, ANewDayReEvaluatesTheChallengeDot) {
  // Day 2's second group is done and unclaimed, but shows only from the entry's second day.
  Day(2);
  const WarOrderTaskEntry& e = Entry(2);
  ASSERT_GE(e.achieveList.size(), 12u);
  for (std::size_t i = 6; i < 12; ++i) AchieveData::Instance->SetFinish(e.achieveList[i]);
  // Either event alone must refresh the dot, so each gets its own round from the same start.
  for (const EventId<>& event : {OtherEventType::PASS_DAY, OtherEventType::TIME_DAY}) {
    // Writes the day straight into the model, which fires nothing. Dot then brings the stored
    // value back to 0, which the second round needs after the first left it at 1.
    OtherData::Instance->create_role_day = 2;
    ASSERT_EQ(Dot(RemindName::VorlanZhanLingTiaoZhan), 0);
    OtherData::Instance->create_role_day = 3;
    // The day has changed but the stored dot hasn't; it turns to 1 only after the event and a
    // step.
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::VorlanZhanLingTiaoZhan), 0);
    GlobalEventSystem::Fire(event);
    h.Step();
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::VorlanZhanLingTiaoZhan), 1);
  }
}

TEST_F(VorlanZhanLingTest, RewardDotNeedsAnUnclaimedPlatinumListOrTheBoughtGoldTrack) {
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingJiangLi), 0);  // no record yet
  // Levels 1-6 claimed on platinum; level 7 has no platinum rewards; gold all unclaimed.
  Record(7, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}});
  ASSERT_TRUE(VorlanZhanLingData::GetAwardRow(7));
  // An empty platinum list is what keeps the dot off here: level 7 is reached and has no claim
  // entry, yet offers nothing on that track.
  ASSERT_TRUE(VorlanZhanLingData::GetAwardRow(7)->platinum.empty());
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingJiangLi), 0);
  SCBuyGoldVorlanZhanLingBack gold;
  gold.set_goldstate(1);
  h.Push(gold);
  h.Step(2);
  // Read without DoRemind, so the answer to the purchase has to refresh the dot by itself.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::VorlanZhanLingJiangLi), 1);
  // Level 8's platinum is due once the pass reaches it.
  Record(8, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}});
  EXPECT_EQ(Dot(RemindName::VorlanZhanLingJiangLi), 1);
  EXPECT_GT(RemindManager::Instance->GetRemindGroup(RemindGroupName::VorlanZhanLingView), 0);
}

// The request goes out when the level crosses 100, even if it skips 99, and further levels above
// it send nothing more. Counts are relative to before, as setting up the game may already have
// sent one.
TEST_F(VorlanZhanLingTest, ReachingTheOpenLevelAsksForTheRecordOnce) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 98);
  const auto before = h.Sent<CSGetVorlanZhanlingReq>().size();
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  h.Step();
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingReq>().size(), before + 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 101);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  h.Step();
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingReq>().size(), before + 1);
}

TEST_F(VorlanZhanLingTest, TheIconShowsFromTheOpenLevelToTheLastDay) {
  struct Case {
    int level, day;
    bool shown;
  };
  // Level 100 and day 7 are both still inside. Past day 7 no level helps, as 300 on day 8 shows,
  // and day 0 does not hide the icon.
  for (const Case c :
       {Case{99, 2, false}, Case{100, 2, true}, Case{100, 7, true}, Case{300, 8, false}, Case{100, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " day " << c.day);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    Day(c.day);
    EXPECT_EQ(VorlanZhanLingCtrl::IsMainuiVorlanZhanLingIconShow(), c.shown);
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::VorlanZhanLingView), c.shown) << "the window follows it";
  }
  // The last case left level 100 on day 0, where the window could be shown, so this refusal comes
  // from the flag alone. The flag is global and is put back at once.
  Globals().IS_AUDIT_VERSION = true;
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::VorlanZhanLingView)) << "never in the store-review build";
  Globals().IS_AUDIT_VERSION = false;
}

TEST_F(VorlanZhanLingTest, AnswersChangeTheRecordThenFire) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(VorlanZhanLingEvent::VorlanZhanLingDataChange, [&] { ++fired; }));
  Record(12, 0, {{1, 1, 0}, {0, 1, 1}});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Rec().level, 12);
  EXPECT_EQ(Rec().giftState.count(0), 0u);  // a level below 1 is dropped
  SCGetVorlanZhanLingGiftBack gift;
  gift.set_type(1);
  gift.set_index(3);  // no entry yet: made
  gift.set_state(1);
  h.Push(gift);
  gift.set_type(7);  // anything but 1 is the gold track
  gift.set_index(1);
  h.Push(gift);
  gift.set_index(-4);
  h.Push(gift);
  SCBuyVorlanZhanLingLevelBack lv;
  lv.set_level(15);
  lv.set_progress(5);
  h.Push(lv);
  h.Step(2);
  // One for the record, three for the gift answers and one for the level. The gift answer with
  // index -4 stores nothing but still fires.
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(VorlanZhanLingData::Instance->GetGift(3), (VorlanZhanLingGift{1, 0}));
  // The platinum claim came from the record and the gold claim from the answer of type 7, so an
  // answer changes one track and keeps the other.
  EXPECT_EQ(VorlanZhanLingData::Instance->GetGift(1), (VorlanZhanLingGift{1, 1}));
  EXPECT_EQ(Rec().giftState.count(-4), 0u);
  EXPECT_EQ(Rec().level, 15);
  EXPECT_EQ(Rec().progress, 5);
}

// The condition holds when the level has an entry and something on it can still be claimed:
// platinum, or gold once the track is bought. Levels without an entry or without a table row give
// false.
TEST_F(VorlanZhanLingTest, TutorialConditionAsksForAnUnclaimedRewardAtThatLevel) {
  const GuideConditions::Test* test = GuideConditions::Get(ClientGuideConditionType::LegendaryZhanlingAward);
  ASSERT_NE(test, nullptr);
  auto at = [&](int level) {
    ClientGuideCondition c;
    c.type = ClientGuideConditionType::LegendaryZhanlingAward;
    c.id = level;
    return (*test)(c);
  };
  Record(7, 0, {{1, 0, 0}, {2, 1, 0}, {7, 0, 0}});
  EXPECT_TRUE(at(1));
  EXPECT_FALSE(at(2));   // platinum claimed, gold not bought
  EXPECT_FALSE(at(3));   // no entry
  EXPECT_FALSE(at(7));   // no platinum rewards at 7
  EXPECT_FALSE(at(99));  // no row
  // With gold bought, the same entries for levels 2 and 7 now hold, because their gold rewards are
  // unclaimed.
  Record(7, 1, {{2, 1, 0}, {7, 0, 0}});
  EXPECT_TRUE(at(2));
  EXPECT_TRUE(at(7));
}

TEST_F(VorlanZhanLingTest, SendersFillTheirFields) {
  VorlanZhanLingCtrl& c = *VorlanZhanLingCtrl::Instance;
  c.BuyGoldVorlanZhanlingReq();
  c.BuyVorlanZhanlingLvReq(3);
  // The two arguments differ, so swapping type and index would show up below.
  c.GetVorlanZhanlingAwardReq(2, 9);
  h.Step();
  EXPECT_EQ(h.Sent<CSBuyGoldVorlanZhanlingReq>().size(), 1u);
  ASSERT_EQ(h.Sent<CSBuyVorlanZhanlingLvReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSBuyVorlanZhanlingLvReq>()[0].index(), 3);
  ASSERT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>()[0].type(), 2);
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>()[0].index(), 9);
  EXPECT_GE(h.Sent<CSGetVorlanZhanlingReq>().size(), 1u);  // after the main-role info
}

}  // namespace
