// Sprite particles: one frame's movement step of many falling, swaying particles.
#include "bench_support.h"
#include "engine/action.h"
#include "game/effect/particle_system.h"
#include "runtime/runtime.h"

namespace {

// Emits a batch of swaying particles under one parent node, then times the runtime's runner alone
// as it advances them by a sixtieth of a second per iteration; no action step or drawing is
// included.
void BM_ParticlesStepped(benchmark::State& state) {
  engine::ActionManager actions;
  engine::ActionManager::SetCurrent(&actions);
  {
    // This scope destroys the parent node and the runtime while the action manager is still
    // current; the pointer is cleared only afterwards.
    Runtime rt;
    auto parent = engine::Node::Create();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
      Particle* p = ParticleSystem::Get().CreateParticle();
      p->SetIsAutoDestory(false);
      p->SetMoveType("sinx_line", ParticleMoveParam{2, 30});
      p->SetMoveSpeed(-0.001);  // the band is never left while measuring
      p->SetMoveRect(engine::Rect(0, -1e9, 0, 1e9));
      parent->AddChild(engine::RefPtr<engine::Node>(p->GetSprite()));
      // Spreads the starts: particle 41 begins at (41, 301).
      p->Emited(i % 1000, 300 + i % 40);
    }
    double now = 0;
    for (auto _ : state) {
      now += 1.0 / 60;
      rt.runner.Update(now, 1.0 / 60);
    }
    bench::PerUnit(state, "per_particle", static_cast<double>(count));
  }
  engine::ActionManager::SetCurrent(nullptr);
}
CLIENT_BENCHMARK(BM_ParticlesStepped)->Arg(500);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
