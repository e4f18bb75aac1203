#include "support/in_game_test.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/login/combine_select_role_view.h"
#include "config/startup_config.h"
#include "game/login/login_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "login.pb.h"
#include "runtime/event_system.h"

void LoginRoadTest::SetUp() {
  ASSERT_TRUE(h.WaitStarted());
  ASSERT_NE(LoginController::Instance, nullptr);
  UseConfig(kLoginConfig);
  ctrl().SetHttpGet([this](const std::string& url, HttpClient::Callback cb) {
    http.push_back({url, std::move(cb)});
    return HttpRequest{};
  });
}

void LoginRoadTest::UseConfig(const char* text) { ASSERT_TRUE(LoadGlobalConfig(text)); }

void LoginRoadTest::Answer(int status, const std::string& body) {
  ASSERT_FALSE(http.empty());
  Pending p = std::move(http.front());
  http.erase(http.begin());
  p.cb(status, body);
}

void LoginRoadTest::LogIn(const std::string& account) {
  ctrl().LoginPlatSucc(account);
  ASSERT_TRUE(h.Connect());
}

void LoginRoadTest::PushRoles(const std::vector<std::pair<std::int64_t, std::string>>& roles) {
  SCRoleListAck msg;
  msg.set_role_count(static_cast<int>(roles.size()));
  for (const auto& [id, name] : roles) {
    auto* r = msg.add_role_list();
    r->set_role_id(id);
    r->set_role_name(name);
  }
  h.Push(msg);
  h.Step(2);
}

void InGameTest::SetUp() {
  LoginRoadTest::SetUp();
  if (HasFatalFailure()) return;
  EnterScene(RoadRole());
}

SCMainRoleInfo InGameTest::RoadRole() {
  SCMainRoleInfo role;
  role.set_role_id(20001);
  role.set_name("s1.开发者");
  role.set_scene_id(1);
  role.set_pos_x(60);
  role.set_pos_y(40);
  using namespace OBJ_ATTR;
  const std::pair<int, std::int64_t> attrs[] = {
      {CREATURE_LEVEL, 1}, {ACTOR_PROF, 1},       {ACTOR_SEX, 0},     {CREATURE_HP, 100},   {CREATURE_MAX_HP, 100},
      {CREATURE_MP, 50},   {CREATURE_MAX_MP, 50}, {ACTOR_PK_MODE, 0}, {ACTOR_VIP_GRADE, 0},
  };
  for (const auto& [key, value] : attrs) {
    auto* a = role.add_attrs();
    a->set_key(key);
    a->set_value(value);
  }
  return role;
}

void InGameTest::LogInWithRole(const SCMainRoleInfo& role) {
  LogIn();
  if (HasFatalFailure()) return;
  PushRoles({{role.role_id(), role.name()}});
}

void InGameTest::EnterScene(const SCMainRoleInfo& role) {
  LogInWithRole(role);
  if (HasFatalFailure()) return;
  CombineSelectRoleView* select = ctrl().GetSelectRoleView();
  ASSERT_TRUE(select && select->IsOpen()) << "no role selection after the role list";
  for (int i = 0; i < 60 && !select->IsLoadedIndex(0); ++i) h.Step();
  ASSERT_TRUE(h.Click(select->GetNode("btn_enter"))) << "no enter button on the role selection";
  const auto entered = h.Sent<CSLoginRoleReq>();
  ASSERT_EQ(entered.size(), 1u) << "choosing the role sent no CSLoginRoleReq";
  ASSERT_EQ(entered[0].role_id(), role.role_id());

  int loaded = 0;
  ScopedBinding done(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&loaded] { ++loaded; }));
  SCServerTime time;
  time.set_server_time(kLoginConfigTime);
  time.set_open_server_time(kLoginConfigTime - 2 * 86400);
  h.Push(time);
  h.Push(role);
  for (int i = 0; i < 120 && loaded == 0; ++i) h.Step();
  ASSERT_EQ(loaded, 1) << "the scene did not finish loading";
  // The scene change completes on the frame after the loading screen closes.
  h.Step();
  ASSERT_NE(Scene::Instance, nullptr);
  ASSERT_EQ(Scene::Instance->GetSceneId(), role.scene_id());
  ASSERT_FALSE(ctrl().GetLoginView()->IsOpen());
  ASSERT_TRUE(MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible());
}
