// The labour-day daily active: goals and packs in configuration order, their states from the
// server, and the red dot.
#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_active_kind.h"
#include "game/back_stage_activity/kinds/laber_kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using laber_kind::StateAt;

// Turns one configured list into goals numbered from 1, the numbering the server's positions use.
// A null or non-array input gives an empty list, and states stay unset for the caller to fill.
std::vector<BsLaberActiveKind::LaberActiveGoal> Goals(const nlohmann::json* day) {
  std::vector<BsLaberActiveKind::LaberActiveGoal> out;
  if (!day || !day->is_array()) return out;
  for (std::size_t i = 1; i <= day->size(); ++i) {
    const nlohmann::json* g = bs_cfg::At(*day, i);
    BsLaberActiveKind::LaberActiveGoal goal;
    goal.idx = static_cast<int>(i);
    goal.desc = bs_cfg::Str(g, "name");
    goal.cond = bs_cfg::Int(g, "needValue");
    goal.awards = bs_cfg::Items(g, "award", "daily active goal awards");
    out.push_back(std::move(goal));
  }
  return out;
}

}  // namespace

// Rebuilds everything from the configuration and the server's states. The state is created before
// the configuration check, so without a configuration the getter returns default values and empty
// lists rather than nothing, and later results find no goal or pack to change.
void BsLaberActiveKind::InitLaberDailyActiveData(const BsLaberActiveData& d) {
  laber_active_ = LaberActiveState{};
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LABER_DAILY_ACTIVE);
  if (!cfg) return;
  LaberActiveState& s = *laber_active_;
  s.total_val = d.total_val();
  s.today_val = d.today_val();
  // At least 1, because the day is cast to an unsigned size and used as a position from 1 below.
  s.day = std::max(d.day(), 1);
  // The empty check matters: clamping to a size of 0 would make the day 0, which is no valid
  // position.
  if (const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "awards"); days && !days->empty()) {
    // A day past the configuration shows the last configured day's goals.
    const std::size_t day = std::min<std::size_t>(static_cast<std::size_t>(s.day), days->size());
    // With 5 configured days, day 7 shows the goals of day 5, while s.day itself stays 7.
    s.today_info = Goals(bs_cfg::At(*days, day));
    for (LaberActiveGoal& g : s.today_info) g.state = StateAt(d.today_info(), g.idx);
    // Uses the clamped day, so from the last configured day on this asks for a position one past
    // the list.
    s.nextday_show = Goals(bs_cfg::At(*days, day + 1));
  }
  if (const std::optional<nlohmann::json> total = bs_cfg::List(&cfg->config, "exAwards")) {
    std::vector<LaberActiveGoal> goals = Goals(&*total);
    for (std::size_t i = 0; i < goals.size(); ++i) {
      // States and addValue are matched while the goals are still in configured order; after the
      // reversal below, index i would no longer fit position i + 1.
      goals[i].state = StateAt(d.total_info(), goals[i].idx);
      goals[i].add_val = bs_cfg::Int(bs_cfg::At(*total, i + 1), "addValue");
    }
    // Stored back to front: goals 1, 2, 3 become 3, 2, 1, each keeping its configured idx.
    // UpdateLaberDailyActiveData relies on this order.
    s.total_info.assign(goals.rbegin(), goals.rend());
  }
  if (const std::optional<nlohmann::json> packs = bs_cfg::List(&cfg->config, "buyAwards")) {
    for (std::size_t i = 1; i <= packs->size(); ++i) {
      const nlohmann::json* row = bs_cfg::At(*packs, i);
      LaberActivePack p;
      p.idx = static_cast<int>(i);
      p.state = StateAt(d.buy_info(), p.idx);
      p.cost_money = bs_cfg::Int(row, "costMoney");
      p.activity = bs_cfg::Int(row, "activity");
      if (row) p.row = *row;
      s.buy_info.push_back(std::move(p));
    }
  }
}

// Changes the state of a single goal or pack; the day and both values stay as the last data set
// them. Results before the first data, or with a position outside the list, are ignored.
void BsLaberActiveKind::UpdateLaberDailyActiveData(const BsLaberActiveResult& r) {
  if (!laber_active_) return;
  LaberActiveState& s = *laber_active_;
  const int pos = r.pos();
  // The lower bound is tested first, since a negative position cast to an unsigned size would turn
  // into a huge number.
  auto in = [pos](std::size_t n) { return pos >= 1 && static_cast<std::size_t>(pos) <= n; };
  switch (r.oper_type()) {
    case 1:
      if (in(s.today_info.size())) s.today_info[static_cast<std::size_t>(pos - 1)].state = r.state();
      return;
    // With 5 goals stored as 5, 4, 3, 2, 1, position 2 lands on index 5 - 2 = 3, the goal whose
    // idx is 2.
    case 2:
      // The chain runs from the last configured goal to the first: goal pos sits at n + 1 - pos,
      // whatever number of states the last payload carried.
      if (in(s.total_info.size())) s.total_info[s.total_info.size() - static_cast<std::size_t>(pos)].state = r.state();
      return;
    case 3:
      if (in(s.buy_info.size())) s.buy_info[static_cast<std::size_t>(pos - 1)].state = r.state();
      return;
    default:
      return;
  }
}

// Looks at today's and the total goals only; packs and tomorrow's goals do not light the dot. A
// goal with an unset state never equals CAN.
bool BsLaberActiveKind::IsLaberActiveNeedRemind() const {
  if (!laber_active_) return false;
  auto can = [](const LaberActiveGoal& g) { return g.state == DAILY_CHARGE_FETCH_ST::CAN; };
  return std::any_of(laber_active_->today_info.begin(), laber_active_->today_info.end(), can) ||
         std::any_of(laber_active_->total_info.begin(), laber_active_->total_info.end(), can);
}

// There is no init entry: each data record rebuilds the state whole, and clear drops it, after
// which the dot is off and results are ignored until new data comes.
void RegisterBsLaberActiveSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberActiveKind>();
  data.RegisterRow(ID::LABER_DAILY_ACTIVE,
                   {.set = [&k](const BsActData& a) { k.InitLaberDailyActiveData(a.laber_active()); },
                    .update = [&k](const BsActResult& r) { k.UpdateLaberDailyActiveData(r.laber_active()); },
                    .remind = [&k](int) { return k.IsLaberActiveNeedRemind(); },
                    .clear = [&k](int) { k.ClearLaberActiveData(); },
                    .remind_name = RemindName::BackStageLaberActive,
                    .event = &E::LABER_ACTIVE_DATA_CHANGE,
                    .data_kind = BsActData::kLaberActive,
                    .result_kind = BsActResult::kLaberActive});
}
