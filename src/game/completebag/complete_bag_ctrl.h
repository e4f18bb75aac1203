#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CompleteBagCtrl : public BaseController, public Singleton<CompleteBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CompleteBagCtrl]:Attempt to create singleton twice!";
};
