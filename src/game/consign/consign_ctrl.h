#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ConsignCtrl]:Attempt to create singleton twice!";
};
