// The two name boards: NPCs next to the role and the target list of roles and bosses, with the
// delayed check, the filters, the titles and the taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/setting_event_type.h"
#include "engine/game_scene.h"
#include "game/common/attack_mode.h"
#include "game/common/obj_attr.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_npc_name_board.h"
#include "game/mainui/mainui_obj_target_name_board.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "role.pb.h"
#include "skill.pb.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"

namespace {

// The road role stands on (60, 40).
constexpr int kX = 60, kY = 40;

SCObjEnter NpcAt(std::int64_t id, int x, int y, const std::string& name = "村长") {
  SCObjEnter msg;
  ObjNpcRecord* n = msg.mutable_npc();
  n->set_obj_id(id);
  n->set_npc_id(7);
  n->set_name(name);
  n->set_pos_x(x);
  n->set_pos_y(y);
  return msg;
}

SCObjEnter BossAt(std::int64_t id, int x, int y) {
  SCObjEnter msg = test_support::MonsterAt(id, x, y);
  msg.mutable_monster()->set_monster_id(9001);
  return msg;
}

// Roles come in the scene's order, bosses after them: sorted, the ids compare as sets.
std::vector<std::int64_t> Sorted(std::vector<std::int64_t> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

class NameBoardTest : public InGameTest {
 protected:
  MainuiNpcNameBoard& npcs() { return *MainuiCtrl::Instance->GetView()->GetNpcNameBoard(); }
  MainuiObjTargetNameBoard& targets() { return *MainuiCtrl::Instance->GetView()->GetTargetNameBoard(); }
  void Enter(const SCObjEnter& msg) { h.Push(msg); }
  // The objects are in, and the boards' delayed checks ran.
  void Settle() { h.Advance(0.5); }
  void OpenTargetList() {
    ASSERT_TRUE(h.Click("target_icon"));
    h.Step();
  }
  // The open list lies over the target button; its close button stands for a tap on it.
  void CloseTargetList() {
    ASSERT_TRUE(h.Click("target_board_close"));
    h.Step();
  }
  void SetMainRoleAttr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(NameBoardTest, OnlyNpcsOnTheNeighbouringTilesAreNamed) {
  Enter(NpcAt(501, kX + 1, kY + 1, "村长"));
  Enter(NpcAt(502, kX + 2, kY));
  Enter(NpcAt(503, kX, kY - 1, "{openlink;x}"));
  Settle();
  std::vector<std::int64_t> listed = npcs().show_list;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::int64_t>{501, 503}));
  EXPECT_TRUE(npcs().GetLayout()->isVisible());
  ASSERT_EQ(npcs().show_list.size(), 2u);
  ASSERT_GE(npcs().GetItems().size(), 2u);
  // Stacked from the bottom in the list's order, 47 apart; the player-made name stays literal.
  for (std::size_t i = 0; i < 2; ++i) {
    const MainuiNpcNameBoardItem* item = npcs().GetItems()[i].get();
    EXPECT_DOUBLE_EQ(item->GetPosition().y, 47.0 * static_cast<double>(i));
    ASSERT_FALSE(item->GetNameText()->GetElements().empty());
    EXPECT_EQ(item->GetNameText()->GetElements()[0].text, npcs().show_list[i] == 503 ? "{openlink;x}" : "村长");
  }

  // A tap sends the role to talk to the NPC.
  npcs().GetItems()[0]->OnClick();
  EXPECT_EQ(Scene::Instance->GetMainRole()->GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(Scene::Instance->GetMainRole()->GetMoveEndTarget(), 7);

  // The open target list hides the board; closing it lets it show again.
  OpenTargetList();
  EXPECT_FALSE(npcs().GetLayout()->isVisible());
  CloseTargetList();
  EXPECT_TRUE(npcs().GetLayout()->isVisible());
}

TEST_F(NameBoardTest, TheTargetListHoldsRolesInReachAndEveryBossNearestFirst) {
  Enter(test_support::RoleAt(301, kX + 10, kY - 10));
  Enter(test_support::RoleAt(302, kX + 11, kY));
  Enter(test_support::RoleAt(303, kX, kY - 11));
  Enter(BossAt(401, kX - 40, kY));
  Enter(BossAt(402, kX + 5, kY));
  Enter(test_support::MonsterAt(403, kX + 1, kY));  // no boss
  h.Step(2);
  EXPECT_FALSE(targets().GetLayout()->isVisible());
  OpenTargetList();
  EXPECT_TRUE(targets().GetLayout()->isVisible());
  EXPECT_EQ(targets().ListedIds(), (std::vector<std::int64_t>{301, 402, 401}));
  EXPECT_EQ(targets().GetListView().GetCount(), 3);

  // A tap on a row selects its object; the list marks it after the delayed check.
  ASSERT_TRUE(h.Click("target_row_402"));
  EXPECT_EQ(Scene::Instance->GetMainRole()->CurrentSelectObj, 402);
  Settle();
  BaseRender* row = targets().GetListView().GetItemAt(2);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsSelect());
  EXPECT_FALSE(targets().GetListView().GetItemAt(1)->IsSelect());
}

TEST_F(NameBoardTest, TheAttackableFilterFollowsTheAttackMode) {
  Enter(test_support::RoleAt(301, kX + 1, kY, /*team=*/5));
  Enter(test_support::RoleAt(302, kX + 2, kY, /*team=*/6));
  Enter(BossAt(401, kX + 3, kY));
  OpenTargetList();
  ASSERT_TRUE(h.Click("target_check_cankill"));
  struct Case {
    int mode;
    std::int64_t team;
    std::vector<std::int64_t> listed;
  };
  const std::vector<Case> cases = {
      {GameEnum::ATTACK_MODE_PEACE, 0, {401}},
      {GameEnum::ATTACK_MODE_TEAM, 0, {301, 302, 401}},
      {GameEnum::ATTACK_MODE_TEAM, 5, {302, 401}},
      {GameEnum::ATTACK_MODE_ALL, 5, {301, 302, 401}},
      {7, 0, {401}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.team));
    SetMainRoleAttr(OBJ_ATTR::ACTOR_TEAM_ID, c.team);
    SetMainRoleAttr(OBJ_ATTR::ACTOR_PK_MODE, c.mode);
    Settle();
    EXPECT_EQ(Sorted(targets().ListedIds()), c.listed);
  }
  // In soul state the filter lists no boss either: only the placeholder row.
  SetMainRoleAttr(OBJ_ATTR::ACTOR_PK_MODE, GameEnum::ATTACK_MODE_PEACE);
  Scene::Instance->GetMainRole()->SetSoulState(true);
  targets().OnDelayCheckPos();
  EXPECT_TRUE(targets().ListedIds().empty());
  ASSERT_EQ(targets().obj_list.size(), 1u);
  EXPECT_TRUE(targets().GetLayout()->isVisible());
  ASSERT_TRUE(h.Click("target_row_none"));  // does nothing
  EXPECT_EQ(Scene::Instance->GetMainRole()->CurrentSelectObj, 0);

  ASSERT_TRUE(h.Click("target_check_all"));
  EXPECT_EQ(Sorted(targets().ListedIds()), (std::vector<std::int64_t>{301, 302, 401}));
}

TEST_F(NameBoardTest, RowTextsEscapeNothingAndTitleBosses) {
  SCObjEnter role = test_support::RoleAt(301, kX + 1, kY);
  role.mutable_role()->set_name("{openlink;x}");
  Enter(role);
  Enter(BossAt(401, kX + 3, kY));
  h.Step(2);
  const auto role_text = MainuiObjTargetNameBoardItem::RowText(301);
  ASSERT_EQ(role_text.size(), 1u);
  EXPECT_EQ(role_text[0].text, "{openlink;x}");
  const auto boss_text = MainuiObjTargetNameBoardItem::RowText(401);
  ASSERT_EQ(boss_text.size(), 1u);
  EXPECT_EQ(boss_text[0].text, "[修罗]炎魔统领(120级)");
  EXPECT_EQ(boss_text[0].color, (engine::Color3B{255, 128, 0}));

  struct Case {
    nlohmann::json record;
    std::string title;
  };
  const std::vector<Case> cases = {
      {{{"tier", 990}}, "[稀有]"},
      {{{"tier", 999}}, "[稀有]"},
      {{{"tier", 1}}, "[罗刹]"},
      {{{"tier", 18}}, ""},
      {{{"tier", 5000}}, ""},
      {nlohmann::json::object(), ""},
      {{{"tier", 1}, {"flags", {{"variationBoss", true}}}}, "[封印BOSS]"},
      {{{"tier", 9}, {"flags", {{"variationBoss", true}}}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MainuiObjTargetNameBoardItem::BossTitle(c.record), c.title) << c.record.dump();
}

TEST_F(NameBoardTest, ChecksWaitAFifthOfASecondAndHiddenBoardsDoNone) {
  OpenTargetList();
  Enter(test_support::RoleAt(301, kX + 1, kY));
  h.Step(2);
  EXPECT_TRUE(targets().delay_check_handler.Active());
  EXPECT_TRUE(targets().ListedIds().empty());
  h.Advance(0.25);
  EXPECT_EQ(targets().ListedIds(), (std::vector<std::int64_t>{301}));

  // While the list is closed, moves and arrivals start no check; it shows again on the button.
  CloseTargetList();
  EXPECT_FALSE(targets().GetLayout()->isVisible());
  Enter(test_support::RoleAt(302, kX + 2, kY));
  h.Step(2);
  EXPECT_FALSE(targets().delay_check_handler.Active());
  OpenTargetList();
  EXPECT_TRUE(targets().GetLayout()->isVisible());
  EXPECT_EQ(Sorted(targets().ListedIds()), (std::vector<std::int64_t>{301, 302}));
}

// The NPC board stands higher while skill 9 is learnt (the skill bar shows its ninth cell there),
// moving on the next skill-bar change.
TEST_F(NameBoardTest, TheNpcBoardMovesUpWhileSkillNineIsLearnt) {
  const double w = engine::GameScene::Current()->GetScreenSize().width;
  const auto learn = [&](const std::vector<int>& ids) {
    SCSkillList msg;
    for (int id : ids) {
      auto* r = msg.add_skills();
      r->set_skill_id(id);
      r->set_level(1);
    }
    h.Push(msg);
    h.Step();
  };
  EXPECT_EQ(npcs().GetLayout()->getPosition(), (engine::Vec2{w - 465, 182}));
  learn({1, 9});
  GlobalEventSystem::Fire(SettingEventType::SKILL_BAR_CHANGE);
  EXPECT_EQ(npcs().GetLayout()->getPosition(), (engine::Vec2{w - 420, 290}));
  learn({1});
  GlobalEventSystem::Fire(SettingEventType::SKILL_BAR_CHANGE);
  EXPECT_EQ(npcs().GetLayout()->getPosition(), (engine::Vec2{w - 465, 182}));
}

}  // namespace
