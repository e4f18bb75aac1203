/*
 * Declares a singleton controller that owns the long-dun slot data, which is created and destroyed
 * together with it.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/long_dun/long_dun_data.h"
#include "runtime/singleton_slot.h"

class LongDunCtrl : public BaseController, public Singleton<LongDunCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LongDunCtrl]:Attempt to create singleton twice!";

 private:
  std::unique_ptr<LongDunData> data_ = std::make_unique<LongDunData>();
};
