#include "game/mydic/my_dic_ctrl.h"

#include "runtime/singleton_slot.h"

MyDicCtrl* MyDicCtrl::Instance = nullptr;

MyDicCtrl::MyDicCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MyDicCtrl]:Attempt to create singleton twice!");
}

MyDicCtrl::~MyDicCtrl() { SingletonSlot::Release(Instance, this); }
