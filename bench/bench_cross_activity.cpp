// The cross hub's schedule as its callers run it: the HUD cross-server guide's rows (every second
// on a cross server) and the schedule state of each of 40 rows (every hub flush). Budget (release
// build): 20 µs per call. Raw: one walk over the same rows' windows comparing seconds of the day.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "net/memory_transport.h"

namespace {

constexpr std::string_view kProgram = "bench-cross-activity";
constexpr int kRows = 40;

nlohmann::json Window(int start_h, int end_h) {
  return {{"weeks", {1, 1, 1, 1, 1, 1, 1}}, {"validTime", {{start_h, 0}, {end_h, 30}}}};
}

// 40 rows of two windows each, spread over the day; every fifth is a sports row.
nlohmann::json Schedule() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < kRows; ++i) {
    const int h = i % 11;
    rows.push_back({{"activities",
                     {{{"id", 7000 + i},
                       {"name", "跨服" + std::to_string(i)},
                       {"ActivityType", 2},
                       {"openTimes", {Window(h, h + 1), Window(h + 12, h + 13)}}}}},
                    {"noshow", i % 5 == 4},
                    {"timeOrder", i},
                    {"showAwards", nlohmann::json::array()}});
  }
  return rows;
}

void BM_CrossGuideRowsAndFortyStates(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  NamedTables::Set(CrossActivityData::kTable, std::make_shared<const nlohmann::json>(Schedule()));
  auto data = std::make_unique<CrossActivityData>();
  NamedTables::Set(CrossActivityData::kTable, nullptr);
  if (data->GetRows().size() != kRows) {
    state.SkipWithError("the schedule did not take every row");
    return;
  }
  data->SetCrossActivityData();
  data->SetActivityState({{1, 1}, {3, 1}, {9, 1}});
  const int now = CrossActivityData::GetNowShortTime();
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    int raw = 0;
    for (const auto& row : data->GetRows())
      for (const ActOpenTime& t : row->activities.front().openTimes)
        raw += now >= t.start_h * 3600 && now < t.end_h * 3600 + t.end_m * 60 ? 10 : 1;
    benchmark::DoNotOptimize(raw);
    const double t1 = bench::Now();
    int ours = static_cast<int>(data->GetActOpenStateInfo().size());
    for (int i = 0; i < kRows; ++i) ours += data->getIsOpenState(7000 + i).value_or(0);
    benchmark::DoNotOptimize(ours);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours((t2 - t1) / (kRows + 1));
  }
}
CLIENT_BENCHMARK(BM_CrossGuideRowsAndFortyStates)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
