#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FengShanWarfareCtrl : public BaseController,
                            public Singleton<FengShanWarfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FengShanWarfareCtrl]:Attempt to create singleton twice!";
};
