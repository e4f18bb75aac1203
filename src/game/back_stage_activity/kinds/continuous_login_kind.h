/*
 * Keeps the day list and the login count together: init creates the list, data and results change
 * it, and clearing resets both, after which messages are ignored until init runs again.
 */
#pragma once
// The continuous login: its days, their two award states and the days logged in.
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsContinuousLoginKind : public ActKindBase {
 public:
  explicit BsContinuousLoginKind(BackStageActivityData& model) : model_(model) {}

  void InitContinuousLoginBaseInfo();
  void SetContinuousLoginGetGiftData(const BsContinuousLoginData& d);
  void UpdateContinuousLoginData(const BsContinuousLoginResult& r);
  const std::optional<std::vector<BsLoginDayRec>>& GetContinuousLoginBaseInfo() const {
    return continuous_login_base_info;
  }
  std::optional<std::vector<BsLoginAwardItem>> GetContinuousLoginRewardData(int day, int kind) const;
  bool IsContinuousLoginGetGiftNeedRemind() const;
  // The count returns to 1, not 0, as in a fresh object.
  void ClearContinuousLoginGetGiftData() { continuous_login_base_info.reset(), continuous_login_days = 1; }
  int GetContinuousLoginDays() const { return continuous_login_days; }

 private:
  BackStageActivityData& model_;
  // Absent means that init has not run since the last clear; empty means that it ran and found no
  // days.
  std::optional<std::vector<BsLoginDayRec>> continuous_login_base_info;
  int continuous_login_days = 1;
};
