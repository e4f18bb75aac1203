#include "game/bag/recycle/ju_xin_tai_ctrl.h"

#include "runtime/singleton_slot.h"

JuXinTaiCtrl* JuXinTaiCtrl::Instance = nullptr;

JuXinTaiCtrl::JuXinTaiCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[JuXinTaiCtrl]:Attempt to create singleton twice!");
}

JuXinTaiCtrl::~JuXinTaiCtrl() { SingletonSlot::Release(Instance, this); }
