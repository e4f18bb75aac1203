#include "game/investplan/invest_plan_ctrl.h"

#include "runtime/singleton_slot.h"

InvestPlanCtrl* InvestPlanCtrl::Instance = nullptr;

InvestPlanCtrl::InvestPlanCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[InvestPlanCtrl]:Attempt to create singleton twice!");
}

InvestPlanCtrl::~InvestPlanCtrl() { SingletonSlot::Release(Instance, this); }
