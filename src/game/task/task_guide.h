#pragma once
// The automatic task run's switch: while it is on, a main task that arrives or completes is run
// at once (the console's "gmauto" flips it).
#include "runtime/singleton_slot.h"

class TaskGuide : public Singleton<TaskGuide, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TaskGuide]:Attempt to create singleton twice!";

  void SetGmAuto() { gm_auto_ = !gm_auto_; }
  bool GetGmAuto() const { return gm_auto_; }

 private:
  bool gm_auto_ = false;
};
