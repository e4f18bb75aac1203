#include "game/time_discount/time_discount_ctrl.h"

#include "runtime/singleton_slot.h"

TimeDiscountCtrl* TimeDiscountCtrl::Instance = nullptr;

TimeDiscountCtrl::TimeDiscountCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TimeDiscountCtrl]:Attempt to create singleton twice!");
}

TimeDiscountCtrl::~TimeDiscountCtrl() { SingletonSlot::Release(Instance, this); }
