#pragma once
// Events of the login road and the game-server connection.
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
}  // namespace LoginEventType
