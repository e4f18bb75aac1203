/*
 * Holds the schedule half and the server half in separate optionals, so either can be there
 * without the other, and a clear empties both.
 */
#pragma once
// The repeat charge: the schedule's amount and awards, and the charges the server says are left.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpRepeatChargeKind : public ActKindBase {
 public:
  explicit OpRepeatChargeKind(OperateActivityData& model) : model_(model) {}

  void SetRepeatChargeBaseData();
  void SetRepeatChargeRestTime(const OperateActData& d);
  void SetRepeatChargeRestTime(const OperateActResult& r);
  void ClearRepeatChargeData();
  bool IsRepeatChargeNeedRemind();
  const std::optional<RepeatChargeBase>& GetRepeatChargeBaseData() const { return repeat_charge_data; }
  // Reports 10 until the server has sent a count and again after a clear; a count of 0 that was
  // really sent stays 0.
  int GetRepeatChargeRestCount() const { return repeat_charge_rest_time.value_or(10); }

 private:
  OperateActivityData& model_;
  std::optional<RepeatChargeBase> repeat_charge_data;
  std::optional<int> repeat_charge_rest_time;
};
