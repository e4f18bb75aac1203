// Start-up of the game layer (tables and all controllers) and a frame with every controller alive.
#include <benchmark/benchmark.h>

#include "app/script_layer.h"
#include "bench_app.h"

namespace {

constexpr std::string_view kProgram = "bench";

AppOptions BenchOptions() { return BenchAppOptions(kProgram); }

void BM_StartupToLogin(benchmark::State& state) {
  for (auto _ : state) {
    App app(BenchOptions());
    int frames = 0;
    while (!app.Layer()->Started() && frames < 1000) {
      app.Step();
      ++frames;
    }
    state.counters["frames"] = frames;
  }
}
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond);

void BM_FrameWithEveryController(benchmark::State& state) {
  App app(BenchOptions());
  while (!app.Layer()->Started()) app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithEveryController);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
