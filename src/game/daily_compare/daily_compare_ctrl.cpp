#include "game/daily_compare/daily_compare_ctrl.h"

#include "runtime/singleton_slot.h"

DailyCompareCtrl* DailyCompareCtrl::Instance = nullptr;

DailyCompareCtrl::DailyCompareCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[DailyCompareCtrl]:Attempt to create singleton twice!");
}

DailyCompareCtrl::~DailyCompareCtrl() { SingletonSlot::Release(Instance, this); }
