#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ZhuangShengCtrl : public BaseController, public Singleton<ZhuangShengCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ZhuangShengCtrl]:Attempt to create singleton twice!";
};
