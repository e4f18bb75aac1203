#include "game/open_server_free_give/open_server_free_give_ctrl.h"

#include "runtime/singleton_slot.h"

OpenServerFreeGiveCtrl* OpenServerFreeGiveCtrl::Instance = nullptr;

OpenServerFreeGiveCtrl::OpenServerFreeGiveCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OpenServerFreeGiveCtrl] Attemp to create a singleton twice !");
}

OpenServerFreeGiveCtrl::~OpenServerFreeGiveCtrl() { SingletonSlot::Release(Instance, this); }
