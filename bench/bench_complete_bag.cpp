// The full resource package: registering a version list of 20,000 pictures keeps each call
// within its 0.02 s slice of the frame, and one download pass over 5,000 pending files stays
// under 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "engine/clock.h"
#include "game/completebag/complete_bag_ctrl.h"
#include "game/completebag/complete_bag_data.h"
#include "runtime/status.h"

namespace {

constexpr std::string_view kProgram = "bench-complete-bag";

std::map<std::string, engine::ResVersion> VersionList(int n) {
  std::map<std::string, engine::ResVersion> list;
  for (int i = 0; i < n; ++i) list["data/res/bench/" + std::to_string(i) + ".png"] = {1, 1024 + i, 1};
  return list;
}

class BagLayer {
 public:
  explicit BagLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    if (!CompleteBagCtrl::Instance) state.SkipWithError("no resource package controller");
  }
  CompleteBagData& Data() { return CompleteBagCtrl::Instance->Data(); }

 private:
  App app_;
};

double LiveNow() { return engine::Clock::Current() ? engine::Clock::Current()->HiResSeconds() : bench::Now(); }

// Each call as if it began a frame: the longest call is the one that matters.
void BM_RegisterVersionList(benchmark::State& state) {
  BagLayer layer(state);
  if (!CompleteBagCtrl::Instance) return;
  const auto list = VersionList(static_cast<int>(state.range(0)));
  double longest = 0;
  int calls = 0;
  for (auto _ : state) {
    layer.Data().is_init = false;
    auto copy = list;
    Status::HIGH_TIME_NOW = LiveNow();
    double begin = bench::Now();
    layer.Data().RegisterVersionList(std::move(copy));
    longest = std::max(longest, bench::Now() - begin);
    ++calls;
    while (layer.Data().QueuedCount() > 0) {
      Status::HIGH_TIME_NOW = LiveNow();
      begin = bench::Now();
      layer.Data().CheckQueue();
      longest = std::max(longest, bench::Now() - begin);
      ++calls;
    }
  }
  state.counters["longest_call_ms"] = longest * 1e3;
  state.counters["calls"] = calls;
}
BENCHMARK(BM_RegisterVersionList)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One pass with every file waiting: the five downloads stay under way, so each pass looks at
// its 20 files and stops.
void BM_DownloadPass(benchmark::State& state) {
  BagLayer layer(state);
  if (!CompleteBagCtrl::Instance) return;
  CompleteBagData& d = layer.Data();
  d.update_url = "http://127.0.0.1:1/";
  d.SetDownloader(
      [](const std::string&, const std::filesystem::path&, HttpClient::DownloadCallback) { return HttpRequest{}; });
  d.RegisterVersionList(VersionList(static_cast<int>(state.range(0))));
  while (d.QueuedCount() > 0) d.CheckQueue();
  for (auto _ : state) d.Update(Status::NowTime, 0);
  state.counters["pending"] = static_cast<double>(d.AssetList().size());
}
BENCHMARK(BM_DownloadPass)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
