#pragma once
// The windows some feature NPCs open when the role comes to talk to them, being those NPCs'
// dialogs: the nation-war and endless-train NPCs of the role's camp open their windows, the camp's
// ore hand-in NPC the hand-in window; the hall's battle-royale NPC opens the battle-royale window.
#include <optional>
#include <string_view>

// The window NPC `npc_id` of scene `scene_id` opens (for the role's camp where the NPC is a camp's);
// nothing for any other NPC.
std::optional<std::string_view> NpcWindowOf(int scene_id, int npc_id);
