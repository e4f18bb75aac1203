/*
 * Walks a started client from the channel login into a scene, playing the server's part with
 * pushed messages and the player's with a tap. StartRoad has to come first, since the later steps
 * use the login controller without checking it. EnterScene then runs the rest in order: login and
 * connection, role list, choice of the role, server time, role data and loading. The first step
 * that does not happen ends the walk, and its text names the place.
 */
#include "support/login_road.h"

#include "game/guide/guide_ctrl.h"
#include "game/guide/welcome_view.h"

#include "config/startup_config.h"
#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "login.pb.h"
#include "runtime/event_system.h"

namespace test_support {

std::string StartRoad(Harness& h, std::vector<CaughtRequest>& http, const char* config) {
  if (!h.WaitStarted()) return "the game layer did not start";
  if (!LoginController::Instance) return "no login controller";
  if (!LoadGlobalConfig(config)) return "the start-up configuration does not load";
  // Requests are stored with their callbacks, so the caller decides when and how each is answered;
  // the vector is held by reference and must outlive the requests.
  LoginController::Instance->SetHttpGet([&http](const std::string& url, HttpClient::Callback cb) {
    http.push_back({url, std::move(cb)});
    return HttpRequest{};
  });
  return {};
}

std::string LogIn(Harness& h, const std::string& account) {
  LoginController::Instance->LoginPlatSucc(account);
  return h.Connect() ? std::string() : "no connection to the in-memory server";
}

void PushRoles(Harness& h, const std::vector<std::pair<std::int64_t, std::string>>& roles) {
  SCRoleListAck msg;
  msg.set_role_count(static_cast<int>(roles.size()));
  for (const auto& [id, name] : roles) {
    auto* r = msg.add_role_list();
    r->set_role_id(id);
    r->set_role_name(name);
  }
  h.Push(msg);
  // The first frame delivers the list, and the second gives what it set off a frame to run.
  h.Step(2);
}

SCEnterScene EnterOf(int scene, int x, int y) {
  SCEnterScene msg;
  msg.set_scene_id(scene);
  msg.set_pos_x(x);
  msg.set_pos_y(y);
  msg.set_dir(4);
  return msg;
}

SCMainRoleInfo RoadRole() {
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

std::string EnterScene(Harness& h, const SCMainRoleInfo& role, bool keep_welcome) {
  // The login is part of this step, so callers start from the state StartRoad leaves and do not
  // log in first.
  if (std::string failed = LogIn(h); !failed.empty()) return failed;
  PushRoles(h, {{role.role_id(), role.name()}});
  CombineSelectRoleView* select = LoginController::Instance->GetSelectRoleView();
  if (!select || !select->IsOpen()) return "no role selection after the role list";
  // The role entry may take some frames to load, so the tap waits for it, for at most 60 frames.
  for (int i = 0; i < 60 && !select->IsLoadedIndex(0); ++i) h.Step();
  if (!h.Click(select->GetNode("btn_enter"))) return "no enter button on the role selection";
  const auto entered = h.Sent<CSLoginRoleReq>();
  // Exactly one request shows that the tap reached the button's handler and that it did not fire
  // twice.
  if (entered.size() != 1) return "choosing the role sent " + std::to_string(entered.size()) + " CSLoginRoleReq, not 1";
  if (entered[0].role_id() != role.role_id()) return "CSLoginRoleReq names another role";

  int loaded = 0;
  // Bound before the role is pushed, so the event cannot pass unnoticed; the scoped binding ends
  // with the function, as the handler writes to a local.
  ScopedBinding done(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&loaded] { ++loaded; }));
  SCServerTime time;
  time.set_server_time(kLoginConfigTime);
  // Opened two days earlier, at 1699827200, which makes this the third server day when the opening
  // day counts as the first.
  time.set_open_server_time(kLoginConfigTime - 2 * 86400);
  // The time goes ahead of the role, so the clock is set when the scene starts to load.
  h.Push(time);
  h.Push(role);
  for (int i = 0; i < 120 && loaded == 0; ++i) h.Step();
  // Both no completion within 120 frames and more than one count as failure.
  if (loaded != 1) return "the scene did not finish loading";
  // The scene change completes on the frame after the loading screen closes.
  h.Step();
  if (!Scene::Instance) return "no scene";
  if (Scene::Instance->GetSceneId() != role.scene_id()) return "the role stands in another scene";
  if (LoginController::Instance->GetLoginView()->IsOpen()) return "the login window is still open";
  if (!MainuiCtrl::Instance->GetView()->GetRealRootNode()->IsVisible()) return "the HUD is not shown";
  // Closed only after the HUD check, and a role that meets no welcome screen passes through
  // unchanged.
  if (!keep_welcome && GuideCtrl::Instance)
    if (WelcomeView* welcome = GuideCtrl::Instance->GetWelcomeView(); welcome && welcome->IsOpen()) welcome->Close();
  return {};
}

}  // namespace test_support
