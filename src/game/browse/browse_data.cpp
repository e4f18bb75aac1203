/*
 * Stores inspected records and works out their summaries at once, so the getters are mostly plain
 * lookups. SetRoleInfo replaces the main record first, because item placement, the suit count and
 * the god-pot scan all read it from the member. The out-of-line record has its own god-pot tops,
 * and storing either record leaves the other alone. Items whose config or slot can't be found are
 * skipped in placement instead of failing the whole record.
 */
#include "game/browse/browse_data.h"

#include <algorithm>
#include <limits>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/equip/all_eq_cfg.h"
#include "game/equip/equip_data.h"
#include "game/equip_god/equip_god_data.h"
#include "game/other/other_data.h"

// JobOf can also yield ROLE_PROF_4, which has no key here, so a lookup by job has to allow for a
// miss.
const std::map<int, std::pair<int, int>>& BrowseData::AtkAttrProfMap() {
  static const std::map<int, std::pair<int, int>> map = {
      {GameEnum::ROLE_PROF_1, {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX}},
      {GameEnum::ROLE_PROF_2, {OBJ_ATTR::CREATURE_MAGIC_ATTACK_MIN, OBJ_ATTR::CREATURE_MAGIC_ATTACK_MAX}},
      {GameEnum::ROLE_PROF_3, {OBJ_ATTR::CREATURE_WIZARD_ATTACK_MIN, OBJ_ATTR::CREATURE_WIZARD_ATTACK_MAX}},
  };
  return map;
}

namespace {

// An empty result means the record lacks the attribute, which differs from a stored 0.
std::optional<std::int64_t> AttrOf(const BrowseRoleRecord& r, int attr) {
  auto it = r.attrs.find(attr);
  if (it == r.attrs.end()) return std::nullopt;
  return it->second;
}

// The slot of the item's type whose hand matches; nothing when the type has none.
std::optional<int> SlotOf(int item_type, int hand) {
  const AllEqTable& t = AllEqCfg::Get();
  auto it = t.AllEqItemTypeToPos.find(item_type);
  if (it == t.AllEqItemTypeToPos.end()) return std::nullopt;
  for (int slot : it->second) {
    auto row = t.eqPos.find(slot);
    if (row != t.eqPos.end() && row->second.hand_pos == hand) return slot;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> BrowseData::GetAttr(int attr) const { return AttrOf(role_info_, attr); }

std::optional<std::int64_t> BrowseData::GetOutLineAttr(int attr) const {
  return out_line_ ? AttrOf(*out_line_, attr) : std::nullopt;
}

ItemPtr BrowseData::GetSlotEquipInfoByPos(int pos) const {
  auto it = role_info_.slot_equip_list.find(pos);
  return it == role_info_.slot_equip_list.end() ? nullptr : it->second;
}

// Empty positions leave gaps in the keys: for positions {5, 8, 9} with nothing at 8, the result
// has keys 0 and 2.
std::map<int, ItemPtr> BrowseData::GetDataList(const std::vector<int>& positions) const {
  std::map<int, ItemPtr> out;
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (ItemPtr item = GetSlotEquipInfoByPos(positions[i])) out.emplace(static_cast<int>(i), std::move(item));
  return out;
}

// The pointer leads into the stored record, so it must not be kept across SetRoleInfo.
const EquipSlot* BrowseData::GetRoleEqSlots(int pos) const {
  auto it = role_info_.equip_slots.find(pos);
  return it == role_info_.equip_slots.end() ? nullptr : &it->second;
}

// A first-profession role with a vocation level above 0 is reported as ROLE_PROF_4; a record
// without a profession gives 0.
int BrowseData::JobOf(const BrowseRoleRecord& r) {
  const auto prof = static_cast<int>(AttrOf(r, OBJ_ATTR::ACTOR_PROF).value_or(0));
  if (prof == GameEnum::ROLE_PROF_1 && AttrOf(r, OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL).value_or(0) > 0)
    return GameEnum::ROLE_PROF_4;
  return prof;
}

void BrowseData::SetRoleInfo(BrowseRoleRecord record) {
  role_info_ = std::move(record);
  // A record handed back from the cache still carries its earlier placement, which must not mix
  // with the new one.
  role_info_.grid_data_list.clear();
  PlaceItems();
  CountSuit();
  godpot_top_ = {};
  for (int pos = 1; pos <= 4; ++pos) {
    const EquipSlot* slot = GetRoleEqSlots(pos);
    if (!slot) continue;
    // Types are scanned upwards and each positive level overwrites the last, so the highest layer
    // wins, not the highest level: level 9 at type 17 and level 2 at type 19 give {2, 19}.
    for (int type = kGodPotFirstForge; type <= kGodPotLastForge; ++type)
      if (const int lv = slot->GetForgeLvByType(type); lv > 0)
        godpot_top_[static_cast<std::size_t>(pos - 1)] = {lv, type};
  }
}

void BrowseData::PlaceItems() {
  for (const ItemDataWrapper& item : role_info_.equip_list) {
    ItemConfigPtr cfg = ItemData::Config(item.item_id);
    if (!cfg) continue;
    int hand = item.hand_pos;
    // For special rings the hand follows from the config's useType, and the item's own hand_pos is
    // ignored.
    if (cfg->type == ItemType::itSpecialRing) hand = (cfg->useType == 2 || cfg->useType == 3) ? 0 : 1;
    const std::optional<int> slot = SlotOf(cfg->type, hand);
    if (!slot) continue;
    // Placed as a copy, so setting index and config leaves equip_list as received. If two items
    // map to one slot, the later one stays.
    auto placed = std::make_shared<ItemDataWrapper>(item);
    placed->index = *slot;
    placed->stdItem = cfg;
    role_info_.grid_data_list.insert_or_assign(*slot, std::move(placed));
  }
}

void BrowseData::CountSuit() {
  const std::vector<int>* positions = EquipData::GetTaoZhuanPosByType(kGodEquipSuitFamily);
  int worn = 0;
  std::vector<int> levels;
  int lowest = std::numeric_limits<int>::max();
  int highest = 0;
  if (positions) {
    for (int pos : *positions) {
      ItemPtr item = GetSlotEquipInfoByPos(pos);
      if (!item) continue;
      // Counted before the level check: a piece without a suit level adds to the worn number but
      // not to the levels.
      ++worn;
      ItemConfigPtr cfg = item->stdItem ? item->stdItem : ItemData::Config(item->item_id);
      if (!cfg || cfg->suitLevel <= 0) continue;
      levels.push_back(cfg->suitLevel);
      lowest = std::min(lowest, cfg->suitLevel);
      highest = std::max(highest, cfg->suitLevel);
    }
  }
  god_equip_num_ = worn;
  if (worn == 0) {
    suit_ = {};
    return;
  }
  // Pieces worn without any suit level leave the lowest level at none; the suit then counts as 1.
  int cur = levels.empty() ? 1 : lowest;
  // With too few pieces the suit counts as level 1, whatever their levels.
  if (worn < EquipGodData::GetSuitNeedNum()) cur = 1;
  const int nxt = cur + 1;
  // Counts pieces already at the next level or above. Levels 2, 3, 3 with three pieces needed give
  // current 2, next 3, worn 3 and next count 2.
  const auto nxt_num =
      static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int lv) { return lv >= nxt && lv <= highest; }));
  suit_ = {cur, nxt, worn, nxt_num};
}

// A missing table or row means no limit. Otherwise both day limits must be reached, and an absent
// field counts as 0: openday 7 alone opens the level from day 7.
bool BrowseData::IsCurSuitLvOpen() const {
  TablePtr table = NamedTables::Get("ClientOpenTipLimitCfg");
  if (!table) return true;
  const nlohmann::json* rows = At1(*table, 1);
  const nlohmann::json* row = rows ? At1(*rows, suit_.cur_lv) : nullptr;
  if (!row || !row->is_object()) return true;
  const int open_day = FieldInt<int>(*row, "openday").value_or(0);
  const int combine_day = FieldInt<int>(*row, "combineday").value_or(0);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int combined = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  return open_day <= day && combine_day <= combined;
}

void BrowseData::SetOutLinePlayerInfo(std::optional<BrowseRoleRecord> record) {
  // An empty argument keeps the previous record; it does not clear it.
  if (!record) return;
  out_line_ = std::move(record);
  outline_godpot_top_ = {};
  for (const auto& [type, by_pos] : out_line_->godpot_data_t) {
    for (int pos = 1; pos <= 4; ++pos) {
      auto it = by_pos.find(pos);
      if (it == by_pos.end() || it->second <= 0) continue;
      GodPotTop& top = outline_godpot_top_[static_cast<std::size_t>(pos - 1)];
      // As above, the highest forge type with a positive level wins for each position.
      if (type >= top.ty) top = {it->second, type};
    }
  }
}
