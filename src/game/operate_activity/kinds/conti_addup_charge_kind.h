#pragma once
// The continuous recharge: one ladder of days, each with its own target; the server decides
// every day's state, the first record builds the rows from the schedule.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpContiAddupChargeKind : public ActKindBase {
 public:
  explicit OpContiAddupChargeKind(OperateActivityData& model) : model_(model) {}

  void SetContinousAddupChargeData(const OperateActData& d);
  void ClearContinousAddupChargeData() { conti_addup_charge.reset(); }
  bool IsContinousAddupCharNeedRemind();
  const std::optional<ContiChargeState>& GetContinousAddupChargeData() const { return conti_addup_charge; }
  int GetContinousAddupLessDay() const;

 private:
  OperateActivityData& model_;
  std::optional<ContiChargeState> conti_addup_charge;
};
