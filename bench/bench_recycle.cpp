// The recycle window beside the bag's compose tab. Budget (release build): a frame delivering 100
// bag deletes, with both windows open, rebuilds the recycle page once and stays under 8 ms. The
// raw figure is the same frames with nothing to deliver.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_windows.h"
#include "game/bag/item_data.h"
#include "game/bag/recycle/page/recycle_info_page.h"
#include "game/bag/recycle/recycle_view.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/tab_page.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "item.pb.h"

namespace {

// Opens the bag on its compose tab and the recycle window, then repeats a cycle: refill the bag,
// let the refill settle, delete 100 items and step one frame. The frame after that serves as the
// raw figure. Update counters read before and after each cycle show how often the pages were
// redone, and the run is marked as failed if the recycle page's total is not one per cycle.
constexpr std::string_view kProgram = "bench-recycle";
constexpr int kItems = 150;
constexpr int kDeletes = 100;

// Items get series (2, 1) to (2, 150), the key the deletes use later, and alternate between two
// item ids, 75 of each.
std::vector<ItemDataWrapper> Bag() {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < kItems; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(2);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(i % 2 == 0 ? 1001 : 1016);
    r.set_num(1);
    r.set_index(i);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

void BM_HundredDeletesWithRecycleAndComposeOpen(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!ItemData::Instance || !RoleData::Instance || !ViewManager::Instance) {
    state.SkipWithError("no bag model");
    return;
  }
  std::unique_ptr<BagWindows> windows;
  // Made just when no bag view is registered yet. Being declared after the app, it is also
  // destroyed before it on the early returns.
  if (!ViewManager::Instance->GetView(ViewName::Bag)) windows = std::make_unique<BagWindows>();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
  if (SettingCtrl::Instance) SettingCtrl::Instance->SetEqRecycle(1, true);
  ItemData::Instance->SetDataList(Bag());
  ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_compose);
  ViewManager::Instance->Open(ViewName::Recycle);
  for (int i = 0; i < 30; ++i) app.Step();
  auto* bag = dynamic_cast<BagView*>(ViewManager::Instance->GetView(ViewName::Bag));
  auto* recycle = dynamic_cast<RecycleView*>(ViewManager::Instance->GetView(ViewName::Recycle));
  if (!bag || !bag->IsOpen() || !recycle || !recycle->IsOpen() || !recycle->GetInfoPage()) {
    state.SkipWithError("the windows did not open");
    return;
  }
  RecycleInfoPage* page = recycle->GetInfoPage();
  // May be null, as the check above does not cover it; the compose counter then stays at 0.
  auto* compose = dynamic_cast<HostedTabPage*>(bag->GetPage(TabIndex::bag_compose));
  bench::Paired paired(state);
  int rebuilds = 0, compose_updates = 0, rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The last cycle left 50 items, so the bag is filled again. The two steps after it keep the
    // refill's own updates out of the counts and times below.
    ItemData::Instance->SetDataList(Bag());
    app.Step();
    app.Step();
    const int rebuilt = page->GetRebuildCount();
    const int updated = compose ? compose->update_count : 0;
    state.ResumeTiming();
    // Ours: the deletes as the handlers make them and the frame that delivers them.
    const double t0 = bench::Now();
    // Removes codes 1 to 100, so 101 to 150 stay. The clock covers these calls as well as the
    // frame.
    for (int i = 0; i < kDeletes; ++i)
      ItemData::Instance->DeleteOneItem(ItemSeries(2, static_cast<std::uint32_t>(i + 1)));
    app.Step();
    const double t1 = bench::Now();
    app.Step();
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    // Read after the second step, so a rebuild put off to the following frame would be counted
    // too.
    rebuilds += page->GetRebuildCount() - rebuilt;
    compose_updates += (compose ? compose->update_count : 0) - updated;
    ++rounds;
  }
  if (rounds > 0) {
    state.counters["recycle_rebuilds_per_frame"] = static_cast<double>(rebuilds) / rounds;
    state.counters["compose_updates_per_frame"] = static_cast<double>(compose_updates) / rounds;
    // Totals are compared: over 10 cycles, 11 rebuilds fail the run and so do 9.
    if (rebuilds != rounds) state.SkipWithError("the recycle page rebuilt more than once a frame");
  }
  // Both views are closed while the object that may own their registration still exists.
  recycle->Close();
  bag->Close();
  windows.reset();
}
BENCHMARK(BM_HundredDeletesWithRecycleAndComposeOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
