#include "game/guild/guild_data.h"

int GuildData::GetMapOccupyState(int scene_id, std::int64_t guild_id) const {
  auto it = occupy_list_.find(scene_id);
  if (it == occupy_list_.end() || it->second == 0) return GuildOccupyMapState::NotGuild;
  return it->second == guild_id ? GuildOccupyMapState::MyGuild : GuildOccupyMapState::OtherGuild;
}

void GuildData::SetMapOccupyList(std::map<int, std::int64_t> list) {
  occupy_list_ = std::move(list);
  GlobalEventSystem::Fire(MapOccupyChangeEvent::MAP_OCCUPYCHANGE);
}

std::optional<std::int64_t> GuildData::GetMapBoolOccupyBySceneId(int scene_id) const {
  for (const SponsorShipMapRow& row : sponsorship_map_)
    if (row.scene_id == scene_id) return row.guild_id;
  return std::nullopt;
}

GuildInfo GuildData::GetGuildInfoById(std::int64_t guild_id) const {
  for (const GuildInfo& info : guild_list_)
    if (info.guild_id == guild_id) return info;
  return {};
}
