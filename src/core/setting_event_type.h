#pragma once
// The role's settings: the server keeps them as index -> value, and this header is the one
// table of which index holds which setting. Switches are 0 (off) or 1 (on); where a switch is
// named CLOSE_ or OFF the stored 1 means off, so a setting the server never stored reads as on.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/event_system.h"

namespace SettingEventType {
// A setting changed, or the settings block announced a system switch: (index, value).
inline constexpr EventId<int, std::int64_t> SYSTEM_SETTING_CHANGE{"SYSTEM_SETTING_CHANGE"};
// The settings block arrived (after every login); the getters answer from now on.
inline constexpr EventId<> SYSTEM_SETTING_BACK{"SYSTEM_SETTING_BACK"};
// The skill-bar slots may have changed.
inline constexpr EventId<> SKILL_BAR_CHANGE{"SKILL_BAR_CHANGE"};
// The game-guide flags may have changed.
inline constexpr EventId<> MY_DIC_CHANGE{"MY_DIC_CHANGE"};
}  // namespace SettingEventType

// System switches, announced with SYSTEM_SETTING_CHANGE whenever the block arrives.
namespace SETTING_TYPE {
inline constexpr int CLOSE_BG_MUSIC = 1;
inline constexpr int CLOSE_SOUND_EFFECT = 2;
inline constexpr int MAIN_WORLD_CHANNEL = 3;  // on: the chat bar's main button is the guild channel
inline constexpr int SHIELD_BE_ATTACKED = 4;  // on: no hit effects on the own role
inline constexpr int TRADE_REQUEST = 5;       // on: trade requests are refused at once
inline constexpr std::array<int, 5> kAll = {CLOSE_BG_MUSIC, CLOSE_SOUND_EFFECT, MAIN_WORLD_CHANNEL, SHIELD_BE_ATTACKED,
                                            TRADE_REQUEST};
}  // namespace SETTING_TYPE

// Numbers kept for other features.
namespace SETTING_INDEX {
inline constexpr int SYSTEM_NOTICE = 10;  // the highest function-notice saveIndex announced
inline constexpr int HEAD_FRAME = 11;     // personalisation: head frame number
inline constexpr int QI_PAO = 12;         // personalisation: chat bubble number

// Skill-bar slots 1..8: kind * kSkillBarKindUnit + id, 0 for an empty slot.
inline constexpr int SKILL_BAR_FIRST = 21;
inline constexpr int SKILL_BAR_COUNT = 8;
inline constexpr std::int64_t kSkillBarKindUnit = 1'000'000'000;

// Automatic casting of the skills with a client index 1..8, stored as "switched off".
inline constexpr int AUTO_SKILL_OFF_FIRST = 31;
inline constexpr int AUTO_SKILL_COUNT = 8;

// Equipment recycle switches 1..9 (9: automatic recycle) and the three class numbers.
inline constexpr int EQ_RECYCLE_FIRST = 41;
inline constexpr int EQ_RECYCLE_COUNT = 9;
inline constexpr int EQ_RECYCLE_CLASS_FIRST = 51;
inline constexpr int EQ_RECYCLE_CLASS_COUNT = 3;
// Four-symbol recycle switches 1..4 and their four class numbers.
inline constexpr int SIXIANG_RECYCLE_FIRST = 55;
inline constexpr int SIXIANG_RECYCLE_COUNT = 4;
inline constexpr int SIXIANG_RECYCLE_CLASS_FIRST = 61;
inline constexpr int SIXIANG_RECYCLE_CLASS_COUNT = 4;
// Recycle class numbers are slider positions 0..kMaxRecycleClassNum.
inline constexpr int kMaxRecycleClassNum = 19;

// Voice auto-play per chat channel number 0..14.
inline constexpr int AUTO_PLAY_VOICE_FIRST = 70;
inline constexpr int AUTO_PLAY_VOICE_COUNT = 15;

// Boss notices by the boss's save index (sprite bosses: the floor's idx) 1..kBossSlots, stored
// as "switched off".
inline constexpr int kBossSlots = 100;
inline constexpr int BOSS_REVIVE_OFF_FIRST = 1001;
inline constexpr int BOSS_WABAO_OFF_FIRST = 1101;
inline constexpr int SPRITE_BOSS_REVIVE_OFF_FIRST = 1201;

// Index n (counted from 1) of a run of `count` indices from `first`; nothing outside the run.
constexpr std::optional<int> InRun(int first, int count, int n) {
  if (n < 1 || n > count) return std::nullopt;
  return first + n - 1;
}
}  // namespace SETTING_INDEX

// Skill-bar slots by name, as the bar asks for them ("SKILL_BAR_" and the slot number).
namespace HOT_KEY {
inline constexpr std::string_view SKILL_BAR_1 = "SKILL_BAR_1";
inline constexpr std::string_view SKILL_BAR_2 = "SKILL_BAR_2";
inline constexpr std::string_view SKILL_BAR_3 = "SKILL_BAR_3";
inline constexpr std::string_view SKILL_BAR_4 = "SKILL_BAR_4";
inline constexpr std::string_view SKILL_BAR_5 = "SKILL_BAR_5";
inline constexpr std::string_view SKILL_BAR_6 = "SKILL_BAR_6";
inline constexpr std::string_view SKILL_BAR_7 = "SKILL_BAR_7";
inline constexpr std::string_view SKILL_BAR_8 = "SKILL_BAR_8";
inline constexpr std::array<std::string_view, SETTING_INDEX::SKILL_BAR_COUNT> kAll = {
    SKILL_BAR_1, SKILL_BAR_2, SKILL_BAR_3, SKILL_BAR_4, SKILL_BAR_5, SKILL_BAR_6, SKILL_BAR_7, SKILL_BAR_8};

// The setting index of the slot; nothing for another name.
constexpr std::optional<int> Index(std::string_view name) {
  for (std::size_t i = 0; i < kAll.size(); ++i) {
    if (kAll[i] == name) return SETTING_INDEX::SKILL_BAR_FIRST + static_cast<int>(i);
  }
  return std::nullopt;
}
}  // namespace HOT_KEY

// On-hook switches.
namespace GUAJI_SETTING_TYPE {
inline constexpr int AUTO_ATTACT_BACK = 86;  // strike back when attacked
inline constexpr int HP_AUTO = 87;           // drink HP items while on hook
}  // namespace GUAJI_SETTING_TYPE

// Game-guide flags: on once the player has seen the entry (or, for the two states, chosen it).
namespace MY_DIC_REMIND_TYPE {
inline constexpr int Remind_Page_2 = 91;
inline constexpr int Remind_Page_3 = 92;
inline constexpr int Compose_User_RoleEq_State = 93;  // compose counts worn equipment
inline constexpr int Skill_Key_Model = 94;            // the skill bar's fixed key mode
inline constexpr int Wipe_Boss_Open_State = 95;       // the wipe-boss invitation was shown
inline constexpr std::array<int, 5> kAll = {Remind_Page_2, Remind_Page_3, Compose_User_RoleEq_State, Skill_Key_Model,
                                            Wipe_Boss_Open_State};
}  // namespace MY_DIC_REMIND_TYPE
