#include "game/quench_element/quench_element_ctrl.h"

#include "runtime/singleton_slot.h"

QuenchElementCtrl* QuenchElementCtrl::Instance = nullptr;

QuenchElementCtrl::QuenchElementCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[QuenchElementCtrl]:Attempt to create singleton twice!");
}

QuenchElementCtrl::~QuenchElementCtrl() { SingletonSlot::Release(Instance, this); }
