// The operated races' and rankings' icon numbers, where they part from the back-stage ones
// (diamond and seal bead swapped, the second diamond rank) and for the races only this framework
// runs.
#include <gtest/gtest.h>

#include "game/operate_activity/operate_activity_data.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

TEST(OperateRaceIconsTest, IconNumbersByAct) {
  struct Case {
    int act;
    int icon;
  };
  for (const Case& c :
       {Case{ID::DIAMOND_SPORTS, 5}, Case{ID::DAILY_SEALBEAD_SPORTS_RANK, 6}, Case{ID::DIAMOND_SPORTS_RANK_2, 13},
        Case{ID::INJECT_SPORTS_RANK_2, 1}, Case{ID::SOUL_STONE_SPORTS_RANK_2, 16}, Case{ID::NEW_CHARGE_RANK, 9},
        Case{ID::SCARE_RING_SPORTS, 20}, Case{ID::WISH_WELL, 1}, Case{0, 1}})
    EXPECT_EQ(OperateActivityData::GetSportsAndRankIconIDByActID(c.act), c.icon) << c.act;
}

}  // namespace
