// Start-up of the game layer (tables and all controllers) and a frame with every controller alive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/app.h"
#include "app/script_layer.h"
#include "engine/log.h"

namespace {

AppOptions BenchOptions() {
  AppOptions o;
  o.package_root = CLIENT_ASSETS_DIR;
  o.data_path = std::filesystem::temp_directory_path() / ("client-bench-" + std::to_string(::getpid()));
  return o;
}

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

int main(int argc, char** argv) {
  engine::logging::SetConsoleLevel(engine::logging::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ec;
  std::filesystem::remove_all(BenchOptions().data_path, ec);
  return 0;
}
