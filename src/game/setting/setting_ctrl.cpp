#include "game/setting/setting_ctrl.h"

#include "runtime/singleton_slot.h"

SettingCtrl* SettingCtrl::Instance = nullptr;

SettingCtrl::SettingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SettingCtrl]:Attempt to create singleton twice!");
}

SettingCtrl::~SettingCtrl() { SingletonSlot::Release(Instance, this); }
