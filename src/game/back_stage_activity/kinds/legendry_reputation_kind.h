/*
 * Keeps the tiers, rank rows, money and place of one act and turns them into display texts. The
 * config fills the lists first, then messages add states, names and the player's own values.
 */
#pragma once
// The legendary reputation, read by the national-day page: the personal tiers, the server-wide
// rank rows and the player's money and place. Everything stays after the act closes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLegendryReputationKind : public ActKindBase {
 public:
  explicit BsLegendryReputationKind(BackStageActivityData& model) : model_(model) {}

  // Row limit used until a config has been read; then the number of configured rank awards takes
  // over.
  static constexpr int kLegendryRankRows = 5;
  static constexpr std::int64_t kLegendryNeedMin = 5000;
  void InitLegendryReputationCfgInfo();
  void SetLegendryReputationData(const BsLegendryData& d);
  void UpdateLegendryReputationData(const BsIdxStateResult& r);
  bool IsLegendryReputationNeedRemind() const;
  // Left empty on purpose of the rule above: the values stay until the next init.
  void ClearLegendryReputationData() {}
  std::string GetLegendryReputationNeddMinCond() const;
  const std::optional<std::vector<BsLegendRankRow>>& GetLegendryReputationAllSerInfo() const { return legend_rank_; }
  const std::optional<std::vector<BsLegendTier>>& GetLegendryReputationPersonalInfo() const { return legend_tiers_; }
  std::string GetLegendryReputationMyMoney() const;
  // Reads 0 both before the first init and for a real amount of 0.
  std::int64_t GetLegendryReputationMyMoneyCnt() const { return legend_money_.value_or(0); }
  std::string GetLegendryReputationMyRank() const;

 private:
  BackStageActivityData& model_;
  // Money and place are unset only before the first init, which puts both at 0.
  std::optional<std::int64_t> legend_money_;
  std::optional<int> legend_place_;
  int legend_rows_ = kLegendryRankRows;
  std::optional<std::vector<BsLegendTier>> legend_tiers_;
  std::optional<std::vector<BsLegendRankRow>> legend_rank_;
};
