#pragma once
// The limited-activity feature as the unlock check reaches it: told when a timed back-stage
// activity closes. Not yet one of the listed controllers, so Instance stays null in a run.
#include <string_view>

#include "runtime/singleton_slot.h"

class LimitedActivityCtrl : public Singleton<LimitedActivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitedActivityCtrl] Attemp to create a singleton twice !";

  void CloseAct(int act_id);
};
