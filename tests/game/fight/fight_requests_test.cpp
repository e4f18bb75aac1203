/*
 * Calls the static send functions of FightCtrl and reads back the messages the in-game client
 * recorded as sent. A skill request must also leave a waiting server action in RoleCtrl and a
 * cooldown in SkillData, while a near attack and a gather must leave the action list as it was.
 */
#include <gtest/gtest.h>

#include "fight.pb.h"
#include "game/fight/fight_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/skill/skill_data.h"
#include "net/protocol_pool.h"
#include "runtime/status.h"
#include "skill.pb.h"
#include "support/in_game_test.h"

class FightRequestsTest : public InGameTest {};

// The skill list is pushed first so that the client knows skill 101 before it is used.
TEST_F(FightRequestsTest, ASkillIsSentInFieldOrderThenWaitsAsAServerActionAndCoolsDown) {
  SCSkillList list;
  auto* s = list.add_skills();
  s->set_skill_id(101);
  s->set_level(1);
  h.Push(list);
  h.Step();
  ASSERT_TRUE(RoleCtrl::Instance && SkillData::Instance);
  const std::size_t actions_before = RoleCtrl::Instance->GetServerActions().size();

  FightCtrl::SendPerformSkillReq(101, 5001, 12, 10, 2);

  const auto sent = h.Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].skill_id(), 101);
  EXPECT_EQ(sent[0].obj_id(), 5001);
  EXPECT_EQ(sent[0].pos_x(), 12);
  EXPECT_EQ(sent[0].pos_y(), 10);
  EXPECT_EQ(sent[0].dir(), 2);
  const auto& actions = RoleCtrl::Instance->GetServerActions();
  ASSERT_EQ(actions.size(), actions_before + 1);
  EXPECT_EQ(actions.back().type, ServerActionType::Skill);
  EXPECT_EQ(actions.back().id, 101);
  // The cooldown is an end time on the Status::NowTime clock, so a running one lies ahead of now.
  EXPECT_GT(SkillData::Instance->GetSkillCD(101), Status::NowTime);
}

// The action count is taken before both sends, so one comparison at the end covers the two of
// them.
TEST_F(FightRequestsTest, NearAttackAndGatherSendTheirFieldsAndNothingElse) {
  const std::size_t actions_before = RoleCtrl::Instance->GetServerActions().size();
  FightCtrl::SendNearAttackReq(7001);
  FightCtrl::SendCollectReq(8001, 3, 4, 6);
  const auto near = h.Sent<CSNearAttackReq>();
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0].obj_id(), 7001);
  const auto gather = h.Sent<CSCollectingReq>();
  ASSERT_EQ(gather.size(), 1u);
  EXPECT_EQ(gather[0].target_id(), 8001);
  EXPECT_EQ(gather[0].pos_x(), 3);
  EXPECT_EQ(gather[0].pos_y(), 4);
  EXPECT_EQ(gather[0].dir(), 6);
  EXPECT_EQ(RoleCtrl::Instance->GetServerActions().size(), actions_before);
}
