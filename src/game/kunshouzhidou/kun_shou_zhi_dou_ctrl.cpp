#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"

#include "runtime/singleton_slot.h"

KunShouZhiDouCtrl* KunShouZhiDouCtrl::Instance = nullptr;

KunShouZhiDouCtrl::KunShouZhiDouCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[KunShouZhiDouCtrl]:Attempt to create singleton twice!");
}

KunShouZhiDouCtrl::~KunShouZhiDouCtrl() { SingletonSlot::Release(Instance, this); }
