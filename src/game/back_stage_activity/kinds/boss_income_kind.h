#pragma once
// Boss attack income and the defend-city bosses: rows read from the configuration when asked,
// with the text of their next refresh.
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsBossIncomeKind : public ActKindBase {
 public:
  explicit BsBossIncomeKind(BackStageActivityData& model) : model_(model) {}

  std::optional<std::vector<BsBossIncomeRow>> GetBossAtkIncomeData() const;
  std::string GetBossAtkIncomeRefreshTime(const std::vector<int>* times) const;
  // The defend-city bosses (absent without a configuration) and the refresh text of their times.
  std::optional<std::vector<BsBossIncomeRow>> GetDefendCityData() const;
  std::string GetDefendCityRefreshTime(const std::vector<int>* times) const;
  void ClearBossAtkIncome() {}

 private:
  std::optional<std::vector<BsBossIncomeRow>> BossRows(int act_id) const;
  std::string RefreshTimeText(int act_id, const std::vector<int>* times) const;

  BackStageActivityData& model_;
};
