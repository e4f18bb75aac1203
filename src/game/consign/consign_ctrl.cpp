#include "game/consign/consign_ctrl.h"

#include "runtime/singleton_slot.h"

ConsignCtrl* ConsignCtrl::Instance = nullptr;

ConsignCtrl::ConsignCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ConsignCtrl]:Attempt to create singleton twice!");
}

ConsignCtrl::~ConsignCtrl() { SingletonSlot::Release(Instance, this); }
