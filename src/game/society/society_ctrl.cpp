#include "game/society/society_ctrl.h"

#include "runtime/singleton_slot.h"

SocietyCtrl* SocietyCtrl::Instance = nullptr;

SocietyCtrl::SocietyCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SocietyCtrl]:Attempt to create singleton twice!");
}

SocietyCtrl::~SocietyCtrl() { SingletonSlot::Release(Instance, this); }
