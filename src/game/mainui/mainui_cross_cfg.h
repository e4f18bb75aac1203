#pragma once
// The cross-server scenes the HUD tells apart by id. These tables are known only by their
// scene field; the values are ours.
struct CrossEatChickenCfg {
  static constexpr int sceneId = 255;  // battle royale
};
struct CrossMutilArenaCfg {
  static constexpr int sceneId = 276;  // multi-team arena
};
