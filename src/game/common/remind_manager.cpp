#include "game/common/remind_manager.h"

#include "runtime/singleton_slot.h"

RemindManager* RemindManager::Instance = nullptr;

RemindManager::RemindManager() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RemindManager]:Attempt to create singleton twice!");
}

RemindManager::~RemindManager() { SingletonSlot::Release(Instance, this); }
