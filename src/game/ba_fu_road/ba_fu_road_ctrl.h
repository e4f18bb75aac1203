#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BaFuRoadCtrl : public BaseController, public Singleton<BaFuRoadCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BaFuRoadCtrl] Attemp to create a singleton twice !";
};
