/*
 * Maps a family of named entry points onto one set of handlers that take the variant number. The
 * named setters, updaters and reminder checks hold no logic of their own; each passes its number
 * on, so the variants behave alike. The state of variant n sits at index n - 1 of one array, and
 * the clear methods reach into that array directly.
 */
#pragma once
// The three plan variants of the continuous recharge (variant 1 to 3): one recharged amount
// measured against every plan's daily target. A configuration load builds a variant's record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpNewContiAddupChargeKind : public ActKindBase {
 public:
  explicit OpNewContiAddupChargeKind(OperateActivityData& model) : model_(model) {}

  void InitNewContinousAddupChargeData() { InitNewConti(1); }
  void InitNewContinousAddupChargeDataTwo() { InitNewConti(2); }
  void InitNewContinousAddupChargeDataThree() { InitNewConti(3); }
  void SetNewContinousAddupChargeData(const OperateActData& d) { SetNewConti(1, d); }
  void SetNewContinousAddupChargeDataTwo(const OperateActData& d) { SetNewConti(2, d); }
  void SetNewContinousAddupChargeDataThree(const OperateActData& d) { SetNewConti(3, d); }
  void UpdateNewContinousAddupCharge(const OperateActResult& r) { UpdateNewConti(1, r); }
  void UpdateNewContinousAddupChargeTwo(const OperateActResult& r) { UpdateNewConti(2, r); }
  void UpdateNewContinousAddupChargeThree(const OperateActResult& r) { UpdateNewConti(3, r); }
  bool IsNewContinousAddupCharNeedRemind() { return NewContiRemind(1); }
  bool IsNewContinousAddupCharNeedRemindTwo() { return NewContiRemind(2); }
  bool IsNewContinousAddupCharNeedRemindThree() { return NewContiRemind(3); }
  // Only the optional record is reset, so this variant's flags keep their last values. The index
  // is the variant less one: variant 1 is slot 0, variant 3 is slot 2.
  void ClearNewContinousAddupChargeData() { new_conti[0].record.reset(); }
  void ClearNewContinousAddupChargeDataTwo() { new_conti[1].record.reset(); }
  void ClearNewContinousAddupChargeDataThree() { new_conti[2].record.reset(); }
  // The variant's record; the plan (from 1); the tab labels; the per-plan flags.
  const std::optional<NewContiChargeState>& GetNewContiRecord(int variant) const;
  const NewContiChargePlan* GetNewContiPlan(int variant, int plan) const;
  std::vector<std::string> GetNewContiNameTab(int variant) const;
  const std::vector<int>& GetNewContiRemindFlags(int variant) const;
  static int NewContiActId(int variant);
  static int NewContiVariantOf(int act_id);

 private:
  struct NewContiVariant {
    // Empty until a load builds it and again after a clear, so readers must test it before use.
    std::optional<NewContiChargeState> record;
    // Starts as three zeros, so there are flags to read before a record exists.
    std::vector<int> flags{0, 0, 0};
  };
  void InitNewConti(int variant);
  void SetNewConti(int variant, const OperateActData& d);
  void UpdateNewConti(int variant, const OperateActResult& r);
  bool NewContiRemind(int variant);

  // Held by reference, so the model must outlive this object.
  OperateActivityData& model_;
  std::array<NewContiVariant, 3> new_conti;
};
