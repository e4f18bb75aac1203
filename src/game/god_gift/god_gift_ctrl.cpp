#include "game/god_gift/god_gift_ctrl.h"

#include "runtime/singleton_slot.h"

GodGiftCtrl* GodGiftCtrl::Instance = nullptr;

GodGiftCtrl::GodGiftCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GodGiftCtrl]:Attempt to create singleton twice!");
}

GodGiftCtrl::~GodGiftCtrl() { SingletonSlot::Release(Instance, this); }
