#include "game/tips/tips_ctrl.h"

#include "runtime/singleton_slot.h"

TipsCtrl* TipsCtrl::Instance = nullptr;

TipsCtrl::TipsCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TipsCtrl]:Attempt to create singleton twice!");
}

TipsCtrl::~TipsCtrl() { SingletonSlot::Release(Instance, this); }
