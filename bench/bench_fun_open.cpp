// The unlock check: one check on every window open and HUD icon test stays under 1 us, and a
// level change that walks 500 entries stays under 0.3 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/guide/fun_open.h"
#include "game/role/role_data.h"

namespace {

constexpr std::string_view kProgram = "bench-fun-open";

class FunOpenLayer {
 public:
  explicit FunOpenLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    if (!FunOpen::Instance || !RoleData::Instance) state.SkipWithError("no unlock check");
  }

 private:
  App app_;
};

void BM_CheckFunOpen(benchmark::State& state) {
  FunOpenLayer layer(state);
  if (!FunOpen::Instance) return;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 250);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FunOpen::Instance->CheckFunOpen(ViewName::Role, TabIndex::role_juwei));
    benchmark::DoNotOptimize(FunOpen::Instance->CheckFunOpen(ViewName::Pet));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CheckFunOpen)->Unit(benchmark::kNanosecond);

// Every entry satisfied, half of them tabs: each change applies all 500 again.
void BM_LevelChange500(benchmark::State& state) {
  FunOpenLayer layer(state);
  if (!FunOpen::Instance) return;
  // Each window once whole and once at tab wing_equip's number: distinct keys.
  std::vector<FunOpenCfg> rows;
  for (int i = 0; rows.size() < 500; ++i) {
    FunOpenCfg c;
    c.view_name = ViewName::kAll[static_cast<std::size_t>(i / 2) % ViewName::kAll.size()];
    c.index = i % 2 ? "wing_equip" : "";
    c.name = c.view_name + std::to_string(i);
    c.trigger_type = FunOpenTriggerType::UpLevel;
    c.trigger_param = {0, 1};
    c.tab_param = 1;
    rows.push_back(std::move(c));
  }
  FunOpen::Instance->IndexEntries(rows);
  std::int64_t level = 10;
  for (auto _ : state) {
    ++level;
    FunOpen::Instance->OnRoleAttrChange(OBJ_ATTR::CREATURE_LEVEL, level, level - 1);
  }
  state.counters["entries"] = static_cast<double>(FunOpen::Instance->EntryCount());
}
BENCHMARK(BM_LevelChange500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
