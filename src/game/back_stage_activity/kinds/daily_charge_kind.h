#pragma once
// The daily recharge: the current tier of the act's gold ladder and its claim state.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsDailyChargeKind : public ActKindBase {
 public:
  explicit BsDailyChargeKind(BackStageActivityData& model) : model_(model) {}
  static void Register(BackStageActivityData& model);

  void SetDailyChargeData(const BsDailyRechargeData& data, int cmd_id);
  const std::optional<BsDailyChargeState>& GetDailyChargeData() const { return daily_charge_data; }
  bool IsDailyChargeNeedRemind();
  void ClearDailyChargeData() { daily_charge_data.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<BsDailyChargeState> daily_charge_data;
  bool daily_charge_first = false;
};
