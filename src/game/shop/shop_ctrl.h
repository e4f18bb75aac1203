#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ShopCtrl : public BaseController, public Singleton<ShopCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ShopCtrl]:Attempt to create singleton twice!";
};
