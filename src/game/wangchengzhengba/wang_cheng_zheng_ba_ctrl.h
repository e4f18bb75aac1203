#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class WangChengZhengBaCtrl : public BaseController,
                             public Singleton<WangChengZhengBaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WangChengZhengBaCtrl]:Attempt to create singleton twice!";
};
