#pragma once
// The guild model, as far as other features ask it: the player's guild record.
#include <cstdint>
#include <string>
#include <utility>

#include "runtime/singleton_slot.h"

struct GuildInfo {
  std::int64_t guild_id = 0;  // 0: no guild
  std::string guild_name;
  std::int64_t guild_bankroll = 0;  // the guild's funds
};

class GuildData : public Singleton<GuildData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildData]:Attempt to create singleton twice!";

  // Never absent: a default record without a guild.
  const GuildInfo& GetGuildInfo() const { return guild_info; }
  void SetGuildInfo(GuildInfo info) { guild_info = std::move(info); }

  GuildInfo guild_info;
};
