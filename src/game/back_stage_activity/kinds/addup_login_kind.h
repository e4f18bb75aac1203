#pragma once
// The add-up login: tiers built when the data arrives, in configuration order.
#include <map>
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/kinds/kind_util.h"

class BsAddupLoginKind : public ActKindBase {
 public:
  explicit BsAddupLoginKind(BackStageActivityData& model) : model_(model) {}

  void InitAddupLoginData(const BsAddupLoginData& d);
  void UpdateAddupLoginData(const BsIdxStateResult& r);
  bool IsAddupLoginNeedRemind() const { return bs_kind::AnyTierClaimable(addup_login_data_); }
  void ClearAddupLoginData() {
    addup_login_data_.reset();
    addup_login_day_num.reset();
  }
  // In configuration order, keyed by position; none before data.
  const std::optional<std::map<int, BsTierRec>>& GetAddupLoginData() const { return addup_login_data_; }
  // The counted login days, 1 before data.
  int GetAddupLoginDayNum() const { return addup_login_day_num.value_or(1); }

 private:
  BackStageActivityData& model_;
  std::optional<std::map<int, BsTierRec>> addup_login_data_;
  std::optional<int> addup_login_day_num;
};
