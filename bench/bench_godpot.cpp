// The god-pot tab of the compose window. Budgets (release build): the decompose panel's build
// over a bag of 400 god-pot items under 2 ms; a frame delivering 50 bag changes builds each
// panel once. Raw: the build's figure beside a copy of the same 400 bag records into a list of
// rows; the frames' figure beside the next frame, which has nothing to deliver.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_view.h"
#include "game/compose/godpot/compose_godpot_page.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-godpot";
constexpr int kItems = 400;
constexpr int kChanges = 50;
constexpr int kIds[] = {3801, 3802, 3803};

std::vector<ItemDataWrapper> Bag() {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < kItems; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(3);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(kIds[i % 3]);
    r.set_num(1 + i % 7);
    r.set_index(i);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

// The window open on the god-pot tab over a full bag, or nothing.
ComposeGodpotPage* OpenPage(App& app) {
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!ItemData::Instance || !RoleData::Instance || !ViewManager::Instance || !ComposeData::Instance) return nullptr;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kItems);
  ComposeData::Instance->SetGodPotData(SlotForgeReport{17, {{1, 1, 0, 1}, {2, 2, 0, 0}, {3, 3, 0, 0}, {4, 4, 0, 0}}});
  ItemData::Instance->SetDataList(Bag());
  auto* view = dynamic_cast<ComposeView*>(ViewManager::Instance->GetView(ViewName::Compose));
  if (!view) return nullptr;
  view->Open(TabIndex::compose_godpot);
  for (int i = 0; i < 30; ++i) app.Step();
  ComposeGodpotPage* page = view->GetGodPotPage();
  return view->IsOpen() && page && page->GetGrid() ? page : nullptr;
}

void BM_DecomposePanelBuild400(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  ComposeGodpotPage* page = OpenPage(app);
  if (!page) {
    state.SkipWithError("the god-pot tab did not open");
    return;
  }
  page->UpdatePanelTwo();  // cells made once; every later build reuses them
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    page->UpdatePanelTwo();
    const double t1 = bench::Now();
    std::vector<std::any> rows;
    rows.reserve(ItemData::Instance->GetBagItemDataList().size());
    for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) rows.emplace_back(*item);
    benchmark::DoNotOptimize(rows.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  state.counters["items"] = static_cast<double>(page->GetDecomposeItems().size());
  if (page->GetDecomposeItems().size() != static_cast<std::size_t>(kItems))
    state.SkipWithError("not every item listed");
}
BENCHMARK(BM_DecomposePanelBuild400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FiftyBagChangesInOneFrame(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  ComposeGodpotPage* page = OpenPage(app);
  if (!page) {
    state.SkipWithError("the god-pot tab did not open");
    return;
  }
  bench::Paired paired(state);
  int builds = 0, rounds = 0, n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.Step();
    const int before = page->GetPanelTwoBuilds();
    state.ResumeTiming();
    const double t0 = bench::Now();
    for (int i = 0; i < kChanges; ++i)
      ItemData::Instance->BagItemNumChange(ItemSeries(3, static_cast<std::uint32_t>(i + 1)), 2 + (++n % 5));
    app.Step();
    const double t1 = bench::Now();
    app.Step();
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    builds += page->GetPanelTwoBuilds() - before;
    ++rounds;
  }
  if (rounds > 0) {
    state.counters["decompose_builds_per_frame"] = static_cast<double>(builds) / rounds;
    if (builds != rounds) state.SkipWithError("the decompose panel built more than once a frame");
  }
}
BENCHMARK(BM_FiftyBagChangesInOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
