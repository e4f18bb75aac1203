/*
 * Combines the controller base with a ReplaceFirst singleton and adds nothing but a message
 * constant.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CircleRefineCtrl : public BaseController, public Singleton<CircleRefineCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CircleRefineCtrl]:Attempt to create singleton twice!";
};
