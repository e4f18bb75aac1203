/*
 * Keeps the shop rows, the player's score and the boss numbers, all of which arrive in one server
 * record. The rows are optional so that no data, before the first record or after a clear, can be
 * told from an empty list, where nothing is left to buy.
 */
#pragma once
// The spend-score shop: goods by open-server day window bought with the score spending earns,
// and the temple bosses left.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpSpendScoreKind : public ActKindBase {
 public:
  explicit OpSpendScoreKind(OperateActivityData& model) : model_(model) {}

  void InitSpendScoreShopData(const OperateActData& d);
  void UpdateSpendScoreData(const OperateActResult& r);
  void ClearSpendScoreData();
  bool IsSpendScoreNeedRemind();
  const std::optional<std::vector<SpendScoreRow>>& GetSpendScoreShopData() const { return spend_score_shop_data; }
  std::int64_t GetOwnSpendScoreVal() const { return own_spend_score; }
  std::optional<int> GetAcientTempleBossInfo(int boss) const;

 private:
  OperateActivityData& model_;
  std::optional<std::vector<SpendScoreRow>> spend_score_shop_data;
  std::int64_t own_spend_score = 0;
  std::vector<int> acient_temple_boss_info;
};
