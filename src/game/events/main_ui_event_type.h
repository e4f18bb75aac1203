#pragma once
// Events of the HUD.
#include "game/chat/chat_msg_info.h"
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
}  // namespace MainUIEventType
