#include "game/guide/movie_guide_ctrl.h"

#include "runtime/singleton_slot.h"

MovieGuideCtrl* MovieGuideCtrl::Instance = nullptr;

MovieGuideCtrl::MovieGuideCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MovieGuideCtrl]:Attempt to create singleton twice!");
}

MovieGuideCtrl::~MovieGuideCtrl() { SingletonSlot::Release(Instance, this); }
