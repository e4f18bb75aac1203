/*
 * Declares a controller with nothing of its own beyond the singleton slot and its
 * duplicate-instance text.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TreasureChestCtrl : public BaseController, public Singleton<TreasureChestCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TreasureChestCtrl]:Attempt to create singleton twice!";
};
