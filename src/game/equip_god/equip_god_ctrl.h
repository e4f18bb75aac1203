#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class EquipGodCtrl : public BaseController, public Singleton<EquipGodCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipGodCtrl]:Attempt to create singleton twice!";
};
