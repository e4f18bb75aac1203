#include "game/fumo_task/fo_mo_ctrl.h"

#include "runtime/singleton_slot.h"

FoMoCtrl* FoMoCtrl::Instance = nullptr;

FoMoCtrl::FoMoCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[FoMoCtrl] attempt to create singleton twice!");
}

FoMoCtrl::~FoMoCtrl() { SingletonSlot::Release(Instance, this); }
