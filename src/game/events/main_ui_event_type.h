#pragma once
// Events of the HUD.
#include <string>

#include "game/events/chat_msg_info.h"
#include "runtime/event_system.h"

namespace MainUIEventType {
// The bottom navigation area opened (true) or closed.
inline constexpr EventId<bool> BOTTOMAREA_TOGGLE{"BOTTOMAREA_TOGGLE"};
// The top-right icon area expanded (true) or collapsed; the second value: by its arrow.
inline constexpr EventId<bool, bool> RIGHTAREA_TOGGLE{"RIGHTAREA_TOGGLE"};
// The HUD root finished its first build; every part of it exists.
inline constexpr EventId<> MAINUI_LOAD_COMPLETE{"MAINUI_LOAD_COMPLETE"};
// A chat message was stored; the HUD's chat strip shows it.
inline constexpr EventId<ChatMsgInfo> CHAT_CHANGE{"CHAT_CHANGE"};
// The chat strip was tucked away (true) or brought back.
inline constexpr EventId<bool> CHAT_TOGGLE{"CHAT_TOGGLE"};
// Simple mode was set (fired on every set, changed or not).
inline constexpr EventId<> MAINUI_SIMPLE_CHANGE{"MAINUI_SIMPLE_CHANGE"};
// The skill bar's target button flipped: true lets the NPC name board show, false the target list.
inline constexpr EventId<bool> TARGET_TOGGLE_CHANGE{"TARGET_TOGGLE_CHANGE"};
// The dungeon side closes the target list.
inline constexpr EventId<> TARGET_CloseWin{"TARGET_CloseWin"};
// The dungeon side sets the target button's state.
inline constexpr EventId<bool> TARGET_TOGGLE_STATE{"TARGET_TOGGLE_STATE"};
// Re-skin one icon of the bar: (node name, picture id).
inline constexpr EventId<std::string, std::string> ICON_SHOW_CHANGE{"ICON_SHOW_CHANGE"};
// Start a HUD celebration effect: (effect type, amount); stop one: (effect type).
inline constexpr EventId<int, int> MAIN_PARTICLE_PLAY{"MAIN_PARTICLE_PLAY"};
inline constexpr EventId<int> MAIN_PARTICLE_STOP{"MAIN_PARTICLE_STOP"};
// A server tip for the text over the own role.
inline constexpr EventId<ChatMsgInfo> RoleTopMessasge{"RoleTopMessasge"};
}  // namespace MainUIEventType
