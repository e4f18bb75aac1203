/*
 * Keeps the arena state from the last server messages and answers lookups in the config table.
 * Each setter replaces its whole record, so nothing from an earlier message lingers. A base
 * message with a cooldown starts a repeating timer, which requests the base data again when the
 * cooldown ends and stops after a message without one. The lookups return a default, an empty list
 * or nothing when the table or a row is unusable.
 */
#include "game/arena/arena_data.h"

#include <cmath>
#include <tuple>

#include "arena.pb.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/arena/arena_ctrl.h"
#include "game/common/award_rows.h"
#include "runtime/status.h"

namespace {

using json = nlohmann::json;

// The result points into the table without owning it, so it holds only while something else keeps
// the table alive.
const json* ConfigField(const TablePtr& cfg, std::string_view key) {
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(key);
  return it == cfg->end() ? nullptr : &*it;
}

// A bad table is logged once and still returned, so callers must check it, as ConfigField does.
TablePtr Config() {
  TablePtr cfg = NamedTables::Get(ArenaData::kTable);
  if ((!cfg || !cfg->is_object()) && engine::logging::FirstTime("arena-config-missing"))
    ErrorLog("[ArenaData] ", ArenaData::kTable, " is missing or not a record");
  return cfg;
}

int ConfigInt(std::string_view key, int def) {
  const json* v = ConfigField(Config(), key);
  return v ? ReadInt(*v).value_or(def) : def;
}

// `row[key][0].award` as award records: the table's first (only) award group of a row.
std::optional<std::vector<AwardRecord>> FirstAwardGroup(const json& row, std::string_view key, std::string_view what) {
  // Nothing means the group is absent or malformed, as distinct from a group with an empty award
  // list.
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(key);
  if (it == row.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return std::nullopt;
  auto award = (*it)[0].find("award");
  if (award == (*it)[0].end()) return std::nullopt;
  return ReadAwardRecords(*award, what);
}

// The row's lower and upper bound; the callers treat both as inclusive.
std::optional<std::pair<int, int>> Cond(const json& row) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find("cond");
  return it == row.end() ? std::nullopt : ReadIntPair(*it);
}

}  // namespace

// The timer's callback captures this, so it must not outlive the object.
ArenaData::~ArenaData() { recovery_timer_.Cancel(); }

void ArenaData::SetArenaBaseData(const SCArenaBaseInfoIss& msg) {
  const ArenaBaseRecord& r = msg.arena_base_info();
  // Starts without real_cd, so a message with no cooldown clears the old deadline. CheckTimer then
  // does nothing, and the next tick of a running timer cancels it.
  ArenaBaseInfo info;
  if (r.has_rest_cnt()) info.rest_cnt = r.rest_cnt();
  if (r.has_bought_cnt()) info.bought_cnt = r.bought_cnt();
  info.cd = r.cd();
  info.level = r.level();
  info.continuous = r.continuous();
  arena_base_info_ = info;
  CheckTimer();
}

void ArenaData::CheckTimer() {
  if (arena_base_info_.cd > 0) {
    // The remaining time becomes a fixed deadline: cd 30 at time 1000 gives 1030. A timer already
    // running is kept and simply follows the new deadline.
    arena_base_info_.real_cd = arena_base_info_.cd + Status::NowTime;
    if (!recovery_timer_.Active()) recovery_timer_ = GlobalTimerQuest::AddRunQuest([this] { TimerTick(); }, 1);
    TimerTick();
  }
}

void ArenaData::TimerTick() {
  if (arena_base_info_.real_cd) {
    // Past the deadline the request is repeated on each tick until an answer replaces real_cd.
    if (*arena_base_info_.real_cd - Status::NowTime <= 0) ArenaCtrl::ArenaBaseInfoReq();
  } else {
    recovery_timer_.Cancel();
  }
  GlobalEventSystem::Fire(ArenaEvent::FLUSH_TIME);
}

void ArenaData::SetArenaMatchData(const SCArenaMatchInfoIss& msg) {
  ArenaRoleRecord enemy;
  enemy.name = engine::utf8::Valid(msg.enemy_vo().name());
  enemy.guild_name = engine::utf8::Valid(msg.enemy_vo().guild_name());
  // If a key occurs twice, the later value wins.
  for (const auto& a : msg.enemy_vo().attrs()) enemy.attrs[a.key()] = a.value();
  std::vector<ArenaFightAction> actions;
  actions.reserve(static_cast<std::size_t>(msg.action_list_size()));
  for (const auto& a : msg.action_list()) {
    ArenaFightAction act;
    act.atk_side = a.atk_side();
    act.skill_id = a.skill_id();
    act.skill_lv = a.skill_lv();
    // Left absent when the message has no value, so a reader can tell that from a loss of 0.
    if (a.has_hp_lost()) act.hp_lost = a.hp_lost();
    act.atk_type = a.atk_type();
    act.frozen_type = a.frozen_type();
    actions.push_back(act);
  }
  SetMatchForTest(std::move(enemy), std::move(actions), msg.win_state());
}

void ArenaData::SetMatchForTest(ArenaRoleRecord enemy, std::vector<ArenaFightAction> actions, int win_state) {
  enemy_vo_ = std::move(enemy);
  action_list_ = std::move(actions);
  win_state_ = win_state;
}

void ArenaData::SetArenaRankData(const SCArenaRankInfoIss& msg) {
  std::vector<ArenaRankEntry> list;
  for (const auto& r : msg.arena_rank_list()) list.push_back({engine::utf8::Valid(r.name()), r.level(), r.win_cnt()});
  arena_rank_list_ = std::move(list);
  ArenaMyRank mine;
  mine.rank = msg.my_arena_rank_info().rank();
  if (msg.my_arena_rank_info().has_win_cnt()) mine.win_cnt = msg.my_arena_rank_info().win_cnt();
  my_arena_rank_info_ = mine;
}

// With a limit of 3, two purchases still allow another and three do not. A missing limit reads as
// 0 and allows none.
bool ArenaData::HaveBuyCnt() const { return arena_base_info_.bought_cnt.value_or(0) < ConfigInt("dailyBuyCount", 0); }

// The price rises by a fixed step: a base of 10 and a step of 5 cost 20 after two purchases.
int ArenaData::GetBuyCost() const {
  return ConfigInt("CostNum", 0) + arena_base_info_.bought_cnt.value_or(0) * ConfigInt("CostNumAdd", 0);
}

std::vector<AwardRecord> ArenaData::GetFightResultAwardCfg() const {
  const json* list = ConfigField(Config(), "FightAwards");
  // The first entry is for win state 1, the second for every other state.
  const std::size_t entry = win_state_ == 1 ? 0 : 1;
  if (!list || !list->is_array() || list->size() <= entry) return {};
  return ReadAwardRecords((*list)[entry], "ArenaConfig FightAwards");
}

// A flag for the red dot, not the number of fights left.
int ArenaData::GetRemindNum() const { return arena_base_info_.rest_cnt.value_or(0) > 0 ? 1 : 0; }

// Step 1 covers levels 1 to 15 with stars cycling 1 to 3; after that each step spans 20 levels and
// stars cycle 1 to 4. Level 15 gives step 1 star 3, level 16 step 2 star 1, level 35 step 2 star 4
// and level 36 step 3 star 1. The 64-bit sum keeps the largest levels from overflowing.
ArenaStepStar ArenaData::GetStepStar(std::optional<int> level) {
  if (!level || *level <= 0) return {1, 0};
  const int lv = *level;
  if (lv <= 15) return {1, (lv - 1) % 3 + 1};
  return {static_cast<int>((std::int64_t{lv} - 15 + 19) / 20 + 1), lv % 4 + 1};
}

std::optional<std::pair<ArenaLevelRow, int>> ArenaData::GetLevelCfg(int level) {
  const json* list = ConfigField(Config(), "StepConfig");
  if (!list || !list->is_array() || list->empty()) return std::nullopt;
  std::optional<std::pair<ArenaLevelRow, int>> last;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& row = (*list)[i];
    const auto cond = Cond(row);
    ArenaLevelRow r;
    // A row without a readable range keeps 0 and 0 and cannot match a positive level, but it can
    // still be returned as the last row.
    if (cond) std::tie(r.low, r.high) = *cond;
    r.StepName = FieldText(row, "StepName").value_or("");
    const int index = static_cast<int>(i) + 1;
    if (level <= 0 || (cond && level >= cond->first && level <= cond->second)) return std::make_pair(r, index);
    last = std::make_pair(r, index);
  }
  return last;
}

std::optional<std::vector<AwardRecord>> ArenaData::GetStepAwardCfg(int step) {
  const json* list = ConfigField(Config(), "stepAwards");
  // Steps count from 1, so step 1 reads element 0; a step outside the list gives nothing.
  if (!list || !list->is_array() || step < 1 || static_cast<std::size_t>(step) > list->size()) return std::nullopt;
  return FirstAwardGroup((*list)[static_cast<std::size_t>(step - 1)], "Awards", "ArenaConfig stepAwards");
}

std::optional<std::vector<AwardRecord>> ArenaData::GetRankAwardCfg(int rank) {
  const json* list = ConfigField(Config(), "rankAwards");
  if (!list || !list->is_array()) return std::nullopt;
  for (const json& row : *list) {
    const auto cond = Cond(row);
    // The first row whose range holds the rank decides, even if its awards turn out to be
    // unreadable.
    if (cond && rank >= cond->first && rank <= cond->second)
      return FirstAwardGroup(row, "awards", "ArenaConfig rankAwards");
  }
  return std::nullopt;
}

// Falls back to 1 for a missing, non-numeric or non-finite value; 0 and negative numbers pass
// through unchanged.
double ArenaData::HpAndMpPower() {
  const json* v = ConfigField(Config(), "HpAndMpPower");
  if (!v || !v->is_number()) return 1;
  const double p = v->get<double>();
  return std::isfinite(p) ? p : 1;
}
