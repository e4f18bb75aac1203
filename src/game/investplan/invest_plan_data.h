#pragma once
// The invest plan as the server reports it: bought or not, the day it was bought and the fetch
// states of its day, VIP and power awards (row n at position n - 1; 2 fetched).
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/singleton_slot.h"

class SCGetInvestPlanGiftResp;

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
  void UpdataInvestPlanData(const SCGetInvestPlanGiftResp& msg);
  const InvestPlanState& GetData() const { return data_; }
  int GetBuyState() const { return data_.state == 1 ? 1 : 0; }
  int GetBuyDay() const { return data_.buyDay; }
  // The fetch state of row n (from 1); 0 past the server's list.
  int GetDayGiftState(int n) const { return StateAt(data_.dayGift, n); }
  int GetVipGiftState(int n) const { return StateAt(data_.vipGift, n); }
  int GetFightGiftState(int n) const { return StateAt(data_.fightGift, n); }
  // The fetch state of row n (from 1) of a list; 0 past the list.
  static int StateAt(const std::vector<int>& list, int n);
  // Days since purchase, the day of purchase counting 1; 0 before the purchase.
  int DaysSinceBuy() const;

  // A first-charge day fetched, and the plan not bought or an award the server lists not yet
  // fetched (a bought plan with empty lists is closed).
  bool GetInvestplanIconOpen() const;
  // 1 when bought and an award the server lists is unfetched and due: a day within the days since
  // purchase, a VIP row within the VIP grade, a power row within the battle power. An entry
  // without a table row is skipped.
  int CheckTips() const;

  // The table's rows: day numbers with their VIP grade (nothing for a day without a VIP award),
  // and the power thresholds.
  static int DayCount();
  static std::optional<int> VipOfDay(int day);
  static std::vector<std::int64_t> Powers();

 private:
  InvestPlanState data_;
};
