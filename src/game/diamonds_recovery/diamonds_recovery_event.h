#pragma once
// Events of the diamond buy-back.
#include <any>

#include "runtime/event_system.h"

namespace DiamondsRecoveryEvent {
// New use counts were merged.
inline constexpr EventId<> DiamondsRecoveryDataChange{"DiamondsRecoveryDataChange"};
inline constexpr EventId<> DiamondsRecoveryLogChange{"DiamondsRecoveryLogChange"};
// A suit cell's show button: the suit's position in the suit list (from 1).
inline constexpr EventId<int> DiamondsRecoveryTaoZhuanChange{"DiamondsRecoveryTaoZhuanChange"};
}  // namespace DiamondsRecoveryEvent
