#include "game/back_stage_activity/kinds/time_limit_once_charge_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Field;
using bs_cfg::Str;
using bs_reward::ByPos;
using bs_reward::Price;

}  // namespace

void BsTimeLimitOnceChargeKind::InitTimeLimitOnceCharge() {
  time_limit_once_charge_data.emplace();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::TIME_LIMIT_ONCE_CHARGE);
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

void BsTimeLimitOnceChargeKind::SetTimeLimitOnceChargeData(const BsOnceChargeData& d) {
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

bool BsTimeLimitOnceChargeKind::IsTimeLimitOnceChargeNeedRemind() const {
  if (!time_limit_once_charge_data) return false;
  return std::any_of(time_limit_once_charge_data->begin(), time_limit_once_charge_data->end(),
                     [](const BsOncePackRec& p) { return p.state == 1; });
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsTimeLimitOnceChargeSets(BackStageActivityData& data) {
  auto& once = data.Kind<BsTimeLimitOnceChargeKind>();
  data.RegisterRow(ID::TIME_LIMIT_ONCE_CHARGE,
                   {.init = [&once](int) { once.InitTimeLimitOnceCharge(); },
                    .set = [&once](const BsActData& a) { once.SetTimeLimitOnceChargeData(a.once_charge()); },
                    .update = [&once](const BsActResult& r) { once.SetTimeLimitOnceChargeData(r.once_charge()); },
                    .remind = [&once](int) { return once.IsTimeLimitOnceChargeNeedRemind(); },
                    .clear = [&once](int) { once.ClearTimeLimitOnceChargeData(); },
                    .remind_name = RN::BackStageActTimeLimitOnceCharge,
                    .event = &E::TIME_LIMIT_ONCE_CHARGE,
                    .data_kind = BsActData::kOnceCharge,
                    .result_kind = BsActResult::kOnceCharge});
}
