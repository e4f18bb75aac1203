// The boss window's rebuilds and the boss model's construction. Budgets (release): the tier
// list over indexes 1..100 with two tiers present under 0.5 ms; a hunt page of 40 rows (groups
// and rows built, handed to the expandable list) under 2 ms; the boss model built under 2 ms.
// Raw: the same loops over plain structs and maps, without the tables, rows or cells.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "engine/node.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_rare_page.h"
#include "game/boss/page/boss_world_page.h"
#include "game/other/other_data.h"

namespace {

constexpr std::string_view kProgram = "bench-boss-pages";

bool Started(App& app) {
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  return BossData::Instance != nullptr;
}

struct RawRow {
  int id = 0;
  std::string name;
  int have = 0;
};

// Raw: one lookup per index 1..100 in a map holding the two tiers present, a row for each found.
void BM_BossTierListRebuild(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  if (!Started(app)) {
    state.SkipWithError("no boss model");
    return;
  }
  BossData& data = *BossData::Instance;
  if (BossWorldPage::BuildTierRows(data, 1, 0).size() != 2) {
    state.SkipWithError("the shipped tables do not hold two tiers");
    return;
  }
  std::map<int, std::string> raw_tiers{{1, "一阶"}, {2, "二阶"}};
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::vector<RawRow> raw;
    for (int i = 1; i <= 100; ++i)
      if (auto it = raw_tiers.find(i); it != raw_tiers.end()) raw.push_back({i, it->second, 0});
    sink += raw.size();
    const double t1 = bench::Now();
    sink += BossWorldPage::BuildTierRows(data, 1, 0).size();
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_BossTierListRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Raw: the 40 rows as plain structs grouped by tab in a map; no monster records and no cells.
void BM_BossHuntPageRebuild40(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  if (!Started(app)) {
    state.SkipWithError("no boss model");
    return;
  }
  // 40 page-1 rows over the shipped monster records, in four groups.
  nlohmann::json rows = nlohmann::json::array();
  const int ids[] = {50001, 50002, 50003, 50011, 50012};
  for (int i = 0; i < 40; ++i)
    rows.push_back({{"bossId", ids[i % 5]},
                    {"page", 1},
                    {"tabidx", 1 + i / 10},
                    {"title", "首领"},
                    {"teleId", 9101},
                    {"teleId2", 9201},
                    {"saveIndex", i + 1},
                    {"sceneId", 30}});
  NamedTables::Set("HuntBossConfig", std::make_shared<const nlohmann::json>(rows));
  if (OtherData::Instance) OtherData::Instance->open_server_day = 1;
  BossData::Instance->SetHuntBossConfig();
  BossRarePage page;
  auto root = engine::Node::Create();
  Accordion list;
  list.Create(root.get(), 0, 0, 240, 460, [](double width, bool child) {
    return engine::RefPtr<AccordionItemRender>(engine::MakeRef<BossRareBtnCell>(width, child));
  });
  if (page.BuildRows().size() != 4) {
    state.SkipWithError("the rows did not fall into four groups");
    return;
  }
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::map<int, std::vector<RawRow>> raw;
    for (int i = 0; i < 40; ++i) raw[1 + i / 10].push_back({ids[i % 5], "首领", 1});
    sink += raw.size();
    const double t1 = bench::Now();
    list.SetData(page.BuildRows());
    sink += static_cast<std::size_t>(list.GetGroupCount());
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_BossHuntPageRebuild40)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Inside the started game layer, as the boss controller builds its model at start-up (the
// controller's model stays the instance; each built here is a second one and logs so). Raw: a
// map of three plain floor rows, as many as the shipped sprite-boss table has.
void BM_BossDataConstruction(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  if (!Started(app)) {
    state.SkipWithError("no boss model");
    return;
  }
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    {
      std::map<int, RawRow> raw;
      for (int i = 1; i <= 3; ++i) raw[51000 + i] = RawRow{i, "floor", 0};
      sink += raw.size();
    }
    const double t1 = bench::Now();
    {
      BossData model;
      sink += model.sprite_boss_id_key_map.size();
    }
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_BossDataConstruction)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
