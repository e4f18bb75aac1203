#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

#include "runtime/singleton_slot.h"

WangChengZhengBaCtrl* WangChengZhengBaCtrl::Instance = nullptr;

WangChengZhengBaCtrl::WangChengZhengBaCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[WangChengZhengBaCtrl]:Attempt to create singleton twice!");
}

WangChengZhengBaCtrl::~WangChengZhengBaCtrl() { SingletonSlot::Release(Instance, this); }
