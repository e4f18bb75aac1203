// Effects asked for by id far more often than their interval lets them sound: the drop path
// runs many times a frame (hits, steps, window sounds).
#include "audio/audio_manager.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "engine/audio.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

namespace {

constexpr int kCalls = 10000;

// 10,000 plays of one id within its interval: one sounds, the rest are dropped. Budget 1 ms.
void BM_PlayEffectByIdWithinInterval(benchmark::State& state) {
  Runtime rt;
  FrameLoop loop;
  loop.SetRuntime(&rt);
  for (int i = 1; i <= 60; ++i) loop.Tick(i / 60.0);  // a second at 60 frames: not slow
  NamedTables::Set("ClientSoundCfg", std::make_shared<const nlohmann::json>(nlohmann::json{{"1001", 0.2}}));
  engine::HeadlessAudio sound;
  sound.SetRecording(false);
  engine::Audio::SetCurrent(&sound);
  AudioManager audio;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) audio.PlayEffectById(AudioEffect::CommonAtk);
    benchmark::DoNotOptimize(audio.GetPlayTime("res/audio/effect/1001.mp3"));
  }
  bench::PerUnit(state, "per_call", kCalls);
  engine::Audio::SetCurrent(nullptr);
  NamedTables::Set("ClientSoundCfg", nullptr);
}
CLIENT_BENCHMARK(BM_PlayEffectByIdWithinInterval)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
