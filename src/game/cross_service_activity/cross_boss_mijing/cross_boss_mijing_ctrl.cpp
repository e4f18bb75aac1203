#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"

#include "runtime/singleton_slot.h"

CrossBossMijingCtrl* CrossBossMijingCtrl::Instance = nullptr;

CrossBossMijingCtrl::CrossBossMijingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossBossMijingCtrl]:Attempt to create singleton twice!");
}

CrossBossMijingCtrl::~CrossBossMijingCtrl() { SingletonSlot::Release(Instance, this); }
