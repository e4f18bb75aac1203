#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"

#include "runtime/singleton_slot.h"

OneYuanGiftCtrl* OneYuanGiftCtrl::Instance = nullptr;

OneYuanGiftCtrl::OneYuanGiftCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OneYuanGiftCtrl]:Attempt to create singleton twice!");
}

OneYuanGiftCtrl::~OneYuanGiftCtrl() { SingletonSlot::Release(Instance, this); }
