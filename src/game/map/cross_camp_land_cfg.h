#pragma once
// The cross-server land scene (the land war's camps meet there). The game data's value is not
// shipped; this one is ours, the scene of the land war's NPCs.
struct CrossCampLandConfig {
  static constexpr int SceneId = 198;
};
