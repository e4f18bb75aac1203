#include "game/free_fashion/free_fashion_ctrl.h"

#include "runtime/singleton_slot.h"

FreeFashionCtrl* FreeFashionCtrl::Instance = nullptr;

FreeFashionCtrl::FreeFashionCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[FreeFashionCtrl]:Attempt to create singleton twice!");
}

FreeFashionCtrl::~FreeFashionCtrl() { SingletonSlot::Release(Instance, this); }
