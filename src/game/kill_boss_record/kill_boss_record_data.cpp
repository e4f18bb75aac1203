/*
 * Reads the boss kill configuration from the server tables, keeps the set of fetched task rewards
 * and computes the red dots. Table lists may be JSON arrays or objects with the keys "1", "2" and
 * so on, and Nth and Elements hide that difference from the readers above them. GetCfg builds a
 * new configuration at each call and holds no cache, so callers that need several fields should
 * keep the result. Fetched states live in already_get_reward_list, where a missing id means not
 * fetched.
 */
#include "game/kill_boss_record/kill_boss_record_data.h"

#include "config/table.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/other/other_data.h"
#include "game/task/task_data.h"

namespace {
// Position n counts from 1 in both shapes: for an object, n = 2 looks up the key "2". Anything
// that is neither array nor object gives null.
const nlohmann::json* Nth(const nlohmann::json& list, std::int64_t n) {
  if (list.is_array()) return At1(list, n);
  if (!list.is_object()) return nullptr;
  auto it = list.find(std::to_string(n));
  return it == list.end() ? nullptr : &*it;
}

std::vector<int> IdList(const nlohmann::json* v) {
  if (!v) return {};
  return ReadIntList(*v).value_or(std::vector<int>{});
}

std::vector<const nlohmann::json*> Elements(const nlohmann::json& list) {
  std::vector<const nlohmann::json*> out;
  if (list.is_array()) {
    for (const auto& e : list) out.push_back(&e);
  } else if (list.is_object()) {
    // Asking by number keeps numeric order, where walking the object would put "10" before "2".
    // The loop ends at the first gap: keys "1", "2" and "4" give two elements. The pointers refer
    // into list and are valid only as long as it is.
    for (std::int64_t n = 1; const nlohmann::json* e = Nth(list, n); ++n) out.push_back(e);
  }
  return out;
}

// Only a row that is not an object is refused. Missing numbers become 0, and a missing teleCond or
// monsters member leaves its fields at their defaults.
std::optional<WipeAltarBoss> ReadBoss(const nlohmann::json& r) {
  if (!r.is_object()) return std::nullopt;
  WipeAltarBoss b;
  b.idx = FieldInt<int>(r, "idx").value_or(0);
  b.zhanli = FieldInt<int>(r, "zhanli").value_or(0);
  if (auto tc = r.find("teleCond"); tc != r.end() && tc->is_object()) {
    // Only the first consume becomes the cost; any further ones are not read.
    if (auto c = tc->find("consumes"); c != tc->end())
      if (const nlohmann::json* first = Nth(*c, 1)) b.cost = ReadConsume(*first);
    b.afterOpenServerDay = FieldInt<int>(*tc, "afterOpenServerDay").value_or(0);
  }
  if (auto m = r.find("monsters"); m != r.end() && (m->is_array() || m->is_object())) {
    std::vector<WipeAltarBoss::Monster> list;
    for (const nlohmann::json* e : Elements(*m)) {
      WipeAltarBoss::Monster one;
      one.monsterId = FieldInt<int>(*e, "monsterId").value_or(0);
      if (e->is_object())
        if (auto range = e->find("openServerDayRange"); range != e->end())
          one.openServerDayRange = ReadIntPair(*range).value_or(std::pair{0, 0});
      list.push_back(one);
    }
    b.monsters = std::move(list);
  }
  return b;
}

int OpenDays() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
int MergeDays() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }
}  // namespace

WipeBossCfg KillBossRecordData::GetCfg() {
  WipeBossCfg cfg;
  // The table handle stays in scope for the whole function because Elements returns pointers into
  // its JSON.
  TablePtr t = GetServerTable("WipeBossConfig");
  if (!t || !t->is_object()) return cfg;
  if (auto it = t->find("OpenLevel"); it != t->end()) cfg.OpenLevel = ReadIntPair(*it).value_or(std::pair{0, 0});
  cfg.OpenDay = FieldInt<int>(*t, "OpenDay").value_or(0);
  if (auto it = t->find("tasklist"); it != t->end()) {
    cfg.daily = IdList(Nth(*it, 1));
    cfg.all_life = IdList(Nth(*it, 2));
  }
  if (auto it = t->find("boss"); it != t->end()) {
    std::size_t n = 0;
    for (const nlohmann::json* e : Elements(*it)) {
      // Counted before reading, so the log names the row's place in the table. A skipped row moves
      // later bosses forward in cfg.boss, so position there need not equal the table's.
      ++n;
      if (auto b = ReadBoss(*e)) {
        cfg.boss.push_back(std::move(*b));
      } else {
        ErrorLog("[KillBossRecordData] WipeBossConfig boss ", n, " skipped");
      }
    }
  }
  if (auto it = t->find("showawards"); it != t->end()) {
    for (const nlohmann::json* e : Elements(*it)) {
      std::vector<ServerAward> awards;
      for (const nlohmann::json* a : Elements(*e))
        if (auto award = ReadAward(*a)) awards.push_back(*award);
      // Unreadable awards are dropped, but the list is added even when empty, so later lists keep
      // their positions.
      cfg.showawards.push_back(std::move(awards));
    }
  }
  return cfg;
}

// The gate is a pair of minimum days, since opening and since merging, and both must hold: {3, 0}
// refuses open day 2 and admits day 3. A task without a readable gate is offered.
bool KillBossRecordData::IsTaskOffered(int task_id, int open_day, int merge_day) {
  TablePtr t = GetServerTable("ClientKillBossRecordTaskOpen");
  if (!t || !t->is_object()) return true;
  auto it = t->find(std::to_string(task_id));
  if (it == t->end()) return true;
  std::optional<std::pair<int, int>> gate = ReadIntPair(*it);
  if (!gate) return true;
  return open_day >= gate->first && merge_day >= gate->second;
}

std::optional<int> KillBossRecordData::GetTaskImgId(int task_id) {
  TablePtr t = GetServerTable("ClientKillBossRecordImgId");
  if (!t || !t->is_object()) return std::nullopt;
  auto it = t->find(std::to_string(task_id));
  if (it == t->end()) return std::nullopt;
  return ReadInt(*it);
}

void KillBossRecordData::SetKillBossTaskState(const std::vector<int>& fetched) {
  // The server's list is complete, so old entries are cleared first; otherwise a reward no longer
  // listed would stay fetched. Repeated ids collapse into one entry.
  already_get_reward_list.clear();
  for (int id : fetched) already_get_reward_list[id] = true;
}

void KillBossRecordData::SetKillBossTaskStateOne(int task_id, int state) {
  if (state == kFetched) {
    already_get_reward_list[task_id] = true;
  } else if (state == kNotFetched) {
    // Erasing rather than storing false keeps the rule that an id is present only when fetched.
    already_get_reward_list.erase(task_id);
  } else {
    Log("[KillBossRecordData] task ", task_id, " state ", state, " ignored");
  }
}

int KillBossRecordData::CheckTaskRemind(const std::vector<int>& list) {
  const int open_day = OpenDays();
  const int merge_day = MergeDays();
  const TaskData* tasks = TaskData::Instance;
  if (!tasks) return 0;
  for (int id : list) {
    // A task outside its day gate cannot light the dot, even if it is complete.
    if (!IsTaskOffered(id, open_day, merge_day)) continue;
    const TaskInfo* info = tasks->GetTaskInfo(id);
    if (info && info->task_state == TaskState::Complete) return 1;
  }
  return 0;
}

int KillBossRecordData::CheckDevilAltarRemind() const {
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(kAltarItemId) : 0;
  // One affordable boss is enough: with costs of 3 and 5, holding 3 gives 1 and holding 2 gives 0.
  // A boss without a readable cost is passed over, not treated as free.
  for (const WipeAltarBoss& b : GetCfg().boss)
    if (b.cost && b.cost->count <= have) return 1;
  return 0;
}
