/*
 * Reads scene ids and NPC locators out of config tables for the HUD. The two scene lookups go
 * through CrossTableSceneId. The NPC lookups share one path: Field finds the list or entry,
 * LocatorOf checks it, and LogOnce reports a miss.
 */
#include "game/mainui/mainui_cross_cfg.h"

#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

int CrossEatChickenCfg::SceneId() { return CrossTableSceneId("CrossEatChickenCfg").value_or(-1); }

int CrossMutilArenaCfg::SceneId() { return CrossTableSceneId("CrossMutilArenaCfg").value_or(-1); }

namespace {

void LogOnce(const std::string& what) {
  if (engine::logging::FirstTime("CrossZongHengDaLuNpcCfg " + what)) Log("[CrossZongHengDaLuNpcCfg] ", what);
}

// An entry walks somewhere only with an NPC, a scene and a tile on the map's side of zero.
std::optional<NpcLocator> LocatorOf(const nlohmann::json& e) {
  if (!e.is_object()) return std::nullopt;
  const auto field = [&](const char* key) {
    auto it = e.find(key);
    return it == e.end() ? std::nullopt : ReadInt(*it);
  };
  const std::optional<int> npc = field("npcId"), scene = field("sceneId"), x = field("x"), y = field("y");
  // Zero is a valid tile coordinate but not a valid NPC or scene id, so {npcId 5, sceneId 0, x 3,
  // y 4} gives nothing.
  if (!npc || !scene || !x || !y || *npc <= 0 || *scene <= 0 || *x < 0 || *y < 0) return std::nullopt;
  return NpcLocator{*npc, *scene, *x, *y};
}

// The table's member of that name, with the document that holds it.
struct Member {
  // value points into this document, so holding doc keeps the pointer usable while the Member
  // lives.
  TablePtr doc;
  const nlohmann::json* value = nullptr;
};
Member Field(std::string_view key) {
  Member m{NamedTables::Get("CrossZongHengDaLuNpcCfg")};
  if (!m.doc || !m.doc->is_object()) return m;
  if (auto it = m.doc->find(std::string(key)); it != m.doc->end()) m.value = &*it;
  return m;
}

}  // namespace

std::optional<NpcLocator> CrossZongHengDaLuNpcCfg::ForCamp(std::string_view list, std::int64_t camp) {
  // Camps count from 1 and the array from 0: with three entries, camps 0 and 1 both read index 0,
  // camp 3 reads index 2, and camp 4 or a negative one reads nothing.
  const std::int64_t c = camp == 0 ? 1 : camp;
  const Member rows = Field(list);
  std::optional<NpcLocator> npc;
  if (rows.value && rows.value->is_array() && c >= 1 && c <= static_cast<std::int64_t>(rows.value->size()))
    npc = LocatorOf((*rows.value)[static_cast<std::size_t>(c - 1)]);
  if (!npc) LogOnce(std::string(list) + " has no NPC for camp " + std::to_string(camp));
  return npc;
}

std::optional<NpcLocator> CrossZongHengDaLuNpcCfg::Single(std::string_view key) {
  const Member e = Field(key);
  const std::optional<NpcLocator> npc = e.value ? LocatorOf(*e.value) : std::nullopt;
  if (!npc) LogOnce(std::string(key) + " names no NPC");
  return npc;
}
