#pragma once
// The new charge and spend ranks: the player's place, amount and special award, kept from the
// schedule's storing until the act closes; the tiers and the special award come from the
// schedule. A claim of the special award is answered by fresh data.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpNewRankKind : public ActKindBase {
 public:
  explicit OpNewRankKind(OperateActivityData& model) : model_(model) {}

  void InitNewChargeRank();
  void InitNewSpendRank();
  void SetNewChargeRankData(const OperateActData& d) { SetNewRank(d, new_charge_rank); }
  void SetNewSpendRankData(const OperateActData& d) { SetNewRank(d, new_spend_rank); }
  const std::optional<NewRankData>& GetNewChargeRankData() const { return new_charge_rank.data; }
  const std::optional<NewRankData>& GetNewSpendRankData() const { return new_spend_rank.data; }
  const NewRankAwards& GetNewChargeRankAwards() const { return new_charge_rank.awards; }
  const NewRankAwards& GetNewSpendRankAwards() const { return new_spend_rank.awards; }
  void ClearNewChargeRankData() { new_charge_rank = {}; }
  void ClearNewSpendRankData() { new_spend_rank = {}; }
  bool IsNewChargeRankNeedRemind() { return NewRankRemind(new_charge_rank); }
  bool IsNewSpendRankNeedRemind() { return NewRankRemind(new_spend_rank); }

 private:
  struct NewRankState {
    std::optional<NewRankData> data;
    NewRankAwards awards;
  };
  void InitNewRank(int act_id, NewRankState& s);
  static void SetNewRank(const OperateActData& d, NewRankState& s);
  static bool NewRankRemind(const NewRankState& s) { return s.data && s.data->my_fetch_state == 1; }

  OperateActivityData& model_;
  NewRankState new_charge_rank;
  NewRankState new_spend_rank;
};
