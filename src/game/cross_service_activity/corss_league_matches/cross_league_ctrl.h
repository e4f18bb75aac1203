#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossLeagueCtrl : public BaseController, public Singleton<CrossLeagueCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLeagueCtrl]:Attempt to create singleton twice!";
};
