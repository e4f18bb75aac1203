#pragma once
// The happy-shopping cart: the goods and count discounts of the configuration, and the cart as
// the server reports it (adds and removes from results, the rest from data).
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsHappyShopCartKind : public ActKindBase {
 public:
  explicit BsHappyShopCartKind(BackStageActivityData& model) : model_(model) {}

  void InitHappyShopCartData();
  void SetHappyShopCartData(const BsHappyCartData& d);
  void UpdateHappyShopCart(const BsHappyCartResult& r);
  bool IsHappyShopCartNeedRemind() const;
  void ClearHappyShopCartData() {}
  const std::optional<BsHapShopCartCfg>& GetHappyShopCartCfg() const { return happy_cart_cfg_; }
  // The ItemList; null without configuration.
  const std::vector<BsHapShopGood>* GetHappyShopCartShopItemList() const {
    return happy_cart_cfg_ && happy_cart_cfg_->items ? &*happy_cart_cfg_->items : nullptr;
  }
  BsHapShopCost GetHappyShopCartCostMoneyInfo() const;
  int GetHappyShopCartRestCnt() const;
  int GetHappyShopCartHasCnt() const { return static_cast<int>(happy_cart_.shop_cart_list.size()); }
  int GetHappyShopCanInputCnt() const;
  const std::vector<int>& GetHappyShopCartListData() const { return happy_cart_.shop_cart_list; }
  const BsHapShopGood* GetHappyShopOneItemCfgByIdx(int pos) const;

 private:
  BackStageActivityData& model_;
  std::optional<BsHapShopCartCfg> happy_cart_cfg_;
  BsHapShopCartData happy_cart_;
};
