#include "game/wing/wing_ctrl.h"

#include "runtime/singleton_slot.h"

WingCtrl* WingCtrl::Instance = nullptr;

WingCtrl::WingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[WingCtrl]:Attempt to create singleton twice!");
}

WingCtrl::~WingCtrl() { SingletonSlot::Release(Instance, this); }
