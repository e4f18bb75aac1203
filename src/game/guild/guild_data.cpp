#include "game/guild/guild_data.h"

#include <algorithm>

#include "game/equip_forge/equip_forge_event_type.h"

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

void GuildData::SetGuildPracticeData(const SlotForgeReport& report) {
  if (report.type < 29 || report.type > 31) return;
  auto [it, first] = practice_data_.try_emplace(report.type, report.entries);
  if (first) {
    GlobalEventSystem::Fire(EquipForgeEventType::Guild_Practice_DataBack, 0, false);
    return;
  }
  for (const SlotForgeEntry& e : report.entries) {
    auto old =
        std::find_if(it->second.begin(), it->second.end(), [&e](const SlotForgeEntry& o) { return o.idx == e.idx; });
    if (old != it->second.end()) *old = e;
    else it->second.push_back(e);
  }
  GlobalEventSystem::Fire(EquipForgeEventType::Guild_Practice_DataBack, 0, true);
}

const std::vector<SlotForgeEntry>* GuildData::GetGuildPracticeData(int type) const {
  auto it = practice_data_.find(type);
  return it == practice_data_.end() ? nullptr : &it->second;
}
