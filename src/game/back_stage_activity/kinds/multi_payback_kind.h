/*
 * Keeps the payback stages and their claim counters behind read-only getters, with separate entry
 * points to initialise, replace and update them and a query for the reminder.
 */
#pragma once
// The multi-stage payback: stages claimed one by one, a fixed number of claims.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsMultiPaybackKind : public ActKindBase {
 public:
  explicit BsMultiPaybackKind(BackStageActivityData& model) : model_(model) {}

  void InitMultiPaybackData();
  void SetMultiPaybackData(const BsMultiPaybackData& d);
  void UpdateMultiPaybackData(const BsIdxStateResult& r);
  const std::optional<std::vector<BsMultiPaybackStage>>& GetMultiPaybackData() const { return multi_payback_; }
  int GetMultiPaybackRestAwarCnt() const { return multi_payback_rest_; }
  bool IsMultiPaybackNeedRemind() const;

 private:
  BackStageActivityData& model_;
  // An empty optional differs from a stored list with no stages, so callers of the getter must
  // test it before dereferencing.
  std::optional<std::vector<BsMultiPaybackStage>> multi_payback_;
  int multi_payback_rest_ = 3;
  int multi_payback_count_ = 3;
};
