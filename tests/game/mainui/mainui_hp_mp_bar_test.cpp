// The simple-mode bar: the orb's halves and percentages, the press-and-hold detail, the team
// button and its count, and the slide with simple mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/login_event_type.h"
#include "engine/game_scene.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"
#include "mainui.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

TEST(HpMpOrb, PercentagesAreWholeAndAZeroMaximumReadsOne) {
  struct Case {
    std::int64_t current, maximum;
    const char* text;
    double ratio;
  };
  // The text drops the fraction, so 999 of 1000 reads 99% while the ratio keeps 0.999. Neither is
  // capped: 1200 of 1000 gives 120% and 1.2. A maximum of zero or less is taken as 1, so 5 of 0
  // reads 500% and 3 of -4 reads 300%.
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

// Stands in the window registry under a given name, so that an open request has a window to ask
// the unlock check about.
class WindowSpy : public XuiBaseView {
 public:
  explicit WindowSpy(std::string_view name) : XuiBaseView(name) {}
};

class HpMpBarTest : public InGameTest {
 protected:
  // Looks the bar up from the live controller on each call; there is no null check, so the HUD
  // must already be up.
  MainuiHpMpBar& bar() { return *MainuiCtrl::Instance->GetView()->GetHpMpBar(); }
};

TEST_F(HpMpBarTest, AnEmptyHpHalfShowsZeroTheLowLineAndTheCentredDetail) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 0);
  EXPECT_EQ(bar().GetHpPercentText()->GetString(), "0%");
  EXPECT_DOUBLE_EQ(bar().GetHpMask()->GetProgressPercent(), 0);
  // The line marks the surface of the orb's half: it stands at y 8 when the half is empty and at
  // 104 when it is full, as checked below.
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().y, 8);
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().x, -28);
  // The detail pads each number to ten characters on its outer side, so the slash stays centred:
  // nine spaces before 0, six after 1000.
  EXPECT_EQ(bar().GetHpDetailText()->GetString(), "         0/1000      ");

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 1000);
  EXPECT_EQ(bar().GetHpPercentText()->GetString(), "100%");
  EXPECT_DOUBLE_EQ(bar().GetHpLine()->GetPosition().y, 104);
  EXPECT_DOUBLE_EQ(bar().GetHpMask()->GetClip()->GetContentSize().height, 100);

  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_MP, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MP, 0);
  // With a maximum of 0 and nothing left, the half reads 0% instead of dividing by zero, and the
  // detail prints the maximum as 1.
  EXPECT_EQ(bar().GetMpPercentText()->GetString(), "0%");
  EXPECT_EQ(bar().GetMpDetailText()->GetString(), "         0/1         ");
  EXPECT_DOUBLE_EQ(bar().GetMpLine()->GetPosition().x, 30);
}

TEST_F(HpMpBarTest, OnlyAHoldOfHalfASecondShowsTheDetailUntilRelease) {
  auto& input = engine::GameScene::Current()->Input();
  // Outside simple mode the bar is parked, so the slide must finish before the board's place in
  // the world is measured; a box taken earlier would put the touches in the wrong spot.
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  engine::Node* board = bar().GetTouchBoard();
  const engine::Rect box = board->GetBoundingBoxInWorld();
  const engine::Vec2 at{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};

  // Released after 0.4 seconds, the hold must be dropped. The further 0.3 carry the time past half
  // a second and would reveal a timer that kept running.
  input.TouchBegan(51, at);
  h.Advance(0.4);
  input.TouchEnded(51, at);
  h.Advance(0.3);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());

  input.TouchBegan(52, at);
  // At 0.45 seconds the detail is still hidden, and at 0.6 it is shown, which places the threshold
  // between the two.
  h.Advance(0.45);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());
  h.Advance(0.15);
  EXPECT_TRUE(bar().GetDetail()->IsVisible());
  // The box stands 80 above the bar's origin, the HP bar over the MP bar.
  engine::Node* detail = bar().GetDetail();
  EXPECT_EQ(detail->GetParent(), bar().GetContainer());
  EXPECT_EQ(detail->GetPosition(), (engine::Vec2{0, 80}));
  EXPECT_GT(detail->GetChildByName("hp_detail_bar")->GetPosition().y,
            detail->GetChildByName("mp_detail_bar")->GetPosition().y);
  // No step follows the release: the detail has to hide while the touch end is being handled.
  input.TouchEnded(52, at);
  EXPECT_FALSE(bar().GetDetail()->IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(false);
}

TEST_F(HpMpBarTest, SimpleModeSlidesTheBarIntoViewAndBack) {
  const double w = engine::GameScene::Current()->GetScreenSize().width;
  // The bar stays centred on the screen and slides in y only, between its parked height and 0.
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, MainuiHpMpBar::kParkedY}));
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, 0}));
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.3);
  EXPECT_EQ(bar().GetContainer()->GetPosition(), (engine::Vec2{w / 2, MainuiHpMpBar::kParkedY}));
}

TEST_F(HpMpBarTest, TheTeamCountFollowsTheTeamAndAClosedButtonOpensNothing) {
  // The picture is chosen by the member count, so 3 members use the file ending in 3. With a count
  // of 0 the number is hidden.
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
  // The click still lands on the button while the toggle is off, but it must not even reach the
  // unlock check; after the toggle is on, the same click asks once.
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
  ASSERT_TRUE(h.Click("simple_team_btn"));
  EXPECT_EQ(asked, 0);
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
  ASSERT_TRUE(h.Click("simple_team_btn"));
  EXPECT_EQ(asked, 1);
  // The check refers to the local counter, so it is removed before the counter goes out of scope.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

// The bar's own menu opens upward from its button; a pick asks the server and only its answer,
// or the role's data, moves the button.
TEST_F(HpMpBarTest, TheMenuOpensUpwardAndTheButtonFollowsTheServer) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  ASSERT_TRUE(h.Click("simple_btn_atk_mode"));
  MainuiAtkModeMenu& menu = bar().GetAtkMenu();
  ASSERT_TRUE(menu.IsShown());
  // The rows are sorted by negated height, because y grows upward and the item list is ordered by
  // mode, not by place.
  std::vector<std::pair<double, int>> rows;
  for (auto& [mode, row] : menu.atk_mode_item_list) rows.emplace_back(-row->GetPosition().y, mode);
  std::sort(rows.begin(), rows.end());
  std::vector<int> modes;
  for (auto& r : rows) modes.push_back(r.second);
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 4}));
  // Its left edge 24 left of the button, its bottom edge 20 above it.
  const engine::Vec2 btn = bar().GetAtkModeBtn()->GetPosition();
  const engine::Layout& layout = *menu.layout_atk_mode;
  EXPECT_EQ(layout.GetParent(), bar().GetContainer());
  EXPECT_DOUBLE_EQ(layout.GetPosition().x, btn.x - 24);
  // The layout's position is its top edge, so the bottom edge is that minus the height. Fixing the
  // bottom above the button is what lets a longer menu grow upward without covering it.
  EXPECT_DOUBLE_EQ(layout.GetPosition().y - layout.GetContentSize().height, btn.y + 20);

  ASSERT_TRUE(h.Click("simple_atk_mode_row_2"));
  h.Step();
  const auto sent = h.Sent<CSSetPKMode>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].mode(), 2);
  // The request has gone out, but the face is still that of mode 0 until the answer below.
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_0.png");
  SCPKModeChange answer;
  answer.set_mode(2);
  h.Push(answer);
  h.Step(2);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_2.png");
  // The menu is opened again to see that the confirmed mode, not merely the picked one, has its
  // row selected.
  ASSERT_TRUE(h.Click("simple_btn_atk_mode"));
  EXPECT_TRUE(menu.atk_mode_item_list.at(2)->IsSelect());

  // The role's data sets the button when it arrives, not on an attribute change.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PK_MODE, 4);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_2.png");
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(bar().GetAtkModeBtn()->GetNormalPath(), "res/xui/mainui/md_4.png");
}

// On a land-war map a role without a team sees the red dot; it stays after leaving the map
// until the team changes.
TEST_F(HpMpBarTest, ALandWarMapWithoutATeamShowsTheRedDotUntilTheTeamChanges) {
  // Enters a scene the way the server would order it, with a pushed message, and gives the client
  // three steps to carry it out. The position only has to be filled in.
  const auto enter = [&](int scene_id) {
    SCEnterScene msg;
    msg.set_scene_id(scene_id);
    msg.set_pos_x(10);
    msg.set_pos_y(10);
    h.Push(msg);
    h.Step(3);
  };
  enter(154);
  // The test rests on scene 154 being a land-war map and scene 1 not being one, so both are
  // asserted before the dot is judged.
  ASSERT_TRUE(CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(Scene::Instance->GetSceneId()));
  // The dot is worked out when the team changes, so the count is set again after entering the map
  // to have it judged there.
  TeamData::Instance->SetMemberNum(0);
  EXPECT_TRUE(bar().GetTeamRedDot()->IsVisible());
  EXPECT_FALSE(bar().GetTeamNum()->IsVisible());
  // Two members replace the dot by the number; the two are not shown together.
  TeamData::Instance->SetMemberNum(2);
  EXPECT_FALSE(bar().GetTeamRedDot()->IsVisible());
  EXPECT_TRUE(bar().GetTeamNum()->IsVisible());
  TeamData::Instance->SetMemberNum(0);
  ASSERT_TRUE(bar().GetTeamRedDot()->IsVisible());
  enter(1);
  ASSERT_FALSE(CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(Scene::Instance->GetSceneId()));
  EXPECT_TRUE(bar().GetTeamRedDot()->IsVisible());  // a scene change alone does not re-evaluate
  // The count is already 0, yet setting it makes the bar look at the current map again, and that
  // clears the dot.
  TeamData::Instance->SetMemberNum(0);
  EXPECT_FALSE(bar().GetTeamRedDot()->IsVisible());
}

}  // namespace
