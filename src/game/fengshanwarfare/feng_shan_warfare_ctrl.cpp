#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"

#include "runtime/singleton_slot.h"

FengShanWarfareCtrl* FengShanWarfareCtrl::Instance = nullptr;

FengShanWarfareCtrl::FengShanWarfareCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[FengShanWarfareCtrl]:Attempt to create singleton twice!");
}

FengShanWarfareCtrl::~FengShanWarfareCtrl() { SingletonSlot::Release(Instance, this); }
