/*
 * Claims the shared instance slot on construction, under the ReplaceFirst policy, and releases it
 * on destruction.
 */
#include "game/inner/inner_ctrl.h"

#include "runtime/singleton_slot.h"

InnerCtrl* InnerCtrl::Instance = nullptr;

InnerCtrl::InnerCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[InnerCtrl]:Attempt to create singleton twice!");
}

InnerCtrl::~InnerCtrl() { SingletonSlot::Release(Instance, this); }
