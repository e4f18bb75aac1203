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
// Its file is on its way from the voice store, or arrived (and was converted).
inline constexpr EventId<std::string> ARMSOUND_DOWNLOADING{"ARMSOUND_DOWNLOADING"};
inline constexpr EventId<std::string> ARMSOUND_DOWNLOAD_COMPLETE{"ARMSOUND_DOWNLOAD_COMPLETE"};
// Playback was asked for (it may wait for the download), or ended.
inline constexpr EventId<std::string> ARMSOUND_PLAY{"ARMSOUND_PLAY"};
inline constexpr EventId<std::string> ARMSOUND_PLAY_COMPLETE{"ARMSOUND_PLAY_COMPLETE"};
// A message that was playing stopped.
inline constexpr EventId<std::string> ARMSOUND_STOP{"ARMSOUND_STOP"};
}  // namespace ArmSoundEvent
