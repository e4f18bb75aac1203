#pragma once
// Scene kinds (the scene list's sceneType) that features tell apart.
namespace SceneType {
inline constexpr int Common = 0;
inline constexpr int ShuiJing = 12;      // the crystal war
inline constexpr int Kf_PVP = 13;        // cross-server PVP
inline constexpr int ZongHengDaLu = 14;  // the land war
}  // namespace SceneType
