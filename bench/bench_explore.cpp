// The treasure warehouse's replacement, as each warehouse answer runs it: 200 prizes stored with
// their configs, the shown class lists and the four recycle lists derived, the warehouse event
// fired and every list sorted. Budget (release build): 200 µs. Raw: the library's stable sort of
// 200 freshly shared records by the same key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/explore/explore_data.h"
#include "net/memory_transport.h"

namespace {

constexpr std::string_view kProgram = "bench-explore";
constexpr int kItems = 200;
// Items of the shipped tables: ordinary, equipment and items without recycling.
constexpr int kIds[] = {1001, 1002, 1015, 1016, 2001, 2002, 2003, 2004, 2102, 2301};

std::vector<ItemDataWrapper> Prizes() {
  std::vector<ItemDataWrapper> items;
  for (int i = 0; i < kItems; ++i) {
    ItemDataWrapper w;
    w.item_id = kIds[(i * 7) % std::size(kIds)];
    w.num = 1 + i % 5;
    w.is_bind = i % 2;
    w.series = ItemSeries{3, static_cast<std::uint32_t>(i + 1)};
    items.push_back(w);
  }
  return items;
}

void BM_WarehouseOfTwoHundredPrizes(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  ExploreData* data = ExploreData::Instance;
  if (!data) {
    state.SkipWithError("no treasure-hunt model");
    return;
  }
  const std::vector<ItemDataWrapper> prizes = Prizes();
  data->SetStorageList(prizes);
  if (data->GetStorageCount() != kItems) {
    state.SkipWithError("the warehouse did not take every prize");
    return;
  }
  const auto key = [](const ItemPtr& a, const ItemPtr& b) {
    return std::tie(a->type, a->item_id, a->num, a->is_bind) < std::tie(b->type, b->item_id, b->num, b->is_bind);
  };
  bench::Paired pair(state);
  for (auto _ : state) {
    std::vector<ItemDataWrapper> copy = prizes;
    const double t0 = bench::Now();
    std::vector<ItemPtr> raw;
    raw.reserve(copy.size());
    for (const ItemDataWrapper& w : copy) raw.push_back(std::make_shared<const ItemDataWrapper>(w));
    std::stable_sort(raw.begin(), raw.end(), key);
    benchmark::DoNotOptimize(raw.data());
    const double t1 = bench::Now();
    data->SetStorageList(std::move(copy));
    benchmark::DoNotOptimize(data->GetStorageCount());
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_WarehouseOfTwoHundredPrizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
