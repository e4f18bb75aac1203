#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CollectTaskCtrl : public BaseController, public Singleton<CollectTaskCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CollectTaskCtrl] Attemp to create a singleton twice !";
};
