#include "game/task/task_ctrl.h"

#include "runtime/singleton_slot.h"

TaskCtrl* TaskCtrl::Instance = nullptr;

TaskCtrl::TaskCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TaskCtrl]:Attempt to create singleton twice!");
}

TaskCtrl::~TaskCtrl() { SingletonSlot::Release(Instance, this); }
