// The recharge-reward state sets: the five ladders, paid and one-off packs, repeat and new repeat
// charge, the spend-score shop, continuous add-up charge and login, the give-gift days, the
// explore gifts and the secret-key totals.
#include <algorithm>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using bs_cfg::Field;
using bs_cfg::Int;
using bs_cfg::Str;

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// States by server position (1..n); positions outside are logged and skipped.
template <class Entry, class Apply>
void ByPos(const google::protobuf::RepeatedPtrField<Entry>& list, std::size_t n, std::string_view what, Apply apply) {
  for (const Entry& e : list) {
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > n) {
      Log("[BackStageActivityData] ", what, ": position ", e.pos(), " outside 1..", n);
      continue;
    }
    apply(static_cast<std::size_t>(e.pos() - 1), e);
  }
}

// A strict price: a whole number of yuan, else nothing.
std::optional<int> Price(const nlohmann::json* v) {
  if (!v) return std::nullopt;
  return ReadInt(*v);
}

}  // namespace

// ---- Ladders ----

void BackStageActivityData::InitLadder(int act_id, BsLadder& ladder, const BsLadderData& data) {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  ladder.money = data.count();
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  std::vector<BsLadderTier> tiers;
  const std::size_t n = rewards ? rewards->size() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    BsLadderTier t;
    t.idx = static_cast<int>(i);
    if (gold) t.money = bs_cfg::IntAt(*gold, i);
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "ladder awards");
    if (act_id == ID::SPRING_SPEND_STANDARD && t.money)
      t.desc = FormatText(Language::Text("BackStageActivity", "Diamond"), *t.money);
    tiers.push_back(std::move(t));
  }
  ByPos(data.state_t(), tiers.size(), "ladder state",
        [&](std::size_t i, const BsPosState& e) { tiers[i].state = e.state(); });
  ladder.data = std::move(tiers);
}

void BackStageActivityData::UpdateLadder(BsLadder& ladder, const BsIdxStateResult& r) {
  if (!ladder.data || r.idx() < 1 || static_cast<std::size_t>(r.idx()) > ladder.data->size()) return;
  (*ladder.data)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

bool BackStageActivityData::IsLadderNeedRemind(const BsLadder& ladder) {
  if (!ladder.data) return false;
  return std::any_of(ladder.data->begin(), ladder.data->end(), [](const BsLadderTier& t) { return t.state == 1; });
}

// ---- Packs ----

void BackStageActivityData::InitPacks(int act_id, std::optional<std::vector<BsPackRec>>& list) {
  list.emplace();
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> money = bs_cfg::List(&cfg->config, "Money");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  if (!rewards) return;
  for (std::size_t i = 1; i <= rewards->size(); ++i) {
    BsPackRec p;
    p.idx = static_cast<int>(i);
    if (money) p.money = Price(bs_cfg::At(*money, i));
    p.ingot = FormatText(Language::Text("Limited", "TextTitle"), gold ? bs_cfg::IntAt(*gold, i).value_or(0) : 0);
    p.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "pack awards");
    list->push_back(std::move(p));
  }
}

void BackStageActivityData::InitTimeLimitOnceCharge() {
  time_limit_once_charge_data.emplace();
  const BsActCfg* cfg = GetActCfgByActID(ID::TIME_LIMIT_ONCE_CHARGE);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  if (!awards) return;
  for (std::size_t i = 1; i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    BsOncePackRec p;
    p.idx = static_cast<int>(i);
    p.desc = Str(e, "desc");
    p.money = Price(Field(e, "Money"));
    p.awards = bs_cfg::Items(e, "Rewards", "one-off pack awards");
    time_limit_once_charge_data->push_back(std::move(p));
  }
}

void BackStageActivityData::SetTimeLimitOnceChargeData(const BsOnceChargeData& d) {
  if (!time_limit_once_charge_data) return;
  std::vector<BsOncePackRec>& list = *time_limit_once_charge_data;
  if (d.state_t_size() > 0) {
    ByPos(d.state_t(), list.size(), "one-off pack state",
          [&](std::size_t i, const BsPosState& e) { list[i].state = e.state(); });
    return;
  }
  if (!d.has_idx()) return;
  for (BsOncePackRec& p : list)
    if (p.idx == d.idx()) {
      p.state = d.state();
      return;
    }
}

bool BackStageActivityData::IsTimeLimitOnceChargeNeedRemind() const {
  if (!time_limit_once_charge_data) return false;
  return std::any_of(time_limit_once_charge_data->begin(), time_limit_once_charge_data->end(),
                     [](const BsOncePackRec& p) { return p.state == 1; });
}

void BackStageActivityData::SetRepeatChargeBaseData() {
  const BsActCfg* cfg = GetActCfgByActID(ID::REPEAT_CHARGE);
  if (!cfg) return;
  BsRepeatChargeRec r;
  r.gold = Int(&cfg->config, "Gold");
  r.limitCnt = static_cast<int>(std::clamp<std::int64_t>(Int(&cfg->config, "LimitCount"), 0, 1 << 30));
  r.awards = bs_cfg::Items(&cfg->config, "Rewards", "repeat charge awards");
  repeat_charge_data = std::move(r);
}

void BackStageActivityData::InitNewRepeatChargeData() {
  const BsActCfg* cfg = GetActCfgByActID(ID::NEW_REPEAT_CHARGE);
  if (!cfg || cfg->config.empty()) return;
  BsNewRepeatChargeRec r;
  r.own_cnt = 0;
  r.used_cnt = 0;
  r.need_money = Int(&cfg->config, "needRechargeGold");
  r.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(&cfg->config, "maxRechargeCount"), 0, 1 << 30));
  new_repeat_charge_data = r;
  new_repeat_charge_awards_show.clear();
  if (const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards"))
    for (std::size_t i = 1; i <= rewards->size(); ++i)
      new_repeat_charge_awards_show.push_back(
          {static_cast<int>(i), bs_cfg::Items(bs_cfg::At(*rewards, i), "new repeat charge awards")});
}

void BackStageActivityData::UpdateNewRepeatChargeData(const BsNewRepeatChargeData& d) {
  if (!new_repeat_charge_data) return;
  new_repeat_charge_data->own_cnt = std::max(d.own_cnt(), 0);
  new_repeat_charge_data->used_cnt = std::max(d.used_cnt(), 0);
}

void BackStageActivityData::InitSpendScoreShopData(const BsSpendScoreData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::SPEND_SCORE);
  if (!cfg || cfg->config.empty()) return;
  if (d.value() == 0 && d.awar_info_size() == 0) return;  // an empty record
  spend_score_shop_data.emplace();
  own_spend_score = d.value();
  const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "itemList");
  for (const BsSpendScoreGoods& g : d.awar_info()) {
    const nlohmann::json* e = items ? bs_cfg::At(*items, static_cast<std::size_t>(std::max(g.pos(), 0))) : nullptr;
    if (!e || g.rest_cnt() <= 0) continue;
    BsSpendScoreGoodsRec r;
    r.idx = g.pos();
    r.limitNum = static_cast<int>(std::clamp<std::int64_t>(Int(e, "limitNum"), 0, 1 << 30));
    r.cost = Int(e, "needScore");
    r.rest_cnt = g.rest_cnt();
    r.awards_t = bs_cfg::Items(e, "award", "spend-score goods");
    spend_score_shop_data->push_back(std::move(r));
  }
}

void BackStageActivityData::UpdateSpendScoreData(const BsSpendScoreResult& r) {
  own_spend_score = r.value();
  if (!spend_score_shop_data) return;
  auto it = std::find_if(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                         [&](const BsSpendScoreGoodsRec& g) { return g.idx == r.idx(); });
  if (it == spend_score_shop_data->end()) return;
  if (r.rest_cnt() <= 0) {
    spend_score_shop_data->erase(it);
    GlobalEventSystem::Fire(E::SPEND_SCORE_DEL_ITEM);
    return;
  }
  it->rest_cnt = r.rest_cnt();
  const BsSpendScoreGoodsRec copy = *it;
  GlobalEventSystem::Fire(E::SPEND_SCORE_UPDATE_ITEM, copy);
}

bool BackStageActivityData::IsSpendScoreNeedRemind() const {
  if (!spend_score_shop_data || spend_score_shop_data->empty()) return false;
  const std::int64_t score = GetOwnSpendScoreVal();
  return std::any_of(spend_score_shop_data->begin(), spend_score_shop_data->end(),
                     [score](const BsSpendScoreGoodsRec& g) { return g.cost <= score; });
}

// ---- Continuous add-up charge ----

void BackStageActivityData::SetContinousAddupChargeData(const BsContiAddupData& d) {
  std::map<int, const BsContiAddupDay*> days;
  for (const BsContiAddupDay& e : d.awar_info()) days[e.pos()] = &e;
  if (!conti_addup_charge_data) {
    BsContiAddupRec r;
    r.extr_state = d.extr_state();
    r.day = d.day();
    if (const BsActCfg* cfg = GetActCfgByActID(ID::CONTINUOUS_ADDUP_CHARGE)) {
      const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
      r.total_day = awards ? static_cast<int>(awards->size()) : 0;
      r.extr_awards = bs_cfg::Items(&cfg->config, "exAwards", "continuous charge extra awards");
      std::vector<BsContiAddupDayRec> list;
      for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
        const nlohmann::json* e = bs_cfg::At(*awards, i);
        BsContiAddupDayRec day;
        day.idx = static_cast<int>(i);
        day.need_num = Int(e, "dailyRechargeNum");
        if (auto it = days.find(day.idx); it != days.end()) {
          if (it->second->has_money()) day.money = it->second->money();
          day.state = it->second->state();
        }
        day.awards = bs_cfg::Items(e, "awards", "continuous charge awards");
        day.client_rank = ClientRankOf(day.state);
        list.push_back(std::move(day));
      }
      r.awar_info = std::move(list);
    }
    conti_addup_charge_data = std::move(r);
    return;
  }
  BsContiAddupRec& r = *conti_addup_charge_data;
  r.extr_state = d.extr_state();
  r.day = d.day();
  if (!r.awar_info) return;
  for (BsContiAddupDayRec& day : *r.awar_info) {
    auto it = days.find(day.idx);
    day.money =
        it != days.end() && it->second->has_money() ? std::optional<std::int64_t>(it->second->money()) : std::nullopt;
    day.state = it != days.end() ? it->second->state() : 0;
    day.client_rank = ClientRankOf(day.state);
  }
}

int BackStageActivityData::GetContinousAddupLessDay() const {
  if (!conti_addup_charge_data || !conti_addup_charge_data->awar_info) return 1;
  const auto& days = *conti_addup_charge_data->awar_info;
  const auto reached =
      std::count_if(days.begin(), days.end(), [](const BsContiAddupDayRec& d) { return d.state != 0; });
  return conti_addup_charge_data->total_day.value_or(0) - static_cast<int>(reached);
}

bool BackStageActivityData::IsContinousAddupCharNeedRemind() const {
  if (!conti_addup_charge_data || !conti_addup_charge_data->awar_info) return false;
  if (conti_addup_charge_data->extr_state == 1) return true;
  const auto& days = *conti_addup_charge_data->awar_info;
  return std::any_of(days.begin(), days.end(), [](const BsContiAddupDayRec& d) { return d.state == 1; });
}

// ---- New continuous add-up charge (plans; only plan 1 is shown and counted) ----

void BackStageActivityData::InitNewContinousAddupChargeData() {
  new_conti_addup_charge_data = BsNewContiAddupRec{};
  const BsActCfg* cfg = GetActCfgByActID(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  if (!cfg) return;
  BsNewContiAddupRec& r = *new_conti_addup_charge_data;
  r.money = 0;
  r.plan_num = 1;
  const std::optional<nlohmann::json> plans = bs_cfg::List(&cfg->config, "Rewards");
  for (std::size_t p = 1; plans && p <= plans->size(); ++p) {
    const nlohmann::json* e = bs_cfg::At(*plans, p);
    BsNewContiPlanRec plan;
    plan.gold = Int(e, "Gold");
    const std::optional<nlohmann::json> days = bs_cfg::List(e, "Awards");
    plan.total_day = days ? static_cast<int>(days->size()) : 0;
    for (std::size_t d = 1; days && d <= days->size(); ++d)
      plan.awar_info.push_back({static_cast<int>(d), static_cast<int>(p), 0,
                                bs_cfg::Items(bs_cfg::At(*days, d), "continuous plan awards"), 1});
    r.plans.push_back(std::move(plan));
  }
}

void BackStageActivityData::SetNewContinousAddupChargeData(const BsNewContiAddupData& d) {
  if (!new_conti_addup_charge_data) return;
  BsNewContiAddupRec& r = *new_conti_addup_charge_data;
  r.money = d.money();
  ByPos(d.info_list(), r.plans.size(), "continuous plan", [&](std::size_t p, const BsNewContiAddupPlan& e) {
    BsNewContiPlanRec& plan = r.plans[p];
    plan.day = std::max(e.day(), 0);
    ByPos(e.state_t(), plan.awar_info.size(), "continuous plan day", [&](std::size_t i, const BsPosState& s) {
      plan.awar_info[i].state = s.state();
      plan.awar_info[i].client_rank = ClientRankOf(s.state());
    });
  });
}

void BackStageActivityData::UpdateNewContinousAddupCharge(const BsNewContiAddupResult& res) {
  if (!new_conti_addup_charge_data) return;
  auto& plans = new_conti_addup_charge_data->plans;
  if (res.idx1() < 1 || static_cast<std::size_t>(res.idx1()) > plans.size()) return;
  auto& days = plans[static_cast<std::size_t>(res.idx1() - 1)].awar_info;
  if (res.idx2() < 1 || static_cast<std::size_t>(res.idx2()) > days.size()) return;
  BsNewContiDayRec& day = days[static_cast<std::size_t>(res.idx2() - 1)];
  day.state = res.state();
  day.client_rank = ClientRankOf(day.state);
}

const BsNewContiPlanRec* BackStageActivityData::GetNewContinousAddupChargeAwards(int plan) const {
  if (!new_conti_addup_charge_data || plan < 1 ||
      static_cast<std::size_t>(plan) > new_conti_addup_charge_data->plans.size())
    return nullptr;
  return &new_conti_addup_charge_data->plans[static_cast<std::size_t>(plan - 1)];
}

bool BackStageActivityData::IsNewContinousAddupCharNeedRemind() const {
  if (!new_conti_addup_charge_data) return false;
  const auto& r = *new_conti_addup_charge_data;
  for (int p = 1; p <= r.plan_num && static_cast<std::size_t>(p) <= r.plans.size(); ++p)
    for (const BsNewContiDayRec& d : r.plans[static_cast<std::size_t>(p - 1)].awar_info)
      if (d.state == 1) return true;
  return false;
}

// ---- Continuous login ----

void BackStageActivityData::InitContinuousLoginBaseInfo() {
  continuous_login_base_info.emplace();
  const BsActCfg* cfg = GetActCfgByActID(ID::CONTINUOUS_LOGIN);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    BsLoginDayRec day;
    day.day = static_cast<int>(i);
    day.icon = static_cast<int>(Int(e, "icon"));
    day.big_show = static_cast<int>(Int(e, "big_show"));
    if (const std::optional<std::int64_t> v = bs_cfg::OptInt(e, "exVipCond"))
      day.vip_cond = static_cast<int>(std::clamp<std::int64_t>(*v, -1, 1 << 30));
    continuous_login_base_info->push_back(day);
  }
}

void BackStageActivityData::SetContinuousLoginGetGiftData(const BsContinuousLoginData& d) {
  if (!continuous_login_base_info) return;
  auto& days = *continuous_login_base_info;
  ByPos(d.state_t(), days.size(), "login day", [&](std::size_t i, const BsLoginDayState& s) {
    days[i].state_1 = s.state_1();
    days[i].state_2 = s.state_2();
  });
  continuous_login_days = d.login_days() <= 0 ? 1 : d.login_days();
}

void BackStageActivityData::UpdateContinuousLoginData(const BsContinuousLoginResult& r) {
  if (!continuous_login_base_info) return;
  auto& days = *continuous_login_base_info;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > days.size()) return;
  BsLoginDayRec& day = days[static_cast<std::size_t>(r.idx() - 1)];
  if (r.type() == 1) day.state_1 = r.state();
  if (r.type() == 2) day.state_2 = r.state();
}

std::optional<std::vector<BsLoginAwardItem>> BackStageActivityData::GetContinuousLoginRewardData(int day,
                                                                                                 int kind) const {
  const BsActCfg* cfg = GetActCfgByActID(ID::CONTINUOUS_LOGIN);
  if (!cfg || day < 1) return std::nullopt;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  const nlohmann::json* e = awards ? bs_cfg::At(*awards, static_cast<std::size_t>(day)) : nullptr;
  const std::optional<nlohmann::json> list = bs_cfg::List(e, kind == 1 ? "awards" : "exAwards");
  if (!list) return std::nullopt;
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  std::vector<BsLoginAwardItem> out;
  for (const nlohmann::json& a : *list) {
    if (const std::optional<std::int64_t> s = bs_cfg::OptInt(&a, "sex"); s && *s != sex) continue;
    if (const std::optional<std::int64_t> j = bs_cfg::OptInt(&a, "job"); j && *j != prof) continue;
    const int type = static_cast<int>(Int(&a, "type"));
    BsLoginAwardItem item;
    // A currency shows its virtual item, as the give-gift awards do.
    item.item_id = type > 0 ? ItemData::GetVirtualItemId(type).value_or(static_cast<int>(Int(&a, "id")))
                            : static_cast<int>(Int(&a, "id"));
    item.num = static_cast<int>(std::clamp<std::int64_t>(Int(&a, "count"), 0, 1 << 30));
    item.is_bind = static_cast<int>(Int(&a, "bind"));
    if (const std::optional<std::int64_t> fx = bs_cfg::OptInt(&a, "effectId"))
      item.sp_effect_id = static_cast<int>(std::clamp<std::int64_t>(*fx, 0, 1 << 30));
    out.push_back(item);
  }
  return out;
}

bool BackStageActivityData::IsContinuousLoginGetGiftNeedRemind() const {
  if (!continuous_login_base_info) return false;
  const std::int64_t vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  for (const BsLoginDayRec& d : *continuous_login_base_info) {
    if (d.state_1 == SEVEN_DAYS_LOGIN_FETCH_STATE::CAN) return true;
    if (d.state_2 == SEVEN_DAYS_LOGIN_FETCH_STATE::CAN && d.vip_cond.value_or(0) <= vip) return true;
  }
  return false;
}

// ---- Give-gift days ----

void BackStageActivityData::InitGiveGift(int act_id, std::vector<BsGiveGiftDay>& days,
                                         std::vector<BsFetchState>& states) {
  days.clear();
  states.clear();
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  const std::optional<nlohmann::json> daily = bs_cfg::List(&cfg->config, "dailyReward");
  if (!daily) return;
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  for (const nlohmann::json& list : *daily) {
    BsGiveGiftDay day;
    const std::optional<nlohmann::json> entries =
        list.is_array() ? std::optional<nlohmann::json>(list) : GetList1(nlohmann::json{{"l", list}}, "l");
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
      const nlohmann::json& a = (*entries)[i];
      const int type = static_cast<int>(Int(&a, "type"));
      const int id = static_cast<int>(Int(&a, "id"));
      ItemDataWrapper item;
      item.num = static_cast<int>(std::clamp<std::int64_t>(Int(&a, "count"), 0, 1 << 30));
      item.is_bind = static_cast<int>(Int(&a, "bind"));
      // A currency shows its virtual item, for the featured gift as for the others.
      item.item_id = type > 0 ? ItemData::GetVirtualItemId(type).value_or(id) : id;
      if (ItemData::Instance) item.stdItem = ItemData::Instance->GetItemConfig(item.item_id);
      const nlohmann::json* special = Field(&a, "is_special");
      if (special && !(special->is_boolean() && !special->get<bool>()) &&
          !(special->is_number() && special->get<double>() == 0)) {
        day.special_award = item;
        continue;
      }
      if (const std::optional<std::int64_t> j = bs_cfg::OptInt(&a, "job"); j && *j != prof) continue;
      if (const std::optional<std::int64_t> s = bs_cfg::OptInt(&a, "sex"); s && *s != sex) continue;
      day.normal_awards.push_back(item);
    }
    days.push_back(std::move(day));
    states.push_back({0});
  }
}

void BackStageActivityData::SetGiveGift(const BsGiveGiftData& d, std::vector<BsFetchState>& states,
                                        BsGiveGiftProgress& p) {
  ByPos(d.fetch_state_t(), states.size(), "give-gift day",
        [&](std::size_t i, const BsPosState& s) { states[i].state = s.state(); });
  p.standard_flag = d.standard_flag();
  p.opened_day = d.opened_day();
  p.my_money = d.my_money();
}

void BackStageActivityData::UpdateGiveGift(const BsGiveGiftResult& r, std::vector<BsFetchState>& states,
                                           BsGiveGiftProgress& p) {
  p.opened_day = r.opened_day();
  if (r.opened_day() >= 1 && static_cast<std::size_t>(r.opened_day()) <= states.size())
    states[static_cast<std::size_t>(r.opened_day() - 1)].state = r.state();
}

bool BackStageActivityData::AnyFetchable(const std::vector<BsFetchState>& states) {
  return std::any_of(states.begin(), states.end(), [](const BsFetchState& s) { return s.state == 1; });
}

const BsGiveGiftDay* BackStageActivityData::DayOf(const std::vector<BsGiveGiftDay>& days, int day) {
  if (day < 1 || static_cast<std::size_t>(day) > days.size()) return nullptr;
  return &days[static_cast<std::size_t>(day - 1)];
}

// ---- Explore gifts ----

void BackStageActivityData::InitTenTimeExploreGiveData() {
  ten_time_explore_cnt = 0;
  ten_time_explore_unit = 1;
  ten_time_explore_data.clear();
  const BsActCfg* cfg = GetActCfgByActID(ID::TEN_TIME_EXPLORE_GIVE);
  if (!cfg) return;
  double unit = bs_cfg::Num(&cfg->config, "nCount", 1);
  // A unit of 0 or less would divide by nothing: it counts as 1.
  if (!(unit > 0)) {
    LogOnce(ID::TEN_TIME_EXPLORE_GIVE, "nCount not above 0 counts as 1");
    unit = 1;
  }
  ten_time_explore_unit = unit;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  const std::optional<nlohmann::json> describe = bs_cfg::List(&cfg->config, "Describe");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    BsExploreTier t;
    t.idx = static_cast<int>(i);
    if (describe)
      if (const nlohmann::json* e = bs_cfg::At(*describe, i); e && e->is_string()) t.desc = e->get<std::string>();
    const nlohmann::json* g = gold ? bs_cfg::At(*gold, i) : nullptr;
    const double need = g && g->is_number() ? g->get<double>() : 0;
    t.need_cnt = need / unit;
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "ten-time explore awards");
    ten_time_explore_data.push_back(std::move(t));
  }
}

void BackStageActivityData::SetTenTimeExploreGiveData(const BsLadderData& d) {
  if (!ten_time_explore_cnt) return;
  ten_time_explore_cnt = std::max<std::int64_t>(d.count(), 0);
  ByPos(d.state_t(), ten_time_explore_data.size(), "ten-time explore tier",
        [&](std::size_t i, const BsPosState& s) { ten_time_explore_data[i].state = s.state(); });
}

void BackStageActivityData::UpdateTenTimeExploreGiveData(const BsIdxStateResult& r) {
  for (BsExploreTier& t : ten_time_explore_data)
    if (t.idx == r.idx()) {
      t.state = r.state();
      return;
    }
}

bool BackStageActivityData::IsTenTimeExploreGiveNeedRemind() const {
  return std::any_of(ten_time_explore_data.begin(), ten_time_explore_data.end(),
                     [](const BsExploreTier& t) { return t.state == 1; });
}

void BackStageActivityData::InitSpringExploreGiveData() {
  spring_explore_give_cnt = 0;
  spring_explore_give_data.clear();
  const BsActCfg* cfg = GetActCfgByActID(ID::SPRING_EXPLORE_GIFT);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    BsExploreTier t;
    t.idx = static_cast<int>(i);
    t.desc = Str(e, "desc");
    t.awards = bs_cfg::Items(e, "awards", "spring explore awards");
    t.need_cnt = bs_cfg::Num(e, "needValue");
    t.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(e, "maxCount"), -1, 1 << 30));
    t.rest_cnt = std::max(t.max_cnt, 0);
    spring_explore_give_data.push_back(std::move(t));
  }
}

void BackStageActivityData::SetSpringExploreGiveData(const BsSpringExploreData& d) {
  if (spring_explore_give_data.empty()) return;
  spring_explore_give_cnt = std::max<std::int64_t>(d.count(), 0);
  ByPos(d.state_t(), spring_explore_give_data.size(), "spring explore tier",
        [&](std::size_t i, const BsSpringExploreTier& s) {
          spring_explore_give_data[i].state = s.state();
          spring_explore_give_data[i].rest_cnt = std::max(s.rest_cnt(), 0);
        });
}

void BackStageActivityData::UpdateSpringExploreGiveData(const BsIdxStateResult& r) {
  for (BsExploreTier& t : spring_explore_give_data)
    if (t.idx == r.idx()) {
      t.state = r.state();
      return;
    }
}

bool BackStageActivityData::IsSpringExploreGiveNeedRemind() const {
  return std::any_of(spring_explore_give_data.begin(), spring_explore_give_data.end(),
                     [](const BsExploreTier& t) { return t.state == 1 && (t.max_cnt <= 0 || t.rest_cnt > 0); });
}

// ---- Secret-key treasure ----

void BackStageActivityData::InitSecretKeyTreasureCfgInfo() {
  secret_key_can_buy = secret_key_get_cnt = secret_key_used_cnt = secret_key_buy_cnt = secret_key_cur_num = 0;
  secret_key_active_degree = secret_key_cost_money = secret_key_score = 0;
  const BsActCfg* cfg = GetActCfgByActID(ID::SECRET_KEY_TREASURE);
  if (!cfg) return;
  std::vector<BsSecretKeyNum> pool;
  for (int n = 1; n <= 49; ++n) pool.push_back({n, 0});
  secret_key_num_pool_info = std::move(pool);
  secret_key_event_data.clear();
  if (const std::optional<nlohmann::json> events = bs_cfg::List(&cfg->config, "eventList"))
    for (const nlohmann::json& e : *events) {
      const int type = static_cast<int>(Int(&e, "eventType"));
      const std::int64_t num = Int(&e, "eventNum");
      const std::string fmt = Language::Get("BackStageActivity", "SecretKeyTreasureEventStr", type).value_or("%d");
      secret_key_event_data.push_back({type, num, FormatText(fmt, num), 0});
    }
  // A line award shows the first of its awards; a secret award every one of its awards.
  std::vector<BsSecretKeyLine> lines;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&cfg->config, "lineList"))
    for (const nlohmann::json& e : *l) {
      std::vector<ItemDataWrapper> items = bs_cfg::Items(&e, "awards", "line awards");
      if (items.size() > 1) items.resize(1);
      lines.push_back({0, std::move(items), {}, 0});
    }
  secret_key_line_award_data = std::move(lines);
  std::vector<BsSecretKeyLine> achieve;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&cfg->config, "exLineAwards"))
    for (const nlohmann::json& e : *l) {
      const int line_num = static_cast<int>(std::clamp<std::int64_t>(Int(&e, "lineNum"), INT32_MIN, INT32_MAX));
      achieve.push_back({0, bs_cfg::Items(&e, "awards", "line-count awards"),
                         FormatText(Language::Text("BackStageActivity", "SecretKeyTreasureLineAchieve"), line_num),
                         line_num});
    }
  secret_key_line_achieve_data = std::move(achieve);
  secret_key_treasure_cfg = BsSecretKeyCfg{Int(&cfg->config, "firstBuyCountCost"), Int(&cfg->config, "preCountAddCost"),
                                           Int(&cfg->config, "ChoiceNumCostScore")};
}

void BackStageActivityData::SetSecretKeyTreasureData(const BsSecretKeyData& d) {
  if (!secret_key_treasure_cfg) return;
  SetSecretKeyTreasureTotalData(d);
}

void BackStageActivityData::UpdateSecretKeyTreasureData(const BsSecretKeyData& d) {
  if (d.has_get_num() && d.get_num() >= 1 && d.get_num() <= 49) secret_key_cur_num = d.get_num();
  SetSecretKeyTreasureTotalData(d);
}

void BackStageActivityData::SetSecretKeyTreasureTotalData(const BsSecretKeyData& d) {
  secret_key_can_buy = d.can_buy();
  secret_key_active_degree = d.today_active_degree();
  secret_key_cost_money = d.cost_money();
  // Draws cannot be negative, nor used ones exceed the obtained ones shown.
  secret_key_get_cnt = std::max(d.get_cnt(), 0);
  secret_key_used_cnt = std::clamp(d.used_cnt(), 0, secret_key_get_cnt);
  secret_key_buy_cnt = std::max(d.buy_cnt(), 0);
  secret_key_score = d.rest_score();
  auto lines = [](std::optional<std::vector<BsSecretKeyLine>>& list,
                  const google::protobuf::RepeatedPtrField<BsPosState>& msg) {
    if (!list) return;
    ByPos(msg, list->size(), "secret-key line",
          [&](std::size_t i, const BsPosState& s) { (*list)[i].state = s.state(); });
  };
  lines(secret_key_line_achieve_data, d.line_achieve_info());
  lines(secret_key_line_award_data, d.line_award_info());
  if (secret_key_num_pool_info) {
    auto draw = [this](int n) {
      if (n < 1 || n > 49) {
        Log("[BackStageActivityData] secret-key number ", n, " outside 1..49");
        return;
      }
      (*secret_key_num_pool_info)[static_cast<std::size_t>(n - 1)].state = 1;
    };
    if (d.has_get_num()) {
      draw(d.get_num());
    } else {
      for (const BsSecretKeyNumber& n : d.got_number_info()) draw(n.pos());
    }
  }
  for (BsSecretKeyEvent& e : secret_key_event_data) {
    if (e.eventType == 1 && secret_key_active_degree >= e.eventNum) e.state = 1;
    if (e.eventType == 2 && secret_key_cost_money >= e.eventNum) e.state = 1;
  }
}

bool BackStageActivityData::IsSecretKeyAllNumFetched() const {
  if (!secret_key_num_pool_info) return false;
  return std::all_of(secret_key_num_pool_info->begin(), secret_key_num_pool_info->end(),
                     [](const BsSecretKeyNum& n) { return n.state == 1; });
}

bool BackStageActivityData::IsSecretKeyTreasureNeedRemind() const {
  if (!secret_key_treasure_cfg || !GetActCfgByActID(ID::SECRET_KEY_TREASURE) || IsSecretKeyAllNumFetched())
    return false;
  return secret_key_used_cnt < secret_key_get_cnt;
}

void BackStageActivityData::ClearSecretKeyTreasureData() {
  secret_key_can_buy = secret_key_get_cnt = secret_key_used_cnt = secret_key_buy_cnt = secret_key_cur_num = 0;
  secret_key_active_degree = secret_key_cost_money = secret_key_score = 0;
  secret_key_num_pool_info.reset();
  secret_key_treasure_cfg.reset();
  secret_key_line_award_data.reset();
  secret_key_line_achieve_data.reset();
}

// ---- Registration ----

namespace {

template <class SetFn, class UpdFn>
BsHandlerSet LadderSet(BackStageActivityData* d, SetFn set, UpdFn upd, bool (BackStageActivityData::*check)() const,
                       void (BackStageActivityData::*clear)()) {
  BsHandlerSet s;
  s.set_data = [d, set](const BsActData& a) { (d->*set)(a.ladder()); };
  s.update = [d, upd](const BsActResult& r) { (d->*upd)(r.idx_state()); };
  s.check = [d, check] { return (d->*check)(); };
  s.clear = [d, clear] { (d->*clear)(); };
  s.data_kind = BsActData::kLadder;
  s.result_kind = BsActResult::kIdxState;
  return s;
}

}  // namespace

void RegisterBsRechargeRewardSets(BackStageActivityData& data) {
  using D = BackStageActivityData;
  D* d = &data;
  data.RegisterActHandlers(ID::ACCUMULATE_RECHARGE, LadderSet(d, &D::InitRechargeData, &D::UpdateRechargeData,
                                                              &D::IsRechargeNeedRemind, &D::ClearRechargeData));
  data.RegisterActHandlers(ID::DAILY_CHARGE, LadderSet(d, &D::InitDailyRechargeData, &D::UpdateDailyRechargeData,
                                                       &D::IsDailyRechargeNeedRemind, &D::ClearDailyRechargeData));
  data.RegisterActHandlers(ID::ACCUMULATE_SPEND, LadderSet(d, &D::InitConsumeData, &D::UpdateConsumeData,
                                                           &D::IsConsumeNeedRemind, &D::ClearConsumeData));
  data.RegisterActHandlers(ID::DAILY_SPEND, LadderSet(d, &D::InitDailyConsumeData, &D::UpdateDailyConsumeData,
                                                      &D::IsDailyConsumeNeedRemind, &D::ClearDailyConsumeData));
  {
    BsHandlerSet s = LadderSet(d, &D::InitSpringSpendStandardData, &D::UpdateSpringSpendStandardData,
                               &D::IsSpringSpendStandardNeedRemind, &D::ClearSpringSpendStandardData);
    s.event = &E::SPRING_SPEND_STANDARD_DATA;
    data.RegisterActHandlers(ID::SPRING_SPEND_STANDARD, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLimitGoodsInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetLimitGoodsRestTime(a.rest_time()); };
    s.check = [d] { return d->IsLimitGoodsNeedRemind(); };
    s.clear = [d] { d->ClearLimitGoodsData(); };
    s.data_kind = BsActData::kRestTime;
    data.RegisterActHandlers(ID::TIME_LIMIT_GOODS, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLimitGoodsInfoTwo(); };
    s.set_data = [d](const BsActData& a) { d->SetLimitGoodsRestTimeTwo(a.rest_time()); };
    s.check = [d] { return d->IsLimitGoodsNeedRemindTwo(); };
    s.clear = [d] { d->ClearLimitGoodsDataTwo(); };
    s.data_kind = BsActData::kRestTime;
    data.RegisterActHandlers(ID::TIME_LIMIT_GOODS_2, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitTimeLimitOnceCharge(); };
    s.set_data = [d](const BsActData& a) { d->SetTimeLimitOnceChargeData(a.once_charge()); };
    s.update = [d](const BsActResult& r) { d->SetTimeLimitOnceChargeData(r.once_charge()); };
    s.check = [d] { return d->IsTimeLimitOnceChargeNeedRemind(); };
    s.clear = [d] { d->ClearTimeLimitOnceChargeData(); };
    s.event = &E::TIME_LIMIT_ONCE_CHARGE;
    s.data_kind = BsActData::kOnceCharge;
    s.result_kind = BsActResult::kOnceCharge;
    data.RegisterActHandlers(ID::TIME_LIMIT_ONCE_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->SetRepeatChargeBaseData(); };
    s.set_data = [d](const BsActData& a) { d->SetRepeatChargeRestTime(a.rest_time()); };
    s.check = [d] { return d->IsRepeatChargeNeedRemind(); };
    s.clear = [d] { d->ClearRepeatChargeData(); };
    s.data_kind = BsActData::kRestTime;
    data.RegisterActHandlers(ID::REPEAT_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitNewRepeatChargeData(); };
    s.set_data = [d](const BsActData& a) { d->UpdateNewRepeatChargeData(a.new_repeat_charge()); };
    s.update = [d](const BsActResult& r) { d->UpdateNewRepeatChargeData(r.new_repeat_charge()); };
    s.check = [d] { return d->IsNewRepeatChargeNeedRemind(); };
    s.event = &E::NEW_REPEAT_CHARGE_DATA;
    s.data_kind = BsActData::kNewRepeatCharge;
    s.result_kind = BsActResult::kNewRepeatCharge;
    data.RegisterActHandlers(ID::NEW_REPEAT_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitSpendScoreShopData(a.spend_score()); };
    s.update = [d](const BsActResult& r) { d->UpdateSpendScoreData(r.spend_score()); };
    s.check = [d] { return d->IsSpendScoreNeedRemind(); };
    s.clear = [d] { d->ClearSpendScoreData(); };
    s.data_kind = BsActData::kSpendScore;
    s.result_kind = BsActResult::kSpendScore;
    data.RegisterActHandlers(ID::SPEND_SCORE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->SetContinousAddupChargeData(a.conti_addup()); };
    // A claim's answer is a full record, as data.
    s.update = [d](const BsActResult& r) { d->SetContinousAddupChargeData(r.conti_addup()); };
    s.check = [d] { return d->IsContinousAddupCharNeedRemind(); };
    s.clear = [d] { d->ClearContinousAddupChargeData(); };
    s.event = &E::CONTINOUS_ADDUP_CHARGE_DATA;
    s.data_kind = BsActData::kContiAddup;
    s.result_kind = BsActResult::kContiAddup;
    data.RegisterActHandlers(ID::CONTINUOUS_ADDUP_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitNewContinousAddupChargeData(); };
    s.set_data = [d](const BsActData& a) { d->SetNewContinousAddupChargeData(a.new_conti_addup()); };
    s.update = [d](const BsActResult& r) { d->UpdateNewContinousAddupCharge(r.new_conti_addup()); };
    s.check = [d] { return d->IsNewContinousAddupCharNeedRemind(); };
    s.clear = [d] { d->ClearNewContinousAddupChargeData(); };
    s.event = &E::NEW_CONTI_ADDUP_CHARGE_DATA;
    s.data_kind = BsActData::kNewContiAddup;
    s.result_kind = BsActResult::kNewContiAddup;
    data.RegisterActHandlers(ID::CONTINUOUS_ADDUP_CHARGE_NEW, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitContinuousLoginBaseInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetContinuousLoginGetGiftData(a.continuous_login()); };
    s.update = [d](const BsActResult& r) { d->UpdateContinuousLoginData(r.continuous_login()); };
    s.check = [d] { return d->IsContinuousLoginGetGiftNeedRemind(); };
    s.clear = [d] { d->ClearContinuousLoginGetGiftData(); };
    s.event = &E::CONTINUOUS_LOGIN_DATA;
    s.data_kind = BsActData::kContinuousLogin;
    s.result_kind = BsActResult::kContinuousLogin;
    data.RegisterActHandlers(ID::CONTINUOUS_LOGIN, std::move(s));
  }
  for (const bool charge : {true, false}) {
    BsHandlerSet s;
    if (charge) {
      s.init_cfg = [d] { d->InitChargeGiveGiftCfgData(); };
      s.set_data = [d](const BsActData& a) { d->SetChargeGiveGiftData(a.give_gift()); };
      s.update = [d](const BsActResult& r) { d->UpdateChargeGiveGiftData(r.give_gift()); };
      s.check = [d] { return d->IsChargeGiveGiftNeedRemind(); };
      s.clear = [d] { d->ClearChargeGiveGiftData(); };
      s.event = &E::CHARGE_GIVE_GIFT_DATA;
    } else {
      s.init_cfg = [d] { d->InitConsumeGiveGiftCfgData(); };
      s.set_data = [d](const BsActData& a) { d->SetConsumeGiveGiftData(a.give_gift()); };
      s.update = [d](const BsActResult& r) { d->UpdateConsumeGiveGiftData(r.give_gift()); };
      s.check = [d] { return d->IsConsumeGiveGiftNeedRemind(); };
      s.clear = [d] { d->ClearConsumeGiveGiftData(); };
      s.event = &E::CONSUME_GIVE_GIFT_DATA;
    }
    s.data_kind = BsActData::kGiveGift;
    s.result_kind = BsActResult::kGiveGift;
    data.RegisterActHandlers(charge ? ID::CHARGE_GIVE_GIFT : ID::CONSUME_GIVE_GIFT, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitTenTimeExploreGiveData(); };
    s.set_data = [d](const BsActData& a) { d->SetTenTimeExploreGiveData(a.ladder()); };
    s.update = [d](const BsActResult& r) { d->UpdateTenTimeExploreGiveData(r.idx_state()); };
    s.check = [d] { return d->IsTenTimeExploreGiveNeedRemind(); };
    s.clear = [d] { d->ClearTenTimeExploreGiveData(); };
    s.event = &E::TEN_TIME_GIVE_DATA_CHANGE;
    s.data_kind = BsActData::kLadder;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::TEN_TIME_EXPLORE_GIVE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitSpringExploreGiveData(); };
    s.set_data = [d](const BsActData& a) { d->SetSpringExploreGiveData(a.spring_explore()); };
    s.update = [d](const BsActResult& r) { d->UpdateSpringExploreGiveData(r.idx_state()); };
    s.check = [d] { return d->IsSpringExploreGiveNeedRemind(); };
    s.clear = [d] { d->ClearSpringExploreGiveData(); };
    s.event = &E::SPRING_EXPLORE_GIFT_DATA;
    s.data_kind = BsActData::kSpringExplore;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::SPRING_EXPLORE_GIFT, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitSecretKeyTreasureCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetSecretKeyTreasureData(a.secret_key()); };
    s.update = [d](const BsActResult& r) { d->UpdateSecretKeyTreasureData(r.secret_key()); };
    s.check = [d] { return d->IsSecretKeyTreasureNeedRemind(); };
    s.clear = [d] { d->ClearSecretKeyTreasureData(); };
    s.data_kind = BsActData::kSecretKey;
    s.result_kind = BsActResult::kSecretKey;
    data.RegisterActHandlers(ID::SECRET_KEY_TREASURE, std::move(s));
  }
}
