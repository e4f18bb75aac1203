#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"

#include "runtime/singleton_slot.h"

CombineServerSprintCtrl* CombineServerSprintCtrl::Instance = nullptr;

CombineServerSprintCtrl::CombineServerSprintCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CombineServerSprintCtrl]:Attempt to create singleton twice!");
}

CombineServerSprintCtrl::~CombineServerSprintCtrl() { SingletonSlot::Release(Instance, this); }
