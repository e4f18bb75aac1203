#include "game/guide/guide_ctrl.h"

#include "runtime/singleton_slot.h"

GuideCtrl* GuideCtrl::Instance = nullptr;

GuideCtrl::GuideCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[GuideCtrl] attempt to create singleton twice!");
}

GuideCtrl::~GuideCtrl() { SingletonSlot::Release(Instance, this); }
