// The returning players' invest plan: the days' awards, their order on the page and the plan's price.
#include "game/back_stage_activity/kinds/old_user_invest_plan_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using old_user::Flag;
using old_user::kReturning;

// Ranks a state for the page, where the higher rank comes first: state 1, like any value other
// than 0 and 2, gives 2, state 0 gives 1, and state 2 gives 0.
int ClientRank(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

}  // namespace

// Rebuilds the plan from one server message. A missing configuration or a category that
// TakeCategory turns down leaves the previous plan in place, because the new one is moved in at
// the very end.
void BsOldUserInvestPlanKind::SetOldUserInvestPlanData(std::optional<int> is_back, const BsOldUserInvestPlanData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_INVESTPLAN);
  if (!cfg) return;
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  OldUserInvestPlan p;
  p.charge_flg = d.charge_flg();
  // Kept optional so that a missing price stays distinct from a price of 0;
  // GetOldUserInvestPlanRmb depends on that.
  p.need_gold = bs_cfg::OptInt(&cfg->config, "Gold");
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  for (const BsOldUserInvestRow& row : d.awards_info()) {
    OldUserInvestRow r;
    r.idx = row.idx();
    r.state = row.state();
    r.client_rank = ClientRank(r.state);
    // Awards are looked up by the server's day number, counted from 1. The lower bound is tested
    // before the cast, as a negative idx would turn into a huge size_t. A row that fails the test
    // is still kept, with no awards.
    if (rewards && r.idx >= 1)
      r.awards = bs_cfg::Items(bs_cfg::At(*rewards, static_cast<std::size_t>(r.idx)), "invest plan day");
    p.awards_info.push_back(std::move(r));
  }
  olduser_investplan_data = std::move(p);
}

// Finds the day by idx, since the rows stay in the order the server sent. The rank is recomputed
// with the state, or the page would go on sorting the day by its old state.
void BsOldUserInvestPlanKind::UpdateOldUserInvestPlanData(const BsIdxStateResult& r) {
  if (!olduser_investplan_data) return;
  for (OldUserInvestRow& row : olduser_investplan_data->awards_info)
    if (row.idx == r.idx()) {
      row.state = r.state();
      row.client_rank = ClientRank(row.state);
      return;
    }
  model_.LogOnce(ID::OLDUSERBACK_INVESTPLAN, "a result for an unknown day");
}

// Sorts a copy, so the stored rows keep the server's order. Without a plan the list is empty.
std::vector<BsOldUserInvestPlanKind::OldUserInvestRow> BsOldUserInvestPlanKind::GetOldUserInvestPlanAwardsData() const {
  if (!olduser_investplan_data) return {};
  std::vector<OldUserInvestRow> rows = olduser_investplan_data->awards_info;
  // Higher rank first, then lower idx. Days 1 to 4 with states 2, 0, 1, 0 have ranks 0, 1, 2, 1
  // and come out as days 3, 2, 4, 1.
  std::stable_sort(rows.begin(), rows.end(), [](const OldUserInvestRow& a, const OldUserInvestRow& b) {
    return a.client_rank != b.client_rank ? a.client_rank > b.client_rank : a.idx < b.idx;
  });
  return rows;
}

// Converts the configured diamond price to yuan. An empty result means that no usable price is
// known, which is not the same as a price of 0.
std::optional<int> BsOldUserInvestPlanKind::GetOldUserInvestPlanRmb() const {
  if (!olduser_investplan_data || !olduser_investplan_data->need_gold) return std::nullopt;
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(*olduser_investplan_data->need_gold);
  // The range is tested while the value is still 64 bits wide, because the cast to int could
  // otherwise yield a different price.
  if (yuan < INT32_MIN || yuan > INT32_MAX) return std::nullopt;
  return static_cast<int>(yuan);
}

// A closed act returns false before any purchase is attempted. Without a plan or a usable price,
// BsPurchase is handed an empty price along with the failure text, and its answer is returned.
bool BsOldUserInvestPlanKind::BuyOldUserInvestPlan() const {
  if (!model_.CheckActIsOpen(ID::OLDUSERBACK_INVESTPLAN)) return false;
  // The price comes from the server's text: only a whole-yuan price the payment accepts pays.
  return BsPurchase(olduser_investplan_data ? GetOldUserInvestPlanRmb() : std::nullopt, "充值操作失败！");
}

// A day of state 1 raises the reminder. It reads the stored rows directly, since the page order
// does not matter here.
bool BsOldUserInvestPlanKind::IsOldUserInvestPlanNeedRemind() const {
  if (!olduser_investplan_data) return false;
  const auto& rows = olduser_investplan_data->awards_info;
  return std::any_of(rows.begin(), rows.end(), [](const OldUserInvestRow& r) { return r.state == 1; });
}

void RegisterBsOldUserInvestPlanSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserInvestPlanKind>();
  // The category flag is taken from the whole message and handed over beside the plan's own
  // payload. Results carry no act id into the handler, so this row's registration is what ties a
  // kIdxState result to the invest plan.
  data.RegisterRow(ID::OLDUSERBACK_INVESTPLAN,
                   {.set = [&k](const BsActData& a) { k.SetOldUserInvestPlanData(Flag(a), a.olduser_investplan()); },
                    .update = [&k](const BsActResult& r) { k.UpdateOldUserInvestPlanData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsOldUserInvestPlanNeedRemind(); },
                    .clear = [&k](int) { k.ClearOldUserInvestPlanData(); },
                    .remind_name = RN::BackStageOldUserInvestPlan,
                    .event = &E::OLDUSERBACK_INVESTPLAN_DATA,
                    .data_kind = BsActData::kOlduserInvestplan,
                    .result_kind = BsActResult::kIdxState});
}
