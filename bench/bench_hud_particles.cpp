// The strongest fireworks at steady state: one frame of the HUD particle effect (emission and
// the flights of the particles in the air, about 97: at 60 fps the 0.06-s rhythm emits every
// fourth frame).
#include "bench_support.h"
#include "hud_bench_stage.h"
#include "engine/action.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_particle_effect.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {

void BM_StrongestFireworksFrame(benchmark::State& state) {
  {
    bench::HudBenchStage stage;
    Runtime& rt = stage.rt;
    engine::ActionManager& actions = stage.actions;
    MainuiMultiLayout& root = stage.root;
    MainuiParticleEffect effect(nullptr);
    effect.Init(&root);
    GlobalEventSystem::Fire(MainUIEventType::MAIN_PARTICLE_PLAY, MainuiParticleEffectType::FireWork3, 1'000'000);
    constexpr double kDt = 1.0 / 60;
    double now = 0;
    const auto frame = [&] {
      now += kDt;
      Status::NowTime = now;
      rt.Tick(now);
      actions.Step(kDt);
    };
    for (int i = 0; i < 60 * 12; ++i) frame();  // past the longest flight: steady state
    MainuiParticleEmitter* fw = effect.GetEmitter(MainuiParticleEffectType::FireWork3);
    for (auto _ : state) frame();
    state.counters["in_flight"] = fw ? fw->count : 0;
    state.counters["nodes"] = fw ? static_cast<double>(fw->ParticleCount()) : 0;
    effect.DeleteMe();
  }
}
CLIENT_BENCHMARK(BM_StrongestFireworksFrame);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
