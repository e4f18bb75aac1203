#pragma once
// Attack (PK) modes as the server numbers them. The client passes every value through; these
// five have names, and the values 5 to 7 only appear in the cross-server menus. The dev server
// includes this header too, so it stays free of game includes.
namespace AttackMode {
inline constexpr int PEACE = 0;
inline constexpr int TEAM = 1;
inline constexpr int GUILD = 2;
inline constexpr int CAMP = 3;
inline constexpr int ALL = 4;
}  // namespace AttackMode

namespace GameEnum {
inline constexpr int ATTACK_MODE_PEACE = AttackMode::PEACE;
inline constexpr int ATTACK_MODE_TEAM = AttackMode::TEAM;
inline constexpr int ATTACK_MODE_GUILD = AttackMode::GUILD;
inline constexpr int ATTACK_MODE_CAMP = AttackMode::CAMP;
inline constexpr int ATTACK_MODE_ALL = AttackMode::ALL;
}  // namespace GameEnum
