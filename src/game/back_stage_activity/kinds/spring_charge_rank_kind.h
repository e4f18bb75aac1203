/*
 * Declares the holder of a single ranking record, which exists from a successful initialisation
 * until the clear.
 */
#pragma once
// The spring charge ranking: its tiers, the ranked players and the player's own place.
#include <cstdint>
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsSpringChargeRankKind : public ActKindBase {
 public:
  explicit BsSpringChargeRankKind(BackStageActivityData& model) : model_(model) {}

  void InitSpringChargeRankData();
  void SetSpringChargeRankData(const BsSpringChargeRankData& data);
  const std::optional<BsSpringChargeRank>& GetSpringChargeRankData() const { return spring_charge_rank_data; }
  // Gives 0 when there is no record, so callers need not test for one first.
  int GetSpringChargeRankMyRank() const { return spring_charge_rank_data ? spring_charge_rank_data->my_rank : 0; }
  std::int64_t GetSpringChargeRankMyMoney() const {
    return spring_charge_rank_data ? spring_charge_rank_data->my_money : 0;
  }
  void ClearSpringChargeRank() { spring_charge_rank_data.reset(); }

 private:
  BackStageActivityData& model_;
  // Tiers, players and own place live in one optional, so a clear drops them together and none can
  // outlast the others.
  std::optional<BsSpringChargeRank> spring_charge_rank_data;
};
