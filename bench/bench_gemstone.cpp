// The two gem red dots at their worst: 10 worn body slots, every socket holding a gem no bag
// stack betters, and 100 gem stacks none of which composes or upgrades, so each check walks
// 10 slots x 5 sockets x 100 stacks. Budget (release): both dots under 0.2 ms. Raw: the same
// walk over plain integers (socket ids, stack ids and tiers already in arrays).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-gemstone";
constexpr int kSlots = 10;
constexpr int kStacks = 100;

ItemRecord Record(int id, std::uint32_t code, int slot) {
  ItemRecord r;
  r.mutable_series()->set_date(2);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_deport_id(slot);
  return r;
}

void BM_GemRedDots(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  GemstoneCtrl* ctrl = GemstoneCtrl::Instance;
  if (!ctrl || !ctrl->Data() || !ItemData::Instance || !EquipData::Instance || !RoleData::Instance) {
    state.SkipWithError("no gem controller");
    return;
  }
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
  ctrl->Data()->InitConfig();
  std::vector<ItemDataWrapper> worn, bag;
  for (int s = 0; s < kSlots; ++s) worn.push_back(ItemData::FromRecord(Record(1021, 1 + s, s)));
  EquipData::Instance->SetDataList(worn);
  // 2403 has no compose or upgrade row and fits sockets 1 and 2 only.
  for (int i = 0; i < kStacks; ++i) bag.push_back(ItemData::FromRecord(Record(2403, 100 + i, 0)));
  ItemData::Instance->SetDataList(bag);
  std::map<int, SingleEquipDiaMondData> sockets;
  for (int s = 0; s < kSlots; ++s) sockets[s] = {s, 2403, 2403, 2412, 2412, 2412};
  ctrl->Data()->UpdataRoleData(sockets);
  if (ctrl->CheckGemstoneInfo() != 0 || ctrl->CheckGemstoneUp() != 0) {
    state.SkipWithError("a dot lit: the walk would stop early");
    return;
  }

  std::array<std::array<int, 5>, kSlots> raw_sockets{};
  for (auto& slot : raw_sockets) slot = {2403, 2403, 2412, 2412, 2412};
  std::vector<int> raw_ids(kStacks, 2403), raw_tiers(kStacks, 5);
  bench::Paired pair(state);
  int lit = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (const auto& slot : raw_sockets)
      for (int k = 0; k < 5; ++k)
        for (int i = 0; i < kStacks; ++i) lit += (raw_ids[i] > slot[k] && raw_tiers[i] <= 21) ? 1 : 0;
    benchmark::DoNotOptimize(lit);
    const double t1 = bench::Now();
    lit += ctrl->CheckGemstoneInfo();
    lit += ctrl->CheckGemstoneUp();
    benchmark::DoNotOptimize(lit);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_GemRedDots)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
