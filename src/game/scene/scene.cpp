#include "game/scene/scene.h"

#include "config/scene_list.h"
#include "config/table.h"
#include "core/game_map_helper.h"
#include "core/login_event_type.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/platform/utf8.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene_loading_events.h"

Scene::Scene() {
  REGISTER_PROTOCOL(SCMainRoleInfo, OnMainRoleInfo);
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnLoadingQuit(); });
  if (HandleGameMapHandler* map = HandleGameMapHandler::Instance) {
    HandleGameMapHandler::SceneLinks links;
    links.main_role_tile = []() -> std::optional<TilePoint> {
      if (!GameVoManager::Instance) return std::nullopt;
      const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
      return TilePoint{role.pos_x, role.pos_y};
    };
    links.is_loading_screen_loading = [this] { return is_loading_; };
    map->SetSceneLinks(std::move(links));
  }
}

Scene::~Scene() {
  LeaveScene();
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->SetSceneLinks({});
}

std::string Scene::GroundPicture(int scene_id, bool blocked) {
  std::optional<SceneListRow> row = FindSceneListRow(scene_id);
  const int res_id = row && row->res_id ? *row->res_id : ResPath::kDefaultSceneResId;
  return "res/scene/" + std::to_string(res_id) + (blocked ? "/ground_block.png" : "/ground_walk.png");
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
  role.role_id = msg.role_id();
  role.guild_name = engine::utf8::Valid(BoundedName(msg.guild_name(), "SCMainRoleInfo guild_name").value_or(""));
  role.create_time = msg.create_time();
  role.dir = msg.dir();
  GameVoManager::Instance->SetHasMainRoleVo();
  UserVo& user = GameVoManager::Instance->GetUserVo();
  user.scene_id = msg.scene_id();
  scene_id_ = msg.scene_id();
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Later entries (reconnects, cross servers) find the requests sent already.
  if (!delay_reqs_run_) {
    delay_reqs_run_ = true;
    if (EventBus* bus = EventBus::Current()) bus->RunDelayProtocReqs();
  }
  EnterScene();
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
}

// The map loads and the world is built under the loading screen; the camera waits for it to go.
void Scene::EnterScene() {
  LeaveScene();
  HandleRenderUnit* stage = HandleRenderUnit::Instance;
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  if (!stage || !map || !GameVoManager::Instance) return;
  is_loading_ = true;
  map->ChangeScene(scene_id_);
  stage->UpdateWorldSize();
  if (engine::GameScene* scene = stage->GetCoreScene()) {
    ground_ = GroundLayer::Create(engine::RefPtr<engine::TileMap>(map->GetGameMap()),
                                  {stage->GetTileWidth(), stage->GetTileHeight()}, GroundPicture(scene_id_, false),
                                  GroundPicture(scene_id_, true));
    ground_->SetName(kGroundNodeName);
    scene->GetGroup(GRQ_GROUND)->AddChild(ground_);
  }
  main_role_ = std::make_unique<MainRole>(GameVoManager::Instance->GetMainRoleVo());
  map->ResetViewCenterPoint();
}

void Scene::LeaveScene() {
  main_role_.reset();
  if (ground_) ground_->RemoveFromParent();
  ground_.reset();
}

// The loading screen closed into the scene: the camera goes to the role and the HUD the login
// road built hidden shows.
void Scene::OnLoadingQuit() {
  is_loading_ = false;
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->OnLoadingSceneQuit();
  if (!MainuiCtrl::Instance) return;
  if (MainUiView* hud = MainuiCtrl::Instance->GetView()) hud->SetVisible(true);
}
