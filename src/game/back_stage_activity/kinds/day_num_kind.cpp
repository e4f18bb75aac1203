// The day counts of the recharge and of the spending.
#include "game/back_stage_activity/kinds/day_num_kind.h"

#include <string>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

}  // namespace

// Serves both acts, so the caller has to pass the state that belongs to the act id: the tiers are
// built from that id's configuration. Without a configuration the state stays as it was.
void BsDayNumKind::SetDayNum(int act_id, BsDayNumState& s, const BsDayNumData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  s.days = d.day_num();
  s.today = d.count();
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "Days");
  // "Rewards" alone decides how many tiers there are. "Days" only adds their conditions, and a
  // tier with no readable entry there keeps its default day_cond.
  std::vector<BsDayNumTier> tiers(rewards ? rewards->size() : 0);
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    tiers[i].awards = bs_cfg::Items(&(*rewards)[i], "back-stage day-count award");
    if (days)
      if (const std::optional<std::int64_t> v = bs_cfg::IntAt(*days, i + 1)) tiers[i].day_cond = ClampInt(*v);
  }
  for (const BsPosState& e : d.state_t()) {
    // Positions count from 1: with 4 tiers, 4 goes to index 3, while 0 and 5 are logged and
    // skipped without losing the rest of the message.
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > tiers.size()) {
      model_.LogOnce(act_id, "a tier state outside the tiers");
      continue;
    }
    tiers[static_cast<std::size_t>(e.pos() - 1)].state = e.state();
  }
  // The new list replaces the old one, so a tier that the message does not name returns to its
  // default state.
  s.tiers = std::move(tiers);
}

// Only the claimed tier's state changes; the day count and today's sum wait for the next data. A
// claim that arrives while there are no tiers is dropped without a log entry.
void BsDayNumKind::UpdateDayNum(int act_id, BsDayNumState& s, const BsIdxStateResult& r) {
  if (!s.tiers) return;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > s.tiers->size()) {
    model_.LogOnce(act_id, "a claim's tier outside the tiers");
    return;
  }
  (*s.tiers)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// One claimable tier is enough. The state decides alone: day_cond is not compared with the counted
// days here.
bool BsDayNumKind::IsDayNumNeedRemind(const BsDayNumState& s) {
  if (!s.tiers) return false;
  for (const BsDayNumTier& t : *s.tiers)
    if (t.state == DAILY_CHARGE_FETCH_ST::CAN) return true;
  return false;
}

// The constant stands in only for a missing configuration; once there is one, the value read from
// "Gold" is returned as it is.
std::int64_t BsDayNumKind::GetDayNumRechargeCntCond() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::DAY_NUM_CHARGE);
  return cfg ? bs_cfg::Int(&cfg->config, "Gold") : kDayNumRechargeCntCond;
}

// Both rows use one kind object, which keeps a separate state for each act.
void RegisterBsDayCountSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsDayNumKind>();
  data.RegisterRow(ID::DAY_NUM_CHARGE,
                   {.set = [&k](const BsActData& a) { k.InitDayNumRechargeData(a.day_num()); },
                    .update = [&k](const BsActResult& r) { k.UpdateDayNumRechargeData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsDayNumRechargeNeedRemind(); },
                    .clear = [&k](int) { k.ClearDayNumChargeData(); },
                    .remind_name = RN::BackStageActDayNumCharge,
                    .event = &E::DAY_NUM_RECHARGE_DATA_CHANGE,
                    .data_kind = BsActData::kDayNum,
                    .result_kind = BsActResult::kIdxState});
  // The data and result kinds equal those of the recharge row, so the message kind does not tell
  // the two acts apart; the row's act id does. A handler wired to the wrong row would write the
  // other act's state.
  data.RegisterRow(ID::DAY_NUM_SPEND, {.set = [&k](const BsActData& a) { k.InitDayNumSpendData(a.day_num()); },
                                       .update = [&k](const BsActResult& r) { k.UpdateDayNumSpendData(r.idx_state()); },
                                       .remind = [&k](int) { return k.IsDayNumSpendNeedRemind(); },
                                       .clear = [&k](int) { k.ClearDayNumSpendData(); },
                                       .remind_name = RN::BackStageActDayNumSpend,
                                       .event = &E::DAY_NUM_SPEND_CHANGE,
                                       .data_kind = BsActData::kDayNum,
                                       .result_kind = BsActResult::kIdxState});
}
