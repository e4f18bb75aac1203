#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GuildCtrl : public BaseController, public Singleton<GuildCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildCtrl]:Attempt to create singleton twice!";
};
