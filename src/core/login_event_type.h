#pragma once
// Events of the login road, the game-server connection and the first touches.
#include <optional>
#include <string>

#include "net/game_net.h"
#include "runtime/event_system.h"

namespace LoginEventType {
// Once per connection attempt: whether it succeeded.
inline constexpr EventId<bool> GAME_SERVER_CONNECTED{"GAME_SERVER_CONNECTED"};
// Once per connection that was reported connected; no reason means a plain drop.
inline constexpr EventId<std::optional<DisconnectReason>, std::string> GAME_SERVER_DISCONNECTED{
    "GAME_SERVER_DISCONNECTED"};
// The main role's information has arrived (after every login).
inline constexpr EventId<> RECV_MAIN_ROLE_INFO{"RECV_MAIN_ROLE_INFO"};
// The loading screen closed into the first scene.
inline constexpr EventId<> LOADING_COMPLETED{"LOADING_COMPLETED"};
// The opening story starts; its end (the scene cleared) fires END_OPENING_ANIMATION.
inline constexpr EventId<> START_OPENING_ANIMATION{"START_OPENING_ANIMATION"};
inline constexpr EventId<> END_OPENING_ANIMATION{"END_OPENING_ANIMATION"};
// A touch begins anywhere on the screen, whatever claims it afterwards.
inline constexpr EventId<> SCREEN_CLICK{"SCREEN_CLICK"};
// The round trip of a heartbeat, in seconds.
inline constexpr EventId<double> GAME_NET_DELAY{"GAME_NET_DELAY"};
}  // namespace LoginEventType
