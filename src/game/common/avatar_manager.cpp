#include "game/common/avatar_manager.h"

#include "runtime/singleton_slot.h"

AvatarManager* AvatarManager::Instance = nullptr;

AvatarManager::AvatarManager() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[AvatarManager]:Attempt to create singleton twice!");
}

AvatarManager::~AvatarManager() { SingletonSlot::Release(Instance, this); }
