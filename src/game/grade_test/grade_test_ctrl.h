#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GradeTestCtrl : public BaseController, public Singleton<GradeTestCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GradeTestCtrl] Attemp to create a singleton twice !";
};
