#include <gtest/gtest.h>

#include <memory>

#include "game/common/entry_icons_dic.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_ptr.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

class NavBtnRightTest : public InGameTest {
 protected:
  MainuiNavBtnRight& Nav() { return *MainuiCtrl::Instance->GetView()->GetNavBtnRight(); }
  static std::vector<engine::Vec2> Positions(const MainuiNavBtnRight& nav) {
    std::vector<engine::Vec2> out;
    for (const auto& b : nav.GetBtnList())
      if (b->GetView()->IsVisible()) out.push_back(b->GetView()->GetPosition());
    return out;
  }
  static std::vector<engine::Vec2> Expected(int block2) {
    std::vector<engine::Vec2> out;
    for (int k = 0; k < 6; ++k) out.push_back({-264 + 87.0 * (k % 3), 640 - 94.0 * (k / 3)});
    for (int k = 0; k < block2; ++k) out.push_back({-264 + 87.0 * (k % 3), 432 - 94.0 * (k / 3)});
    for (int k = 0; k < 3; ++k) out.push_back({-264 + 87.0 * k, 30});
    return out;
  }
};

TEST_F(NavBtnRightTest, TwentyOneButtonsFillTheThreeBlocks) {
  ASSERT_EQ(Nav().btnIndex, 21);
  EXPECT_EQ(Positions(Nav()), Expected(12));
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
  Globals().IS_AUDIT_VERSION = true;
  MainuiMultiLayout root;
  root.CreateByParent(MainuiCtrl::Instance->GetView()->GetRootNode());
  MainuiNavBtnRight nav(nullptr);
  nav.Init(&root);
  EXPECT_EQ(nav.btnIndex, 20);
  EXPECT_FALSE(nav.GetBtn("god_equip_btn"));
  EXPECT_EQ(Positions(nav), Expected(11));
  EXPECT_EQ(nav.GetBtn("mail_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 30}));
  Globals().IS_AUDIT_VERSION = false;
}

TEST_F(NavBtnRightTest, AGatedMountGivesItsPlaceToTheRuneUntilTheDayOpensIt) {
  bool mount_open = false;
  Nav().SetModalBtnCheck([&mount_open](std::string_view view) { return view != ViewName::RoleMount || mount_open; });
  Nav().SetBtnsPos(false);
  EXPECT_FALSE(Nav().GetBtn("role_mount_btn")->GetView()->IsVisible());
  EXPECT_EQ(Nav().GetBtn("rune_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 244}));
  EXPECT_EQ(Nav().GetBtn("yuanshen_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 150}));
  EXPECT_EQ(Nav().GetBtn("sword_btn")->GetView()->GetPosition(), (engine::Vec2{-177, 150}));
  EXPECT_EQ(Nav().GetBtn("mail_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 30}));
  mount_open = true;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_TRUE(Nav().GetBtn("role_mount_btn")->GetView()->IsVisible());
  EXPECT_EQ(Nav().GetBtn("role_mount_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 244}));
  EXPECT_EQ(Nav().GetBtn("rune_btn")->GetView()->GetPosition(), (engine::Vec2{-264, 150}));
  EXPECT_EQ(Nav().GetBtn("sword_btn")->GetView()->GetPosition(), (engine::Vec2{-90, 150}));
}

TEST_F(NavBtnRightTest, ThePanelSlidesWithTheBottomAreaAndItsArrowClosesIt) {
  engine::Layout* panel = Nav().GetContainer();
  EXPECT_FALSE(panel->IsVisible());  // starts closed
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  EXPECT_TRUE(panel->IsVisible());
  h.Advance(0.25);
  EXPECT_EQ(panel->GetPosition(), (engine::Vec2{Nav().global_x, 10}));
  engine::Node* arrow = panel->GetChildByName("nav_close_arrow");
  ASSERT_TRUE(arrow);
  ASSERT_TRUE(h.Click(arrow));
  EXPECT_FALSE(MainuiCtrl::Instance->mainui_navbtn_is_toggle);
  h.Advance(0.25);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(panel->GetPosition(), (engine::Vec2{Nav().global_x + 800, 10}));
}

TEST_F(NavBtnRightTest, AReminderGroupLightsOnlyItsButton) {
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::MailView), 2);
  EXPECT_TRUE(Nav().GetBtn("mail_btn")->GetFlagTipVis());
  EXPECT_FALSE(Nav().GetBtn("friend_btn")->GetFlagTipVis());
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::MailView), 0);
  EXPECT_FALSE(Nav().GetBtn("mail_btn")->GetFlagTipVis());
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("NoSuchGroup"), 3);
}

TEST_F(NavBtnRightTest, AButtonTapAsksForItsWindowAndTab) {
  // Stand-ins for the two windows, so the window manager has something to open.
  ViewPtr<XuiBaseView> society = MakeView<XuiBaseView>(ViewName::Society);
  ViewPtr<XuiBaseView> setting = MakeView<XuiBaseView>(ViewName::Setting);
  std::vector<std::pair<std::string, std::optional<int>>> asked;
  ViewManager::Instance->RegisterCheckFunOpen([&asked](std::string_view view, std::optional<int> tab) {
    asked.emplace_back(std::string(view), tab);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  MainuiCtrl::Instance->SetMainuiNavBtnToggle(true);
  h.Advance(0.25);
  ASSERT_TRUE(h.Click(Nav().GetBtn("friend_btn")->GetView()));
  ASSERT_TRUE(h.Click(Nav().GetBtn("set_btn")->GetView()));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], (std::pair<std::string, std::optional<int>>{"Society", TabIndex::friend_}));
  EXPECT_EQ(asked[1], (std::pair<std::string, std::optional<int>>{"Setting", std::nullopt}));
}
