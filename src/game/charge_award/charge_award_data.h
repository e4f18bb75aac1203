#pragma once
// The charge-welfare states as the server reports them: the daily recharge gift and the
// charge-day awards, the 648 gift, the discount gifts and the daily double gift. Every field is
// written only from a message; each is at its initial value before the first one.
#include <map>

#include "runtime/singleton_slot.h"

class ChargeAwardData : public Singleton<ChargeAwardData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeAwardData]:Attempt to create singleton twice!";
  static constexpr int kDiscountGifts = 3;

  // By award number: 0 the daily recharge gift, 1..n the charge-day awards; values as sent.
  void SetGiftStates(std::map<int, int> is_reward) { gift_states_ = std::move(is_reward); }
  void SetGift648State(int state, int money_state) {
    gift648_state_ = state;
    gift648_money_state_ = money_state;
  }
  void SetDiscountGiftData(std::map<int, int> states) { discount_gifts_ = std::move(states); }
  void SetDiscountGiftData(int can_buy, std::map<int, int> states) {
    has_discount_data_ = true;
    can_buy_giftbag_idx_ = can_buy;
    discount_gifts_ = std::move(states);
  }
  void SetDailyDoubleGiftBagIdx(int index) { daily_double_idx_ = index; }
  void SetDailyDoubleData(int index, int state) {
    daily_double_idx_ = index;
    daily_double_state_ = state;
  }

  // `is_reward` of the award of that number, 0 without one.
  int GetGiftState(int index) const {
    auto it = gift_states_.find(index);
    return it == gift_states_.end() ? 0 : it->second;
  }
  const std::map<int, int>& GetGiftData() const { return gift_states_; }
  // 0 not bought, 1 bought and waiting, 2 claimed; other values as sent.
  int GetGift648State() const { return gift648_state_; }
  // 0: the buy button is greyed and blocked.
  int GetGift648MoneyState() const { return gift648_money_state_; }
  // The next discount gift to buy; lower numbers count as bought, above 3 none is left.
  int GetDiscountGiftCanBuyIdx() const { return can_buy_giftbag_idx_; }
  // False before the first discount message: nothing can be bought yet.
  bool HasDiscountGiftData() const { return has_discount_data_; }
  // By gift number 1-3: 0 not bought, 1 bought and waiting, other values taken.
  const std::map<int, int>& GetDiscountGiftData() const { return discount_gifts_; }
  int GetDiscountGiftState(int gift) const {
    auto it = discount_gifts_.find(gift);
    return it == discount_gifts_.end() ? 0 : it->second;
  }
  // The daily double grade bought today (0 none) and its state (1 bought, 2 claimed).
  int GetDailyDoubleGiftBagIdx() const { return daily_double_idx_; }
  int GetDailyDoubleGiftBagState() const { return daily_double_state_; }

  // Lifetime recharge above 0 and the 648 gift claimed.
  bool IsShowEntryIcon() const;

 private:
  std::map<int, int> gift_states_;
  int gift648_state_ = 0;
  int gift648_money_state_ = 0;
  int can_buy_giftbag_idx_ = 0;
  bool has_discount_data_ = false;
  std::map<int, int> discount_gifts_;
  int daily_double_idx_ = 0;
  int daily_double_state_ = 0;
};
