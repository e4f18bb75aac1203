#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FuhuoCtrl]:Attempt to create singleton twice!";
};
