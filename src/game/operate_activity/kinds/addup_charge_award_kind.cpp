/*
 * Joins the schedule's "Recharge" section with the server's record into one ladder of rows, and
 * keeps that ladder until the next record. A record rebuilds the whole ladder, a later result
 * changes one row of it in place, and the reminder scans the rows' states. The register function
 * ties these steps to the activity's id, so they run as callbacks of the shared activity data.
 */
#include "game/operate_activity/kinds/addup_charge_award_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

void OpAddupChargeAwardKind::SetAddupChargeAwardData(const OperateActData& d) {
  // Dropped before the checks, so a record of another kind or a missing schedule leaves no ladder
  // instead of the old one.
  addup_charge_award_data.reset();
  if (!ladder_kind::KindIs(d, OperateActData::kAddupChargeAward, "the addup charge award")) return;
  const OperateActCfg* cfg = model_.GetActCfgByActID(d.act_id());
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
    // The server may send fewer states than the schedule has tiers; the tiers past the end get 0.
    row.state = i <= states.size() ? states[i - 1] : 0;
    // A gold list shorter than the rewards repeats its last entry: with 3 gold values and 5
    // rewards, tiers 4 and 5 both read entry 3. A missing or empty list gives index 0.
    const std::size_t g = gold ? std::min(i, gold->size()) : 0;
    row.gold = operact::IntAt(gold, g);
    row.awards = ladder_kind::ItemsOf(operact::At(rewards, i), "addup charge awards");
    row.client_rank = operact::ClientRank(row.state);
    s.awards_info.push_back(std::move(row));
  }
  addup_charge_award_data = std::move(s);
}

void OpAddupChargeAwardKind::UpdateAddupChargeAwardData(const OperateActResult& r) {
  if (!addup_charge_award_data) return;
  auto& rows = addup_charge_award_data->awards_info;
  // Tiers count from 1 while rows are stored from 0: with 4 rows, 1 to 4 pass, and 0 or 5 is
  // logged and changes nothing.
  if (r.idx() < 1 || r.idx() > static_cast<int>(rows.size())) {
    Log("[OperateActivityData] addup charge award: tier ", r.idx(), " outside 1..", rows.size());
    return;
  }
  LadderRow& row = rows[static_cast<std::size_t>(r.idx() - 1)];
  row.state = r.state();
  // The rank is worked out again for states 1 and 2 alone; with another state the row keeps the
  // rank it had.
  if (r.state() == 1 || r.state() == 2) row.client_rank = operact::ClientRank(r.state());
}

bool OpAddupChargeAwardKind::IsAddupChargeAwardNeedRemind() {
  return addup_charge_award_data &&
         std::any_of(addup_charge_award_data->awards_info.begin(), addup_charge_award_data->awards_info.end(),
                     [](const LadderRow& r) { return r.state == 1; });
}

void RegisterOpAddupChargeAwardSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  // The callbacks hold this object by reference, so it must live as long as the registered row.
  auto& k = data.Kind<OpAddupChargeAwardKind>();
  data.RegisterRow(ID::ADDUP_CHARGE_AWARD,
                   {.set = [&k](const OperateActData& a) { k.SetAddupChargeAwardData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateAddupChargeAwardData(r); },
                    .remind = [&k](int) { return k.IsAddupChargeAwardNeedRemind(); },
                    .remind_name = RemindName::OpActAddupChargeAward,
                    .event = &E::ADDUP_CHARGE_AWARD_DATA,
                    .names = "addup charge award"});
}
