#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include "runtime/singleton_slot.h"

CrossServiceZongHengDaLuCtrl* CrossServiceZongHengDaLuCtrl::Instance = nullptr;

CrossServiceZongHengDaLuCtrl::CrossServiceZongHengDaLuCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossServiceZongHengDaLuCtrl]:Attempt to create singleton twice!");
}

CrossServiceZongHengDaLuCtrl::~CrossServiceZongHengDaLuCtrl() { SingletonSlot::Release(Instance, this); }
