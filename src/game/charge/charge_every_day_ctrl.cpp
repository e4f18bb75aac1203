#include "game/charge/charge_every_day_ctrl.h"

#include "runtime/singleton_slot.h"

ChargeEveryDayCtrl* ChargeEveryDayCtrl::Instance = nullptr;

ChargeEveryDayCtrl::ChargeEveryDayCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChargeEveryDayCtrl]:Attempt to create singleton twice!");
}

ChargeEveryDayCtrl::~ChargeEveryDayCtrl() { SingletonSlot::Release(Instance, this); }
