#include "game/map/map_ctrl.h"

#include "runtime/singleton_slot.h"

MapCtrl* MapCtrl::Instance = nullptr;

MapCtrl::MapCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[MapCtrl] attempt to create singleton twice!");
}

MapCtrl::~MapCtrl() { SingletonSlot::Release(Instance, this); }
