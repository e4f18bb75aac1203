#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"

#include "runtime/singleton_slot.h"

ChiJiCtrl* ChiJiCtrl::Instance = nullptr;

ChiJiCtrl::ChiJiCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChiJiCtrl]:Attempt to create singleton twice!");
}

ChiJiCtrl::~ChiJiCtrl() { SingletonSlot::Release(Instance, this); }
