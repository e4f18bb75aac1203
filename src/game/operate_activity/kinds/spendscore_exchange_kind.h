/*
 * Holds the exchange goods, their payback tiers and the player's score, with the goods present as
 * soon as the config is read, before any server counts arrive. The score is nullopt until either
 * initialization or an accepted record sets it. GetSpendscoreExchangeAwardsInfo returns a fresh
 * vector, while the goods getter returns a reference.
 */
#pragma once
// The score exchange with its recharge paybacks: goods bought with spend score, and payback
// tickets by recharge tier.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;

class OpSpendscoreExchangeKind : public ActKindBase {
 public:
  explicit OpSpendscoreExchangeKind(OperateActivityData& model) : model_(model) {}

  void InitSpendscoreExchage();
  void SetSpendscoreExchageData(const OperateActData& d);
  void ClearSpendscoreExchageData();
  bool IsSpnedscoreExchangeNeedRemind();
  const std::optional<std::vector<SpendscoreExchRow>>& GetSpendscoreExchangeItemData() const {
    return spendscore_exchange_item_data;
  }
  std::optional<std::int64_t> GetOwnExchangeSpendscoreNum() const { return own_exchange_spendscore_num; }
  std::vector<SpendscoreExchLine> GetSpendscoreExchangeAwardsInfo() const;

 private:
  OperateActivityData& model_;
  // InitSpendscoreExchage and ClearSpendscoreExchageData destroy the vector inside, so a caller
  // must not keep references to rows across them.
  std::optional<std::vector<SpendscoreExchRow>> spendscore_exchange_item_data;
  std::vector<SpendscoreExchTier> spendscore_exchange_awards_info;
  std::optional<std::int64_t> own_exchange_spendscore_num;
};
