#include "game/common/view_manager.h"

#include "runtime/singleton_slot.h"

ViewManager* ViewManager::Instance = nullptr;

ViewManager::ViewManager() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ViewManager]:Attempt to create singleton twice!");
}

ViewManager::~ViewManager() { SingletonSlot::Release(Instance, this); }
