// The bag window's tabs. Budgets (release build): the bag tab set up with 110 filled cells and
// the warehouse tab with its 400 cells, each set-up plus the first flush under 8 ms; a frame
// delivering 200 count changes to the open bag window under 2 ms. The raw figure of each set-up
// is the widget library alone making and filling the same cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_windows.h"
#include "game/bag/item_data.h"
#include "game/bag/storage/storage_page.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-bag-view";

std::vector<ItemDataWrapper> Bag(int n) {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < n; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(1);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(i % 3 == 0 ? 1001 : 2001 + i % 11);
    r.set_num(1 + i % 5);
    r.set_type(1 + i % 4);
    r.set_index(i);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

// The client logged nowhere, with the bag window open on a tab and a full bag.
class BagLayer {
 public:
  BagLayer(benchmark::State& state, int tab) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    if (!ItemData::Instance || !RoleData::Instance || !ViewManager::Instance) {
      state.SkipWithError("no bag model");
      return;
    }
    if (!ViewManager::Instance->GetView(ViewName::Bag)) windows_ = std::make_unique<BagWindows>();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 165);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{400} << 16);
    ItemData::Instance->SetDataList(Bag(110));
    ViewManager::Instance->Open(ViewName::Bag, tab);
    for (int i = 0; i < 30; ++i) app_.Step();
    view_ = dynamic_cast<BagView*>(ViewManager::Instance->GetView(ViewName::Bag));
    if (!view_ || !view_->IsOpen()) state.SkipWithError("the bag window did not open");
  }
  ~BagLayer() {
    if (ViewManager::Instance && view_) view_->Close();
    windows_.reset();
  }
  BagView* View() const { return view_; }
  void Step() { app_.Step(); }

 private:
  App app_;
  std::unique_ptr<BagWindows> windows_;
  BagView* view_ = nullptr;
};

// The widget library alone: `n` item cells made, built and given an item.
void RawCells(int n, const std::vector<ItemDataWrapper>& items) {
  std::vector<engine::RefPtr<BagGridCell>> cells;
  cells.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto cell = engine::MakeRef<BagGridCell>();
    cell->Build();
    if (i < static_cast<int>(items.size())) cell->SetData(items[static_cast<std::size_t>(i)]);
    cells.push_back(cell);
  }
  benchmark::DoNotOptimize(cells.data());
}

template <class Page>
void TabBuild(benchmark::State& state, int tab, Page* (BagView::*get)() const, int cells) {
  BagLayer layer(state, tab);
  if (!layer.View()) return;
  Page* page = (layer.View()->*get)();
  const std::vector<ItemDataWrapper> items = Bag(110);
  bench::Paired paired(state);
  for (auto _ : state) {
    page->DeleteMe();
    const double t0 = bench::Now();
    page->InitPage(layer.View());
    page->UpdateData(nlohmann::json{{"all", {{"1", "all"}}}});
    const double t1 = bench::Now();
    RawCells(cells, items);
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
}

void BM_BagTabBuild(benchmark::State& state) { TabBuild<BagPage>(state, TabIndex::bag_bag, &BagView::GetBagPage, 165); }
BENCHMARK(BM_BagTabBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StorageTabBuild(benchmark::State& state) {
  TabBuild<StoragePage>(state, TabIndex::bag_storage, &BagView::GetStoragePage, 565);
}
BENCHMARK(BM_StorageTabBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

// 200 stacks change their counts; the frames that deliver the notices and the window's flush.
void BM_CountChangesToOpenBag(benchmark::State& state) {
  BagLayer layer(state, TabIndex::bag_bag);
  if (!layer.View()) return;
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 200; ++i)
      ItemData::Instance->BagItemNumChange(ItemSeries(1, static_cast<std::uint32_t>(i % 110 + 1)), 1 + (i + round) % 9);
    // Ours: the frames that deliver them; raw: the same frames with nothing to deliver.
    const double t0 = bench::Now();
    layer.Step();
    layer.Step();
    const double t1 = bench::Now();
    layer.Step();
    layer.Step();
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
}
BENCHMARK(BM_CountChangesToOpenBag)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
