#pragma once
// The discount treasure: goods bought with ingots, each with a stock; a sold-out good leaves the
// list.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpDiscountTreasureKind : public ActKindBase {
 public:
  explicit OpDiscountTreasureKind(OperateActivityData& model) : model_(model) {}

  void InitDiscountTreasureData(const OperateActData& d);
  void UpdateDiscountTreasureData(const OperateActResult& r);
  void ClearDiscountTreasureData() { discount_treasure_data.reset(); }
  bool IsDiscountTreasureNeedRemind();
  const std::optional<std::vector<DiscountTreasureRow>>& GetDiscountTreasureData() const {
    return discount_treasure_data;
  }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<DiscountTreasureRow>> discount_treasure_data;
};
