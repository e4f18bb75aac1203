/*
 * Counts the worn god pieces and turns them into a suit level, its attributes and its day gate.
 * Equipment events drive the count through SetWearEqpNum, while the levels are read afresh from
 * the worn pieces whenever GetSuitInfo runs. The static lookups need no instance: they walk the
 * slot table or a config table step by step, and a missing step ends in an empty list, nullopt or
 * an open gate.
 */
#include "game/equip_god/equip_god_data.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/other/other_data.h"

EquipGodData::EquipGodData() {
  // An object that is not the registered instance binds no event, so equipment changes never move
  // its count.
  if (Instance != this) return;
  suit_need_num = GetSuitNeedNum();
  equip_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(EquipEventType::DATA_CHANGE, [this](const EquipChange& c) { SetWearEqpNum(c); }));
}

EquipGodData::~EquipGodData() = default;

const std::vector<int>& EquipGodData::Slots() {
  // Gives the returned reference something lasting to point at when the family has no slot list.
  static const std::vector<int> kNone;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(kGodEquipSuitFamily);
  return slots ? *slots : kNone;
}

bool EquipGodData::IsGodSlot(int slot) {
  const std::vector<int>& slots = Slots();
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// A full list recounts from the grid; a single change moves the count by one, kept between 0 and
// suit_need_num. Other kinds of change leave it as it is.
void EquipGodData::SetWearEqpNum(const EquipChange& change) {
  if (change.full_list) {
    wear_num = 0;
    if (EquipData::Instance)
      for (int slot : Slots())
        if (EquipData::Instance->GetGridData(slot)) ++wear_num;
    return;
  }
  if (!IsGodSlot(change.slot)) return;
  if (change.kind == EquipChangeKind::Emptied) wear_num = std::max(0, wear_num - 1);
  else if (change.kind == EquipChangeKind::PutOn) wear_num = std::min(suit_need_num, wear_num + 1);
}

// The lowest level among the pieces sets the suit level, but only for a complete suit. With 4
// pieces needed and levels 3, 3, 4, 5 worn, cur_lv is 3, nxt_lv 4, cur_num 4 and nxt_num 2. With
// only 3, 3, 4 worn, cur_lv falls to 1 and nxt_num is 3, since all of them reach level 2.
GodSuitInfo EquipGodData::GetSuitInfo() const {
  GodSuitInfo info;
  if (wear_num <= 0) return info;
  std::vector<int> levels;
  if (EquipData::Instance)
    for (int slot : Slots()) {
      ItemPtr item = EquipData::Instance->GetGridData(slot);
      ItemConfigPtr cfg = item ? ItemData::Config(item->item_id) : nullptr;
      // A piece without a config or a positive suitLevel still counts in cur_num but has no say in
      // the level.
      if (cfg && cfg->suitLevel > 0) levels.push_back(cfg->suitLevel);
    }
  const int lowest = levels.empty() ? 1 : *std::min_element(levels.begin(), levels.end());
  const int highest = levels.empty() ? 1 : *std::max_element(levels.begin(), levels.end());
  info.cur_lv = wear_num >= suit_need_num && !levels.empty() ? lowest : 1;
  info.nxt_lv = info.cur_lv + 1;
  info.cur_num = wear_num;
  info.nxt_num = static_cast<int>(
      std::count_if(levels.begin(), levels.end(), [&](int lv) { return lv >= info.nxt_lv && lv <= highest; }));
  return info;
}

bool EquipGodData::IsSuitLvOpen(int suit_lv) {
  TablePtr table = NamedTables::Get("ClientOpenTipLimitCfg");
  const nlohmann::json* rows = table ? At1(*table, 1) : nullptr;
  const nlohmann::json* row = rows ? At1(*rows, suit_lv) : nullptr;
  // No row means no gate. With a row both day counts must be reached, and an absent field asks for
  // 0 days.
  if (!row || !row->is_object()) return true;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int combined = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  return FieldInt<int>(*row, "openday").value_or(0) <= day && FieldInt<int>(*row, "combineday").value_or(0) <= combined;
}

bool EquipGodData::IsCurSuitLvOpen() const { return IsSuitLvOpen(GetSuitInfo().cur_lv); }

// The table is keyed by piece count first and by suit level second.
std::optional<std::vector<CfgAttr>> EquipGodData::GetSuitAttrCfg(int pieces, int suit_lv) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kSuitTable) : nullptr;
  const nlohmann::json* root = doc ? At1(*doc, 1) : nullptr;
  const nlohmann::json* by_pieces = root ? TableAt(*root, pieces) : nullptr;
  const nlohmann::json* list = by_pieces ? TableAt(*by_pieces, suit_lv) : nullptr;
  if (!list || !list->is_array()) return std::nullopt;
  return EquipForgeData::ReadAttrList(*list, kSuitTable);
}

bool EquipGodData::IsSuitLvFull(int suit_lv) { return !GetSuitAttrCfg(GetSuitNeedNum(), suit_lv); }

namespace {
int OwnProf() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }
}  // namespace

std::vector<CfgAttr> EquipGodData::GetLvPropertyAttrs(int suit_lv) {
  std::optional<std::vector<CfgAttr>> cfg = GetSuitAttrCfg(GetSuitNeedNum(), suit_lv);
  return cfg ? CommonDataManager::DelAttrByProf(*cfg, OwnProf()) : std::vector<CfgAttr>{};
}

std::vector<RoleData::AttrStr> EquipGodData::GetLvPropertyAttrStrList(int suit_lv) {
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(GetLvPropertyAttrs(suit_lv)));
}

std::string EquipGodData::GetEquipAttrRichStr(const std::vector<CfgAttr>& attrs, const AttrColours& colours) {
  // Records for other professions are dropped before the text is built.
  return RoleData::FormatAttrContent(
      CommonDataManager::ToAttrRecords(CommonDataManager::DelAttrByProf(attrs, OwnProf())), colours);
}
