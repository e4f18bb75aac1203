/*
 * Offers one optional record of plans and days, built from configuration and then updated by
 * server payloads. Readers get it whole or one plan at a time, and clearing it turns later updates
 * into no-ops until init runs again.
 */
#pragma once
// The new continuous add-up charge: plans of days (only plan 1 is shown and counted).
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsNewContiAddupChargeKind : public ActKindBase {
 public:
  explicit BsNewContiAddupChargeKind(BackStageActivityData& model) : model_(model) {}

  void InitNewContinousAddupChargeData();
  void SetNewContinousAddupChargeData(const BsNewContiAddupData& d);
  void UpdateNewContinousAddupCharge(const BsNewContiAddupResult& r);
  const std::optional<BsNewContiAddupRec>& GetNewContinousAddupChargeData() const {
    return new_conti_addup_charge_data;
  }
  // The pointer leads into the stored record, so a new init or a clear leaves it dangling.
  const BsNewContiPlanRec* GetNewContinousAddupChargeAwards(int plan) const;
  bool IsNewContinousAddupCharNeedRemind() const;
  void ClearNewContinousAddupChargeData() { new_conti_addup_charge_data.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<BsNewContiAddupRec> new_conti_addup_charge_data;
};
