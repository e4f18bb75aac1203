#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossServiceZongHengDaLuCtrl : public BaseController,
                                     public Singleton<CrossServiceZongHengDaLuCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceZongHengDaLuCtrl]:Attempt to create singleton twice!";
};
