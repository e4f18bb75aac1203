#include "game/operate_activity/operate_activity_ctrl.h"

#include "runtime/singleton_slot.h"

OperateActivityCtrl* OperateActivityCtrl::Instance = nullptr;

OperateActivityCtrl::OperateActivityCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[OperateActivityCtrl] attempt to create singleton twice!");
}

OperateActivityCtrl::~OperateActivityCtrl() { SingletonSlot::Release(Instance, this); }
