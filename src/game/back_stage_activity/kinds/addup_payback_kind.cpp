// The add-up paybacks: recharge, spend and the spring recharge.
#include "game/back_stage_activity/kinds/addup_payback_kind.h"

#include <cmath>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// The list is read again on each call and keeps the configuration's order, with no sorting,
// although PaybackCnt depends on that order. A missing configuration gives nullopt; a
// configuration without Awards gives an empty list.
std::optional<std::vector<BsPaybackStage>> BsAddupPaybackKind::PaybackCfg(int act_id) const {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return std::nullopt;
  std::vector<BsPaybackStage> stages;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    for (const nlohmann::json& e : *list) {
      // An infinite or NaN factor is stored as 0, so a bad row pays nothing instead of spoiling
      // the product in PaybackCnt.
      const double f = bs_cfg::Num(&e, "awardFactor");
      stages.push_back({bs_cfg::Str(&e, "desc"), bs_cfg::Str(&e, "desc2"), bs_cfg::Int(&e, "rechargeLimitNum"),
                        std::isfinite(f) ? f : 0});
    }
  return stages;
}

// The factor applies to the whole sum, not just the part above the threshold. With stages 1000 at
// 0.3, 500 at 0.2 and 100 at 0.1, a sum of 600 passes over the first stage, matches the second and
// gives 600 x 0.2 = 120.
double BsAddupPaybackKind::PaybackCnt(const std::optional<std::int64_t>& money,
                                      const std::optional<std::vector<BsPaybackStage>>& stages) {
  if (!money || !stages || stages->empty()) return 0;
  // The last stage is taken as the lowest threshold. Were the stages listed as 100 then 500, a sum
  // of 200 would stop here with 0.
  if (*money < stages->back().rechargeLimitNum) return 0;
  for (const BsPaybackStage& s : *stages)
    if (s.rechargeLimitNum <= *money) return static_cast<double>(*money) * s.awardFactor;
  return 0;
}

void RegisterBsAddupPaybackSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsAddupPaybackKind>();
  // All three rows take the same payload type, so the act id alone decides which setter runs and
  // which sum is stored. No row has a clear handler and the kind has no method that resets a sum,
  // so a stored sum stays until the next payload replaces it.
  data.RegisterRow(ID::ADDUP_SPEND_PAYBACK,
                   {.set = [&k](const BsActData& a) { k.SetAddupSpendPaybackData(a.addup_payback()); },
                    .remind = [&k](int) { return k.IsAddupSpendPaybackNeedRemind(); },
                    .remind_name = RN::BackStageActAddupSpendPayback,
                    .event = &E::ADDUP_SPEND_PAYBACK_DATA,
                    .data_kind = BsActData::kAddupPayback});
  data.RegisterRow(ID::ADDUP_CHARGE_PAYBACK,
                   {.set = [&k](const BsActData& a) { k.SetAddupRechargePaybackData(a.addup_payback()); },
                    .remind = [&k](int) { return k.IsAddupChargePaybackNeedRemind(); },
                    .remind_name = RN::BackStageActAddupChargePayback,
                    .event = &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE,
                    .data_kind = BsActData::kAddupPayback});
  data.RegisterRow(ID::SPRING_ADDUP_CHARGE_PAYBACK,
                   {.set = [&k](const BsActData& a) { k.SetSpringAddupRechargePaybackData(a.addup_payback()); },
                    .remind = [&k](int) { return k.IsSpringAddupChargePaybackNeedRemind(); },
                    .remind_name = RN::BackStageActSpringChargePayback,
                    .event = &E::SPRING_RECHARGE_PAYBACK_DATA_CHANGE,
                    .data_kind = BsActData::kAddupPayback});
}
