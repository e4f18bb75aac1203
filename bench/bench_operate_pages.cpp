// The operated pages' long lists. Budget (release build): the spend-score shop's grid of 200
// goods reloaded after one goods leaves, and the wish well's 200 win records refreshed when one
// more record arrives, each under 2 times setting the same count of plain cells in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/shop_items.h"
#include "net/memory_transport.h"

namespace {

constexpr std::string_view kProgram = "bench-operate-pages";
constexpr int kCount = 200;

std::vector<SpendScoreRow> ShopRows() {
  std::vector<SpendScoreRow> rows;
  for (int i = 1; i <= kCount; ++i) {
    SpendScoreRow r;
    r.idx = i;
    r.limitNum = 5;
    r.cost = 100 + i;
    r.rest_cnt = 1 + i % 5;
    ItemDataWrapper item;
    item.item_id = i % 2 ? 801 : 2001;
    item.num = 1 + i % 3;
    item.is_bind = 1;
    r.awards_t.push_back(item);
    rows.push_back(std::move(r));
  }
  return rows;
}

void BM_SpendScoreGridReloadedAfterARemoval(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  const std::vector<SpendScoreRow> all = ShopRows();
  GridScroll ours;
  ours.Create(nullptr, 0, 0, 800, 440, 4, 200, SpendScoreItemRender::kH + 2, MakeRenderFactory<SpendScoreItemRender>());
  ours.SetDataList(all);
  GridScroll raw;
  raw.Create(nullptr, 0, 0, 800, 440, 4, 200, SpendScoreItemRender::kH + 2, MakeRenderFactory<BaseRender>());
  std::vector<int> plain(kCount, 1);
  raw.SetDataList(plain);
  plain.pop_back();
  bench::Paired pair(state, kCount - 1);
  int round = 0;
  for (auto _ : state) {
    // A different goods leaves each round, so the cells behind it take their neighbours' data.
    std::vector<SpendScoreRow> left = all;
    left.erase(left.begin() + (round++ % kCount));
    const double t0 = bench::Now();
    raw.SetDataList(plain);
    const double t1 = bench::Now();
    ours.SetDataList(left);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_SpendScoreGridReloadedAfterARemoval)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WishWellRecordsRefreshedOnADataChange(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  std::vector<WinRecord> records;
  for (int i = 0; i < kCount; ++i) records.push_back({"许愿人" + std::to_string(i), i % 2 ? 801 : 2001, 1 + i % 4});
  ListView ours;
  ours.Create(nullptr, 0, 0, RecordRender::kW, 300, MakeRenderFactory<RecordRender>());
  ours.SetDataList(records);
  ListView raw;
  raw.Create(nullptr, 0, 0, RecordRender::kW, 300, MakeRenderFactory<BaseRender>());
  const std::vector<int> plain(kCount, 1);
  raw.SetDataList(plain);
  bench::Paired pair(state, kCount);
  int round = 0;
  for (auto _ : state) {
    // The newest record goes on top and the oldest leaves, as a data change brings them.
    records.pop_back();
    records.insert(records.begin(), WinRecord{"新许愿人" + std::to_string(++round), 801, 1 + round % 4});
    const double t0 = bench::Now();
    raw.SetDataList(plain);
    const double t1 = bench::Now();
    ours.SetDataList(records);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_WishWellRecordsRefreshedOnADataChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
