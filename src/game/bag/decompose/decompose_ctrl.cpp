/*
 * Parses the recycle table into entries and answers lookups by type or by item. The main-role
 * login event runs IndexRecycleConfig, which fills by_type_, sorts each list and then derives
 * by_item_ as (type, position) pairs into those lists. The queries hand out raw pointers into
 * by_type_, so they hold only until the next rebuild, which Generation() makes visible to a
 * holder.
 */
#include "game/bag/decompose/decompose_ctrl.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/other/other_data.h"

namespace {

std::optional<RecycleEntry> ReadEntry(int type, int item_id, const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  RecycleEntry e;
  e.item_id = item_id;
  e.recycle_type = type;
  if (auto it = v.find("openday"); it != v.end()) e.openday = ReadInt(*it);
  if (auto it = v.find("combineday"); it != v.end()) e.combineday = ReadInt(*it);
  if (auto it = v.find("circle"); it != v.end()) {
    // The field has two forms: an array goes to the inclusive pair, any other value is read as one
    // number into lowest_circle, so an entry never has both.
    if (it->is_array()) {
      e.circle = ReadIntPair(*it);
    } else {
      e.lowest_circle = ReadInt(*it);
    }
  }
  if (auto it = v.find("addItems"); it != v.end() && it->is_array()) {
    for (const nlohmann::json& a : *it) {
      // A bad output costs only itself; the entry stays with its remaining outputs.
      std::optional<ServerAward> award = ReadAward(a);
      if (!award) {
        ErrorLog("[DecomposeCtrl] ", DecomposeCtrl::kRecycleTable, ": bad output of item ", item_id, ", skipped");
        continue;
      }
      e.addItems.push_back(ToAward(*award));
    }
  }
  return e;
}

}  // namespace

DecomposeCtrl::DecomposeCtrl() {
  // An object that is not the registered instance binds no event and so never builds an index.
  if (Instance != this) return;
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { IndexRecycleConfig(); });
}

void DecomposeCtrl::IndexRecycleConfig() {
  // Counted before the early return below, since a missing table also empties the index and ends
  // the old pointers.
  ++generation_;
  by_type_.clear();
  by_item_.clear();
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kRecycleTable) : nullptr;
  const nlohmann::json* cfg = doc ? At1(*doc, 1) : nullptr;
  if (!cfg || !cfg->is_object()) {
    Log("[DecomposeCtrl] no recycle table ", kRecycleTable);
    return;
  }
  for (const auto& [type_key, items] : cfg->items()) {
    auto type = IntKey(type_key);
    if (!type || !items.is_object()) {
      ErrorLog("[DecomposeCtrl] ", kRecycleTable, ": bad recycle type ", type_key, ", skipped");
      continue;
    }
    // The list is created before its rows are read, so a type whose rows are all bad still appears
    // in GetRecycleTypes, with no entries.
    std::vector<RecycleEntry>& list = by_type_[static_cast<int>(*type)];
    for (const auto& [id_key, row] : items.items()) {
      auto id = IntKey(id_key);
      std::optional<RecycleEntry> entry =
          id ? ReadEntry(static_cast<int>(*type), static_cast<int>(*id), row) : std::nullopt;
      if (!entry) {
        ErrorLog("[DecomposeCtrl] ", kRecycleTable, ": bad entry ", type_key, "/", id_key, ", skipped");
        continue;
      }
      list.push_back(std::move(*entry));
    }
    // JSON keys iterate as strings, "10" before "9", hence the numeric sort. It must precede the
    // by_item_ pass, which records positions.
    std::sort(list.begin(), list.end(),
              [](const RecycleEntry& a, const RecycleEntry& b) { return a.item_id < b.item_id; });
  }
  // Types are walked in ascending order and later ones overwrite: an item listed under types 2 and
  // 6 ends up indexed under 6.
  for (const auto& [type, list] : by_type_)
    for (std::size_t i = 0; i < list.size(); ++i) by_item_[list[i].item_id] = {type, i};
}

std::vector<const RecycleEntry*> DecomposeCtrl::GetRecycleItemsByType(int recycle_type) const {
  std::vector<const RecycleEntry*> out;
  auto it = by_type_.find(recycle_type);
  if (it == by_type_.end()) return out;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int merge_day = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  for (const RecycleEntry& e : it->second) {
    // An entry without a limit passes. Without OtherData both days count as 0, so an entry with
    // openday 1 is left out.
    if (e.openday && *e.openday > open_day) continue;
    if (e.combineday && *e.combineday > merge_day) continue;
    out.push_back(&e);
  }
  return out;
}

std::vector<const RecycleEntry*> DecomposeCtrl::GetAllRecycleItemsByType(int recycle_type) const {
  std::vector<const RecycleEntry*> out;
  auto it = by_type_.find(recycle_type);
  if (it == by_type_.end()) return out;
  for (const RecycleEntry& e : it->second) out.push_back(&e);
  return out;
}

const RecycleEntry* DecomposeCtrl::GetRecycleEntry(int item_id) const {
  auto it = by_item_.find(item_id);
  if (it == by_item_.end()) return nullptr;
  // at() finds the type because both maps are filled together and changed nowhere else.
  return &by_type_.at(it->second.first)[it->second.second];
}

std::vector<int> DecomposeCtrl::GetRecycleTypes() const {
  std::vector<int> out;
  for (const auto& [type, list] : by_type_) out.push_back(type);
  return out;
}

void DecomposeCtrl::CheackTips(int /*item_id*/, bool /*added*/) {}
