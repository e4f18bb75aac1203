#pragma once
// The new repeat charge: the charges owned and used, and the awards shown.
#include <vector>
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsNewRepeatChargeKind : public ActKindBase {
 public:
  explicit BsNewRepeatChargeKind(BackStageActivityData& model) : model_(model) {}

  void InitNewRepeatChargeData();
  void UpdateNewRepeatChargeData(const BsNewRepeatChargeData& d);
  // The record, or the stand-by record before any configuration.
  BsNewRepeatChargeRec GetNewRepeatChargeData() const {
    return new_repeat_charge_data.value_or(BsNewRepeatChargeRec{});
  }
  const std::vector<BsNewRepeatChargeAward>& GetNewRepeatChargeAwards() const { return new_repeat_charge_awards_show; }
  bool IsNewRepeatChargeNeedRemind() const {
    return new_repeat_charge_data && new_repeat_charge_data->used_cnt < new_repeat_charge_data->own_cnt;
  }

 private:
  BackStageActivityData& model_;
  std::optional<BsNewRepeatChargeRec> new_repeat_charge_data;
  std::vector<BsNewRepeatChargeAward> new_repeat_charge_awards_show;
};
