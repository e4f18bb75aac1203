#pragma once
// The main role's name changed after login: (the new name). Its other attributes are numbers
// and travel through RoleData's attribute notice.
#include <string>

#include "runtime/event_system.h"

namespace MainRoleNameEvent {
inline constexpr EventId<std::string> NAME_CHANGE{"MAIN_ROLE_NAME_CHANGE"};
}  // namespace MainRoleNameEvent
