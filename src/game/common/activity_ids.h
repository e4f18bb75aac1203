/*
 * Compile-time integers, one per activity, with no logic or state behind them. Being inline
 * constexpr, they may be included from many sources and used as case labels. The values have gaps
 * and the list is not in numeric order, so test ids by name rather than by range, and search the
 * whole list for a number before adding one.
 */
#pragma once
// The server's daily-activity ids the client tells apart. The dev-server scenarios and the
// activity tables use the same numbers.

inline constexpr int ACTIVITY_DEFINE_BOSS_ATTACK = 5;
inline constexpr int ACTIVITY_DEFINE_TIMING_ACTIVITY_25 = 25;
inline constexpr int ACTIVITY_DEFINE_SKYPALACE_BLESS = 27;
inline constexpr int ACTIVITY_DEFINE_CROSS_BOSS_ATTACK = 38;
inline constexpr int ACTIVITY_DEFINE_CROSS_PATROL_BOSS = 39;
inline constexpr int ACTIVITY_DEFINE_CROSS_TIME_SPACE = 40;
inline constexpr int ACTIVITY_DEFINE_CROSS_PATA = 41;
inline constexpr int ACTIVITY_DEFINE_CROSS_ESCORT = 42;
inline constexpr int ACTIVITY_DEFINE_SPRING_MONEY_BOSS = 50;
inline constexpr int ACTIVITY_DEFINE_BOSSBATTLEFIELD = 51;
inline constexpr int ACTIVITY_DEFINE_MOON_ITEM_RAIN = 52;
inline constexpr int ACTIVITY_DEFINE_MOON_MONSTER_RAIN = 53;
inline constexpr int ACTIVITY_DEFINE_MATERIAL = 14;
inline constexpr int ACTIVITY_DEFINE_NIFHTFIFHTING = 19;
inline constexpr int ACTIVITY_DEFINE_SECRETTREASURE = 20;
inline constexpr int ACTIVITY_DEFINE_KILLER_DRAGON = 24;
inline constexpr int ACTIVITY_DEFINE_DREAMLANDBOSS = 22;
