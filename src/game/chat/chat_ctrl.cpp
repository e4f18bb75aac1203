#include "game/chat/chat_ctrl.h"

#include "runtime/singleton_slot.h"

ChatCtrl* ChatCtrl::Instance = nullptr;

ChatCtrl::ChatCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChatCtrl]:Attempt to create singleton twice!");
}

ChatCtrl::~ChatCtrl() { SingletonSlot::Release(Instance, this); }
