#pragma once
// Events of the boss treasure, the rotate panel and the login-send gift.
#include <optional>
#include <vector>

#include "runtime/event_system.h"

// A rotate-panel prize answer: one shown position (a prize taken) or the configured prizes of a
// fetch-all, with the sector's new state.
struct RotatePanelResult {
  int pop_flag = 0;
  std::optional<int> position;
  std::vector<int> indexes;
  int state = 0;
};

namespace BackStageActivityEventType {
inline constexpr EventId<> BOSS_TREASURE_DATA{"BackStageActivityEventType.BOSS_TREASURE_DATA"};
inline constexpr EventId<> ROTATE_PANEL_AWARD_TOTAL_DATA{"BackStageActivityEventType.ROTATE_PANEL_AWARD_TOTAL_DATA"};
inline constexpr EventId<> ROTATE_PANEL_AWARD_BEGIN_ROTATE{
    "BackStageActivityEventType.ROTATE_PANEL_AWARD_BEGIN_ROTATE"};
inline constexpr EventId<const RotatePanelResult&> ROTATE_PANEL_RESULT_BACK{
    "BackStageActivityEventType.ROTATE_PANEL_RESULT_BACK"};
inline constexpr EventId<> LOGIN_SEND_GIFT_DATA{"BackStageActivityEventType.LOGIN_SEND_GIFT_DATA"};
}  // namespace BackStageActivityEventType
