// The day-count state sets: days on which the recharge (or the spending) reached its daily sum.
#include <string>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Narrows to int by holding the value at the nearest bound: 3000000000 becomes INT32_MAX instead
// of wrapping to another number.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void BackStageActivityData::SetDayNum(int act_id, BsDayNumState& s, const BsDayNumData& d) {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  // Without a configuration record there are no tiers to build, so the message is dropped and the
  // state stays as it was.
  if (!cfg) return;
  s.days = d.day_num();
  s.today = d.count();
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "Days");
  // Rewards alone decides how many tiers there are. With three rewards and two day values, the
  // third tier exists but keeps its default day_cond.
  std::vector<BsDayNumTier> tiers(rewards ? rewards->size() : 0);
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    tiers[i].awards = bs_cfg::Items(&(*rewards)[i], "back-stage day-count award");
    if (days)
      if (const std::optional<std::int64_t> v = bs_cfg::IntAt(*days, i + 1)) tiers[i].day_cond = ClampInt(*v);
  }
  for (const BsPosState& e : d.state_t()) {
    // Server positions count from 1. A position outside the tiers is logged and skipped, while the
    // other entries still apply; a tier that gets no entry keeps its default state.
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > tiers.size()) {
      LogOnce(act_id, "a tier state outside the tiers");
      continue;
    }
    tiers[static_cast<std::size_t>(e.pos() - 1)].state = e.state();
  }
  // Stored once complete. Whether tiers holds a value is what UpdateDayNum and IsDayNumNeedRemind
  // take as the sign that data has arrived.
  s.tiers = std::move(tiers);
}

void BackStageActivityData::UpdateDayNum(int act_id, BsDayNumState& s, const BsIdxStateResult& r) {
  // A claim result that arrives before the tiers has nothing to change and is ignored.
  if (!s.tiers) return;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > s.tiers->size()) {
    LogOnce(act_id, "a claim's tier outside the tiers");
    return;
  }
  (*s.tiers)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// A single tier ready to be claimed is enough for the reminder.
bool BackStageActivityData::IsDayNumNeedRemind(const BsDayNumState& s) {
  if (!s.tiers) return false;
  for (const BsDayNumTier& t : *s.tiers)
    if (t.state == DAILY_CHARGE_FETCH_ST::CAN) return true;
  return false;
}

std::int64_t BackStageActivityData::GetDayNumRechargeCntCond() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::DAY_NUM_CHARGE);
  // The constant stands in only when the act has no record; a record without "Gold" gives 0.
  return cfg ? bs_cfg::Int(&cfg->config, "Gold") : kDayNumRechargeCntCond;
}

void RegisterBsDayCountSets(BackStageActivityData& data) {
  // Captured by value in the handlers below, which therefore rely on data outliving them.
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitDayNumRechargeData(a.day_num()); };
    s.update = [d](const BsActResult& r) { d->UpdateDayNumRechargeData(r.idx_state()); };
    s.check = [d] { return d->IsDayNumRechargeNeedRemind(); };
    s.clear = [d] { d->ClearDayNumChargeData(); };
    s.data_kind = BsActData::kDayNum;
    s.result_kind = BsActResult::kIdxState;
    // Both acts use the same two message cases, so the act id given here is what leads a message
    // to the right state.
    data.RegisterActHandlers(ID::DAY_NUM_CHARGE, std::move(s));
  }
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitDayNumSpendData(a.day_num()); };
    s.update = [d](const BsActResult& r) { d->UpdateDayNumSpendData(r.idx_state()); };
    s.check = [d] { return d->IsDayNumSpendNeedRemind(); };
    s.clear = [d] { d->ClearDayNumSpendData(); };
    // The spending act names an event for its data changes, while the recharge set above leaves
    // this field at its default.
    s.event = &E::DAY_NUM_SPEND_CHANGE;
    s.data_kind = BsActData::kDayNum;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::DAY_NUM_SPEND, std::move(s));
  }
}
