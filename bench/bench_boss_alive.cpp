// The alive-boss report at its widest: 200 alive bosses over 50 panel groups, grouped by show type
// with each group's kill rewards for the role (budget, release: 1 ms); and a drop-log refresh of
// 31 + 11 lines on the drop tab (budget, release: 2 ms). Raw: the same matching over plain
// vectors, and the same lines formatted into strings.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "boss.pb.h"
#include "config/named_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "game/boss/page/boss_drop_page.h"
#include "game/common/tab_index.h"

namespace {

// Holds two independent benchmarks of the boss data, each starting its own application and
// stepping it until the script layer is up. The first installs a generated panel table, reports a
// matching set of alive bosses, and times the model regrouping them. The second stores a drop log
// in the model, opens the drop tab and times the page's refresh from it. Both add result sizes to
// a sink so that the work cannot be optimized away.
constexpr std::string_view kProgram = "bench-boss-alive";
constexpr int kGroups = 50;
constexpr int kPerGroup = 4;

// Group 2, boss 3 becomes scene 32 and boss id 70023; the step of 10 keeps ids unique while a
// group has at most 10 bosses. Show types run 1, 2, 3, 1 within a group. Drops alternate between
// job 0 and 1, and drops 0 and 3 have sex 1 while the others have 0.
nlohmann::json PanelTable() {
  nlohmann::json groups = nlohmann::json::array();
  for (int g = 0; g < kGroups; ++g) {
    nlohmann::json bosses = nlohmann::json::array();
    for (int b = 0; b < kPerGroup; ++b)
      bosses.push_back(
          {{"sceneId", 30 + g}, {"bossId", 70000 + g * 10 + b}, {"teleId", 9107}, {"showtype", 1 + b % 3}});
    nlohmann::json drops = nlohmann::json::array();
    for (int d = 0; d < 6; ++d)
      drops.push_back(
          {{"type", 0}, {"id", 2427}, {"count", d + 1}, {"bind", 0}, {"job", d % 2}, {"sex", d % 3 == 0 ? 1 : 0}});
    groups.push_back({{"groupName", "group" + std::to_string(g)}, {"groupDropsShow", drops}, {"groupBoss", bosses}});
  }
  return groups;
}

// The wait gives up after 1000 frames, so the result rests on whether the model and the controller
// exist.
bool Start(App& app) {
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  return BossData::Instance && BossCtrl::Instance;
}

void BM_AliveBossGrouping(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  if (!Start(app)) {
    state.SkipWithError("no boss model");
    return;
  }
  // Must be in place before the first report below, because that call reads the table.
  NamedTables::Set("AliveBossPanelConfig", std::make_shared<const nlohmann::json>(PanelTable()));
  // Scene and boss ids follow the same formulas as PanelTable, so each of the 200 rows matches one
  // panel boss.
  std::vector<CanKillBossRow> rows;
  for (int g = 0; g < kGroups; ++g)
    for (int b = 0; b < kPerGroup; ++b) rows.push_back({30 + g, 70000 + g * 10 + b});
  BossData& data = *BossData::Instance;
  data.SetAllCankillBossInfoData(rows);  // reads the table once
  // Guards against timing a report that matched nothing.
  if (data.GetAllServerBoss().empty()) {
    state.SkipWithError("no group listed");
    return;
  }
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::vector<int> raw_state(rows.size());
    std::vector<std::vector<int>> raw_rewards(kGroups);
    for (int g = 0; g < kGroups; ++g)
      for (int b = 0; b < kPerGroup; ++b) {
        const int id = 70000 + g * 10 + b;
        // A plain linear search. The rows are in the same order as the lookups, so the boss at
        // index k takes k + 1 comparisons, 20,100 in all per pass.
        for (const CanKillBossRow& r : rows)
          if (r.scene_id == 30 + g && r.boss_id == id) {
            raw_state[static_cast<std::size_t>(g * kPerGroup + b)] = 1;
            break;
          }
        // Keeps drops 0, 2 and 4, the ones PanelTable gives job 0. This runs once per boss, so a
        // group's vector ends with 12 entries.
        for (int d = 0; d < 6; ++d)
          if (d % 2 == 0) raw_rewards[static_cast<std::size_t>(g)].push_back(d);
      }
    sink += raw_state.size() + raw_rewards.size();
    const double t1 = bench::Now();
    // The table has been read already, so this times the matching and grouping alone.
    data.SetAllCankillBossInfoData(rows);
    sink += data.reward_data.size();
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_AliveBossGrouping)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Raw: the 42 lines formatted into strings; no tables, cells or rich text.
void BM_DropLogRefresh(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  if (!Start(app)) {
    state.SkipWithError("no boss model");
    return;
  }
  BossData& data = *BossData::Instance;
  std::vector<BossDropRecordRow> log;
  // The first field splits the log into 31 lines of kind 1 and 11 of kind 2.
  for (int i = 0; i < 31; ++i) log.push_back({1, 1700000000 + i, 30, 50001, 2427, "猎手" + std::to_string(i)});
  for (int i = 0; i < 11; ++i) log.push_back({2, 1700000000 + i, 30, 50002, 2427, "勇者" + std::to_string(i)});
  data.SetBossDropLog(log);
  // The window itself, not the feature gate of the window manager: the bench role unlocks nothing.
  BossView* view = BossCtrl::Instance->GetView();
  if (view) view->Open(TabIndex::boss_drop);
  // Gives the window 20 frames to build the tab before its page is looked up.
  for (int i = 0; i < 20; ++i) app.Step();
  BossDropPage* page = view ? view->GetPageAs<BossDropPage>(TabIndex::boss_drop) : nullptr;
  if (!page || !page->GetTopList()) {
    state.SkipWithError("no drop tab");
    return;
  }
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::vector<std::string> raw;
    for (const BossDropRecordRow& r : log)
      raw.push_back("{wordcolor;ff0000;boss}被{wordcolor;ffd647;" + r.roleName + "}击杀,掉落{i;00ff00;item;" +
                    std::to_string(r.itemId) + "}");
    sink += raw.size();
    const double t1 = bench::Now();
    // Takes no lines as an argument: the page works from the log stored in the model before the
    // window was opened.
    page->Refresh();
    sink += static_cast<std::size_t>(page->GetDownList()->GetCount());
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_DropLogRefresh)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
