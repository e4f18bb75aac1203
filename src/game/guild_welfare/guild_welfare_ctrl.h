#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GuildWelfareCtrl : public BaseController, public Singleton<GuildWelfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildWelfareCtrl] Attemp to create a singleton twice !";
};
