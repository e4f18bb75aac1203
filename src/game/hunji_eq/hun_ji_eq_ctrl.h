#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class HunJiEqCtrl : public BaseController, public Singleton<HunJiEqCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HunJiEqCtrl]:Attempt to create singleton twice!";
  // The number of super-soul equipment positions.
  static constexpr int kPositions = 8;

  HunJiEqCtrl();
  // While any position is still locked.
  bool IsShowHunJiEqBtn() const;
};
