#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/guild/guild_data.h"
#include "runtime/singleton_slot.h"

class SCSponsorshipMap;

class GuildCtrl : public BaseController, public Singleton<GuildCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildCtrl]:Attempt to create singleton twice!";

  GuildCtrl();
  ~GuildCtrl() override;

  // After the red-envelope list or a grab: an envelope nobody took lights the combine-server
  // button; otherwise the chat strip's tip counts the envelopes and opens the guild's grab tab.
  void CheckGuildRedBag();
  // Asks the maps guilds sponsor.
  static void GuildGuanMingMapInfo();
  void OnSponsorshipMap(const SCSponsorshipMap& msg);

 private:
  std::unique_ptr<GuildData> data_;
};
