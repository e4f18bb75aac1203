// The audio interface: the silent recording one, and SDL_mixer on SDL's dummy device.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;

// A short 16-bit mono PCM tone.
void WriteWav(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // 2205 samples at 22050 Hz last a tenth of a second and, at two bytes each, take 4410 bytes.
  const std::uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Both helpers copy the integer as it lies in memory, which gives RIFF's little-endian order on
  // a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the
  // data chunk's header, then the samples, 4446 in all.
  u32(36 + bytes);
  out << "WAVEfmt ";
  // A fmt chunk of 16 bytes: PCM, one channel, the sample rate, 44100 bytes a second, 2 bytes a
  // frame, 16 bits a sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  // A square wave of 25 samples high and 25 low, so 441 Hz. The cast keeps the two's complement
  // bits of -8000.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
}

// SDL reads this variable when its audio starts, so the object must exist before CreateSdlAudio is
// called. The destructor unsets the variable and does not bring back a value it had before.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~ScopedAudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(HeadlessAudio, KeepsTheStateAGameWouldHear) {
  HeadlessAudio a;
  a.PlayMusic("res/audio/background/1005.mp3", true);
  EXPECT_TRUE(a.MusicPlaying());
  a.PauseMusic();
  EXPECT_TRUE(a.MusicPaused());
  EXPECT_FALSE(a.MusicPlaying());
  a.ResumeMusic();
  a.StopMusic(false);  // the data stays for a later start
  EXPECT_EQ(a.MusicPath(), "res/audio/background/1005.mp3");
  EXPECT_FALSE(a.MusicPlaying());
  a.StopMusic(true);
  EXPECT_EQ(a.MusicPath(), "");

  // Two plays of one file get handles of their own, so either could be stopped alone. Unloading
  // the path ends both at once.
  Audio::Handle h1 = a.PlayEffect("res/audio/effect/1.mp3", false);
  Audio::Handle h2 = a.PlayEffect("res/audio/effect/1.mp3", false);
  Audio::Handle h3 = a.PlayEffect("res/audio/effect/4.mp3", false);
  EXPECT_NE(h1, 0u);
  EXPECT_NE(h1, h2);
  a.StopEffect(h3);
  EXPECT_EQ(a.PlayingEffects().size(), 2u);
  a.UnloadEffect("res/audio/effect/1.mp3");
  EXPECT_TRUE(a.PlayingEffects().empty());
  // Count looks at the recorded calls, not at what still sounds: both plays are counted after the
  // unload emptied PlayingEffects.
  EXPECT_EQ(a.Count(HeadlessAudio::Op::PlayEffect, "res/audio/effect/1.mp3"), 2u);

  // Volumes are clamped to 0..1: 1.5 becomes 1.0 and -1 becomes 0.0.
  a.SetMusicVolume(1.5);
  a.SetEffectsVolume(-1);
  EXPECT_EQ(a.MusicVolume(), 1.0);
  EXPECT_EQ(a.EffectsVolume(), 0.0);
}

TEST(HeadlessAudio, RefusesPathsOutsideItsRoots) {
  HeadlessAudio a;
  EXPECT_EQ(a.PlayEffect("../secret.wav", false), 0u);
  a.PlayMusic("/etc/passwd", true);
  // This path begins inside res and climbs out of it, so looking at the first folder alone would
  // let it through.
  a.PreloadEffect("res/../../x.mp3");
  EXPECT_FALSE(a.MusicPlaying());
  // A refused call leaves no record either, so the three counts add up to zero.
  EXPECT_EQ(a.Count(HeadlessAudio::Op::PlayEffect) + a.Count(HeadlessAudio::Op::PlayMusic) +
                a.Count(HeadlessAudio::Op::Preload),
            0u);
}

TEST(SdlAudio, PlaysFilesAndSkipsMissingOnesLoggingOnce) {
  test_support::TempDir dir;
  FileSystem fs(dir.path());
  // The current file system is a global pointer to a local object. The inner block destroys the
  // audio first, and the pointer is cleared before fs goes out of scope.
  FileSystem::SetCurrent(&fs);
  WriteWav(dir.path() / "res/audio/effect/1.wav");
  {
    ScopedAudioDriver driver("dummy");
    std::unique_ptr<Audio> audio = CreateSdlAudio();
    // CreateSdlAudio answers a HeadlessAudio when no device opens. Without this check the rest
    // would exercise the recorder and not the mixer.
    ASSERT_EQ(dynamic_cast<HeadlessAudio*>(audio.get()), nullptr) << "the dummy device did not open";
    logging::Capture log;
    EXPECT_EQ(audio->PlayEffect("res/audio/effect/missing_in_this_test.wav", false), 0u);
    EXPECT_EQ(audio->PlayEffect("res/audio/effect/missing_in_this_test.wav", false), 0u);
    EXPECT_EQ(log.ErrorsContaining("missing_in_this_test"), 1u);
    audio->PreloadEffect("res/audio/effect/1.wav");
    audio->SetEffectsVolume(0.5);
    Audio::Handle h = audio->PlayEffect("res/audio/effect/1.wav", false);
    EXPECT_NE(h, 0u);
    EXPECT_NE(audio->PlayEffect("res/audio/effect/1.wav", true), h);
    audio->StopEffect(h);
    audio->UnloadEffect("res/audio/effect/1.wav");
    audio->PlayMusic("res/audio/effect/1.wav", true);
    audio->PauseMusic();
    audio->ResumeMusic();
    audio->StopMusic(true);
    // The one error is the missing file's, logged once for two plays. Preloading, playing,
    // looping, unloading and the music calls added none.
    EXPECT_EQ(log.Errors(), 1u);
  }
  FileSystem::SetCurrent(nullptr);
}

// The generator's silent MP3 placeholders are real sound files to the mixer.
TEST(SdlAudio, TheSilentPlaceholdersDecode) {
  FileSystem fs(CLIENT_ASSETS_DIR);
  FileSystem::SetCurrent(&fs);
  {
    ScopedAudioDriver driver("dummy");
    std::unique_ptr<Audio> audio = CreateSdlAudio();
    ASSERT_EQ(dynamic_cast<HeadlessAudio*>(audio.get()), nullptr) << "the dummy device did not open";
    logging::Capture log;
    for (const char* effect : {"res/audio/effect/1.mp3", "res/audio/effect/4.mp3", "res/audio/effect/29.mp3"})
      EXPECT_NE(audio->PlayEffect(effect, false), 0u) << effect;
    audio->PlayMusic("res/audio/background/1005.mp3", true);
    // The second track starts while the first is still on, with no stop between them.
    audio->PlayMusic("res/audio/background/1014.mp3", true);
    audio->StopMusic(true);
    // PlayMusic gives no handle to check, so an undecodable track would show only as a logged
    // error.
    EXPECT_EQ(log.Errors(), 0u);
  }
  FileSystem::SetCurrent(nullptr);
}

TEST(SdlAudio, WithoutADeviceTheSoundIsSilent) {
  ScopedAudioDriver driver("no-such-audio-driver");
  // The capture starts before the audio is created, because the message about the missing device
  // is logged during creation.
  logging::Capture log;
  std::unique_ptr<Audio> audio = CreateSdlAudio();
  auto* silent = dynamic_cast<HeadlessAudio*>(audio.get());
  ASSERT_NE(silent, nullptr);
  EXPECT_TRUE(log.Contains("no audio device"));
  silent->PlayMusic("res/audio/background/1000.mp3", true);
  EXPECT_TRUE(silent->Calls().empty());  // a long run does not pile up records
}

}  // namespace
