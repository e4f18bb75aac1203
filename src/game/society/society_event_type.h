#pragma once
// Events of the society side (friends, blacklist, mail) for listeners in other features.
#include "runtime/event_system.h"

namespace SocietyEventType {
// The mailbox changed: a load, a new mail, a read, a take, a delete or a new-mail note.
inline constexpr EventId<> Mail_Change{"Mail_Change"};
}  // namespace SocietyEventType
