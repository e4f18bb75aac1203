#pragma once
// The boss attack income: read from its schedule only, nothing comes from the server.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;

class OpBossAtkIncomeKind : public ActKindBase {
 public:
  explicit OpBossAtkIncomeKind(OperateActivityData& model) : model_(model) {}

  std::optional<std::vector<DefendCityLine>> GetBossAtkIncomeData() const;
  // The refresh text of one boss line's times of day.
  std::string GetBossAtkIncomeRefreshTime(const nlohmann::json& times);
  void ClearBossAtkIncome() {}

 private:
  OperateActivityData& model_;
};

void RegisterBossAtkIncomeSets(OperateActivityData& data);
