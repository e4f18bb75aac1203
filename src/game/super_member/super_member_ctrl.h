#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SuperMemberCtrl : public BaseController, public Singleton<SuperMemberCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SuperMemberCtrl]:Attempt to create singleton twice!";
};
