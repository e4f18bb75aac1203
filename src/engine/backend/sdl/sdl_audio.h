#pragma once
// Sound through SDL_mixer on the default audio device. Paths resolve like every resource path
// (downloads first, then the package root; voice files in the data path); a file that is
// missing or does not decode is logged once and skipped.
#include <memory>
#include <string>

#include "engine/audio.h"

namespace engine {

// The SDL_mixer audio, or a silent HeadlessAudio when no device opens (CI, Xvfb); the fall-back
// is logged once.
std::unique_ptr<Audio> CreateSdlAudio();

}  // namespace engine
