#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OpenServiceAcitivityCtrl : public BaseController,
                                 public Singleton<OpenServiceAcitivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityCtrl]:Attempt to create singleton twice!";
};
