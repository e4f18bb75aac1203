/*
 * Stores the server's answers, keeping the last good purchase count when a negative one arrives.
 */
#include "game/daily_compare/daily_compare_data.h"

#include <utility>

#include "engine/log.h"
#include "game/events/welfare_event_type.h"

namespace {

bool BuyNumRefused(int n) {
  if (n >= 0) return false;
  Log("[DailyCompareData] discount gift purchase count ", n, " refused");
  return true;
}

}  // namespace

void DailyCompareData::SetDailyCompareData(State state) {
  // Has to come before the move, which replaces all of state_: with 2 stored and -1 received, the
  // 2 is copied into the incoming state and survives.
  if (BuyNumRefused(state.discount_gift_buy_num)) state.discount_gift_buy_num = state_.discount_gift_buy_num;
  state_ = std::move(state);
}

void DailyCompareData::SetDailyCompareAwardResult(int giftbag_state, int discount_gift_buy_num) {
  state_.giftbag_state = giftbag_state;
  if (!BuyNumRefused(discount_gift_buy_num)) state_.discount_gift_buy_num = discount_gift_buy_num;
}

void DailyCompareData::SetDailyCompareId(int id) {
  state_.compareId = id;
  GlobalEventSystem::Fire(WelfareEventType::DAILY_COMPARE_DATA_CHANGE);
}
