#pragma once
// The day counts of the recharge and of the spending: days on which the sum reached its daily
// target, and the tiers those days unlock.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsDayNumKind : public ActKindBase {
 public:
  explicit BsDayNumKind(BackStageActivityData& model) : model_(model) {}

  void InitDayNumRechargeData(const BsDayNumData& d) {
    SetDayNum(BACK_STAGE_ACT_ID::DAY_NUM_CHARGE, day_num_charge_, d);
  }
  void UpdateDayNumRechargeData(const BsIdxStateResult& r) {
    UpdateDayNum(BACK_STAGE_ACT_ID::DAY_NUM_CHARGE, day_num_charge_, r);
  }
  bool IsDayNumRechargeNeedRemind() const { return IsDayNumNeedRemind(day_num_charge_); }
  void ClearDayNumChargeData() { day_num_charge_.tiers.reset(), day_num_charge_.days.reset(); }
  const std::optional<std::vector<BsDayNumTier>>& GetDayNumRechargeData() const { return day_num_charge_.tiers; }
  // The counted days, nothing while there is no tier list.
  std::optional<int> GetRechargeDayNum() const { return day_num_charge_.days; }
  std::int64_t GetDayRechargeNum() const { return day_num_charge_.today; }
  // The configuration's daily target; 1980 without a configuration.
  std::int64_t GetDayNumRechargeCntCond() const;
  void InitDayNumSpendData(const BsDayNumData& d) { SetDayNum(BACK_STAGE_ACT_ID::DAY_NUM_SPEND, day_num_spend_, d); }
  void UpdateDayNumSpendData(const BsIdxStateResult& r) {
    UpdateDayNum(BACK_STAGE_ACT_ID::DAY_NUM_SPEND, day_num_spend_, r);
  }
  bool IsDayNumSpendNeedRemind() const { return IsDayNumNeedRemind(day_num_spend_); }
  void ClearDayNumSpendData() { day_num_spend_.tiers.reset(), day_num_spend_.days.reset(); }
  const std::optional<std::vector<BsDayNumTier>>& GetDayNumSpendData() const { return day_num_spend_.tiers; }
  std::optional<int> GetSpendDayNum() const { return day_num_spend_.days; }
  std::int64_t GetDaySpendNum() const { return day_num_spend_.today; }
  static constexpr std::int64_t kDayNumRechargeCntCond = 1980;

 private:
  void SetDayNum(int act_id, BsDayNumState& s, const BsDayNumData& d);
  void UpdateDayNum(int act_id, BsDayNumState& s, const BsIdxStateResult& r);
  static bool IsDayNumNeedRemind(const BsDayNumState& s);

  BackStageActivityData& model_;
  BsDayNumState day_num_charge_, day_num_spend_;
};
