/*
 * Keeps the score, exchange counts and buy states of one act, replaced whole by a record and
 * patched in place by results. A result that comes before the first record is dropped, as there is
 * nothing to patch. Readers get an empty state until then.
 */
#include "game/operate_activity/kinds/ten_time_explore_kind.h"

#include <utility>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpTenTimeExploreKind::SetTenTimeExploreGiveData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kTenTimeExplore) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the ten-time explore give");
    return;
  }
  // The new state is built aside and moved in at the end, so nothing from the previous record
  // survives in it.
  const OperateTenTimeExploreData& s = d.ten_time_explore();
  TenTimeExploreState t;
  t.my_score = s.my_score();
  t.exchange = operact::ByPosition(
      s.exchange(), [](const OperateIdxNum& e) { return e.idx(); }, [](const OperateIdxNum& e) { return e.num(); },
      "exchange");
  t.buyState = operact::StatesByIdx(s.buystate(), "buyState");
  ten_time_explore_data = std::move(t);
}

void OpTenTimeExploreKind::UpdateTenTimeExploreGiveData(const OperateActResult& r) {
  if (!ten_time_explore_data) return;
  if (r.kind_case() != OperateActResult::kTenTimeExplore) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than the ten-time explore give");
    return;
  }
  const OperateTenTimeExploreResult& t = r.ten_time_explore();
  // The result's type picks what changes: 1 takes the new score and the exchange count at idx, 2
  // takes the buy state at idx. Any other type leaves the state alone.
  if (t.type() == 1) {
    ten_time_explore_data->my_score = t.my_score();
    operact::SetAt1(ten_time_explore_data->exchange, r.idx(), t.num(), "ten-time exchange");
  } else if (t.type() == 2) {
    operact::SetAt1(ten_time_explore_data->buyState, r.idx(), r.state(), "ten-time buyState");
  }
}

// The static empty state lets this return a reference even with no record.
// HasTenTimeExploreGiveData tells that case from a record that is really empty.
const TenTimeExploreState& OpTenTimeExploreKind::GetTenTimeExploreGiveData() const {
  static const TenTimeExploreState kEmpty;
  return ten_time_explore_data ? *ten_time_explore_data : kEmpty;
}
void RegisterTenTimeExploreSets(OperateActivityData& data) {
  auto& k = data.Kind<OpTenTimeExploreKind>();
  // The reminder is registered but has no check: its dot stays off.
  data.RegisterRow(ID::TEN_TIME_EXPLORE_GIVE,
                   {.set = [&k](const OperateActData& a) { k.SetTenTimeExploreGiveData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateTenTimeExploreGiveData(r); },
                    .remind_name = RemindName::OpActTenTimeGive,
                    .event = &E::TEN_TIME_GIVE_DATA_CHANGE,
                    .names = "ten-time explore give"});
}
