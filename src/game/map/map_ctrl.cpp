/*
 * Turns the server's door and NPC messages into plain records, stores them in MapData and, after
 * NPC lists, flushes the map window. The constructor creates the data store and the view before it
 * registers the two message handlers. Requests go the other way: MapData asks for a scene's NPC
 * list through SendNpcConfigReq, and the answer comes back in OnNpcConfig.
 */
#include "game/map/map_ctrl.h"

#include "config/named_tables.h"
#include "engine/platform/utf8.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/map/map_view.h"
#include "game/scene/scene.h"
#include "map.pb.h"

MapCtrl::MapCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  data_ = std::make_unique<MapData>();
  view_ = MakeView<MapView>();
  REGISTER_PROTOCOL(SCDoorConfig, OnDoorConfig);
  REGISTER_PROTOCOL(SCNpcConfig, OnNpcConfig);
}

MapCtrl::~MapCtrl() = default;

void MapCtrl::SendNpcConfigReq(int scene_id) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSNpcConfigReq>();
  req.set_scene_id(scene_id);
  Instance->SendProtocol(req);
}

bool MapCtrl::CheckShowNpcNameSmallMapId() const {
  // Without a scene the id is 0, so only a table that lists 0 could match; a missing or non-array
  // table means no.
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  TablePtr doc = NamedTables::Get("MapIdNeedShowNpc");
  if (!doc || !doc->is_array()) return false;
  for (const nlohmann::json& v : *doc)
    if (v.is_number_integer() && v.get<int>() == scene_id) return true;
  return false;
}

void MapCtrl::OnDoorConfig(const SCDoorConfig& msg) {
  if (!MapData::Instance) return;
  std::vector<MapSceneDoorEntry> list;
  list.reserve(static_cast<std::size_t>(msg.door_scene_list_size()));
  for (const auto& e : msg.door_scene_list()) {
    MapSceneDoorEntry entry{e.scene_id(), {}};
    entry.door_list.reserve(static_cast<std::size_t>(e.door_list_size()));
    for (const auto& d : e.door_list())
      entry.door_list.push_back({d.to_scene_id(), engine::utf8::Valid(d.to_scene_name()), d.x(), d.y(), d.show()});
    list.push_back(std::move(entry));
  }
  MapData::Instance->SetDoorInfo(msg.door_scene_count(), std::move(list));
}

void MapCtrl::OnNpcConfig(const SCNpcConfig& msg) {
  if (!MapData::Instance) return;
  std::vector<MapNpcRecord> list;
  for (const auto& n : msg.npc_list()) list.push_back({n.npc_id(), engine::utf8::Valid(n.name()), n.x(), n.y()});
  // The list is stored before the flush, because the window reads it back from MapData while
  // redrawing its NPC markers.
  MapData::Instance->SetNpcList(msg.scene_id(), std::move(list));
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Map, 0, MapViewCheckKey::Npc, {{"scene_id", msg.scene_id()}});
}
