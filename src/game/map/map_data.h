#pragma once
// What the client knows of the world's layout: the door graph the server pushes, NPC lists
// fetched per scene on first use, boss labels and the size records of the map files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

struct MapDoorRecord {
  int to_scene_id = 0;
  std::string to_scene_name;
  int x = 0;
  int y = 0;
  int show = 0;  // 1 draws the door on the map
};

struct MapSceneDoorEntry {
  int scene_id = 0;
  std::vector<MapDoorRecord> door_list;
};

struct MapNpcRecord {
  int npc_id = 0;
  std::string name;
  int x = 0;
  int y = 0;
};

// One map file's numbers; each is nothing when the file lacks it.
struct MapXmlRecord {
  int id = 0;
  int res_id = 0;
  std::optional<double> res_x, res_y, pixel_width, pixel_height, logic_width, logic_height;
};

// A boss position on a scene's map. The map window writes its display state into `state`.
struct MapBossLabel {
  int bossid = 0;
  std::string name;
  int x = 0;
  int y = 0;
  int state = 0;
};

struct MapLabelRow {
  int sceneId = 0;
  std::vector<MapBossLabel> labels;
};

// Scenes whose map shows boss refresh times instead of kill states.
inline constexpr int SENECEID[] = {66, 115, 114, 129, 140, 151, 152};

class MapData : public Singleton<MapData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MapData] attempt to create singleton twice!";

  // Replaces the whole door graph; a second entry for one scene replaces the first.
  void SetDoorInfo(int count, std::vector<MapSceneDoorEntry> list);
  int GetDoorSceneCount() const { return door_scene_count; }
  // Empty when the scene has no entry.
  const std::vector<MapDoorRecord>& GetDoorList(int scene_id) const;
  // The door of the start scene through which the search reaches the target: depth first in door
  // order, a door straight to the target winning at every scene. Not the shortest route.
  std::optional<MapDoorRecord> GetDoorCfg(int start_scene_id, int target_scene_id) const;

  void SetNpcList(int scene_id, std::vector<MapNpcRecord> list);
  // The stored list; when none, an empty one, asking the server the first time only.
  const std::vector<MapNpcRecord>& GetNpcList(int scene_id);
  // Never asks the server.
  std::optional<MapNpcRecord> GetNpcInfo(int scene_id, int npc_id) const;

  // Read from "config/map/<id>.xml" on first use and cached; an unreadable file gives an empty
  // record, cached as well.
  const MapXmlRecord& GetMapXmlConfig(int map_id);
  // The record the text of a map file gives.
  static MapXmlRecord MapXmlRecordFromText(int map_id, std::string_view text);
  static bool BoolShowTime(int scene_id);
  // The scene's entry of ClientSceneShowContentConfig: true or nothing.
  static std::optional<bool> GetBoolShow(int scene_id);

  // The labels of the scene's first row (the run's own list, writable), or an empty list.
  static std::vector<MapBossLabel>& GetMapBossList(int scene_id);
  // The tile of the boss in the scene's first row; (-1, -1) when missing.
  static std::pair<int, int> GetMapBossPos(int scene_id, int boss_id);
  // The text between the first "<key>" and the nearest "</key>" after it; empty without the pair.
  static std::string GetXmlValue(std::string_view text, std::string_view key);
  // The run's boss label rows, read from the table MapLabels on first use.
  static std::vector<MapLabelRow>& MapLabels();

  int door_scene_count = 0;

 private:
  std::unordered_map<int, MapSceneDoorEntry> door_scene_list_;
  std::unordered_map<int, std::vector<MapNpcRecord>> npc_scene_list_;
  std::unordered_set<int> npc_req_list_;
  std::unordered_map<int, MapXmlRecord> map_xml_cfg_list_;
};
