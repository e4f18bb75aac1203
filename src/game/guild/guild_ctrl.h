#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/guild/guild_data.h"
#include "runtime/singleton_slot.h"

class GuildCtrl : public BaseController, public Singleton<GuildCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildCtrl]:Attempt to create singleton twice!";

  GuildCtrl();
  ~GuildCtrl() override;

 private:
  std::unique_ptr<GuildData> data_;
};
