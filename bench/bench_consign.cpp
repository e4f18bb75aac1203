// The market's buy page, rebuilt every 20 s over the whole market. Budget (release build): the
// rebuild of 2,000 listings (the expiry and own-listing filter, a category, a name search and
// the price order) plus a 72-cell grid's data under 10 times the raw path. Raw: a copy of the
// same records sorted by price.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/base_grid.h"
#include "game/consign/consign_data.h"
#include "game/consign/page/consign_buy_item_page.h"
#include "game/time/time_ctrl.h"

namespace {

constexpr std::string_view kProgram = "bench-consign";
constexpr int kListings = 2000;
constexpr int kCells = 72;

// 2,000 listings of 40 kinds over 30 categories, each with its config, all well within expiry.
ConsignItemsData Market() {
  std::vector<std::shared_ptr<const ItemConfig>> configs;
  for (int k = 0; k < 40; ++k) {
    ItemConfig c;
    c.id = c.item_id = 7000 + k;
    c.name = (k % 3 == 0 ? "玄铁剑" : "紫金戒指") + std::to_string(k);
    c.consignType = k % 30;
    c.bgquality = k % 6;
    c.sellBuyType = 1;
    configs.push_back(std::make_shared<const ItemConfig>(std::move(c)));
  }
  ConsignItemsData data;
  for (int i = 0; i < kListings; ++i) {
    ConsignListingInfo l;
    l.item_data.series = ItemSeries(60, static_cast<std::uint32_t>(i + 1));
    l.item_data.stdItem = configs[static_cast<std::size_t>(i % 40)];
    l.item_data.item_id = l.item_data.stdItem->id;
    l.item_data.num = 1 + i % 5;
    l.item_price = 100 + (i * 7919) % 100000;
    l.item_handle = i;
    l.remain_time = 3600 + i;
    data.item_list.push_back(std::move(l));
  }
  data.item_num = kListings;
  return data;
}

void BM_ConsignBuyPageRebuild2000(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  ConsignData* data = ConsignData::Instance;
  if (!data) {
    state.SkipWithError("no market model");
    return;
  }
  const ConsignItemsData market = Market();
  BaseGrid grid;
  BaseGrid::Config cfg;
  cfg.col = 3;
  cfg.row = 6;
  cfg.w = 300;
  cfg.h = 480;
  cfg.cell_count = kCells;
  cfg.itemRender = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<GridCell>()); };
  grid.CreateCells(cfg);
  const std::string name = "剑";
  std::size_t shown = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    data->SetSearchConsignItemsData(market);  // what each search answer stores
    const double t0 = bench::Now();
    std::vector<ConsignListingInfo> list = ConsignBuyItemPage::FilterListings(data->SetShopDivision(0), name);
    ConsignBuyItemPage::SortListings(list, 1);
    std::vector<ItemDataWrapper> cells;
    for (std::size_t i = 0; i < list.size() && cells.size() < static_cast<std::size_t>(kCells); ++i)
      cells.push_back(list[i].item_data);
    grid.SetDataList(cells);
    shown = list.size();
    const double t1 = bench::Now();
    std::vector<ConsignListingInfo> raw = market.item_list;
    std::sort(raw.begin(), raw.end(),
              [](const ConsignListingInfo& a, const ConsignListingInfo& b) { return a.item_price < b.item_price; });
    benchmark::DoNotOptimize(raw.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  state.counters["shown"] = static_cast<double>(shown);
  if (shown == 0) state.SkipWithError("no listing shown");
}
BENCHMARK(BM_ConsignBuyPageRebuild2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
