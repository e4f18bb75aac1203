// The boss model's monster records and activity-boss states, and the compose track reads the
// boss head relies on.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "boss.pb.h"
#include "compose.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/compose/compose_data.h"
#include "support/compose_msgs.h"
#include "support/in_game_test.h"

namespace {

class BossDataTest : public InGameTest {};

TEST_F(BossDataTest, MonsterRecordsAreOneCachedRecordAndMissesAreAskedAgain) {
  TablePtr first = BossData::GetMosterCfg(9001);
  ASSERT_NE(first, nullptr);
  // Compares the pointers and not the contents, so it proves that the second read returned the
  // very same record.
  EXPECT_EQ(BossData::GetMosterCfg(9001), first);
  EXPECT_EQ(first->value("bars", 0), 5);
  // An unknown id gives null, the second time as well, so callers have to test the pointer before
  // they read a field.
  EXPECT_EQ(BossData::GetMosterCfg(987654), nullptr);
  EXPECT_EQ(BossData::GetMosterCfg(987654), nullptr);
}

TEST_F(BossDataTest, TheFreeReviveCounterKeepsTheServersLastCount) {
  EXPECT_EQ(BossData::Instance->GetFuhuoTime(), std::make_pair(0, 0));
  struct Case {
    int type, maxnum, sy_num;
    std::pair<int, int> after;
  };
  // The rows build on each other and must stay in this order. The reader returns the remaining
  // count first: type 1 gives {2, 3}, type 7 leaves that alone, and a remaining count of 0 is
  // stored like any other number, giving {0, 3}.
  const Case cases[] = {{1, 3, 2, {2, 3}}, {7, 9, 9, {2, 3}}, {1, 3, 0, {0, 3}}};
  for (const Case& c : cases) {
    SCDailyTimeIss msg;
    msg.set_type(c.type);
    msg.set_maxnum(c.maxnum);
    msg.set_sy_num(c.sy_num);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(BossData::Instance->GetFuhuoTime(), c.after) << c.type;
  }
}

TEST_F(BossDataTest, AnActivityIsKilledWhileAnyOfItsBossesIs) {
  BossData& data = *BossData::Instance;
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  // The arguments are activity, boss and state, where 2 is killed and 1 is not. With boss 2 killed
  // the activity counts as killed; adding boss 1 alive does not change that; only when boss 2 goes
  // back to 1 does the answer turn false.
  data.SetOneActivityBossState(5, 2, 2);
  EXPECT_TRUE(data.IsActivityBossKilled(5));
  data.SetOneActivityBossState(5, 1, 1);
  EXPECT_TRUE(data.IsActivityBossKilled(5));
  data.SetOneActivityBossState(5, 2, 1);
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  // The map goes from activity to boss to state. Activity 6 has boss 1 in state 2 and reads as
  // killed; activity 5 is not in it and reads as not killed.
  data.SetAllActivityBossState({{6, {{1, 2}}}});
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  EXPECT_TRUE(data.IsActivityBossKilled(6));

  EXPECT_FALSE(BossCtrl::Instance->Act_State_Change.has_value());
  BossCtrl::Instance->SetActivityState(1, 2);
  // The first argument ends up in Act_State_Change, which has no value until this call, and the
  // second in Act_BOSS_COMMING_STATE.
  EXPECT_EQ(BossCtrl::Instance->Act_State_Change, 1);
  EXPECT_EQ(BossCtrl::Instance->Act_BOSS_COMMING_STATE, 2);
}

TEST_F(BossDataTest, ComposeTracksReadNothingBeforeTheFirstDataThenZeroForUnsentOnes) {
  ComposeData& compose = *ComposeData::Instance;
  EXPECT_FALSE(compose.GetComposeDataByType(12).has_value());
  // Setting a single track creates the whole store. From then on a track that was never sent, such
  // as 12, reads as step 0 and star 0 and no longer as no value.
  compose.SetComposeData(1, {3, 4});
  ASSERT_TRUE(compose.GetComposeDataByType(12).has_value());
  EXPECT_EQ(compose.GetComposeDataByType(12)->step, 0);
  EXPECT_EQ(compose.GetComposeDataByType(12)->star, 0);
  EXPECT_EQ(compose.GetComposeDataByType(1)->star, 4);
}

TEST_F(BossDataTest, TrackMessagesMergeIntoTheStoreTrackByTrack) {
  ComposeData& compose = *ComposeData::Instance;
  // Each triple is track type, step and star, so {5, 2, 3} puts track 5 at step 2 with star 3.
  auto push = [this](std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step();
  };
  push({});  // even an empty first message makes the store
  ASSERT_TRUE(compose.GetComposeDataByType(5).has_value());
  EXPECT_EQ(compose.GetComposeDataByType(5)->step, 0);
  push({{5, 2, 3}, {2, 1, 1}});
  push({{2, 1, 7}});
  EXPECT_EQ(compose.GetComposeDataByType(5)->step, 2);  // not in the later message: kept
  EXPECT_EQ(compose.GetComposeDataByType(5)->star, 3);
  EXPECT_EQ(compose.GetComposeDataByType(2)->star, 7);
}

TEST_F(BossDataTest, AliveBossesAndTheActivityPanelKeepTheServersLastWord) {
  BossData& data = *BossData::Instance;
  EXPECT_TRUE(data.GetCanKillBoss().empty());
  EXPECT_TRUE(data.GetContent().empty());
  BossCtrl::Instance->SendBossDataReq();
  // Exactly one such request in total, which also shows that the login had not sent any.
  EXPECT_EQ(h.Sent<CSGetAllBossInfoRefesh>().size(), 1u);

  SCAllCankillBoosInfo alive;
  auto* b = alive.add_can_kill_boss();
  b->set_scene_id(8);
  b->set_boss_id(9001);
  h.Push(alive);
  h.Step();
  ASSERT_EQ(data.GetCanKillBoss().size(), 1u);
  EXPECT_EQ(data.GetCanKillBoss()[0].boss_id, 9001);
  h.Push(SCAllCankillBoosInfo{});
  h.Step();
  EXPECT_TRUE(data.GetCanKillBoss().empty());  // replaced whole

  // Coming in 30, 0 and 10 s lists 0, 10, 30; equal times go by level (9002 is 3500, 9001 120).
  SCOpenCommonActivityFuben open;
  open.set_activity_id(22);
  for (const auto& [boss, pos, left] :
       std::initializer_list<std::array<int, 3>>{std::array{9002, 1, 10}, {9001, 2, 30}, {9001, 3, 0}, {9001, 4, 10}}) {
    auto* e = open.add_activity_list();
    e->set_boss_id(boss);
    e->set_pos(pos);
    e->set_remaintime(left);
  }
  h.Push(open);
  h.Step();
  auto order = [&data] {
    std::vector<int> pos;
    for (const auto& row : data.GetContent()) pos.push_back(row.pos);
    return pos;
  };
  // Position 3 has no time left and leads. Positions 4 and 1 both have 10 seconds, so level 120
  // goes before level 3500, and position 2 with 30 seconds ends the list.
  EXPECT_EQ(order(), (std::vector<int>{3, 4, 1, 2}));
  EXPECT_EQ(data.GetContent()[0].level, 120);
  EXPECT_EQ(data.GetActivityId(), 22);

  SCUpdateCommonActivityFuben update;
  // An update finds its row by position, not by boss, since 9001 fills three of the rows. The new
  // 60 seconds are the longest wait, so position 3 moves from the front to the end.
  update.set_pos(3);
  update.set_boss_id(9001);
  update.set_remaintime(60);
  h.Push(update);
  update.set_pos(9);  // no such row: nothing changes
  h.Push(update);
  h.Step();
  EXPECT_EQ(order(), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(data.GetContent()[3].time, 60);
}

}  // namespace
