#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/game_vo_manager.h"
#include "game/login/agent_login_view.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "find_node.h"
#include "login.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {
engine::Node* Find(engine::Node* root, std::string_view name) { return FindNamed(root, name); }
}  // namespace

// The road by its windows' named nodes, as a player (or the autopilot) walks it.
TEST_F(LoginRoadTest, WalkFromTypedAccountToTheFirstScene) {
  engine::logging::Capture cap;
  auto* account = dynamic_cast<engine::EditBox*>(ctrl().GetAgentLoginView()->GetNode("edit_user_name"));
  ASSERT_NE(account, nullptr);
  account->SetText("walker");
  ASSERT_TRUE(h.Click(ctrl().GetAgentLoginView()->GetNode("layout_btn_login")));
  LoginView* login = ctrl().GetLoginView();
  ASSERT_TRUE(login->GetNode("layout_first_logon")->IsVisible());
  ASSERT_TRUE(h.Click(login->GetNode("select_btn")));
  // Tab 1 is the recommended group; server 1 is in the plain group below it.
  ASSERT_TRUE(h.Click(Find(login->GetRealRootNode(), "server_group_2")));
  auto* cell = dynamic_cast<BaseRender*>(Find(login->GetRealRootNode(), "server_item_1"));
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Click(cell));
  ASSERT_TRUE(login->GetCurServerData().has_value());
  EXPECT_EQ(login->GetCurServerData()->id, 1);
  ASSERT_TRUE(h.Click(login->GetNode("btn_enter_server")));
  // Read by the end-to-end run: the list once, then the confirmed choice.
  EXPECT_EQ(cap.Count("Login::LoadServerList "), 1u);
  EXPECT_EQ(cap.Count("Login::OnLoginConfirm ip:127.0.0.1 , port:9000, name:walker, server_id:1"), 1u);
  for (int i = 0; i < 20 && !GameNet::Instance->IsGameServerConnected(); ++i) h.Step();
  h.Step(2);
  ASSERT_EQ(h.Sent<CSLoginReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSLoginReq>()[0].server_id(), 1);

  SCRoleListAck roles;
  roles.set_account_id(5);
  h.Push(roles);
  h.Step(2);
  // The confirmed server opens through the door: the zoom, the fade to black, and the black
  // clearing (it takes every touch meanwhile).
  h.Advance(1.7);
  h.Advance(0.6);
  RoleCreateView* create = ctrl().GetRoleCreateView();
  ASSERT_TRUE(create->IsOpen());
  dynamic_cast<engine::EditBox*>(create->GetNode("edit_name_1"))->SetText("行者");
  ASSERT_TRUE(h.Click(create->GetNode("btn_enter")));
  ASSERT_EQ(h.Sent<CSCreateRoleReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCreateRoleReq>()[0].name(), "s1.行者");
  SCCreateRoleAck ok;
  ok.set_role_id(900);
  h.Push(ok);
  h.Step(2);
  ASSERT_EQ(h.Sent<CSLoginRoleReq>().size(), 1u);
  EXPECT_TRUE(login->GetNode("layout_loading")->IsVisible());

  SCMainRoleInfo info;
  info.set_role_id(900);
  info.set_name("s1.行者");
  info.set_scene_id(1);
  h.Push(info);
  h.Step(2);
  // The loading bar tweens to its end in a second.
  h.Advance(1.1);
  EXPECT_FALSE(login->IsOpen());
  EXPECT_TRUE(MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible());
  EXPECT_EQ(ctrl().GetLoginState(), LOGIN_STATE_LOADING);
}
