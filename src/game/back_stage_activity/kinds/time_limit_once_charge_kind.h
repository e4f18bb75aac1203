#pragma once
// The one-off packs: each bought once, its state from the record or a purchase's answer.
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsTimeLimitOnceChargeKind : public ActKindBase {
 public:
  explicit BsTimeLimitOnceChargeKind(BackStageActivityData& model) : model_(model) {}

  void InitTimeLimitOnceCharge();
  void SetTimeLimitOnceChargeData(const BsOnceChargeData& d);
  const std::optional<std::vector<BsOncePackRec>>& GetTimeLimitOnceData() const { return time_limit_once_charge_data; }
  bool IsTimeLimitOnceChargeNeedRemind() const;
  void ClearTimeLimitOnceChargeData() { time_limit_once_charge_data.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<std::vector<BsOncePackRec>> time_limit_once_charge_data;
};
