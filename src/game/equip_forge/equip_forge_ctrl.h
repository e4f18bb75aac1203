#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class EquipForgeCtrl : public BaseController, public Singleton<EquipForgeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipForgeCtrl] Attemp to create a singleton twice !";
};
