// The state sets of the add-up login, the lucky buy and the penalty shoot.
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Entry `day` of a list, or its last entry for a day past the end; nothing for an empty list.
template <class T>
const T* DayEntry(const std::vector<T>& list, int day) {
  if (list.empty()) return nullptr;
  const std::size_t i = static_cast<std::size_t>(std::max(day, 1)) - 1;
  return &list[std::min(i, list.size() - 1)];
}

}  // namespace

// ---- Add-up login ----

void BackStageActivityData::InitAddupLoginData(const BsAddupLoginData& d) {
  addup_login_day_num = d.login_day();
  addup_login_data_.emplace();
  const BsActCfg* cfg = GetActCfgByActID(ID::ADDUP_LOGIN);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  const std::size_t n = awards ? awards->size() : 0;
  std::vector<int> states(n, 0);
  for (const BsPosState& s : d.state_t()) {
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > n) {
      LogOnce(ID::ADDUP_LOGIN, "a tier state outside the Awards");
      continue;
    }
    states[static_cast<std::size_t>(s.pos() - 1)] = s.state();
  }
  const std::string day_text = Language::Text("BackStageActivity", "Day");
  for (std::size_t i = 1; i <= n; ++i) {
    const nlohmann::json* row = bs_cfg::At(*awards, i);
    BsTierRec t;
    t.idx = static_cast<int>(i);
    t.state = states[i - 1];
    t.cond = ClampInt(bs_cfg::Int(row, "cond"));
    t.desc = FormatText(day_text, t.cond);
    t.awards = bs_cfg::Items(row, "awards", "add-up login awards");
    (*addup_login_data_)[t.idx] = std::move(t);
  }
}

void BackStageActivityData::UpdateAddupLoginData(const BsIdxStateResult& r) {
  if (!addup_login_data_) return;
  auto it = addup_login_data_->find(r.idx());
  if (it == addup_login_data_->end()) {
    LogOnce(ID::ADDUP_LOGIN, "a result for an unknown tier");
    return;
  }
  it->second.state = r.state();
}

// ---- Lucky buy ----

void BackStageActivityData::InitLuckyBuyCfgInfo() {
  lucky_buy_ = {};
  const BsActCfg* cfg = GetActCfgByActID(ID::LUCKY_BUY);
  if (!cfg) return;
  BsLuckyBuyCfg c;
  if (const std::optional<nlohmann::json> cost = bs_cfg::List(&cfg->config, "buyCost"))
    for (std::size_t i = 1; i <= cost->size(); ++i) c.buy_cost.push_back(bs_cfg::IntAt(*cost, i).value_or(0));
  c.award_time = ClampInt(bs_cfg::Int(&cfg->config, "AwardTime"));
  c.special = bs_cfg::Items(bs_cfg::List(&cfg->config, "dailySpecialItems"), "lucky-buy special awards");
  if (const std::optional<nlohmann::json> pools = bs_cfg::List(&cfg->config, "dailyItems"))
    for (std::size_t i = 1; i <= pools->size(); ++i)
      c.pools.push_back(bs_cfg::Items(bs_cfg::At(*pools, i), "lucky-buy pool"));
  lucky_buy_.cfg = std::move(c);
}

void BackStageActivityData::SetLuckyBuyData(const BsLuckyBuyData& d) {
  if (!lucky_buy_.cfg) return;
  // A day below 1 reads day 1.
  lucky_buy_.day = std::max(d.act_opened_day(), 1);
  lucky_buy_.all_buy_cnt = d.all_buy_cnt();
  lucky_buy_.my_buy_cnt = d.my_buy_cnt();
  const BsLuckyBuyCfg& c = *lucky_buy_.cfg;
  const ItemDataWrapper* special = DayEntry(c.special, lucky_buy_.day);
  lucky_buy_.today_special = special ? std::optional<ItemDataWrapper>(*special) : std::nullopt;
  const std::vector<ItemDataWrapper>* pool = DayEntry(c.pools, lucky_buy_.day);
  lucky_buy_.today_pool = pool ? std::optional<std::vector<ItemDataWrapper>>(*pool) : std::nullopt;
  const std::int64_t* cost = DayEntry(c.buy_cost, lucky_buy_.day);
  lucky_buy_.today_cost = cost ? *cost : 0;
}

// ---- Penalty shoot ----

namespace {

std::optional<double> Deadline(int rest_time) {
  if (rest_time < 0) return std::nullopt;
  return Status::NowTime + rest_time;
}

template <class Rows>
void AppendCapped(std::vector<BsTwelveYardRow>& list, const Rows& rows, bool cap) {
  for (const BsTwelveYardRec& r : rows) list.push_back({engine::utf8::Valid(r.name()), r.obstacle_h(), r.get_n()});
  const long over = static_cast<long>(list.size()) - BackStageActivityData::kTwelveYardRecordCap;
  if (cap && over > 0) BackStageActivityData::DelListOverFloodCnt2(list, static_cast<int>(over));
}

}  // namespace

void BackStageActivityData::SetTwelveYardShootData(const BsTwelveYardShootData& d) {
  if (!twelveyard_shoot_info_) {
    BsTwelveYardShootRec r;
    r.awardpool_n = d.awardpool_n();
    r.obstacle_h = d.obstacle_h();
    r.ball_lv = d.ball_lv();
    r.rest_at = Deadline(d.rest_time());
    r.today_charge = d.today_charge();
    r.refr_n = d.refr_n();
    r.get_n = 0;
    // The first list is taken whole.
    AppendCapped(r.record_list, d.record_list(), false);
    twelveyard_shoot_info_ = std::move(r);
  } else {
    BsTwelveYardShootRec& r = *twelveyard_shoot_info_;
    r.awardpool_n = d.awardpool_n();
    r.obstacle_h = d.obstacle_h();
    r.ball_lv = d.ball_lv();
    r.rest_at = Deadline(d.rest_time());
    r.today_charge = d.today_charge();
    AppendCapped(r.record_list, d.record_list(), true);
  }
  twelveyard_shoot_ball_lv = d.ball_lv();
  GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
}

void BackStageActivityData::UpdateTwelveYardShootData(const BsTwelveYardShootResult& r) {
  if (!twelveyard_shoot_info_) {
    LogOnce(ID::TWELVE_YARD_SHOOT, "a result before the first record");
    return;
  }
  BsTwelveYardShootRec& s = *twelveyard_shoot_info_;
  switch (r.oper_type()) {
    case 1:
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      twelveyard_shoot_ball_lv = s.ball_lv;
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
      return;
    case 2:
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      if (r.has_obstacle_h()) s.obstacle_h = r.obstacle_h();
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_rest_time()) s.rest_at = Deadline(r.rest_time());
      s.get_n = r.get_n();
      AppendCapped(s.record_list, r.record_list(), true);
      // The level copy stays: the flight reads the level kicked with.
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_PLAY);
      return;
    case 4:
      if (r.has_awardpool_n()) s.awardpool_n = r.awardpool_n();
      if (r.has_obstacle_h()) s.obstacle_h = r.obstacle_h();
      if (r.has_ball_lv()) s.ball_lv = r.ball_lv();
      if (r.has_rest_time()) s.rest_at = Deadline(r.rest_time());
      if (r.has_refr_n()) s.refr_n = r.refr_n();
      twelveyard_shoot_ball_lv = s.ball_lv;
      GlobalEventSystem::Fire(E::TWELVEYARD_SHOOT_DATA);
      return;
    default:
      return;  // 3, after a goal: nothing to take
  }
}

const nlohmann::json* BackStageActivityData::GetTwelveYardShootCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::TWELVE_YARD_SHOOT);
  return cfg ? &cfg->config : nullptr;
}

std::pair<const nlohmann::json*, const nlohmann::json*> BackStageActivityData::GetTwelYardShootOneCfg() const {
  const nlohmann::json* cfg = GetTwelveYardShootCfg();
  if (!cfg || !twelveyard_shoot_info_) return {nullptr, nullptr};
  const nlohmann::json* awards = bs_cfg::Field(cfg, "Awards");
  if (!awards || !awards->is_array()) return {nullptr, nullptr};
  for (const nlohmann::json& e : *awards) {
    if (bs_cfg::OptInt(&e, "high") != std::optional<std::int64_t>(twelveyard_shoot_info_->obstacle_h)) continue;
    const nlohmann::json* balls = bs_cfg::Field(&e, "ballList");
    const int lv = twelveyard_shoot_info_->ball_lv.value_or(1);
    const nlohmann::json* ball = balls && lv >= 1 ? bs_cfg::At(*balls, static_cast<std::size_t>(lv)) : nullptr;
    return {&e, ball};
  }
  return {nullptr, nullptr};
}

std::int64_t BackStageActivityData::GetTwelveYardShootRefrCost() const {
  const nlohmann::json* cfg = GetTwelveYardShootCfg();
  if (!cfg) return 0;
  const std::int64_t base = bs_cfg::Int(cfg, "refreshCost");
  if (!twelveyard_shoot_info_) return base;
  return SaturatingAdd(base, SaturatingMul(std::int64_t{twelveyard_shoot_info_->refr_n.value_or(0)},
                                           bs_cfg::Int(cfg, "refreshCostAdd")));
}

// ---- Rocket build ----

void BackStageActivityData::SetBuildRocketData(const BsBuildRocketInfo& d) {
  build_rocket_info = d;
  // -1 stays a number meaning "none".
  if (d.rest_time() != -1) {
    build_rocket_deadline = Status::NowTime + d.rest_time();
    CreateRocketTimer();
  } else {
    build_rocket_deadline.reset();
    DeleteRocketTimer();
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

void BackStageActivityData::CreateRocketTimer() {
  if (rocket_timer.Active()) return;
  rocket_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CheckRocketCd(); }, 1));
}

void BackStageActivityData::CheckRocketCd() {
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  if (!build_rocket_info || !build_rocket_deadline || *build_rocket_deadline - Status::NowTime > 1e-3) return;
  RequestActDataThrottled(ID::BUILD_ROCKET);
}

// ---- Legendary reputation ----

void BackStageActivityData::InitLegendryReputationCfgInfo() {
  legend_money_ = 0;
  legend_place_ = 0;
  legend_rows_ = kLegendryRankRows;
  const BsActCfg* cfg = GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  if (!cfg) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  std::vector<BsLegendTier> tiers;
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    BsLegendTier t;
    t.idx = static_cast<int>(i);
    // A tier without its own threshold takes the last one; an empty Gold gives none.
    if (gold && !gold->empty()) t.gold_cond = bs_cfg::IntAt(*gold, std::min(i, gold->size()));
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "legendary reputation tier");
    tiers.push_back(std::move(t));
  }
  std::vector<BsLegendRankRow> rows;
  for (std::size_t i = 1; awards && i <= awards->size(); ++i)
    rows.push_back({bs_cfg::Items(bs_cfg::At(*awards, i), "awards", "legendary reputation rank"), {}});
  legend_rows_ = static_cast<int>(rows.size());
  legend_tiers_ = std::move(tiers);
  legend_rank_ = std::move(rows);
}

void BackStageActivityData::SetLegendryReputationData(const BsLegendryData& d) {
  if (!legend_rank_) return;
  legend_money_ = d.my_money();
  legend_place_ = d.my_rank();
  for (const BsPosState& s : d.state_t())
    if (legend_tiers_ && s.pos() >= 1 && static_cast<std::size_t>(s.pos()) <= legend_tiers_->size())
      (*legend_tiers_)[static_cast<std::size_t>(s.pos() - 1)].state = s.state();
  for (int i = 0; i < d.allserver_rank_size() && static_cast<std::size_t>(i) < legend_rank_->size(); ++i)
    (*legend_rank_)[static_cast<std::size_t>(i)].player_name = engine::utf8::Valid(d.allserver_rank(i));
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_ALLDATA);
}

void BackStageActivityData::UpdateLegendryReputationData(const BsIdxStateResult& r) {
  if (legend_tiers_ && r.idx() >= 1 && static_cast<std::size_t>(r.idx()) <= legend_tiers_->size())
    (*legend_tiers_)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
  else LogOnce(ID::LEGENDRY_REPUTATION, "a result for an unknown tier");
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_PERSONAL_DATA);
}

bool BackStageActivityData::IsLegendryReputationNeedRemind() const {
  return legend_tiers_ &&
         std::any_of(legend_tiers_->begin(), legend_tiers_->end(), [](const BsLegendTier& t) { return t.state == 1; });
}

std::string BackStageActivityData::GetLegendryReputationNeddMinCond() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  const std::int64_t min = cfg ? bs_cfg::Int(&cfg->config, "needMinValue") : kLegendryNeedMin;
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 1).value_or(""), min);
}

std::string BackStageActivityData::GetLegendryReputationMyMoney() const {
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 2).value_or(""),
                    GetLegendryReputationMyMoneyCnt());
}

std::string BackStageActivityData::GetLegendryReputationMyRank() const {
  const int place = legend_place_.value_or(0);
  if (place < 1 || place > legend_rows_) return Language::Text("BackStageActivity", "NotInRank");
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 3).value_or(""), place);
}

void RegisterBsGiftSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitAddupLoginData(a.addup_login()); };
    s.update = [d](const BsActResult& r) { d->UpdateAddupLoginData(r.idx_state()); };
    s.check = [d] { return d->IsAddupLoginNeedRemind(); };
    s.clear = [d] { d->ClearAddupLoginData(); };
    s.data_kind = BsActData::kAddupLogin;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::ADDUP_LOGIN, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLuckyBuyCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetLuckyBuyData(a.lucky_buy()); };
    s.clear = [d] { d->ClearLuckyBuyData(); };
    s.data_kind = BsActData::kLuckyBuy;
    data.RegisterActHandlers(ID::LUCKY_BUY, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetTwelveYardShootData(a.twelveyard_shoot_info()); };
    s.update = [d](const BsActResult& r) { d->UpdateTwelveYardShootData(r.twelveyard_shoot()); };
    s.check = [d] { return d->IsTwelveYardShootNeedRemind(); };
    s.clear = [d] { d->ClearTwelveYardShootData(); };
    s.data_kind = BsActData::kTwelveyardShootInfo;
    s.result_kind = BsActResult::kTwelveyardShoot;
    data.RegisterActHandlers(ID::TWELVE_YARD_SHOOT, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLegendryReputationCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetLegendryReputationData(a.legendry_reputation()); };
    s.update = [d](const BsActResult& r) { d->UpdateLegendryReputationData(r.idx_state()); };
    s.check = [d] { return d->IsLegendryReputationNeedRemind(); };
    s.clear = [d] { d->ClearLegendryReputationData(); };
    s.data_kind = BsActData::kLegendryReputation;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::LEGENDRY_REPUTATION, std::move(s));
  }
  {
    // The national-day set brings the rest of this act's handlers.
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetBuildRocketData(a.build_rocket_info()); };
    s.clear = [d] {
      d->DeleteRocketTimer();
      d->build_rocket_info.reset();
      d->build_rocket_deadline.reset();
    };
    s.data_kind = BsActData::kBuildRocketInfo;
    data.RegisterActHandlers(ID::BUILD_ROCKET, std::move(s));
  }
}
