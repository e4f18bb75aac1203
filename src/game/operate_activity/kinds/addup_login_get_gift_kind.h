/*
 * Splits the sign-in by source: the schedule gives the days and the two price parts, the server
 * gives the states, the login count and the make-up fields. The strip's optional also tells
 * whether the activity is set up; while it is empty, records are ignored and the reminder is off.
 */
#pragma once
// The sign-in: one strip of days; a missed day can be made up for a price that grows with each
// make-up.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/login_award_item.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpAddupLoginGetGiftKind : public ActKindBase {
 public:
  explicit OpAddupLoginGetGiftKind(OperateActivityData& model) : model_(model) {}

  void InitAddupLoginBaseInfo();
  void SetAddUpLoginGetGiftData(const OperateActData& d);
  void ClearAddupLoginGetGiftData();
  bool IsAddupLoginGetGiftNeedRemind();
  const std::optional<std::vector<AddupLoginDay>>& GetAddupLoginBaseInfo() const { return addup_login_base_info; }
  // Reads as 1 until a record has been accepted.
  int GetAddLoginTimes() const { return add_login_times.value_or(1); }
  std::optional<std::vector<LoginAwardItem>> GetLoginRewardData(int day) const;
  std::int64_t GetMakeupCost() const;
  int GetMakeupFlag() const { return makeup_flag; }
  int GetMakeupCnt() const { return makeup_cnt; }
  bool IsSevenDaysLoginShow() const;

 private:
  OperateActivityData& model_;
  std::optional<std::vector<AddupLoginDay>> addup_login_base_info;
  std::optional<int> add_login_times;
  int makeup_flag = 0;
  int makeup_cnt = 0;
  std::int64_t first_makeup_cost = 0;
  // Added to the price once for each make-up already done.
  std::int64_t spring_per_time_add_cost = 0;
};
