/*
 * Holds the map's data in hash tables keyed by scene or map id and answers lookups from them.
 * Doors and NPC lists are put in by MapCtrl; asking for the NPC list of a scene that has none
 * sends one request back through MapCtrl and returns an empty list meanwhile. Map files and the
 * MapLabels table are read on first use and kept. List lookups return references into these stores
 * or to shared empty lists, and the label rows live in a Globals slot, not in the MapData object.
 */
#include "game/map/map_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/file_system.h"
#include "engine/json_number.h"
#include "engine/log.h"
#include "engine/services.h"
#include "game/map/map_ctrl.h"
#include "runtime/script_globals.h"

namespace {
// Returned by reference for scenes without an entry, so it has to outlive the call.
const std::vector<MapDoorRecord> kNoDoors;
const std::vector<MapNpcRecord> kNoNpcs;

struct MapLabelsSlot {
  bool loaded = false;
  std::vector<MapLabelRow> rows;
  std::vector<MapBossLabel> empty;  // handed out for scenes without a row; cleared on each use
};

// Absent or blank text and text that is not a number all end as nothing instead of 0. The value is
// trimmed before parsing, so 12 with spaces or line breaks around it still gives 12.
std::optional<double> XmlNumber(std::string_view text, std::string_view key) {
  std::string value = MapData::GetXmlValue(text, key);
  const auto first = value.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const auto last = value.find_last_not_of(" \t\r\n");
  double out = 0;
  if (engine::TextToNumber(std::string_view(value).substr(first, last - first + 1), out) != engine::NumberFault::Ok)
    return std::nullopt;
  return out;
}

std::vector<MapLabelRow> ReadLabels() {
  std::vector<MapLabelRow> rows;
  TablePtr doc = NamedTables::Get("MapLabels");
  if (!doc || !doc->is_array()) return rows;
  for (const auto& r : *doc) {
    auto scene = FieldInt<int>(r, "sceneId");
    // A row without labels is kept with an empty list; a row whose labels are not an array is
    // skipped like one without sceneId.
    auto it = r.is_object() ? r.find("labels") : r.end();
    if (!scene || (it != r.end() && !it->is_array())) {
      if (engine::logging::FirstTime("MapLabels:row")) Log("MapData: a MapLabels row without sceneId is skipped");
      continue;
    }
    MapLabelRow row{*scene, {}};
    if (it != r.end()) {
      for (const auto& l : *it) {
        row.labels.push_back({FieldInt<int>(l, "bossid").value_or(0), FieldText(l, "name").value_or(""),
                              FieldInt<int>(l, "x").value_or(0), FieldInt<int>(l, "y").value_or(0), 0});
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}
}  // namespace

void MapData::SetDoorInfo(int count, std::vector<MapSceneDoorEntry> list) {
  door_scene_count = count;
  door_scene_list_.clear();
  for (auto& entry : list) {
    const int id = entry.scene_id;
    auto [it, fresh] = door_scene_list_.insert_or_assign(id, std::move(entry));
    if (!fresh && engine::logging::FirstTime("MapData:door-twice"))
      Log("MapData: a second door entry for scene ", id, " replaces the first");
  }
}

const std::vector<MapDoorRecord>& MapData::GetDoorList(int scene_id) const {
  auto it = door_scene_list_.find(scene_id);
  return it == door_scene_list_.end() ? kNoDoors : it->second.door_list;
}

std::optional<MapDoorRecord> MapData::GetDoorCfg(int start_scene_id, int target_scene_id) const {
  if (start_scene_id == target_scene_id) return std::nullopt;
  auto entry_of = [this](int id) -> const MapSceneDoorEntry* {
    auto it = door_scene_list_.find(id);
    return it == door_scene_list_.end() ? nullptr : &it->second;
  };
  auto direct = [target_scene_id](const MapSceneDoorEntry& e) -> const MapDoorRecord* {
    for (const auto& d : e.door_list)
      if (d.to_scene_id == target_scene_id) return &d;
    return nullptr;
  };
  const MapSceneDoorEntry* start = entry_of(start_scene_id);
  if (!start) return std::nullopt;
  if (const MapDoorRecord* d = direct(*start)) return *d;

  // The depth-first walk on an explicit stack: a server chain of any length cannot exhaust the
  // call stack. Each frame is a scene being expanded and the index of its next door.
  struct Frame {
    const MapSceneDoorEntry* entry;
    std::size_t next;
  };
  // Scenes enter the set when they are pushed, so each is expanded at most once and door cycles
  // come to an end.
  std::unordered_set<int> expanded{start->scene_id};
  std::vector<Frame> stack{{start, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    const auto& doors = top.entry->door_list;
    while (top.next < doors.size() && expanded.count(doors[top.next].to_scene_id)) ++top.next;
    if (top.next == doors.size()) {
      stack.pop_back();
      continue;
    }
    // The index moves on before the child is looked up, so a door to a scene without an entry is
    // passed over once and not tried again from this frame.
    const int child_id = doors[top.next++].to_scene_id;
    const MapSceneDoorEntry* child = entry_of(child_id);
    if (!child) continue;
    if (direct(*child)) {
      // The answer is the start scene's door, not the last one taken; its frame's index already
      // points past the door in use. With doors from 1 to 2 and 3, from 2 to 4 and from 3 to 5, a
      // search from 1 for 5 exhausts 2 first and then returns 1's door to 3.
      const Frame& root = stack.front();
      return root.entry->door_list[root.next - 1];
    }
    expanded.insert(child->scene_id);
    // This may move the frames in memory, so top must not be used after it.
    stack.push_back({child, 0});
  }
  return std::nullopt;
}

void MapData::SetNpcList(int scene_id, std::vector<MapNpcRecord> list) { npc_scene_list_[scene_id] = std::move(list); }

const std::vector<MapNpcRecord>& MapData::GetNpcList(int scene_id) {
  auto it = npc_scene_list_.find(scene_id);
  if (it != npc_scene_list_.end()) return it->second;
  // Only the first insert for a scene succeeds, so repeated redraws before the answer do not send
  // more requests.
  if (npc_req_list_.insert(scene_id).second) MapCtrl::SendNpcConfigReq(scene_id);
  return kNoNpcs;
}

std::optional<MapNpcRecord> MapData::GetNpcInfo(int scene_id, int npc_id) const {
  auto it = npc_scene_list_.find(scene_id);
  if (it == npc_scene_list_.end()) return std::nullopt;
  for (const auto& n : it->second)
    if (n.npc_id == npc_id) return n;
  return std::nullopt;
}

const MapXmlRecord& MapData::GetMapXmlConfig(int map_id) {
  auto it = map_xml_cfg_list_.find(map_id);
  if (it != map_xml_cfg_list_.end()) return it->second;
  MapXmlRecord rec;
  rec.id = map_id;
  rec.res_id = map_id;
  const std::string path = "config/map/" + std::to_string(map_id) + ".xml";
  engine::FileSystem* files = engine::Services::Get().files;
  std::optional<std::string> text = files ? files->ReadText(path) : std::nullopt;
  if (text) {
    rec = MapXmlRecordFromText(map_id, *text);
  } else {
    Log("MapData: map file ", path, " cannot be read");
  }
  // References to unordered_map elements survive later inserts, so a record handed out stays valid
  // while others are added.
  return map_xml_cfg_list_.emplace(map_id, std::move(rec)).first->second;
}

MapXmlRecord MapData::MapXmlRecordFromText(int map_id, std::string_view text) {
  MapXmlRecord rec;
  rec.id = map_id;
  rec.res_id = map_id;
  rec.res_x = XmlNumber(text, "res_x");
  rec.res_y = XmlNumber(text, "res_y");
  rec.pixel_width = XmlNumber(text, "pixel_width");
  rec.pixel_height = XmlNumber(text, "pixel_height");
  rec.logic_width = XmlNumber(text, "logic_width");
  rec.logic_height = XmlNumber(text, "logic_height");
  return rec;
}

bool MapData::BoolShowTime(int scene_id) { return std::ranges::find(SENECEID, scene_id) != std::end(SENECEID); }

std::optional<bool> MapData::GetBoolShow(int scene_id) {
  TablePtr doc = NamedTables::Get("ClientSceneShowContentConfig");
  if (!doc || !doc->is_object()) return std::nullopt;
  auto it = doc->find(std::to_string(scene_id));
  // False and missing read alike, so callers need only test whether there is a value.
  if (it == doc->end() || !it->is_boolean() || !it->get<bool>()) return std::nullopt;
  return true;
}

std::vector<MapLabelRow>& MapData::MapLabels() {
  MapLabelsSlot& slot = Globals().Slot<MapLabelsSlot>();
  if (!slot.loaded) {
    // Set before reading, so a missing table counts as loaded too and is not read again.
    slot.loaded = true;
    slot.rows = ReadLabels();
  }
  return slot.rows;
}

std::vector<MapBossLabel>& MapData::GetMapBossList(int scene_id) {
  for (auto& row : MapLabels())
    if (row.sceneId == scene_id) return row.labels;
  auto& empty = Globals().Slot<MapLabelsSlot>().empty;
  // The list is writable and shared; clearing it drops what an earlier caller may have added.
  empty.clear();
  return empty;
}

std::pair<int, int> MapData::GetMapBossPos(int scene_id, int boss_id) {
  for (const auto& row : MapLabels()) {
    if (row.sceneId != scene_id) continue;
    for (const auto& l : row.labels)
      if (l.bossid == boss_id) return {l.x, l.y};
    break;  // only the scene's first row counts
  }
  return {-1, -1};
}

std::string MapData::GetXmlValue(std::string_view text, std::string_view key) {
  const std::string open = "<" + std::string(key) + ">";
  const std::string close = "</" + std::string(key) + ">";
  // The tag must match to the letter, so one with attributes is not found. For the key res_x, a
  // res_x element around 12 gives the text 12.
  const auto begin = text.find(open);
  if (begin == std::string_view::npos) return {};
  const auto from = begin + open.size();
  const auto end = text.find(close, from);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(from, end - from));
}
