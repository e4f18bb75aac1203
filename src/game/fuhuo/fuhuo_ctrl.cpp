#include "game/fuhuo/fuhuo_ctrl.h"

#include "runtime/singleton_slot.h"

FuhuoCtrl* FuhuoCtrl::Instance = nullptr;

FuhuoCtrl::FuhuoCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[FuhuoCtrl]:Attempt to create singleton twice!");
}

FuhuoCtrl::~FuhuoCtrl() { SingletonSlot::Release(Instance, this); }
