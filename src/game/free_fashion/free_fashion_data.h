#pragma once
// The free fashions' and the direct-buy fashion's states from the last answer. A free record's
// state: 0 conditions not all met, 1 claimable, 2 claimed; its conditions' finish flags follow the
// table's order. The direct record: purchase award 0 not bought, 1 claimable, 2 claimed; return
// award 0 until given; the return period's end in epoch seconds.
#include <cstdint>
#include <vector>

#include "runtime/singleton_slot.h"

class SCFreeFashionDataBack;

struct FreeFashionRecord {
  int state = 0;
  std::vector<int> condData;  // finish_state of each condition
};

struct DirectFashionRecord {
  int buy_award_state = 0;
  int return_award_state = 0;
  std::int64_t rest_time = 0;
};

class FreeFashionData : public Singleton<FreeFashionData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FreeFashionData]:Attempt to create singleton twice!";

  void SetFreeFashionData(const SCFreeFashionDataBack& msg);
  const std::vector<FreeFashionRecord>& GetFreeFashionData() const { return free_fashion_data_; }
  const std::vector<DirectFashionRecord>& GetDirectFashionData() const { return direct_fashion_data_; }
  // Of the first direct record; 0 without one.
  int GetDirectFashionBuyState() const;
  int GetDirectFashionReturnState() const;
  std::int64_t GetDirectFashionRestTime() const;
  // While a free fashion is unclaimed, or the direct fashion's purchase award is unclaimed or its
  // return not yet given; false before any answer.
  bool IsShowFreeFashionIcon() const;
  // The return is due: the period is over for a bought fashion whose return was not given.
  bool ReturnDue(std::int64_t now) const;

 private:
  std::vector<FreeFashionRecord> free_fashion_data_;
  std::vector<DirectFashionRecord> direct_fashion_data_;
};
