// The tutorial's guide check: one check over 200 guides whose conditions all run and whose last
// condition fails, so no guide starts and every check walks the whole table. Raw: the same
// level, bag and task tests over plain structs. Budget: under 0.2 ms a check.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/guide/client_guide_cfg.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"

namespace {

constexpr std::string_view kProgram = "bench-guide";
constexpr int kGuides = 200;

// A level window that holds, one piece of equipment in the bag, and a task nobody holds.
nlohmann::json GuideTable() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < kGuides; ++i)
    rows.push_back({{"id", 100 + i},
                    {"max_level", 300},
                    {"check_conditions",
                     {{{"type", 19}, {"value", {1, 300}}},
                      {{"type", 7}, {"op", 5}, {"value", 1}},
                      {{"type", 3}, {"op", 3}, {"id", 9000 + i}}}},
                    {"steps", {{{"type", 1}, {"view_name", "MainUi"}, {"node_name", "NAV_BAG_BTN"}}}}});
  return rows;
}

struct PlainGuide {
  int max_level, level_min, level_max, equip_min, task_id;
};

void BM_GuideCheck200(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!GuideCtrl::Instance || !RoleData::Instance) {
    state.SkipWithError("no tutorial controller");
    return;
  }
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  NamedTables::Set(kClientGuideCfgName, std::make_shared<const nlohmann::json>(GuideTable()));
  if (ReadClientGuideCfg().size() != kGuides) {
    state.SkipWithError("the guide table did not read");
    return;
  }
  std::vector<PlainGuide> plain;
  for (int i = 0; i < kGuides; ++i) plain.push_back({300, 1, 300, 1, 9000 + i});
  const std::set<int> held_tasks{1001, 1002};
  const int level = 150;
  const int bag_equips = ItemData::Instance ? static_cast<int>(ItemData::Instance->GetBagEquipList().size()) : 0;

  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    int passed = 0;
    for (const PlainGuide& g : plain) {
      int ok = 0;
      ok += level >= g.level_min && level <= g.level_max;
      ok += bag_equips >= g.equip_min;
      ok += held_tasks.contains(g.task_id);
      passed += g.max_level >= level && ok == 3;
    }
    benchmark::DoNotOptimize(passed);
    const double t1 = bench::Now();
    GuideCtrl::Instance->DelayCheckCurGuide();
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  if (GuideCtrl::Instance->GetCurGuideId()) state.SkipWithError("a guide started: the check stopped early");
  state.counters["guides"] = kGuides;
}
CLIENT_BENCHMARK(BM_GuideCheck200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
