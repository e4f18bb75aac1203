// Recharge and spend ladders: the addup charge award, the week-day daily recharge, the addup
// consume gift, the multi-stage payback, the charge and consume give gifts, the god-weapon
// standard, the first-charge payback and the pre-merge sprint's ladders.
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

namespace {

std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

bool KindIs(const OperateActData& d, OperateActData::KindCase k, std::string_view what) {
  if (d.kind_case() == k) return true;
  Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than ", what);
  return false;
}

}  // namespace

// ---- Addup charge award ----

void OperateActivityData::SetAddupChargeAwardData(const OperateActData& d) {
  addup_charge_award_data.reset();
  if (!KindIs(d, OperateActData::kAddupChargeAward, "the addup charge award")) return;
  const OperateActCfg* cfg = GetActCfgByActID(d.act_id());
  if (!cfg) return;
  const nlohmann::json* recharge_cfg = operact::Field(cfg->config.get(), "Recharge");
  const nlohmann::json* gold = operact::List(recharge_cfg, "Gold");
  const nlohmann::json* rewards = operact::List(recharge_cfg, "Rewards");
  AddupChargeAwardState s;
  s.money = d.addup_charge_award().count();
  const std::vector<int> states = operact::StatesByIdx(d.addup_charge_award().state_t(), "state_t");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LadderRow row;
    row.idx = static_cast<int>(i);
    row.state = i <= states.size() ? states[i - 1] : 0;
    const std::size_t g = gold ? std::min(i, gold->size()) : 0;
    row.gold = operact::IntAt(gold, g);
    row.awards = ItemsOf(operact::At(rewards, i), "addup charge awards");
    row.client_rank = operact::ClientRank(row.state);
    s.awards_info.push_back(std::move(row));
  }
  addup_charge_award_data = std::move(s);
}

void OperateActivityData::UpdateAddupChargeAwardData(const OperateActResult& r) {
  if (!addup_charge_award_data) return;
  auto& rows = addup_charge_award_data->awards_info;
  if (r.idx() < 1 || r.idx() > static_cast<int>(rows.size())) {
    Log("[OperateActivityData] addup charge award: tier ", r.idx(), " outside 1..", rows.size());
    return;
  }
  LadderRow& row = rows[static_cast<std::size_t>(r.idx() - 1)];
  row.state = r.state();
  if (r.state() == 1 || r.state() == 2) row.client_rank = operact::ClientRank(r.state());
}

bool OperateActivityData::IsAddupChargeAwardNeedRemind() {
  return addup_charge_award_data &&
         std::any_of(addup_charge_award_data->awards_info.begin(), addup_charge_award_data->awards_info.end(),
                     [](const LadderRow& r) { return r.state == 1; });
}

// ---- Daily recharge ----

void OperateActivityData::SetDailyChargeData(const OperateActData& d) {
  daily_charge_data.reset();
  if (!KindIs(d, OperateActData::kDailyCharge, "the daily recharge")) return;
  const OperateActCfg* cfg = GetActCfgByActID(d.act_id());
  if (!cfg || !cfg->week) return;
  const nlohmann::json* days = operact::List(cfg->config.get(), "Awards");
  const int day_index = cfg->week->DayIndex(WeekDay());
  const nlohmann::json* day_row = operact::At(days, static_cast<std::size_t>(day_index));
  if (!day_row) return;
  const nlohmann::json* gold = operact::List(day_row, "Gold");
  const nlohmann::json* award = operact::List(day_row, "award");
  // The variant is chosen once, by tier 1's open-day windows.
  const int server_day = OpenServerDay();
  std::size_t variant = 1;
  if (const nlohmann::json* first = operact::At(award, 1); first && first->is_array()) {
    for (std::size_t c = 1; c <= first->size(); ++c) {
      const nlohmann::json* cond = operact::List(operact::At(first, c), "cond");
      if (cond && !cond->empty() && operact::IntAt(cond, 1) <= server_day &&
          server_day <= operact::IntAt(cond, cond->size())) {
        variant = c;
        break;
      }
    }
  }
  DailyChargeState s;
  s.cmd_id = d.cmd_id();
  s.act_id = d.act_id();
  for (std::size_t i = 1; gold && i <= gold->size(); ++i) {
    s.target_money.push_back(operact::IntAt(gold, i));
    const nlohmann::json* v = operact::At(operact::At(award, i), variant);
    const nlohmann::json* items = operact::List(v, "items");
    s.awards.push_back(items ? ReadAwardRecords(*items, "daily recharge awards") : std::vector<AwardRecord>{});
    s.addValue.push_back(operact::Num(v, "addValue"));
  }
  s.state_t = operact::StatesByIdx(d.daily_charge().cellstate(), "cellState");
  s.count = d.daily_charge().curnum();
  s.cur_idx = day_index;
  s.maxGrade = days ? static_cast<int>(days->size()) : 0;
  daily_charge_data = std::move(s);
}

void OperateActivityData::UpdateDailyChargeData(const OperateActResult& r) {
  if (daily_charge_data) operact::SetAt1(daily_charge_data->state_t, r.idx(), r.state(), "daily recharge state_t");
}

bool OperateActivityData::IsDailyChargeNeedRemind() {
  if (!daily_charge_data || !GetActCfgByActID(ID::DAILY_RECHARGE)) return false;
  const int tier1 = daily_charge_data->state_t.empty() ? 0 : daily_charge_data->state_t.front();
  int& n = OperateClickedNoRemind()[ID::DAILY_RECHARGE];
  if (!daily_charge_first) {
    daily_charge_first = true;
    n = std::min(n + 1, 1);
  } else if (tier1 == ST::CAN) {
    n = std::min(n + 1, 1);
  } else {
    n = std::max(n - 1, 0);
  }
  return tier1 != ST::FETCHED && n > 0;
}

// ---- Give gifts ----

void OperateActivityData::InitGiveGiftCfg(int act_id, GiveGiftState& s) {
  s.show_awards_list.clear();
  s.all_fetch_state_list.clear();
  const OperateActCfg* cfg = GetActCfgByActID(act_id);
  const nlohmann::json* days = cfg ? operact::List(cfg->config.get(), "dailyReward") : nullptr;
  if (!days) return;
  const RoleData* role = RoleData::Instance;
  const std::int64_t prof = role ? role->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  const std::int64_t sex = role ? role->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  for (std::size_t i = 1; i <= days->size(); ++i) {
    GiveGiftDay day;
    const nlohmann::json* list = operact::At(days, i);
    for (std::size_t k = 1; list && list->is_array() && k <= list->size(); ++k) {
      const nlohmann::json* e = operact::At(list, k);
      const int type = static_cast<int>(operact::Int(e, "type"));
      GiveGiftItem item{static_cast<int>(operact::Int(e, "id")), static_cast<int>(operact::Int(e, "count")),
                        static_cast<int>(operact::Int(e, "bind"))};
      const nlohmann::json* special = operact::Field(e, "is_special");
      if (special && ((special->is_boolean() && special->get<bool>()) || operact::Int(e, "is_special") != 0)) {
        day.special_award = item;
        continue;
      }
      const bool has_job = operact::Field(e, "job") != nullptr, has_sex = operact::Field(e, "sex") != nullptr;
      const bool job_ok = operact::Int(e, "job") == prof, sex_ok = operact::Int(e, "sex") == sex;
      if ((has_job && !job_ok) || (has_sex && !sex_ok)) continue;
      if (type != 0) item.item_id = ItemData::GetVirtualItemId(type).value_or(0);
      day.normal_awards.push_back(item);
    }
    s.show_awards_list.push_back(std::move(day));
    s.all_fetch_state_list.push_back(0);
  }
}

void OperateActivityData::SetGiveGift(const OperateActData& d, GiveGiftState& s) {
  if (!KindIs(d, OperateActData::kGiveGift, "a give gift")) return;
  const std::vector<int> states = operact::StatesByIdx(d.give_gift().fetch_state_t(), "fetch_state_t");
  for (std::size_t i = 0; i < s.all_fetch_state_list.size() && i < states.size(); ++i)
    s.all_fetch_state_list[i] = states[i];
  if (d.has_standard_flag()) s.open_info.standard_flag = d.standard_flag();
  if (d.has_opened_day()) s.open_info.opened_day = d.opened_day();
  s.open_info.my_money = d.give_gift().my_money();
}

void OperateActivityData::UpdateGiveGift(const OperateActResult& r, GiveGiftState& s) {
  // A day the gift has no row for is refused whole: the open day stays as well.
  if (operact::SetAt1(s.all_fetch_state_list, r.opened_day(), r.state(), "give gift day"))
    s.open_info.opened_day = r.opened_day();
}

bool OperateActivityData::GiveGiftRemind(const GiveGiftState& s) {
  return std::find(s.all_fetch_state_list.begin(), s.all_fetch_state_list.end(), 1) != s.all_fetch_state_list.end();
}

// ---- Addup consume gift ----

void OperateActivityData::SetAddupConsumeGiftInfo(const OperateActData& d) {
  if (!KindIs(d, OperateActData::kAddupConsumeGift, "the addup consume gift")) return;
  consumeGold = d.addup_consume_gift().count();
  consumeState = operact::StatesByIdx(d.addup_consume_gift().state_t(), "state_t");
}

void OperateActivityData::UpdateAddupConsumeGiftData(const OperateActResult& r) {
  operact::SetAt1(consumeState, r.idx(), r.state(), "addup consume gift state_t");
}

int OperateActivityData::GetConsumeState(int tier) const {
  return tier >= 1 && tier <= static_cast<int>(consumeState.size()) ? consumeState[static_cast<std::size_t>(tier - 1)]
                                                                    : 0;
}

bool OperateActivityData::IsAddupConsumeGiftNeedRemind() {
  return std::find(consumeState.begin(), consumeState.end(), ST::CAN) != consumeState.end();
}

// ---- Multi-stage payback ----

namespace {

// A stage not reached sorts below one to claim, a claimed one last.
int PaybackRank(int state) { return state == ST::CNNOT ? 1 : state == ST::FETCHED ? 0 : 2; }

}  // namespace

void OperateActivityData::InitMultiPaybackData() {
  multi_payback_data.clear();
  multi_payback_total_cnt = 3;
  multi_payback_rest_award_cnt = 3;
  const OperateActCfg* cfg = GetActCfgByActID(ID::MULTI_STAGE_PAYBACK);
  const nlohmann::json* tiers = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
  if (!tiers) return;
  for (std::size_t i = 1; i <= tiers->size(); ++i) {
    const nlohmann::json* t = operact::At(tiers, i);
    MultiPaybackRow row;
    row.idx = static_cast<int>(i);
    row.desc = operact::Str(t, "desc");
    row.awardFactor = operact::Num(t, "awardFactor");
    multi_payback_data.push_back(std::move(row));
  }
  multi_payback_total_cnt = static_cast<int>(multi_payback_data.size());
}

void OperateActivityData::SetMultiPaybackData(const OperateActData& d) {
  if (!KindIs(d, OperateActData::kMultiPayback, "the multi-stage payback")) return;
  multi_payback_rest_award_cnt = CountDiff(multi_payback_total_cnt, d.multi_payback().count());
  for (const auto& e : d.multi_payback().info_list()) {
    if (e.idx() < 1 || e.idx() > static_cast<int>(multi_payback_data.size())) {
      Log("[OperateActivityData] multi-stage payback: stage ", e.idx(), " outside 1..", multi_payback_data.size());
      continue;
    }
    MultiPaybackRow& row = multi_payback_data[static_cast<std::size_t>(e.idx() - 1)];
    row.state = e.state();
    row.money = e.money();
    row.client_rank = PaybackRank(e.state());
  }
}

void OperateActivityData::UpdateMultiPaybackData(const OperateActResult& r) {
  if (r.idx() < 1 || r.idx() > static_cast<int>(multi_payback_data.size())) {
    Log("[OperateActivityData] multi-stage payback: stage ", r.idx(), " outside 1..", multi_payback_data.size());
    return;
  }
  MultiPaybackRow& row = multi_payback_data[static_cast<std::size_t>(r.idx() - 1)];
  row.state = r.state();
  row.client_rank = PaybackRank(r.state());
}

bool OperateActivityData::IsMultiPaybackNeedRemind() {
  return std::any_of(multi_payback_data.begin(), multi_payback_data.end(),
                     [](const MultiPaybackRow& r) { return r.state == ST::CAN; });
}

// ---- God-weapon standard ----

void OperateActivityData::InitGodWeaponStandardData(const OperateActData& d) {
  if (!KindIs(d, OperateActData::kGodWeaponStandard, "the god-weapon standard")) return;
  const OperateActCfg* cfg = GetActCfgByActID(ID::GOD_WEAPON_STANDARD);
  if (!cfg) return;
  const nlohmann::json* tiers = operact::List(cfg->config.get(), "Awards");
  const std::vector<int> states = operact::StatesByIdx(d.god_weapon_standard().state_t(), "state_t");
  god_weapon_standard_data.clear();
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* t = operact::At(tiers, i);
    GodWeaponStandardRow row;
    row.idx = static_cast<int>(i);
    row.state = i <= states.size() ? states[i - 1] : 0;
    const nlohmann::json* cond = operact::List(t, "cond");
    for (std::size_t k = 1; cond && k <= cond->size(); ++k) {
      const nlohmann::json* c = operact::At(cond, k);
      row.cond.push_back({static_cast<int>(operact::Int(c, "position")), static_cast<int>(operact::Int(c, "tier"))});
    }
    row.desc = operact::Str(t, "desc");
    row.awards = ItemsOf(operact::List(t, "awards"), "god-weapon standard awards");
    god_weapon_standard_data.push_back(std::move(row));
  }
}

void OperateActivityData::UpdateGodWeaponStandardData(const OperateActResult& r) {
  if (r.idx() < 1 || r.idx() > static_cast<int>(god_weapon_standard_data.size())) {
    Log("[OperateActivityData] god-weapon standard: tier ", r.idx(), " outside 1..", god_weapon_standard_data.size());
    return;
  }
  god_weapon_standard_data[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

bool OperateActivityData::IsGodWeaponStandardRemind() {
  return std::any_of(god_weapon_standard_data.begin(), god_weapon_standard_data.end(),
                     [](const GodWeaponStandardRow& r) { return r.state == ST::CAN; });
}

void RegisterLadderSets(OperateActivityData& data) {
  using D = OperateActivityData;
  namespace E = OperateActivityEventType;
  data.RegisterSet(ID::ADDUP_CHARGE_AWARD, {.set = &D::SetAddupChargeAwardData,
                                            .update = &D::UpdateAddupChargeAwardData,
                                            .remind = &D::IsAddupChargeAwardNeedRemind,
                                            .event = &E::ADDUP_CHARGE_AWARD_DATA,
                                            .remind_name = RemindName::OpActAddupChargeAward,
                                            .names = "addup charge award"});
  data.RegisterSet(ID::DAILY_RECHARGE, {.set = &D::SetDailyChargeData,
                                        .update = &D::UpdateDailyChargeData,
                                        .clear = &D::ClearDailyChargeData,
                                        .remind = &D::IsDailyChargeNeedRemind,
                                        .event = &E::DAILY_CHARGE_DATA_CHANGE,
                                        .remind_name = RemindName::OpActDailyCharge,
                                        .names = "daily recharge"});
  data.RegisterSet(ID::CHARGE_GIVE_GIFT, {.init = &D::InitChargeGiveGiftCfgData,
                                          .set = &D::SetChargeGiveGiftData,
                                          .update = &D::UpdateChargeGiveGiftData,
                                          .remind = &D::IsChargeGiveGiftNeedRemind,
                                          .event = &E::CHARGE_GIVE_GIFT_DATA,
                                          .remind_name = RemindName::OpActChargeGiveGift,
                                          .names = "charge give gift"});
  data.RegisterSet(ID::CONSUME_GIVE_GIFT, {.init = &D::InitConsumeGiveGiftCfgData,
                                           .set = &D::SetConsumeGiveGiftData,
                                           .update = &D::UpdateConsumeGiveGiftData,
                                           .remind = &D::IsConsumeGiveGiftNeedRemind,
                                           .event = &E::CONSUME_GIVE_GIFT_DATA,
                                           .remind_name = RemindName::OpActConsumeGiveGift,
                                           .names = "consume give gift"});
  data.RegisterSet(ID::ADDUP_CONSUME_GIFT, {.set = &D::SetAddupConsumeGiftInfo,
                                            .update = &D::UpdateAddupConsumeGiftData,
                                            .remind = &D::IsAddupConsumeGiftNeedRemind,
                                            .event = &E::ADDUP_CONSUME_GIFT_DATA,
                                            .remind_name = RemindName::OpActAddupConsumeGift,
                                            .names = "addup consume gift"});
  data.RegisterSet(ID::MULTI_STAGE_PAYBACK, {.init = &D::InitMultiPaybackData,
                                             .set = &D::SetMultiPaybackData,
                                             .update = &D::UpdateMultiPaybackData,
                                             .remind = &D::IsMultiPaybackNeedRemind,
                                             .event = &E::MULTI_PAYBACK_DATA,
                                             .remind_name = RemindName::OpActMultiPayback,
                                             .names = "multi-stage payback"});
  data.RegisterSet(ID::GOD_WEAPON_STANDARD, {.set = &D::InitGodWeaponStandardData,
                                             .update = &D::UpdateGodWeaponStandardData,
                                             .remind = &D::IsGodWeaponStandardRemind,
                                             .event = &E::GOD_WEAPON_STANDARD,
                                             .remind_name = RemindName::OpActGodWeaponStandard,
                                             .names = "god-weapon standard"});
  data.RegisterSet(ID::FIRST_CHARGE_PAYBACK, {.set = &D::SetFirstChargePaybackData, .names = "first charge payback"});
  for (int id : {ID::COMBINE_SPRINT_CHARGE, ID::COMBINE_SPRINT_COST})
    data.RegisterSet(id, {.update = &D::UpdateSprintChargeCost, .names = "sprint charge"});
  for (int id :
       {ID::COMBINE_SUANGDAO_SPRINT, ID::COMBINE_BAOSHI_SPRINT, ID::COMBINE_Wing_SPRINT, ID::COMBINE_CUIXING_SPRINT,
        ID::COMBINE_CIRCLE_SPRINT, ID::COMBINE_SUANGDAO_SPRINT2, ID::COMBINE_Wing_SPRINT2})
    data.RegisterSet(id, {.update = &D::UpdateSprintCharge, .names = "sprint target"});
  for (int id : {ID::COMBINE_SUANGDAO_SPRINT_GIFT, ID::COMBINE_BAOSHI_SPRINT_GIFT, ID::COMBINE_Wing_SPRINT_GIFT,
                 ID::COMBINE_CUIXING_SPRINT_GIFT, ID::COMBINE_CIRCLE_SPRINT_GIFT})
    data.RegisterSet(id, {.update = &D::UpdateSprintGiftCharge, .names = "sprint gift"});
}
