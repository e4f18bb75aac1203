/*
 * Answers questions about quench levels from the config tables. Incfg builds a map from item type
 * and consumed item to level, and has to run before that map is used; the getters read the tables
 * on each call and turn missing data into 0 or nullopt.
 */
#include "game/quench_element/quench_element_data.h"

#include <string>

#include "config/config_manager.h"
#include "engine/log.h"
#include "config/table.h"

namespace {
// Accepts both table shapes: key 3 is the third element of an array, or the member "3" of an
// object.
const nlohmann::json* ByKey(const nlohmann::json* v, int key) {
  if (!v) return nullptr;
  if (v->is_array()) return At1(*v, key);
  return FindMember(v, std::to_string(key).c_str());
}
TablePtr Table() { return GetServerTable(QuenchElementData::kTable); }
}  // namespace

void QuenchElementData::Incfg() {
  // Cleared before the table is read, so a missing table leaves the map empty, not out of date.
  allNeedUpLvItem.clear();
  // Held to the end of the function, because consumes points into it.
  TablePtr t = Table();
  const nlohmann::json* consumes = FindMember(t.get(), "Consumes");
  if (!consumes || !consumes->is_object()) return;
  for (const auto& [type_key, levels] : consumes->items()) {
    const std::optional<std::int64_t> type = IntKey(type_key);
    if (!type || !levels.is_array()) {
      ErrorLog("[QuenchElementData] Consumes ", type_key, " skipped");
      continue;
    }
    auto& map = allNeedUpLvItem[static_cast<int>(*type)];
    for (std::size_t lv = 0; lv < levels.size(); ++lv) {
      const nlohmann::json* first = At1(levels[lv], 1);
      if (!first) continue;
      // Levels count from 1, so the entry at index 1 is stored as level 2. An item used by several
      // levels keeps the highest.
      if (std::optional<ServerConsume> c = ReadConsume(*first)) map[c->id] = static_cast<int>(lv) + 1;
    }
  }
}

int QuenchElementData::GetNeedEquipTier() {
  TablePtr t = Table();
  const nlohmann::json* v = FindMember(t.get(), "needEquipTier");
  return v ? ReadInt(*v).value_or(0) : 0;
}

int QuenchElementData::GetTopLevel(int item_type) {
  TablePtr t = Table();
  const nlohmann::json* list = ByKey(FindMember(t.get(), "Consumes"), item_type);
  // One entry per level, so the length is the top level; 0 means the type is not listed.
  return list && list->is_array() ? static_cast<int>(list->size()) : 0;
}

std::optional<std::vector<AttrRecord>> QuenchElementData::GetLevelAttrs(int item_type, int level) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kAttrTable) : nullptr;
  const nlohmann::json* rec = doc ? At1(*doc, 1) : nullptr;
  const nlohmann::json* list = ByKey(ByKey(rec, item_type), level);
  // nullopt means the level is not listed, while a listed level without attributes gives an empty
  // vector.
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<AttrRecord> out;
  for (const nlohmann::json& a : *list) {
    const nlohmann::json* type = FindMember(&a, "type");
    const nlohmann::json* value = FindMember(&a, "value");
    if (!type || !value) continue;
    out.push_back({ReadInt(*type).value_or(0), ReadReal(*value).value_or(0)});
  }
  return out;
}

std::optional<ServerConsume> QuenchElementData::GetSuperSoulCost(int item_type) {
  // Types 92 to 99 become entries 1 to 8; 91 gives 0 and 100 gives 9, and both are turned away.
  const int entry = item_type - 91;
  if (entry < 1 || entry > 8) return std::nullopt;
  TablePtr t = Table();
  const nlohmann::json* list = FindMember(t.get(), "SuperSoulConsumes");
  const nlohmann::json* levels = list ? At1(*list, entry) : nullptr;
  const nlohmann::json* level1 = levels ? At1(*levels, 1) : nullptr;
  const nlohmann::json* first = level1 ? At1(*level1, 1) : nullptr;
  return first ? ReadConsume(*first) : std::nullopt;
}
