/*
 * Holds the latest quest info in public fields and a record per task id, and reads prices and the
 * star multiplier from BookQuestConfig whenever they are asked for. FoMoCtrl writes the server's
 * messages in and then fires the events on which the window reads the fields back. Missing or
 * malformed config yields an empty price or a neutral multiplier, so callers need to handle an
 * absent price.
 */
#include "game/fumo_task/fu_mo_data.h"

#include <algorithm>
#include <climits>

#include "config/config_manager.h"
#include "config/global_config.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "fumo_task.pb.h"
#include "game/common/obj_attr.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"

namespace {
using json = nlohmann::json;

TablePtr CfgPart(std::string_view name) {
  TablePtr cfg = NamedTables::Get("BookQuestConfig");
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(name);
  // The returned pointer shares ownership of the whole table while pointing at one member, so the
  // part stays valid for as long as the caller holds it.
  return it == cfg->end() ? nullptr : TablePtr(cfg, &*it);
}
}  // namespace

FuMoData::FuMoData() {
  if (Instance != this) return;
  const std::optional<int> id = BookQuestId();
  TablePtr rec = id && ConfigManager::Instance ? ConfigManager::Instance->GetTaskConfig(*id) : nullptr;
  if (rec && rec->is_object()) max_def_count = FieldInt<int>(*rec, "maxcount").value_or(0);
}

std::optional<int> FuMoData::BookQuestId() {
  const std::optional<std::int64_t> v = GlobalConfig::Int("nBookQuestId");
  // Valid ids are positive, which is why callers can use value_or(-1) as an id that no real quest
  // has.
  if (!v || *v <= 0 || *v > INT32_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

// At1 counts from 1, so star 3 reads the fourth entry. An entry that is not a number also gives
// 1.0, which leaves awards unscaled.
double FuMoData::GetFlushLevelExpRate(std::int64_t level) {
  TablePtr rates = CfgPart("flushLevelExpRate");
  // The list starts at star 0.
  const json* r = rates && level >= 0 && level < INT32_MAX ? At1(*rates, level + 1) : nullptr;
  return r && r->is_number() ? r->get<double>() : 1.0;
}

void FuMoData::ChangeBaseInfo(const SCFumoInfoBack& msg) {
  FuMoTaskRecord& rec = task_data_[msg.task_id()];
  // The first info only sets the id; a later change also remembers the old one. Info for task 7
  // and then task 9 leaves prev_task_id at 7 and task_id at 9.
  if (task_id == -1) {
    task_id = msg.task_id();
  } else if (task_id != msg.task_id()) {
    prev_task_id = task_id;
    task_id = msg.task_id();
    quest_state = -1;
  }
  target_index = msg.target_index();
  finish_count = msg.finish_count();
  finish_max_count = msg.finish_max_count();
  level = msg.level();
  exp = msg.exp();
  rec = FuMoTaskRecord{target_index, finish_count, finish_max_count, level, exp};
}

void FuMoData::ChangeStateInfo(const SCFumoStateBack& msg) {
  // Other states leave the level untouched. The record in task_data_ keeps the level of its last
  // info message.
  if (msg.quest_state() == FuMoTaskState::FreshStartSuccess) level = msg.level();
}

void FuMoData::SetFumoFinishMaxCount() {
  int add = 0;
  if (PrivilegeData::Instance)
    add = PrivilegeData::Instance->GetPrivilegeAddCntByType(PrivilegeData::Instance->GetCurPrivilege(),
                                                            AddCntTypeT::FuMoTask);
  // The sum is made in 64 bits and then clamped, so a large privilege bonus cannot overflow the
  // int.
  finish_max_count =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{max_def_count} + add, INT32_MIN, INT32_MAX));
}

// Takes the first row whose band holds the role's level, both ends included: with bands 1-99 and
// 100-150, level 100 uses the second. Rows without min or max are skipped, but a matching row that
// lacks the type or amount ends the search with no price.
std::optional<FuMoPrice> FuMoData::Price(std::string_view type_field, std::string_view amount_field) const {
  TablePtr rows = CfgPart("Levels");
  if (!rows || !rows->is_array()) return std::nullopt;
  const std::int64_t lv = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  for (const json& row : *rows) {
    if (!row.is_object()) continue;
    const std::optional<std::int64_t> lo = FieldInt<std::int64_t>(row, "min");
    const std::optional<std::int64_t> hi = FieldInt<std::int64_t>(row, "max");
    if (!lo || !hi || lv < *lo || lv > *hi) continue;
    const std::optional<int> type = FieldInt<int>(row, type_field);
    const std::optional<std::int64_t> amount = FieldInt<std::int64_t>(row, amount_field);
    if (!type || !amount) return std::nullopt;
    return FuMoPrice{*type, *amount};
  }
  return std::nullopt;
}

std::optional<FuMoPrice> FuMoData::GetUpLevelConsume() const { return Price("flushMoneyType", "flushMoney"); }
std::optional<FuMoPrice> FuMoData::GetLijiFinishConsume() const { return Price("speedMoneyType", "speedFinMoney"); }
// The double and triple rewards share one money type field and differ only in the amount.
std::optional<FuMoPrice> FuMoData::GetDoubleGetConsume() const { return Price("awardMoneyType", "doubleAward"); }
std::optional<FuMoPrice> FuMoData::GetThreeGetConsume() const { return Price("awardMoneyType", "thriceAward"); }

// The pointer refers to the map's own element, so a later info message for the same id changes
// what it shows.
const FuMoTaskRecord* FuMoData::GetTaskInfo(int id) const {
  auto it = task_data_.find(id);
  return it == task_data_.end() ? nullptr : &it->second;
}
