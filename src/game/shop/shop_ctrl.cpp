#include "game/shop/shop_ctrl.h"

#include "runtime/singleton_slot.h"

ShopCtrl* ShopCtrl::Instance = nullptr;

ShopCtrl::ShopCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ShopCtrl]:Attempt to create singleton twice!");
}

ShopCtrl::~ShopCtrl() { SingletonSlot::Release(Instance, this); }
