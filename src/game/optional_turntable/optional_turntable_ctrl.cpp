#include "game/optional_turntable/optional_turntable_ctrl.h"

#include "runtime/singleton_slot.h"

OptionalTurntableCtrl* OptionalTurntableCtrl::Instance = nullptr;

OptionalTurntableCtrl::OptionalTurntableCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[OptionalTurntableCtrl]:Attempt to create singleton twice!");
}

OptionalTurntableCtrl::~OptionalTurntableCtrl() { SingletonSlot::Release(Instance, this); }
