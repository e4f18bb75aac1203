#include "game/bag/small_gift_ctrl.h"

#include "runtime/singleton_slot.h"

SmallGiftCtrl* SmallGiftCtrl::Instance = nullptr;

SmallGiftCtrl::SmallGiftCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SmallGiftCtrl]:Attempt to create singleton twice!");
}

SmallGiftCtrl::~SmallGiftCtrl() { SingletonSlot::Release(Instance, this); }
