/*
 * Keeps the ladder in an optional that is filled when a record of the right kind meets a schedule,
 * so callers must test it before reading rows.
 */
#pragma once
// The addup charge award: the schedule's recharge tiers with the server's amount and states.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpAddupChargeAwardKind : public ActKindBase {
 public:
  explicit OpAddupChargeAwardKind(OperateActivityData& model) : model_(model) {}

  void SetAddupChargeAwardData(const OperateActData& d);
  void UpdateAddupChargeAwardData(const OperateActResult& r);
  const std::optional<AddupChargeAwardState>& GetAddupChargeAwardData() const { return addup_charge_award_data; }
  bool IsAddupChargeAwardNeedRemind();

 private:
  // Kept by reference: the model must outlive this object.
  OperateActivityData& model_;
  std::optional<AddupChargeAwardState> addup_charge_award_data;
};
