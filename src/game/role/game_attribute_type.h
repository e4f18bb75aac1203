#pragma once
// Attribute types of stat lists ({type, value} records of tables and items). The server owns the
// numbering. 1-24 are ours; the types above are the ones the shipped server tables and the
// special attribute codes carry. A type changes here together with its row of the
// attribute-type table "scripts/config/client/role/attr_type_cfg" and its name in
// Role.BuffAttrName; a type without a name shows its number.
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
inline constexpr int SPELL_DEFENCE_MIN_ADD = 25;
inline constexpr int SPELL_DEFENCE_MAX_ADD = 27;
inline constexpr int DEFENCE_ADD = 33;
inline constexpr int ATTACK_ADD_RATE = 34;
inline constexpr int DEFENCE_ADD_RATE = 35;
inline constexpr int ATTACK_MIN_ADD = 36;
inline constexpr int ATTACK_MAX_ADD = 37;
inline constexpr int CUT_DAMAGE_ADD = 43;
inline constexpr int EXP_ADD_RATE = 48;
inline constexpr int GOLD_ADD_RATE = 50;
inline constexpr int IDLE_EXP_RATE = 52;
inline constexpr int PARALYSIS_TIME = 56;
inline constexpr int OFFLINE_EXP_ADD = 59;
inline constexpr int IDLE_EXP_ADD = 66;
inline constexpr int TAUNT_LEVEL_ADD = 71;
inline constexpr int BODY_GUARD_ADD = 78;
inline constexpr int PARALYSIS_RATE = 79;
inline constexpr int REVIVE_TIME = 90;
inline constexpr int TITLE_LEVEL = 91;
inline constexpr int BATTLE_POWER_ADD = 94;
inline constexpr int PHYSICAL_DAMAGE_REDUCE_RATE = 118;
inline constexpr int MAGIC_DAMAGE_REDUCE_RATE = 120;
inline constexpr int WIZARD_DAMAGE_REDUCE_RATE = 122;
inline constexpr int MONSTER_DAMAGE_REDUCE_RATE = 124;
inline constexpr int CRIT_CHANCE_RATE = 128;
inline constexpr int CRIT_DAMAGE_RATE = 129;
inline constexpr int INTERNAL_FORCE = 145;
}  // namespace GAME_ATTRIBUTE_TYPE
