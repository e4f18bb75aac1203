/*
 * Offers paired methods for the two variants, each pair forwarding to shared code or reading its
 * own slot. Slot 0 belongs to variant 1 and slot 1 to variant 2, so clearing one offer leaves the
 * other as it was.
 */
#pragma once
// The two real-money limited-goods offers (variant 1, 2): the offer's packs and the times it
// can still be bought.
#include <array>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;

class OpLimitGoodsKind : public ActKindBase {
 public:
  explicit OpLimitGoodsKind(OperateActivityData& model) : model_(model) {}

  void InitLimitGoodsInfo() { InitLimitGoods(1); }
  void InitLimitGoodsInfoTwo() { InitLimitGoods(2); }
  void SetLimitGoodsRestTime(const OperateActData& d) { SetLimitGoods(1, d); }
  void SetLimitGoodsRestTimeTwo(const OperateActData& d) { SetLimitGoods(2, d); }
  // Empties the packs and the count together, so the rest count getter goes back to its fallback.
  void ClearLimitGoodsData() { limit_goods[0] = {}; }
  void ClearLimitGoodsDataTwo() { limit_goods[1] = {}; }
  bool IsLimitGoodsNeedRemind() { return LimitGoodsRemind(1); }
  bool IsLimitGoodsNeedRemindTwo() { return LimitGoodsRemind(2); }
  const std::optional<std::vector<LimitGoodsOffer>>& GetLimitGoodsInfo() const { return limit_goods[0].rows; }
  const std::optional<std::vector<LimitGoodsOffer>>& GetLimitGoodsInfoTwo() const { return limit_goods[1].rows; }
  // 10 stands in until the server has sent a count; a received 0 is returned as 0.
  int GetLimitGoodsRestCount() const { return limit_goods[0].rest_time.value_or(10); }
  int GetLimitGoodsRestCountTwo() const { return limit_goods[1].rest_time.value_or(10); }

 private:
  struct LimitGoodsState {
    // Unset means no schedule was found, while an empty list means a schedule without rewards.
    std::optional<std::vector<LimitGoodsOffer>> rows;
    std::optional<int> rest_time;
  };
  void InitLimitGoods(int variant);
  void SetLimitGoods(int variant, const OperateActData& d);
  bool LimitGoodsRemind(int variant) const;

  OperateActivityData& model_;
  // Indexed by variant - 1; code that takes a variant must check it before indexing.
  std::array<LimitGoodsState, 2> limit_goods;
};
