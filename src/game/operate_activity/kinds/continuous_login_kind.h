#pragma once
// The continuous login: one strip of days, each with its normal awards and its VIP extra awards.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/login_award_item.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpContinuousLoginKind : public ActKindBase {
 public:
  explicit OpContinuousLoginKind(OperateActivityData& model) : model_(model) {}

  void InitContinuousLoginBaseInfo();
  void SetContinuousLoginGetGiftData(const OperateActData& d);
  void UpdateContinuousLoginData(const OperateActResult& r);
  void ClearContinuousLoginGetGiftData() { continuous_login_base_info.reset(); }
  bool IsContinuousLoginGetGiftNeedRemind();
  const std::optional<std::vector<ContinuousLoginDay>>& GetContinuousLoginBaseInfo() const {
    return continuous_login_base_info;
  }
  int GetContinuousLoginTimes() const { return continuous_login_times.value_or(1); }
  // Kind 1 the day's normal awards, any other its extra awards; nothing without the schedule,
  // the day or the list.
  std::optional<std::vector<LoginAwardItem>> GetContinuousLoginRewardData(int day, int kind) const;

 private:
  OperateActivityData& model_;
  std::optional<std::vector<ContinuousLoginDay>> continuous_login_base_info;
  std::optional<int> continuous_login_times;
};
