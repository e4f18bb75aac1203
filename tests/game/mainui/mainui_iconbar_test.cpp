#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/scene_event_type.h"
#include "engine/log.h"
#include "engine/log_testing.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class IconbarTest : public InGameTest {
 protected:
  // Every icon of the rows may show unless a test says otherwise (the identity check's switch
  // is off in the fixture, so its rule is offered too).
  void SetUp() override {
    InGameTest::SetUp();
    test_support::RaiseRoleForEveryEntry();
    test_support::OfferWindows({ViewName::FcmIdent, ViewName::ChargeFirst, ViewName::PetZuLin,
                                ViewName::TimeLimitTaskView, ViewName::CollectTaskView, ViewName::BackStageActivity,
                                ViewName::QQService, ViewName::ChargeAwardView, ViewName::GodGiftView,
                                ViewName::TurntableView, ViewName::OperateActivity, ViewName::PetPrettyGift,
                                ViewName::LevelRefineView, ViewName::LimitGiftBagView, ViewName::TimeDiscountView});
    MainuiCtrl::Instance->GetView()->GetIconbar()->UpdateIconPos();
    h.Step();  // the relayouts the level rise asked for
    test_support::CloseFirstChargeAdvert(h);
    // The risen role's cross-activity icon claims top1's first slot; these tests check the rows'
    // own arithmetic, and the claim has its test below.
    Bar().SetTop1FirstRowShort(false);
  }
  MainUiIconbar& Bar() { return *MainuiCtrl::Instance->GetView()->GetIconbar(); }
  MainUiIcon* IconOf(std::string_view area, std::string_view view) {
    for (MainUiIcon* icon : Bar().GetAreaList(area))
      if (icon->GetData()->view_name == view) return icon;
    ADD_FAILURE() << "no icon of " << view << " in " << area;
    return nullptr;
  }
  static double X(MainUiIcon* icon) { return icon->GetPosition().x; }
  // The area's icons whose windows may show, in list order.
  std::vector<MainUiIcon*> AllowedIcons(std::string_view area) {
    std::vector<MainUiIcon*> out;
    for (MainUiIcon* icon : Bar().GetAreaList(area))
      if (ViewManager::Instance->CanShowUi(icon->GetData()->view_name, icon->GetData()->view_index))
        out.push_back(icon);
    return out;
  }
};

TEST_F(IconbarTest, RowsFillTheirSlotsRightToLeftAndWrap) {
  ASSERT_TRUE(MainuiCtrl::Instance->GetView()->GetIconbar());
  struct Case {
    std::string_view area, view;
    engine::Vec2 slot;
  };
  const Case cases[] = {
      {"top1", ViewName::Shop, {530, 160}},
      {"top1", ViewName::Hallow, {230, 160}},
      {"top1", ViewName::TimeLimitTaskView, {80, 160}},  // the 7th ends top1's own row
      {"top2", ViewName::Activity, {602, 77}},
      {"top2", ViewName::OperateActivity, {602 - 75 * 9, 77}},
      // Top2's row is full, so nothing stands beside it: the 8th on take the row above the role.
      {"top1", ViewName::CollectTaskView, {530, -7}},
      {"top1", ViewName::DiamondsRecoveryView, {455, -7}},
      {"top1", ViewName::BackStageActivity, {380, -7}},
      {"top1", ViewName::RechargeRebateView, {305, -7}},
      {"top2", ViewName::ActivityCalendar, {155, -7}},  // keeps the row's last place
      {"topLeft", ViewName::LevelRefineView, {0, 0}},
      {"topLeft", ViewName::DoubleKnifeAdvertsView, {90, 0}},
      {"botMid", ViewName::Welkin, {760, 430}},
  };
  for (const Case& c : cases) {
    MainUiIcon* icon = IconOf(c.area, c.view);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetPosition(), c.slot) << c.view;
    EXPECT_TRUE(icon->IsVisible()) << c.view;
  }
  // The 12th takes the last free place; the row is full then and the rest waits hidden.
  const std::vector<MainUiIcon*> allowed = AllowedIcons("top1");
  ASSERT_GE(allowed.size(), 12u);
  EXPECT_EQ(allowed[11]->GetPosition(), (engine::Vec2{230, -7}));
  for (std::size_t i = 12; i < allowed.size(); ++i)
    EXPECT_FALSE(allowed[i]->IsVisible()) << allowed[i]->GetData()->view_name;
  // Top2's icons past its row come after top1's: none has a place left.
  for (std::string_view view : {ViewName::PetPrettyGift, ViewName::MoHunMiBaoView, ViewName::OptionalTurntableView})
    EXPECT_FALSE(IconOf("top2", view)->IsVisible()) << view;
  // The group panels hang under their parent icons.
  EXPECT_EQ(Bar().GetGroupPanel(1)->getPosition(), (engine::Vec2{455, 60}));
  EXPECT_EQ(Bar().GetGroupPanel(2)->getPosition(), (engine::Vec2{305, 60}));
  // A row with an activity is laid out only while a cross-server activity opens.
  Bar().UpdateTop2Icons();
  EXPECT_FALSE(IconOf("top2", ViewName::DailyLimitedActivity)->IsVisible());
}

// Top2's icons past its own row stand on the places of the row above the role that top1 leaves
// free, right to left, a place apart after a corner tag; top1 taking a place moves them on.
TEST_F(IconbarTest, TopTwosIconsPastItsRowTakeThePlacesTopOneLeavesFree) {
  std::set<std::string, std::less<>> locked;
  int n = 0;
  for (MainUiIcon* icon : Bar().GetAreaList("top1"))
    if (n++ >= 7) locked.insert(icon->GetData()->view_name);
  auto lock = [&locked] {
    ViewManager::Instance->RegisterCheckFunOpen([locked](std::string_view view, std::optional<int>) {
      return ViewManager::FunOpenAnswer{!locked.contains(view), ""};
    });
  };
  lock();
  Bar().UpdateIconPos();
  struct Case {
    std::string_view view;
    double x;  // on the row above the role; 0: hidden
  };
  auto expect = [this](std::initializer_list<Case> cases, const char* when) {
    for (const Case& c : cases) {
      MainUiIcon* icon = IconOf("top2", c.view);
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->IsVisible(), c.x != 0) << c.view << " " << when;
      if (c.x != 0) {
        EXPECT_EQ(icon->GetPosition(), (engine::Vec2{c.x, -7})) << c.view << " " << when;
      }
    }
  };
  // The pet gift's corner tag keeps the place left of it free.
  ASSERT_TRUE(IconOf("top2", ViewName::PetPrettyGift)->GetCornerImg());
  ASSERT_TRUE(IconOf("top2", ViewName::PetPrettyGift)->GetCornerImg()->IsVisible());
  expect({{ViewName::PetPrettyGift, 530},
          {ViewName::MoHunMiBaoView, 380},
          {ViewName::OptionalTurntableView, 305},
          {ViewName::NewChargeFirstView, 230}},
         "with top1 in its own row");

  locked.erase(std::string(ViewName::CollectTaskView));
  lock();
  Bar().UpdateTop1Icons();
  EXPECT_EQ(IconOf("top1", ViewName::CollectTaskView)->GetPosition(), (engine::Vec2{530, -7}));
  // The calendar keeps the row's last place: the fourth has none left.
  expect({{ViewName::PetPrettyGift, 455},
          {ViewName::MoHunMiBaoView, 305},
          {ViewName::OptionalTurntableView, 230},
          {ViewName::NewChargeFirstView, 0}},
         "with top1's 8th on the row");

  IconOf("top2", ViewName::MoHunMiBaoView)->SetCornerImgPath(ResPath::GetMainui("double"));
  Bar().UpdateTop2Icons();
  expect({{ViewName::PetPrettyGift, 455},
          {ViewName::MoHunMiBaoView, 305},
          {ViewName::OptionalTurntableView, 0},
          {ViewName::NewChargeFirstView, 0}},
         "with a corner tag on the second");
}

TEST_F(IconbarTest, AnIconThatMayNotShowGivesUpItsSlot) {
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::Hallow, ""};
  });
  Bar().UpdateTop1Icons();
  EXPECT_FALSE(IconOf("top1", ViewName::Hallow)->IsVisible());
  EXPECT_EQ(IconOf("top1", ViewName::PetZuLin)->GetPosition(), (engine::Vec2{230, 160}));
  EXPECT_EQ(IconOf("top1", ViewName::CollectTaskView)->GetPosition(), (engine::Vec2{80, 160}));
  EXPECT_TRUE(IconOf("top1", ViewName::CollectTaskView)->IsVisible());
}

// More icons than places: the surplus waits hidden, logged once however often the row is laid out,
// and takes the place an icon gives up.
TEST_F(IconbarTest, AnIconWithoutAPlaceIsLoggedOnceAndShowsWhenAPlaceFrees) {
  engine::logging::ForgetFirstTimes();
  engine::logging::Capture cap;
  Bar().UpdateTop1Icons();
  Bar().UpdateTop1Icons();
  const std::vector<MainUiIcon*> allowed = AllowedIcons("top1");
  ASSERT_GE(allowed.size(), 13u);
  MainUiIcon* waiting = allowed[12];
  EXPECT_FALSE(waiting->IsVisible());
  EXPECT_EQ(cap.Count("top1 has no place left for " + waiting->GetData()->view_name), 1u);
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::Hallow, ""};
  });
  Bar().UpdateTop1Icons();
  EXPECT_TRUE(waiting->IsVisible());
  EXPECT_EQ(waiting->GetPosition(), (engine::Vec2{230, -7}));
}

// The guild envelope keeps its own place on the row above the role: while it shows, the top1 icon
// standing there gives way, and takes the place back when it goes.
TEST_F(IconbarTest, TheRowAboveTheRoleGivesWayToTheGuildEnvelope) {
  MainUiIconbarState& state = *Bar().GetStateIcons();
  MainUiIcon* envelope = state.GetGuildIcon();
  ASSERT_TRUE(envelope);
  MainUiIcon* on_its_place = nullptr;
  for (MainUiIcon* icon : Bar().GetAreaList("top1"))
    if (icon->IsVisible() && icon->GetPosition() == engine::Vec2{230, -7}) on_its_place = icon;
  ASSERT_TRUE(on_its_place);
  state.OnGuildRedPackBtn();
  ASSERT_TRUE(envelope->IsVisible());
  EXPECT_FALSE(on_its_place->IsVisible()) << "the row has no other free place";
  state.CloseGuildRedPackBtn(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  EXPECT_TRUE(on_its_place->IsVisible());
  EXPECT_EQ(on_its_place->GetPosition(), (engine::Vec2{230, -7}));

  // Pressing the envelope opens the guild's envelopes, hides it, stops its effect and gives the
  // place back.
  state.OnGuildRedPackBtn();
  ASSERT_TRUE(envelope->IsVisible() && envelope->GetIconEffect());
  ViewManager::Instance->CloseAllView();  // nothing stands over the HUD
  h.Step(2);
  ASSERT_TRUE(h.Click("icon_guild_redpack"));
  h.Step(2);
  EXPECT_FALSE(envelope->IsVisible());
  EXPECT_FALSE(envelope->GetIconEffect());
  EXPECT_TRUE(on_its_place->IsVisible());
  EXPECT_EQ(on_its_place->GetPosition(), (engine::Vec2{230, -7}));
}

// The welfare group's panel lines up the icons whose windows may show and widens its frame for
// more than two.
TEST_F(IconbarTest, TheWelfarePanelLinesUpOnlyTheIconsThatMayShow) {
  auto panel_icon = [this](std::string_view view) -> MainUiIcon* {
    for (const auto& icon : Bar().GetGroupIcons())
      if (icon->GetData()->view_name == view) return icon.get();
    ADD_FAILURE() << "no panel icon of " << view;
    return nullptr;
  };
  const std::string_view views[] = {ViewName::Welfare, ViewName::MyDicView, ViewName::OpenServerFreeGiveView,
                                    ViewName::OpenServerSevenTargetView};
  struct Case {
    std::set<std::string_view> hidden;
    std::vector<double> xs;  // per view; -1000: hidden
    double frame_w;
  };
  for (const Case& c : {Case{{}, {-32, 38, 108, 178}, 290},
                        Case{{ViewName::MyDicView, ViewName::OpenServerFreeGiveView}, {-32, -1000, -1000, 38}, 150}}) {
    ViewManager::Instance->RegisterCheckFunOpen([&c](std::string_view view, std::optional<int>) {
      return ViewManager::FunOpenAnswer{!c.hidden.count(view), ""};
    });
    Bar().UpdateTop1Icons();
    for (std::size_t i = 0; i < std::size(views); ++i) {
      MainUiIcon* icon = panel_icon(views[i]);
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->IsVisible(), c.xs[i] != -1000) << views[i];
      if (c.xs[i] != -1000) {
        EXPECT_EQ(icon->GetPosition(), (engine::Vec2{c.xs[i], 16})) << views[i];
      }
    }
    const engine::Node* frame = Bar().GetGroupPanelFrame(1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetContentSize().width, c.frame_w);
  }
}

// While the cross-activity icon stands at the left end of top1's first row, that row ends a
// slot early and the row below starts a slot further right.
TEST_F(IconbarTest, TheCrossActivityIconShortensTopOnesFirstTwoRows) {
  Bar().SetTop1FirstRowShort(true);
  EXPECT_EQ(IconOf("top1", ViewName::Shop)->GetPosition(), (engine::Vec2{530, 160}));
  EXPECT_EQ(IconOf("top1", ViewName::PetZuLin)->GetPosition(), (engine::Vec2{155, 160}));  // now the row's last
  // Nothing stands beside a full top2: it takes the first place of the row above the role.
  EXPECT_EQ(IconOf("top1", ViewName::TimeLimitTaskView)->GetPosition(), (engine::Vec2{530, -7}));
  Bar().SetTop1FirstRowShort(false);
  EXPECT_EQ(IconOf("top1", ViewName::TimeLimitTaskView)->GetPosition(), (engine::Vec2{80, 160}));
  EXPECT_TRUE(IconOf("top1", ViewName::TimeLimitTaskView)->IsVisible());
}

// Top1's lower rows stand beside top2's: when top2 lays out fewer icons, they follow at once.
TEST_F(IconbarTest, TopOnesLowerRowsFollowTheTopTwoIconsBesideThem) {
  std::set<std::string, std::less<>> top2, kept;
  for (MainUiIcon* icon : Bar().GetAreaList("top2")) {
    const std::string& view = icon->GetData()->view_name;
    if (view.empty()) continue;
    top2.insert(view);
    if (kept.size() < 2 && icon->IsVisible()) kept.insert(view);
  }
  ASSERT_EQ(kept.size(), 2u);
  ViewManager::Instance->RegisterCheckFunOpen([top2, kept](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{!top2.contains(view) || kept.contains(view), ""};
  });
  Bar().UpdateTop2Icons();
  // Two top2 icons at 602 and 527, then top1's 8th on their row.
  EXPECT_EQ(IconOf("top1", ViewName::CollectTaskView)->GetPosition(), (engine::Vec2{602 - 75 * 2, 70}));
  EXPECT_EQ(IconOf("top1", ViewName::TimeLimitTaskView)->GetPosition(), (engine::Vec2{80, 160}));
  // A corner tag on the last of them hangs out to its left: the 8th keeps a slot apart.
  MainUiIcon* last = nullptr;
  for (MainUiIcon* icon : Bar().GetAreaList("top2"))
    if (icon->IsVisible() && !icon->GetData()->is_pos_spec) last = icon;
  ASSERT_TRUE(last);
  last->SetCornerImgPath(ResPath::GetMainui("double"));
  Bar().UpdateTop2Icons();
  EXPECT_EQ(IconOf("top1", ViewName::CollectTaskView)->GetPosition(), (engine::Vec2{602 - 75 * 3, 70}));
}

TEST_F(IconbarTest, TheArrowFoldsTheTopRightIconsBehindTheAlwaysShownOnes) {
  MainUIArrowBtn* arrow = Bar().GetToggle();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->GetInOn());
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  EXPECT_FALSE(arrow->GetInOn());
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_topright_is_toggle);
  h.Advance(0.3);
  MainUiIcon* hallow = IconOf("top1", ViewName::Hallow);
  EXPECT_FALSE(hallow->IsVisible());
  EXPECT_EQ(X(hallow), 380);  // behind the third always-shown slot
  EXPECT_EQ(X(IconOf("top1", ViewName::SevenDayActView)), 380);
  for (std::string_view kept : {ViewName::Shop, ViewName::WelfareAndDic, ViewName::OpenServiceAcitivity})
    EXPECT_TRUE(IconOf("top1", kept)->IsVisible()) << kept;
  MainUiIcon* top2 = IconOf("top2", ViewName::Boss);
  EXPECT_FALSE(top2->IsVisible());
  EXPECT_EQ(X(top2), 602);  // no always-shown icon in that row: the first slot
  EXPECT_TRUE(IconOf("topLeft", ViewName::LevelRefineView)->IsVisible());

  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  EXPECT_TRUE(hallow->IsVisible());  // shown at once, sliding out
  h.Advance(0.3);
  EXPECT_EQ(hallow->GetPosition(), (engine::Vec2{230, 160}));
  EXPECT_EQ(X(top2), 602 - 75);
}

TEST_F(IconbarTest, ARelayoutDuringACollapseShowsTheIconsInTheirSlots) {
  ASSERT_TRUE(h.Click(Bar().GetToggle()->GetArrow()));
  h.Step();
  Bar().UpdateTop1Icons();  // stops the slides and their hides
  h.Advance(0.3);
  MainUiIcon* hallow = IconOf("top1", ViewName::Hallow);
  EXPECT_TRUE(hallow->IsVisible());
  EXPECT_EQ(X(hallow), 230);
  EXPECT_FALSE(Bar().GetToggle()->GetInOn());
}

TEST_F(IconbarTest, OnACrossServerWithoutASetOnlyTheThirdArenaSetShowsOnItsScene) {
  Globals().IS_ON_CROSSSERVER = true;
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  auto shown = [this](std::string_view area) { return Bar().GetAreaLayout(area)->isVisible(); };
  for (std::string_view area : kFunIconAreas) EXPECT_EQ(shown(area), area == "botMid") << area;  // not touched
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 276, 0);
  for (std::string_view area : kFunIconAreas)
    EXPECT_EQ(shown(area), area == "crossServic_jingji3" || area == "botMid") << area;
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 100, 0);
  EXPECT_FALSE(shown("crossServic_jingji3"));
  EXPECT_TRUE(Bar().GetToggle()->GetInOn());

  Bar().OnCheckCrossServiceZongHengDaLu(true);
  EXPECT_TRUE(shown("crossServic_zonghengdalu"));
  EXPECT_TRUE(shown("crossServic_zonghengdalu_2"));
  EXPECT_FALSE(shown("crossServic_jingji"));

  Globals().IS_ON_CROSSSERVER = false;
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  for (std::string_view area : kFunIconAreas)
    EXPECT_EQ(shown(area), area == "top1" || area == "top2" || area == "topLeft" || area == "botMid") << area;
}

TEST_F(IconbarTest, OnACrossServerTheActivitysSceneShowsItsSetAndGoingHomeClearsIt) {
  auto shown = [this](std::string_view area) { return Bar().GetAreaLayout(area)->isVisible(); };
  Globals().IS_ON_CROSSSERVER = true;
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  const int chiji = CrossEatChickenCfg::SceneId();
  ASSERT_GT(chiji, 0);
  const struct {
    int scene;
    std::string_view set;  // empty: no cross set
  } cases[] = {
      {chiji, "crossServic_jingji"},
      {*CrossTableSceneId("CrossMutilArenaCfg"), ""},  // the 3v3 map pane holds that corner
      {*CrossTableSceneId("CrossViolentChallengeCfg"), "crossServic_jingji2"},
      {*CrossTableSceneId("CrossEndlessTrialsConfig"), "crossServic_jingji2"},
      {*CrossTableSceneId("CrossBeastBattleCfg"), "crossServic_zonghengdalu"},
      {154, "crossServic_zonghengdalu"},  // a land-war map
      {100, ""},
  };
  for (const auto& c : cases) {
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, c.scene, 0);
    for (std::string_view set : {"crossServic_jingji", "crossServic_jingji2", "crossServic_zonghengdalu"})
      EXPECT_EQ(shown(set), set == c.set) << c.scene << " " << set;
    EXPECT_EQ(shown("crossServic_zonghengdalu_2"), c.set == "crossServic_zonghengdalu") << c.scene;
    EXPECT_FALSE(shown("top1")) << c.scene;
  }
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, chiji, 0);
  ASSERT_TRUE(shown("crossServic_jingji"));

  // Home: the set goes, and a later cross server starts without it.
  Globals().IS_ON_CROSSSERVER = false;
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  EXPECT_FALSE(shown("crossServic_jingji"));
  EXPECT_TRUE(shown("top1"));
  Globals().IS_ON_CROSSSERVER = true;
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  EXPECT_FALSE(shown("crossServic_jingji"));
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(IconbarTest, SimpleModeAndTheBottomAreaHideTheBar) {
  MainuiMultiLayout* root = Bar().GetRoot();
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  EXPECT_FALSE(root->isVisible());
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(false);
  EXPECT_TRUE(root->isVisible());
  MainuiCtrl::Instance->SetSimpleModel(true);
  EXPECT_FALSE(root->isVisible());
  EXPECT_FALSE(Bar().GetAreaLayout("topLeft")->isVisible());
  Bar().SetShowIconbar(true);  // ignored in simple mode
  EXPECT_FALSE(root->isVisible());
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  EXPECT_FALSE(root->isVisible());
  MainuiCtrl::Instance->SetSimpleModel(false);
  EXPECT_TRUE(root->isVisible());  // leaving simple mode shows it even with the area open
}

TEST_F(IconbarTest, ManyRefreshRequestsInOneFrameLayEachAreaOutOnce) {
  h.Step(2);
  const auto before = Bar().GetLayoutCounts();
  auto count = [this, &before](const char* area) {
    auto now = Bar().GetLayoutCounts();
    auto b = before.find(area);
    return now[area] - (b == before.end() ? 0 : b->second);
  };
  for (int i = 0; i < 100; ++i) {
    const std::string_view view = i % 3 == 0 ? ViewName::Shop : i % 3 == 1 ? ViewName::Boss : ViewName::Welkin;
    EXPECT_TRUE(MainuiCtrl::Instance->UpdateIconListByViewName(view));
  }
  EXPECT_EQ(count("top1"), 0);  // nothing before the next frame
  h.Step();
  EXPECT_EQ(count("top1"), 1);
  EXPECT_EQ(count("top2"), 1);
  EXPECT_EQ(count("botMid"), 1);
  EXPECT_EQ(count("topLeft"), 0);
  // A window without a row, and one of a cross-server set, lay every area out.
  for (std::string_view view : {std::string_view(ViewName::Bag), std::string_view(ViewName::ChiJiView)}) {
    SCOPED_TRACE(view);
    const auto start = Bar().GetLayoutCounts();
    EXPECT_TRUE(MainuiCtrl::Instance->UpdateIconListByViewName(view));
    h.Step();
    auto now = Bar().GetLayoutCounts();
    for (std::string_view area : kFunIconAreas) {
      auto b = start.find(std::string(area));
      EXPECT_EQ(now[std::string(area)] - (b == start.end() ? 0 : b->second), 1) << area;
    }
  }
}

// A row whose window the cross server or the store-review build hides gets no icon, no reminder
// group and no node name; the group panels keep their icons either way.
TEST_F(IconbarTest, RowsHiddenOnTheCrossServerOrInStoreReviewGetNoIcon) {
  struct Case {
    bool cross, audit;
    std::string_view view, group;
  };
  const Case cases[] = {
      {true, false, ViewName::Explore, "ExploreView"},
      {false, true, ViewName::OpenServiceAcitivity, "OpenServiceAcitivityView"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Globals().IS_ON_CROSSSERVER = c.cross;
    Globals().IS_AUDIT_VERSION = c.audit;
    MainuiMultiLayout root;
    root.CreateByParent(MainuiCtrl::Instance->GetView()->GetRootNode());
    MainUiIconbar bar(MainuiCtrl::Instance->GetView());
    bar.Init(&root);
    for (std::string_view area : kFunIconAreas)
      for (MainUiIcon* icon : bar.GetAreaList(area)) EXPECT_NE(icon->GetData()->view_name, c.view) << area;
    EXPECT_EQ(bar.GetRemindIcon(c.group), nullptr);
    EXPECT_EQ(bar.GetGroupIcons().size(), 6u);
    Globals().IS_ON_CROSSSERVER = false;
    Globals().IS_AUDIT_VERSION = false;
  }
  // The HUD's own bar, built on the home server, has both.
  EXPECT_NE(Bar().GetRemindIcon("ExploreView"), nullptr);
  EXPECT_NE(Bar().GetRemindIcon("OpenServiceAcitivityView"), nullptr);
}
