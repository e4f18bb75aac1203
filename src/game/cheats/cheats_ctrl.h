/*
 * A controller that adds only a message constant to the shared controller and singleton bases.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CheatsCtrl : public BaseController, public Singleton<CheatsCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CheatsCtrl]:Attempt to create singleton twice!";
};
