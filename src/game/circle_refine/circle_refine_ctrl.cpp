/*
 * The controller's lifetime is tied to its static Instance slot: the constructor claims it with
 * ReplaceFirst, the destructor releases it.
 */
#include "game/circle_refine/circle_refine_ctrl.h"

#include "runtime/singleton_slot.h"

CircleRefineCtrl* CircleRefineCtrl::Instance = nullptr;

CircleRefineCtrl::CircleRefineCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CircleRefineCtrl]:Attempt to create singleton twice!");
}

CircleRefineCtrl::~CircleRefineCtrl() { SingletonSlot::Release(Instance, this); }
