#pragma once
// Events that belong to no single feature: red dots, the day change, the skill list, the daily
// limit counters several features read.
#include <string>

#include "game/common/item_series.h"

#include "runtime/event_system.h"

namespace OtherEventType {
// A red-dot count changed: (remind name, new count).
inline constexpr EventId<std::string, int> REMIND_CAHANGE{"REMIND_CAHANGE"};
// A group's summed count changed: (group name, new count).
inline constexpr EventId<std::string, int> REMINDGROUP_CAHANGE{"REMINDGROUP_CAHANGE"};
// Every server-age push but the first of a run.
inline constexpr EventId<> PASS_DAY{"PASS_DAY"};
// Every server-age push.
inline constexpr EventId<> TIME_DAY{"TIME_DAY"};
// A window opened or closed.
inline constexpr EventId<> VIEW_VISIBLE_CHANGE{"VIEW_VISIBLE_CHANGE"};
// The learnt-skill list arrived (after every login).
inline constexpr EventId<> INIT_SKILL_LIST{"INIT_SKILL_LIST"};
// Area aiming started with the skill id, or ended (0).
inline constexpr EventId<int> AREA_SKILL_ID_CHANGE{"AREA_SKILL_ID_CHANGE"};
// Gathering started: the seconds it takes.
inline constexpr EventId<double> GATHER_EVENT{"GATHER_EVENT"};
// A target head was shown (true) or a selection shows none.
inline constexpr EventId<bool> TARGET_HEAD_CHANGE{"TARGET_HEAD_CHANGE"};
// The team's members changed.
inline constexpr EventId<> TEAM_INFO_CHANGE{"TEAM_INFO_CHANGE"};
// Auto treasure-hunting switched on (true) or off.
inline constexpr EventId<bool> AUTO_XUNBAO_CHANGE{"AUTO_XUNBAO_CHANGE"};
// The first job change's state arrived.
inline constexpr EventId<> ROLE_JOB_CHANGE_DATA_BACK{"ROLE_JOB_CHANGE_DATA_BACK"};
// The job-change gift packs or their bought counts arrived.
inline constexpr EventId<> ROLE_JOB_CHANGE_GIFT_BACK{"ROLE_JOB_CHANGE_GIFT_BACK"};
// The first-charge tiers arrived.
inline constexpr EventId<> NEW_FIRST_CHARGE_DATA{"NEW_FIRST_CHARGE_DATA"};
// The free first-charge days arrived.
inline constexpr EventId<> FREE_FIRST_CHARGE_DATA{"FREE_FIRST_CHARGE_DATA"};
// The cumulative-recharge claim states arrived.
inline constexpr EventId<> FIRST_CHARGE_DATA{"FIRST_CHARGE_DATA"};
// The guild's member list changed.
inline constexpr EventId<> GUILDMEMBER_CHANGE{"GUILDMEMBER_CHANGE"};
// A god-equipment upgrade was answered: (success, serial of the resulting piece).
inline constexpr EventId<bool, ItemSeries> EQUIP_UP_STEIP_BOOL{"EQUIP_UP_STEIP_BOOL"};
// The recycle reward claims arrived: (daily maximum, uses left).
inline constexpr EventId<int, int> RECYCLE_GETREWARD_NUM{"RECYCLE_GETREWARD_NUM"};
// Mount dungeon entries or bought entries changed; readers re-read both counters.
inline constexpr EventId<> MOUNT_FUBEN_NUM{"MOUNT_FUBEN_NUM"};
// The martial-arena counter changed.
inline constexpr EventId<> WUDAOCHANG_NUM{"WUDAOCHANG_NUM"};
// The challenge-boss counts arrived.
inline constexpr EventId<> FIGHT_BOSS_INFO_BACK{"FIGHT_BOSS_INFO_BACK"};
// A rotate-boss answer arrived (BossCtrl::RotateBossDataBackType tells which).
inline constexpr EventId<> ROTATE_BOSS_DATA_BACK{"ROTATE_BOSS_DATA_BACK"};
// The time-limited gift bag's state arrived.
inline constexpr EventId<> LIMIT_GIFTBAG_CHANGE{"LIMIT_GIFTBAG_CHANGE"};
}  // namespace OtherEventType
