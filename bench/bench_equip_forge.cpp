// The slot forge. Budgets (release build): one type-2 report handed out and the open strengthen
// page refreshed under 0.5 ms; a whole-bag change reaching every forge reminder under 0.3 ms.
// The raw figure of the report is the widget library alone writing the ten slot labels and the
// two attribute lists; that of the bag change is the three bag counts the reminders read.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "engine/text.h"
#include "equip_forge.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

// Measures two paths through the forge controller with the strengthen page open: a slot report
// arriving and a bag-wide change notice. ForgeLayer boots a client, fills in the role, bag and
// first report, and opens the window; a benchmark must check Open() before it touches the
// controller. Each iteration times the controller call first and its plain counterpart straight
// after, and hands both durations to Paired.
constexpr std::string_view kProgram = "bench-equip-forge";

// Slots up to round % 10 get level 6 and the others level 5, so consecutive rounds always differ:
// round 3 raises slots 0 to 3, round 9 raises all ten, and round 10 drops back to slot 0 alone.
// key and idx count from 1, pos from 0.
SCEqpForgeDataIss Report(int round) {
  SCEqpForgeDataIss msg;
  msg.set_type(2);
  for (int i = 0; i < 10; ++i) {
    ForgeSlotEntry* e = msg.add_data_list();
    e->set_key(i + 1);
    e->set_pos(i);
    e->set_idx(i + 1);
    e->set_lv(5 + (i <= round % 10 ? 1 : 0));
  }
  return msg;
}

// The client logged nowhere, level 150, stones in the bag, the forge window on strengthen.
class ForgeLayer {
 public:
  // Steps at most 1000 frames waiting for the script layer to start. If a singleton is missing or
  // the window does not open, the run is marked as skipped and open_ stays false.
  explicit ForgeLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    if (!EquipForgeCtrl::Instance || !ItemData::Instance || !RoleData::Instance || !ViewManager::Instance) {
      state.SkipWithError("no forge controller");
      return;
    }
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    std::vector<ItemDataWrapper> bag;
    for (int id : {2073, 2074, 2352}) {
      ItemRecord r;
      r.mutable_series()->set_date(1);
      r.mutable_series()->set_code(static_cast<std::uint32_t>(id));
      r.set_item_id(id);
      r.set_num(50);
      r.set_index(static_cast<int>(bag.size()));
      bag.push_back(ItemData::FromRecord(r));
    }
    // The level, the bag and a first report are in place before the window opens, so the page has
    // data from its first refresh.
    ItemData::Instance->SetDataList(bag);
    EquipForgeCtrl::Instance->OnEqpForgeDataIss(Report(0));
    ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_strengthen);
    for (int i = 0; i < 30; ++i) app_.Step();
    auto* view = dynamic_cast<EquipForgeView*>(ViewManager::Instance->GetView(ViewName::Equipment));
    if (!view || !view->IsOpen()) state.SkipWithError("the forge window did not open");
    open_ = view && view->IsOpen();
  }
  ~ForgeLayer() {
    // Runs before app_ is destroyed, since members outlive the destructor body.
    if (open_ && ViewManager::Instance) ViewManager::Instance->Close(ViewName::Equipment);
  }
  bool Open() const { return open_; }

 private:
  App app_;
  bool open_ = false;
};

// Creates 20 fresh labels per call and writes each once: round 3 gives "+3" to "+22".
void RawSlotLabels(int round) {
  std::vector<engine::RefPtr<engine::Text>> labels;
  labels.reserve(20);
  for (int i = 0; i < 20; ++i) {
    auto t = engine::Text::Create("", 20);
    t->SetString("+" + std::to_string(round + i));
    labels.push_back(t);
  }
  benchmark::DoNotOptimize(labels.data());
}

void BM_StrengthenReportRefreshesThePage(benchmark::State& state) {
  ForgeLayer layer(state);
  if (!layer.Open()) return;
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    // Built before the clock starts, so filling the message is not timed. The first report here is
    // round 1, which differs from the round 0 one sent during setup.
    const SCEqpForgeDataIss msg = Report(++round);
    const double t0 = bench::Now();
    EquipForgeCtrl::Instance->OnEqpForgeDataIss(msg);
    const double t1 = bench::Now();
    RawSlotLabels(round);
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
}
BENCHMARK(BM_StrengthenReportRefreshesThePage)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BagChangeReachesEveryForgeCheck(benchmark::State& state) {
  ForgeLayer layer(state);
  if (!layer.Open()) return;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    // Only the notice is sent; the bag itself stays the same, so iterations repeat equal work.
    EquipForgeCtrl::Instance->OnBagChange(ITEM_CHANGE_TYPE::LIST, std::nullopt);
    const double t1 = bench::Now();
    std::int64_t n = 0;
    for (int id : {2073, 2074, 2352}) n += ItemData::Instance->GetItemNumInBagById(id);
    benchmark::DoNotOptimize(n);
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
}
BENCHMARK(BM_BagChangeReachesEveryForgeCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
