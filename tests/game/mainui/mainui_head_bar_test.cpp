// The own head of the HUD: the attack-mode menu and its road to the server, the shield overlay,
// the level watch, the battle-power effect, the buff count and simple mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_scene.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "fengshanwarfare.pb.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "game/other/other_ctrl.h"
#include "game/tips/buff_tip.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_text.h"
#include "level_red_bag.pb.h"
#include "mainui.pb.h"
#include "other.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

// Leaves the name and the end time at their defaults. Two fields decide what the head shows: buffs
// with the same group count once, and an icon of 0 keeps a buff out of both the count and the tip.
BuffVo Buff(int id, int type, int group, int icon) {
  BuffVo b;
  b.buff_id = id;
  b.buff_type = type;
  b.group = group;
  b.icon = icon;
  return b;
}

// A bare window under a given name. Registering it lets an open request get as far as the unlock
// check, where the tests count or record the request and refuse it.
class WindowSpy : public XuiBaseView {
 public:
  explicit WindowSpy(std::string_view name) : XuiBaseView(name) {}
};

class HeadBarTest : public InGameTest {
 protected:
  MainuiHeadBar& bar() { return *MainuiCtrl::Instance->GetView()->GetHeadbar(); }
  // Returns the modes of all requests sent so far, oldest first. The list grows through a test, so
  // a second pick of mode 1 reads as 1, 1 and not as a single 1.
  std::vector<int> SentModes() {
    std::vector<int> out;
    for (const CSSetPKMode& m : h.Sent<CSSetPKMode>()) out.push_back(m.mode());
    return out;
  }
  // An empty mode leaves the message's field unset, which differs from sending mode 0: the unset
  // answer must be ignored, while 0 is a real mode.
  void PushMode(std::optional<int> mode) {
    SCPKModeChange msg;
    if (mode) msg.set_mode(*mode);
    h.Push(msg);
    h.Step(2);
  }
  // Lists the menu's modes from top to bottom. The item list is keyed by mode and does not tell
  // the drawn order, so the rows are sorted by height; y grows upward, and negating it puts the
  // highest row first: heights 90 and 60 sort as -90 and -60.
  std::vector<int> MenuRows() {
    std::vector<std::pair<double, int>> rows;
    for (auto& [mode, row] : bar().GetAtkMenu().atk_mode_item_list) rows.emplace_back(-row->GetPosition().y, mode);
    std::sort(rows.begin(), rows.end());
    std::vector<int> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // The list must be replaced before the event goes out, because the head reads it while handling
  // the event. The event carries the main role's object id, since the head ignores changes of
  // other objects.
  void GiveBuffs(std::vector<BuffVo> buffs) {
    GameVoManager::Instance->GetMainRoleVo().buff_list = std::move(buffs);
    GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, Scene::Instance->GetMainRole()->GetObjId());
  }
};

TEST_F(HeadBarTest, APickedModeChangesTheButtonOnlyOnTheServersAnswer) {
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  EXPECT_EQ(MenuRows(), (std::vector<int>{0, 1, 2, 4}));
  ASSERT_TRUE(h.Click("atk_mode_row_1"));
  EXPECT_EQ(SentModes(), (std::vector<int>{1}));
  EXPECT_FALSE(bar().GetAtkMenu().IsShown());  // a send hides the menu
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_0.png");

  PushMode(1);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_1.png");
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  EXPECT_TRUE(bar().GetAtkMenu().atk_mode_item_list.at(1)->IsSelect());
  EXPECT_FALSE(bar().GetAtkMenu().atk_mode_item_list.at(0)->IsSelect());

  // The mode in force is sent again; the answer without a mode changes nothing.
  ASSERT_TRUE(h.Click("atk_mode_row_1"));
  EXPECT_EQ(SentModes(), (std::vector<int>{1, 1}));
  PushMode(std::nullopt);
  // The head and the simple-mode bar each hold their own copy of the mode, so both are checked
  // after the empty answer.
  EXPECT_EQ(bar().atk_mode, 1);
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetHpMpBar()->atk_mode, 1);

  // A mode the menu does not list sets the face and selects no row.
  PushMode(6);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_6.png");
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  for (auto& [mode, row] : bar().GetAtkMenu().atk_mode_item_list) EXPECT_FALSE(row->IsSelect()) << mode;
}

TEST_F(HeadBarTest, ATouchOutsideTheRowsHidesTheMenuAndTheButtonFlipsIt) {
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  ASSERT_TRUE(bar().GetAtkMenu().IsShown());
  h.TapAt({700, 300});
  EXPECT_FALSE(bar().GetAtkMenu().IsShown());
  // Dismissing the menu is not a pick, so nothing may have gone to the server.
  EXPECT_TRUE(SentModes().empty());
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  EXPECT_TRUE(bar().GetAtkMenu().IsShown());
}

TEST(AttackModeMenu, ListsByServerAndScene) {
  using K = MainuiAtkModeMenu::Kind;
  // The cross flag is decided first: off a cross server, scene 255 still gets the home list 0, 1,
  // 2, 4. On one, the scene chooses: 154 gives 6, 1, 4, the scenes 255, 257 and 259 give 4, 7, and
  // scene 1 falls back to the home list.
  struct Case {
    K kind;
    bool cross;
    int scene;
    std::vector<int> modes;
  };
  // Scenes 279 and 280 are the shipped endless-trial and beast-battle scenes.
  const std::vector<Case> cases = {
      {K::HeadBar, false, 154, {0, 1, 2, 4}}, {K::HeadBar, true, 154, {6, 1, 4}},
      {K::HeadBar, true, 255, {4, 7}},        {K::HeadBar, true, 259, {4, 7}},
      {K::HeadBar, true, 1, {0, 1, 2, 4}},    {K::HpMpBar, true, 154, {6, 1, 4}},
      {K::HpMpBar, true, 257, {4, 7}},        {K::HpMpBar, false, 255, {0, 1, 2, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainuiAtkModeMenu::ModeList(c.kind, c.cross, c.scene), c.modes) << c.cross << " " << c.scene;
}

TEST_F(HeadBarTest, CrossArenaScenesPickTheirListsAndTheFirstListStays) {
  struct Case {
    const char* table;
    std::vector<int> head, hp_mp;
  };
  // These scenes are where the two menus part: on a cross server the head offers 6, 1, 4 and the
  // simple-mode bar stays with the home list.
  for (const Case& c : std::vector<Case>{{"CrossEndlessTrialsConfig", {6, 1, 4}, {0, 1, 2, 4}},
                                         {"CrossBeastBattleCfg", {6, 1, 4}, {0, 1, 2, 4}}}) {
    // The scene id comes from the named table and may be absent, so it is asserted before it is
    // dereferenced.
    std::optional<int> scene = CrossTableSceneId(c.table);
    ASSERT_TRUE(scene);
    EXPECT_EQ(MainuiAtkModeMenu::ModeList(MainuiAtkModeMenu::Kind::HeadBar, true, *scene), c.head) << c.table;
    EXPECT_EQ(MainuiAtkModeMenu::ModeList(MainuiAtkModeMenu::Kind::HpMpBar, true, *scene), c.hp_mp) << c.table;
  }
  // The menu built at home keeps its rows on a cross server.
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  // The click above built and opened the menu with the flag off. Of the next two clicks the first
  // closes it and the second opens it again, now with the flag on, and the rows are still the home
  // list.
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  EXPECT_EQ(MenuRows(), (std::vector<int>{0, 1, 2, 4}));
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(HeadBarTest, NewbieProtectionAsksBeforeAnyModeButPeace) {
  GiveBuffs(
      {{.buff_id = 1, .buff_type = MainuiAtkModeMenu::kNewbieBuffType, .group = 1, .icon = 3, .name = "新手保护"}});
  ASSERT_TRUE(h.Click("btn_atk_mode"));
  ASSERT_TRUE(h.Click("atk_mode_row_2"));
  // The pick is held back until the question is answered; neither the pick nor a refusal sends
  // anything.
  EXPECT_TRUE(SentModes().empty());
  Alert* alert = bar().GetAtkMenu().GetModeAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  alert->OnClickCancel();
  h.Step(2);
  EXPECT_TRUE(SentModes().empty());
  EXPECT_TRUE(bar().GetAtkMenu().IsShown());  // declining leaves the menu open

  // The alert was first raised for mode 2 and is now raised for mode 4. Confirming must send 4, so
  // the reused alert has to act on the latest pick and not on the one it was made for.
  ASSERT_TRUE(h.Click("atk_mode_row_4"));
  EXPECT_EQ(bar().GetAtkMenu().GetModeAlert(), alert);  // made once, reused
  alert->OnClickOk();
  h.Step(2);
  EXPECT_EQ(SentModes(), (std::vector<int>{4}));
  EXPECT_FALSE(bar().GetAtkMenu().IsShown());

  ASSERT_TRUE(h.Click("btn_atk_mode"));
  // The buff is still on the role, so it is the mode that skips the question here.
  ASSERT_TRUE(h.Click("atk_mode_row_0"));  // peace goes at once
  EXPECT_EQ(SentModes(), (std::vector<int>{4, 0}));
}

// The under bar shows health plus shield, capped at full: 50 and 20 of 100 give 70, and 80 and 30
// give 100. The over bar stays at 0 until the sum passes the maximum; then it shows the shield's
// own share, 30 for the second example, not the excess of 10. A shield of zero or less hides both
// bars.
TEST(HeadBarShield, OverlayFromCurrentShieldAndMaximum) {
  struct Case {
    std::int64_t current, shield, maximum;
    bool shown;
    double under, over;
  };
  const std::vector<Case> cases = {
      {80, 30, 100, true, 100, 30}, {50, 20, 100, true, 70, 0}, {50, 0, 100, false, 0, 0},
      {50, -5, 100, false, 0, 0},   {0, 20, 0, true, 100, 100},
  };
  for (const Case& c : cases) {
    auto under = engine::LoadingBar::Create();
    auto over = engine::LoadingBar::Create();
    MainuiHeadBar::SetAddHpPane(c.current, c.shield, c.maximum, under.get(), over.get());
    EXPECT_EQ(under->IsVisible(), c.shown) << c.current << "+" << c.shield;
    EXPECT_EQ(over->IsVisible(), c.shown) << c.current << "+" << c.shield;
    // The zeros in the hidden rows only fill the table; a hidden bar's percentage is not checked.
    if (!c.shown) continue;
    EXPECT_DOUBLE_EQ(under->GetPercent(), c.under) << c.current << "+" << c.shield;
    EXPECT_DOUBLE_EQ(over->GetPercent(), c.over) << c.current << "+" << c.shield;
  }
}

TEST_F(HeadBarTest, HpAndMpTextsKeepTheSlashInTheMiddleAndAZeroMaximumReadsOne) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 800);
  // Each number is padded on its outer side to ten characters, so both halves are equally long and
  // the slash stays in the middle: seven spaces before 800, six after 1000.
  EXPECT_EQ(bar().GetHpText()->GetString(), "       800/1000      ");
  EXPECT_DOUBLE_EQ(bar().GetHpBar()->GetPercent(), 80);
  // A maximum of 0 is shown as 1, which gives 3/1 here.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_MP, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MP, 3);
  EXPECT_EQ(bar().GetMpText()->GetString(), "         3/1         ");
  // 800 health and 300 shield pass the maximum of 1000, so the over bar appears with the shield's
  // share, 300 of 1000.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SHIELD_HP, 300);
  EXPECT_TRUE(bar().GetShieldOver()->IsVisible());
  EXPECT_DOUBLE_EQ(bar().GetShieldOver()->GetPercent(), 30);
}

TEST_F(HeadBarTest, OnlyALevelChangeLandingOn101OpensWelfare) {
  ViewPtr<WindowSpy> welfare = MakeView<WindowSpy>(ViewName::Welfare);
  int opened = 0;
  // The check counts each request for the window and refuses it, so a repeated open can be counted
  // without a window left standing from the one before.
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    if (view == ViewName::Welfare) ++opened;
    return ViewManager::FunOpenAnswer{false, ""};
  });
  struct Case {
    std::int64_t level;
    int opened;
  };
  // Without an old level the first value is only a starting point, which is why the first 101
  // opens nothing.
  bar().old_level.reset();
  // A repeated 101 is no change. Going from 100 to 101 opens the window, and so does going from 99
  // to 101 later: the rule applies again each time and does not need a step of exactly one.
  // Leaving 101 for 102 opens nothing.
  for (const Case& c : std::vector<Case>{{101, 0}, {101, 0}, {100, 0}, {101, 1}, {99, 1}, {101, 2}, {102, 2}}) {
    bar().SetMainRoleLevel(c.level);
    EXPECT_EQ(opened, c.opened) << c.level;
    EXPECT_EQ(bar().GetLevelText()->GetString(), std::to_string(c.level));
  }
  // The callback holds a reference to the local counter, so it must be taken out before the test
  // returns.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(HeadBarTest, BattlePowerPlaysOneEffectPerBurstAfterTheFirstTwoSeconds) {
  SceneText::ClearNum();
  // A timer left from the HUD's start would end the quiet period early, so it is stopped and the
  // two seconds run from the first value set below.
  bar().capability_timer.Cancel();
  bar().SetMainRoleCapability(1000);
  bar().SetMainRoleCapability(1100);  // within the first two seconds: the baseline follows
  h.Advance(2.1);
  EXPECT_TRUE(SceneText::GetShownTexts().empty());
  // The effect's old value has moved on to 1100 although no text was shown; the next gain is
  // measured from there.
  EXPECT_EQ(SceneText::GetCapabilityEffect().old_role_capability, 1100);

  bar().SetMainRoleCapability(1200);
  bar().SetMainRoleCapability(1500);
  h.Advance(0.3);
  // This change comes 0.3 seconds after the last two and still belongs to their burst. The single
  // text covers all three: 1600 less the old 1100 is 500, not separate gains of 100, 300 and 100.
  bar().SetMainRoleCapability(1600);
  h.Advance(0.3);
  auto shown = SceneText::GetShownTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->GetString(), "战力 +500");
  // The figure on the head is the newest value, whatever the effect sums up.
  EXPECT_EQ(bar().GetBattleNum()->GetNumber(), 1600);
}

TEST_F(HeadBarTest, TheBuffButtonCountsTheMainRolesGroupsOnly) {
  // The first two share group 7 and count once, group 9 adds one, and group 11 has icon 0 and is
  // left out, which makes 2.
  GiveBuffs({Buff(1, 0, 7, 3), Buff(2, 0, 7, 3), Buff(3, 0, 9, 4), Buff(4, 0, 11, 0)});
  EXPECT_TRUE(bar().GetBuffBtn()->IsVisible());
  EXPECT_EQ(bar().GetBuffCount()->GetString(), "2");
  // The list is emptied behind the head's back. If it answered the event of the other object, it
  // would read the empty list and the count would change.
  GameVoManager::Instance->GetMainRoleVo().buff_list.clear();
  GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, std::int64_t{987654});  // another object
  EXPECT_EQ(bar().GetBuffCount()->GetString(), "2");
  GiveBuffs({});
  EXPECT_FALSE(bar().GetBuffBtn()->IsVisible());
}

TEST_F(HeadBarTest, SimpleModeSlidesTheOwnHeadAboveTheScreenAndBack) {
  const double h_screen = engine::GameScene::Current()->GetScreenSize().height;
  MainuiMultiLayout* head = bar().GetMainRoleLayout();
  ASSERT_NE(head, nullptr);
  // The head rests one head height below the top edge and is parked one above it, so it travels
  // two heights. A missing position becomes -1 and fails the comparison instead of being read as a
  // real place.
  EXPECT_DOUBLE_EQ(head->getPositionY().value_or(-1), h_screen - MainuiHeadBar::kHeadHeight);
  MainuiCtrl::Instance->SetSimpleModel(true);
  // The slide has to be over within 0.3 seconds for the exact end position to match.
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(head->getPositionY().value_or(-1), h_screen + MainuiHeadBar::kHeadHeight);
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(head->getPositionY().value_or(-1), h_screen - MainuiHeadBar::kHeadHeight);
}

TEST_F(HeadBarTest, TheBuffButtonOpensTheTipOfTheShownGroups) {
  engine::logging::Capture log;
  // With no buff to show the call returns false and logs once, so the caller can tell that no tip
  // was opened.
  EXPECT_FALSE(OpenBuffTip({Scene::Instance->GetMainRole()->GetObjId()}));
  EXPECT_EQ(log.Count("OpenBuffTip: no buff to show"), 1u);

  BuffVo shield = Buff(1, 0, 7, 3);
  shield.name = "护盾";
  // 65 seconds from now are printed as 00:01:05. The other buffs keep the default end time, and a
  // row without one leaves its time empty.
  shield.end_time = Status::NowTime + 65;
  // The twin shares group 7 and has no name, so the group's row must take its name and time from
  // the first buff. The hidden one has a group of its own but icon 0, and gets no row.
  BuffVo twin = Buff(2, 0, 7, 3);
  BuffVo hidden = Buff(3, 0, 8, 0);
  BuffVo bless = Buff(4, 0, 9, 5);
  bless.name = "祝福";
  GiveBuffs({shield, twin, hidden, bless});
  ASSERT_TRUE(h.Click("head_btn_buff"));
  ASSERT_NE(GetBuffTipView(), nullptr);
  std::vector<BuffTipRow> rows = BuffTipRows(Scene::Instance->GetMainRole()->GetObjId());
  ASSERT_EQ(rows.size(), 2u);  // one row per shown group
  EXPECT_EQ(rows[0].name, "护盾");
  EXPECT_EQ(rows[0].left, "00:01:05");
  EXPECT_EQ(rows[0].icon, "res/xui/buff/3.png");
  EXPECT_EQ(rows[1].name, "祝福");
  EXPECT_EQ(rows[1].left, "");
  EXPECT_TRUE(BuffTipRows(987654).empty());  // an object the scene does not hold
  ASSERT_TRUE(h.Click(BuffTip::kCloseLayerName));
  // The tip is looked for again only after a step, once the click on its close layer has been
  // worked through.
  h.Step();
  EXPECT_EQ(GetBuffTipView(), nullptr);
}

TEST_F(HeadBarTest, VipGoddessAndRemindFollowTheServer) {
  ViewPtr<WindowSpy> vip = MakeView<WindowSpy>(ViewName::Vip);
  std::vector<std::string> asked;
  // Records which windows were asked for and refuses them all, so the test sees the request
  // without opening anything.
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  ASSERT_TRUE(h.Click("mainrole_vip_entry"));
  EXPECT_EQ(asked, (std::vector<std::string>{std::string(ViewName::Vip)}));
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_VIP_ENTRY_BTN), bar().GetVipEntry());

  GoddessBlessingData::Instance->SetGoddessBlessingBuyState(1);
  GlobalEventSystem::Fire(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE);
  EXPECT_TRUE(bar().GetGoddessBtn()->IsVisible());
  GoddessBlessingData::Instance->SetGoddessBlessingBuyState(0);
  GlobalEventSystem::Fire(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE);
  EXPECT_FALSE(bar().GetGoddessBtn()->IsVisible());

  // The number sent with the group is its remind count: a count above zero lights the effect on
  // the VIP entry.
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::VipView), 2);
  EXPECT_TRUE(bar().GetVipRemindEffect()->IsVisible());

  // On a cross server: the VIP entry floats the cross-server text, the rest stays as it is.
  Globals().IS_ON_CROSSSERVER = true;
  GoddessBlessingData::Instance->SetGoddessBlessingBuyState(1);
  GlobalEventSystem::Fire(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE);
  // Both events are ignored on a cross server. State 1 would have shown the button, and the count
  // of 0 below would have put the effect out; each keeps what it had before.
  EXPECT_FALSE(bar().GetGoddessBtn()->IsVisible());
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::VipView), 0);
  EXPECT_TRUE(bar().GetVipRemindEffect()->IsVisible());
  ASSERT_TRUE(h.Click("mainrole_vip_entry"));
  // The entry is stopped before the unlock check, so the earlier request stays the only one
  // recorded.
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "跨服中无法进行此操作");
  Globals().IS_ON_CROSSSERVER = false;
  // The check writes to a local vector and must not outlive it.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(HeadBarTest, LeavingATankSendsTypeTwoWithoutAnObject) {
  ASSERT_NE(FengShanWarfareCtrl::Instance, nullptr);
  // The leave request is made without an object id; obj_id() then reads 0, which is also what
  // protobuf returns for a field that was not set.
  FengShanWarfareCtrl::Instance->GetFengShanWarfareTakeTank(FengShanWarfareCtrl::kLeaveTank);
  FengShanWarfareCtrl::Instance->GetFengShanWarfareTakeTank(FengShanWarfareCtrl::kTakeTank, 4001);
  auto sent = h.Sent<CSGetFengShanWarfareTakeTank>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].obj_id(), 0);
  EXPECT_EQ(sent[1].type(), 1);
  EXPECT_EQ(sent[1].obj_id(), 4001);
}

TEST_F(HeadBarTest, TheRolesInformationFillsTheWholeOwnHead) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 57);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ENTITY_AVATAR_ID, 10);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  // The attack mode is read only here, never as an attribute change.
  EXPECT_EQ(bar().atk_mode, 0);
  // This event makes the head read the role's data as a whole, so the attributes have to be in
  // place before it is fired.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(bar().atk_mode, 2);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_2.png");
  EXPECT_EQ(bar().GetLevelText()->GetString(), "57");
  EXPECT_EQ(bar().GetVipNum()->GetNumber(), 3);
  EXPECT_TRUE(bar().GetSvipSign()->IsVisible());
  EXPECT_EQ(static_cast<engine::ImageView*>(bar().HeadImg())->GetPath(), "res/xui/head/big_head_11.png");
  // The name is filled in although its text is hidden, so showing it later needs no further read.
  EXPECT_FALSE(bar().GetNameText()->IsVisible());
  EXPECT_EQ(bar().GetNameText()->GetString(), RoleData::Instance->role_vo().name);
  // Unlike the attack mode, the SVIP grade is followed as an attribute change, with no new role
  // information needed.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE, 0);
  EXPECT_FALSE(bar().GetSvipSign()->IsVisible());
}

TEST_F(HeadBarTest, AConfirmedRenameReachesTheHeadsName) {
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  const std::string old_name = bar().GetNameText()->GetString();
  // The confirm carries no name. Without a request waiting there is nothing to apply, and the old
  // name must stay.
  h.Push(SCForceRename());  // a confirm with no rename of ours changes nothing
  h.Step();
  EXPECT_EQ(bar().GetNameText()->GetString(), old_name);

  // The request has to remember the new name until the confirm arrives, because the server's
  // message does not repeat it.
  OtherCtrl::RenameReq(ItemSeries::Empty(), "新名字", false);
  EXPECT_EQ(bar().GetNameText()->GetString(), old_name);  // not before the server's confirm
  h.Push(SCForceRename());
  h.Step();
  EXPECT_EQ(bar().GetNameText()->GetString(), "新名字");
  EXPECT_EQ(RoleData::Instance->role_vo().name, "新名字");
  // The event reads the name from the role's data again. It would bring the old one back if the
  // confirm had changed only the text on the head.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);  // and it stays on the next read
  EXPECT_EQ(bar().GetNameText()->GetString(), "新名字");
}

TEST_F(HeadBarTest, TheLevelRedPacketIconNeedsAnEntryNotYetFetched) {
  LevelRedBagData* data = LevelRedBagData::Instance;
  ASSERT_NE(data, nullptr);
  int changes = 0;
  // The binding ends with the scope, so the handler cannot be called after the counter it refers
  // to is gone.
  ScopedBinding on_change(GlobalEventSystem::Bind(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, [&] { ++changes; }));
  struct Case {
    std::vector<int> states;
    bool shown;
  };
  // An entry of 0 or 1 is enough to show the icon, and entries of 2 and 3 do not count. In the
  // pair 2, 1 the second entry alone decides. An empty list has no entry and shows nothing.
  for (const Case& c : std::vector<Case>{{{}, false}, {{2, 3}, false}, {{2, 1}, true}, {{0}, true}}) {
    SCLevelRedBagDataBack msg;
    for (int st : c.states) msg.add_level_red_bag_data_list(st);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(data->IsShowLevelRedBagIcon(), c.shown) << c.states.size();
  }
  // Each of the four messages raises one change, the empty list included.
  EXPECT_EQ(changes, 4);
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{false, ""};
  });
  // The last message left an entry of 0, which would show the icon, so the refusal of the window
  // alone turns the answer to false.
  EXPECT_FALSE(data->IsShowLevelRedBagIcon());  // the window may not show
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

}  // namespace
