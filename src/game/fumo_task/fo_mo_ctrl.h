#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FoMoCtrl : public BaseController, public Singleton<FoMoCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FoMoCtrl] attempt to create singleton twice!";
};
