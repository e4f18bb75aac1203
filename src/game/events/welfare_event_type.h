#pragma once
// Events of the welfare awards that the HUD's icons follow.
#include "runtime/event_system.h"

namespace WelfareEventType {
// The timed free award's state arrived.
inline constexpr EventId<> TIME_FREE_AWARD_DATA_CHANGE{"TIME_FREE_AWARD_DATA_CHANGE"};
// The seven-day login awards changed.
inline constexpr EventId<> SEVEN_DAYS_LOGIN_DATA_CHANGE{"SEVEN_DAYS_LOGIN_DATA_CHANGE"};
// The goddess blessing's buy state arrived.
inline constexpr EventId<> GODDESS_BLESSING_DATA_CHANGE{"GODDESS_BLESSING_DATA_CHANGE"};
// The level red-packet list was stored.
inline constexpr EventId<> LEVEL_RED_BAG_DATA_CHANGE{"LEVEL_RED_BAG_DATA_CHANGE"};
// The privilege cards' data changed.
inline constexpr EventId<> UNLIMIT_PRIVCARD_DATA_CHANGE{"UNLIMIT_PRIVCARD_DATA_CHANGE"};
// The collect-task round states arrived.
inline constexpr EventId<> COLLECT_TASK_DATA_CHANGE{"COLLECT_TASK_DATA_CHANGE"};
// The discount gifts' states arrived.
inline constexpr EventId<> DISCOUNT_GIFT_BAG_DATA_CHANGE{"DISCOUNT_GIFT_BAG_DATA_CHANGE"};
// The daily double gift's state arrived.
inline constexpr EventId<> DAILY_DOUBLE_DATA_CHANGE{"DAILY_DOUBLE_DATA_CHANGE"};
// The one-yuan gift bags' states changed.
inline constexpr EventId<> ONE_YUAN_GIFT_CHANGE{"ONE_YUAN_GIFT_CHANGE"};
// Today's daily competition changed.
inline constexpr EventId<> DAILY_COMPARE_DATA_CHANGE{"DAILY_COMPARE_DATA_CHANGE"};
// The overlord road's data arrived: free shop (data and buy results), gift bags, lottery state,
// a draw's result, a fetched lottery award, a boss type's counters.
inline constexpr EventId<> BA_FU_FREE_SHOP_DATA_CHANGE{"BA_FU_FREE_SHOP_DATA_CHANGE"};
inline constexpr EventId<> BA_FU_GIFT_BAG_DATA_CHANGE{"BA_FU_GIFT_BAG_DATA_CHANGE"};
inline constexpr EventId<> BA_FU_EXPLORE_DATA_CHANGE{"BA_FU_EXPLORE_DATA_CHANGE"};
inline constexpr EventId<> BA_FU_EXPLORE_DRAW_RESULT{"BA_FU_EXPLORE_DRAW_RESULT"};
inline constexpr EventId<> BA_FU_EXPLORE_GET_AWARD_RESULT{"BA_FU_EXPLORE_GET_AWARD_RESULT"};
inline constexpr EventId<> BA_FU_GOD_EQUIP_BOSS_DATA_CHANGE{"BA_FU_GOD_EQUIP_BOSS_DATA_CHANGE"};
// The gift offers' states arrived: free fashions, the ten-yuan gift, the prompted gift bags, the
// divine gift.
inline constexpr EventId<> FREE_FASHION_DATA_CHANGE{"FREE_FASHION_DATA_CHANGE"};
inline constexpr EventId<> TEN_YUAN_GIFT_CHANGE{"TEN_YUAN_GIFT_CHANGE"};
inline constexpr EventId<> PROMPT_GIFT_BAG_DATA_CHANGE{"PROMPT_GIFT_BAG_DATA_CHANGE"};
inline constexpr EventId<> GOD_GIFT_DATA_CHANGE{"GOD_GIFT_DATA_CHANGE"};
}  // namespace WelfareEventType
