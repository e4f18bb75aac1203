// The boss model's tower and temple entries, seal and variation state, drop log, alive-boss
// groups with their kill rewards, bulletins, rankings, buff holders and panel positions.
#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_tables.h"
#include "game/common/cached_table.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/events/boss_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "config/table.h"

namespace {
// A missing key and an unreadable pair both become {0, 0}, so callers cannot tell them from a
// configured pair of zeros.
std::pair<int, int> PairOr0(const nlohmann::json& row, const char* key) {
  const nlohmann::json* v = FindMember(row, key);
  return v ? ReadIntPair(*v).value_or(std::pair{0, 0}) : std::pair{0, 0};
}

// Only the first element of enterConsume counts; an absent, empty or unreadable one gives a
// default consume.
ServerConsume FirstConsume(const nlohmann::json& row) {
  const nlohmann::json* v = FindMember(row, "enterConsume");
  if (!v || !v->is_array() || v->empty()) return {};
  return ReadConsume(v->front()).value_or(ServerConsume{});
}

// Unreadable awards are skipped, so an index in the result need not match the index in the table.
std::vector<ServerAward> Awards(const nlohmann::json& row, const char* key) {
  std::vector<ServerAward> out;
  const nlohmann::json* v = FindMember(row, key);
  if (!v || !v->is_array()) return out;
  for (const auto& a : *v)
    if (auto award = ReadAward(a)) out.push_back(*award);
  return out;
}

// A position written {x, y} or [x, y].
std::optional<std::pair<int, int>> Pos(const nlohmann::json& row) {
  const nlohmann::json* v = FindMember(row, "pos");
  if (!v) return std::nullopt;
  if (v->is_array()) return ReadIntPair(*v);
  const nlohmann::json* x = FindMember(*v, "x");
  const nlohmann::json* y = FindMember(*v, "y");
  // Both coordinates must be present and readable; half a position is treated as none, which the
  // callers turn into {-1, -1}.
  if (!x || !y) return std::nullopt;
  auto a = ReadInt(*x);
  auto b = ReadInt(*y);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// Returns a copy of the row, because the local table handle that the row pointer depends on ends
// with this function. Rows are keyed by the boss id written as decimal text.
std::optional<nlohmann::json> MobBossRow(int boss_id) {
  TablePtr t = NamedTables::Get("MobBossCommonConfig");
  const nlohmann::json* row = t ? FindMember(*t, std::to_string(boss_id).c_str()) : nullptr;
  if (!row) return std::nullopt;
  return *row;
}

// Before the role data exists, attributes read as 0.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::vector<SuoYaoFloorEntry> ReadXiangYaoTa(const nlohmann::json& t) {
  std::vector<SuoYaoFloorEntry> out;
  if (!t.is_array()) return out;
  for (const auto& row : t) {
    SuoYaoFloorEntry e;
    e.scene_id = LooseInt<int>(row, "sceneId");
    e.level_min = PairOr0(row, "enterLevelMin");
    e.level_max = PairOr0(row, "enterLevelMax");
    e.consume = FirstConsume(row);
    // The size is read before the push, so floors are numbered from 1 in table order: the first
    // row gets 0 + 1.
    e.re_index = static_cast<int>(out.size()) + 1;
    out.push_back(e);
  }
  return out;
}
}  // namespace

const std::vector<SuoYaoFloorEntry>& BossData::GetXiangYaoTaCfg() {
  return CachedOfDocument<std::vector<SuoYaoFloorEntry>>(NamedTables::Get("SuoYaoTaConfig"), 0, ReadXiangYaoTa);
}

std::vector<TempleHallEntry> BossData::GetTempleCfg() {
  std::vector<TempleHallEntry> out;
  if (TablePtr t = NamedTables::Get("MayaPalaceConfig"); t && t->is_array()) {
    for (const auto& row : *t) {
      TempleHallEntry e;
      e.scene_id = LooseInt<int>(row, "sceneId");
      e.level_min = PairOr0(row, "enterLevelLimit");
      e.consume = FirstConsume(row);
      e.pos = static_cast<int>(out.size()) + 1;
      out.push_back(e);
    }
  }
  // The result has at least four halls. Two table rows are followed by fillers that carry only pos
  // 3 and 4, while five rows are left as they are.
  while (out.size() < 4) {
    TempleHallEntry filler;
    filler.pos = static_cast<int>(out.size()) + 1;
    out.push_back(filler);
  }
  return out;
}

// An empty string stands for a missing table or an unknown scene.
std::string BossData::GetSceneCfg(int scene_id) {
  TablePtr t = NamedTables::Get("SceneForClientConfig");
  const nlohmann::json* row = t ? FindMember(*t, std::to_string(scene_id).c_str()) : nullptr;
  return row ? LooseText(*row, "sceneName") : std::string();
}

void BossData::SetSuoYaoTaTime(const std::vector<FloorTime>& times) {
  // Floors count from 1, so floor 3 updates element 2. Floors outside the list are ignored, and
  // testing for at least 1 first keeps the unsigned cast and the subtraction in range.
  for (const FloorTime& t : times)
    if (t.floor >= 1 && static_cast<std::size_t>(t.floor) <= boss_suoyao_data.size())
      boss_suoyao_data[static_cast<std::size_t>(t.floor) - 1].refresh_time = t.fresh_time;
}

std::vector<SealBossCfg> BossData::GetSealBossCfgs() {
  std::vector<SealBossCfg> out;
  TablePtr t = NamedTables::Get("SealBossConfig");
  const nlohmann::json* boss = t ? FindMember(*t, "boss") : nullptr;
  if (!boss || !boss->is_object()) return out;
  for (const auto& [key, row] : boss->items()) {
    std::optional<std::int64_t> id = IntKey(key);
    // Keys that are not integers, and values that are not objects, are skipped rather than ending
    // the read.
    if (!id || !row.is_object()) continue;
    SealBossCfg c;
    c.boss_id = static_cast<int>(*id);
    if (const nlohmann::json* s = FindMember(row, "sealBoss")) c.monsterId = LooseInt<int>(*s, "monsterId");
    c.progress = LooseInt<int>(row, "progress");
    c.teleId = LooseInt<int>(row, "teleId");
    c.showAwards = Awards(row, "showAwards");
    out.push_back(std::move(c));
  }
  // A JSON object is walked in text order of its keys, where "10" comes before "2", so the numeric
  // order has to be restored here.
  std::sort(out.begin(), out.end(), [](const SealBossCfg& a, const SealBossCfg& b) { return a.boss_id < b.boss_id; });
  return out;
}

// Gives 1 as soon as one seal boss has reached its configured progress. A boss without stored
// progress is passed over, even if its required progress is 0.
int BossData::GetSealBossRemindData() const {
  for (const SealBossCfg& c : GetSealBossCfgs()) {
    auto it = seal_boss_prog_data.find(c.boss_id);
    if (it != seal_boss_prog_data.end() && it->second.prog >= c.progress) return 1;
  }
  return 0;
}

// Both maps are replaced as a whole; entries absent from the new ones are gone.
void BossData::SetVariationBossNumData(std::map<int, int> nums, std::map<int, std::vector<int>> maps) {
  variation_boss_num_list = std::move(nums);
  variation_boss_map_list = std::move(maps);
}

std::optional<int> BossData::GetVariationOpenDay(int row) {
  TablePtr t = NamedTables::Get("VariationBossConfig");
  const nlohmann::json* list = t ? FindMember(*t, "BossList") : nullptr;
  // Rows count from 1. Without the lower bound, row 0 would pass the size test and then wrap to a
  // huge index in the subtraction below.
  if (!list || !list->is_array() || row < 1 || static_cast<std::size_t>(row) > list->size()) return std::nullopt;
  return LooseInt<int>((*list)[static_cast<std::size_t>(row) - 1], "openDay");
}

// Gives 0 when the table, the scene or a readable number is missing.
int BossData::GetVariationSceneTeleId(int scene_id) {
  TablePtr t = NamedTables::Get("VariationBossConfig");
  const nlohmann::json* map = t ? FindMember(*t, "sceneTeleId") : nullptr;
  const nlohmann::json* v = map ? FindMember(*map, std::to_string(scene_id).c_str()) : nullptr;
  return v ? ReadInt(*v).value_or(0) : 0;
}

// Completes the incoming records with reward, scene name and transmit id, then replaces the stored
// list. A boss without a MobBossCommonConfig row keeps the scene name and transmit id it arrived
// with.
void BossData::SetSealBossData(std::vector<SealBossInfoRecord> records) {
  for (SealBossInfoRecord& r : records) {
    r.reward_data = GetRewardByBossId(r.boss_id);
    if (auto st = GetSealTramsitIdByBossId(r.boss_id)) {
      r.scene_name = st->first;
      r.transmit_id = st->second;
    }
  }
  // Orders by boss id, then by state. Records equal in both keep their incoming order because the
  // sort is stable.
  std::stable_sort(records.begin(), records.end(), [](const SealBossInfoRecord& a, const SealBossInfoRecord& b) {
    return a.boss_id != b.boss_id ? a.boss_id < b.boss_id : a.boss_state < b.boss_state;
  });
  seal_boss_data = std::move(records);
}

// Gives 1 if at least one stored seal boss is in state 1, otherwise 0, also for an empty list.
int BossData::GetRefreshNum() const {
  return std::any_of(seal_boss_data.begin(), seal_boss_data.end(),
                     [](const SealBossInfoRecord& r) { return r.boss_state == 1; })
             ? 1
             : 0;
}

// Empty only when the boss has no row. A row whose scene is unknown still gives a pair, with an
// empty scene name.
std::optional<std::pair<std::string, int>> BossData::GetSealTramsitIdByBossId(int boss_id) {
  std::optional<nlohmann::json> row = MobBossRow(boss_id);
  if (!row) return std::nullopt;
  return std::pair{GetSceneCfg(LooseInt<int>(*row, "sceneId")), LooseInt<int>(*row, "teleId")};
}

// Keeps one log per level with the newest record first. The level is read before the record is
// moved into the list.
void BossData::UpdataBossDropLog(BossDropRecordRow record) {
  auto [it, made] = boss_drop_list.try_emplace(record.level);
  std::vector<BossDropRecordRow>& list = it->second;
  if (!made) {
    const std::size_t cap = record.level == 1 ? kDropLogCap1 : kDropLogCapOther;
    // Dropping the oldest record before the insert keeps a full list at its cap: with a cap of 3,
    // adding d to c, b, a leaves d, c, b. A list made just now is empty and needs no trimming.
    if (list.size() >= cap) list.pop_back();
  }
  list.insert(list.begin(), std::move(record));
}

void BossData::SetBossDropLog(std::vector<BossDropRecordRow> records) {
  // Records go in one by one at the front, so the last of the batch ends up first. Earlier log
  // entries are kept up to the cap.
  for (BossDropRecordRow& r : records) UpdataBossDropLog(std::move(r));
}

const std::vector<BossDropRecordRow>* BossData::GetBossDropByType(int level) const {
  auto it = boss_drop_list.find(level);
  return it == boss_drop_list.end() ? nullptr : &it->second;
}

std::vector<std::shared_ptr<const AliveBossGroupCfg>> BossData::GetAliveBossPanelCfg() {
  // Rebuilt only when the table document changes.
  static TablePtr read;
  static std::vector<std::shared_ptr<const AliveBossGroupCfg>> groups;
  TablePtr t = NamedTables::Get("AliveBossPanelConfig");
  // A missing table on the first call also matches the initial empty handle and returns the empty
  // list.
  if (t == read) return groups;
  read = t;
  // Clearing drops only this list's share of the groups. Entries built earlier hold their own
  // shared pointers, so their groups stay valid after a reload.
  groups.clear();
  if (!t || !t->is_array()) return groups;
  for (const auto& row : *t) {
    auto g = std::make_shared<AliveBossGroupCfg>();
    g->groupName = LooseText(row, "groupName");
    g->groupDropsShow = Awards(row, "groupDropsShow");
    if (const nlohmann::json* bosses = FindMember(row, "groupBoss"); bosses && bosses->is_array())
      for (const auto& b : *bosses)
        g->groupBoss.push_back({LooseInt<int>(b, "sceneId"), LooseInt<int>(b, "bossId"), LooseInt<int>(b, "teleId"),
                                LooseInt<int>(b, "showtype")});
    groups.push_back(std::move(g));
  }
  return groups;
}

// Scene and boss must both match, since the same boss id in another scene is a different row. The
// pointer leads into the caller's list and lasts no longer than that list's contents.
const CanKillBossRow* BossData::GetCanKillBossInfo(const std::vector<CanKillBossRow>& list, int scene_id, int boss_id) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const CanKillBossRow& r) { return r.scene_id == scene_id && r.boss_id == boss_id; });
  return it == list.end() ? nullptr : &*it;
}

// Replaces the alive-boss rows and rebuilds everything derived from them: the group map, the three
// lists by showtype and, at the end, the rewards.
void BossData::SetAllCankillBossInfoData(std::vector<CanKillBossRow> rows) {
  can_kill_boss.clear();
  boss_allserver.clear();
  boss_suoyao.clear();
  boss_home.clear();
  boss_can_kill = std::move(rows);
  const auto groups = GetAliveBossPanelCfg();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto& g = groups[i];
    // One flag per boss of the group, shared by the group's entries. If the first and third of
    // three bosses are alive, the first entry is made while the flags read 1, 0, 0, yet it shows
    // 1, 0, 1 once the loop is done.
    auto state = std::make_shared<std::vector<int>>(g->groupBoss.size(), 0);
    std::vector<AliveBossEntry> made;
    for (std::size_t j = 0; j < g->groupBoss.size(); ++j) {
      const AliveBossGroupBoss& b = g->groupBoss[j];
      if (!GetCanKillBossInfo(boss_can_kill, b.sceneId, b.bossId)) continue;
      (*state)[j] = 1;
      AliveBossEntry e{g, state, static_cast<int>(g->groupBoss.size()), b.bossId, b.teleId};
      // The key is the group's position counted from 1, so a later alive boss of the same group
      // overwrites an earlier one. The showtype lists below keep every alive boss of their type.
      can_kill_boss[static_cast<int>(i) + 1] = e;
      switch (b.showtype) {
        case CanKillBossType::AllServerBoss:
          boss_allserver.push_back(e);
          break;
        case CanKillBossType::SuoYaoTa:
          boss_suoyao.push_back(e);
          break;
        case CanKillBossType::BossHome:
          boss_home.push_back(e);
          break;
        // A boss with another showtype appears in can_kill_boss only.
        default:
          break;
      }
    }
  }
  // Has to come last, because it reads the can_kill_boss map filled above.
  InitCanKillReward();
}

// Rewards come from the group's drops, filtered by the role's profession and sex as they are now.
// Only bosses still in can_kill_boss get an entry, so at most one per group.
void BossData::InitCanKillReward() {
  const int prof = static_cast<int>(Attr(OBJ_ATTR::ACTOR_PROF));
  const int sex = static_cast<int>(Attr(OBJ_ATTR::ACTOR_SEX));
  reward_data.clear();
  for (const auto& [pos, e] : can_kill_boss)
    reward_data[e.boss_id] = GetCanKillReward(e.group->groupDropsShow, prof, sex);
}

std::vector<KillRewardItem> BossData::GetCanKillReward(const std::vector<ServerAward>& awards, int prof, int sex) {
  std::vector<KillRewardItem> out;
  for (const ServerAward& a : awards) {
    // An award without a job is dropped, and job 0 suits every profession. For prof 2, jobs 0 and
    // 2 pass while job 1 does not. An unset sex, by contrast, suits both.
    if (!a.job || (*a.job != 0 && *a.job != prof)) continue;
    if (a.sex && *a.sex != sex) continue;
    out.push_back({a.id, a.count, a.bind});
  }
  return out;
}

std::vector<KillRewardItem> BossData::GetkillRewardBybossId(int boss_id) const {
  auto it = reward_data.find(boss_id);
  return it == reward_data.end() ? std::vector<KillRewardItem>{} : it->second;
}

// No value means the boss has no row; 0 means the row has no readable revivalCd. Only the first
// element is read here, whatever the open day, unlike in GetWildBossCfg.
std::optional<int> BossData::GetReFreshTime(int boss_id) {
  std::optional<nlohmann::json> row = MobBossRow(boss_id);
  if (!row) return std::nullopt;
  const nlohmann::json* cd = FindMember(*row, "revivalCd");
  if (!cd || !cd->is_array() || cd->empty()) return 0;
  return ReadInt(cd->front()).value_or(0);
}

void BossData::SetContentData(int type, std::string content, int remian_time) {
  // Stores the end time instead of the remainder: 30 remaining at 2000 is kept as 2030. A new
  // message replaces the earlier one of its type.
  gonggaoMessage[type] = GongGaoRecord{std::move(content), type, remian_time + Status::NowTime};
}

GongGaoRecord BossData::GetContentData(int type) const {
  auto it = gonggaoMessage.find(type);
  // A type without a message gets an empty text and time 0, with the asked type filled in.
  return it == gonggaoMessage.end() ? GongGaoRecord{"", type, 0} : it->second;
}

void BossData::SetBossDataRankingInfo(std::vector<BossRankingRow> list) {
  ranking_boss_info = std::move(list);
  // Fired after the list is stored, so a handler that calls GetSkillBossRole sees the new ranking.
  GlobalEventSystem::Fire(BossShouhunType::ShouLie_Boss);
}

std::string BossData::GetSkillBossRole(int boss_id) const {
  for (const BossRankingRow& r : ranking_boss_info)
    if (r.boss_id == boss_id) return r.role_name;
  return "";
}

// No value means the boss is not in the buff table; an empty list means it is there but has no
// readable buffs.
std::optional<std::vector<int>> BossData::GetBoolHadBuffByBossId(int boss_id) {
  TablePtr t = NamedTables::Get("DailyBossBuffConfig");
  const nlohmann::json* list = t ? FindMember(*t, "BossList") : nullptr;
  const nlohmann::json* row = list ? FindMember(*list, std::to_string(boss_id).c_str()) : nullptr;
  if (!row) return std::nullopt;
  const nlohmann::json* buffs = FindMember(*row, "buffList");
  return buffs ? ReadIntList(*buffs).value_or(std::vector<int>{}) : std::vector<int>{};
}

std::string BossData::GetBuffBossName(int boss_id) {
  TablePtr t = NamedTables::Get("DailyBossBuffConfig");
  const nlohmann::json* list = t ? FindMember(*t, "BossList") : nullptr;
  const nlohmann::json* row = list ? FindMember(*list, std::to_string(boss_id).c_str()) : nullptr;
  const nlohmann::json* name = row ? FindMember(*row, "buffbossname") : nullptr;
  return name && name->is_string() ? name->get<std::string>() : std::string();
}

// Returns the buff group name and the attribute text. The name comes from the first buff alone, so
// the ids are expected to share a group; with no ids it stays empty.
std::pair<std::string, std::string> BossData::GetShowText(const std::vector<int>& buff_ids) {
  TablePtr t = NamedTables::Get("StdBuff");
  auto record = [&t](int id) -> nlohmann::json {
    if (t && t->is_array())
      for (const auto& r : *t)
        if (LooseInt<int>(r, "id") == id) return r;
    // An unknown id gives an empty object, so the reads below still have a row to work on and the
    // id still adds an attribute record.
    return nlohmann::json::object();
  };
  std::vector<AttrRecord> attrs;
  std::string group_name;
  for (std::size_t i = 0; i < buff_ids.size(); ++i) {
    const nlohmann::json r = record(buff_ids[i]);
    if (i == 0)
      group_name = Language::GetByKey("Role", "BuffGroupName", std::to_string(LooseInt<int>(r, "group"))).value_or("");
    attrs.push_back({LooseInt<int>(r, "type"), static_cast<double>(LooseInt<std::int64_t>(r, "value"))});
  }
  std::string text;
  // Each formatted attribute becomes a coloured label, then a colon and its value in white. Every
  // line ends in a line break, the last one included.
  for (const RoleData::AttrStr& line : RoleData::FormatRoleAttrStr(attrs))
    text += "{wordcolor;a7f8ff;" + line.type_str + "}{wordcolor;ffffff;:" + line.value_str + "}\n";
  return {group_name, text};
}

std::pair<int, int> BossData::GetBossPos(int scene_id, int boss_id) {
  std::optional<nlohmann::json> row = MobBossRow(boss_id);
  // The boss must belong to the asked scene. A wrong scene, a missing row and an unreadable
  // position all give {-1, -1}.
  if (!row || LooseInt<int>(*row, "sceneId") != scene_id) return {-1, -1};
  return Pos(*row).value_or(std::pair{-1, -1});
}

std::pair<int, int> BossData::GetDreamBossPos(int scene_id, int boss_id) {
  TablePtr t = NamedTables::Get("DreamLandBossConfig");
  const nlohmann::json* groups = t ? FindMember(*t, "BossList") : nullptr;
  if (!groups || !groups->is_array()) return {-1, -1};
  // BossList is a list of groups, each a list of rows. The first row matching scene and monster
  // decides, even if its position cannot be read.
  for (const auto& group : *groups) {
    if (!group.is_array()) continue;
    for (const auto& row : group)
      if (LooseInt<int>(row, "sceneId") == scene_id && LooseInt<int>(row, "monsterId") == boss_id)
        return Pos(row).value_or(std::pair{-1, -1});
  }
  return {-1, -1};
}

// Gives one slot per table row, in table order. A row whose first boss cannot be found in
// MobBossCommonConfig leaves an empty slot, so later rows keep their index.
BossData::WildBossCfg BossData::GetWildBossCfg() {
  WildBossCfg out;
  TablePtr t = NamedTables::Get("WildBossConfig");
  if (!t || !t->is_array()) return out;
  const int day = boss_tables::OpenServerDays();
  for (const nlohmann::json& row : *t) {
    const nlohmann::json* boss = FindMember(row, "boss");
    const nlohmann::json* first = boss && boss->is_array() && !boss->empty() ? &boss->front() : nullptr;
    std::optional<nlohmann::json> common = first ? MobBossRow(ReadInt(*first).value_or(0)) : std::nullopt;
    if (!common) {
      out.emplace_back();
      continue;
    }
    WildBossEntry e;
    e.monster_id = LooseInt<int>(*common, "monsterId");
    e.scene_id = LooseInt<int>(*common, "sceneId");
    // Day d takes element d; day 0 and days past the list take the last element.
    if (const nlohmann::json* cd = FindMember(*common, "revivalCd"); cd && cd->is_array() && !cd->empty()) {
      // With the list 60, 90, 120, day 2 reads 90, while days 0 and 7 read 120. The list is known
      // not to be empty, so at is at least 1 and the subtraction cannot wrap.
      const std::size_t at =
          day >= 1 && static_cast<std::size_t>(day) <= cd->size() ? static_cast<std::size_t>(day) : cd->size();
      e.time = ReadInt((*cd)[at - 1]).value_or(0);
    }
    out.emplace_back(e);
  }
  return out;
}

// Marks each wild boss 1 or 0 by looking it up in boss_can_kill, so the answer is only as fresh as
// the last SetAllCankillBossInfoData call. Empty slots get no entry.
std::map<int, int> BossData::GetWildBossState(const WildBossCfg& cfg) const {
  std::map<int, int> out;
  for (const std::optional<WildBossEntry>& e : cfg) {
    if (!e) continue;
    out[e->monster_id] = GetCanKillBossInfo(boss_can_kill, e->scene_id, e->monster_id) ? 1 : 0;
  }
  return out;
}

std::vector<std::string> BossData::GetWindBossName(const WildBossCfg& cfg) {
  std::vector<std::string> out;
  for (const std::optional<WildBossEntry>& e : cfg) {
    // Stops at the first empty slot instead of skipping it, so each name keeps the index of its
    // boss in cfg. An unknown monster adds an empty name for the same reason.
    if (!e) break;
    std::optional<MonsterRecord> m = GetMosterRecord(e->monster_id);
    out.push_back(m ? m->name : std::string());
  }
  return out;
}

std::vector<std::string> BossData::GetWindBossSCeneName(const WildBossCfg& cfg) {
  std::vector<std::string> out;
  for (const std::optional<WildBossEntry>& e : cfg) {
    // Uses the same stop rule as GetWindBossName, so the two lists have equal length and can be
    // read side by side.
    if (!e) break;
    out.push_back(GetSceneCfg(e->scene_id));
  }
  return out;
}

// Checks only the first boss id of each row. It does not need a MobBossCommonConfig row, so it can
// be true for a boss that GetWildBossCfg leaves as an empty slot.
bool BossData::IsWildBoss(int boss_id) {
  TablePtr t = NamedTables::Get("WildBossConfig");
  if (!t || !t->is_array()) return false;
  for (const nlohmann::json& row : *t)
    if (const nlohmann::json* boss = FindMember(row, "boss"); boss && boss->is_array() && !boss->empty())
      if (ReadInt(boss->front()) == boss_id) return true;
  return false;
}

void BossData::SetWildRewardCfg() {
  wild_boss_reward.clear();
  for (const std::optional<WildBossEntry>& e : GetWildBossCfg())
    if (e) wild_boss_reward[e->monster_id] = {};
}

// Returns a copy, and an empty list for a boss that has no entry.
std::vector<std::vector<KillRewardItem>> BossData::GetWildBossRewardCfgByBossId(int boss_id) const {
  auto it = wild_boss_reward.find(boss_id);
  return it == wild_boss_reward.end() ? std::vector<std::vector<KillRewardItem>>{} : it->second;
}
