// The activity calendar's refresh, as its one-second clock runs it: 200 records of three opening
// windows each, split over lists 1 and 2, refreshed and both lists re-sorted, then the HUD's
// question of which reminded activity is about to open. Budget (release build): 50 µs. Raw: the
// library's stable sort of the same two pointer lists by a stored key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/activity/activity_data.h"
#include "net/memory_transport.h"

namespace {

constexpr std::string_view kProgram = "bench-activity";
constexpr int kRecords = 200;

nlohmann::json Window(int start_h, int end_h) { return {{"validTime", {{start_h, 0}, {end_h, 30}}}}; }

// One group of 200 activities, every other one in list 2, their windows spread over the day.
nlohmann::json Calendar() {
  nlohmann::json acts = nlohmann::json::array();
  for (int i = 0; i < kRecords; ++i) {
    const int h = i % 7;
    acts.push_back({{"id", 5000 + i},
                    {"name", "活动" + std::to_string(i)},
                    {"icon", 1 + i % 9},
                    {"levelLimit", {0, i % 3 * 40}},
                    {"openTimes", {Window(h, h + 1), Window(h + 8, h + 9), Window(h + 16, h + 17)}},
                    {"teleId", 0},
                    {"rank", i % 4},
                    {"sorting", (i * 37) % kRecords},
                    {"ActivityType", 1 + i % 2}});
  }
  return nlohmann::json::array({{{"groupName", "bench"}, {"activities", acts}}});
}

void BM_CalendarRefreshOfTwoHundredRecords(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  NamedTables::Set("ActivityGuideCfg", std::make_shared<const nlohmann::json>(Calendar()));
  auto data = std::make_unique<ActivityData>();
  NamedTables::Set("ActivityGuideCfg", nullptr);
  const std::size_t listed = data->GetTotalShowActCfgs(1).size() + data->GetTotalShowActCfgs(2).size();
  if (listed != kRecords) {
    state.SkipWithError("the calendar did not take every record");
    return;
  }
  std::vector<const ActivityOpenRecord*> raw1(data->GetTotalShowActCfgs(1).begin(), data->GetTotalShowActCfgs(1).end());
  std::vector<const ActivityOpenRecord*> raw2(data->GetTotalShowActCfgs(2).begin(), data->GetTotalShowActCfgs(2).end());
  const auto by_sort = [](const ActivityOpenRecord* a, const ActivityOpenRecord* b) {
    return a->act_sort < b->act_sort;
  };
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::reverse(raw1.begin(), raw1.end());
    std::reverse(raw2.begin(), raw2.end());
    std::stable_sort(raw1.begin(), raw1.end(), by_sort);
    std::stable_sort(raw2.begin(), raw2.end(), by_sort);
    benchmark::DoNotOptimize(raw1.data());
    const double t1 = bench::Now();
    data->UpdateActOpenInfo();
    benchmark::DoNotOptimize(data->GetActOpenStateInfo());
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_CalendarRefreshOfTwoHundredRecords)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
