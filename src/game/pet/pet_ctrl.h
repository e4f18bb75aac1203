#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class PetCtrl : public BaseController, public Singleton<PetCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PetCtrl]:Attempt to create singleton twice!";
  PetCtrl();
  void UpGradePetlevel();
};
