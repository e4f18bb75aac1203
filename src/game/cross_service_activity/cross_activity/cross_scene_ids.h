#pragma once
// Scenes of the cross-server activities: the cross tower's floors, and the one scene of an
// activity table that names it by `sceneId`.
#include <array>
#include <optional>
#include <string_view>

// The cross tower's floor scenes.
inline constexpr std::array<int, 5> DaYanTaMapId{255, 256, 257, 258, 259};
bool IsDaYanTaMap(int scene_id);

// `sceneId` of a cross activity table (CrossEatChickenCfg, CrossMutilArenaCfg,
// CrossSixthPersonalityCfg, CrossEndlessTrialsConfig, CrossBeastBattleCfg, ...); nothing, with
// one log line, when the table or the field is missing.
std::optional<int> CrossTableSceneId(std::string_view table);
// True when the scene is that table's scene.
bool IsCrossTableScene(std::string_view table, int scene_id);
