/*
 * Answers whether a scene belongs to the tower or to an activity table.
 */
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

bool IsDaYanTaMap(int scene_id) {
  return std::find(DaYanTaMapId.begin(), DaYanTaMapId.end(), scene_id) != DaYanTaMapId.end();
}

std::optional<int> CrossTableSceneId(std::string_view table) {
  TablePtr doc = NamedTables::Get(table);
  if (doc && doc->is_object()) {
    auto it = doc->find("sceneId");
    if (it != doc->end()) {
      // A sceneId that is not a usable number falls through to the same log line as a missing one.
      // The log key holds the table name, so each table is reported once.
      if (auto id = NumberAs<int>(*it, "sceneId")) return id;
    }
  }
  if (engine::logging::FirstTime("cross-scene-id-" + std::string(table)))
    Log("CrossTableSceneId: no sceneId in ", table);
  return std::nullopt;
}

bool IsCrossTableScene(std::string_view table, int scene_id) {
  std::optional<int> id = CrossTableSceneId(table);
  // Without an id the answer is false for any scene.
  return id && *id == scene_id;
}
