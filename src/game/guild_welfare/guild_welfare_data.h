#pragma once
#include <string_view>

#include "runtime/singleton_slot.h"

class GuildWelfareData : public Singleton<GuildWelfareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildWelfareData] Attemp to create a singleton twice !";
  // The welfare button glows until it is pressed once in this run.
  int is_show_btn_eff = 1;
};
