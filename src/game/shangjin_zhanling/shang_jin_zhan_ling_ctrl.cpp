/*
 * Ties the controller's Instance pointer to the object's lifetime: construction claims the slot
 * under the ReplaceFirst policy, and destruction releases it.
 */
#include "game/shangjin_zhanling/shang_jin_zhan_ling_ctrl.h"

#include "runtime/singleton_slot.h"

ShangJinZhanLingCtrl* ShangJinZhanLingCtrl::Instance = nullptr;

ShangJinZhanLingCtrl::ShangJinZhanLingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ShangJinZhanLingCtrl]:Attempt to create singleton twice!");
}

ShangJinZhanLingCtrl::~ShangJinZhanLingCtrl() { SingletonSlot::Release(Instance, this); }
