/*
 * Keeps the spent amount and the tier states exactly as the server gives them, without reading a
 * schedule. A record replaces both, a result changes the state of one tier, and the reminder and
 * the state getter read the same list.
 */
#include "game/operate_activity/kinds/addup_consume_gift_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

void OpAddupConsumeGiftKind::SetAddupConsumeGiftInfo(const OperateActData& d) {
  // Returning here leaves the earlier amount and states in place, since nothing is cleared first.
  if (!ladder_kind::KindIs(d, OperateActData::kAddupConsumeGift, "the addup consume gift")) return;
  consumeGold = d.addup_consume_gift().count();
  consumeState = operact::StatesByIdx(d.addup_consume_gift().state_t(), "state_t");
}

void OpAddupConsumeGiftKind::UpdateAddupConsumeGiftData(const OperateActResult& r) {
  operact::SetAt1(consumeState, r.idx(), r.state(), "addup consume gift state_t");
}

// Tiers count from 1, and a tier outside the list reads as 0: with states {2, 1}, tier 2 gives 1
// and tier 3 gives 0.
int OpAddupConsumeGiftKind::GetConsumeState(int tier) const {
  return tier >= 1 && tier <= static_cast<int>(consumeState.size()) ? consumeState[static_cast<std::size_t>(tier - 1)]
                                                                    : 0;
}

bool OpAddupConsumeGiftKind::IsAddupConsumeGiftNeedRemind() {
  // One claimable tier is enough; before the first record the list is empty and there is no
  // reminder.
  return std::find(consumeState.begin(), consumeState.end(), ST::CAN) != consumeState.end();
}

void RegisterOpAddupConsumeGiftSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpAddupConsumeGiftKind>();
  data.RegisterRow(ID::ADDUP_CONSUME_GIFT,
                   {.set = [&k](const OperateActData& a) { k.SetAddupConsumeGiftInfo(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateAddupConsumeGiftData(r); },
                    .remind = [&k](int) { return k.IsAddupConsumeGiftNeedRemind(); },
                    .remind_name = RemindName::OpActAddupConsumeGift,
                    .event = &E::ADDUP_CONSUME_GIFT_DATA,
                    .names = "addup consume gift"});
}
