/*
 * Keeps the tiers and the day count as optionals, both empty until a record is accepted and again
 * after a clear. The tier list is handed out as the optional itself, for callers to test, while
 * the day count falls back to 1.
 */
#pragma once
// The add-up login: a ladder of tiers by the number of days logged in.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpAddupLoginKind : public ActKindBase {
 public:
  explicit OpAddupLoginKind(OperateActivityData& model) : model_(model) {}

  void InitAddupLoginData(const OperateActData& d);
  void UpdateAddupLoginData(const OperateActResult& r);
  void ClearAddupLoginData();
  bool IsAddupLoginNeedRemind();
  const std::optional<std::vector<AddupLoginTier>>& GetAddupLoginData() const { return addup_login_data; }
  int GetAddupLoginDayNum() const { return addup_login_day_num.value_or(1); }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<AddupLoginTier>> addup_login_data;
  std::optional<int> addup_login_day_num;
};
