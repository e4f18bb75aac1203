#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class InvestPlanCtrl : public BaseController, public Singleton<InvestPlanCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[InvestPlanCtrl]:Attempt to create singleton twice!";
};
