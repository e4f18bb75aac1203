/*
 * Holds the latest spend ranking message as an optional record: a server payload fills it whole,
 * clearing empties it, and the page's settings are looked up through the model on demand.
 */
#pragma once
// The national spend ranking: names made valid UTF-8 on arrival.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsNationalSpendRankKind : public ActKindBase {
 public:
  explicit BsNationalSpendRankKind(BackStageActivityData& model) : model_(model) {}

  void InitNationalSpendRankData(const BsActData& a);
  // This act raises no reminder, whatever the ranking holds.
  bool IsNationalSpendRankNeedRemind() const { return false; }
  void ClearNationalSpendRankData() { nationalspendrank_info.reset(); }
  const nlohmann::json* GetNationalSpendRankCfg() const;
  const std::optional<BsNationalSpendRankInfo>& GetNationalSpendRankData() const { return nationalspendrank_info; }
  std::optional<BsNationalSpendRankInfo> nationalspendrank_info;

 private:
  BackStageActivityData& model_;
};
