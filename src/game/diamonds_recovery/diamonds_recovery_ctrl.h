#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class DiamondsRecoveryCtrl : public BaseController,
                             public Singleton<DiamondsRecoveryCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DiamondsRecoveryCtrl]:Attempt to create singleton twice!";
};
