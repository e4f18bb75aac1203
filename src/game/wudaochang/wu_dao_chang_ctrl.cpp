#include "game/wudaochang/wu_dao_chang_ctrl.h"

#include "runtime/singleton_slot.h"

WuDaoChangCtrl* WuDaoChangCtrl::Instance = nullptr;

WuDaoChangCtrl::WuDaoChangCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[WuDaoChangCtrl]:Attempt to create singleton twice!");
}

WuDaoChangCtrl::~WuDaoChangCtrl() { SingletonSlot::Release(Instance, this); }
