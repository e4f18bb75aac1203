// The simple-mode bar: the orb's halves and percentages, the press-and-hold detail, the team
// button and its count, and the slide with simple mode.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_scene.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/team/team_data.h"
#include "support/in_game_test.h"

namespace {

TEST(HpMpOrb, PercentagesAreWholeAndAZeroMaximumReadsOne) {
  struct Case {
    std::int64_t current, maximum;
    const char* text;
    double ratio;
  };
  const std::vector<Case> cases = {
      {0, 1000, "0%", 0},
      {600, 1000, "60%", 0.6},
      {250, 500, "50%", 0.5},
      {999, 1000, "99%", 0.999},
      {1000, 1000, "100%", 1},
      {1200, 1000, "120%", 1.2},
      {5, 0, "500%", 5},
      {3, -4, "300%", 3},
      // Values past what a hundredfold fits in 64 bits, as a faulty server may send.
      {4'000'000'000'000'000'000, 8'000'000'000'000'000'000, "50%", 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainuiHpMpBar::PercentText(c.current, c.maximum), c.text) << c.current << "/" << c.maximum;
    EXPECT_DOUBLE_EQ(MainuiHpMpBar::Ratio(c.current, c.maximum), c.ratio) << c.current << "/" << c.maximum;
  }
}

class WindowSpy : public XuiBaseView {
 public:
  explicit WindowSpy(std::string_view name) : XuiBaseView(name) {}
};

class HpMpBarTest : public InGameTest {
 protected:
  MainuiHpMpBar& bar() { return *MainuiCtrl::Instance->GetView()->GetHpMpBar(); }
};

TEST_F(HpMpBarTest, AnEmptyHpHalfShowsZeroTheLowLineAndTheCentredDetail) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 0);
  EXPECT_EQ(bar().GetHpPercentText()->GetString(), "0%");
  EXPECT_DOUBLE_EQ(bar().GetHpMask()->GetProgressPercent(), 0);
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().y, 8);
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().x, -28);
  EXPECT_EQ(bar().GetHpDetailText()->GetString(), "         0/1000      ");

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 1000);
  EXPECT_EQ(bar().GetHpPercentText()->GetString(), "100%");
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().y, 104);
  EXPECT_DOUBLE_EQ(bar().GetHpMask()->GetClip()->GetContentSize().height, 100);

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_MP, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MP, 0);
  EXPECT_EQ(bar().GetMpPercentText()->GetString(), "0%");
  EXPECT_EQ(bar().GetMpDetailText()->GetString(), "         0/1         ");
  EXPECT_DOUBLE_EQ(bar().GetMpLine()->GetPosition().x, 30);
}

TEST_F(HpMpBarTest, OnlyAHoldOfHalfASecondShowsTheDetailUntilRelease) {
  auto& input = engine::GameScene::Current()->Input();
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  engine::Node* board = bar().GetTouchBoard();
  const engine::Rect box = board->GetBoundingBoxInWorld();
  const engine::Vec2 at{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};

  input.TouchBegan(51, at);
  h.Advance(0.4);
  input.TouchEnded(51, at);
  h.Advance(0.3);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());

  input.TouchBegan(52, at);
  h.Advance(0.45);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());
  h.Advance(0.15);
  EXPECT_TRUE(bar().GetDetail()->IsVisible());
  input.TouchEnded(52, at);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(false);
}

TEST_F(HpMpBarTest, SimpleModeSlidesTheBarIntoViewAndBack) {
  const double w = engine::GameScene::Current()->GetScreenSize().width;
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, MainuiHpMpBar::kParkedY}));
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, 0}));
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.3);
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, MainuiHpMpBar::kParkedY}));
}

TEST_F(HpMpBarTest, TheTeamCountFollowsTheTeamAndAClosedButtonOpensNothing) {
  TeamData::Instance->SetMemberNum(3);
  EXPECT_TRUE(bar().GetTeamNum()->IsVisible());
  EXPECT_EQ(bar().GetTeamNum()->GetPath(), "res/xui/mainui/team_num_3.png");
  EXPECT_FALSE(bar().GetTeamRedDot()->IsVisible());
  TeamData::Instance->SetMemberNum(0);
  EXPECT_FALSE(bar().GetTeamNum()->IsVisible());
  EXPECT_FALSE(bar().GetTeamRedDot()->IsVisible());  // not a land-war map

  // The team window, registered so an open reaches the unlock check, which counts and refuses.
  ViewPtr<WindowSpy> team = MakeView<WindowSpy>(ViewName::Team);
  int asked = 0;
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    if (view == ViewName::Team) ++asked;
    return ViewManager::FunOpenAnswer{false, ""};
  });
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
  ASSERT_TRUE(h.Click("simple_team_btn"));
  EXPECT_EQ(asked, 0);
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
  ASSERT_TRUE(h.Click("simple_team_btn"));
  EXPECT_EQ(asked, 1);
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

}  // namespace
