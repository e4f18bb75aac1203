// Races and rankings, the spring charge ranking, the new charge and spend rankings, boss attack
// income and the world-cup boss.
#include <algorithm>
#include <array>
#include <charconv>

#include "config/config_manager.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/race_icons.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using Big = BackStageActivityData::BackStageActBigType;
using bs_cfg::Field;
using bs_cfg::Int;
using bs_cfg::Str;

constexpr int NO_CNT = STANDARD_SPROTS_FETCH_STATE::NO_CNT;

int TierState(int server_state, int rest_cnt, int max_cnt) {
  if (max_cnt == -1) return server_state;
  return rest_cnt > 0 ? server_state : NO_CNT;
}

// Tier -> (state, places left) from the message, positions outside the tiers dropped.
std::map<int, std::pair<int, int>> AwarInfoByTier(const BsSportsTypeData& d, std::size_t tiers) {
  std::map<int, std::pair<int, int>> out;
  for (const BsSportsAwarInfo& e : d.awar_info()) {
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > tiers) {
      Log("[BackStageActivityData] race tier ", e.pos(), " outside 1..", tiers);
      continue;
    }
    out[e.pos()] = {e.state(), std::max(e.rest_cnt(), 0)};
  }
  return out;
}

std::vector<BsRankTier> RankTiers(const nlohmann::json& awards, int act_id, bool keep_optional) {
  std::vector<BsRankTier> out;
  if (!awards.is_array()) return out;
  for (const nlohmann::json& e : awards) {
    BsRankTier t;
    t.desc = Str(&e, "desc");
    t.icon = static_cast<int>(Int(&e, "icon"));
    if (const nlohmann::json* c = Field(&e, "cond")) t.cond = *c;
    t.act_id = act_id;
    if (keep_optional) {
      t.need_min_value = bs_cfg::OptInt(&e, "needMinValue");
      t.need_min_charge = bs_cfg::OptInt(&e, "needRechargeValue");
      if (const nlohmann::json* r = Field(&e, "rankDes"); r && r->is_string()) t.rank_des = r->get<std::string>();
    }
    t.awards = bs_cfg::Items(&e, "awards", "rank tier awards");
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

// ---- Races ----

void BackStageActivityData::SetOperateSportsTypeData(const BsActData& data) {
  if (sports_type_data_t.count(data.act_id()) == 0) {
    InitSportsTypeData(data);
  } else {
    UpdateSportsTypeData(data);
  }
}

void BackStageActivityData::InitSportsTypeData(const BsActData& data) {
  const BsActCfg* cfg = GetActCfgByActID(data.act_id());
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  if (!awards) return;
  const BsSportsTypeData& d = data.sports_type();
  const auto info = AwarInfoByTier(d, awards->size());
  BsSportsState state;
  state.value = d.value();
  for (std::size_t i = 0; i < awards->size(); ++i) {
    const nlohmann::json& e = (*awards)[i];
    BsSportsTier t;
    t.idx = static_cast<int>(i + 1);
    t.cmd_id = data.cmd_id();
    t.act_id = data.act_id();
    const auto it = info.find(t.idx);
    const int s = it != info.end() ? it->second.first : 0;
    t.rest_cnt = it != info.end() ? it->second.second : 0;
    t.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(&e, "maxCount"), -1, 1 << 30));
    t.desc = Str(&e, "desc");
    t.icon = static_cast<int>(Int(&e, "icon"));
    t.awards = bs_cfg::Items(&e, "awards", "race tier awards");
    t.state = TierState(s, t.rest_cnt, t.max_cnt);
    if (Int(&e, "mailReward") == 1) {
      t.top1_role_id = d.top1_role_id();
      t.top1_name = engine::utf8::Valid(d.top1_name());
    }
    state.awards_info.push_back(std::move(t));
  }
  sports_type_data_t[data.act_id()] = std::move(state);
}

void BackStageActivityData::UpdateSportsTypeData(const BsActData& data) {
  auto found = sports_type_data_t.find(data.act_id());
  if (found == sports_type_data_t.end()) return;
  BsSportsState& state = found->second;
  const BsSportsTypeData& d = data.sports_type();
  state.value = d.value();
  const auto info = AwarInfoByTier(d, state.awards_info.size());
  for (BsSportsTier& t : state.awards_info) {
    if (t.top1_name && t.top1_role_id) {
      t.top1_name = engine::utf8::Valid(d.top1_name());
      t.top1_role_id = d.top1_role_id();
    }
    const auto it = info.find(t.idx);
    if (it == info.end()) continue;
    t.rest_cnt = it->second.second;
    t.state = TierState(it->second.first, t.rest_cnt, t.max_cnt);
  }
}

const BsSportsState* BackStageActivityData::GetStandardSportsDataByActId(int act_id) const {
  auto it = sports_type_data_t.find(act_id);
  return it == sports_type_data_t.end() ? nullptr : &it->second;
}

bool BackStageActivityData::IsStandardSportsNeedRemindByActId(int act_id) const {
  const BsSportsState* s = GetStandardSportsDataByActId(act_id);
  if (!s) return false;
  // The first tier never lights the dot.
  for (std::size_t i = 1; i < s->awards_info.size(); ++i)
    if (s->awards_info[i].state == STANDARD_SPROTS_FETCH_STATE::CAN_FETCH) return true;
  return false;
}

std::optional<std::string> BackStageActivityData::GetAttrNameByActID(int act_id) {
  struct Row {
    int entry;
    std::array<int, 3> ids;
  };
  static constexpr std::array<Row, 9> kRows{{
      {1, {ID::EXP_SPORTS, ID::DAILY_EXP_SPORTS, 0}},
      {2, {ID::BOSS_SPORTS, ID::DAILY_BOSS_SPORTS, 0}},
      {3, {ID::BLOOD_SPORTS, ID::DAILY_BLOOD_SPORTS, ID::BLOOD_SPORTS_RANK_2}},
      {4, {ID::SHIELD_SPORTS, ID::DAILY_SHIELD_SPORTS, ID::SHIELD_SPORTS_RANK_2}},
      {5, {ID::DIAMOND_SPORTS, ID::DAILY_DIAMOND_SPORTS, ID::DIAMOND_SPORTS_RANK_2}},
      {6, {ID::SEALBEAD_SPORTS, ID::DAILY_SEALBEAD_SPORTS, ID::SEALBEAD_SPORTS_RANK_2}},
      {7, {ID::INJECT_SPORTS, ID::DAILY_INJECT_SPORTS, ID::INJECT_SPORTS_RANK_2}},
      {8, {ID::SWING_SPORTS, ID::DAILY_SWING_SPORTS, 0}},
      {9, {ID::SOUL_STONE_SPORTS, ID::DAILY_SOUL_STONE_SPORTS, ID::SOUL_STONE_SPORTS_RANK_2}},
  }};
  if (act_id == 0) return std::nullopt;
  for (const Row& r : kRows)
    if (std::find(r.ids.begin(), r.ids.end(), act_id) != r.ids.end())
      return Language::Get("BackStageActivity", "AttrName", r.entry);
  return std::nullopt;
}

int BackStageActivityData::GetSportsAndRankIconIDByActID(int act_id) {
  static constexpr RaceIconRow kRows[] = {
#define RACE_ICON(operated_icon, icon, ...) {icon, {__VA_ARGS__}},
#define RACE_ICON_OPERATED(icon, ...)
#include "game/common/race_icon_rows.inc"
#undef RACE_ICON
#undef RACE_ICON_OPERATED
  };
  return RaceIconOf(kRows, act_id);
}

// ---- Rankings ----

void BackStageActivityData::InitSportsRankCfgData(int act_id) {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  // A configuration sent again while the act stays open keeps the first list.
  if (!cfg || sports_rank_cfg_t.count(act_id) != 0) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  sports_rank_cfg_t[act_id] = awards ? RankTiers(*awards, act_id, true) : std::vector<BsRankTier>{};
}

const std::vector<BsRankTier>* BackStageActivityData::GetSportsRankCfgByActID(int act_id) const {
  auto it = sports_rank_cfg_t.find(act_id);
  return it == sports_rank_cfg_t.end() ? nullptr : &it->second;
}

void BackStageActivityData::SetSportsRankMyRankByActID(const BsActData& data) {
  const int act_id = data.act_id();
  const BsSportsRankData& d = data.sports_rank();
  if (d.has_my_rank()) {
    sports_rank_my_ranks[act_id] = d.my_rank();
  } else {
    sports_rank_my_ranks.erase(act_id);
  }
  if (d.has_cur_money()) sports_rank_my_money[act_id] = d.cur_money();
  if (d.has_value()) sports_rank_my_value[act_id] = d.value();
}

int BackStageActivityData::GetSportsRankMyRankByActID(int act_id) const {
  auto it = sports_rank_my_ranks.find(act_id);
  return it == sports_rank_my_ranks.end() ? 0 : it->second;
}

std::optional<std::int64_t> BackStageActivityData::GetSportsRankMyMoneyByActID(int act_id) const {
  auto it = sports_rank_my_money.find(act_id);
  return it == sports_rank_my_money.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

std::optional<std::int64_t> BackStageActivityData::GetSportsRankMyValuByActID(int act_id) const {
  auto it = sports_rank_my_value.find(act_id);
  return it == sports_rank_my_value.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

void BackStageActivityData::ClearSportsRankDataByActID(int act_id) {
  sports_rank_cfg_t.erase(act_id);
  sports_rank_my_ranks.erase(act_id);
  sports_rank_my_money.erase(act_id);
  sports_rank_my_value.erase(act_id);
}

void BackStageActivityData::InitSpringChargeRankData() {
  const BsActCfg* cfg = GetActCfgByActID(ID::SPRING_CHARGE_RANK);
  if (!cfg) return;
  BsSpringChargeRank r;
  r.need_min_charge = Int(&cfg->config, "needMinValue");
  if (const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards")) {
    r.rank_list_cfg = RankTiers(*awards, ID::SPRING_CHARGE_RANK, false);
    for (BsRankTier& t : r.rank_list_cfg) {
      t.need_min_charge = 0;
      t.need_min_value = 0;
      t.rank_des = std::string();
    }
  }
  spring_charge_rank_data = std::move(r);
}

void BackStageActivityData::SetSpringChargeRankData(const BsSpringChargeRankData& data) {
  if (!spring_charge_rank_data) return;
  spring_charge_rank_data->rank_list.clear();
  for (const BsRankPlayer& p : data.rank_list())
    spring_charge_rank_data->rank_list.push_back({p.pos(), p.role_id(), engine::utf8::Valid(p.name()), p.money()});
  spring_charge_rank_data->my_rank = data.my_rank();
  spring_charge_rank_data->my_money = data.my_money();
}

// ---- New charge and spend rankings ----

void BackStageActivityData::InitNewRank(int act_id, std::optional<BsNewRankRecord>& rec,
                                        std::optional<BsNewRankAwards>& awards) {
  rec = BsNewRankRecord{};
  awards = BsNewRankAwards{};
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    awards->rank_awards = RankTiers(*list, act_id, false);
  const nlohmann::json* ex = Field(&cfg->config, "exAward");
  awards->spec_des = Str(ex, "desc");
  awards->special_awards = bs_cfg::Items(ex, "awards", "special award");
}

void BackStageActivityData::SetNewRank(std::optional<BsNewRankRecord>& rec, const BsNewRankData& data) {
  if (!rec) return;
  rec->my_rank = data.my_rank();
  rec->cur_money = data.cur_money();
  rec->my_fetch_state = data.my_fetch_state();
}

// ---- Boss attack income ----

std::optional<std::vector<BsBossIncomeRow>> BackStageActivityData::GetBossAtkIncomeData() const {
  return BossRows(ID::BOSS_ATK_INCOME);
}

std::optional<std::vector<BsBossIncomeRow>> BackStageActivityData::GetDefendCityData() const {
  return BossRows(ID::DEFEND_CITY);
}

// The boss rows of a kind's `BossList`: desc, the times of the day, the first boss's monster name
// and icon (1 without an icon above 0) and the awards.
std::optional<std::vector<BsBossIncomeRow>> BackStageActivityData::BossRows(int act_id) const {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return std::nullopt;
  std::vector<BsBossIncomeRow> rows;
  const std::optional<nlohmann::json> bosses = bs_cfg::List(&cfg->config, "BossList");
  if (!bosses) return rows;
  for (const nlohmann::json& b : *bosses) {
    BsBossIncomeRow r;
    r.desc = Str(&b, "desc");
    if (const std::optional<nlohmann::json> times = bs_cfg::List(&b, "mob_time_list"))
      for (std::size_t i = 1; i <= times->size(); ++i)
        if (const std::optional<std::int64_t> t = bs_cfg::IntAt(*times, i))
          r.mob_time_list.push_back(static_cast<int>(std::clamp<std::int64_t>(*t, 0, 86400)));
    if (const std::optional<nlohmann::json> mons = bs_cfg::List(&b, "boss"); mons && !mons->empty()) {
      const std::int64_t id = Int(&(*mons)[0], "monsterId");
      if (id > 0 && id <= INT32_MAX)
        if (TablePtr m = BossData::GetMosterCfg(static_cast<int>(id))) {
          r.name = Str(m.get(), "name");
          const std::int64_t icon = Int(m.get(), "icon");
          if (icon > 0 && icon <= INT32_MAX) r.icon = static_cast<int>(icon);
        }
    }
    r.awards = bs_cfg::Items(&b, "awards", "boss income awards");
    rows.push_back(std::move(r));
  }
  return rows;
}

std::string BackStageActivityData::GetBossAtkIncomeRefreshTime(const std::vector<int>* times) const {
  return RefreshTimeText(ID::BOSS_ATK_INCOME, times);
}

std::string BackStageActivityData::GetDefendCityRefreshTime(const std::vector<int>* times) const {
  return RefreshTimeText(ID::DEFEND_CITY, times);
}

std::string BackStageActivityData::RefreshTimeText(int act_id, const std::vector<int>* times) const {
  if (!times) return {};
  auto item = [](int n) { return Language::Get("BackStageActivity", "BossAtkIncomeRefrTime", n).value_or(""); };
  const int now = ActivityData::GetNowShortTime();
  for (int t : *times)
    if (t > now) return item(1) + FormatText(item(2), TimeUtil::FormatSecond2Str(t, 2));
  const std::int64_t left = GetActRemainTimeStrByActId(act_id).second;
  // The list's first time is the next day's first appearance; without one there is none to name.
  if (left > 86400 && !times->empty())
    return item(1) + FormatText(item(3), TimeUtil::FormatSecond2Str(times->front(), 2));
  return item(1) + item(4);
}

// ---- World-cup boss ----

void BackStageActivityData::SetWorldCupBossData(const BsWorldCupBossData& data) {
  BsWorldCupScene scene;
  if (data.has_pos_x()) scene.pos_x = data.pos_x();
  if (data.has_pos_y()) scene.pos_y = data.pos_y();
  if (ConfigManager::Instance)
    if (TablePtr s = ConfigManager::Instance->GetSceneConfig(data.scene_id()))
      if (const nlohmann::json* n = Field(s.get(), "name"); n && n->is_string()) scene.name = n->get<std::string>();
  world_cup_boss_scene_info = std::move(scene);
  std::map<int, int> counts;
  for (const BsWorldCupGoods& g : data.items_info()) counts[g.pos()] = std::max(g.rest_cnt(), 0);
  if (!world_cup_boss_items) {
    world_cup_boss_items.emplace();
    const BsActCfg* cfg = GetActCfgByActID(ID::WORLD_CUP_BOSS);
    if (!cfg) return;
    const nlohmann::json* items = Field(&cfg->config, "itemList");
    if (!items || !(items->is_array() || items->is_object())) return;
    auto add = [&](int idx, const nlohmann::json& e) {
      BsWorldCupGoodsRow row;
      row.idx = idx;
      if (const std::optional<nlohmann::json> c = bs_cfg::List(&e, "consumes"); c && !c->empty()) {
        row.consume_type = static_cast<int>(Int(&(*c)[0], "type"));
        row.consume_count = std::max<std::int64_t>(Int(&(*c)[0], "count"), 0);
      }
      const std::vector<ItemDataWrapper> awards = bs_cfg::Items(&e, "awards", "world-cup goods");
      if (!awards.empty()) row.award = awards.front();
      auto it = counts.find(idx);
      row.rest_cnt = it != counts.end() ? it->second : 3;
      (*world_cup_boss_items)[idx] = std::move(row);
    };
    if (items->is_array()) {
      for (std::size_t i = 0; i < items->size(); ++i) add(static_cast<int>(i + 1), (*items)[i]);
    } else {
      for (auto it = items->begin(); it != items->end(); ++it) {
        int idx = 0;
        const auto [p, ec] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), idx);
        if (ec != std::errc() || p != it.key().data() + it.key().size()) continue;
        add(idx, it.value());
      }
    }
    return;
  }
  for (auto& [idx, row] : *world_cup_boss_items)
    if (auto it = counts.find(idx); it != counts.end()) row.rest_cnt = it->second;
}

void BackStageActivityData::UpdateWorldCupBossData(const BsIdxRestResult& result) {
  if (!world_cup_boss_items) return;
  auto it = world_cup_boss_items->find(result.idx());
  if (it == world_cup_boss_items->end()) return;
  it->second.rest_cnt = std::max(result.rest_cnt(), 0);
}

bool BackStageActivityData::IsWorldCupBossNeedRemind() const {
  if (!world_cup_boss_items) return false;
  for (const auto& [idx, row] : *world_cup_boss_items)
    if (row.rest_cnt > 0) return true;
  return false;
}

void BackStageActivityData::ClearWorldCupBoss() {
  // A later instance may sell other goods: its first data builds the rows again.
  world_cup_boss_items.reset();
  world_cup_boss_scene_info.reset();
}

// ---- Registration ----

void RegisterBsSportsSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsGroupHandlerSet race;
    race.set_data = [d](const BsActData& a) {
      if (a.kind_case() == BsActData::kSportsType) d->SetOperateSportsTypeData(a);
    };
    race.check = [d](int act_id) { return d->IsStandardSportsNeedRemindByActId(act_id); };
    race.clear = [d](int act_id) { d->ClearSportsTypeActDataByActID(act_id); };
    data.RegisterGroupHandlers(Big::SPORTS_TYPE, std::move(race));
  }
  {
    BsGroupHandlerSet rank;
    rank.init_cfg = [d](int act_id) { d->InitSportsRankCfgData(act_id); };
    rank.set_data = [d](const BsActData& a) {
      if (a.kind_case() == BsActData::kSportsRank) d->SetSportsRankMyRankByActID(a);
    };
    rank.clear = [d](int act_id) { d->ClearSportsRankDataByActID(act_id); };
    data.RegisterGroupHandlers(Big::SPORTS_RANK, std::move(rank));
  }
  {
    BsHandlerSet spring;
    spring.init_cfg = [d] { d->InitSpringChargeRankData(); };
    spring.set_data = [d](const BsActData& a) { d->SetSpringChargeRankData(a.spring_charge_rank()); };
    spring.clear = [d] { d->ClearSpringChargeRank(); };
    spring.event = &E::SPRING_CHARGE_RANK_DATA;
    spring.data_kind = BsActData::kSpringChargeRank;
    data.RegisterActHandlers(ID::SPRING_CHARGE_RANK, std::move(spring));
  }
  {
    BsHandlerSet charge;
    charge.init_cfg = [d] { d->InitNewChargeRank(); };
    charge.set_data = [d](const BsActData& a) { d->SetNewChargeRankData(a.new_rank()); };
    // A claim's answer has the data's shape: the record is set again and the data event fires.
    charge.update = [d](const BsActResult& r) { d->SetNewChargeRankData(r.new_rank()); };
    charge.check = [d] { return d->IsNewChargeRankNeedRemind(); };
    charge.clear = [d] { d->ClearNewChargeRankData(); };
    charge.event = &E::NEW_CHARGE_RANK_DATA;
    charge.data_kind = BsActData::kNewRank;
    charge.result_kind = BsActResult::kNewRank;
    data.RegisterActHandlers(ID::NEW_CHARGE_RANK, std::move(charge));
    BsHandlerSet spend;
    spend.init_cfg = [d] { d->InitNewSpendRank(); };
    spend.set_data = [d](const BsActData& a) { d->SetNewSpendRankData(a.new_rank()); };
    spend.update = [d](const BsActResult& r) { d->SetNewSpendRankData(r.new_rank()); };
    spend.check = [d] { return d->IsNewSpendRankNeedRemind(); };
    spend.clear = [d] { d->ClearNewSpendRankData(); };
    spend.event = &E::NEW_SPEND_RANK_DATA;
    spend.data_kind = BsActData::kNewRank;
    spend.result_kind = BsActResult::kNewRank;
    data.RegisterActHandlers(ID::NEW_SPEND_RANK, std::move(spend));
  }
  {
    BsHandlerSet boss;
    boss.clear = [d] { d->ClearBossAtkIncome(); };
    data.RegisterActHandlers(ID::BOSS_ATK_INCOME, std::move(boss));
    BsHandlerSet cup;
    cup.set_data = [d](const BsActData& a) { d->SetWorldCupBossData(a.world_cup_boss()); };
    cup.update = [d](const BsActResult& r) { d->UpdateWorldCupBossData(r.idx_rest()); };
    cup.check = [d] { return d->IsWorldCupBossNeedRemind(); };
    cup.clear = [d] { d->ClearWorldCupBoss(); };
    cup.event = &E::WORLD_CUP_BOSS_DATA;
    cup.data_kind = BsActData::kWorldCupBoss;
    cup.result_kind = BsActResult::kIdxRest;
    data.RegisterActHandlers(ID::WORLD_CUP_BOSS, std::move(cup));
  }
}
