#pragma once
// The defend city: only read, its boss lines come from the schedule, nothing from the server.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;

class OpDefendCityKind : public ActKindBase {
 public:
  explicit OpDefendCityKind(OperateActivityData& model) : model_(model) {}

  // The boss lines of the schedule's BossList; nothing without the schedule.
  std::optional<std::vector<DefendCityLine>> GetDefendCityData() const;
  static std::string GetDefendCityRefreshTime(const nlohmann::json& /*times*/) { return {}; }

 private:
  OperateActivityData& model_;
};
