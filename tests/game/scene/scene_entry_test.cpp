#include <gtest/gtest.h>

#include <string>

#include "core/login_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/login_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "login.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

// Logged in and connected, with one role on the account, up to the role selection.
class SceneEntryTest : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    if (HasFatalFailure()) return;
    LogIn();
    if (HasFatalFailure()) return;
    PushRoles({{11, "s12.one"}});
  }
};

TEST_F(SceneEntryTest, MainRoleInfoEntersTheFirstScene) {
  ctrl().GetSelectRoleView()->ClickEnter();
  int received = 0, delayed = 0, completed = 0;
  ScopedBinding b1(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&received] { ++received; }));
  ScopedBinding b2(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&completed] { ++completed; }));
  GlobalEventSystem::RegisterDelayProtocReq([&delayed, &received] { delayed += received; });
  SCMainRoleInfo info;
  info.set_role_id(11);
  info.set_name(std::string("one\xfe"));
  info.set_scene_id(3);
  info.set_pos_x(10);
  info.set_pos_y(20);
  auto* attr = info.add_attrs();
  attr->set_key(5);
  attr->set_value(99);
  h.Push(info);
  h.Step(2);
  // The loading bar tweens to its end in a second.
  h.Advance(1.1);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(delayed, 1);  // ran after the main role arrived
  const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  EXPECT_EQ(role.name, "one\xEF\xBF\xBD");
  EXPECT_EQ(role.scene_id, 3);
  EXPECT_EQ(role.attrs.at(5), 99);
  EXPECT_EQ(User().scene_id, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ctrl().GetSelectRoleView()->IsOpen());
  EXPECT_FALSE(ctrl().GetLoginView()->IsOpen());
  EXPECT_TRUE(MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible());
  EXPECT_TRUE(ctrl().is_init_main_role);
}

TEST_F(SceneEntryTest, ServerTimeFromConfigurationThenServer) {
  auto [start, synced] = TimeCtrl::Instance->GetServerTime();
  EXPECT_FALSE(synced);
  EXPECT_NEAR(start, 1700000000, 60);
  SCServerTime t;
  t.set_server_time(1800000000);
  h.Push(t);
  h.Step(1);
  h.Advance(2);
  auto [now, synced_now] = TimeCtrl::Instance->GetServerTime();
  EXPECT_TRUE(synced_now);
  EXPECT_NEAR(now, 1800000002, 0.1);
}


// Before the game server's time the clock follows the start-up configuration (a new one moves
// it); after it, only the server's, and a server time of zero changes nothing.
TEST_F(SceneEntryTest, ServerNowFollowsTheConfigurationUntilTheServerSendsItsTime) {
  const double loaded_at = Status::NowTime;
  UseConfig(R"({"server_info": {"server_time": 1600000000, "server_list": []}})");
  h.Advance(1);
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1600000000 + (Status::NowTime - loaded_at), 1e-6);
  SCServerTime t;
  t.set_server_time(1800000000);
  h.Push(t);
  h.Step(1);
  const double synced_at = Status::NowTime;
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000000, 1e-6);
  UseConfig(kLoginConfig);
  SCServerTime zero;
  h.Push(zero);
  h.Advance(2);
  EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000000 + (Status::NowTime - synced_at), 1e-6);
  EXPECT_GE(Status::NowTime - synced_at, 2 - 1e-9);
}
