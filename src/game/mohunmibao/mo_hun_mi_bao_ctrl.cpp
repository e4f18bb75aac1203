#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"

#include "runtime/singleton_slot.h"

MoHunMiBaoCtrl* MoHunMiBaoCtrl::Instance = nullptr;

MoHunMiBaoCtrl::MoHunMiBaoCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MoHunMiBaoCtrl]:Attempt to create singleton twice!");
}

MoHunMiBaoCtrl::~MoHunMiBaoCtrl() { SingletonSlot::Release(Instance, this); }
