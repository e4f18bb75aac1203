#pragma once
// Events of the forge windows.
#include "runtime/event_system.h"

namespace EquipForgeEventType {
// A dragon-shield tip's close button: its window closes.
inline constexpr EventId<> LongDun_CloseWin{"LongDun_CloseWin"};
}  // namespace EquipForgeEventType
