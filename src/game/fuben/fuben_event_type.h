#pragma once
// Events of the dungeon feature.
#include <optional>
#include <vector>

#include "runtime/event_system.h"

namespace OtherEventType {
// The running instance's corrected end: (activity id, client-clock instant).
inline constexpr EventId<int, double> ACT_FUBEN_REST_TIME{"ACT_FUBEN_REST_TIME"};
// Whether the next floor may be entered (1 yes).
inline constexpr EventId<int> FUBEN_ENTER_CONDITION_BOOL{"FUBEN_ENTER_CONDITION_BOOL"};
// The skill ids a story scene offers.
inline constexpr EventId<std::vector<int>> STORY_CAN_USE_SKILL{"STORY_CAN_USE_SKILL"};
// The mount dungeon's boss appeared.
inline constexpr EventId<> MOUNT_FB_BOSS_CHANGE{"MOUNT_FB_BOSS_CHANGE"};
}  // namespace OtherEventType

struct MaterialRotatePanelData {
  int cur_cnt = 0;
  std::optional<int> awar_pos;  // the slot a turn stops at
  bool update_show_pool = false;
};

namespace MaterialFbEventType {
inline constexpr EventId<> MATERIAL_FB_DATA_CHANGE{"MATERIAL_FB_DATA_CHANGE"};
inline constexpr EventId<MaterialRotatePanelData> ROTATE_PANEL_DATA{"ROTATE_PANEL_DATA"};
}  // namespace MaterialFbEventType

namespace FumoEventType {
inline constexpr EventId<> FUBEN_SMSZ_DATA_BACK{"FUBEN_SMSZ_DATA_BACK"};
}  // namespace FumoEventType
