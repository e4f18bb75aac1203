#pragma once
// Events of the daily activities.
#include <string>

#include "runtime/event_system.h"

// The server's activity progress bar, decoded.
struct ActProgressBar {
  int act_id = 0;
  int data1 = 0;
  int data2 = 0;
  int countDown = 0;
  int time = 0;
};

struct ActProgressBarClose {
  int act_id = 0;
};

namespace ActivityEventType {
// A reminded activity started today (its name).
inline constexpr EventId<std::string> NEW_ACTIVITY_START{"NEW_ACTIVITY_START"};
inline constexpr EventId<ActProgressBar> Act_ProgressBar_Change{"Act_ProgressBar_Change"};
inline constexpr EventId<ActProgressBarClose> Act_ProgressBar_Close{"Act_ProgressBar_Close"};
// The boss activities' states changed (BossCtrl holds them).
inline constexpr EventId<> Act_State_Change{"Act_State_Change"};
}  // namespace ActivityEventType
