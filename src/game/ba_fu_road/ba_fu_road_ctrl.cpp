#include "game/ba_fu_road/ba_fu_road_ctrl.h"

#include "runtime/singleton_slot.h"

BaFuRoadCtrl* BaFuRoadCtrl::Instance = nullptr;

BaFuRoadCtrl::BaFuRoadCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[BaFuRoadCtrl] Attemp to create a singleton twice !");
}

BaFuRoadCtrl::~BaFuRoadCtrl() { SingletonSlot::Release(Instance, this); }
