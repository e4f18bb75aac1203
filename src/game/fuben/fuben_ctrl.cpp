#include "game/fuben/fuben_ctrl.h"

#include "runtime/singleton_slot.h"

FubenCtrl* FubenCtrl::Instance = nullptr;

FubenCtrl::FubenCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[FubenCtrl]:Attempt to create singleton twice!");
}

FubenCtrl::~FubenCtrl() { SingletonSlot::Release(Instance, this); }
