#include "game/offline_guaji/offline_gua_ji_ctrl.h"

#include "runtime/singleton_slot.h"

OfflineGuaJiCtrl* OfflineGuaJiCtrl::Instance = nullptr;

OfflineGuaJiCtrl::OfflineGuaJiCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OfflineGuaJiCtrl]:Attempt to create singleton twice!");
}

OfflineGuaJiCtrl::~OfflineGuaJiCtrl() { SingletonSlot::Release(Instance, this); }
