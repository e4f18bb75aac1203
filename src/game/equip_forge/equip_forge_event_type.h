#pragma once
// Events of the forge controller and the slot forge model.
#include "runtime/event_system.h"

// A talent ball of the primordial-spirit talent page: its lit state, talent line and level.
struct TalentBall {
  int state = 0;
  int tab_index = 0;
  int index = 0;
};

namespace EquipForgeEventType {
// A slot forge message of type 1-3 was stored (forge type, from the server).
inline constexpr EventId<int, bool> FORGE_DATA_UPDATE{"EquipForgeEventType.FORGE_DATA_UPDATE"};
inline constexpr EventId<> LongDun_Change{"EquipForgeEventType.LongDun_Change"};
inline constexpr EventId<> YuanShen_DataBack{"EquipForgeEventType.YuanShen_DataBack"};
// The star transfer's result (1: success).
inline constexpr EventId<int> CuiXingZhuanYi_Change{"EquipForgeEventType.CuiXingZhuanYi_Change"};
// The re-rolled attribute transfer's result (1: success).
inline constexpr EventId<int> XiLianZhuanYi_Change{"EquipForgeEventType.XiLianZhuanYi_Change"};
inline constexpr EventId<> General_Function_LeftTimes_change{"EquipForgeEventType.General_Function_LeftTimes_change"};
// Guild practice data was stored; (0, false) for the first message of a type, (0, true) after.
inline constexpr EventId<int, bool> Guild_Practice_DataBack{"EquipForgeEventType.Guild_Practice_DataBack"};
// A dragon-shield tip's close button: its window closes.
inline constexpr EventId<> LongDun_CloseWin{"EquipForgeEventType.LongDun_CloseWin"};
// A talent ball was tapped.
inline constexpr EventId<TalentBall> YuanShen_BTN_CLICK{"EquipForgeEventType.YuanShen_BTN_CLICK"};
}  // namespace EquipForgeEventType
