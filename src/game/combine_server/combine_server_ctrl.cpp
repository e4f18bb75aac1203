#include "game/combine_server/combine_server_ctrl.h"

#include "runtime/singleton_slot.h"

CombineServerCtrl* CombineServerCtrl::Instance = nullptr;

CombineServerCtrl::CombineServerCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CombineServerCtrl]:Attempt to create singleton twice!");
}

CombineServerCtrl::~CombineServerCtrl() { SingletonSlot::Release(Instance, this); }
