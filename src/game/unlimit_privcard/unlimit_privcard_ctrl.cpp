#include "game/unlimit_privcard/unlimit_privcard_ctrl.h"

#include "runtime/singleton_slot.h"

UnlimitPrivcardCtrl* UnlimitPrivcardCtrl::Instance = nullptr;

UnlimitPrivcardCtrl::UnlimitPrivcardCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[UnlimitPrivcardCtrl]:Attempt to create singleton twice!");
}

UnlimitPrivcardCtrl::~UnlimitPrivcardCtrl() { SingletonSlot::Release(Instance, this); }
