/*
 * Keeps one optional record of the act's state: the setter takes the message, the getter lends the
 * stored optional by reference, and clearing empties it, so a reader has to test it for a value
 * first.
 */
#pragma once
// The continuous add-up charge: its days, their states and the extra award.
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsContiAddupChargeKind : public ActKindBase {
 public:
  explicit BsContiAddupChargeKind(BackStageActivityData& model) : model_(model) {}

  void SetContinousAddupChargeData(const BsContiAddupData& d);
  const std::optional<BsContiAddupRec>& GetContinousAddupChargeData() const { return conti_addup_charge_data; }
  int GetContinousAddupLessDay() const;
  bool IsContinousAddupCharNeedRemind() const;
  void ClearContinousAddupChargeData() { conti_addup_charge_data.reset(); }

 private:
  BackStageActivityData& model_;
  // Empty in a fresh object and again after a clear.
  std::optional<BsContiAddupRec> conti_addup_charge_data;
};
