#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OperateActivityCtrl : public BaseController, public Singleton<OperateActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OperateActivityCtrl] attempt to create singleton twice!";
};
