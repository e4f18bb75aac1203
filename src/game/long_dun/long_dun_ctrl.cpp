/*
 * Claims the controller's singleton slot on construction and gives it up on destruction, passing
 * the duplicate message along.
 */
#include "game/long_dun/long_dun_ctrl.h"

#include "runtime/singleton_slot.h"

LongDunCtrl* LongDunCtrl::Instance = nullptr;

LongDunCtrl::LongDunCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[LongDunCtrl]:Attempt to create singleton twice!");
}

LongDunCtrl::~LongDunCtrl() { SingletonSlot::Release(Instance, this); }
