// The item model's hot paths. Budgets (release build): a unit count and a cached config under
// 100 ns each; 1,000 count changes of one stack in one frame deliver one notice within 1 ms; a
// full bag of 400 records under 2 ms; the bag controller's frame step with no icon waiting under
// 50 ns.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-items";

// The whole client with its controllers made; the benchmark is skipped without the item model.
class ItemsLayer {
 public:
  explicit ItemsLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    if (!ItemData::Instance || !RoleData::Instance) {
      state.SkipWithError("no item model");
      return;
    }
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
  }
  bool Ready() const { return ItemData::Instance != nullptr; }
  void Step() { app_.Step(); }

 private:
  App app_;
};

std::vector<ItemDataWrapper> Bag(int n) {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < n; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(1);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(i % 3 == 0 ? 1001 : 2001 + i % 11);
    r.set_num(1 + i % 5);
    r.set_is_bind(i % 2);
    r.set_type(1 + i % 4);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

void BM_ItemNumInBagById(benchmark::State& state) {
  ItemsLayer layer(state);
  if (!layer.Ready()) return;
  ItemData::Instance->SetDataList(Bag(400));
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n += ItemData::Instance->GetItemNumInBagById(2005));
}
BENCHMARK(BM_ItemNumInBagById);

void BM_ItemConfigCacheHit(benchmark::State& state) {
  ItemsLayer layer(state);
  if (!layer.Ready()) return;
  ItemData::Instance->GetItemConfig(1001);
  for (auto _ : state) benchmark::DoNotOptimize(ItemData::Instance->GetItemConfig(1001));
}
BENCHMARK(BM_ItemConfigCacheHit);

// 1,000 count changes of one stack, then the frame that delivers the one notice.
void BM_CountChangesOfOneFrame(benchmark::State& state) {
  ItemsLayer layer(state);
  if (!layer.Ready()) return;
  ItemData::Instance->SetDataList(Bag(400));
  layer.Step();
  int heard = 0;
  ScopedNotify token = ItemData::Instance->NotifyDataChangeCallBack([&heard](const BagItemChange&) { ++heard; });
  const ItemSeries stack(1, 2);
  for (auto _ : state) {
    if (!ItemData::Instance) {
      state.SkipWithError("the item model went away");
      break;
    }
    for (int i = 0; i < 1000; ++i) ItemData::Instance->BagItemNumChange(stack, 1 + i % 7);
    state.PauseTiming();
    layer.Step();  // delivers the one notice
    state.ResumeTiming();
  }
  state.counters["notices_per_frame"] = static_cast<double>(heard) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CountChangesOfOneFrame)->Unit(benchmark::kMillisecond);

void BM_SetDataList(benchmark::State& state) {
  ItemsLayer layer(state);
  if (!layer.Ready()) return;
  const std::vector<ItemDataWrapper> bag = Bag(static_cast<int>(state.range(0)));
  for (auto _ : state) ItemData::Instance->SetDataList(bag);
}
BENCHMARK(BM_SetDataList)->Arg(400)->Unit(benchmark::kMillisecond);

// BagCtrl's per-frame step with no fly icon waiting; raw: the same emptiness and interval test
// on a plain queue. Budget: under 50 ns a call.
void BM_BagUpdateEmptyQueue(benchmark::State& state) {
  ItemsLayer layer(state);
  if (!layer.Ready() || !BagCtrl::Instance) return;
  constexpr int kRound = 1000;
  BagCtrl& bag = *BagCtrl::Instance;
  std::deque<int> queue;
  double last = 0, now = 100;
  int launched = 0;
  bench::Paired pair(state, kRound);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (int i = 0; i < kRound; ++i) {
      now += 0.016;
      if (!queue.empty() && now - last >= BagCtrl::kFlyInterval) ++launched;
      benchmark::DoNotOptimize(launched);
    }
    const double t1 = bench::Now();
    for (int i = 0; i < kRound; ++i) bag.Update(now += 0.016, 0.016);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  if (!bag.GetFlyIcons().empty()) state.SkipWithError("icons were queued");
}
BENCHMARK(BM_BagUpdateEmptyQueue)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
