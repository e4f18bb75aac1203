/*
 * Checks the right button panel of the main screen: which buttons show, where they land, and which
 * window a tap asks for. The fixture takes the panel from the live main view; SetDay moves the day
 * gate, and the positions of the visible buttons are then compared, in list order, with a computed
 * grid. Other cases slide the panel, light reminders and follow taps into the window manager.
 * Globals such as the cross-server flag are shared by the whole process, so a case that sets one
 * puts it back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/render_unit.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_ptr.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/componment/mainui_arrow_btn.h"
#include "game/mainui/componment/mainui_nav_btn_left.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "mail.pb.h"
#include "other.pb.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class NavBtnRightTest : public InGameTest {
 protected:
  MainuiNavBtnRight& Nav() { return *MainuiCtrl::Instance->GetView()->GetNavBtnRight(); }
  // Hidden buttons are skipped and the list order is kept, so the result compares one to one with
  // Expected.
  static std::vector<engine::Vec2> Positions(const MainuiNavBtnRight& nav) {
    std::vector<engine::Vec2> out;
    for (const auto& b : nav.GetBtnList())
      if (b->GetView()->IsVisible()) out.push_back(b->GetView()->GetPosition());
    return out;
  }
  // The day message re-lays the panel through TIME_DAY.
  static void SetDay(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    OtherData::Instance->SetOpenServerDays(msg);
  }
  // Builds the grid of three blocks, each three columns wide, with columns 87 and rows 94 apart.
  // The first block holds 6 buttons from y = 640, the last 3 at y = 30; only the middle one, from
  // y = 432, varies in size. For k = 4 in the first block the column is 1 and the row is 1, which
  // gives (-177, 546).
  static std::vector<engine::Vec2> Expected(int block2) {
    std::vector<engine::Vec2> out;
    for (int k = 0; k < 6; ++k) out.push_back({-264 + 87.0 * (k % 3), 640 - 94.0 * (k / 3)});
    for (int k = 0; k < block2; ++k) out.push_back({-264 + 87.0 * (k % 3), 432 - 94.0 * (k / 3)});
    for (int k = 0; k < 3; ++k) out.push_back({-264 + 87.0 * k, 30});
    return out;
  }
};

TEST_F(NavBtnRightTest, TwentyOneButtonsFillTheThreeBlocks) {
  // 6 + 12 + 3 = 21, so with every day gate open the middle block holds 12.
  ASSERT_EQ(Nav().btnIndex, 21);
  SetDay(7);
  EXPECT_EQ(Positions(Nav()), Expected(12));
  // The sword button is the twelfth of the middle block: k = 11 gives column 2 and row 3, so x =
  // -264 + 174 = -90 and y = 432 - 282 = 150.
  EXPECT_EQ(Nav().GetBtn("sword_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 150}));
  // The friends button answers the guide; the mail button, built later, holds the entry icon.
  const XuiUiNode node = Nav().OnGetUiNode(ViewName::Society);
  EXPECT_EQ(node.node, Nav().GetBtn("friend_btn")->GetView());
  EXPECT_FALSE(node.flag);
  const EntryIconRecord* rec = EntryIconsDic::Find(ViewName::Society);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->icon_view.Get(), Nav().GetBtn("mail_btn")->GetView());
  EXPECT_EQ(rec->type, EntryIconType::Floor);
  EXPECT_FALSE(Nav().OnGetUiNode(ViewName::Shop));
}

TEST_F(NavBtnRightTest, TheStoreReviewBuildLeavesOutGodEquipment) {
  // The flag must be set before Init, which builds the buttons. The live panel already has its 21,
  // so the case builds a second panel under its own root.
  Globals().IS_AUDIT_VERSION = true;
  SetDay(7);
  MainuiMultiLayout root;
  root.CreateByParent(MainuiCtrl::Instance->GetView()->GetRootNode());
  MainuiNavBtnRight nav(nullptr);
  nav.Init(&root);
  EXPECT_EQ(nav.btnIndex, 20);
  EXPECT_FALSE(nav.GetBtn("god_equip_btn"));
  // Day 7 opens all the gated buttons, so the one missing from the middle block, 11 instead of 12,
  // is the god equipment button alone.
  EXPECT_EQ(Positions(nav), Expected(11));
  // The last block keeps its fixed place: a shorter middle block does not pull the mail button up.
  EXPECT_EQ(nav.GetBtn("mail_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 30}));
  Globals().IS_AUDIT_VERSION = false;
}

// The shipped function-open rows hold the mount, rune, primordial spirit and sword buttons back
// until the open-server days 2, 3, 5 and 7; the gated buttons behind close up.
TEST_F(NavBtnRightTest, DayGatedButtonsFollowTheFunctionOpenTableDay) {
  ASSERT_TRUE(FunOpen::Instance);
  struct Case {
    int day;
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {1, {}},
      {2, {"role_mount_btn"}},
      {4, {"role_mount_btn", "rune_btn"}},
      {6, {"role_mount_btn", "rune_btn", "yuanshen_btn"}},
      {7, {"role_mount_btn", "rune_btn", "yuanshen_btn", "sword_btn"}},
  };
  const char* gated[] = {"role_mount_btn", "rune_btn", "yuanshen_btn", "sword_btn"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    SetDay(c.day);
    // All four gated buttons are checked on each day, so one that shows too early fails as well as
    // one that stays hidden.
    for (const char* field : gated)
      EXPECT_EQ(Nav().GetBtn(field)->GetView()->IsVisible(), std::ranges::count(c.shown, std::string_view(field)) > 0)
          << field;
    // Eight buttons of the middle block have no day gate. On day 4 two gated ones join them, so 10
    // are expected there and 6 + 10 + 3 = 19 in all.
    EXPECT_EQ(Positions(Nav()), Expected(8 + static_cast<int>(c.shown.size())));
  }
}

// On a cross server the gate reads the home server's day from the role, not the cross server's.
TEST_F(NavBtnRightTest, OnACrossServerTheGateReadsTheHomeServersDay) {
  // The cross server's own day stays at 1, which would keep all four buttons hidden if the gate
  // read it.
  SetDay(1);
  Globals().IS_ON_CROSSSERVER = true;
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 7);
  // Fired by hand, so that the panel is laid out again once both the flag and the attribute are in
  // place.
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  for (const char* field : {"role_mount_btn", "rune_btn", "yuanshen_btn", "sword_btn"})
    EXPECT_TRUE(Nav().GetBtn(field)->GetView()->IsVisible()) << field;
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 2);
  // Day 9 would open every gate. The home server's day 2 opens only the mount, so the hidden rune
  // and sword buttons prove which day was read.
  SetDay(9);
  EXPECT_TRUE(Nav().GetBtn("role_mount_btn")->GetView()->IsVisible());
  EXPECT_FALSE(Nav().GetBtn("rune_btn")->GetView()->IsVisible());
  EXPECT_FALSE(Nav().GetBtn("sword_btn")->GetView()->IsVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(NavBtnRightTest, AGatedMountGivesItsPlaceToTheRuneUntilTheDayOpensIt) {
  FunOpenCfg mount;
  mount.view_name = ViewName::RoleMount;
  mount.name = ViewName::RoleMount;
  mount.openDay2 = 9;
  FunOpen::Instance->IndexEntries({mount});
  // Day 8 is past the shipped days of the rune, primordial spirit and sword buttons, so only the
  // mount, moved to day 9, is held back.
  SetDay(8);
  EXPECT_FALSE(Nav().GetBtn("role_mount_btn")->GetView()->IsVisible());
  // The rune takes the ninth cell of the middle block, k = 8: column 2, row 2, so x = -90 and y =
  // 432 - 188 = 244. The two behind it move up one cell each.
  EXPECT_EQ(Nav().GetBtn("rune_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 244}));
  EXPECT_EQ(Nav().GetBtn("yuanshen_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 150}));
  EXPECT_EQ(Nav().GetBtn("sword_btn")->GetView()->GetPosition(), (engine::Vec2{-177, 150}));
  EXPECT_EQ(Nav().GetBtn("mail_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 30}));
  SetDay(9);
  EXPECT_TRUE(Nav().GetBtn("role_mount_btn")->GetView()->IsVisible());
  EXPECT_EQ(Nav().GetBtn("role_mount_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 244}));
  // With the mount back in the ninth cell, the rune wraps to the start of the next row: k = 9
  // gives (-264, 150).
  EXPECT_EQ(Nav().GetBtn("rune_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 150}));
  EXPECT_EQ(Nav().GetBtn("sword_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 150}));
}

TEST_F(NavBtnRightTest, ThePanelSlidesWithTheBottomAreaAndItsArrowClosesIt) {
  engine::Layout* panel = Nav().GetContainer();
  EXPECT_FALSE(panel->IsVisible());  // starts closed
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  EXPECT_TRUE(panel->IsVisible());
  h.Advance(0.25);
  // The quarter second covers the whole slide, so the panel is compared at its resting place.
  EXPECT_EQ(panel->GetPosition(), (engine::Vec2{Nav().global_x, 10}));
  engine::Node* arrow = panel->GetChildByName("nav_close_arrow");
  ASSERT_TRUE(arrow);
  ASSERT_TRUE(h.Click(arrow));
  // The arrow closes the panel through the controller's shared toggle, not only on the panel
  // itself.
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_navbtn_is_toggle);
  h.Advance(0.25);
  EXPECT_FALSE(panel->IsVisible());
  // The closed panel rests 800 to the right of its open place.
  EXPECT_EQ(panel->GetPosition(), (engine::Vec2{Nav().global_x + 800, 10}));
}

TEST_F(NavBtnRightTest, AReminderGroupLightsOnlyItsButton) {
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::MailView), 2);
  // A count above 0 lights the mark and a count of 0 clears it.
  EXPECT_TRUE(Nav().GetBtn("mail_btn")->GetFlagTipVis());
  EXPECT_FALSE(Nav().GetBtn("friend_btn")->GetFlagTipVis());
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::MailView), 0);
  EXPECT_FALSE(Nav().GetBtn("mail_btn")->GetFlagTipVis());
  // No expectation follows: a group that belongs to no button simply has to pass through the
  // handler without trouble.
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("NoSuchGroup"), 3);
}

TEST_F(NavBtnRightTest, AButtonTapAsksForItsWindowAndTab) {
  // Stand-ins for the two windows, so the window manager has something to open.
  ViewPtr<XuiBaseView> society = MakeView<XuiBaseView>(ViewName::Society);
  ViewPtr<XuiBaseView> setting = MakeView<XuiBaseView>(ViewName::Setting);
  std::vector<std::pair<std::string, std::optional<int>>> asked;
  // The check notes the view and tab of each request, so the case can compare what the buttons
  // asked for without opening the real windows.
  ViewManager::Instance->RegisterCheckFunOpen([&asked](std::string_view view, std::optional<int> tab) {
    asked.emplace_back(std::string(view), tab);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  // The panel starts closed, so it has to be open and at rest before its buttons are tapped.
  h.Advance(0.25);
  ASSERT_TRUE(h.Click(Nav().GetBtn("friend_btn")->GetView()));
  ASSERT_TRUE(h.Click(Nav().GetBtn("set_btn")->GetView()));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], (std::pair<std::string, std::optional<int>>{"Society", TabIndex::friend_}));
  // The settings button passes no tab at all, which differs from passing a first tab, hence
  // nullopt.
  EXPECT_EQ(asked[1], (std::pair<std::string, std::optional<int>>{"Setting", std::nullopt}));
}

// Both HUD mail buttons reach the mailbox through the society window's mail tab: the mailbox
// opens, the mail tip goes (the society window is open), and the host follows the mailbox.
TEST_F(NavBtnRightTest, TheMailButtonsOpenTheMailboxAndTheHostFollowsIt) {
  test_support::OpenEveryWindow();
  auto holder = engine::Node::Create();
  HandleRenderUnit::Instance->AddUi(holder, 5000);
  MainuiNavBtnLeft left(holder.get());
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  h.Advance(0.25);
  // The icon is looked up afresh on each call, and a missing icon counts as not shown.
  const auto tip_shown = [] {
    const MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::MAIL);
    return tip && tip->IsVisible();
  };
  engine::Node* const buttons[] = {Nav().GetBtn("mail_btn")->GetView(), left.GetBtnList()[2]->GetView()};
  for (engine::Node* button : buttons) {
    // Each round needs its own mail, because opening the mailbox in the round before took the tip
    // away.
    SCMailLoading load;
    load.add_mail_tab()->set_mailid(1);
    h.Push(load);
    h.Step();
    ASSERT_TRUE(tip_shown());
    ASSERT_TRUE(h.Click(button));
    h.Step(2);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Mail));
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Society));
    EXPECT_FALSE(tip_shown()) << "the mailbox is read in the society window";
    // Only the mailbox is closed here. The host has to follow by itself, which also leaves both
    // windows closed for the next round.
    ViewManager::Instance->Close(ViewName::Mail);
    h.Step(2);
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Society)) << "the host closes with the mailbox";
  }
  // Closing the host closes the mailbox it shows.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Society, TabIndex::mail));
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Mail));
  ViewManager::Instance->Close(ViewName::Society);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Mail));
  // The society window has no friends page: its button leaves nothing open.
  ASSERT_TRUE(h.Click(Nav().GetBtn("friend_btn")->GetView()));
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Society));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Mail));
  holder->RemoveFromParent();
}

TEST_F(NavBtnRightTest, OnACrossServerAHiddenWindowsButtonFloatsTheTipAndOpensNothing) {
  ViewPtr<XuiBaseView> setting = MakeView<XuiBaseView>(ViewName::Setting);
  ViewPtr<XuiBaseView> equipment = MakeView<XuiBaseView>(ViewName::Equipment);
  std::vector<std::string> asked;
  ViewManager::Instance->RegisterCheckFunOpen([&asked](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  h.Advance(0.25);
  // Noted before the taps, to show afterwards that neither of them moved the panel.
  const engine::Vec2 shown = Nav().GetContainer()->GetPosition();
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(Nav().GetBtn("equip_boost_btn")->GetView()));
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "跨服中无法进行此操作");
  // The refusal comes before the function-open check, so the window manager is never asked about
  // the equipment window.
  EXPECT_TRUE(asked.empty());
  // A window the cross server keeps still asks the window manager.
  ASSERT_TRUE(h.Click(Nav().GetBtn("set_btn")->GetView()));
  EXPECT_EQ(asked, (std::vector<std::string>{"Setting"}));
  EXPECT_EQ(Nav().GetContainer()->GetPosition(), shown);
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_navbtn_is_toggle);
  Globals().IS_ON_CROSSSERVER = false;
}

// A guide that switches to the main screen shows the panel in place at once, with no slide.
TEST_F(NavBtnRightTest, AMainScreenGuideShowsThePanelAtOnce) {
  engine::Layout* panel = Nav().GetContainer();
  h.Advance(0.25);
  ASSERT_FALSE(panel->IsVisible());
  GuideCtrl::Instance->StartGuide(true, true);
  EXPECT_TRUE(panel->IsVisible());
  // Compared with no time advanced after StartGuide, so a slide still under way would fail here.
  EXPECT_EQ(panel->GetPosition(), (engine::Vec2{Nav().global_x, 10}));
  EXPECT_TRUE(MainuiCtrl::Instance->mainui_navbtn_is_toggle);
}

// The image is flipped when the on state equals the mirrored setting: a mirrored arrow is flipped
// while on, a plain one while off.
TEST(MainUIArrowBtnTest, TheMirroredArrowStartsOnAndEachClickFlipsItThenCallsBack) {
  auto parent = engine::Layout::Create();
  for (bool mirrored : {true, false}) {
    SCOPED_TRACE(mirrored);
    MainUIArrowBtn arrow(parent.get(), "big_arrow_1", true, 65, 65, mirrored);
    int calls = 0;
    arrow.SetCallBack([&] {
      ++calls;
      EXPECT_FALSE(arrow.GetInOn());  // the state flips before the call
    });
    EXPECT_TRUE(arrow.GetInOn());
    EXPECT_EQ(arrow.GetArrow()->IsFlippedX(), mirrored);
    arrow.OnToggleHandler();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(arrow.GetArrow()->IsFlippedX(), !mirrored);
    arrow.SetIsOn(true);
    // SetIsOn changes the state and the image without calling back, so code may set the arrow
    // without setting off its own handler.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(arrow.GetArrow()->IsFlippedX(), mirrored);
  }
}
