// The season pass's reward strip as the rewards tab builds it: 202 level cells (two tracks of 100
// levels and the extra cell each, two gold rewards a level) made from their row templates, given
// their level and drawn. Budget (release build): 8 ms for the strip. Raw: as many plain layouts
// generated from the same template.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "engine/widgets.h"
#include "game/common/xui.h"
#include "game/vorlanzhanlin/cell/vorlan_zhan_ling_cells.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"
#include "net/memory_transport.h"

namespace {

// Times building and filling a strip of reward cells against generating the same number of bare
// layouts from one template. A made-up table and player record are installed first, so the load
// does not depend on the shipped table, which is put back at the end. Each iteration runs the
// plain side, then the cells, with three clock readings splitting the two, and the pair object
// turns the sums into counters.
constexpr std::string_view kProgram = "bench-vorlanzhanling";
constexpr int kLevels = 100;

// Builds one entry per level: a single item in the first award list and two in the second, where
// the first item's count equals the level, so level 40 gives 1, then 40 and 2.
nlohmann::json Table() {
  nlohmann::json awards = nlohmann::json::array();
  for (int lv = 1; lv <= kLevels; ++lv)
    awards.push_back({{"cond", {lv}},
                      {"awards",
                       {{{{"type", 0}, {"id", 3250}, {"count", 1}}},
                        {{{"type", 0}, {"id", 1003}, {"count", lv}}, {{"type", 0}, {"id", 3250}, {"count", 2}}}}}});
  return {{"OpenLevel", 100}, {"OpenDay", {1, 7}}, {"progress", 100}, {"Awards", awards}};
}

nlohmann::json Template() {
  // The anchor is the image's middle, so y at half the height makes it span from 0 to h: the
  // 28-high lockPic is centred at y 14.
  auto img = [](const char* name, double h) {
    return nlohmann::json{{"type", "image"}, {"name", name},        {"path", "res/xui/vorlanzhanling/award_bg.png"},
                          {"x", 50},         {"y", h / 2},          {"w", 100},
                          {"h", h},          {"anchor", {0.5, 0.5}}};
  };
  return {{"type", "layout"},
          {"name", "layout_vzl_gold_item"},
          {"w", 101},
          {"h", 200},
          {"children",
           {img("bg", 200),
            img("bg2", 200),
            {{"type", "text"}, {"name", "titleText"}, {"text", ""}, {"font_size", 18}, {"x", 50}, {"y", 185}},
            img("lockPic", 28),
            img("getPic", 60)}}};
}

void BM_RewardStripOfAHundredLevels(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  // The named tables outlive this call, and the library may call the function several times in a
  // run, so the shipped table is held here to be restored after the loop.
  const TablePtr shipped = NamedTables::Get("WarOrderConfig");
  NamedTables::Set("WarOrderConfig", std::make_shared<const nlohmann::json>(Table()));
  auto data = std::make_unique<VorlanZhanLingData>();
  VorlanZhanLingRecord record;
  record.level = 40;
  // With the record at level 40, levels 1 to 20 have a gift state, 21 to 40 are reached without
  // one and 41 to 100 are not reached, so the cells do not all draw the same case.
  for (int lv = 1; lv <= 20; ++lv) record.giftState[lv] = {1, 0};
  data->SetVorlanZhanLingData(record);
  if (VorlanZhanLingData::GetConfig().Awards.size() != kLevels) {
    state.SkipWithError("the table did not take every level");
    return;
  }
  const nlohmann::json tpl = Template();
  // Two tracks of 100 levels plus one extra cell each: 2 * 101 = 202.
  const int cells = 2 * (kLevels + 1);
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    {
      // The strip lives in its own block, so it goes out of scope before the next clock reading
      // and its teardown counts in the measured time. The cell side is scoped the same way, which
      // keeps the two comparable.
      auto strip = engine::Layout::Create();
      for (int i = 0; i < cells; ++i)
        XUI::GeneratorUI(nlohmann::json{{"x", 0}, {"y", 0}, {"w", 101}, {"h", 200}, {"node", tpl}}, strip.get(), 0,
                         XuiLists{});
      benchmark::DoNotOptimize(strip.get());
    }
    const double t1 = bench::Now();
    {
      auto strip = engine::Layout::Create();
      for (int i = 0; i < cells; ++i) {
        auto cell = engine::MakeRef<VorlanZhanLingAwardCell>(tpl);
        cell->Build();
        // Cells alternate between the tracks: i = 0 and 1 are level 1 on tracks 1 and 2, i = 199
        // is level 100 on track 2. The extra cells, i = 200 and 201, would come to level 101 and
        // are held at 100.
        cell->SetData(VorlanZhanLingLevelEntry{std::min(i / 2 + 1, kLevels), i % 2 + 1, false});
        strip->AddChild(cell);
      }
      benchmark::DoNotOptimize(strip.get());
    }
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  NamedTables::Set("WarOrderConfig", shipped);
}
// Manual time makes the library report the cell side alone, which the pair sets on each iteration;
// without it the plain layouts would be counted too.
CLIENT_BENCHMARK(BM_RewardStripOfAHundredLevels)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
