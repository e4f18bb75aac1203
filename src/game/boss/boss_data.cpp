/*
 * Keeps the client's boss state and answers lookups in the boss tables. The static lookups read
 * the configuration directly and need no instance, while the members join those tables with what
 * the server last sent. Monster records and world boss tiers are cached, each with its own rule
 * for when to read again. A timer follows the sprite boss countdown, queries the server once it
 * has run out and fires an event at each tick. Activity boss rows get their level and end time as
 * they are stored and are sorted afterwards, so readers find them in order.
 */
#include "game/boss/boss_data.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "config/config_manager.h"
#include "engine/file_system.h"
#include "game/boss/boss_tables.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "game/events/boss_event_type.h"

BossData::BossData() {
  // The challenge counts; the relive table starts empty with them.
  fight_boss_rest_cnt = 0;
  // A provisional moment counted from construction, used until the server's first challenge
  // message supplies the real one.
  fight_boss_add_cnt_cd = Status::NowTime + 3600;
  fight_boss_relive_cd_list.clear();
  InitSpriteBossIdKeyMap();
  is_open_sprite_boss_state = 0;
  boss_suoyao_data = GetXiangYaoTaCfg();
  InitEquipBossCfg();
  InitFightBossTotalCfg();
}

BossData::~BossData() = default;

double BossData::GetScaleCfg(int monster_id) {
  static constexpr std::array kBig{286, 287, 289, 290, 292};
  return std::find(kBig.begin(), kBig.end(), monster_id) != kBig.end() ? 1.3 : 1.0;
}

double BossData::GetCircleScaleCfg(int boss_id) { return boss_id == 1321 ? 0.8 : 1.0; }

// The ids are not array positions: 16 is left out, so the entry after 15 holds 17. Names must
// match exactly, and an unknown one gives nullopt. A new row also needs the array size raised.
std::optional<int> BossData::GetActivityId(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, int>, 21> kIds{{
      {"ACTIVITY_DEFINE_SIEGE", 1},           {"ACTIVITY_DEFINE_WORSHIP", 2},
      {"ACTIVITY_DEFINE_ENTRUST_QUEST", 3},   {"ACTIVITY_DEFINE_BOSS_HOME", 4},
      {"ACTIVITY_DEFINE_ALLDAY", 5},          {"ACTIVITY_DEFINE_STONE_TOMB", 6},
      {"ACTIVITY_DEFINE_BAOZANG", 7},         {"ACTIVITY_DEFINE_DOUBLE_EXP", 8},
      {"ACTIVITY_DEFINE_TWELVE_PALACES", 9},  {"ACTIVITY_DEFINE_WILD_BOSS", 10},
      {"ACTIVITY_DEFINE_PERSON_BOSS", 11},    {"ACTIVITY_DEFINE_MAYA_PALACE", 12},
      {"ACTIVITY_DEFINE_LOCK_BOSS", 13},      {"ACTIVITY_DEFINE_MATERIAL", 14},
      {"ACTIVITY_DEFINE_BOSS_ATTACK", 15},    {"ACTIVITY_DEFINE_EACORT", 17},
      {"ACTIVITY_DEFINE_GUILD_BOSS", 18},     {"ACTIVITY_DEFINE_NIFHTFIFHTING", 19},
      {"ACTIVITY_DEFINE_SECRETTREASURE", 20}, {"ACTIVITY_DEFINE_TREASURE_MAP", 21},
      {"ACTIVITY_DEFINE_DREAMLANDBOSS", 22},
  }};
  for (const auto& [name, id] : kIds)
    if (name == key) return id;
  return std::nullopt;
}

// Only a stored page of 1 leads to boss_rare; any other page, and a boss not in the map, leads to
// boss_rare2.
int BossData::GetBossPage(int boss_id) const {
  auto it = hunt_boss_page.find(boss_id);
  return it != hunt_boss_page.end() && it->second == 1 ? TabIndex::boss_rare : TabIndex::boss_rare2;
}

TablePtr BossData::GetMosterCfg(int monster_id) {
  return ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(monster_id) : nullptr;
}

// Returns a copy, which stays unchanged when the cached record is read again after a config
// change.
std::optional<MonsterRecord> BossData::GetMosterRecord(int monster_id) {
  const MonsterRecord* rec = FindMonsterRecord(monster_id);
  return rec ? std::optional<MonsterRecord>(*rec) : std::nullopt;
}

// The temporary shared pointer ends here, but the cache still holds the record, so the raw pointer
// stays usable. Its contents may change once the monster's config does, so it is meant for short
// use.
const MonsterRecord* BossData::FindMonsterRecord(int monster_id) { return SharedMonsterRecord(monster_id).get(); }

std::shared_ptr<const MonsterRecord> BossData::SharedMonsterRecord(int monster_id) {
  // Hunt rows, drop lines and model builds type the same records over and over.
  struct Typed {
    // Weak, so the cache does not keep a replaced config alive. Comparing through lock() also
    // tells a new table from an old one that happened to sit at the same address.
    std::weak_ptr<const nlohmann::json> cfg;
    std::shared_ptr<MonsterRecord> record;
  };
  // Static, so the typed records are shared and outlive any single BossData.
  static std::unordered_map<int, Typed> typed;
  TablePtr cfg = GetMosterCfg(monster_id);
  // A missing or malformed config gives null without touching a record cached earlier.
  if (!cfg || !cfg->is_object()) return nullptr;
  Typed& t = typed[monster_id];
  if (!t.record || t.cfg.lock() != cfg) {
    t.cfg = cfg;
    // Retyped in place while nobody keeps the old one, so a found pointer stays where it was.
    if (t.record && t.record.use_count() == 1) *t.record = boss_tables::ReadMonster(*cfg);
    else t.record = std::make_shared<MonsterRecord>(boss_tables::ReadMonster(*cfg));
  }
  return t.record;
}

// When two floors name the same boss, the later one overwrites the earlier. Clearing first allows
// the map to be rebuilt.
void BossData::InitSpriteBossIdKeyMap() {
  sprite_boss_id_key_map.clear();
  for (const SpriteBossFloorCfg& floor : GetSpriteBossShowCfg()) sprite_boss_id_key_map[floor.boss_id] = floor;
}

std::optional<SpriteBossFloorCfg> BossData::GetOneSpriteBossCfgByBossId(int boss_id) {
  if (Instance) {
    auto it = Instance->sprite_boss_id_key_map.find(boss_id);
    if (it == Instance->sprite_boss_id_key_map.end()) return std::nullopt;
    return it->second;
  }
  // Before the model exists the table answers; a later floor of the same boss wins.
  std::optional<SpriteBossFloorCfg> found;
  for (const SpriteBossFloorCfg& floor : GetSpriteBossShowCfg())
    if (floor.boss_id == boss_id) found = floor;
  return found;
}

const std::vector<SpriteBossFloorCfg>& BossData::GetSpriteBossShowCfg() { return boss_tables::SpriteFloors(); }

SpriteBossTableCfg BossData::GetSpriteBossTableCfg() { return boss_tables::SpriteTable(); }

// Keeps the floors already open plus the first locked one as a preview, and stops at the second
// locked one. On day 3, floors opening on days 1, 3, 5 and 7 give 1, 3 and 5. The early stop
// relies on the table running in order of openDay, since an open floor behind the second locked
// one would be left out.
std::vector<SpriteBossFloorCfg> BossData::MaoXinBossFilterOpenDay() const {
  const int open_day = boss_tables::OpenServerDays();
  std::vector<SpriteBossFloorCfg> kept;
  bool preview_taken = false;
  for (const SpriteBossFloorCfg& floor : GetSpriteBossShowCfg()) {
    if (floor.openDay <= open_day) {
      kept.push_back(floor);
    } else if (!preview_taken) {
      kept.push_back(floor);
      preview_taken = true;
    } else {
      break;
    }
  }
  return kept;
}

std::string BossData::GetTeleportMessage(int tele_id) const {
  auto it = teleportMessage.find(tele_id);
  return it != teleportMessage.end() ? it->second : std::string();
}

std::optional<WorldBossTierCfg> BossData::GetWorldBossCfg(int index) {
  const WorldBossTierCfg* cfg = FindWorldBossCfg(index);
  return cfg ? std::optional<WorldBossTierCfg>(*cfg) : std::nullopt;
}

// A tier once found is answered from the cache before anything else is checked. Misses are
// remembered too, so a missing tier is not read again on each call.
const WorldBossTierCfg* BossData::FindWorldBossCfg(int index) {
  if (auto it = world_boss_cfg_.find(index); it != world_boss_cfg_.end()) return &it->second;
  // Either generation changing means that a tier missing before may exist now, so the remembered
  // misses are thrown away.
  const std::pair now{engine::FileSystem::FilesGeneration(), ConfigManager::Generation()};
  if (now != world_boss_missing_at_) {
    // One slot more than there are tiers, because the index counts from 1 and slot 0 stays unused.
    world_boss_missing_.assign(kWorldBossTiers + 1, false);
    world_boss_missing_at_ = now;
  }
  // Guards the vector access; an index outside the range is simply looked up again each time.
  const bool tracked = index >= 1 && index <= kWorldBossTiers;
  if (tracked && world_boss_missing_[static_cast<std::size_t>(index)]) return nullptr;
  std::optional<WorldBossTierCfg> cfg = boss_tables::WorldBossTier(index);
  if (!cfg) {
    if (tracked) world_boss_missing_[static_cast<std::size_t>(index)] = true;
    return nullptr;
  }
  return &world_boss_cfg_.emplace(index, *cfg).first->second;
}

const std::vector<WorldBossScene>* BossData::GetWorldBossListByType(int type) const {
  auto it = worldBoss_list.find(type);
  return it != worldBoss_list.end() ? &it->second : nullptr;
}

void BossData::SetBossInfoData(const std::vector<PersonalRecord>& records) {
  // The table supplies the rows once; later messages only overlay entry times and kill marks, so
  // rows not named in a message keep their earlier values.
  if (boss_data.empty()) boss_data = boss_tables::PersonalBosses();
  for (const PersonalRecord& r : records) {
    // Records name their row by its position, counted from 1.
    if (r.boss_pos < 1 || r.boss_pos > static_cast<int>(boss_data.size())) continue;
    PersonalBossRow& row = boss_data[static_cast<std::size_t>(r.boss_pos - 1)];
    row.enter_time = r.enter_time;
    row.had_kill = r.had_kill;
  }
}

// An index without a row counts as killed, so while boss_data is empty no boss is reported as
// alive.
bool BossData::GetCurBossHadKillByIndex(int i) const {
  if (i < 1 || static_cast<std::size_t>(i) > boss_data.size()) return true;
  return boss_data[static_cast<std::size_t>(i) - 1].had_kill == 1;
}

std::map<int, BossData::PersonalTotalCfg> BossData::GetPersonalTotalCfg() {
  std::map<int, PersonalTotalCfg> out;
  for (const PersonalBossRow& r : boss_tables::PersonalBosses()) {
    PersonalTotalCfg c;
    if (const MonsterRecord* m = FindMonsterRecord(r.bossId)) c.boss_name = m->name;
    c.boss_pos = r.index;
    c.boss_index = r.index;
    c.boss_id = r.bossId;
    c.scene = r.sceneId;
    c.time_limit = r.enterTimesLimit;
    c.levellimit = r.circleLevel;
    if (r.enterConsume) {
      c.count = r.enterConsume->count;
      c.consumeid = r.enterConsume->id;
    }
    // emplace keeps the first row if an index occurs twice.
    out.emplace(r.index, std::move(c));
  }
  return out;
}

void BossData::InitPersonalBossReward() {
  personal_boss_reward.clear();
  for (const PersonalBossRow& r : boss_tables::PersonalBosses()) personal_boss_reward[r.bossId] = {};
}

// An unknown boss and a boss without awards look the same to the caller: both give an empty list.
std::vector<ServerAward> BossData::GetPersaonalBossId(int monster_id) const {
  auto it = personal_boss_reward.find(monster_id);
  return it == personal_boss_reward.end() ? std::vector<ServerAward>{} : it->second;
}

void BossData::SetSpriteBossInfo(SpriteBossInfoRecord info) {
  sprite_boss_info = std::move(info);
  if (!sprite_boss_info.real_cd) return;  // a running check stops itself at its next tick
  // A running timer is kept, so repeated messages never stack a second one. The direct call below
  // spares listeners the wait for the first tick.
  if (!timer.Active()) timer = GlobalTimerQuest::AddRunQuest([this] { CheckTimer(); }, 1);
  CheckTimer();
}

void BossData::CheckTimer() {
  if (sprite_boss_info.real_cd) {
    // real_cd is a moment on the Status::NowTime clock: with real_cd 100, nothing is sent at 99,
    // and the query goes out at 100 and at later ticks until new info replaces it.
    if (*sprite_boss_info.real_cd - Status::NowTime <= 0) boss_tables::SendSpriteBossQuery();
  } else {
    timer.Cancel();
  }
  // Fired also on the tick that cancels the timer, so listeners learn that the countdown is gone.
  GlobalEventSystem::Fire(BossEventType::SpriteBossAddCdFlush);
}

// A flag, not a count: 1 as soon as one floor qualifies by open day, circle and level and its boss
// is up. Fewer than 3 remaining entries give 0 straight away.
int BossData::GetSpriteBossRemind() const {
  if (sprite_boss_info.rest_cnt < 3 || !RoleData::Instance) return 0;
  const auto circle = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const auto level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  const int open_day = boss_tables::OpenServerDays();
  for (const SpriteBossFloorCfg& floor : GetSpriteBossShowCfg()) {
    if (floor.openDay > open_day) continue;
    if (circle < floor.openCircle || level < floor.openLevel) continue;
    // A boss without a relive entry counts as up, and so does one whose remain_time, a server
    // time, has been reached.
    const BossReliveEntry* relive = GetFightBossReliveData(floor.boss_id);
    if (!relive || relive->remain_time - TimeCtrl::ServerNow() <= 0) return 1;
  }
  return 0;
}

std::vector<int> BossData::GetSealBossIds() { return boss_tables::SealBossIds(); }

bool BossData::IsSealBoss(int boss_id) {
  // Held in a local because GetSealBossIds returns by value; begin and end must come from the same
  // vector.
  const std::vector<int> ids = GetSealBossIds();
  return std::find(ids.begin(), ids.end(), boss_id) != ids.end();
}

// One killed boss is enough for true; an activity without stored states gives false.
bool BossData::IsActivityBossKilled(int act_id) const {
  auto it = activity_boss_state_t.find(act_id);
  if (it == activity_boss_state_t.end()) return false;
  for (const auto& [index, state] : it->second)
    if (state == kBossKilled) return true;
  return false;
}

namespace {
// Completes a row as it is stored: its monster's level, the sent seconds and their server time.
void CompleteRow(ActivityBossRow& row, int remaintime) {
  TablePtr monster = BossData::GetMosterCfg(row.boss_id);
  // An unknown monster gets level 1, which still gives the sort a value to compare.
  row.level = monster && monster->is_object() ? FieldInt<int>(*monster, "level").value_or(1) : 1;
  row.time = remaintime;
  // The end on the server clock: 60 seconds received at server time 1000 give 1060, while time
  // keeps the 60.
  row.remaintime = remaintime + TimeCtrl::ServerNow();
  row.now_time = Status::NowTime;
}

void SortContent(std::vector<ActivityBossRow>& rows) {
  // The earliest end comes first and the lower level breaks a tie. Being stable, the sort leaves
  // full ties in the order they had before.
  std::stable_sort(rows.begin(), rows.end(), [](const ActivityBossRow& a, const ActivityBossRow& b) {
    if (a.remaintime != b.remaintime) return a.remaintime < b.remaintime;
    return a.level < b.level;
  });
}
}  // namespace

void BossData::SetOpenCommonActivityData(int id, std::string text, double seconds_left,
                                         std::vector<ActivityBossRow> rows) {
  activity_id = id;
  title = std::move(text);
  activity_time = seconds_left + TimeCtrl::ServerNow();
  // Rows arrive with the sent seconds in time. Each must be completed before the sort, which
  // compares the computed end and level.
  for (ActivityBossRow& row : rows) CompleteRow(row, row.time);
  content_list = std::move(rows);
  SortContent(content_list);
}

void BossData::SetUpdateContent(int pos, int boss_id, std::string content, int remaintime) {
  for (ActivityBossRow& row : content_list) {
    if (row.pos != pos || row.boss_id != boss_id) continue;
    // Copied, not moved, because the loop goes on and more than one row may match both position
    // and boss.
    row.content = content;
    CompleteRow(row, remaintime);
  }
  // Sorted once after the loop, since sorting inside it would move rows still being visited.
  SortContent(content_list);
}

bool BossData::IsSpriteBossHaveBuyCnt() const {
  // Strictly less: with a daily limit of 3, a purchase is possible after 2 and no longer after 3.
  return sprite_boss_info.bought_cnt < GetSpriteBossTableCfg().dailyBuyCount;
}

int BossData::GetSpriteBossBuyCntCost() const {
  const SpriteBossTableCfg cfg = GetSpriteBossTableCfg();
  // The price rises by a fixed step per purchase: with costNum 50 and costAddNum 10, the first
  // costs 50 and the third 70.
  return sprite_boss_info.bought_cnt * cfg.costAddNum + cfg.costNum;
}
