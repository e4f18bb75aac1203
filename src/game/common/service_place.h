#pragma once
// Where a service can be had without the privilege that brings it to the player: the scene where
// the service NPCs stand and the NPC's name, both server language texts, as the privilege
// prompts name them.
#include <string>
#include <string_view>

namespace service_place {

// Entity-name keys of the service NPCs.
inline constexpr std::string_view kRecycleNpc = "n00045";
inline constexpr std::string_view kStorageNpc = "n00078";
inline constexpr std::string_view kTreasureNpc = "n00099";

// The scene of the service NPCs; empty, with one log line, before its text is there.
std::string SceneName();
// An NPC's name by its entity-name key; empty, with one log line, when there is no such text.
std::string NpcName(std::string_view key);

}  // namespace service_place
