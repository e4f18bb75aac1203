#include "game/sysmsg/sys_msg_ctrl.h"

#include "runtime/singleton_slot.h"

SysMsgCtrl* SysMsgCtrl::Instance = nullptr;

SysMsgCtrl::SysMsgCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SysMsgCtrl]:Attempt to create singleton twice!");
}

SysMsgCtrl::~SysMsgCtrl() { SingletonSlot::Release(Instance, this); }
