// Use-limit groups of items and the look-up indexes ItemData builds from server item tables.
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"

namespace {

// A missing table, or one that is neither array nor object, becomes a shared empty array, so
// callers can loop without a null check.
const nlohmann::json& Rows(std::string_view name) {
  static const nlohmann::json kEmpty = nlohmann::json::array();
  TablePtr t = NamedTables::Get(name);
  return t && (t->is_array() || t->is_object()) ? *t : kEmpty;
}

// The first row whose `key` field is the id.
std::optional<nlohmann::json> FirstRow(const nlohmann::json& rows, std::string_view key, int id) {
  // Iterating a JSON object visits its values, so this works for array and keyed tables alike. A
  // row without the field yields an empty optional, which never equals the id.
  for (const auto& row : rows)
    if (FieldInt<int>(row, key) == id) return row;
  return std::nullopt;
}

// The pointer refers into the index, so it must not be kept across a rebuild, which clears the
// map.
const nlohmann::json* Find(const std::map<int, nlohmann::json>& index, int id) {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &it->second;
}

}  // namespace

// CannotUseByItem has three results; comparing with false also drops items that have no config,
// for which it returns nullopt.
std::vector<ItemPtr> ItemData::GetBagKeyUseItemList() const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (CannotUseByItem(*item) == false && IsKeyUseItem(item->item_id)) out.push_back(item);
  return out;
}

// Highest group number in the table, or 0 if there are no rows.
int ItemData::GetGroupNum() {
  int top = 0;
  for (const auto& row : Rows("ItemUseCountCfg")) top = std::max(top, FieldInt<int>(row, "group").value_or(0));
  return top;
}

// Discards earlier entries and gives groups 1 to group_num a default one, so with group_num 3 the
// keys are 1, 2 and 3.
void ItemData::InitUseTimeLimitGroupData() {
  use_limit_tick_itemlist.emplace();
  for (int group = 1; group <= group_num; ++group) (*use_limit_tick_itemlist)[group] = {};
}

// Normally the new groups replace everything held. On a day change they are merged instead: with
// groups 1 and 2 held and only 2 received, group 1 survives. With nothing held yet there is
// nothing to merge into, so the map is taken whole.
void ItemData::SetLimitItemTick(const std::map<int, UseLimit>& groups) {
  const bool pass_day = BagCtrl::Instance && BagCtrl::Instance->GetIsPassDay();
  if (!pass_day || !use_limit_tick_itemlist) {
    use_limit_tick_itemlist = groups;
    return;
  }
  for (const auto& [group, entry] : groups) (*use_limit_tick_itemlist)[group] = entry;
}

// Empty in three cases: no limits held yet, an item without a group, or a group without an entry.
std::optional<std::pair<int, int>> ItemData::GetLimitItemTick(int item_id) const {
  if (!use_limit_tick_itemlist) return std::nullopt;
  std::optional<int> group = GetUseTimeItemGroupById(item_id);
  if (!group) return std::nullopt;
  auto it = use_limit_tick_itemlist->find(*group);
  if (it == use_limit_tick_itemlist->end()) return std::nullopt;
  return std::pair{it->second.remain_time, it->second.max_num};
}

std::optional<int> ItemData::GetUseTimeItemGroupById(int item_id) {
  const nlohmann::json row = GetLimintUseCountCfg(item_id);
  return FieldInt<int>(row, "group");
}

// Looks the item up by its id as a string key, so an array table never matches. Failure gives an
// empty object rather than null, which lets GetUseTimeItemGroupById read a field from it directly.
nlohmann::json ItemData::GetLimintUseCountCfg(int item_id) {
  const nlohmann::json& rows = Rows("ItemUseCountCfg");
  if (rows.is_object()) {
    auto it = rows.find(std::to_string(item_id));
    if (it != rows.end() && it->is_object()) return *it;
  }
  return nlohmann::json::object();
}

// Clearing first drops ids that have left the table. If an id occurs twice, the later row wins.
void ItemData::SetGiftOpenConfig() {
  item_gift_open_config.clear();
  for (const auto& row : Rows("ProabolityItemConfig"))
    if (auto id = FieldInt<int>(row, "item_id")) item_gift_open_config[*id] = row;
}

const nlohmann::json* ItemData::GetGiftOpenConfig(int item_id) const { return Find(item_gift_open_config, item_id); }

void ItemData::SetEquipSuitConfig() {
  item_equip_suit_config.clear();
  for (const auto& row : Rows("SuitPlusConfig")) {
    auto items = row.is_object() ? row.find("items") : row.end();
    if (items == row.end() || !items->is_array()) continue;
    // Each item of a suit gets its own copy of the whole row, so any piece leads to its suit. An
    // item listed in two suits keeps the later one.
    for (const auto& id : *items)
      if (id.is_number_integer()) item_equip_suit_config[id.get<int>()] = row;
  }
}

const nlohmann::json* ItemData::GetEquipSuitConfig(int item_id) const { return Find(item_equip_suit_config, item_id); }

void ItemData::SetEquipUniteSuitConfig() {
  // Our own copy: table rows are never written.
  equip_unite_suit_config = Rows("EquipUniteSuitConfig");
  for (auto& row : equip_unite_suit_config) {
    auto items = row.is_object() ? row.find("items") : row.end();
    if (items == row.end() || !items->is_array()) continue;
    for (auto& entry : *items) {
      auto ids = entry.is_object() ? entry.find("items") : entry.end();
      if (ids == entry.end() || !ids->is_array()) continue;
      nlohmann::json map = nlohmann::json::object();
      // Maps each id to its position counted from 1: ids [501, 502] give {"501": 1, "502": 2}. A
      // non-integer element is skipped but still uses up its position.
      for (std::size_t i = 0; i < ids->size(); ++i)
        if ((*ids)[i].is_number_integer()) map[std::to_string((*ids)[i].get<int>())] = i + 1;
      entry["itemMap"] = std::move(map);
    }
  }
}

void ItemData::SetExpItemConfig() {
  item_Exp.clear();
  for (const auto& row : Rows("ExpItem"))
    if (auto id = FieldInt<int>(row, "item_id")) item_Exp[*id] = row;
}

const nlohmann::json* ItemData::GetExpItemConfig(int item_id) const { return Find(item_Exp, item_id); }

// Empty both when no row has the item and when its row lacks getExp.
std::optional<std::int64_t> ItemData::GetExpConfig(int item_id) {
  std::optional<nlohmann::json> row = FirstRow(Rows("ExpBoxItem"), "item_id", item_id);
  return row ? FieldInt(*row, "getExp") : std::nullopt;
}

std::optional<nlohmann::json> ItemData::GetItemToItemConfig(int item_id) {
  return FirstRow(Rows("SelectItem"), "item_id", item_id);
}

std::optional<nlohmann::json> ItemData::GetBossTokenByItemId(int item_id) {
  const nlohmann::json& cfg = Rows("bossTokenConfig");
  // The key is checked first because operator[] on a const JSON object requires it to exist.
  if (!cfg.is_object() || !cfg.contains("bossTokenList")) return std::nullopt;
  return FirstRow(cfg["bossTokenList"], "itemId", item_id);
}
