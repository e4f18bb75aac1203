#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MovieGuideCtrl : public BaseController, public Singleton<MovieGuideCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MovieGuideCtrl]:Attempt to create singleton twice!";

  // Plays the movie guide of that id when none is playing (there are none yet).
  void StartGuide(int /*guide_id*/) {}
  // Whether a movie guide plays (none yet).
  bool IsGuiding() const { return false; }
};
