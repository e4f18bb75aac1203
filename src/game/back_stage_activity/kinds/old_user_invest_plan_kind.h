#pragma once
// The returning players' invest plan (category 1 only).
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserInvestPlanKind : public ActKindBase {
 public:
  explicit BsOldUserInvestPlanKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserInvestRow {
    int idx = 0;
    int state = 0;
    std::vector<ItemDataWrapper> awards;
    int client_rank = 1;  // 2 claimable, 1 not reached, 0 fetched
  };
  struct OldUserInvestPlan {
    int charge_flg = 0;
    std::optional<std::int64_t> need_gold;
    std::vector<OldUserInvestRow> awards_info;
  };
  void SetOldUserInvestPlanData(std::optional<int> is_back, const BsOldUserInvestPlanData& d);
  void UpdateOldUserInvestPlanData(const BsIdxStateResult& r);
  const std::optional<OldUserInvestPlan>& GetOldUserInvestPlanData() const { return olduser_investplan_data; }
  // The rows as the page lists them: claimable, then not reached, then fetched, each by day.
  std::vector<OldUserInvestRow> GetOldUserInvestPlanAwardsData() const;
  // The plan's price in whole yuan from the configured diamonds; nothing without a price.
  std::optional<int> GetOldUserInvestPlanRmb() const;
  // The buy button: the price through the purchase step's whole-yuan check.
  bool BuyOldUserInvestPlan() const;
  bool IsOldUserInvestPlanNeedRemind() const;
  void ClearOldUserInvestPlanData() { olduser_investplan_data.reset(); }
  std::optional<OldUserInvestPlan> olduser_investplan_data;

 private:
  BackStageActivityData& model_;
};
