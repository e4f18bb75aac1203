/*
 * Builds the root view of the main HUD from a controller of its own and checks how it creates its
 * parts and passes events on to them. Opening the view for the first time creates the parts and
 * only then announces that loading is complete; later opens reuse them. Most tests call Build,
 * fire a global event and read either the state of the view or the names that route_probe noted.
 * The event handlers are bound during that first open, so an event fired earlier reaches no part.
 * The timed tests move the clock by hand to land inside and after a transition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/common/window_fixture.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/cross_pane_router.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_boss_refresh_btn_tips.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_common_progress_bar.h"
#include "game/mainui/mainui_cross_back_btn.h"
#include "game/mainui/mainui_cross_boss_mijing_pane.h"
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
#include "game/mainui/mainui_crossserver_guide.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_fight_state_effect.h"
#include "game/mainui/mainui_func_note_view.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_joystick.h"
#include "game/mainui/mainui_land_gift_tips.h"
#include "game/mainui/mainui_lucky_rate_tips.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_npc_name_board.h"
#include "game/mainui/mainui_obj_target_name_board.h"
#include "game/mainui/mainui_out_simple_pane.h"
#include "game/mainui/mainui_particle_effect.h"
#include "game/mainui/mainui_red_bag_tips.h"
#include "game/mainui/mainui_role_range.h"
#include "game/mainui/mainui_role_top_tips.h"
#include "game/mainui/mainui_sbk_act_guide.h"
#include "game/mainui/mainui_simple_chat.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/mianui_cross_actibity_tips.h"
#include "game/mainui/supply_contention_score_ctrl.h"

namespace {

// The constructor creates the controller and its view but opens nothing, so a test can look at the
// state before the parts exist.
class HudRootTest : public WindowTest {
 protected:
  HudRootTest() {
    ctrl_ = std::make_unique<MainuiCtrl>();
    view_ = ctrl_->GetView();
  }
  // Ends the controller while the rest of the fixture is still alive. Left to the implicit order,
  // routes_ would be destroyed before ctrl_, as it is declared later, although the view's probe
  // writes to it.
  ~HudRootTest() override { ctrl_.reset(); }

  // The probe is set after Open, so routes_ holds nothing from the build itself.
  void Build() {
    view_->Open(0);
    view_->route_probe = [this](std::string_view what) { routes_.emplace_back(what); };
  }

  std::unique_ptr<MainuiCtrl> ctrl_;
  // Not owned: it belongs to ctrl_ and must not be used after that is reset.
  MainuiView* view_ = nullptr;
  std::vector<std::string> routes_;
};

// Turns a list of types into their type_info addresses. These objects live as long as the program,
// so the pointers stay valid.
template <class... T>
std::vector<const std::type_info*> Types() {
  return {&typeid(T)...};
}

// The order is checked as well as the set, so a part that is added or moved in the view has to be
// added or moved in this list too.
TEST_F(HudRootTest, TheFirstOpenBuildsThePartsInOrderAndAnnouncesBeforeItReturns) {
  const auto expected =
      Types<MainuiTask, MainuiCrossserverGuide, MainuiRoleRange, MainuiFuncNoteView, MainuiLandGiftTips,
            MainuiParticleEffect, MainUiIconbar, MainuiHeadBar, MainuiOutSimplePane, MainuiSkillBar, MainuiNavBtnRight,
            MainuiHpMpBar, MainuiSmallParts, MainuiChat, MainuiSimpleChat, MainuiJoystick, MainuiFightStateEffect,
            MainuiFbActGuide, MainuiSbkActGuide, MainuiNpcNameBoard, MainuiObjTargetNameBoard, MainuiCommonProgressBar,
            MainuiLuckyRateTips, MianuiCrossActibityTips, MainuiCrossBackBtn, MainuiCrossChiJiStateView,
            MainuiCrossChiJiSkillView, MainuiBossRefreshBtnTips, MainuiCrossService3v3Map,
            MainuiCrossService3v3LeftPane, MainuiCrossService3v3RevivePane, MainUiRedBagTips, MainuiRoleTopTips,
            MainuiCrossBossMijingPane, MainUiCrossServiceZongHengDaLuLeftPane, MainUiCrossServiceZongHengDaLuHpPane,
            MainUiCrossEndlessTrainBottTip, MainUiCrossServiceKunShouZhiDiPane>();

  std::vector<const std::type_info*> at_announce;
  int announced = 0;
  // The handler runs inside Open and copies the list at that very moment. Checking the list after
  // Open returned could not tell whether the announcement had come too early.
  ScopedBinding b(GlobalEventSystem::Bind(MainUIEventType::MAINUI_LOAD_COMPLETE, [&] {
    ++announced;
    for (const auto& p : view_->GetPartList()) {
      // Binding a reference first gives typeid a plain name, with no pointer call inside it. For a
      // polymorphic class it yields the type of the actual part, not MainuiPart.
      const auto& part = *p;
      at_announce.push_back(&typeid(part));
    }
  }));
  EXPECT_EQ(view_->GetPartList().size(), 0u);
  EXPECT_EQ(view_->GetIconbar(), nullptr);
  view_->Open(0);
  ASSERT_EQ(announced, 1);
  // Stops the test on a different length, since the loop below uses one index for both lists.
  ASSERT_EQ(at_announce.size(), expected.size());
  // Compares the type_info objects and not their addresses, because one type may have more than
  // one such object. The message counts parts from 1.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(*at_announce[i], *expected[i]) << "part " << i + 1;
  ASSERT_NE(view_->GetGatherBar(), nullptr);
  ASSERT_NE(view_->GetCrossPaneRouter(), nullptr);  // a helper after the parts, not one of them
  // The pair comes as skill, then state, the reverse of the order in which the two parts are
  // built.
  auto [skill, state] = view_->GetChiJiViews();
  EXPECT_NE(skill, nullptr);
  EXPECT_NE(state, nullptr);

  // Later opens and closes only show and hide.
  const MainuiPart* first = view_->GetPartList().front().get();
  view_->Close();
  Frame();
  view_->Open(0);
  view_->SetVisible(false);
  view_->Open(0);
  Frame();
  EXPECT_EQ(announced, 1);
  ASSERT_EQ(view_->GetPartList().size(), expected.size());
  EXPECT_EQ(view_->GetPartList().front().get(), first);
}

// The event names a group and a number, but the route is the same chain of parts; the probe notes
// each part as it is reached.
TEST_F(HudRootTest, AReminderGroupReachesTheSevenPartsInOrder) {
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("group_bag"), 3);
  EXPECT_TRUE(routes_.empty());  // not bound before the build
  Build();
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("group_bag"), 3);
  EXPECT_EQ(routes_,
            (std::vector<std::string>{"iconbar", "headbar", "navbtn_right", "task", "skillbar", "chat", "smallparts"}));
}

// Activity 35 hides the icon bar for both panel types tried, while activity 12 leaves it alone.
// The close event carries no record, so the view can't tell which panel went and shows the bar
// after any of them.
TEST_F(HudRootTest, TheSupplyContentionPanelHidesTheIconBarUntilAnyClose) {
  Build();
  // SentStates is static and may already hold entries, so the test counts from its present size.
  const std::size_t sent_before = SupplyContentionScoreCtrl::SentStates().size();
  struct Case {
    int act_id;
    int panel_type;
    bool hides;
  };
  for (const Case& c : {Case{35, 1, true}, Case{35, 2, true}, Case{12, 1, false}}) {
    routes_.clear();
    ActivityGuidePanelRecord rec;
    rec.actId = c.act_id;
    rec.panel_type = c.panel_type;
    GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(rec));
    // Looks at the first route alone, so anything noted after it does not matter here.
    const bool hid = !routes_.empty() && routes_.front() == "iconbar.SetShowIconbar(false)";
    EXPECT_EQ(hid, c.hides) << "act " << c.act_id << " panel " << c.panel_type;
    routes_.clear();
    GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
    // Expected after activity 12 too, although its opening hid nothing.
    EXPECT_EQ(routes_,
              (std::vector<std::string>{"iconbar.SetShowIconbar(true)", "smallparts.SetShowSupplyContention(false)"}));
  }
  const auto& sent = SupplyContentionScoreCtrl::SentStates();
  // Three opens and three closes add two entries, as many as there were opens that hid the bar.
  ASSERT_EQ(sent.size(), sent_before + 2);
  EXPECT_TRUE(sent.back());
}

// A TypeOne panel leaves the chat strip and the Task type untouched. NotType sets the toggle and
// the Common type, and the close puts both back.
TEST_F(HudRootTest, ThePlainGuidePanelTucksTheChatStripAndTheCloseBringsItBack) {
  Build();
  ActivityGuidePanelRecord boss_home;
  boss_home.panel_type = ActivePanelType::TypeOne;
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL,
                          std::make_shared<ActivityGuidePanelRecord>(boss_home));
  EXPECT_FALSE(ctrl_->mainui_chat_is_toggle);
  EXPECT_EQ(view_->GetActivityFbType(), ActiveFbType::Task);

  ActivityGuidePanelRecord guide;
  guide.panel_type = ActivePanelType::NotType;
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(guide));
  EXPECT_TRUE(ctrl_->mainui_chat_is_toggle);
  EXPECT_EQ(view_->GetActivityFbType(), ActiveFbType::Common);
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  EXPECT_FALSE(ctrl_->mainui_chat_is_toggle);
  EXPECT_EQ(view_->GetActivityFbType(), ActiveFbType::Task);
}

// The press comes once at 0.25 s, while the menu is still moving, and once at 0.5 s, when it has
// finished. The second press shows that the first was refused because of its timing alone.
TEST_F(HudRootTest, APortraitPressDuringTheMenuTransitionOpensNothing) {
  // Declared before the view that keeps its address, so it outlives that view.
  std::vector<std::string> log;
  TestView role(&log, ViewName::Role);
  Build();
  view_->ShowMenu();
  EXPECT_TRUE(view_->IsActioning());
  Advance(0.25);
  view_->OnClickHead();
  EXPECT_FALSE(views_->IsOpen(ViewName::Role));
  Advance(0.25);
  EXPECT_FALSE(view_->IsActioning());
  view_->OnClickHead();
  EXPECT_TRUE(views_->IsOpen(ViewName::Role));
}

TEST_F(HudRootTest, GatheringFillsTheBarOverItsSeconds) {
  Build();
  GlobalEventSystem::Fire(OtherEventType::GATHER_EVENT, 2.0);
  GatherBar* bar = view_->GetGatherBar();
  ASSERT_TRUE(bar->IsOpen());
  Advance(1);
  EXPECT_NEAR(bar->GetPercent(), 50, 5);
  Advance(1.25);
  EXPECT_FALSE(bar->IsOpen());
}

}  // namespace
