/*
 * Holds the charge and the spend ranking side by side, each as an optional record and an optional
 * award list. The public functions are thin wrappers that bind one ranking's act id and members to
 * the shared private helpers, so a rule changed in a helper changes for both.
 */
#pragma once
// The new charge and spend rankings: one rule set, a record and an award list each.
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsNewRankKind : public ActKindBase {
 public:
  explicit BsNewRankKind(BackStageActivityData& model) : model_(model) {}

  void InitNewChargeRank() { InitNewRank(ID_NEW_CHARGE_RANK, new_charge_rank_data, new_charge_rank_awards); }
  void SetNewChargeRankData(const BsNewRankData& data) { SetNewRank(new_charge_rank_data, data); }
  // Drops the record and the awards together. Server data that arrives afterwards is ignored until
  // the ranking is initialised again.
  void ClearNewChargeRankData() { new_charge_rank_data.reset(), new_charge_rank_awards.reset(); }
  // The null test comes first, so a missing record means no reminder; otherwise a fetch state of 1
  // raises it.
  bool IsNewChargeRankNeedRemind() const { return new_charge_rank_data && new_charge_rank_data->my_fetch_state == 1; }
  const std::optional<BsNewRankRecord>& GetNewChargeRankData() const { return new_charge_rank_data; }
  const std::optional<BsNewRankAwards>& GetNewChargeRankAwards() const { return new_charge_rank_awards; }
  void InitNewSpendRank() { InitNewRank(ID_NEW_SPEND_RANK, new_spend_rank_data, new_spend_rank_awards); }
  void SetNewSpendRankData(const BsNewRankData& data) { SetNewRank(new_spend_rank_data, data); }
  void ClearNewSpendRankData() { new_spend_rank_data.reset(), new_spend_rank_awards.reset(); }
  bool IsNewSpendRankNeedRemind() const { return new_spend_rank_data && new_spend_rank_data->my_fetch_state == 1; }
  const std::optional<BsNewRankRecord>& GetNewSpendRankData() const { return new_spend_rank_data; }
  const std::optional<BsNewRankAwards>& GetNewSpendRankAwards() const { return new_spend_rank_awards; }

 private:
  static constexpr int ID_NEW_CHARGE_RANK = BACK_STAGE_ACT_ID::NEW_CHARGE_RANK;
  static constexpr int ID_NEW_SPEND_RANK = BACK_STAGE_ACT_ID::NEW_SPEND_RANK;
  // The record and awards passed in must be the pair that belongs to act_id, as nothing here
  // checks the match.
  void InitNewRank(int act_id, std::optional<BsNewRankRecord>& rec, std::optional<BsNewRankAwards>& awards);
  // Static because it works on the given record alone and needs nothing from the model.
  static void SetNewRank(std::optional<BsNewRankRecord>& rec, const BsNewRankData& data);

  BackStageActivityData& model_;
  std::optional<BsNewRankRecord> new_charge_rank_data;
  std::optional<BsNewRankAwards> new_charge_rank_awards;
  std::optional<BsNewRankRecord> new_spend_rank_data;
  std::optional<BsNewRankAwards> new_spend_rank_awards;
};
