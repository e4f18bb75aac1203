#pragma once
// The spend-score exchange: entries priced in spend score that grant payback tickets (a recharge
// of an amount paid back at a rate), and the tickets held.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsSpendExchangeKind : public ActKindBase {
 public:
  explicit BsSpendExchangeKind(BackStageActivityData& model) : model_(model) {}

  void InitSpendscoreExchage();
  void SetSpendscoreExchageData(const BsSpendscoreExchData& d);
  const std::optional<std::vector<BsSpendscoreExchItem>>& GetSpendscoreExchangeItemData() const {
    return spendscore_exch_items_;
  }
  std::int64_t GetOwnExchangeSpendscoreNum() const { return spendscore_exch_score_; }
  // One row per payback rate, in Awards order and each entry's rate order.
  std::vector<BsSpendscoreExchItem> GetSpendscoreExchangeAwardsInfo() const;
  bool IsSpnedscoreExchangeNeedRemind() const;
  void ClearSpendscoreExchageData() { spendscore_exch_items_.reset(), spendscore_exch_awards_.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<std::vector<BsSpendscoreExchItem>> spendscore_exch_items_;
  std::optional<std::vector<BsSpendscoreAward>> spendscore_exch_awards_;
  std::int64_t spendscore_exch_score_ = 0;
};
