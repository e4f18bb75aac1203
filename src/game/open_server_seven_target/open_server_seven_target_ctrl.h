#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OpenServerSevenTargetCtrl : public BaseController,
                                  public Singleton<OpenServerSevenTargetCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerSevenTargetCtrl] Attemp to create a singleton twice !";
};
