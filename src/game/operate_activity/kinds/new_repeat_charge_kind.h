#pragma once
// The new repeat charge: the schedule's amount, cap and award options, and the server's owned
// and used counts.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpNewRepeatChargeKind : public ActKindBase {
 public:
  explicit OpNewRepeatChargeKind(OperateActivityData& model) : model_(model) {}

  void InitNewRepeatChargeData();
  void UpdateNewRepeatChargeData(const OperateActData& d);
  void UpdateNewRepeatChargeData(const OperateActResult& r);
  bool IsNewRepeatChargeNeedRemind();
  NewRepeatCounts GetNewRepeatChargeData() const;
  const std::optional<std::vector<NewRepeatOption>>& GetNewRepeatChargeAwards() const {
    return new_repeat_charge_awards_show;
  }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<NewRepeatOption>> new_repeat_charge_awards_show;
  std::optional<NewRepeatCounts> new_repeat_charge_data;
};
