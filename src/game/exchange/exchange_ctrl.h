#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExchangeCtrl] Attemp to create a singleton twice !";
};
