/*
 * Holds the bounty's client-side state and joins server messages with the CrossDailyTaskCfg table.
 * A view record is matched by position with the table's tasks and the target camp's monster lists,
 * which gives the rows the windows draw. Later task-state messages patch those rows and the stored
 * record together, so a view record has to come first. Rank lists are looked up by type, apart
 * from the rows.
 */
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"

#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"

namespace {

// A non-object, a missing key and an unreadable value all come back as 0, so callers can't tell
// them from a real 0.
int IntOf(const nlohmann::json& o, const char* key) {
  return o.is_object() && o.contains(key) ? ReadInt(o[key]).value_or(0) : 0;
}

std::vector<CrossDailyRewdMonster> Monsters(const nlohmann::json& camp, const char* key) {
  std::vector<CrossDailyRewdMonster> out;
  auto it = camp.find(key);
  if (it == camp.end() || !it->is_array()) return out;
  for (const nlohmann::json& m : *it) {
    if (!m.is_object()) continue;
    CrossDailyRewdMonster r{IntOf(m, "sceneId"), IntOf(m, "monsterId"), 0, 0};
    // A monster with no readable position is still listed, at (0, 0).
    if (auto pos = m.find("clientpos"); pos != m.end())
      if (auto p = ReadIntPair(*pos)) {
        r.x = p->first;
        r.y = p->second;
      }
    out.push_back(r);
  }
  return out;
}

}  // namespace

CrossLandDailyRewdData::CrossLandDailyRewdData() { task_cnt = static_cast<int>(TaskCfg().size()); }

std::vector<CrossDailyRewdTaskCfg> CrossLandDailyRewdData::TaskCfg() {
  std::vector<CrossDailyRewdTaskCfg> out;
  TablePtr cfg = NamedTables::Get("CrossDailyTaskCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("taskCfg") || !(*cfg)["taskCfg"].is_array()) return out;
  // An entry that isn't an object still yields a zeroed task, because tasks, server states and
  // monster lists are paired purely by position and a skipped entry would shift the rest.
  for (const nlohmann::json& t : (*cfg)["taskCfg"]) {
    CrossDailyRewdTaskCfg r;
    r.num = IntOf(t, "num");
    r.addScore = IntOf(t, "addScore");
    if (t.is_object() && t.contains("awards")) r.awards = ReadAwardRecords(t["awards"], "CrossDailyTaskCfg awards");
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::vector<CrossDailyRewdMonster>> CrossLandDailyRewdData::CampMonsters(int camp) {
  // The result has three lists even on failure, so callers may index 0 to 2 unchecked.
  std::vector<std::vector<CrossDailyRewdMonster>> out(3);
  TablePtr cfg = NamedTables::Get("CrossDailyTaskCfg");
  const nlohmann::json* entry = nullptr;
  if (cfg && cfg->is_object() && cfg->contains("campCfg")) {
    const nlohmann::json& camps = (*cfg)["campCfg"];
    // Camps count from 1: camp 2 is element 1 of an array, or key "2" of an object.
    if (camps.is_array() && camp >= 1 && static_cast<std::size_t>(camp) <= camps.size())
      entry = &camps[static_cast<std::size_t>(camp - 1)];
    else if (camps.is_object() && camps.contains(std::to_string(camp))) entry = &camps[std::to_string(camp)];
  }
  if (!entry || !entry->is_object()) {
    if (engine::logging::FirstTime("CrossDailyTaskCfg camp " + std::to_string(camp)))
      Log("CrossLandDailyRewdData: no campCfg entry for camp ", camp);
    return out;
  }
  out[0] = Monsters(*entry, "monsters");
  out[1] = Monsters(*entry, "smallBoss");
  out[2] = Monsters(*entry, "boss");
  return out;
}

void CrossLandDailyRewdData::SetCrossLandDailyRewdViewInfo(CrossDailyRewdView info) {
  const std::vector<std::vector<CrossDailyRewdMonster>> monsters = CampMonsters(info.tcmp_id);
  const std::vector<CrossDailyRewdTaskCfg> tasks = TaskCfg();
  std::vector<CrossLandDailyRewdRow> rows;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    CrossLandDailyRewdRow r;
    r.cfg = tasks[i];
    // With three tasks and two states sent, the third row keeps the default state 0 and the gap is
    // logged once.
    if (i < info.task_info.size()) {
      r.task_info = info.task_info[i];
    } else if (engine::logging::FirstTime("CrossDailyRewd no task state " + std::to_string(i + 1))) {
      Log("CrossLandDailyRewdData: no state for task ", i + 1);
    }
    // Task 1 gets `monsters`, task 2 `smallBoss` and task 3 `boss`; a fourth task would have no
    // monsters.
    if (i < monsters.size()) r.cmp_boss = monsters[i];
    r.cmp_name = info.tcmp_name;
    r.idx = static_cast<int>(i) + 1;
    rows.push_back(std::move(r));
  }
  rows_ = std::move(rows);
  // Moved last, since the loop above still reads the states and camp name from `info`.
  view_info = std::move(info);
}

void CrossLandDailyRewdData::SetCrossLandDailyRewdTaskInfo(const std::vector<int>& states) {
  if (!view_info) {
    Log("CrossLandDailyRewdData: task states before any view info, dropped");
    return;
  }
  // Surplus states are ignored and rows beyond the message keep theirs. Only the state changes;
  // progress and refresh moment stay as the view record set them.
  for (std::size_t i = 0; i < states.size() && i < rows_.size(); ++i) {
    rows_[i].task_info.tsk_st = states[i];
    if (i < view_info->task_info.size()) view_info->task_info[i].tsk_st = states[i];
  }
}

const std::vector<RankedCrossEntry>& CrossLandDailyRewdData::GetCrossLandDailyRewdRankInfo(int type) const {
  // Static, so the reference returned for an unknown type stays valid after the call.
  static const std::vector<RankedCrossEntry> kNone;
  auto it = rankInfo.find(type);
  return it == rankInfo.end() ? kNone : it->second;
}

bool CrossLandDailyRewdData::IsAllTaskFinished() const {
  // A claimable task (state 1) still counts as unfinished.
  for (const CrossLandDailyRewdRow& r : rows_)
    if (r.task_info.tsk_st != 2) return false;
  return true;
}
