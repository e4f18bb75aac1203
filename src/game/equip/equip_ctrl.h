#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class EquipCtrl : public BaseController, public Singleton<EquipCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipCtrl] Attemp to create a singleton twice !";
};
