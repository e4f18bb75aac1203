/*
 * Declares the per-act ranking store, where a missing key stands for "not known" in each map.
 */
#pragma once
// The rankings: per open ranking act its tier list and the player's own rank, money and value.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsSportsRankKind : public ActKindBase {
 public:
  explicit BsSportsRankKind(BackStageActivityData& model) : model_(model) {}

  void InitSportsRankCfgData(int act_id);
  // Null until the act is initialised; the pointer is valid until the act is cleared.
  const std::vector<BsRankTier>* GetSportsRankCfgByActID(int act_id) const;
  void SetSportsRankMyRankByActID(const BsActData& data);
  // Returns 0 when the player has no rank.
  int GetSportsRankMyRankByActID(int act_id) const;
  std::optional<std::int64_t> GetSportsRankMyMoneyByActID(int act_id) const;
  std::optional<std::int64_t> GetSportsRankMyValuByActID(int act_id) const;
  void ClearSportsRankDataByActID(int act_id);

 private:
  BackStageActivityData& model_;
  // The four maps are filled independently, so an act may have tiers but no standing, or the
  // reverse.
  std::map<int, std::vector<BsRankTier>> sports_rank_cfg_t;
  std::map<int, int> sports_rank_my_ranks;
  std::map<int, std::int64_t> sports_rank_my_money;
  std::map<int, std::int64_t> sports_rank_my_value;
};
