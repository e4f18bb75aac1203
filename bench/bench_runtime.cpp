// Event fire to many subscribers (the time per subscriber is a counter) and an idle layer's
// frame tick.
#include "bench_support.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

namespace {
inline constexpr EventId<int, bool> kBenchEvent{"BENCH_EVENT"};

void BM_EventFire(benchmark::State& state) {
  Runtime rt;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) GlobalEventSystem::Bind(kBenchEvent, [&](int v, bool) { sum += v; });
  for (auto _ : state) {
    GlobalEventSystem::Fire(kBenchEvent, 1, true);
    benchmark::DoNotOptimize(sum);
  }
  bench::PerUnit(state, "per_subscriber", static_cast<double>(state.range(0)));
}
CLIENT_BENCHMARK(BM_EventFire)->Arg(1)->Arg(16)->Arg(1024);

struct Idle : RunObj {
  int n = 0;
  void Update(double, double) override { ++n; }
};

// A layer with the timers, per-frame objects and countdowns a logged-in client keeps.
void BM_IdleLayerTick(benchmark::State& state) {
  Runtime rt;
  FrameLoop loop;
  loop.SetRuntime(&rt);
  std::vector<Idle> objs(20);
  for (auto& o : objs) Runner::AddRunObj(&o, 1);
  for (int i = 0; i < 100; ++i) GlobalTimerQuest::AddRunQuest([] {}, 1.0 + i * 0.01);
  std::vector<CountDownHandle> cds;
  for (int i = 0; i < 20; ++i)
    cds.push_back(CountDownManager::AddCountDown(
        "cd" + std::to_string(i), [](double, double) {}, nullptr, CountDownEnd::After(1e9)));
  double t = 0;
  for (auto _ : state) {
    t += 1.0 / 60;
    loop.Tick(t);
  }
}
CLIENT_BENCHMARK(BM_IdleLayerTick);
}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
