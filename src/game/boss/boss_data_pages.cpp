// The model of the equipment, challenge, circle and rotate bosses.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_tables.h"
#include "game/common/cached_table.h"
#include "config/config_manager.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/status.h"

namespace {
// Reads a two-number array: position 1 goes to first, position 2 to second. A missing key, a value
// that is not an array, or an unreadable number leaves 0 in its place, so a limit missing from the
// table becomes {0, 0}. The callers use first as the circle and second as the level: [3, 80] is
// circle 3, level 80.
std::pair<int, int> Pair(const nlohmann::json& row, const char* key) {
  std::pair<int, int> out{0, 0};
  auto it = row.find(key);
  if (it == row.end() || !it->is_array()) return out;
  if (const nlohmann::json* a = At1(*it, 1)) out.first = ReadInt(*a).value_or(0);
  if (const nlohmann::json* b = At1(*it, 2)) out.second = ReadInt(*b).value_or(0);
  return out;
}

// The result points into t and is valid only while that document is alive. Null covers both a
// missing key and a value of another type, so callers need a single test.
const nlohmann::json* List(const nlohmann::json& t, const char* key) {
  if (!t.is_object()) return nullptr;
  auto it = t.find(key);
  return it == t.end() || !it->is_array() ? nullptr : &*it;
}

std::vector<BossData::EquipBossEntry> ReadEquipBosses(const nlohmann::json& t) {
  std::vector<BossData::EquipBossEntry> out;
  const nlohmann::json* list = List(t, "BossList");
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& row = (*list)[i];
    // The first member is the row's place counted from 1. A row without a readable cost gets 0,
    // but it still takes its place, so later rows keep their numbers.
    out.push_back(
        {static_cast<int>(i + 1), FieldInt<int>(row, "costOnlineScore").value_or(0), Pair(row, "LevelLimit")});
  }
  return out;
}

std::vector<BossData::FightBossEntry> ReadFightBosses(const nlohmann::json& t) {
  std::vector<BossData::FightBossEntry> out;
  const nlohmann::json* list = List(t, "bossList");
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& row = (*list)[i];
    BossData::FightBossEntry e;
    // Position and index start out equal, both counted from 1: the first row gets 1, the second 2.
    e.boss_pos = e.boss_index = static_cast<int>(i + 1);
    e.boss_id = FieldInt<int>(row, "bossId").value_or(0);
    // The name comes from outside the table being read, which is why InitFightBossTotalCfg passes
    // the config generation to the cache. An id without a record keeps the default name.
    if (const MonsterRecord* m = BossData::FindMonsterRecord(e.boss_id)) e.boss_name = m->name;
    e.scene = FieldInt<int>(row, "sceneId").value_or(0);
    e.levellimit = Pair(row, "enterLevelMin");
    e.levellimit2 = Pair(row, "enterLevelMax");
    // Only the first consume of the list is kept. Without one, count and consumeid keep the
    // defaults of the entry.
    if (auto it = row.find("enterConsume"); it != row.end() && it->is_array() && !it->empty()) {
      e.count = FieldInt<int>((*it)[0], "count").value_or(0);
      e.consumeid = FieldInt<int>((*it)[0], "id").value_or(0);
    }
    out.push_back(std::move(e));
  }
  return out;
}
}  // namespace

// ---- equipment bosses ----

// The tables are read once per document: the model is built on every start of the game layer.
void BossData::InitEquipBossCfg() {
  // The fixed 0 is enough here because ReadEquipBosses uses nothing but the table itself.
  equip_boss_cfg = CachedOfDocument<std::vector<EquipBossEntry>>(GetServerTable("EquipBossCfg"), 0, ReadEquipBosses);
}

// rest_time is a number of seconds from now and is stored as a point in server time: 30 at 1000
// gives a target of 1030. A negative value leaves the old target alone, and -1 also stops the
// requests of CheckReqEqBossData.
void BossData::SetEquipBossData(int fb_point, int rest_time) {
  equip_fb_point = fb_point;
  equip_rest_time = rest_time;
  if (rest_time >= 0) eq_boss_target_time = TimeCtrl::ServerNow() + rest_time;
}

// Seconds left until the target; the result goes negative once the target has passed.
double BossData::GetEqBossAddRestTime() const { return eq_boss_target_time - TimeCtrl::ServerNow(); }

// Also at start: the target is 0 there, so the first evaluation asks.
void BossData::CheckReqEqBossData() const {
  // -1 is the one value that means no further wait is running, so nothing is asked, however old
  // the target is.
  if (equip_rest_time == -1) return;
  // The test is below 1, not below 0, so the request leaves within the last second: target 1030 at
  // 1029.5 has 0.5 left and asks. The target is not moved here; that happens in SetEquipBossData.
  if (GetEqBossAddRestTime() < 1 && BossCtrl::Instance) BossCtrl::Instance->EquipBossReq(1);
}

// Gives 1 as soon as one boss is both affordable and open to the role, else 0. Circle and level
// are separate minimums that must both hold: a limit of {3, 80} refuses circle 4 at level 70.
int BossData::GetEquipBossRemind() const {
  const int circle = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_CIRCLE);
  const int level = boss_tables::RoleAttrInt(OBJ_ATTR::CREATURE_LEVEL);
  for (const EquipBossEntry& e : equip_boss_cfg)
    if (e.cost <= equip_fb_point && e.enter_lv_limit.first <= circle && e.enter_lv_limit.second <= level) return 1;
  return 0;
}

// ---- challenge bosses ----

const std::vector<BossData::FightBossEntry>& BossData::InitFightBossTotalCfg() {
  // Clears the state of the previous session. With the count at 0, GetChallengeBossRemind gives 0
  // until a positive count is set.
  fight_boss_rest_cnt = 0;
  // An hour from now stands in until SetFightBossInfo brings the real time.
  fight_boss_add_cnt_cd = Status::NowTime + 3600;
  fight_boss_relive_cd_list.clear();
  // The names come from the monster records the loader holds: read again once those change.
  fight_boss_data = CachedOfDocument<std::vector<FightBossEntry>>(GetServerTable("FightBossConfig"),
                                                                  ConfigManager::Generation(), ReadFightBosses);
  return fight_boss_data;
}

// add_cnt_cd comes in as seconds left and is stored as an end time on the Status::NowTime clock,
// so compare it with that clock and not with TimeCtrl::ServerNow.
void BossData::SetFightBossInfo(int rest_cnt, int add_cnt_cd) {
  fight_boss_rest_cnt = rest_cnt;
  fight_boss_add_cnt_cd = add_cnt_cd + Status::NowTime;
}

// Walks fight_boss_data, so InitFightBossTotalCfg has to run first. Profession and sex are read
// once here; the lists have to be built again if either one changes.
void BossData::InitFightBossRewards() {
  fight_boss_reward.clear();
  const int prof = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_PROF);
  const int sex = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_SEX);
  TablePtr panel = GetServerTable("AliveBossPanelConfig");
  for (const FightBossEntry& e : fight_boss_data) {
    // The entry is created even when the panel table is absent, so each boss has a key, if only
    // with an empty value.
    auto& lists = fight_boss_reward[e.boss_id];
    if (!panel || !panel->is_array()) continue;
    for (const nlohmann::json& group : *panel) {
      auto bosses = group.find("groupBoss");
      if (bosses == group.end() || !bosses->is_array() || bosses->empty()) continue;
      // A group belongs to the first boss it names; further bosses in groupBoss are not looked at.
      // A missing bossId is an empty optional and equals no id.
      if (FieldInt<int>((*bosses)[0], "bossId") != e.boss_id) continue;
      // An award stays when its job is missing, 0 or the role's, and its sex is missing or the
      // role's. For profession 2, job 0 stays and job 1 goes. Sex has no such wildcard: 0 is
      // compared like any other value.
      std::vector<ServerAward> fit;
      if (auto drops = group.find("groupDropsShow"); drops != group.end() && drops->is_array())
        for (const nlohmann::json& a : *drops)
          if (std::optional<ServerAward> award = ReadAward(a))
            if ((!award->job || *award->job == 0 || *award->job == prof) && (!award->sex || *award->sex == sex))
              fit.push_back(*award);
      // Pushed even when nothing fits, so there is one list for each matching group, in table
      // order.
      lists.push_back(std::move(fit));
    }
  }
}

// Returns a copy, and an empty one for an unknown boss.
std::vector<std::vector<ServerAward>> BossData::GetFightBossReward(int boss_id) const {
  auto it = fight_boss_reward.find(boss_id);
  return it == fight_boss_reward.end() ? std::vector<std::vector<ServerAward>>{} : it->second;
}

// True when the boss returns in less than bound seconds, or has no relive data at all. With a
// relive time of 1050 at 1000, a bound of 60 gives true and a bound of 0 gives false. At exactly
// 1050 a bound of 0 is still false, as the comparison is strict.
bool BossData::IsFightBossUp(int boss_id, double bound) const {
  const BossReliveEntry* r = GetFightBossReliveData(boss_id);
  return !r || r->remain_time - TimeCtrl::ServerNow() < bound;
}

// The circle has to equal the boss's own, while the level is a minimum. This differs from the
// equipment bosses, where both are minimums.
int BossData::GetChallengeBossRemind() const {
  const int level = boss_tables::RoleAttrInt(OBJ_ATTR::CREATURE_LEVEL);
  const int circle = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_CIRCLE);
  if (fight_boss_rest_cnt <= 0) return 0;
  for (const FightBossEntry& e : fight_boss_data)
    if (e.levellimit.second <= level && e.levellimit.first == circle && IsFightBossUp(e.boss_id, 0)) return 1;
  return 0;
}

// ---- circle maps ----

std::vector<ServerAward> BossData::GetBossDropByJob(const nlohmann::json& drops, int prof) {
  std::vector<ServerAward> out;
  if (!drops.is_array()) return out;
  for (const nlohmann::json& d : drops) {
    // Only a missing job fits everyone here. A job of 0 is compared with the profession as it
    // stands, unlike in InitFightBossRewards.
    const std::optional<int> job = FieldInt<int>(d, "job");
    if (job && *job != prof) continue;
    ServerAward a;
    a.id = FieldInt<int>(d, "id").value_or(0);
    a.count = FieldInt<int>(d, "count").value_or(0);
    out.push_back(a);
  }
  return out;
}

// Rebuilds the entries from the table, which drops the boss lists GetCircleBoss has filled in;
// those have to be delivered again afterwards. The drops are filtered for the profession of this
// moment.
void BossData::InitCircleBossData() {
  circle_boss_data.clear();
  TablePtr t = GetServerTable("CircleLifeMapCfg");
  if (!t || !t->is_array()) return;
  const int prof = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_PROF);
  for (const nlohmann::json& row : *t) {
    CircleMapEntry e;
    e.circle = FieldInt<int>(row, "circleLimit").value_or(0);
    if (auto it = row.find("enterConsume"); it != row.end() && it->is_array() && !it->empty())
      e.consume = ReadConsume((*it)[0]);
    if (auto it = row.find("drops"); it != row.end()) e.dropShow = GetBossDropByJob(*it, prof);
    circle_boss_data.push_back(std::move(e));
  }
}

// Attaches the bosses to the first entry whose circle matches. A circle absent from the table is
// ignored, so InitCircleBossData must have run before.
void BossData::GetCircleBoss(int map_circle, const std::vector<CircleBoss>& bosses) {
  auto it = std::find_if(circle_boss_data.begin(), circle_boss_data.end(),
                         [map_circle](const CircleMapEntry& e) { return e.circle == map_circle; });
  if (it == circle_boss_data.end()) return;
  // The whole list is replaced, not merged. If several bosses are marked as advanced, the last one
  // gives advanced_boss_id.
  it->bossId = bosses;
  for (const CircleBoss& b : bosses)
    if (b.is_advanced == 1) it->advanced_boss_id = b.boss_id;
}

// i counts from 1, and anything outside the table gives null. The pointer goes into
// circle_boss_data, so do not keep it across InitCircleBossData.
const BossData::CircleMapEntry* BossData::GetCircleBossData(int i) const {
  if (i < 1 || i > static_cast<int>(circle_boss_data.size())) return nullptr;
  return &circle_boss_data[static_cast<std::size_t>(i - 1)];
}

// Leaves out the advanced boss, which the entry holds separately: flags 0, 1, 0 give two bosses. A
// bad i gives an empty list.
std::vector<BossData::CircleBoss> BossData::GetGridData(int i) const {
  std::vector<CircleBoss> out;
  if (const CircleMapEntry* e = GetCircleBossData(i))
    for (const CircleBoss& b : e->bossId)
      if (b.is_advanced == 0) out.push_back(b);
  return out;
}

// ---- rotate wheel ----

std::optional<BossData::RotateBossEntry> BossData::GetRotateBossCfg(int i) {
  TablePtr t = GetServerTable("CircleBossConfig");
  const nlohmann::json* list = t ? List(*t, "bossList") : nullptr;
  const nlohmann::json* sector = list ? At1(*list, i) : nullptr;
  // This empty result is also what ends the loop in GetRotateBossList.
  if (!sector || !sector->is_array() || sector->empty() || !(*sector)[0].is_object()) return std::nullopt;
  const nlohmann::json& first = (*sector)[0];
  RotateBossEntry e;
  e.monsterId = FieldInt<int>(first, "monsterId").value_or(0);
  e.itemshow = FieldInt<int>(first, "itemshow").value_or(0);
  e.count = FieldInt<int>(first, "count").value_or(1);
  return e;
}

// Reads the table on the first call only; while rboss_inited stays set, later calls return the
// same list.
const std::vector<BossData::RotateBossEntry>& BossData::GetRotateBossList() {
  if (rboss_inited) return rotate_boss_list;
  rboss_inited = true;
  rotate_boss_list.clear();
  // The number of sectors is not known beforehand, so the loop runs to the first one that cannot
  // be read. If sector 3 is empty, sector 4 is never reached.
  for (int i = 1;; ++i) {
    std::optional<RotateBossEntry> e = GetRotateBossCfg(i);
    if (!e) break;
    // A monster without a record still gets its entry, only without name and icon, so the places
    // in the list keep matching the sectors.
    if (std::optional<MonsterRecord> m = GetMosterRecord(e->monsterId)) {
      e->boss_name = m->name;
      e->boss_icon = m->HeadNumber();
    }
    rotate_boss_list.push_back(std::move(*e));
  }
  return rotate_boss_list;
}

// cd_time comes in as seconds left and is kept as an end time on the Status::NowTime clock.
void BossData::SetRotateBossInfo(int rest_cnt, int cd_time, int idx) {
  rboss_rest_cnt = rest_cnt;
  rboss_cd_time = cd_time + Status::NowTime;
  rboss_idx = idx;
}

// Changes the count and the selected sector but leaves the running cooldown as it is.
void BossData::UpdateRotateBossSelecIdx(int rest_cnt, int idx) {
  rboss_rest_cnt = rest_cnt;
  rboss_idx = idx;
}

// Gives the end time, not the seconds left. Before any cooldown is set it gives the current time,
// which amounts to no wait.
double BossData::GetRotateBossCd() const { return rboss_cd_time.value_or(Status::NowTime); }
