#include "game/scene/scene.h"

#include "config/table.h"
#include "core/login_event_type.h"
#include "engine/platform/utf8.h"
#include "game/common/game_vo_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene_loading_events.h"

Scene::Scene() {
  REGISTER_PROTOCOL(SCMainRoleInfo, OnMainRoleInfo);
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnLoadingQuit(); });
}

void Scene::OnMainRoleInfo(const SCMainRoleInfo& msg) {
  if (!GameVoManager::Instance) return;
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.name = engine::utf8::Valid(BoundedName(msg.name(), "SCMainRoleInfo name").value_or(""));
  role.scene_id = msg.scene_id();
  role.pos_x = msg.pos_x();
  role.pos_y = msg.pos_y();
  role.attrs.clear();
  for (const auto& a : msg.attrs()) role.attrs[a.key()] = a.value();
  UserVo& user = GameVoManager::Instance->GetUserVo();
  user.scene_id = msg.scene_id();
  scene_id_ = msg.scene_id();
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  if (EventBus* bus = EventBus::Current()) bus->RunDelayProtocReqs();
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
}

// The loading screen closed into the scene: the HUD the login road built hidden shows.
void Scene::OnLoadingQuit() {
  if (!MainuiCtrl::Instance) return;
  if (MainUiView* hud = MainuiCtrl::Instance->GetView()) hud->SetVisible(true);
}
