/*
 * Declares a controller that adds only a singleton slot and its duplicate-instance text to
 * BaseController.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TitleCtrl : public BaseController, public Singleton<TitleCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TitleCtrl]:Attempt to create singleton twice!";
};
