// The target heads of the head bar: which selections show a head, the boss head's layers,
// protection, owner, buff states, drops, gift check and dual-blade bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/compose/compose_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "game/tips/buff_tip.h"
#include "game/tips/tips_ctrl.h"
#include "pet.pb.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"

namespace {

// These ids stay clear of the literal ids 30002 and 40003 that the tests also use, so no two
// objects in one scene share an id.
constexpr std::int64_t kBoss = 40002;
constexpr std::int64_t kRole = 30001;

// The maximum is fixed at 1000, so hp reads as tenths of a percent: 700 is 70 %, and a drop of 3
// is 0.3 %. Owner and protection stay unset here; tests that need them add them through
// mutable_monster() before the message is pushed.
SCObjEnter BossAt(std::int64_t id, int monster_id, int x, int y, std::int64_t hp = 1000) {
  SCObjEnter msg;
  ObjMonsterRecord* m = msg.mutable_monster();
  m->set_obj_id(id);
  m->set_monster_id(monster_id);
  m->set_pos_x(x);
  m->set_pos_y(y);
  m->set_hp(hp);
  m->set_max_hp(1000);
  return msg;
}

// Carries one changed attribute for one object. It has no effect until the caller pushes it and
// steps the harness.
SCObjAttrChange Attr(std::int64_t id, int key, std::int64_t value) {
  SCObjAttrChange msg;
  msg.set_obj_id(id);
  ObjAttr* a = msg.add_attrs();
  a->set_key(key);
  a->set_value(value);
  return msg;
}

// Runs the real main UI against pushed server messages. A test brings objects in with Enter, picks
// one with Select and then reads the head bar. head_events records the flag of each
// TARGET_HEAD_CHANGE fired after SetUp, in order.
class TargetHeadTest : public InGameTest {
 protected:
  // The base SetUp runs first because bar(), Select and the clock go through singletons of the
  // running game. The handler writes to head_events through this; heads_ is declared after that
  // vector and so is destroyed before it, which leaves no moment when a bound handler could touch
  // a dead vector.
  void SetUp() override {
    InGameTest::SetUp();
    heads_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::TARGET_HEAD_CHANGE,
                                                   [this](bool shown) { head_events.push_back(shown); }));
  }
  // Looks the bar up on each call and dereferences it unchecked, so it may be used only while the
  // main view is built.
  MainuiHeadBar& bar() { return *MainuiCtrl::Instance->GetView()->GetHeadbar(); }
  // The two steps also deliver whatever was pushed before without a step, so a test can queue
  // several objects and let one Enter bring them all in.
  void Enter(const SCObjEnter& msg) {
    h.Push(msg);
    h.Step(2);
  }
  // An id of 0 clears the selection. Tests do this before they pick the same boss again, so that
  // the pick is a change of target.
  void Select(std::int64_t id) { Scene::Instance->GetMainRole()->DoSelectSceneObj(id); }
  // Protection end times are given on this clock, so a test writes "now plus seconds" rather than
  // a fixed time.
  std::int64_t ShortNow() const { return TimeCtrl::Instance->GetServerShortTime(); }
  // Writes the field directly and selects nothing, so the tests set the day before the selection
  // that should depend on it.
  void SetDay(int day) { OtherData::Instance->open_server_day = day; }

  std::vector<bool> head_events;

 private:
  ScopedBinding heads_;
};

// Walks one selection from role to boss to plain monster, since the switch between two heads
// matters as much as the first show: the layout of the old target must go when the new one comes.
TEST_F(TargetHeadTest, RolesAndBossesGetAHeadOtherObjectsNone) {
  h.Push(test_support::RoleAt(kRole, 12, 12));
  h.Push(test_support::MonsterAt(30002, 13, 13));  // a monster without a record: no boss
  Enter(BossAt(kBoss, 9001, 14, 14));

  Select(kRole);
  EXPECT_TRUE(bar().GetOtherRoleLayout()->isVisible());
  EXPECT_FALSE(bar().GetMonsterLayout()->isVisible());
  EXPECT_EQ(bar().select, MainuiHeadBar::kSelectRole);
  EXPECT_EQ(bar().GetOtherRoleName()->GetString(), "s1.路人30001");
  EXPECT_EQ(bar().GetOtherRoleHpText()->GetString(), "100/100");
  EXPECT_EQ(bar().GetOtherRoleHeadCell()->GetRecord().name, "s1.路人30001");
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_topright_is_toggle);

  Select(kBoss);
  EXPECT_FALSE(bar().GetOtherRoleLayout()->isVisible());
  EXPECT_TRUE(bar().GetMonsterLayout()->isVisible());
  EXPECT_EQ(bar().select, MainuiHeadBar::kSelectMonster);

  Select(30002);
  EXPECT_FALSE(bar().GetMonsterLayout()->isVisible());
  EXPECT_EQ(bar().select, MainuiHeadBar::kSelectNone);
  EXPECT_EQ(bar().target_obj, 0);
  // Going from the role to the boss reports true a second time with no false between, so a
  // listener can't take the events as strict show and hide pairs. The check stands before the next
  // Select, which would add to the list.
  EXPECT_EQ(head_events, (std::vector<bool>{true, true, false}));

  // The close button selects nothing.
  Select(kBoss);
  ASSERT_TRUE(h.Click(bar().GetMonsterClose()));
  EXPECT_EQ(Scene::Instance->GetMainRole()->CurrentSelectObj, 0);
  EXPECT_FALSE(bar().GetMonsterLayout()->isVisible());
}

// The same kind of role gets a head in the test above; only the scene differs here.
TEST_F(TargetHeadTest, ARoleInAMaskedSceneShowsNoHead) {
  SCEnterScene enter;
  enter.set_scene_id(99);
  enter.set_pos_x(10);
  enter.set_pos_y(10);
  h.Push(enter);
  h.Step(3);
  // Drops whatever the scene change itself reported, so the list below holds just the answer to
  // the selection. That answer is an explicit false, not silence.
  head_events.clear();
  Enter(test_support::RoleAt(kRole, 12, 12));
  Select(kRole);
  EXPECT_FALSE(bar().GetOtherRoleLayout()->isVisible());
  EXPECT_EQ(head_events, (std::vector<bool>{false}));
}

// The first flag asks to hide (true) or show (false), and the second tells an arrow press (true)
// from a toggle made by code (false). The last event asks to hide but comes from code, so the head
// stays.
TEST_F(TargetHeadTest, TheArrowHidesAndShowsTheHeadCodeTogglesDoNot) {
  Enter(BossAt(kBoss, 9001, 14, 14));
  Select(kBoss);
  GlobalEventSystem::Fire(MainUIEventType::RIGHTAREA_TOGGLE, true, true);
  EXPECT_FALSE(bar().GetMonsterLayout()->isVisible());
  GlobalEventSystem::Fire(MainUIEventType::RIGHTAREA_TOGGLE, false, true);
  EXPECT_TRUE(bar().GetMonsterLayout()->isVisible());
  GlobalEventSystem::Fire(MainUIEventType::RIGHTAREA_TOGGLE, true, false);
  EXPECT_TRUE(bar().GetMonsterLayout()->isVisible());
}

// The boss has 5 HP layers, so each stands for 1000 / 5 = 200 HP. 700 HP is 3.5 layers, which puts
// the bar in layer 4; 300 HP is 1.5 layers, which puts it in layer 2.
TEST_F(TargetHeadTest, TheBossHeadShowsItsRecordLayersAndDrops) {
  Enter(BossAt(kBoss, 9001, 14, 14, 700));
  // Arrives before the selection, so the name is already built with level 120 when the head first
  // shows.
  h.Push(Attr(kBoss, OBJ_ATTR::CREATURE_LEVEL, 120));
  h.Step(2);
  Select(kBoss);
  EXPECT_EQ(bar().GetMonsterNameText()->GetString(), "修罗BOSS 炎魔统领  120级");
  EXPECT_EQ(bar().GetMonsterHeadImg()->GetPath(), "res/xui/bosshead/boss_icon_9001.png");
  EXPECT_EQ(bar().GetMonsterHpBar()->hp_num, 5);
  EXPECT_EQ(bar().GetMonsterHpBar()->nowIndex, 4);
  EXPECT_EQ(bar().GetMonsterHpText()->GetString(), "700/1000");
  // Two drops shown, the bubble below them.
  std::vector<bool> drops;
  // Gathers the visibility of the reward cells into one list, so a failure prints the whole row
  // and not a single cell.
  for (const auto& cell : bar().monster_rewwad_t) drops.push_back(cell->IsVisible());
  EXPECT_EQ(drops, (std::vector<bool>{true, true, false, false, false}));
  ASSERT_NE(bar().monster_rewwad_t[0]->GetItem(), nullptr);
  EXPECT_EQ(bar().monster_rewwad_t[0]->GetItem()->item_id, 1001);
  // With drops on show the bubble sits 35 units lower than the -103 it takes further down, where
  // the second boss has no drop cells.
  EXPECT_EQ(bar().GetShuangDaoBubble()->GetRootNode()->GetPosition(), (engine::Vec2{65, -138}));
  // Head skills count only for flagged bosses; 9001 appends state 76 besides.
  ASSERT_EQ(bar().boss_buff_list_cfg.size(), 1u);
  EXPECT_EQ(bar().boss_buff_list_cfg[0].id, 76);
  EXPECT_TRUE(bar().GetMonsterBuffBtn()->IsVisible());
  EXPECT_EQ(bar().GetMonsterBuffCount()->GetString(), "1");
  // The button's list is what the boss tip shows.
  EXPECT_TRUE(TipsCtrl::Instance->OpenMonsterBuffTip({bar().boss_buff_list_cfg}));
  EXPECT_NE(GetBuffTipView(), nullptr);
  EXPECT_FALSE(TipsCtrl::Instance->OpenMonsterBuffTip({{}}));

  // A hit follows the layers.
  h.Push(Attr(kBoss, OBJ_ATTR::CREATURE_HP, 300));
  h.Step(2);
  EXPECT_EQ(bar().GetMonsterHpBar()->nowIndex, 2);
  EXPECT_EQ(bar().GetMonsterHpText()->GetString(), "300/1000");

  // A boss without drops raises the bubble and hides every cell; a sealed title of its own.
  Enter(BossAt(40003, 9002, 15, 15));
  Select(40003);
  for (const auto& cell : bar().monster_rewwad_t) EXPECT_FALSE(cell->IsVisible());
  EXPECT_EQ(bar().GetShuangDaoBubble()->GetRootNode()->GetPosition(), (engine::Vec2{65, -103}));
  EXPECT_EQ(bar().GetMonsterHpBar()->hp_num, 3);
  EXPECT_TRUE(bar().boss_buff_list_cfg.empty());
  EXPECT_FALSE(bar().GetMonsterBuffBtn()->IsVisible());
}

// While protection runs, its bar stands in the place of the HP bar. The start percentage is left /
// total * 100, held at 100 at most.
TEST_F(TargetHeadTest, ProtectionShrinksItsBarAndTheOwnerButtonShowsForOthers) {
  struct Case {
    std::int64_t left, total;
    double percent;
  };
  // Short protections: the in-memory server answers no heartbeat, so a run stays under 30 s.
  const std::vector<Case> cases = {{3, 6, 50}, {3, 0, 100}, {3, -5, 100}, {6, 4, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.total));
    SCObjEnter boss = BossAt(kBoss, 9001, 14, 14);
    boss.mutable_monster()->set_ascription("s1.别人");
    boss.mutable_monster()->set_protect_end_time(ShortNow() + c.left);
    boss.mutable_monster()->set_protect_total_time(c.total);
    Enter(boss);
    Select(kBoss);
    EXPECT_TRUE(bar().GetProtectClip()->IsVisible());
    EXPECT_FALSE(bar().GetMonsterHpBar()->GetView()->IsVisible());
    EXPECT_TRUE(bar().GetProtectBar().IsTweening());
    EXPECT_NEAR(bar().GetProtectBar().GetPercent(), c.percent, 0.01);
    EXPECT_EQ(bar().GetMonsterOwnerText()->GetString(), "s1.别人");
    EXPECT_TRUE(bar().GetOwnerBtn()->IsVisible());
    // Whatever the total, the bar empties when the protection ends.
    // The fill's clip is as wide as the filled part of the 268-wide bar.
    EXPECT_NEAR(bar().GetProtectClip()->GetContentSize().width, 268 * c.percent / 100, 3);
    // Half of the remaining time must take off half of the starting percentage, whatever the total
    // was: 50 falls to 25, and 100 falls to 50.
    h.Advance(static_cast<double>(c.left) / 2);
    EXPECT_NEAR(bar().GetProtectBar().GetPercent(), c.percent / 2, 4);
    EXPECT_NEAR(bar().GetProtectClip()->GetContentSize().width, 268 * bar().GetProtectBar().GetPercent() / 100, 3);
    // The extra 0.1 s carries the clock past the end, so the bar can be compared with exactly 0.
    h.Advance(static_cast<double>(c.left) / 2 + 0.1);
    EXPECT_DOUBLE_EQ(bar().GetProtectBar().GetPercent(), 0);
    EXPECT_NEAR(bar().GetProtectClip()->GetContentSize().width, 0, 0.01);
    // Clears the target, so the next turn, which enters a boss with the same id, makes a new
    // selection with its own times.
    Select(0);
  }

  // The owner becomes the main role: the button hides; no owner and no protection: the HP shows.
  SCObjEnter boss = BossAt(kBoss, 9001, 14, 14);
  boss.mutable_monster()->set_ascription("s1.别人");
  boss.mutable_monster()->set_protect_end_time(ShortNow() + 30);
  boss.mutable_monster()->set_protect_total_time(30);
  Enter(boss);
  Select(kBoss);
  // Changes the owner and the protection of the boss that is already selected, so the head has to
  // follow without a new selection.
  SCObjAscriptionChange change;
  change.set_obj_id(kBoss);
  change.set_ascription(RoleData::Instance->role_vo().name);
  change.set_protect_end_time(ShortNow() + 20);
  change.set_protect_total_time(30);
  h.Push(change);
  h.Step(2);
  EXPECT_EQ(bar().GetMonsterOwnerText()->GetString(), RoleData::Instance->role_vo().name);
  EXPECT_FALSE(bar().GetOwnerBtn()->IsVisible());
  EXPECT_TRUE(bar().GetProtectClip()->IsVisible());
  // The same message is sent again with its total still at 30. The end time of 0 is what ends the
  // protection and brings the HP bar back.
  change.set_ascription("");
  change.set_protect_end_time(0);
  h.Push(change);
  h.Step(2);
  EXPECT_FALSE(bar().GetProtectClip()->IsVisible());
  EXPECT_TRUE(bar().GetMonsterHpBar()->GetView()->IsVisible());
}

// The boss message names its owner by name alone, with no object id. The role is therefore given
// exactly that name, and the click has to find it among the roles in the scene.
TEST_F(TargetHeadTest, TheOwnerButtonSelectsTheOwnersRole) {
  SCObjEnter owner = test_support::RoleAt(kRole, 12, 12);
  owner.mutable_role()->set_name("s1.别人");
  h.Push(owner);
  SCObjEnter boss = BossAt(kBoss, 9001, 14, 14);
  boss.mutable_monster()->set_ascription("s1.别人");
  boss.mutable_monster()->set_protect_end_time(ShortNow() + 30);
  boss.mutable_monster()->set_protect_total_time(30);
  Enter(boss);
  Select(kBoss);
  ASSERT_TRUE(h.Click(bar().GetOwnerBtn()));
  EXPECT_EQ(Scene::Instance->GetMainRole()->CurrentSelectObj, kRole);
  EXPECT_TRUE(bar().GetOtherRoleLayout()->isVisible());
}

// Days 1 and 3 arm the check and day 4 does not, which puts the limit after day 3.
TEST_F(TargetHeadTest, EarlyDaysArmTheGiftCheckTenSecondsAfterANewBoss) {
  struct Case {
    int day;
    bool armed;
  };
  for (const Case& c : std::vector<Case>{{1, true}, {3, true}, {4, false}}) {
    SCOPED_TRACE(c.day);
    SetDay(c.day);
    // Both fields are emptied because each turn uses the same boss id. With targetBossID still
    // set, the boss would not count as new and nothing would be armed.
    bar().isCanCheckGift.reset();
    bar().targetBossID.reset();
    Enter(BossAt(kBoss, 9001, 14, 14));
    Select(kBoss);
    // The flag is optional; value_or reads "never set" and "false" alike, as both mean not armed.
    EXPECT_NE(bar().isCanCheckGift.value_or(false), true);
    // 9.9 s must still be too early, and the further 0.2 s brings the wait to 10.1 s, just over
    // the ten.
    h.Advance(9.9);
    EXPECT_NE(bar().isCanCheckGift.value_or(false), true);
    h.Advance(0.2);
    EXPECT_EQ(bar().isCanCheckGift.value_or(false), c.armed);
    Select(0);
  }
  // The same boss again arms nothing anew.
  SetDay(2);
  bar().isCanCheckGift = true;
  Select(kBoss);
  EXPECT_EQ(bar().isCanCheckGift, true);
}

// Several conditions have to meet before the bubble shows, so level, gift data, the waiting time
// and the small hit are the same in both turns. The day and the boss id are what change.
TEST_F(TargetHeadTest, ASlowHitOnAnArmedBossShowsThePetGiftBubbleInTheEarlyDaysOnly) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  SCPetPrettyGiftInfoIss packs;
  auto* g = packs.add_gift_info_list();
  g->set_group(1);
  g->set_index(1);
  g->set_state(0);
  PetData::Instance->SetPetPrettyGiftData(packs);
  MainuiBossGiftTips& bubble = *bar().GetBossGiftTips();
  const struct {
    int day;
    std::int64_t boss;
    bool shown;
  } cases[] = {{4, kBoss, false}, {3, kBoss + 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    SetDay(c.day);
    Enter(BossAt(c.boss, 9001, 14, 14));
    Select(c.boss);
    // Lets the ten-second wait of the gift check run out before the first hit.
    h.Advance(10.1);
    // Two hits in a row: 1000 to 998, then 998 to 995. Each gets its own steps, so the second is
    // measured from 998.
    h.Push(Attr(c.boss, OBJ_ATTR::CREATURE_HP, 998));
    h.Step(2);
    h.Push(Attr(c.boss, OBJ_ATTR::CREATURE_HP, 995));  // 0.3 % of the maximum
    h.Step(2);
    EXPECT_EQ(bubble.IsShown(), c.shown);
  }
  // In scene 132 a show hides the bubble at once.
  h.Push(test_support::SceneAt(132));
  h.Step(3);
  bubble.SetShow();
  EXPECT_FALSE(bubble.IsShown());
}

// Covers the day, the time since the last close, the arrival of the track states and the step
// reached, changing one at a time around a boss that otherwise qualifies.
TEST_F(TargetHeadTest, TheDualBladeBubbleWaitsForDayEightAndAnHourAfterAClose) {
  Enter(BossAt(kBoss, 9002, 14, 14));
  h.Push(Attr(kBoss, OBJ_ATTR::CREATURE_LEVEL, 3500));
  h.Step(2);
  MainuiShuangDaoBubble* bubble = bar().GetShuangDaoBubble();
  ASSERT_NE(bubble, nullptr);
  // Closes the bubble on `day`, moves the clock `after_close` seconds on (no frame runs until the
  // check) and selects the boss again.
  const auto reselect_after_close = [&](int day, double after_close) {
    SetDay(day);
    bubble->Close();
    Status::NowTime = *bubble->GetCloseTime() + after_close;
    Select(0);
    Select(kBoss);
  };
  // Before the track states arrive nothing opens; once other tracks arrive, a missing dual-blade
  // track has not been climbed.
  ASSERT_FALSE(ComposeData::Instance->GetComposeDataByType(ComposeData::Type[11]));
  reselect_after_close(8, 4000);
  EXPECT_FALSE(bubble->IsOpen());
  // An empty list still counts as an answer: the states are now known, and the missing track is
  // read as not climbed.
  ComposeData::Instance->SetComposeData({});
  reselect_after_close(8, 4000);
  EXPECT_TRUE(bubble->IsOpen());
  ComposeData::Instance->SetComposeData(ComposeData::Type[11], {2, 0});
  struct Case {
    int day;
    double after_close;  // seconds since the bubble last closed
    bool open;
  };
  // Day 7 fails however long ago the close was. On day 8, 3599 s is one second short and 3600 s is
  // enough, so the limit itself is included.
  const std::vector<Case> cases = {{7, 4000, false}, {8, 3599, false}, {8, 3600, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.after_close));
    reselect_after_close(c.day, c.after_close);
    EXPECT_EQ(bubble->IsOpen(), c.open);
  }
  // A dual-blade step above 2 keeps it shut.
  ComposeData::Instance->SetComposeData(ComposeData::Type[11], {3, 0});
  reselect_after_close(8, 4000);
  EXPECT_FALSE(bubble->IsOpen());
}

TEST_F(TargetHeadTest, TheTargetsDeathRemovalOrASceneChangeClearsTheHead) {
  Enter(BossAt(kBoss, 9001, 14, 14));
  Select(kBoss);
  // HP of 0 is enough to drop the target; no leave message is sent for the boss. The role further
  // down goes the other way, by a leave message alone.
  h.Push(Attr(kBoss, OBJ_ATTR::CREATURE_HP, 0));
  h.Step(2);
  EXPECT_FALSE(bar().GetMonsterLayout()->isVisible());
  EXPECT_EQ(bar().target_obj, 0);

  Enter(test_support::RoleAt(kRole, 12, 12));
  Select(kRole);
  SCObjLeave leave;
  leave.set_obj_id(kRole);
  h.Push(leave);
  h.Step(2);
  EXPECT_FALSE(bar().GetOtherRoleLayout()->isVisible());
  EXPECT_EQ(bar().select, MainuiHeadBar::kSelectNone);
}

}  // namespace
