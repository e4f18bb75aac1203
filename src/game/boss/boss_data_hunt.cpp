// The hunt catalogue, the refresh and cd entries, and the relive entries of the boss model.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/boss/boss_data.h"
#include "game/boss/boss_tables.h"
#include "game/common/obj_attr.h"
#include "game/events/boss_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// Rebuilds both maps from scratch, so references handed out by GetHuntBossConfig do not survive
// this call. Each row is moved into its page list last, after its bossId and page have been read
// for the page index.
void BossData::SetHuntBossConfig() {
  huntBossConfigData.clear();
  hunt_boss_page.clear();
  for (HuntBossRow& row : boss_tables::HuntRows()) {
    // emplace keeps the first page seen for a boss, and only a page-1 row replaces it. Rows on
    // pages 3, 2 and 1 in that order give 3, then still 3, then 1.
    hunt_boss_page.emplace(row.bossId, row.page);
    if (row.page == 1) hunt_boss_page[row.bossId] = 1;  // a page-1 row of the boss decides
    huntBossConfigData[row.page].push_back(std::move(row));
  }
}

// An unknown page yields a shared empty list, so callers can loop over the result without a check.
const std::vector<HuntBossRow>& BossData::GetHuntBossConfig(int page) const {
  static const std::vector<HuntBossRow> kNone;
  auto it = huntBossConfigData.find(page);
  return it != huntBossConfigData.end() ? it->second : kNone;
}

namespace {
// Fewer pieces of the family reach the suit level than the family has slots.
bool SuitShort(int family, int level) {
  const boss_tables::WornSuit suit = boss_tables::WornPieces(family);
  // Pieces above the asked level count too. With 8 slots and 7 pieces at or above the level, the
  // suit is short; the eighth such piece completes it.
  const auto reached = std::count_if(suit.pieces.begin(), suit.pieces.end(),
                                     [level](const auto& cfg) { return cfg->suitLevel >= level; });
  return reached < suit.slots;
}
}  // namespace

// Returns copies of the page's rows that pass every condition, in catalogue order. An optional
// condition that is unset is not checked, and a role value equal to the requirement passes.
std::vector<HuntBossRow> BossData::FilterOpenDay(int page) const {
  const int open_day = boss_tables::OpenServerDays();
  const int comb_day = boss_tables::CombindDays();
  const auto circle = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const auto level = boss_tables::RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const auto vip = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  const auto merit = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL);
  const auto wing = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_SWING_ID);
  std::vector<HuntBossRow> kept;
  for (const HuntBossRow& row : GetHuntBossConfig(page)) {
    if (row.openday > open_day || row.combindDay > comb_day) continue;
    if (row.meritorious && merit < *row.meritorious) continue;
    if (row.eightDiagramSuitLevel && SuitShort(3, *row.eightDiagramSuitLevel)) continue;
    if (row.animaSuitLevel && SuitShort(2, *row.animaSuitLevel)) continue;
    if (row.swingEquipId && wing < *row.swingEquipId) continue;
    if (row.circleLevel) {
      // A positive circle requirement decides alone and the level is then ignored. For {2, 300},
      // circle 1 at level 400 is dropped; for {0, 300}, level 300 is enough.
      const auto [c, l] = *row.circleLevel;
      if (c > 0 ? circle < c : level < l) continue;
    }
    if (row.vip && vip < *row.vip) continue;
    kept.push_back(row);
  }
  return kept;
}

// Type 0 only sends a query and fires events, without storing the list. Type 2 is merged, other
// types replace their stored list, and type 1 also fires change events and arms the next query.
void BossData::setBossRefreshTime(int boss_type, const std::map<int, BossRefreshRecord>& list) {
  if (boss_type == 0) {
    boss_tables::SendHuntRefreshQuery();
    for (const auto& [id, entry] : list)
      if (entry.refreshTime == kSealBossRefreshMarker && IsSealBoss(entry.bossId))
        GlobalEventSystem::Fire(BossEventType::RefreshBoss, entry.bossId);
    return;
  }
  // This comparison has to run before the store below, which overwrites the old records. The first
  // type 1 list has nothing to compare with and fires no event here.
  if (boss_type == 1) {
    if (auto stored = boss_refreshTime_list.find(1); stored != boss_refreshTime_list.end()) {
      for (const auto& [id, old] : stored->second) {
        auto now = list.find(id);
        if (now == list.end()) continue;
        // Fires only on the step from a running cd to a finished one: 30 then 0 fires, 0 then 0
        // does not.
        if (old.cdTime > 0 && now->second.cdTime <= 0) GlobalEventSystem::Fire(BossEventType::RefreshBoss, id);
        if (old.waBaoTime != now->second.waBaoTime && now->second.waBaoCdTime > 0)
          GlobalEventSystem::Fire(BossEventType::RefreshBossWaBao, id);
      }
    }
  }
  // Ids absent from a type 2 list keep their earlier record, whereas the other branch drops them.
  if (boss_type == 2) {
    for (const auto& [id, entry] : list) boss_refreshTime_list[2][id] = entry;
  } else {
    boss_refreshTime_list[boss_type] = list;
  }
  if (boss_type != 1) return;
  const double now = TimeCtrl::ServerNow();
  // Finds the shortest wait among refresh times still ahead. With now at 1000 and times 0, 990,
  // 1060 and 1030, the result is 30.
  std::optional<double> soonest;
  for (const auto& [id, entry] : list) {
    if (entry.refreshTime == 0) continue;
    const double diff = static_cast<double>(entry.refreshTime) - now;
    if (diff > 0 && (!soonest || diff < *soonest)) soonest = diff;
  }
  if (!soonest) return;
  // The callback captures this, so the model has to be alive when the timer runs.
  bossRefreshTime = GlobalTimerQuest::AddDelayTimer(
      [this] {
        bossRefreshTime.Cancel();
        boss_tables::SendHuntRefreshQuery();
      },
      *soonest);
}

// Null means the type or the id has no record. The pointer leads into the stored list, so do not
// keep it across a setBossRefreshTime call.
const BossRefreshRecord* BossData::getBossRefreshTimeByTypeAndId(int boss_type, int boss_id) const {
  auto type = boss_refreshTime_list.find(boss_type);
  if (type == boss_refreshTime_list.end()) return nullptr;
  auto it = type->second.find(boss_id);
  return it != type->second.end() ? &it->second : nullptr;
}

void BossData::setCdTimeByTypeAndId(int type, int index, int cd_time, std::int64_t old_time) {
  boss_cdTime_list[type][index] = BossCdRecord{cd_time, old_time};
}

double BossData::getCdTimeByTypeAndId(int type, int index) const {
  auto t = boss_cdTime_list.find(type);
  if (t == boss_cdTime_list.end()) return 0;
  auto it = t->second.find(index);
  if (it == t->second.end()) return 0;
  // Start plus length minus now: 1000 + 60 at 1045 leaves 15, and at 1070 gives -10. A finished cd
  // is therefore negative, while 0 is also the answer for a missing entry.
  return static_cast<double>(it->second.oldTime) + it->second.cdTime - TimeCtrl::ServerNow();
}

// The first group listing the boss wins. A boss in no group gets a default group, so callers need
// no null check.
ReliveBossGroup BossData::GetCfgData(int boss_id) {
  for (ReliveBossGroup& g : boss_tables::ReliveGroups())
    if (std::find(g.bossIds.begin(), g.bossIds.end(), boss_id) != g.bossIds.end()) return std::move(g);
  return {};
}

int BossData::GetBoolZuCircle(const std::optional<std::pair<int, int>>& range, int circle) {
  // No range admits any circle. Both ends are inclusive: for {2, 4}, circles 2 and 4 give 1 and
  // circle 5 gives 0.
  if (!range) return 1;
  return range->first <= circle && circle <= range->second ? 1 : 0;
}

namespace {
BossReliveEntry MakeEntry(int boss_id, int remain_time, int circle) {
  const ReliveBossGroup g = BossData::GetCfgData(boss_id);
  BossReliveEntry e;
  e.boss_id = boss_id;
  // Despite its name, the stored value is a point in server time: 120 remaining at 5000 is kept as
  // 5120.
  e.remain_time = remain_time + TimeCtrl::ServerNow();
  e.reliveNoticeTime = g.reliveNoticeTime;
  e.level = g.priority;
  e.teleId = g.teleId;
  e.bool_zu_circle = BossData::GetBoolZuCircle(g.circle, circle);
  return e;
}

BossReliveEntry* FindIn(std::vector<BossReliveEntry>& list, int boss_id) {
  auto it =
      std::find_if(list.begin(), list.end(), [boss_id](const BossReliveEntry& e) { return e.boss_id == boss_id; });
  return it != list.end() ? &*it : nullptr;
}

int RoleCircle() {
  // The attribute is wider than int, so it is clamped before the cast to keep a huge value from
  // changing into an unrelated circle.
  const auto c = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  return static_cast<int>(
      std::clamp<std::int64_t>(c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void BossData::SetAllBossFreshTime(const std::vector<RemainRecord>& records) {
  const int circle = RoleCircle();
  for (const RemainRecord& r : records) {
    BossReliveEntry e = MakeEntry(r.boss_id, r.remain_time, circle);
    // The cd list takes every record, but the fuben list below takes only bosses whose circle
    // range fits the role.
    fight_boss_relive_cd_list[r.boss_id] = e;
    if (e.bool_zu_circle != 1) continue;
    if (BossReliveEntry* there = FindIn(boss_refresh_time_fuben, r.boss_id)) {
      *there = e;
    } else {
      boss_refresh_time_fuben.push_back(e);
    }
  }
}

// Updates one boss. Where an entry exists, only its time changes and the group data stays as it
// was; a new entry joins the fuben list only if the circle fits.
void BossData::SetCurBossFreshTime(int boss_id, int remain_time) {
  const BossReliveEntry e = MakeEntry(boss_id, remain_time, RoleCircle());
  if (BossReliveEntry* there = FindIn(boss_refresh_time_fuben, boss_id)) {
    there->remain_time = e.remain_time;
  } else if (e.bool_zu_circle == 1) {
    boss_refresh_time_fuben.push_back(e);
  }
  if (auto it = fight_boss_relive_cd_list.find(boss_id); it != fight_boss_relive_cd_list.end()) {
    it->second.remain_time = e.remain_time;
  } else {
    fight_boss_relive_cd_list.emplace(boss_id, e);
  }
}

const BossReliveEntry* BossData::GetFightBossReliveData(int boss_id) const {
  auto it = fight_boss_relive_cd_list.find(boss_id);
  return it != fight_boss_relive_cd_list.end() ? &it->second : nullptr;
}

// Searches the circle-filtered list, so it can return null for a boss that GetFightBossReliveData
// still finds.
const BossReliveEntry* BossData::GetOneBossRefreshTime(int boss_id) const {
  auto it = std::find_if(boss_refresh_time_fuben.begin(), boss_refresh_time_fuben.end(),
                         [boss_id](const BossReliveEntry& e) { return e.boss_id == boss_id; });
  return it != boss_refresh_time_fuben.end() ? &*it : nullptr;
}
