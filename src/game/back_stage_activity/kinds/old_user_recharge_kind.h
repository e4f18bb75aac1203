/*
 * Holds the recharge tiers and the recharged total for the page and the reminder. A data payload
 * fills both, a result then changes a single tier's state, and clearing unsets both. Results
 * therefore need data to have come first.
 */
#pragma once
// The returning players' add-up recharge tiers (category 1 only).
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserRechargeKind : public ActKindBase {
 public:
  explicit BsOldUserRechargeKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserRechargeRow {
    int idx = 0;
    std::int64_t money = 0;
    std::vector<ItemDataWrapper> awards;
    int state = 0;
  };
  void InitOldUserBackRechargeData(std::optional<int> is_back, const BsOldUserRechargeData& d);
  void UpdateOldUserBackRechargeData(const BsIdxStateResult& r);
  const std::optional<std::vector<OldUserRechargeRow>>& GetOldUserBackRechargeData() const {
    return olduserback_recharge_data;
  }
  // Reads 0 before data as well as for a real total of 0; the tier list's optional tells the two
  // apart.
  std::int64_t GetOldUserBackRechargeMoney() const { return olduserback_recharge_money.value_or(0); }
  bool IsOldUserBackRechargeNeedRemind() const;
  void ClearOldUserBackRechargeData() {
    olduserback_recharge_data.reset();
    olduserback_recharge_money.reset();
  }
  std::optional<std::vector<OldUserRechargeRow>> olduserback_recharge_data;
  std::optional<std::int64_t> olduserback_recharge_money;

 private:
  BackStageActivityData& model_;
};
