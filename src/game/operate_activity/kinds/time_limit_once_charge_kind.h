#pragma once
// The time-limited once charge: tiers priced in yuan from the schedule, each to pay, to claim
// or claimed by the server's states.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpTimeLimitOnceChargeKind : public ActKindBase {
 public:
  explicit OpTimeLimitOnceChargeKind(OperateActivityData& model) : model_(model) {}

  void InitTimeLimitOnceCharge();
  void SetTimeLimitOnceChargeData(const OperateActData& d);
  void SetTimeLimitOnceChargeData(const OperateActResult& r);
  void ClearTimeLimitOnceChargeData();
  bool IsTimeLimitOnceChargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetTimeLimitOnceData() const { return time_limit_once_charge_data; }

 private:
  void ApplyOnceChargeStates(const google::protobuf::RepeatedField<int>& states);

  OperateActivityData& model_;
  std::optional<std::vector<LadderTier>> time_limit_once_charge_data;
};
