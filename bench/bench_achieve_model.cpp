// The achievement model: the definition probe of the 1,001 catalogue files with the first full
// state, against parsing the same files with the JSON library in the same run; and a level
// change (the flags of every group over the 356 listed entries), against a plain walk of the
// same entries.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"

namespace {

// Both benchmarks start a headless client through AchieveLayer, then work on the model behind the
// global AchieveCtrl::Instance. Each times its two sides by hand with bench::Now inside one
// iteration and sums them in ours and raw, so the framework's own time covers both sides together
// and the comparison is in the counters. The layer object stays in scope to keep the App alive
// meanwhile.
constexpr std::string_view kProgram = "bench-achieve-model";

std::string DefinitionFile(int id) {
  return std::string(CLIENT_ASSETS_DIR) + "/scripts/config/server/config/achieve/achieves/achieve" +
         std::to_string(id) + ".json";
}

class AchieveLayer {
 public:
  explicit AchieveLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    // The cap of 1,000 steps ends the wait even if the layer never starts.
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    // SkipWithError marks the run as failed but does not return, so each caller tests Instance
    // again and leaves before using it.
    if (!AchieveCtrl::Instance) state.SkipWithError("no achievement controller");
  }

 private:
  App app_;
};

std::vector<std::uint32_t> Words() { return std::vector<std::uint32_t>(251, 0b01); }

// Cold: the first probe reads the files, so one iteration.
void BM_ProbeAndFirstState(benchmark::State& state) {
  AchieveLayer layer(state);
  if (!AchieveCtrl::Instance) return;
  double ours = 0, raw = 0;
  for (auto _ : state) {
    double begin = bench::Now();
    int parsed = 0;
    for (int id = 0; id <= 1000; ++id) {
      std::ifstream in(DefinitionFile(id));
      std::stringstream text;
      text << in.rdbuf();
      // With exceptions off, a missing or malformed file gives a discarded value, which is not an
      // array: it adds 0 and the loop goes on.
      parsed += nlohmann::json::parse(text.str(), nullptr, false).is_array() ? 1 : 0;
    }
    raw += bench::Now() - begin;
    benchmark::DoNotOptimize(parsed);
    begin = bench::Now();
    AchieveCtrl::Instance->Data().SetAchieveData(Words(), {});
    ours += bench::Now() - begin;
  }
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["raw_ms"] = raw * 1e3;
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
  state.counters["probed"] = AchieveCtrl::Instance->Data().GetMaxAcheve();
}
BENCHMARK(BM_ProbeAndFirstState)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LevelChangeFlags(benchmark::State& state) {
  AchieveLayer layer(state);
  if (!AchieveCtrl::Instance) return;
  AchieveData& d = AchieveCtrl::Instance->Data();
  d.SetAchieveData(Words(), {});
  std::vector<AchieveEntry> entries;
  std::map<int, AchieveAwardState> states;
  for (int g = 1; g <= d.GetGroup(); ++g)
    for (const AchieveEntry& e : d.GetAchieveListData(g)) {
      entries.push_back(e);
      states[e.id] = e.state;
    }
  double ours = 0, raw = 0;
  for (auto _ : state) {
    double begin = bench::Now();
    d.SetTotalChangeData();
    ours += bench::Now() - begin;
    begin = bench::Now();
    int n = 0;
    for (AchieveEntry& e : entries) {
      auto it = states.find(e.id);
      if (it == states.end()) continue;
      e.state = it->second;
      // Counts the entries that are finished, not rewarded and have a negative parent.
      n += e.state.finish == 1 && e.state.reward == 0 && e.parent < 0;
    }
    benchmark::DoNotOptimize(n);
    raw += bench::Now() - begin;
  }
  state.counters["entries"] = static_cast<double>(entries.size());
  // kAvgIterations divides the total by the iteration count: 0.002 s over 1,000 iterations shows
  // as 2,000 ns. The ratio needs no division, as both totals cover the same iterations.
  state.counters["ours_ns"] = benchmark::Counter(ours * 1e9, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
}
BENCHMARK(BM_LevelChangeFlags);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
