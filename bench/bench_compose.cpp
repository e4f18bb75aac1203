// The bag compose index. Budget (release build): CheackAllTips over a bag of 400 records and
// 300 recipes under 2 ms; raw: the same coverage tests on plain structs and a plain count map.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/compose/equip_synthesis_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"

namespace {

// Times the compose tip pass on a generated table and bag inside a started App. Recipes and Bag
// derive their data from running counters, so each run gets the same input. The benchmark sets the
// table, server day and role attributes before calling OnRecvMainRoleInfo, then copies the recipes
// from GetConfig into plain structs. Each iteration times the plain coverage tests first and
// CheackAllTips second.
constexpr std::string_view kProgram = "bench-compose";
constexpr int kTypes = 12, kGroups = 6, kRecipes = 5;  // 300 recipes outside types 5 and 8
constexpr int kInputs = 60;                            // distinct input items

// Twelve types (5 and 8 left empty) of six groups of five recipes, two item inputs each (and bound coins on every
// third), all visible to the role.
nlohmann::json Recipes() {
  nlohmann::json types = nlohmann::json::array();
  // n also advances through the two types whose groups are dropped below, so it runs from 0 to 359
  // while 300 recipes remain.
  int n = 0;
  for (int t = 0; t < kTypes; ++t) {
    nlohmann::json groups = nlohmann::json::array();
    for (int g = 0; g < kGroups; ++g) {
      nlohmann::json list = nlohmann::json::array();
      for (int r = 0; r < kRecipes; ++r, ++n) {
        // For n = 13 this asks for 2 of item 5013 and, as 91 % 60 is 31, 2 of item 5031. When n is
        // a multiple of 10, both inputs name the same item.
        nlohmann::json consume = {{{"type", 0}, {"id", 5000 + n % kInputs}, {"count", 1 + n % 3}},
                                  {{"type", 0}, {"id", 5000 + (n * 7) % kInputs}, {"count", 2}}};
        if (n % 3 == 0) consume.push_back({{"type", 3}, {"id", 0}, {"count", 100}});
        list.push_back({{"awardId", 1001},
                        {"openday", 1},
                        {"combineday", 0},
                        {"circle", {0, 10}},
                        {"level", {1, 999}},
                        {"consume", consume}});
      }
      groups.push_back({{"name", "g"},
                        {"openday", 1},
                        {"combineday", 0},
                        {"circle", {0, 10}},
                        {"level", {1, 999}},
                        {"synthesis", {list}}});
    }
    // Types 5 and 8 are other features'; keep them empty.
    types.push_back(t == 4 || t == 7 ? nlohmann::json::array() : groups);
  }
  return types;
}

// Ids repeat every 80 records, so 400 records give five per id. Records of one id hold the same
// number, making 5 pieces of an even id and 10 of an odd one, enough for the largest single input,
// 3.
std::vector<ItemDataWrapper> Bag(int n) {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < n; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(3);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(5000 + i % (kInputs + 20));  // some ids no recipe takes
    r.set_num(1 + i % 2);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

struct PlainRecipe {
  std::vector<ComposeInput> inputs;
};

void BM_CheackAllTips(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!ComposeItemCtrl::Instance || !ItemData::Instance || !RoleData::Instance || !OtherData::Instance) {
    state.SkipWithError("no compose index");
    return;
  }
  NamedTables::Set(EquipSynthesisCfg::kTable, std::make_shared<const nlohmann::json>(Recipes()));
  // Day 10 and level 50 satisfy the openday of 1 and the level range of 1 to 999 in the generated
  // recipes.
  OtherData::Instance->open_server_day = 10;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 1000);
  ComposeItemCtrl& ctrl = *ComposeItemCtrl::Instance;
  ctrl.OnRecvMainRoleInfo();
  ItemData::Instance->SetDataList(Bag(400));

  std::vector<PlainRecipe> plain;
  for (const auto& groups : ctrl.GetConfig(1))
    for (const ComposeGroupPtr& g : groups)
      for (const ComposeRecipePtr& r : g->normal) plain.push_back({r->all_consume});
  std::unordered_map<int, std::int64_t> counts;
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
    if (item) counts[item->item_id] += item->num;
  // Maps an item id to the positions in plain of the recipes that take it, so the raw loop tests
  // only recipes a bag record can affect. Like the counts, it is built before timing starts.
  std::unordered_map<int, std::vector<std::size_t>> by_input;
  for (std::size_t i = 0; i < plain.size(); ++i)
    for (const ComposeInput& in : plain[i].inputs)
      if (in.type == 0) by_input[in.id].push_back(i);

  bench::Paired pair(state);
  std::size_t affordable = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::size_t raw = 0;
    for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
      auto listed = by_input.find(item->item_id);
      if (listed == by_input.end()) continue;
      for (std::size_t index : listed->second) {
        const PlainRecipe& r = plain[index];
        bool ok = true;
        for (const ComposeInput& in : r.inputs) {
          // Any input that is not an item is compared with 1000, the bound coins set above, which
          // covers the 100 asked.
          const std::int64_t have = in.type == 0 ? counts[in.id] : 1000;
          if (have < in.count) {
            ok = false;
            break;
          }
        }
        // This counts passes per bag record, not distinct recipes: a recipe is tested again for
        // every record of each of its inputs.
        raw += ok ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(raw);
    const double t1 = bench::Now();
    ctrl.CheackAllTips();
    const double t2 = bench::Now();
    // Reset here so the counter reports the last pass alone; the counting follows t2 and stays out
    // of both times.
    affordable = 0;
    for (const auto& [type, indexes] : ctrl.compose_tip_list)
      for (const auto& [index, keys] : indexes) affordable += keys.size();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  state.counters["recipes"] = static_cast<double>(plain.size());
  state.counters["affordable"] = static_cast<double>(affordable);
}
BENCHMARK(BM_CheackAllTips)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
