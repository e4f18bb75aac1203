/*
 * Holds two optional values with separate writers, the configured record and the server's count,
 * so a reader can tell an absent record from an empty one.
 */
#pragma once
// The repeat charge: its pack and the count of charges left.
#include <algorithm>
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsRepeatChargeKind : public ActKindBase {
 public:
  explicit BsRepeatChargeKind(BackStageActivityData& model) : model_(model) {}

  void SetRepeatChargeBaseData();
  // A negative count from the server is stored as 0.
  void SetRepeatChargeRestTime(const BsRestTimeData& d) { repeat_charge_rest_time = std::max(d.rest_time(), 0); }
  const std::optional<BsRepeatChargeRec>& GetRepeatChargeBaseData() const { return repeat_charge_data; }
  // Before the first count arrives this reads 10, while the reminder below takes the same gap as 0
  // and stays off.
  int GetRepeatChargeRestCount() const { return repeat_charge_rest_time.value_or(10); }
  bool IsRepeatChargeNeedRemind() const { return repeat_charge_rest_time.value_or(0) > 0; }
  void ClearRepeatChargeData() { repeat_charge_data.reset(), repeat_charge_rest_time.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<BsRepeatChargeRec> repeat_charge_data;
  std::optional<int> repeat_charge_rest_time;
};
