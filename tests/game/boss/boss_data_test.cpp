// The boss model's monster records and activity-boss states, and the compose track reads the
// boss head relies on.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/compose/compose_data.h"
#include "support/in_game_test.h"

namespace {

class BossDataTest : public InGameTest {};

TEST_F(BossDataTest, MonsterRecordsAreOneCachedRecordAndMissesAreAskedAgain) {
  TablePtr first = BossData::GetMosterCfg(9001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(BossData::GetMosterCfg(9001), first);
  EXPECT_EQ(first->value("bars", 0), 5);
  EXPECT_EQ(BossData::GetMosterCfg(987654), nullptr);
  EXPECT_EQ(BossData::GetMosterCfg(987654), nullptr);
}

TEST_F(BossDataTest, AnActivityIsKilledWhileAnyOfItsBossesIs) {
  BossData& data = *BossData::Instance;
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  data.SetOneActivityBossState(5, 2, 2);
  EXPECT_TRUE(data.IsActivityBossKilled(5));
  data.SetOneActivityBossState(5, 1, 1);
  EXPECT_TRUE(data.IsActivityBossKilled(5));
  data.SetOneActivityBossState(5, 2, 1);
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  data.SetAllActivityBossState({{6, {{1, 2}}}});
  EXPECT_FALSE(data.IsActivityBossKilled(5));
  EXPECT_TRUE(data.IsActivityBossKilled(6));

  EXPECT_FALSE(BossCtrl::Instance->Act_State_Change.has_value());
  BossCtrl::Instance->SetActivityState(1, 2);
  EXPECT_EQ(BossCtrl::Instance->Act_State_Change, 1);
  EXPECT_EQ(BossCtrl::Instance->Act_BOSS_COMMING_STATE, 2);
}

TEST_F(BossDataTest, ComposeTracksReadNothingBeforeTheFirstDataThenZeroForUnsentOnes) {
  ComposeData& compose = *ComposeData::Instance;
  EXPECT_FALSE(compose.GetComposeDataByType(12).has_value());
  compose.SetComposeData(1, {3, 4});
  ASSERT_TRUE(compose.GetComposeDataByType(12).has_value());
  EXPECT_EQ(compose.GetComposeDataByType(12)->step, 0);
  EXPECT_EQ(compose.GetComposeDataByType(12)->star, 0);
  EXPECT_EQ(compose.GetComposeDataByType(1)->star, 4);
}

}  // namespace
