#pragma once
#include <map>

#include "runtime/event_system.h"

namespace OpenServerActivityEventType {
// Open-server tabs whose open state changed: tab -> open.
inline constexpr EventId<std::map<int, bool>> OPENSERVER_ACT_OPEN_CHANGE{"OPENSERVER_ACT_OPEN_CHANGE"};
// The race ranking changed (its change type), a moment after the server said so.
inline constexpr EventId<int> OPENSERVER_ATHLETIC_RANK_CHANGE{"OPENSERVER_ATHLETIC_RANK_CHANGE"};
// The open-server gift ladders' purchase states were stored.
inline constexpr EventId<> OPENSERVER_GIFT_GIRD_BACK{"OPENSERVER_GIFT_GIRD_BACK"};
// A race's rewards were stored (its race type).
inline constexpr EventId<int> OPENSERVER_LEVEL_ATHLETIC{"OPENSERVER_LEVEL_ATHLETIC"};
// A race's gift position changed (its race type), or the offers' daily gift bags did (0).
inline constexpr EventId<int> OPENSERVER_XQTH_GIFT_BAG_DATA{"OPENSERVER_XQTH_GIFT_BAG_DATA"};
inline constexpr EventId<> OPENSERVER_ATHLETIC_RANK_DATA{"OPENSERVER_ATHLETIC_RANK_DATA"};
inline constexpr EventId<> OPENSERVER_GUILD_RED_PACK{"OPENSERVER_GUILD_RED_PACK"};
inline constexpr EventId<> OPENSERVER_CHARGE_INVEST_CHANGE{"OPENSERVER_CHARGE_INVEST_CHANGE"};
inline constexpr EventId<> OPENSERVER_XUNBAO_CHARGE{"OPENSERVER_XUNBAO_CHARGE"};
inline constexpr EventId<> OPENSERVER_JVBAOPEN{"OPENSERVER_JVBAOPEN"};
inline constexpr EventId<> BossScoreExchData{"BossScoreExchData"};
inline constexpr EventId<> ALL_SER_CONSUME_GIFT_DATA{"ALL_SER_CONSUME_GIFT_DATA"};
inline constexpr EventId<> OPENSERVER_CHARGE_RANK{"OPENSERVER_CHARGE_RANK"};
inline constexpr EventId<> OPENSERVER_CONSUME_RANK{"OPENSERVER_CONSUME_RANK"};
inline constexpr EventId<> OPENSERVER_NATIONAL_BOSS_DATA{"OPENSERVER_NATIONAL_BOSS_DATA"};
inline constexpr EventId<> OPENSERVER_XQTH_BOSS_DETAIL{"OPENSERVER_XQTH_BOSS_DETAIL"};
inline constexpr EventId<> OPENSERVER_ADDUP_CHARGE{"OPENSERVER_ADDUP_CHARGE"};
inline constexpr EventId<> OPENSERVER_CONSUME_CHARGE{"OPENSERVER_CONSUME_CHARGE"};
inline constexpr EventId<> OPENSERVER_BUYITEM_CHARGE{"OPENSERVER_BUYITEM_CHARGE"};
inline constexpr EventId<> OPENSERVER_EXCHANGE_CHARGE{"OPENSERVER_EXCHANGE_CHARGE"};
inline constexpr EventId<> OPENSERVER_REBATE_CHARGE{"OPENSERVER_REBATE_CHARGE"};
// The single-race pages' own refreshes (nothing fires them yet).
inline constexpr EventId<> OPENSERVER_DIAMOND_ATHLETIC{"OPENSERVER_DIAMOND_ATHLETIC"};
inline constexpr EventId<> OPENSERVER_SEALBEAD_ATHLETIC{"OPENSERVER_SEALBEAD_ATHLETIC"};
inline constexpr EventId<> OPENSERVER_WING_ATHLETIC{"OPENSERVER_WING_ATHLETIC"};
// The open-server free give's and seven-day targets' stored state changed.
inline constexpr EventId<> OPENSERVER_FREE_GIVE_CHANGE{"OPENSERVER_FREE_GIVE_CHANGE"};
inline constexpr EventId<> OPENSERVER_SEVEN_TARGET_CHANGE{"OPENSERVER_SEVEN_TARGET_CHANGE"};
}  // namespace OpenServerActivityEventType
