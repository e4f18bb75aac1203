#pragma once
// The happy shopping cart: goods gathered into a cart and settled together at a discount that
// grows with the count of goods.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpHappyShopCartKind : public ActKindBase {
 public:
  explicit OpHappyShopCartKind(OperateActivityData& model) : model_(model) {}

  void InitHappyShopCartData();
  void SetHappyShopCartData(const OperateActData& d);
  void UpdateHappyShopCart(const OperateActResult& r);
  bool IsHappyShopCartNeedRemind();
  struct CartMoney {
    std::int64_t total = 0;
    std::int64_t discounted = 0;
    double shown_discount = 0;
  };
  CartMoney GetHappyShopCartCostMoneyInfo() const;
  int GetHappyShopCartRestCnt() const;
  int GetHappyShopCartHasCnt() const { return static_cast<int>(happy_shop_cart_data.shop_cart_list.size()); }
  int GetHappyShopCanInputCnt() const;
  const std::vector<int>& GetHappyShopCartListData() const { return happy_shop_cart_data.shop_cart_list; }
  const std::optional<HappyShopCartCfg>& GetHappyShopCartCfg() const { return happy_shop_cart_cfg; }
  // The goods of the schedule's ItemList, and one of them by its index.
  std::vector<HappyShopGood> GetHappyShopCartShopItemList() const;
  std::optional<HappyShopGood> GetHappyShopOneItemCfgByIdx(int idx) const;

 private:
  OperateActivityData& model_;
  std::optional<HappyShopCartCfg> happy_shop_cart_cfg;
  HappyShopCartData happy_shop_cart_data;
};
