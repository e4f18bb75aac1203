/*
 * Defines the controller's static instance pointer, which its constructor claims through
 * SingletonSlot and its destructor gives back.
 */
#include "game/title/title_ctrl.h"

#include "runtime/singleton_slot.h"

TitleCtrl* TitleCtrl::Instance = nullptr;

TitleCtrl::TitleCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TitleCtrl]:Attempt to create singleton twice!");
}

TitleCtrl::~TitleCtrl() { SingletonSlot::Release(Instance, this); }
