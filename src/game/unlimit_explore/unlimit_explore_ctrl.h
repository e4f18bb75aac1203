#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class UnlimitExploreCtrl : public BaseController, public Singleton<UnlimitExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitExploreCtrl]:Attempt to create singleton twice!";
};
