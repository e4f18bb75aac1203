/*
 * Joins the server's unlock table with live achievement and role state into the records the
 * super-soul window draws. GetPositions builds the positions, and the achievArr of one of them
 * then feeds GetAchievRows, which adds config, state, counter and teleport and sorts the rows.
 * Nothing is cached here, so results follow the tables and singletons as they are at the call. A
 * missing table, row or singleton gives empty or zero values.
 */
#include "game/hunji_eq/hun_ji_eq_data.h"

#include <algorithm>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/role/role_data.h"

namespace {
// Null or non-object input gives null, so lookups can be nested without checks in between. The
// result points into the table, so the caller must hold its TablePtr while using it.
const nlohmann::json* Field(const nlohmann::json* row, const std::string& field) {
  if (!row || !row->is_object()) return nullptr;
  auto it = row->find(field);
  return it == row->end() ? nullptr : &*it;
}

AchieveAwardState State(int id) {
  return AchieveData::Instance ? AchieveData::Instance->GetAwardState(id) : AchieveAwardState{};
}

int Counter(const AchieveConfig& cfg) {
  if (cfg.conds.empty() || !AchieveData::Instance) return 0;
  return AchieveData::Instance->GetAchieveFinishCount(cfg.conds.front().eventId);
}
}  // namespace

// Without conditions Target() is 0; the empty check keeps a counter of 0 from passing as done.
bool HunJiAchievRow::IsDone() const { return state.finish == 1 || (!config.conds.empty() && finishCount >= Target()); }

std::vector<int> HunJiEqData::GetAchieveIds(int item_type) {
  TablePtr t = GetServerTable(kUnlockTable);
  const nlohmann::json* ids =
      Field(Field(Field(Field(t.get(), "equip"), std::to_string(item_type)), "cond"), "achieveIds");
  return ids ? ReadIntList(*ids).value_or(std::vector<int>{}) : std::vector<int>{};
}

std::optional<int> HunJiEqData::GetTeleId(int achieve_id) {
  TablePtr t = GetServerTable(kUnlockTable);
  const nlohmann::json* tele = Field(Field(Field(t.get(), "achieve"), std::to_string(achieve_id)), "teleId");
  if (!tele) return std::nullopt;
  return ReadInt(*tele);
}

std::vector<HunJiPosRecord> HunJiEqData::GetPositions() {
  std::vector<HunJiPosRecord> out;
  for (std::size_t i = 0; i < GetEqItemType().size(); ++i) {
    HunJiPosRecord r;
    r.id = GetEqItemId()[i];
    r.type = GetEqItemType()[i];
    // The shown item's own type keys the unlock table.
    if (ItemConfigPtr cfg = ItemData::Config(r.id)) {
      r.achievArr = GetAchieveIds(cfg->type);
    } else if (engine::logging::FirstTime("hunji-shown-item-" + std::to_string(r.id))) {
      Log("HunJiEqData: shown item ", r.id, " has no item config; its position lists no achievements");
    }
    // The unlock state is asked for by place from 0, not by item type.
    r.state = RoleData::Instance ? RoleData::Instance->IsOpenEqByType(static_cast<int>(i)) : 0;
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<HunJiAchievRow> HunJiEqData::GetAchievRows(const HunJiPosRecord& pos) {
  std::vector<HunJiAchievRow> rows;
  for (std::size_t i = 0; i < pos.achievArr.size(); ++i) {
    HunJiAchievRow r;
    r.achieveId = pos.achievArr[i];
    r.config = AchieveData::GetAchieveConfig(r.achieveId).value_or(AchieveConfig{});
    r.state = State(r.achieveId);
    r.finishCount = Counter(r.config);
    r.index = static_cast<int>(i) + 1;
    r.teleId = GetTeleId(r.achieveId);
    // Claimed rows reach index x 10^11: the key needs 64 bits.
    const std::int64_t index = r.index;
    // Row 2 gets 2 when claimable, 20000 when unfinished and 200000000000 when claimed, so the
    // groups stay apart below 10000 rows.
    if (r.state.finish == 1) r.sortIndex = r.state.reward == 0 ? index : index * 100000000000LL;
    else r.sortIndex = index * 10000;
    rows.push_back(std::move(r));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const HunJiAchievRow& a, const HunJiAchievRow& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}

// Fills just the fields IsDone reads, so the rows and the red mark share one rule.
bool HunJiEqData::IsClaimable(int achieve_id) {
  HunJiAchievRow r;
  r.config = AchieveData::GetAchieveConfig(achieve_id).value_or(AchieveConfig{});
  r.state = State(achieve_id);
  r.finishCount = Counter(r.config);
  return r.IsDone() && r.state.reward == 0;
}
