#include "game/arena/arena_ctrl.h"

#include "runtime/singleton_slot.h"

ArenaCtrl* ArenaCtrl::Instance = nullptr;

ArenaCtrl::ArenaCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ArenaCtrl] Attemp to create a singleton twice !");
}

ArenaCtrl::~ArenaCtrl() { SingletonSlot::Release(Instance, this); }
