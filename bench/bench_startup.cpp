// Start-up of the game layer (tables and all controllers) and a frame with every controller alive.
#include <benchmark/benchmark.h>

#include "app/script_layer.h"
#include "bench_app.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "engine/file_system.h"

namespace {

constexpr std::string_view kProgram = "bench";

AppOptions BenchOptions() { return BenchAppOptions(kProgram); }

// A client built and stepped until its login starts; the frames it took.
int FramesToLogin() {
  App app(BenchOptions());
  int frames = 0;
  while (!app.Layer()->Started() && frames < 1000) {
    app.Step();
    ++frames;
  }
  return frames;
}

void BM_StartupToLogin(benchmark::State& state) {
  for (auto _ : state) state.counters["frames"] = FramesToLogin();
}
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond);

// The same start from an empty table registry, so every entry of the start-up list is read and
// parsed again: the figure a fresh process pays.
void BM_StartupToLoginColdTables(benchmark::State& state) {
  for (auto _ : state) {
    TableFiles::Clear();
    state.counters["frames"] = FramesToLogin();
  }
}
BENCHMARK(BM_StartupToLoginColdTables)->Unit(benchmark::kMillisecond);

// Reading the whole start-up table list alone, from an empty registry each time.
void BM_StartupTableList(benchmark::State& state) {
  engine::FileSystem fs(CLIENT_ASSETS_DIR);
  engine::FileSystem::SetCurrent(&fs);
  StartupTablesSummary summary;
  for (auto _ : state) {
    TableFiles::Clear();
    summary = LoadStartupTables();
  }
  state.counters["files"] = summary.loaded;
  if (summary.failed > 0) state.SkipWithError("a start-up table failed to load");
  engine::FileSystem::SetCurrent(nullptr);
  TableFiles::Clear();
}
BENCHMARK(BM_StartupTableList)->Unit(benchmark::kMillisecond);

void BM_FrameWithEveryController(benchmark::State& state) {
  App app(BenchOptions());
  while (!app.Layer()->Started()) app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithEveryController);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
