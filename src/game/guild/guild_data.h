#pragma once
// The guild model, as far as other features ask it: the player's guild record, the maps guilds
// hold and the guild's red-envelope list.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/equip_forge/slot_forge_report.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

struct GuildInfo {
  std::int64_t guild_id = 0;  // 0: no guild
  std::string guild_name;
  std::int64_t guild_bankroll = 0;  // the guild's funds
  int guild_level = 0;
  int guild_position = 0;  // the role's post in the guild; 5 and 6 lead it
};

// Who holds a map, seen from a guild.
namespace GuildOccupyMapState {
inline constexpr int NotGuild = 1;
inline constexpr int MyGuild = 2;
inline constexpr int OtherGuild = 3;
}  // namespace GuildOccupyMapState

namespace MapOccupyChangeEvent {
// The list of held maps changed.
inline constexpr EventId<> MAP_OCCUPYCHANGE{"MAP_OCCUPYCHANGE"};
}  // namespace MapOccupyChangeEvent

struct GuildRedBag {
  std::int64_t role_id = 0;  // 0: nobody has grabbed it yet
};

class GuildData : public Singleton<GuildData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildData]:Attempt to create singleton twice!";

  // Never absent: a default record without a guild.
  const GuildInfo& GetGuildInfo() const { return guild_info; }
  // The own guild's name, "" outside a guild.
  const std::string& GetGuildName() const { return guild_info.guild_name; }
  void SetGuildInfo(GuildInfo info) { guild_info = std::move(info); }

  // A GuildOccupyMapState member for the scene as the guild sees it.
  int GetMapOccupyState(int scene_id, std::int64_t guild_id) const;
  // Scene id -> holding guild id; fires MAP_OCCUPYCHANGE.
  void SetMapOccupyList(std::map<int, std::int64_t> list);

  GuildInfo guild_info;
  std::vector<GuildRedBag> red_bag_list;

  // ---- map sponsorship ----
  struct SponsorShipMapRow {
    int scene_id = 0;
    std::int64_t guild_id = 0;
  };
  // Empty before the first answer.
  const std::vector<SponsorShipMapRow>& GetSponorShipMap() const { return sponsorship_map_; }
  void SetSponorShipMap(std::vector<SponsorShipMapRow> list) { sponsorship_map_ = std::move(list); }
  // The guild sponsoring the scene's map, or nothing.
  std::optional<std::int64_t> GetMapBoolOccupyBySceneId(int scene_id) const;
  // The listed guilds; a guild not listed has no name.
  void SetGuildList(std::vector<GuildInfo> list) { guild_list_ = std::move(list); }
  std::string GetGuildOtherName(std::int64_t guild_id) const { return GetGuildInfoById(guild_id).guild_name; }
  // An empty entry when the guild is not listed.
  GuildInfo GetGuildInfoById(std::int64_t guild_id) const;

  // Guild practice (forge types 29-31): the first message of a type is kept whole, later ones
  // merged by idx; each fires Guild_Practice_DataBack. Other types are ignored.
  void SetGuildPracticeData(const SlotForgeReport& report);
  // Nothing before the type's first message.
  const std::vector<SlotForgeEntry>* GetGuildPracticeData(int type) const;

 private:
  std::map<int, std::vector<SlotForgeEntry>> practice_data_;
  std::map<int, std::int64_t> occupy_list_;
  std::vector<SponsorShipMapRow> sponsorship_map_;
  std::vector<GuildInfo> guild_list_;
};
