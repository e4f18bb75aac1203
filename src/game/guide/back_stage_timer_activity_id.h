#pragma once
// Timed back-stage activity ids, as the server numbers them.
namespace BACK_STAGE_TIMER_ACTIVITY_ID {
inline constexpr int DAILY_RECHARGE = 1;
inline constexpr int ACT_MAX = 21;  // one past the last
}  // namespace BACK_STAGE_TIMER_ACTIVITY_ID
