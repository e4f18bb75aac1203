/*
 * Declares the holder of the shop's goods and score, both of which are empty until a server record
 * fills them and again after a clear.
 */
#pragma once
// The spend-score shop: the goods left and the score owned.
#include <cstdint>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsSpendScoreKind : public ActKindBase {
 public:
  explicit BsSpendScoreKind(BackStageActivityData& model) : model_(model) {}

  void InitSpendScoreShopData(const BsSpendScoreData& d);
  void UpdateSpendScoreData(const BsSpendScoreResult& r);
  const std::optional<std::vector<BsSpendScoreGoodsRec>>& GetSpendScoreShopData() const {
    return spend_score_shop_data;
  }
  // A score that was never received reads as 0.
  std::int64_t GetOwnSpendScoreVal() const { return own_spend_score.value_or(0); }
  bool IsSpendScoreNeedRemind() const;
  void ClearSpendScoreData() { spend_score_shop_data.reset(), own_spend_score.reset(); }

 private:
  BackStageActivityData& model_;
  // No value means no record was accepted yet; an empty list means nothing is left to buy.
  std::optional<std::vector<BsSpendScoreGoodsRec>> spend_score_shop_data;
  std::optional<std::int64_t> own_spend_score;
};
