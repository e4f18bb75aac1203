#pragma once
// Bits of the main role's CREATURE_STATE attribute. The server owns the numbering; none is known
// yet, so these are ours and change in this one place when the server's list arrives.
namespace EntityState {
inline constexpr int StateDeath = 0;
inline constexpr int StateRide = 1;
inline constexpr int StatePk = 2;
// Dead in the endless train and walking as a soul.
inline constexpr int StateSoul = 3;
}  // namespace EntityState

// Kinds of worn looks. Kind k's ids sit in the attribute PROP_ACTOR_USING_SHOW_FATION<k>.
// Mount is the server's; the others are ours until the server names them.
namespace FASHION_TYPE {
inline constexpr int Weapon = 1;
inline constexpr int Clothes = 2;
inline constexpr int Mount = 3;
// The double knife, the second weapon.
inline constexpr int SecondWeapon = 4;
inline constexpr int Shoes = 5;
inline constexpr int HuanChi = 6;
inline constexpr int ShuangDao = 7;
}  // namespace FASHION_TYPE
