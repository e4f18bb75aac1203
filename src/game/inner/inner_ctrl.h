/*
 * Gives a controller one shared instance, with its own text for a second construction.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class InnerCtrl : public BaseController, public Singleton<InnerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[InnerCtrl]:Attempt to create singleton twice!";
};
