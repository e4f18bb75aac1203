#include "game/limit_giftbag/limit_gift_bag_ctrl.h"

#include "runtime/singleton_slot.h"

LimitGiftBagCtrl* LimitGiftBagCtrl::Instance = nullptr;

LimitGiftBagCtrl::LimitGiftBagCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[LimitGiftBagCtrl]:Attempt to create singleton twice!");
}

LimitGiftBagCtrl::~LimitGiftBagCtrl() { SingletonSlot::Release(Instance, this); }
