#include "game/hunji_eq/hun_ji_eq_ctrl.h"

#include "runtime/singleton_slot.h"

HunJiEqCtrl* HunJiEqCtrl::Instance = nullptr;

HunJiEqCtrl::HunJiEqCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[HunJiEqCtrl]:Attempt to create singleton twice!");
}

HunJiEqCtrl::~HunJiEqCtrl() { SingletonSlot::Release(Instance, this); }
