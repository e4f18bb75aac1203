#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreCtrl] Attemp to create a singleton twice !";
};
