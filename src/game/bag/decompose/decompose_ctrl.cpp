#include "game/bag/decompose/decompose_ctrl.h"

#include "runtime/singleton_slot.h"

DecomposeCtrl* DecomposeCtrl::Instance = nullptr;

DecomposeCtrl::DecomposeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[DecomposeCtrl]:Attempt to create singleton twice!");
}

DecomposeCtrl::~DecomposeCtrl() { SingletonSlot::Release(Instance, this); }
