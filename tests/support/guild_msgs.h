#pragma once
// Guild messages as the server sends them, for tests that give maps a holding guild.
#include <cstdint>
#include <utility>
#include <vector>

#include "guild.pb.h"

namespace test_support {

// The map sponsorship list: one row per (scene id, holding guild id), in the server's order.
inline SCSponsorshipMap SponsorshipMap(const std::vector<std::pair<int, std::int64_t>>& rows) {
  SCSponsorshipMap msg;
  for (const auto& [scene, guild] : rows) {
    auto* row = msg.add_map_list();
    row->set_scene_id(scene);
    row->set_guild_id(guild);
  }
  return msg;
}

}  // namespace test_support
