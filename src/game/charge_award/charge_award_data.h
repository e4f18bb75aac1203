#pragma once
// The charge-welfare states the HUD reads: charge-day awards, discount gifts and the daily
// double gift; each empty before its message.
#include <map>

#include "runtime/singleton_slot.h"

class ChargeAwardData : public Singleton<ChargeAwardData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeAwardData]:Attempt to create singleton twice!";

  void SetGiftStates(std::map<int, int> is_reward) { gift_states_ = std::move(is_reward); }
  void SetDiscountGiftData(std::map<int, int> states) { discount_gifts_ = std::move(states); }
  void SetDailyDoubleGiftBagIdx(int index) { daily_double_idx_ = index; }

  // `is_reward` of the charge-day award of that index, 0 without one.
  int GetGiftState(int index) const {
    auto it = gift_states_.find(index);
    return it == gift_states_.end() ? 0 : it->second;
  }
  // By gift index: 0 not bought, 1 bought and waiting, other values taken.
  const std::map<int, int>& GetDiscountGiftData() const { return discount_gifts_; }
  // The daily double gift bought today, 0 when none.
  int GetDailyDoubleGiftBagIdx() const { return daily_double_idx_; }

 private:
  std::map<int, int> gift_states_;
  std::map<int, int> discount_gifts_;
  int daily_double_idx_ = 0;
};
