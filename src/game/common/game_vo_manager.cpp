#include "game/common/game_vo_manager.h"

#include "runtime/singleton_slot.h"

GameVoManager* GameVoManager::Instance = nullptr;

GameVoManager::GameVoManager() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GameVoManager]:Attempt to create singleton twice!");
}

GameVoManager::~GameVoManager() { SingletonSlot::Release(Instance, this); }
