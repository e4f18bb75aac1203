#include "game/scene/scene.h"

#include "runtime/singleton_slot.h"

Scene* Scene::Instance = nullptr;

Scene::Scene() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[Scene]:Attempt to create singleton twice!");
}

Scene::~Scene() { SingletonSlot::Release(Instance, this); }
