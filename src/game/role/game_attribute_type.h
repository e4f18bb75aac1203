#pragma once
// Attribute types of stat lists ({type, value} records of tables and items). The server owns the
// numbering; none is known yet, so these are ours and change here, together with the
// attribute-type table "scripts/config/client/role/attr_type_cfg" and the names in
// Role.BuffAttrName, when the server's list arrives.
namespace GAME_ATTRIBUTE_TYPE {
inline constexpr int MAX_HP_ADD = 1;
inline constexpr int MAX_MP_ADD = 2;
inline constexpr int PHYSICAL_ATTACK_MIN_ADD = 3;
inline constexpr int PHYSICAL_ATTACK_MAX_ADD = 4;
inline constexpr int MAGIC_ATTACK_MIN_ADD = 5;
inline constexpr int MAGIC_ATTACK_MAX_ADD = 6;
inline constexpr int WIZARD_ATTACK_MIN_ADD = 7;
inline constexpr int WIZARD_ATTACK_MAX_ADD = 8;
inline constexpr int PHYSICAL_DEFENCE_MIN_ADD = 9;
inline constexpr int PHYSICAL_DEFENCE_MAX_ADD = 10;
inline constexpr int MAGIC_DEFENCE_MIN_ADD = 11;
inline constexpr int MAGIC_DEFENCE_MAX_ADD = 12;
inline constexpr int HIT_VALUE_ADD = 13;
inline constexpr int DODGE_VALUE_ADD = 14;
inline constexpr int CRIT_RATE_ADD = 15;
inline constexpr int CRIT_DAMAGE_ADD = 16;
inline constexpr int DAMAGE_ADD_RATE = 17;
inline constexpr int DAMAGE_REDUCE_RATE = 18;
inline constexpr int HP_RENEW_ADD = 19;
inline constexpr int LUCK_ADD = 20;
inline constexpr int aSkillLevelAddOne = 21;
inline constexpr int aSkillLevelAddTwo = 22;
inline constexpr int aSkillLevelAddThree = 23;
inline constexpr int aEquipQuenchSafeCount = 24;
}  // namespace GAME_ATTRIBUTE_TYPE
