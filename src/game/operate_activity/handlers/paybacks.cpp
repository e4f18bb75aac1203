// The add-up recharge and spend paybacks: the amount from the server and the share its highest
// reached tier pays back.
#include <cmath>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Turns two server-sent amounts, one for recharge and one for spend, into the payback each has
// earned. A set step stores the amount as it arrives, while the tiers are read again from the
// config on every query, so no parsed tier list is kept. The count getters hand both to PaybackOf,
// which picks a single tier and multiplies. RegisterPaybackSets ties each activity id to its set
// step, reminder test and event.
std::optional<std::vector<PaybackTier>> Tiers(const OperateActCfg* cfg) {
  if (!cfg) return std::nullopt;
  std::vector<PaybackTier> out;
  const nlohmann::json* list = operact::List(cfg->config.get(), "Awards");
  // Positions run from 1 to the list's size. A config without the list gives an empty vector,
  // whereas a missing config gives nullopt.
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    out.push_back({operact::Int(e, "rechargeLimitNum"), operact::Num(e, "awardFactor"), operact::Str(e, "desc")});
  }
  return out;
}

}  // namespace

void OperateActivityData::SetAddupRechargePaybackData(const OperateActData& d) {
  // Data of another kind leaves the last amount standing rather than clearing it.
  if (d.kind_case() == OperateActData::kPayback) addup_recharge_money = d.payback().my_money();
}

void OperateActivityData::SetAddupSpendPaybackData(const OperateActData& d) {
  if (d.kind_case() == OperateActData::kPayback) addup_spend_money = d.payback().my_money();
}

// The reminder follows the activity being open and nothing else; the amount plays no part.
bool OperateActivityData::IsAddupChargePaybackNeedRemind() { return CheckActIsOpen(ID::ADDUP_CHARGE_PAYBACK); }
bool OperateActivityData::IsAddupSpendPaybackNeedRemind() { return CheckActIsOpen(ID::ADDUP_SPEND_PAYBACK); }

std::optional<std::vector<PaybackTier>> OperateActivityData::GetAddupRechargePaybackCfg() const {
  return Tiers(GetActCfgByActID(ID::ADDUP_CHARGE_PAYBACK));
}

std::optional<std::vector<PaybackTier>> OperateActivityData::GetAddupSpendPaybackCfg() const {
  return Tiers(GetActCfgByActID(ID::ADDUP_SPEND_PAYBACK));
}

double OperateActivityData::PaybackOf(std::optional<std::int64_t> money,
                                      const std::optional<std::vector<PaybackTier>>& tiers) {
  // The last tier is taken as the lowest, so the list must run from the highest limit down. An
  // amount under that last limit pays nothing, even if an earlier tier would match.
  if (!money || !tiers || tiers->empty() || *money < tiers->back().rechargeLimitNum) return 0;
  for (const PaybackTier& t : *tiers)
    if (t.rechargeLimitNum <= *money) {
      // The factor applies to the whole amount, not just the part above the limit. With limits
      // 1000, 500 and 100 and factors 0.5, 0.25 and 0.1, an amount of 600 skips the first tier,
      // stops at 500 and pays 150.
      const double v = static_cast<double>(*money) * t.awardFactor;
      return std::isfinite(v) ? v : 0;
    }
  return 0;
}

double OperateActivityData::GetAddupRechargePaybackCnt() const {
  return PaybackOf(addup_recharge_money, GetAddupRechargePaybackCfg());
}

double OperateActivityData::GetAddupSpendPaybackCnt() const {
  return PaybackOf(addup_spend_money, GetAddupSpendPaybackCfg());
}

void RegisterPaybackSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // Neither has a config or clear step: the amount stays until the next data.
  data.RegisterSet(ID::ADDUP_CHARGE_PAYBACK, {.set = &D::SetAddupRechargePaybackData,
                                              .remind = &D::IsAddupChargePaybackNeedRemind,
                                              .event = &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE,
                                              .remind_name = RemindName::OpActAddupChargePayback,
                                              .names = "addup recharge payback"});
  data.RegisterSet(ID::ADDUP_SPEND_PAYBACK, {.set = &D::SetAddupSpendPaybackData,
                                             .remind = &D::IsAddupSpendPaybackNeedRemind,
                                             .event = &E::ADDUP_SPEND_PAYBACK_DATA,
                                             .remind_name = RemindName::OpActAddupSpendPayback,
                                             .names = "addup spend payback"});
}
