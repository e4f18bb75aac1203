/*
 * Works out how much of a recharged or spent amount is paid back. The server supplies the two
 * amounts, which are stored apart; the tiers are read from each activity's schedule at every call
 * and not kept. Both activities share the tier reader and PaybackOf, and differ in the id they
 * look up and the amount they pass in.
 */
#include "game/operate_activity/kinds/addup_payback_kind.h"

#include <cmath>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// No schedule gives nothing, while a schedule without "Awards" gives an empty list; PaybackOf
// returns 0 for both.
std::optional<std::vector<PaybackTier>> Tiers(const OperateActCfg* cfg) {
  if (!cfg) return std::nullopt;
  std::vector<PaybackTier> out;
  const nlohmann::json* list = operact::List(cfg->config.get(), "Awards");
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    out.push_back({operact::Int(e, "rechargeLimitNum"), operact::Num(e, "awardFactor"), operact::Str(e, "desc")});
  }
  return out;
}

}  // namespace

// Both paybacks arrive under the same payload kind, which can't tell them apart. The registered
// row decides which setter runs, and so which amount is changed.
void OpAddupPaybackKind::SetAddupRechargePaybackData(const OperateActData& d) {
  if (d.kind_case() == OperateActData::kPayback) addup_recharge_money = d.payback().my_money();
}

void OpAddupPaybackKind::SetAddupSpendPaybackData(const OperateActData& d) {
  if (d.kind_case() == OperateActData::kPayback) addup_spend_money = d.payback().my_money();
}

// These reminders follow the activity being open, whatever the amount or the payback earned.
bool OpAddupPaybackKind::IsAddupChargePaybackNeedRemind() { return model_.CheckActIsOpen(ID::ADDUP_CHARGE_PAYBACK); }
bool OpAddupPaybackKind::IsAddupSpendPaybackNeedRemind() { return model_.CheckActIsOpen(ID::ADDUP_SPEND_PAYBACK); }

std::optional<std::vector<PaybackTier>> OpAddupPaybackKind::GetAddupRechargePaybackCfg() const {
  return Tiers(model_.GetActCfgByActID(ID::ADDUP_CHARGE_PAYBACK));
}

std::optional<std::vector<PaybackTier>> OpAddupPaybackKind::GetAddupSpendPaybackCfg() const {
  return Tiers(model_.GetActCfgByActID(ID::ADDUP_SPEND_PAYBACK));
}

double OpAddupPaybackKind::PaybackOf(std::optional<std::int64_t> money,
                                     const std::optional<std::vector<PaybackTier>>& tiers) {
  // The last tier holds the lowest threshold, so an amount below it has reached no tier.
  if (!money || !tiers || tiers->empty() || *money < tiers->back().rechargeLimitNum) return 0;
  // The first match wins, which is the highest tier reached only because the list runs downwards.
  // With thresholds 1000, 500 and 100 and factors 0.3, 0.2 and 0.1, an amount of 600 stops at 500
  // and gives 600 * 0.2 = 120.
  for (const PaybackTier& t : *tiers)
    if (t.rechargeLimitNum <= *money) {
      // The factor applies to the whole amount, not just to the part above the threshold.
      const double v = static_cast<double>(*money) * t.awardFactor;
      // An infinite or NaN product becomes 0, so callers get a finite number.
      return std::isfinite(v) ? v : 0;
    }
  return 0;
}

double OpAddupPaybackKind::GetAddupRechargePaybackCnt() const {
  return PaybackOf(addup_recharge_money, GetAddupRechargePaybackCfg());
}

double OpAddupPaybackKind::GetAddupSpendPaybackCnt() const {
  return PaybackOf(addup_spend_money, GetAddupSpendPaybackCfg());
}

void RegisterPaybackSets(OperateActivityData& data) {
  // One object serves both rows, with a separate amount for each.
  auto& k = data.Kind<OpAddupPaybackKind>();
  // Neither has a config or clear step: the amount stays until the next data.
  data.RegisterRow(ID::ADDUP_CHARGE_PAYBACK,
                   {.set = [&k](const OperateActData& a) { k.SetAddupRechargePaybackData(a); },
                    .remind = [&k](int) { return k.IsAddupChargePaybackNeedRemind(); },
                    .remind_name = RemindName::OpActAddupChargePayback,
                    .event = &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE,
                    .names = "addup recharge payback"});
  data.RegisterRow(ID::ADDUP_SPEND_PAYBACK, {.set = [&k](const OperateActData& a) { k.SetAddupSpendPaybackData(a); },
                                             .remind = [&k](int) { return k.IsAddupSpendPaybackNeedRemind(); },
                                             .remind_name = RemindName::OpActAddupSpendPayback,
                                             .event = &E::ADDUP_SPEND_PAYBACK_DATA,
                                             .names = "addup spend payback"});
}
