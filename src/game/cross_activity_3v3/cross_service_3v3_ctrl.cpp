#include "game/cross_activity_3v3/cross_service_3v3_ctrl.h"

#include "runtime/singleton_slot.h"

CrossService3v3Ctrl* CrossService3v3Ctrl::Instance = nullptr;

CrossService3v3Ctrl::CrossService3v3Ctrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossService3v3Ctrl]:Attempt to create singleton twice!");
}

CrossService3v3Ctrl::~CrossService3v3Ctrl() { SingletonSlot::Release(Instance, this); }
