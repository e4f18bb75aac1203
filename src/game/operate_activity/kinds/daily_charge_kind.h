#pragma once
// The week-day daily recharge: the day's tiers and award variant from the schedule, the
// server's amount and states, and a dot a tab selection lowers.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpDailyChargeKind : public ActKindBase {
 public:
  explicit OpDailyChargeKind(OperateActivityData& model) : model_(model) {}

  void SetDailyChargeData(const OperateActData& d);
  void UpdateDailyChargeData(const OperateActResult& r);
  void ClearDailyChargeData() { daily_charge_data.reset(); }
  const std::optional<DailyChargeState>& GetDailyChargeData() const { return daily_charge_data; }
  bool IsDailyChargeNeedRemind();
  void ResetDailyChargeFirstFlag() { daily_charge_first = false; }

 private:
  OperateActivityData& model_;
  std::optional<DailyChargeState> daily_charge_data;
  bool daily_charge_first = false;
};
