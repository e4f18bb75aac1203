#include "game/collect_task/collect_task_ctrl.h"

#include "runtime/singleton_slot.h"

CollectTaskCtrl* CollectTaskCtrl::Instance = nullptr;

CollectTaskCtrl::CollectTaskCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CollectTaskCtrl] Attemp to create a singleton twice !");
}

CollectTaskCtrl::~CollectTaskCtrl() { SingletonSlot::Release(Instance, this); }
