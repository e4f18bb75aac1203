#pragma once
// The legendry reputation: personal tiers by money charged and the server-wide rank's names.
#include <string>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpLegendryReputationKind : public ActKindBase {
 public:
  explicit OpLegendryReputationKind(OperateActivityData& model) : model_(model) {}

  void InitLegendryReputationCfgInfo();
  void SetLegendryReputationData(const OperateActData& d);
  void UpdateLegendryReputationData(const OperateActResult& r);
  bool IsLegendryReputationNeedRemind();
  const LegendryReputationState& GetLegendryReputationState() const { return legendry; }
  std::string GetLegendryReputationNeddMinCond() const;
  std::string GetLegendryReputationMyMoney() const;
  std::string GetLegendryReputationMyRank() const;

 private:
  OperateActivityData& model_;
  LegendryReputationState legendry;
};
