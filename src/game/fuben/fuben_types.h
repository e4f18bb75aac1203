#pragma once
// Dungeon-wide enumerations and activity ids the dungeon feature compares against.
#include <array>

#include "game/common/activity_ids.h"

// Dungeon kinds, as the scene logic reports them.
namespace FubenType {
inline constexpr int Main = 1;
inline constexpr int PersonalBoss = 2;
inline constexpr int Material = 3;
inline constexpr int Guild = 4;
inline constexpr int Strength = 5;
inline constexpr int ShiMuSaoZhu = 6;
inline constexpr int XuKongShop = 7;
inline constexpr int GradeTest = 8;
}  // namespace FubenType

// The outcome of a strength dungeon run.
namespace STRENFTH_FB_STATE {
inline constexpr int DEATH_FAIL = 0;
inline constexpr int OVERTIME_FAIL = 1;
inline constexpr int ONE_SUCCESS = 2;
inline constexpr int ALL_SUCCESS = 3;
}  // namespace STRENFTH_FB_STATE

// Ranking list types.
namespace FubenRankTypeEnum {
inline constexpr int Magic_city_type = 1;
inline constexpr int XuKong_type = 2;
inline constexpr int Battle_Boss = 3;
}  // namespace FubenRankTypeEnum

// The award rates of an activity instance's claim: single, double.
inline constexpr std::array<int, 2> FB_ACT_GUIDE_FETCH_AWARD_RATE{1, 2};

// The guild-activity scene, where an opening panel shows the bulletin instead.
inline constexpr int kGuildActivitySceneId = 181;
