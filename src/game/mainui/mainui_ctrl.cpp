#include "game/mainui/mainui_ctrl.h"

#include "runtime/singleton_slot.h"

MainuiCtrl* MainuiCtrl::Instance = nullptr;

MainuiCtrl::MainuiCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MainuiCtrl]:Attempt to create singleton twice!");
}

MainuiCtrl::~MainuiCtrl() { SingletonSlot::Release(Instance, this); }
