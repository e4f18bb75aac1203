#pragma once
// The discount payback gift bag: the count of bags bought, the whole state of the kind.
#include "game/common/activity_kind.h"

class OperateActivityData;
class OperateActData;

class OpDiscountPaybackGiftBagKind : public ActKindBase {
 public:
  explicit OpDiscountPaybackGiftBagKind(OperateActivityData& /*model*/) {}

  void SetDiscountPaybackGiftBag(const OperateActData& d);
  int GetDiscountPaybackGiftBagData() const { return discount_payback_gift_bag_data; }

 private:
  int discount_payback_gift_bag_data = 0;
};
