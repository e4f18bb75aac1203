/*
 * Drives the in-game HUD from outside: the tests push server messages, click buttons, flush view
 * keys or fire global events, then read back what the HUD shows. Pushed messages and flushes take
 * effect when the harness is stepped, so a step stands between such a cause and its check.
 * HudInGameTest adds a level change to the common fixture, and HudRouteTest builds on it with
 * scene entry and a reading of the left trackers. Controller, data and scene are reached through
 * shared instances, so what one part of a test sets carries over to its later parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_sbk_act_guide.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_out_simple_pane.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "mainui.pb.h"
#include "role.pb.h"
#include "time.pb.h"
#include "support/floated_texts.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/login_road.h"

namespace {

class HudInGameTest : public InGameTest {
 protected:
  // Changes the level by the server's attribute message, so the HUD hears of it as it would in
  // play. The advert is closed after the step because the pushed message is handled in that step.
  void SetLevel(int level) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(OBJ_ATTR::CREATURE_LEVEL);
    a->set_value(level);
    h.Push(msg);
    h.Step();
    test_support::CloseFirstChargeAdvert(h);
  }
};

TEST_F(HudInGameTest, TheAttackModeMovesOnlyOnTheServersAnswer) {
  MainuiCtrl::Instance->SendSetAttackMode(1);
  MainuiCtrl::Instance->SendSetAttackMode(1);  // the mode in force is asked again
  h.Step();
  auto sent = h.Sent<CSSetPKMode>();
  // Both requests go out, so the client does not filter a repeated mode. The stored mode stays 0
  // until an answer comes.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().mode(), 1);
  EXPECT_EQ(MainuiData::Instance->GetPkMode(), 0);

  engine::logging::Capture cap;
  // The stored mode is already 0, so the value alone could not tell an ignored message from one
  // applied as 0. The absent log line settles it.
  SCPKModeChange no_mode;
  h.Push(no_mode);
  h.Step();
  EXPECT_EQ(MainuiData::Instance->GetPkMode(), 0);
  EXPECT_FALSE(cap.Contains("MainuiCtrl: attack mode"));

  // Ending on 0 shows that a zero which was really set is applied, unlike the message without a
  // mode. The capture keeps its earlier lines, which does no harm because the three modes differ.
  for (int mode : {1, 7, 0}) {
    SCPKModeChange msg;
    msg.set_mode(mode);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(MainuiData::Instance->GetPkMode(), mode);
    EXPECT_TRUE(cap.Contains("MainuiCtrl: attack mode " + std::to_string(mode)));
  }
}

TEST_F(HudInGameTest, TheTeamPaneEntersSimpleModeFromLevel250AndTheExitPaneLeavesIt) {
  MainuiView* view = MainuiCtrl::Instance->GetView();
  engine::Layout* exit_pane = view->GetOutSimple()->GetContainer();
  ASSERT_NE(exit_pane, nullptr);
  EXPECT_FALSE(exit_pane->IsVisible());
  view->GetOutSimple()->SetVisible(true);
  EXPECT_FALSE(exit_pane->IsVisible());  // only while simple mode is on

  // 249 and 250 are the two sides of the limit: the first click is refused with a floated text
  // naming 250, the second is accepted.
  SetLevel(249);
  ASSERT_TRUE(h.Click("btn_simple_model"));
  h.Step();
  EXPECT_FALSE(MainuiCtrl::Instance->GetSimpleModel());
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_NE(floated.back().find("250"), std::string::npos);

  SetLevel(250);
  ASSERT_TRUE(h.Click("btn_simple_model"));
  h.Step();
  EXPECT_TRUE(MainuiCtrl::Instance->GetSimpleModel());
  EXPECT_TRUE(exit_pane->IsVisible());
  ASSERT_TRUE(h.Click("btn_out_simple"));
  h.Step();
  EXPECT_FALSE(MainuiCtrl::Instance->GetSimpleModel());
  EXPECT_FALSE(exit_pane->IsVisible());
}

// The weekly cross-server notice: Wednesday 21:32 for a role of rebirth circle 2 or more.
TEST_F(HudInGameTest, TheCrossServerNoticeOpensOnceAtItsWeeklyMinuteForCircleTwo) {
  MainuiView& hud = *MainuiCtrl::Instance->GetView();
  // Finds the midnight that starts a Wednesday. The loop adds 25 hours and cuts back to midnight:
  // on a day of 25 hours, adding 24 would land on the same date again and the loop would not end.
  std::int64_t wednesday = TimeCtrl::ZeroTimeOf(1800000000);
  while (TimeCtrl::WeekDayOf(wednesday) != 3) wednesday = TimeCtrl::ZeroTimeOf(wednesday + 86400 + 3600);
  // 21 * 3600 + 32 * 60 is 77520 seconds after midnight.
  const std::int64_t moment = wednesday + 21 * 3600 + 32 * 60;
  // The window is one minute, start included and end excluded: 5 and 59 seconds in open the
  // notice, one second before and 60 seconds after do not. Circle 3 opens it and circle 1 does
  // not, so 2 is a minimum. The same minute on Tuesday stays shut. The three opening cases lie in
  // three different weeks, so a notice already shown does not hold back another week's.
  const struct {
    std::int64_t at;
    int circle;
    bool opens;
  } cases[] = {
      {moment + 5, 2, true},
      {moment + 59 + 14 * 86400, 3, true},
      {moment - 1, 2, false},
      {moment + 60, 2, false},
      {moment + 5, 1, false},
      {moment + 5 - 86400, 2, false},
      {moment + 5 + 7 * 86400, 2, true},
  };
  for (const auto& c : cases) {
    // An earlier case may have left its notice open, for instance when it opened against
    // expectation and the close at the end of the loop was skipped. It must not count for this
    // case.
    if (hud.GetTimeOpenAlert() && hud.GetTimeOpenAlert()->IsOpen()) hud.GetTimeOpenAlert()->Close();
    h.Step(2);
    SCServerTime time;
    time.set_server_time(c.at);
    h.Push(time);
    SCMainRoleAttrChange attr;
    auto* a = attr.add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_CIRCLE);
    a->set_value(c.circle);
    h.Push(attr);
    // Time and circle arrive in the same step, before the check is run by hand, so the check sees
    // both new values.
    h.Step();
    hud.FlushTimeOpenTips();
    Alert* alert = hud.GetTimeOpenAlert();
    // A notice that was not created yet counts as closed. A failure prints the offset from the
    // moment in seconds, for example -1.
    EXPECT_EQ(alert && alert->IsOpen(), c.opens) << c.at - moment << " circle " << c.circle;
    // The expectation above does not stop the test, so a missing alert has to be skipped here
    // before it is used.
    if (!c.opens || !alert) continue;
    auto* text = alert->GetNode<engine::RichText>("rich_alert_content");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetElements().size(), 1u);
    EXPECT_EQ(text->GetElements()[0].text, Language::Text("Mainui", "KuaFuTipsDesc"));
    ASSERT_NE(alert->GetNode("btn_alert_cancel"), nullptr);
    EXPECT_FALSE(alert->GetNode("btn_alert_cancel")->IsVisible()) << "one button";
    // Within the same minute a closed notice stays closed.
    alert->Close();
    h.Step(2);
    hud.FlushTimeOpenTips();
    EXPECT_FALSE(alert->IsOpen());
  }
}

}  // namespace

namespace {

class HudRouteTest : public HudInGameTest {
 protected:
  MainuiView* View() { return MainuiCtrl::Instance->GetView(); }
  // Enters a scene through the server's enter message and gives scene and HUD three steps to
  // settle before a test reads them.
  void Enter(int scene) {
    h.Push(test_support::EnterOf(scene, 60, 40));
    h.Step(3);
  }
  // Which of the three left trackers show: task, activity guide, siege guide.
  std::vector<bool> Trackers() {
    return {View()->GetTask()->GetLayout()->isVisible(), View()->GetFbActGuide()->GetLayout()->isVisible(),
            View()->GetSbkActGuide()->IsVisible()};
  }
};

// Type 1 lights the auto-fight button; any other type presses it, unless the role already fights
// on its own.
TEST_F(HudRouteTest, TheOnHookGuideLightsOrPressesTheAutoFightButton) {
  MainuiSkillBar* bar = View()->GetSkillbar();
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  // Both starting states matter: a role already fighting or a button already lit would let the
  // later checks pass without the guide doing anything.
  ASSERT_FALSE(role->GetIsAutoFight());
  ASSERT_FALSE(UiInstanceMgr::GetCircleEffect(bar->GetAutoFightBtn()));
  SCOpenOnHookGuide light;
  light.set_on_hook_type(1);
  h.Push(light);
  h.Step(2);
  EXPECT_TRUE(UiInstanceMgr::GetCircleEffect(bar->GetAutoFightBtn()));
  EXPECT_FALSE(role->GetIsAutoFight());
  // The flush takes the light off the button without pressing it.
  View()->Flush(0, "cancel_skillbar_auto_fight_effect");
  h.Step(2);
  EXPECT_FALSE(UiInstanceMgr::GetCircleEffect(bar->GetAutoFightBtn()));

  SCOpenOnHookGuide press;
  press.set_on_hook_type(2);
  h.Push(press);
  h.Step();
  EXPECT_TRUE(role->GetIsAutoFight());
  // The same message comes again while the role fights on its own. A plain toggle would switch the
  // fight off here.
  h.Push(press);
  h.Step();
  EXPECT_TRUE(role->GetIsAutoFight());  // not pressed off again
}

TEST_F(HudRouteTest, TheSiegeKeysSwitchTheTrackerAndSimpleModeRemembersTheChoice) {
  EXPECT_EQ(Trackers(), (std::vector<bool>{true, false, false}));
  View()->Flush(0, "sbk_act_open");
  h.Step(2);
  EXPECT_EQ(Trackers(), (std::vector<bool>{false, false, true}));
  View()->Flush(0, "sbk_act_close");
  h.Step(2);
  EXPECT_EQ(Trackers(), (std::vector<bool>{true, false, false}));

  // Simple mode hides the three trackers, yet the siege type is still recorded. Leaving the mode
  // shows the siege guide from that record, with no second flush and no step in between.
  MainuiCtrl::Instance->SetSimpleModel(true);
  View()->Flush(0, "sbk_act_open");
  h.Step(2);
  EXPECT_EQ(Trackers(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(View()->GetActivityFbType(), ActiveFbType::Gongcheng);
  MainuiCtrl::Instance->SetSimpleModel(false);
  EXPECT_EQ(Trackers(), (std::vector<bool>{false, false, true}));
}

TEST_F(HudRouteTest, TheSkillBarFlushShowsTheBarExceptInTheBattleRoyale) {
  MainuiSkillBar* bar = View()->GetSkillbar();
  View()->Flush(0, "skillbar_visible", {{"visible", false}});
  h.Step(2);
  EXPECT_FALSE(bar->getLayoutContainer()->isVisible());
  View()->Flush(0, "skillbar_visible", {{"visible", true}});
  h.Step(2);
  EXPECT_TRUE(bar->getLayoutContainer()->isVisible());

  // Without a configured scene the second half would prove nothing, so the test stops here. The
  // scene id is checked again after entering, for the same reason.
  ASSERT_GT(CrossEatChickenCfg::SceneId(), 0);
  Enter(CrossEatChickenCfg::SceneId());
  ASSERT_EQ(Scene::Instance->GetSceneId(), CrossEatChickenCfg::SceneId());
  // The same flush that showed the bar above is refused in this scene.
  View()->Flush(0, "skillbar_visible", {{"visible", true}});
  h.Step(2);
  EXPECT_FALSE(bar->getLayoutContainer()->isVisible());
}

TEST_F(HudRouteTest, TheDeathMaskShowsOnlyInTheMultiTeamArena) {
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_DEAD);
  // The node can be found outside the arena as well, merely hidden, so the pointer is taken once
  // and used again after the scene change.
  engine::Node* mask = View()->GetRootLayout()->TextLayout()->GetChildByName("mainui_death_mask");
  ASSERT_TRUE(mask);
  EXPECT_FALSE(mask->IsVisible());
  EXPECT_EQ(mask->GetLocalZOrder(), 900);

  ASSERT_GT(CrossMutilArenaCfg::SceneId(), 0);
  Enter(CrossMutilArenaCfg::SceneId());
  // Event handlers run inside Fire, so the mask can be read at once without a step.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_DEAD);
  EXPECT_TRUE(mask->IsVisible());
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_REALIVE);
  EXPECT_FALSE(mask->IsVisible());
}

// The guide's bag target is the skill bar's bag button, or the panel's while that one is hidden.
TEST_F(HudRouteTest, TheBagTargetFallsBackToThePanelWhileTheSkillBarsButtonIsHidden) {
  MainuiSkillBarBtn* bag = View()->GetSkillbar()->GetBtn("bag_btn");
  ASSERT_TRUE(bag);
  // Visibility is set by hand, so the result does not depend on how the HUD starts out.
  bag->SetVisible(true);
  const XuiUiNode from_bar = View()->OnGetUiNode(ViewName::Bag);
  ASSERT_TRUE(from_bar);
  EXPECT_NE(from_bar.node, View()->GetNavBtnRight()->GetBtn("bag_btn")->GetView());
  bag->SetVisible(false);
  const XuiUiNode from_panel = View()->OnGetUiNode(ViewName::Bag);
  EXPECT_EQ(from_panel.node, View()->GetNavBtnRight()->GetBtn("bag_btn")->GetView());
  // The panel's button is handed back with the flag false.
  EXPECT_FALSE(from_panel.flag);
}

// The low-frame-rate hint shows only while the scene does not already hide the other roles.
TEST_F(HudRouteTest, TheLowFrameRateHintNeedsTheOtherRolesShown) {
  MainuiSmallParts* parts = View()->GetSmallparts();
  // With the other roles already hidden the warning brings up no hint. Its layout may not exist at
  // this point, and a null layout counts as hidden.
  Scene::Instance->is_pingbi_other_role = true;
  MainuiCtrl::Instance->SetIsLowFpsWarn(true);
  EXPECT_FALSE(parts->GetLowFpsLayout() && parts->GetLowFpsLayout()->isVisible());
  Scene::Instance->is_pingbi_other_role = false;
  // The warning is raised a second time with the same value, and the scene's setting is looked at
  // on that call. Skipping the call as no change would keep the hint away.
  MainuiCtrl::Instance->SetIsLowFpsWarn(true);
  ASSERT_TRUE(parts->GetLowFpsLayout());
  EXPECT_TRUE(parts->GetLowFpsLayout()->isVisible());
  MainuiCtrl::Instance->SetIsLowFpsWarn(false);
  EXPECT_FALSE(parts->GetLowFpsLayout()->isVisible());
}

}  // namespace
