/*
 * Lays out one row for each stage of the schedule, then fills in the server's state and money by
 * stage number. The init must come first, because the set and the update check stage numbers
 * against the rows and can only log and drop a stage that has none. A single result changes a
 * row's state and rank, but neither its money nor the count of stages left.
 */
#include "game/operate_activity/kinds/multi_payback_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

namespace {

// A stage not reached sorts below one to claim, a claimed one last.
int PaybackRank(int state) { return state == ST::CNNOT ? 1 : state == ST::FETCHED ? 0 : 2; }

}  // namespace

void OpMultiPaybackKind::InitMultiPaybackData() {
  // Emptied before the schedule is looked up, so an init without one leaves no rows and both
  // counts at 3.
  multi_payback_data.clear();
  multi_payback_total_cnt = 3;
  multi_payback_rest_award_cnt = 3;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::MULTI_STAGE_PAYBACK);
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
  // Replaces the starting 3 only when there is an `Awards` list; an empty list gives 0.
  multi_payback_total_cnt = static_cast<int>(multi_payback_data.size());
}

void OpMultiPaybackKind::SetMultiPaybackData(const OperateActData& d) {
  if (!ladder_kind::KindIs(d, OperateActData::kMultiPayback, "the multi-stage payback")) return;
  // Worked out from the total that the init stored, so a record applied before the init would be
  // measured against the starting 3.
  multi_payback_rest_award_cnt = CountDiff(multi_payback_total_cnt, d.multi_payback().count());
  for (const auto& e : d.multi_payback().info_list()) {
    // Stages count from 1: with three rows, stage 3 goes to element 2, while 0 and 4 are logged.
    // Only the bad entry is skipped and the rest of the record still applies.
    if (e.idx() < 1 || e.idx() > static_cast<int>(multi_payback_data.size())) {
      Log("[OperateActivityData] multi-stage payback: stage ", e.idx(), " outside 1..", multi_payback_data.size());
      continue;
    }
    MultiPaybackRow& row = multi_payback_data[static_cast<std::size_t>(e.idx() - 1)];
    row.state = e.state();
    row.money = e.money();
    // The rank is derived from the state and stored beside it, so every write of the state must be
    // followed by this one.
    row.client_rank = PaybackRank(e.state());
  }
}

void OpMultiPaybackKind::UpdateMultiPaybackData(const OperateActResult& r) {
  // The stage and its state are read from the result itself, not from a part that belongs to one
  // kind, so there is no kind to check.
  if (r.idx() < 1 || r.idx() > static_cast<int>(multi_payback_data.size())) {
    Log("[OperateActivityData] multi-stage payback: stage ", r.idx(), " outside 1..", multi_payback_data.size());
    return;
  }
  MultiPaybackRow& row = multi_payback_data[static_cast<std::size_t>(r.idx() - 1)];
  row.state = r.state();
  row.client_rank = PaybackRank(r.state());
}

bool OpMultiPaybackKind::IsMultiPaybackNeedRemind() {
  // Tests the state and not the rank: a state that is neither CNNOT nor FETCHED ranks 2, but only
  // CAN lights the dot.
  return std::any_of(multi_payback_data.begin(), multi_payback_data.end(),
                     [](const MultiPaybackRow& r) { return r.state == ST::CAN; });
}

void RegisterOpMultiPaybackSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpMultiPaybackKind>();
  // No clear is given; the rows stay until the next init empties them.
  data.RegisterRow(ID::MULTI_STAGE_PAYBACK, {.init = [&k](int) { k.InitMultiPaybackData(); },
                                             .set = [&k](const OperateActData& a) { k.SetMultiPaybackData(a); },
                                             .update = [&k](const OperateActResult& r) { k.UpdateMultiPaybackData(r); },
                                             .remind = [&k](int) { return k.IsMultiPaybackNeedRemind(); },
                                             .remind_name = RemindName::OpActMultiPayback,
                                             .event = &E::MULTI_PAYBACK_DATA,
                                             .names = "multi-stage payback"});
}
