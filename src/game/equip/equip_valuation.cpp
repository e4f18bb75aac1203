// Packed attribute lines, skill-level bonuses, fighting power, the better-equipment test and
// the slot-table queries of EquipData.
#include <algorithm>

#include "config/global_config.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/game_attribute_type.h"
#include "game/role/role_data.h"
#include "runtime/safe_sort.h"

namespace {

// Answers 0 until the role data exists; scores are then asked for with job 0.
int MainJob() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

// An empty slot scores 0, so a new item needs a score above 0 to beat it.
std::int64_t Score(const ItemPtr& item) {
  return item && ItemData::Instance ? ItemData::Instance->GetItemScore(*item, MainJob()) : 0;
}

// Words whose type byte is 0 are dropped, but the others keep their 1-based place: if just the
// second word is filled, the result is one entry with index 2.
std::vector<XilianProp> Family(const std::array<std::uint32_t, 5>& words) {
  std::vector<XilianProp> out;
  for (int i = 0; i < 5; ++i) {
    XilianProp p = EquipData::GetXilianPropData(words[static_cast<std::size_t>(i)], i + 1);
    if (p.type > 0) out.push_back(p);
  }
  return out;
}

// The 0 for other types doubles as the callers' test that a line is no skill bonus.
int SkillBonus(int type) {
  switch (type) {
    case GAME_ATTRIBUTE_TYPE::aSkillLevelAddOne:
      return 1;
    case GAME_ATTRIBUTE_TYPE::aSkillLevelAddTwo:
      return 2;
    case GAME_ATTRIBUTE_TYPE::aSkillLevelAddThree:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

// Rebuilds the job and attribute index from scratch, so a missing or malformed table leaves it
// empty and every valuation reads 0. Bad jobs and rows are logged and skipped without losing the
// rest. If a job lists the same attrId twice, the later row wins.
void EquipData::BuildValuationIndex() {
  std::map<int, std::map<int, double>>& out = equip_score_valuation;
  out.clear();
  TablePtr doc = NamedTables::Get("EquipValuation");
  if (!doc || !doc->is_object()) return;
  for (const auto& [job_key, rows] : doc->items()) {
    std::optional<std::int64_t> job = IntKey(job_key);
    if (!job || !rows.is_array()) {
      ErrorLog("[EquipData] EquipValuation: bad job ", job_key, ", skipped");
      continue;
    }
    for (const auto& row : rows) {
      std::optional<int> attr = FieldInt<int>(row, "attrId");
      auto unit = row.is_object() ? row.find("unitVal") : row.end();
      if (!attr || unit == row.end() || !unit->is_number()) {
        ErrorLog("[EquipData] EquipValuation: bad row of job ", job_key, ", skipped");
        continue;
      }
      out[static_cast<int>(*job)][*attr] = unit->get<double>();
    }
  }
}

// The low byte is the type, the next byte the sign and the upper 16 bits the raw value. For
// example 0x00640105 gives type 5 and raw 100, negated because its sign byte is 1; any other sign
// byte leaves the value as converted.
XilianProp EquipData::GetXilianPropData(std::uint32_t word, int index) {
  const int type = static_cast<int>(word & 0xffu);
  const std::uint32_t sign = (word >> 8) & 0xffu;
  const std::int64_t raw = static_cast<std::int64_t>(word >> 16);
  double value = RoleData::TransBuffValueByType(type, raw);
  if (sign == 1) value = -value;
  return {index, type, value};
}

std::vector<XilianProp> EquipData::GetAllJiPingAtt(const ItemDataWrapper& i) {
  return Family({i.jipin_attribute1, i.jipin_attribute2, i.jipin_attribute3, i.jipin_attribute4, i.jipin_attribute5});
}

std::vector<XilianProp> EquipData::GetAllElementAtt(const ItemDataWrapper& i) {
  return Family(
      {i.element_attribute1, i.element_attribute2, i.element_attribute3, i.element_attribute4, i.element_attribute5});
}

std::vector<XilianProp> EquipData::GetAllRuneAtt(const ItemDataWrapper& i) {
  return Family({i.rune_attribute1, i.rune_attribute2, i.rune_attribute3, i.rune_attribute4, i.rune_attribute5});
}

// In a skill-bonus line the value is the skill id and the type gives the number of levels: value
// 120 with aSkillLevelAddTwo adds 2 to entry 120. Lines naming the same skill add up, across items
// too, so each call needs a matching RemoveXilianPropertyByEquip with the same attribute words.
void EquipData::AddXilianPropertyByEquip(const ItemDataWrapper& item) {
  for (const XilianProp& p : GetAllJiPingAtt(item))
    if (int bonus = SkillBonus(p.type); bonus && p.value != 0)
      equip_skill_level_map[static_cast<int>(p.value)] += bonus;
}

// Must see the words that were added, because the amounts are worked out again from the item. An
// entry brought back to 0 stays in the map, which reads the same as a missing one.
void EquipData::RemoveXilianPropertyByEquip(const ItemDataWrapper& item) {
  for (const XilianProp& p : GetAllJiPingAtt(item))
    if (int bonus = SkillBonus(p.type); bonus && p.value != 0)
      equip_skill_level_map[static_cast<int>(p.value)] -= bonus;
}

int EquipData::GetXilianSkillLevelBySkillID(int skill_id) const {
  auto it = equip_skill_level_map.find(skill_id);
  return it == equip_skill_level_map.end() ? 0 : it->second;
}

// An unknown job or an attribute without a valuation is worth 0, so sums simply pass over it.
double EquipData::GetValuationByJobAndType(int job, int attr_type) const {
  auto j = equip_score_valuation.find(job);
  if (j == equip_score_valuation.end()) return 0;
  auto a = j->second.find(attr_type);
  return a == j->second.end() ? 0 : a->second;
}

// Weighted sum: values 10 and 4 with unit values 2.5 and 1 give 10 * 2.5 + 4 * 1 = 29.
double EquipData::GetFightNumByAttrs(int job, const std::vector<AttrRecord>& attrs) const {
  double sum = 0;
  for (const AttrRecord& a : attrs) sum += a.value * GetValuationByJobAndType(job, a.type);
  return sum;
}

double EquipData::GetFightNumByEqArr(int job, const std::vector<ItemPtr>& items) const {
  double sum = 0;
  for (const ItemPtr& item : items) {
    if (!item) continue;
    // The config attached to the item is preferred and the lookup by id is the fallback. Just the
    // config's static attributes count here; the item's own rolled lines are not part of this sum.
    ItemConfigPtr cfg = item->stdItem ? item->stdItem : ItemData::Config(item->item_id);
    if (cfg) sum += GetFightNumByAttrs(job, cfg->staitcAttrs);
  }
  return sum;
}

// Non-equipment is turned away before any scoring.
bool EquipData::BeatsWornPiece(const ItemDataWrapper& item) {
  return ItemData::GetIsEquip(item.item_id) && Instance && Instance->GetIsBetterEquip(item).has_value();
}

// Measures the item against the weaker of the first two slots its type can go in. With worn scores
// 300 and 200, an item of 250 yields the second slot's hand, 200 and 250. No result means that the
// item is not better or that it has no slot or config.
std::optional<BetterEquip> EquipData::GetIsBetterEquip(const ItemDataWrapper& item) const {
  ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  const std::vector<int>* slots = cfg ? GetPosByItemType(cfg->type) : nullptr;
  if (!slots || slots->empty() || !ItemData::Instance) return std::nullopt;
  const std::int64_t new_score = ItemData::Instance->GetItemScore(item, MainJob());
  std::int64_t worn = Score(GetGridData(slots->front()));
  int hand = GetHandPosByIndex(slots->front());
  if (slots->size() > 1) {
    const std::int64_t second = Score(GetGridData((*slots)[1]));
    // The strict comparison keeps the first slot when both score the same.
    if (second < worn) {
      worn = second;
      hand = GetHandPosByIndex((*slots)[1]);
    }
  }
  // An equal score does not count as better.
  if (worn >= new_score) return std::nullopt;
  return BetterEquip{hand, worn, new_score};
}

// Picks the hand holding the lower score, with an empty slot counting as 0. The answer 0 means no
// preference: the type has fewer than two slots, or both score alike.
int EquipData::GetEquipHandPos(int item_type) const {
  const std::vector<int>* slots = GetPosByItemType(item_type);
  if (!slots || slots->size() < 2) return 0;
  const std::int64_t first = Score(GetGridData((*slots)[0]));
  const std::int64_t second = Score(GetGridData((*slots)[1]));
  if (second < first) return GetHandPosByIndex((*slots)[1]);
  if (first < second) return GetHandPosByIndex((*slots)[0]);
  return 0;
}

std::optional<BagBestEquip> EquipData::GetBagBestEquipByType(int slot) const {
  if (!ItemData::Instance) return std::nullopt;
  const int type = GetItemTypeByPos(slot);
  std::vector<BagBestEquip> candidates;
  for (const ItemPtr& item : ItemData::Instance->GetBagEquipList()) {
    if (!item->stdItem || item->stdItem->type != type) continue;
    // An unknown answer counts as not usable, so such an item is not offered.
    if (ItemData::CannotUseByItem(*item).value_or(true)) continue;
    candidates.push_back({item, Score(item)});
  }
  if (candidates.empty()) return std::nullopt;
  // Sorted ascending with the best at the back; of equal scores the higher item_id wins, which
  // keeps the choice independent of bag order unless the ids match too.
  SafeSort(candidates, [](const BagBestEquip& a, const BagBestEquip& b) {
    if (a.score != b.score) return a.score < b.score;
    return a.item->item_id < b.item->item_id;
  });
  return candidates.back();
}

// Counts worn pieces of set family 1 that reach the tier and carry either flag. The count is cut
// to the need once it is met: 5 pieces with need 3 give {true, 3}, while 2 pieces give {false, 2}.
std::pair<bool, int> EquipData::CheckIsFitHuanMieTier(int min_tier, int need) const {
  int count = 0;
  if (const std::vector<int>* basic = GetTaoZhuanPosByType(1)) {
    for (int slot : *basic) {
      ItemPtr item = GetGridData(slot);
      ItemConfigPtr cfg = item ? (item->stdItem ? item->stdItem : ItemData::Config(item->item_id)) : nullptr;
      if (!cfg || cfg->tier < min_tier) continue;
      if (ItemData::HasFlag(*cfg, "ruinEquip") || ItemData::HasFlag(*cfg, "fantasyEquip")) ++count;
    }
  }
  if (count >= need) return {true, need};
  return {false, count};
}

// Unlike GetItemTypeByPos, which answers -1, an unknown slot gives 0 here.
int EquipData::GetEquipTypeByIndex(int slot) {
  const auto& rows = AllEqCfg::Get().eqPos;
  auto it = rows.find(slot);
  return it == rows.end() ? 0 : it->second.itemType;
}

int EquipData::GetItemTypeByPos(int slot) {
  const auto& rows = AllEqCfg::Get().eqPos;
  auto it = rows.find(slot);
  return it == rows.end() ? -1 : it->second.itemType;
}

int EquipData::GetHandPosByIndex(int slot) {
  const auto& rows = AllEqCfg::Get().eqPos;
  auto it = rows.find(slot);
  return it == rows.end() ? 0 : it->second.hand_pos;
}

const std::vector<int>* EquipData::GetTaoZhuanPosByType(int family) {
  const auto& lists = AllEqCfg::Get().taoZhuanEqPos;
  auto it = lists.find(family);
  return it == lists.end() ? nullptr : &it->second;
}

// Looks in the god slot paired with the given normal slot; a slot without a pair answers false.
bool EquipData::IsWearGodEqp(int slot) const {
  const auto& pairs = AllEqCfg::Get().roleNormalToGod;
  auto it = pairs.find(slot);
  return it != pairs.end() && GetGridData(it->second) != nullptr;
}

// Takes two kinds of number: 0 to 9 is a 0-based index into the roleEqPos9 list, whose value is
// the real slot, while 10 and above is the slot itself and must belong to set family 12.
bool EquipData::IsHunJiEqp(int position) const {
  if (position < 0) return false;
  const AllEqTable& t = AllEqCfg::Get();
  if (position <= 9) {
    auto list = t.role_eq_pos.find("roleEqPos9");
    if (list == t.role_eq_pos.end() || static_cast<std::size_t>(position) >= list->second.size()) return false;
    return GetGridData(list->second[static_cast<std::size_t>(position)]) != nullptr;
  }
  auto row = t.eqPos.find(position);
  return row != t.eqPos.end() && row->second.taoZhuanType == 12 && GetGridData(position) != nullptr;
}

std::string EquipData::GetEquipPartNameByType(int item_type) {
  return Language::Get("Common", "EquipName", item_type).value_or("");
}

std::string EquipData::GetEquipCellNameByType(int item_type) {
  return Language::Get("Common", "EquipCellName", item_type).value_or("");
}

// Returns a copy of the first matching row, so the result does not depend on the table staying
// loaded.
std::optional<nlohmann::json> EquipData::GetCommonEquipUpgradeCfg(int item_id) {
  TablePtr rows = NamedTables::Get("CommonEquipUpgradeConfig");
  if (!rows || !rows->is_array()) return std::nullopt;
  for (const auto& row : *rows)
    if (FieldInt<int>(row, "item_id") == item_id) return row;
  return std::nullopt;
}

// Sums the levels of the second configured forge type over all slots; a slot without an entry of
// that type adds 0.
int EquipData::GetAllStrengthenLv() const {
  const std::vector<int>& types = AllEqCfg::Get().equipForgeType;
  if (types.size() < 2) return 0;
  int sum = 0;
  for (const auto& [slot, s] : equip_slot_list) sum += s->GetForgeLvByType(types[1]);
  return sum;
}

// Any merge day opens the cell at once; otherwise the server's open days decide. With
// saintEquipValidDay 7 it stays hidden on day 6 and shows on day 7. The missing setting is logged
// once, since the flag silences later calls.
bool EquipData::GetBoolShowEquipCell() {
  const OtherData* other = OtherData::Instance;
  if (other && other->GetCombindDays() > 0) return true;
  const std::optional<std::int64_t> valid_day = GlobalConfig::Int("saintEquipValidDay");
  if (!valid_day) {
    if (!saint_day_logged_)
      ErrorLog("[EquipData] GlobalConfig has no saintEquipValidDay; the saint cell shows after a merge only");
    saint_day_logged_ = true;
    return false;
  }
  return (other ? other->GetOpenServerDays() : 0) >= *valid_day;
}
