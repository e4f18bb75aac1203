// The client's own table of scenes, SceneForClientConfig: scene id -> {sceneName,
// isNotOpenFuhuoView, activityRelive, isNotRide}; a scene without a row has every flag off.
#include <string>

#include "config/named_tables.h"
#include "game/scene/scene.h"

namespace {
bool SceneFlag(int scene_id, const char* field) {
  TablePtr doc = NamedTables::Get("SceneForClientConfig");
  if (!doc || !doc->is_object()) return false;
  auto row = doc->find(std::to_string(scene_id));
  if (row == doc->end() || !row->is_object()) return false;
  auto flag = row->find(field);
  return flag != row->end() && flag->is_boolean() && flag->get<bool>();
}
}  // namespace

bool Scene::IsActivityReliveScene() const { return SceneFlag(scene_id_, "activityRelive"); }
bool Scene::IsNotOpenFuhuoViewScene() const { return SceneFlag(scene_id_, "isNotOpenFuhuoView"); }
bool Scene::IsNotRide() const { return SceneFlag(scene_id_, "isNotRide"); }
