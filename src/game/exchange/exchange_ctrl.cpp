#include "game/exchange/exchange_ctrl.h"

#include "runtime/singleton_slot.h"

ExchangeCtrl* ExchangeCtrl::Instance = nullptr;

ExchangeCtrl::ExchangeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ExchangeCtrl] Attemp to create a singleton twice !");
}

ExchangeCtrl::~ExchangeCtrl() { SingletonSlot::Release(Instance, this); }
