#pragma once
// The invest plan as the server reports it: bought or not, the day it was bought and the fetch
// states of its day, VIP and power awards (row n at position n - 1; 2 fetched).
#include <cstdint>
#include <vector>

#include "runtime/singleton_slot.h"

struct InvestPlanState {
  int state = 0;  // 1 bought
  int buyDay = 0;
  std::vector<int> dayGift;
  std::vector<int> vipGift;
  std::vector<int> fightGift;
};

class InvestPlanData : public Singleton<InvestPlanData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[InvestPlanData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "NewInvestPlanCfg";
  static constexpr int kFetched = 2;

  void SetData(InvestPlanState data) { data_ = std::move(data); }
  const InvestPlanState& GetData() const { return data_; }
  int GetBuyState() const { return data_.state == 1 ? 1 : 0; }
  // The fetch state of row n (from 1) of a list; 0 past the list.
  static int StateAt(const std::vector<int>& list, int n);
  // Days since purchase, the day of purchase counting 1; 0 before the purchase.
  int DaysSinceBuy() const;

  // A first-charge day fetched, and the plan not bought or an award of it still to fetch.
  bool GetInvestplanIconOpen() const;
  // Bought, and a day award within the days since purchase, a VIP award within the VIP grade or
  // a power award within the battle power not fetched.
  int GetRemindNum() const;

  // The table's rows: day numbers with their VIP grade (0 none), and the power thresholds.
  static int DayCount();
  static int VipOfDay(int day);
  static std::vector<std::int64_t> Powers();

 private:
  InvestPlanState data_;
};
