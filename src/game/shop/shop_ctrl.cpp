#include "game/shop/shop_ctrl.h"

#include "engine/log.h"

void ShopCtrl::BuyItemFromStore(int shop_id, int count, int item, int flag) {
  if (!Instance) return;
  Log("ShopCtrl: buy ", count, " of store entry ", shop_id, " (item ", item, ")");
  Instance->last_buy_ = BuyRequest{shop_id, count, item, flag};
}
