#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MapCtrl : public BaseController, public Singleton<MapCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MapCtrl] attempt to create singleton twice!";
};
