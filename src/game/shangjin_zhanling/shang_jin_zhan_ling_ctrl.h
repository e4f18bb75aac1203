/*
 * Declares a controller that adds only its duplicate-creation message; its behaviour comes from
 * BaseController and the Singleton base.
 */
#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ShangJinZhanLingCtrl : public BaseController,
                             public Singleton<ShangJinZhanLingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ShangJinZhanLingCtrl]:Attempt to create singleton twice!";
};
