/*
 * Loads the hallow rows from configuration and answers questions about them, with the server's
 * state laid over each row. Hallows are addressed by their position counted from 1, not by the id
 * field. Conditions are judged on demand from the role's current attributes and login days, so no
 * result is cached.
 */
#include "game/hallow/hallow_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

namespace {
using json = nlohmann::json;

// A missing number reads as 0 and a missing text as empty, but a missing condition field stays
// nullopt, meaning that kind is not asked for. The state is not read here and stays 0 until the
// server reports it.
std::optional<HallowRow> ReadRow(const json& r) {
  if (!r.is_object()) return std::nullopt;
  HallowRow row;
  row.id = FieldInt<int>(r, "id").value_or(0);
  row.name = FieldText(r, "name").value_or("");
  row.desc = FieldText(r, "desc").value_or("");
  row.totalCount = FieldInt<int>(r, "totalCount").value_or(0);
  if (auto it = r.find("conds"); it != r.end() && it->is_array()) {
    for (const json& c : *it) {
      if (!c.is_object()) continue;
      row.conds.push_back(
          {FieldInt<int>(c, "needVip"), FieldInt<int>(c, "loginDay"), FieldInt<std::int64_t>(c, "needGold")});
    }
  }
  return row;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

HallowData::HallowData() {
  TablePtr cfg = NamedTables::Get("HallowsConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("HallowsList")) {
    Log("[HallowData] HallowsConfig has no HallowsList");
    // The list stays empty, so GetHallow returns null for every index.
    return;
  }
  hallows_list = ReadRows<HallowRow>((*cfg)["HallowsList"], "HallowsConfig.HallowsList", ReadRow);
}

void HallowData::SetHallowsState(const std::vector<std::pair<int, int>>& states) {
  for (const auto& [index, state] : states) {
    if (index < 1 || index > static_cast<int>(hallows_list.size())) {
      Log("[HallowData] state for unknown hallow ", index, " ignored");
      continue;
    }
    hallows_list[static_cast<std::size_t>(index - 1)].state = state;
  }
}

const HallowRow* HallowData::GetHallow(int index) const {
  if (index < 1 || index > static_cast<int>(hallows_list.size())) return nullptr;
  return &hallows_list[static_cast<std::size_t>(index - 1)];
}

std::vector<CfgAttr> HallowData::GetHallowAttrCfg(int index) const {
  TablePtr rec = GetServerRecord(kAttrTable);
  const json* by_index = rec ? TableAt(*rec, 1) : nullptr;
  const json* mine = by_index ? TableAt(*by_index, index) : nullptr;
  if (!mine) return {};
  const std::vector<CfgAttr> all = EquipForgeData::ReadAttrList(*mine, "HallowsAttrsConfig");
  std::vector<CfgAttr> out;
  // The outer loop sets the order and drops other types: entries of types 11, 4 and 5 come out as
  // 5, 11.
  for (int type : kShownTypes)
    for (const CfgAttr& a : all)
      if (a.type == type) out.push_back(a);
  return out;
}

bool HallowData::IsCondMet(const HallowRow& row) {
  // One kind that holds is enough: VIP 3 or 500 gold is met by VIP 1 with 800 gold. Of two gold
  // records, 100 and then 900, only 900 counts, so 500 gold fails.
  std::optional<bool> vip, login, gold;
  for (const HallowCond& c : row.conds) {
    if (c.needVip) vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= *c.needVip;
    if (c.loginDay) login = OtherData::Instance && OtherData::Instance->GetLoginDays() >= *c.loginDay;
    if (c.needGold) gold = RoleAttr(OBJ_ATTR::ACTOR_GOLD) >= *c.needGold;
  }
  if (!vip && !login && !gold) return true;
  return vip.value_or(false) || login.value_or(false) || gold.value_or(false);
}

std::optional<std::int64_t> HallowData::GoldAsked(const HallowRow& row) {
  // Ends on the last gold record, like IsCondMet, so the amount returned is the one tested.
  std::optional<std::int64_t> gold;
  for (const HallowCond& c : row.conds)
    if (c.needGold) gold = c.needGold;
  return gold;
}
