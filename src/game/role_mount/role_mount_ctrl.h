/*
 * Declares a controller that adds only its singleton slot and message text to BaseController.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class RoleMountCtrl : public BaseController, public Singleton<RoleMountCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RoleMountCtrl]:Attempt to create singleton twice!";
};
