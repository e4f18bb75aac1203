#include <gtest/gtest.h>

#include "achieve.pb.h"
#include "core/login_event_type.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/events/achievement_event_type.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

class AchieveTest : public InGameTest {};

TEST_F(AchieveTest, EachMainRoleInfoAsksForTheList) {
  EXPECT_EQ(h.Sent<CSAchieveInfoReq>().size(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSAchieveInfoReq>().size(), 2u);
}

TEST_F(AchieveTest, RewardWordsUnpackFourAchievementsEach) {
  int changes = 0, inits = 0;
  EventHandle a = GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [&] { ++changes; });
  EventHandle b = GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_INIT_DATA, [&] {
    EXPECT_EQ(changes, 1) << "the change comes first";
    ++inits;
  });
  SCAchieveInfo info;
  // Bits above 7 are not read.
  for (std::uint32_t w : {7u, 128u | 0xFF00u}) info.add_reward_flag_t(w);
  for (int i = 0; i < 250; ++i) info.add_reward_flag_t(0);
  info.add_reward_flag_t(0b01000000);  // word 253: id 1011 finished, more words than achievements
  h.Push(info);
  h.Step();
  const AchieveData& d = AchieveCtrl::Instance->Data();
  const struct {
    int id;
    AchieveAwardState state;
  } cases[] = {{0, {1, 1}}, {1, {1, 0}}, {2, {0, 0}},    {3, {0, 0}},   {4, {0, 0}},
               {6, {0, 0}}, {7, {0, 1}}, {1011, {1, 0}}, {5000, {0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(d.GetAwardState(c.id), c.state) << c.id;
  EXPECT_EQ(inits, 1);

  SCAchieveRewardResult refused;
  refused.set_achieve_id(1);
  refused.set_result(0);
  h.Push(refused);
  SCFinishOneAchieve finish;
  finish.set_achieve_id(2);
  h.Push(finish);
  h.Step();
  EXPECT_EQ(d.GetAwardState(1), (AchieveAwardState{1, 0}));
  EXPECT_EQ(d.GetAwardState(2), (AchieveAwardState{1, 0}));
  EXPECT_EQ(changes, 2);
  GlobalEventSystem::UnBind(a);
  GlobalEventSystem::UnBind(b);
}

TEST_F(AchieveTest, ShippedAwardListsAndAMissingOne) {
  for (int id : {661, 749}) {
    auto cfg = AchieveData::GetAchieveConfig(id);
    ASSERT_TRUE(cfg.has_value()) << id;
    EXPECT_EQ(cfg->awards.size(), 5u) << id;
  }
  EXPECT_FALSE(AchieveData::GetAchieveConfig(99999).has_value());
  AchieveCtrl::Instance->SendAchieveRewardReq(661);
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>()[0].achieve_id(), 661);
}
