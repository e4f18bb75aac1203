// The door route search over a server-sent chain of 20,000 scenes, each with one door to the next
// and one back: the search walks the whole chain. Budget (release build): under 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/map/map_data.h"

namespace {

void BM_DoorSearchOverLongChain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MapData data;
  std::vector<MapSceneDoorEntry> chain;
  chain.reserve(static_cast<std::size_t>(n));
  for (int s = 1; s <= n; ++s) chain.push_back({s, {{s - 1, "", 0, 0, 1}, {s + 1, "", 0, 0, 1}}});
  data.SetDoorInfo(n, std::move(chain));
  for (auto _ : state) {
    auto door = data.GetDoorCfg(1, n + 1);
    benchmark::DoNotOptimize(door);
    if (!door || door->to_scene_id != 2) state.SkipWithError("the chain's route was not found");
  }
}
BENCHMARK(BM_DoorSearchOverLongChain)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
