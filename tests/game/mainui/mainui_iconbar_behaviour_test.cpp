/*
 * Runs the icon bar of the live main view and checks what its icons do when they are clicked,
 * reminded, folded or reskinned. A case takes an icon the bar already has or builds one from its
 * own row, then calls the click handler or fires a global event. The outcome is read from the
 * messages sent, the role's walking target, the tab a recording window opened on, or the icon's
 * picture and pulse. The bar reads singletons and global flags, so a value has to be set before
 * the event that makes the bar look at it, and cases that raise the cross-server flag lower it
 * again. Two cases also read the shipped NPC tables, whose rows decide where an icon sends the
 * role.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activity.pb.h"
#include "config/named_tables.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "time.pb.h"

namespace {

// A window that records the tab of each opening and each flush.
class RecordingWindow : public XuiBaseView {
 public:
  // Loading is synchronous so that OpenCallBack can run within the click; the click cases read the
  // opened tabs without advancing a frame.
  explicit RecordingWindow(std::string_view name) : XuiBaseView(name) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
  }
  std::vector<int> opened;
  std::vector<std::pair<int, nlohmann::json>> flushes;

 protected:
  void OpenCallBack() override { opened.push_back(GetShowIndex()); }
  void OnFlush(const nlohmann::json& params, int tab) override { flushes.push_back({tab, params}); }
};

}  // namespace

// Icons made by a test belong to the fixture and are handed out as raw pointers that stay valid
// until it is destroyed. Icons found by area belong to the bar.
class IconbarBehaviourTest : public InGameTest {
 protected:
  MainUiIconbar& Bar() { return *MainuiCtrl::Instance->GetView()->GetIconbar(); }
  MainUiIcon* IconOf(std::string_view area, std::string_view view) {
    // Returns the first icon of that view in the area. A miss records a test failure and returns
    // null, so callers that use the result straight away rely on the icon being there.
    for (MainUiIcon* icon : Bar().GetAreaList(area))
      if (icon->GetData()->view_name == view) return icon;
    ADD_FAILURE() << "no icon of " << view << " in " << area;
    return nullptr;
  }
  // An icon of a record of the test's own, on the top-right area.
  MainUiIcon* MakeIcon(FunIconCfg row) {
    // The vector holds unique_ptr, so its growth does not move the icons and pointers returned
    // earlier stay valid.
    made_.push_back(MainUiIcon::CreateMainuiIcon(Bar().GetAreaLayout("top1"), "01",
                                                 std::make_shared<const FunIconCfg>(std::move(row))));
    return made_.back().get();
  }
  void Remind(std::string_view group, int count) {
    // The count arrives by event and is not set on the icon, so the bar's own handler decides
    // between a pulse and a dot.
    GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(group), count);
  }
  // A removed effect and a hidden one both count as not pulsing.
  static bool Pulses(MainUiIcon* icon) { return icon->GetIconEffect() && icon->GetIconEffect()->IsVisible(); }
  static std::string Picture(MainUiIcon* icon) { return icon->GetIconImg()->GetPath(); }
  // Writing through RoleData is enough to make the bar react: the level case below fires no event
  // of its own.
  void SetAttr(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }

  std::vector<std::unique_ptr<MainUiIcon>> made_;
};

TEST_F(IconbarBehaviourTest, AGuidanceIconAsksTheServerAndKeepsItsEffect) {
  MainUiIcon* icon = IconOf("top2", ViewName::DailyLimitedActivity);
  // The flag is asserted first because it normally costs an icon its effect on click; here the
  // effect must survive it.
  ASSERT_TRUE(icon->GetData()->click_no_eff);
  ASSERT_TRUE(Pulses(icon));
  Bar().OnClickIcon(icon);
  const auto sent = h.Sent<CSActiveGuidanceReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), 1);
  EXPECT_TRUE(Pulses(icon));

  // Without an activity, the same flag removes the effect.
  MainUiIcon* hallow = IconOf("top1", ViewName::Hallow);
  // Hallow gets an effect by hand, so that its removal by the click can be seen.
  hallow->PlayIconEffect(MainUiIconbar::icon_effecId);
  Bar().OnClickIcon(hallow);
  EXPECT_FALSE(Pulses(hallow));
}

TEST_F(IconbarBehaviourTest, ATeleportIconOnlyTeleportsAndClosesBothPanels) {
  RecordingWindow activity(ViewName::Activity);
  Bar().OnClickIcon(IconOf("top1", ViewName::WelfareAndDic));
  ASSERT_TRUE(Bar().GetGroupPanel(1)->isVisible());
  // The first panel was opened by a click; the second is forced visible so that closing both can
  // be observed.
  Bar().GetGroupPanel(2)->setVisible(true);
  FunIconCfg row;
  row.view_name = ViewName::Activity;  // a window of the click table, never reached
  row.teleid = 433;
  Bar().OnClickIcon(MakeIcon(row));
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 433);
  EXPECT_TRUE(activity.opened.empty());
  // An ordinary activity click hides this icon, so its staying visible shows that the teleport
  // kept the click from getting that far.
  EXPECT_TRUE(IconOf("top2", ViewName::Activity)->IsVisible());
  EXPECT_FALSE(Bar().GetGroupPanel(1)->isVisible());
  EXPECT_FALSE(Bar().GetGroupPanel(2)->isVisible());
}

TEST_F(IconbarBehaviourTest, ClicksOpenTheWindowsOfTheirRows) {
  // The rows, not the windows' unlock levels, are under test.
  test_support::OpenEveryWindow();
  RecordingWindow activity(ViewName::Activity), charge(ViewName::ChargeAwardView), vip(ViewName::Vip),
      shop(ViewName::Shop);
  struct Case {
    std::string_view view;
    RecordingWindow* window;
    int tab;
  };
  // The charge-award row takes its page from this index, so 2 must lead to page 2.
  Bar().can_go_welfare_index = 2;
  // Two rows open the same charge window on different tabs, which is why the record of openings is
  // cleared on every pass.
  const Case cases[] = {
      {ViewName::Activity, &activity, TabIndex::activity_target},  // no activity opening
      {ViewName::Gift648View, &charge, TabIndex::charge_award_page4},
      {ViewName::PrivilegeView, &vip, TabIndex::vip_TeQuan},
      {ViewName::ChargeAwardView, &charge, TabIndex::charge_award_page2},  // the rotation's page
      {ViewName::Shop, &shop, 0},
  };
  for (const Case& c : cases) {
    FunIconCfg row;
    row.view_name = std::string(c.view);
    c.window->opened.clear();
    Bar().OnClickIcon(MakeIcon(row));
    ASSERT_EQ(c.window->opened.size(), 1u) << c.view;
    EXPECT_EQ(c.window->opened[0], c.tab) << c.view;
    // The window is closed and given half a second, so that a later row using the same window
    // causes a fresh opening.
    c.window->Close();
    h.Advance(0.5);
  }
  EXPECT_FALSE(IconOf("top2", ViewName::Activity)->IsVisible());  // the activity click hides its icon
}

TEST_F(IconbarBehaviourTest, TheShippedCampNpcListsHoldEveryCampAndTheBountyNpcStandsWhereTheGuideSendsIt) {
  using Cfg = CrossZongHengDaLuNpcCfg;
  const std::string_view lists[] = {Cfg::yabiaoNpc,      Cfg::wujinshilianNpc, Cfg::meirixuanshangNpc,
                                    Cfg::fengshantaiNpc, Cfg::shuijingNpc,     Cfg::kunshouzhidouNpc,
                                    Cfg::huixueNpc};
  for (std::string_view list : lists) {
    // Every list must hold camps 1 to 8, and neighbouring camps must not share an NPC, which would
    // catch a row copied to the next camp.
    for (int camp = 1; camp <= 8; ++camp) {
      const std::optional<NpcLocator> npc = Cfg::ForCamp(list, camp);
      ASSERT_TRUE(npc) << list << " camp " << camp;
      if (camp > 1) {
        EXPECT_NE(npc->npcId, Cfg::ForCamp(list, camp - 1)->npcId) << list << " camp " << camp;
      }
    }
    // Only 0 falls back to camp 1. One past the end and a negative camp yield nothing and are not
    // clamped.
    EXPECT_EQ(Cfg::ForCamp(list, 0), Cfg::ForCamp(list, 1)) << list << ": camp 0 counts as camp 1";
    EXPECT_FALSE(Cfg::ForCamp(list, 9)) << list;
    EXPECT_FALSE(Cfg::ForCamp(list, -1)) << list;
  }
  // This entry is one locator shared by all camps, so it is read with Single and not by camp.
  EXPECT_TRUE(Cfg::Single(Cfg::kuaFuMiJingNpc));

  // The land-war guide's bounty row walks to the same NPC as the bounty icon and task list.
  TablePtr guide = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  ASSERT_TRUE(guide && guide->is_array());
  const nlohmann::json* bounty = nullptr;
  // The pointer refers into the table, which the local TablePtr keeps alive for the checks below.
  for (const nlohmann::json& row : *guide)
    if (row.value("id", 0) == 6) bounty = &row;
  ASSERT_TRUE(bounty && bounty->contains("npcs"));
  ASSERT_EQ((*bounty)["npcs"].size(), 8u);
  for (int camp = 1; camp <= 8; ++camp) {
    // Camps count from 1 and the array from 0, so camp 8 is element 7.
    const nlohmann::json& n = (*bounty)["npcs"][static_cast<std::size_t>(camp - 1)];
    // A field missing from the row reads as 0, so it shows up as a mismatch for that camp and does
    // not throw.
    EXPECT_EQ(Cfg::ForCamp(Cfg::meirixuanshangNpc, camp),
              (NpcLocator{n.value("npcId", 0), n.value("sceneId", 0), n.value("x", 0), n.value("y", 0)}))
        << "camp " << camp;
  }
}

TEST_F(IconbarBehaviourTest, ACampIconWalksToTheNpcOfTheRolesCampForEveryCamp) {
  // Every list stands near the role in this scene; NPC base + n is camp n's.
  MainRole& me = *Scene::Instance->GetMainRole();
  const TilePoint at = me.GetLogicPos();
  // The bases are ten apart and there are eight camps, so each NPC id names one icon and one camp:
  // 304 is the escort icon for camp 4, 326 the daily-reward icon for camp 6.
  const struct {
    std::string_view view, list;
    int base;
  } icons[] = {{ViewName::CrossServiceEscortView, CrossZongHengDaLuNpcCfg::yabiaoNpc, 300},
               {ViewName::CrossServerEndlessTrainView, CrossZongHengDaLuNpcCfg::wujinshilianNpc, 310},
               {ViewName::CrossServerDailyRewdView, CrossZongHengDaLuNpcCfg::meirixuanshangNpc, 320},
               {ViewName::FengShanWarfareView, CrossZongHengDaLuNpcCfg::fengshantaiNpc, 330},
               {ViewName::ManyPeoplePkView, CrossZongHengDaLuNpcCfg::shuijingNpc, 340},
               {ViewName::KunShouZhiDouView, CrossZongHengDaLuNpcCfg::kunshouzhidouNpc, 350}};
  nlohmann::json cfg = nlohmann::json::object();
  for (const auto& i : icons) {
    nlohmann::json camps = nlohmann::json::array();
    // Far enough that no press arrives at once (the escort NPC's arrival opens its window).
    for (int c = 1; c <= 8; ++c) camps.push_back({{"npcId", i.base + c}, {"sceneId", 1}, {"x", at.x + 8}, {"y", at.y}});
    cfg[std::string(i.list)] = camps;
  }
  // A single object and not an array, matching the entry that is the same for every camp.
  cfg["kuaFuMiJingNpc"] = {{"npcId", 361}, {"sceneId", 1}, {"x", at.x + 2}, {"y", at.y}};
  ScopedNamedTable table("CrossZongHengDaLuNpcCfg");
  // From here on the clicks resolve NPCs from these rows and not from the shipped ones.
  table.Set(std::make_shared<const nlohmann::json>(cfg));

  // Each click starts with no path and with auto-fight on. Otherwise the walk of the previous
  // click could satisfy the checks, and the switch to auto-fight off would prove nothing.
  const auto click = [&](std::string_view view, std::int64_t camp) {
    SetAttr(OBJ_ATTR::ACTOR_CAMP, camp);
    me.ClearPathInfo();
    me.SetIsAutoFight(true);
    FunIconCfg row;
    row.view_name = std::string(view);
    Bar().OnClickIcon(MakeIcon(row));
  };
  // Camp 0 stands for a role without a camp and goes to camp 1's NPC, so the escort icon gives 301
  // for camp 0 and 308 for camp 8.
  for (const auto& i : icons)
    for (std::int64_t camp : {0, 4, 6, 8}) {
      click(i.view, camp);
      EXPECT_FALSE(me.GetIsAutoFight()) << i.view << " camp " << camp;
      EXPECT_EQ(me.GetMoveEndType(), MoveEndType::NpcTask) << i.view << " camp " << camp;
      EXPECT_EQ(me.GetMoveEndTarget(), i.base + (camp == 0 ? 1 : camp)) << i.view << " camp " << camp;
    }
  // Camp 7 has no meaning for this icon; the target must still be the one shared NPC.
  click(ViewName::CrossBossMiJingView, 7);
  EXPECT_EQ(me.GetMoveEndTarget(), 361) << "one secret-land NPC for every camp";

  // No row exists for camp 9. Auto-fight staying on shows that the click gave up before it
  // interrupted the role.
  click(ViewName::CrossServiceEscortView, 9);
  EXPECT_TRUE(me.GetIsAutoFight()) << "a camp past the lists walks nowhere";
  EXPECT_FALSE(me.GetIsPathing());
}

TEST_F(IconbarBehaviourTest, TheForestAndGemIconsWalkToTheNpcsOfTheLandWarRowsThreeAndFive) {
  // The shipped rows: the forest-soul NPC on row 3, the gem NPC on row 5.
  const struct {
    int row;
    int npc;
  } shipped[] = {{3, 160}, {5, 182}};
  // The shipped rows are read before the scoped table below takes their place.
  for (const auto& c : shipped) {
    const auto info = CrossServiceZongHengDaLuData::GetActInfo(c.row);
    ASSERT_TRUE(info && info->npc) << c.row;
    EXPECT_EQ(info->npc->id, c.npc) << c.row;
  }
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActInfo(99)) << "no such row";

  MainRole& me = *Scene::Instance->GetMainRole();
  const TilePoint at = me.GetLogicPos();
  ScopedNamedTable guide("CrossZongHengDaLuActivityGuideCfg");
  // The id 5 appears twice. The lookup must stop at the first match, so the gem icon walks to 182
  // and never to 999.
  guide.Set(std::make_shared<const nlohmann::json>(nlohmann::json::array(
      {nlohmann::json{{"id", 3}, {"npc", {{"scene", 1}, {"posx", at.x + 2}, {"posy", at.y}, {"id", 160}}}},
       nlohmann::json{{"id", 5}, {"npc", {{"scene", 1}, {"posx", at.x + 3}, {"posy", at.y}, {"id", 182}}}},
       nlohmann::json{{"id", 5}, {"npc", {{"scene", 1}, {"posx", at.x + 4}, {"posy", at.y}, {"id", 999}}}}})));
  const struct {
    std::string_view view;
    std::int64_t npc;
  } cases[] = {{ViewName::CrossZongHengDaLuCongLinView, 160}, {ViewName::CrossServerGemNpcView, 182}};
  for (const auto& c : cases) {
    FunIconCfg row;
    row.view_name = std::string(c.view);
    // Cleared on each pass so that the second icon cannot pass on the first one's walk.
    me.ClearPathInfo();
    me.SetIsAutoFight(true);
    Bar().OnClickIcon(MakeIcon(row));
    EXPECT_FALSE(me.GetIsAutoFight()) << c.view;
    EXPECT_EQ(me.GetMoveEndType(), MoveEndType::NpcTask) << c.view;
    EXPECT_EQ(me.GetMoveEndTarget(), c.npc) << c.view << ": the first row of the id";
  }
}

TEST_F(IconbarBehaviourTest, PulsingIconsFollowTheirCounts) {
  MainUiIcon* boss = IconOf("top2", ViewName::Boss);  // is_circle
  // The group name comes from the icon's own row, so the test follows the config if the group
  // changes.
  const std::string group = boss->GetData()->remind_group;
  Remind(group, 3);
  EXPECT_TRUE(Pulses(boss));
  boss->RemoveIconEffect();  // so that "not touched" shows
  Remind(group, 1);
  EXPECT_FALSE(Pulses(boss));  // 1 is below the stored 3: left as it is
  // The previous count of 1 was stored even though it left the effect alone, so 2 now counts as a
  // rise and pulses again.
  Remind(group, 2);
  EXPECT_TRUE(Pulses(boss));  // above the stored 1
  Remind(group, 0);
  EXPECT_FALSE(Pulses(boss));
  EXPECT_FALSE(boss->IsInRemind());

  MainUiIcon* explore = IconOf("top2", ViewName::Explore);  // is_circle and is_point_first
  const std::string point_first = explore->GetData()->remind_group;
  // For an icon that is also point-first, 2 pulses without a dot, while 1 shows the dot and no
  // pulse.
  Remind(point_first, 2);
  EXPECT_TRUE(Pulses(explore));
  EXPECT_FALSE(explore->IsInRemind());
  Remind(point_first, 1);
  EXPECT_FALSE(Pulses(explore));
  EXPECT_TRUE(explore->IsInRemind());

  MainUiIcon* hallow = IconOf("top1", ViewName::Hallow);  // a plain dot
  // An icon with neither flag ignores the size of the count: any of these non-zero values means a
  // dot, and 0 clears it.
  Remind(RemindGroupName::HallowView, 4);
  EXPECT_TRUE(hallow->IsInRemind());
  Remind(RemindGroupName::HallowView, 0);
  EXPECT_FALSE(hallow->IsInRemind());
}

TEST_F(IconbarBehaviourTest, TheFoldArrowDotCountsOnlyFoldedTopRightIcons) {
  MainUIArrowBtn* arrow = Bar().GetToggle();
  // Folds the area first, because the arrow carries a dot only while icons are hidden behind it.
  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  ASSERT_FALSE(arrow->GetInOn());
  // The groups that must not count come first, one at a time. The dot is still off before Hallow's
  // event, so its appearance is due to Hallow alone.
  Remind(IconOf("botMid", ViewName::Welkin)->GetData()->remind_group, 1);
  EXPECT_FALSE(arrow->GetRemindVis());
  Remind(RemindGroupName::WelfareView, 1);  // a group-panel icon has no area
  EXPECT_FALSE(arrow->GetRemindVis());
  Remind(RemindGroupName::OpenServiceAcitivityView, 1);  // always shown
  EXPECT_FALSE(arrow->GetRemindVis());
  Remind(RemindGroupName::HallowView, 1);
  EXPECT_TRUE(arrow->GetRemindVis());
  // Hallow's reminder is still raised here, so the dot goes out because of the unfolding and not
  // because the count changed.
  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  EXPECT_FALSE(arrow->GetRemindVis());  // expanded: never a dot
}

TEST_F(IconbarBehaviourTest, TheBattleRoyaleFoldsTheIconsWithoutTheControllersToggle) {
  // Set before the bar is called and the scene events fire, so that they are handled as on a cross
  // server.
  Globals().IS_ON_CROSSSERVER = true;
  Bar().OnCheckCrossServiceJingji(true);
  ASSERT_TRUE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  // An id one above SceneId() also counts as the battle royale. The arrow disappears and the icons
  // fold, yet the controller's toggle keeps its value, so the two must be checked separately.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, CrossEatChickenCfg::SceneId() + 1, 0);
  h.Advance(0.3);
  EXPECT_FALSE(Bar().GetToggle()->GetView()->IsVisible());
  EXPECT_FALSE(Bar().GetToggle()->GetInOn());
  EXPECT_FALSE(IconOf("crossServic_jingji", ViewName::CrossLeagueView)->IsVisible());
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_topright_is_toggle);

  // Scene 164 does go through the controller's toggle, in contrast to the battle royale; scene 100
  // then brings back both the toggle and the arrow.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 164, 0);
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 100, 0);
  EXPECT_TRUE(Bar().GetToggle()->GetView()->IsVisible());
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  // Lowered before the last events, so that the home rules decide them.
  Globals().IS_ON_CROSSSERVER = false;

  // At home, scene kinds 1 and 2 fold the area.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 2);
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_topright_is_toggle);
}

TEST_F(IconbarBehaviourTest, TheTutorialFindsTopRightIconsOrTheHeadWhileTheyAreHidden) {
  XuiUiNode hallow = Bar().OnGetUiNode(ViewName::Hallow);
  EXPECT_EQ(hallow.node, IconOf("top1", ViewName::Hallow)->GetView()->TextureLayout());
  EXPECT_TRUE(hallow.flag);
  // The flag stays true although no node is found: it tells that the top-right icons are showing,
  // not that the search succeeded.
  XuiUiNode none = Bar().OnGetUiNode(ViewName::Welkin);  // not in top1 or top2
  EXPECT_FALSE(none.node);
  EXPECT_TRUE(none.flag);
  Globals().IS_ON_CROSSSERVER = true;
  // Changing the global tells nobody, so the event is needed before the bar hides the icons and
  // falls back to the head button.
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  XuiUiNode head = Bar().OnGetUiNode(ViewName::Hallow);
  EXPECT_EQ(head.node, MainuiCtrl::Instance->GetView()->GetHeadbarBtn());
  EXPECT_FALSE(head.flag);
  // Lowered again because the flag is global and not part of the bar.
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(IconbarBehaviourTest, TheDayCounterReskinsTheBossAndOperatedActivityIcons) {
  // The clock is fixed before any reskin, because the boss picture depends on the weekday: Sunday
  // is day 0, which matches the boss_icon_0 expected below.
  SCTimeAck ack;
  ack.set_server_time(1704628800);  // Sunday 12:00 UTC
  h.Push(ack);
  h.Step();
  const struct {
    int week;
    const char* res;
  } cases[] = {{1, "67"}, {2, "67"}, {3, "68"}, {4, "67"}};
  MainUiIcon* op = Bar().GetIconByNodeName(CommonButtonType::NAV_OPERATEACT_BTN);
  ASSERT_TRUE(op);
  // Only week 3 shows 68. Week 4 returning to 67 shows that the picture is worked out afresh on
  // each event and not merely switched once.
  for (const auto& c : cases) {
    // A plain field write, which the bar cannot notice; the event after it makes the bar read the
    // new week.
    OtherData::Instance->open_server_week = c.week;
    GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
    EXPECT_NE(Picture(op).find(std::string("icon_") + c.res + "_img"), std::string::npos) << c.week;
  }
  EXPECT_NE(Picture(IconOf("top2", ViewName::Boss)).find("boss_icon_0"), std::string::npos);

  // From day 8 the pet-gift and turntable icons stop pulsing.
  MainUiIcon* turntable = Bar().GetIconByNodeName(CommonButtonType::NAV_TURNTABLE_BTN);
  // The pulse is asserted beforehand, so that its absence afterwards is the work of day 8.
  ASSERT_TRUE(Pulses(turntable));
  OtherData::Instance->open_server_day = 8;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_FALSE(Pulses(turntable));
}

TEST_F(IconbarBehaviourTest, ReskinsFollowTheEventAndTheLevel) {
  MainUiIcon* collect = Bar().GetIconByNodeName(CommonButtonType::NAV_COLLECT_TASK_BTN);
  // The event names the button and the new resource number, and 175 becomes part of the picture's
  // file name.
  GlobalEventSystem::Fire(MainUIEventType::ICON_SHOW_CHANGE, std::string(CommonButtonType::NAV_COLLECT_TASK_BTN),
                          std::string("175"));
  EXPECT_NE(Picture(collect).find("icon_175_img"), std::string::npos);
  // A name that no icon has must simply be ignored; the step passes if the call returns and the
  // case goes on.
  GlobalEventSystem::Fire(MainUIEventType::ICON_SHOW_CHANGE, std::string("NO_SUCH_BTN"), std::string("1"));

  MainUiIcon* welfare = Bar().GetIconByNodeName(CommonButtonType::NAV_WELFARE_GROUP_BTN);
  const struct {
    int level;
    const char* res;
  } cases[] = {{100, "75"}, {101, "46"}, {99, "75"}};
  // The picture changes above level 100, not at it. Going from 101 down to 99 checks that it also
  // changes back.
  for (const auto& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_NE(Picture(welfare).find(std::string("icon_") + c.res + "_img"), std::string::npos) << c.level;
  }
}

TEST_F(IconbarBehaviourTest, ASecondRoleInfoLeavesOneTimerPerCheck) {
  MainUiIconbarTimed& timed = *Bar().GetTimedIcons();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // The count covers every timer in the game, so it is compared with itself after a second role
  // info and not with a fixed number.
  const std::size_t once = TimerQuest::Current()->Count();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TimerQuest::Current()->Count(), once);
  for (const char* c : {"levelup", "activity", "double_knife", "timelimit_task"})
    EXPECT_TRUE(timed.PendingDelay(c)) << c;
  // A delay of 0 means the check is due on the next tick, not that it is missing; an unarmed check
  // would have no delay.
  EXPECT_EQ(timed.PendingDelay("double_knife"), 0.0);
  EXPECT_TRUE(Bar().GetStateIcons()->IsWelfareRotationArmed());
  h.Step(2);
  EXPECT_EQ(timed.PendingDelay("double_knife"), 1.0);            // ran on the next tick, again each second
  EXPECT_TRUE(Bar().GetStateIcons()->IsWelfareRotationArmed());  // again in 300 s
  EXPECT_EQ(timed.PendingDelay("timelimit_task"), 10.0);
  // Read as a starting point because the counter is global and may already have moved.
  const int runs = Globals().Slot<IconbarCheckCounters>().timelimit_task;
  // 10.5 s covers one period of 10 s but not two. A second timer left behind by the repeated role
  // info would make the count rise by 2.
  h.Advance(10.5);
  EXPECT_EQ(Globals().Slot<IconbarCheckCounters>().timelimit_task, runs + 1);  // its one pending run
}
