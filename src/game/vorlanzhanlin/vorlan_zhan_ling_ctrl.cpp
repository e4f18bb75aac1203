#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"

#include "runtime/singleton_slot.h"

VorlanZhanLingCtrl* VorlanZhanLingCtrl::Instance = nullptr;

VorlanZhanLingCtrl::VorlanZhanLingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[VorlanZhanLingCtrl]:Attempt to create singleton twice!");
}

VorlanZhanLingCtrl::~VorlanZhanLingCtrl() { SingletonSlot::Release(Instance, this); }
