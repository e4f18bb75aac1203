#pragma once
// Today's daily competition from the last answers: its id (1 until the first answer), the
// direct-buy gift's state, the discount gifts bought, the role's place and score, the ranking.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

struct DailyCompareRankEntry {
  int rank = 0;
  std::string role_name;  // valid UTF-8, not escaped
};

class DailyCompareData : public Singleton<DailyCompareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DailyCompareData]:Attempt to create singleton twice!";

  struct State {
    int compareId = 1;
    int giftbag_state = 0;
    int discount_gift_buy_num = 0;
    int my_rank = 0;
    std::int64_t my_score = 0;
    std::vector<DailyCompareRankEntry> rank_list;
  };
  // A purchase count below 0 is refused with one log line; the stored count stays.
  void SetDailyCompareData(State state);
  void SetDailyCompareAwardResult(int giftbag_state, int discount_gift_buy_num);

  int GetDailyCompareId() const { return state_.compareId; }
  // Stores the id and fires DAILY_COMPARE_DATA_CHANGE.
  void SetDailyCompareId(int id);
  int GetGiftBagState() const { return state_.giftbag_state; }
  int GetDiscountGiftBuyNum() const { return state_.discount_gift_buy_num; }
  std::pair<int, std::int64_t> GetMyRankData() const { return {state_.my_rank, state_.my_score}; }
  const std::vector<DailyCompareRankEntry>& GetDailyCompareRankList() const { return state_.rank_list; }

  // 1 while the gift button's attention effect shows; the window clears it once the gift panel
  // opened.
  int isShowBtnEff = 1;

 private:
  State state_;
};
