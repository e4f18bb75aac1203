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
