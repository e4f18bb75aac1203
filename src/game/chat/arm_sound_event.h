#pragma once
// Events of one voice message, each with its voice file name; listeners filter by name.
#include <string>

#include "runtime/event_system.h"

namespace ArmSoundEvent {
// The recorded file is on its way to the voice store.
inline constexpr EventId<std::string> ARMSOUND_UPLOADING{"ARMSOUND_UPLOADING"};
// The store kept the file (a 2xx answer); the name may now be posted.
inline constexpr EventId<std::string> ARMSOUND_UPLOAD_COMPLETE{"ARMSOUND_UPLOAD_COMPLETE"};
// The upload could not start, or the store did not keep the file.
inline constexpr EventId<std::string> ARMSOUND_UPLOAD_ERROR{"ARMSOUND_UPLOAD_ERROR"};
// A message that was playing stopped.
inline constexpr EventId<std::string> ARMSOUND_STOP{"ARMSOUND_STOP"};
}  // namespace ArmSoundEvent
