#pragma once
// What boss hunting announces. A boss id or type argument of 0 means "all" where the firer has
// none to give (the all-boss relive message).
#include "runtime/event_system.h"

namespace BossEventType {
inline constexpr EventId<int> BossDataRefreshTime{"BossDataRefreshTime"};  // boss type
inline constexpr EventId<int, int> BossCdTimeChange{"BossCdTimeChange"};   // cd type, index
inline constexpr EventId<> BossDropDataChange{"BossDropDataChange"};
inline constexpr EventId<int> WorldBossDataChange{"WorldBossDataChange"};                // boss type
inline constexpr EventId<int> MaoXianBossDataRefreshTime{"MaoXianBossDataRefreshTime"};  // boss id, 0 for all
inline constexpr EventId<int> BossReliveChange{"BossReliveChange"};                      // boss id
inline constexpr EventId<int> RefreshBoss{"RefreshBoss"};                                // boss id
inline constexpr EventId<int> RefreshBossWaBao{"RefreshBossWaBao"};                      // boss id
inline constexpr EventId<> CloseBossReliveTips{"CloseBossReliveTips"};
inline constexpr EventId<> SpriteBossCntChange{"SpriteBossCntChange"};
inline constexpr EventId<> SpriteBossAddCdFlush{"SpriteBossAddCdFlush"};
inline constexpr EventId<> SealBossProgChange{"SealBossProgChange"};
inline constexpr EventId<> VariationBossNumChange{"VariationBossNumChange"};
inline constexpr EventId<> ZhuMoBossChange{"ZhuMoBossChange"};
inline constexpr EventId<> CommonTeleportText{"CommonTeleportText"};
inline constexpr EventId<> OpenTrackBossView{"OpenTrackBossView"};
}  // namespace BossEventType

namespace BossShouhunType {
inline constexpr EventId<> SHOUHUN_BACK{"SHOUHUN_BACK"};
inline constexpr EventId<> ShouLie_Boss{"ShouLie_Boss"};
}  // namespace BossShouhunType

namespace EquipBossEvent {
inline constexpr EventId<> EQUIP_BOSS_DATA_CHANGE{"EQUIP_BOSS_DATA_CHANGE"};
}  // namespace EquipBossEvent
