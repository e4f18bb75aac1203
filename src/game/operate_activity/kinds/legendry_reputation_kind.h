/*
 * Holds one state object that init builds from the schedule and that server data and results then
 * fill in. The getters expose that state directly, while the text methods format its numbers for
 * display.
 */
#pragma once
// The legendry reputation: personal tiers by money charged and the server-wide rank's names.
#include <string>
#include <vector>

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
  // The getters return references to live state, not copies. Init replaces the tiers and ranks, so
  // a reference to a single element must not be kept across it.
  const LegendryReputationState& GetLegendryReputationState() const { return legendry; }
  const std::vector<LegendryReputationState::Rank>& GetLegendryReputationAllSerInfo() const {
    return legendry.allserver_rank;
  }
  const std::vector<LegendryReputationState::Personal>& GetLegendryReputationPersonalInfo() const {
    return legendry.personal;
  }
  std::string GetLegendryReputationNeddMinCond() const;
  std::string GetLegendryReputationMyMoney() const;
  std::string GetLegendryReputationMyRank() const;

 private:
  OperateActivityData& model_;
  // Init sets rank_max_cnt to the length of allserver_rank, and the two must stay equal for the
  // rank text to be right.
  LegendryReputationState legendry;
};
