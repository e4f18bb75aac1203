#include "game/common/ui_instance_mgr.h"

#include "runtime/singleton_slot.h"

UiInstanceMgr* UiInstanceMgr::Instance = nullptr;

UiInstanceMgr::UiInstanceMgr() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[UiInstanceMgr]:Attempt to create singleton twice!");
}

UiInstanceMgr::~UiInstanceMgr() { SingletonSlot::Release(Instance, this); }
