#include "game/welfare/welfare_ctrl.h"

#include "runtime/singleton_slot.h"

WelfareCtrl* WelfareCtrl::Instance = nullptr;

WelfareCtrl::WelfareCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[WelfareCtrl]:Attempt to create singleton twice!");
}

WelfareCtrl::~WelfareCtrl() { SingletonSlot::Release(Instance, this); }
