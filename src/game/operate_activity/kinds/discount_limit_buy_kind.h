#pragma once
// The discount limit-buy: goods at a cut price, each with a stock; a sold-out good leaves the
// list.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpDiscountLimitBuyKind : public ActKindBase {
 public:
  explicit OpDiscountLimitBuyKind(OperateActivityData& model) : model_(model) {}

  void InitDiscountLimitShopData(const OperateActData& d);
  void UpdateDiscountLimitData(const OperateActResult& r);
  void ClearDiscountLimitData() { discount_limit_shop_data.reset(); }
  bool IsDiscountLimitNeedRemind();
  const std::optional<std::vector<DiscountLimitRow>>& GetDiscountLimitShopData() const {
    return discount_limit_shop_data;
  }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<DiscountLimitRow>> discount_limit_shop_data;
};
