#pragma once
#include <cstdint>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FengShanWarfareCtrl : public BaseController,
                            public Singleton<FengShanWarfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FengShanWarfareCtrl]:Attempt to create singleton twice!";
  static constexpr int kTakeTank = 1;
  static constexpr int kLeaveTank = 2;

  // Takes the tank of that object id (type 1) or leaves the one driven (type 2, no id).
  void GetFengShanWarfareTakeTank(int type, std::int64_t obj_id = 0);
};
