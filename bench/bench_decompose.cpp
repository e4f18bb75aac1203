// The bag's decompose tab. Budget (release build): the list rebuild over 300 recycle entries of
// one type with 400 bag items under 2 ms. Raw: the same 300 entries as plain structs, each
// looked up in a plain count map of the bag and stably sorted held-first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/config_manager.h"
#include "game/bag/bag_view.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/decompose/decompose_page.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "runtime/status.h"

namespace {

constexpr std::string_view kProgram = "bench-decompose";
constexpr int kEntries = 300;
constexpr int kItems = 400;
constexpr int kFirstId = 6001;  // below the virtual ids
constexpr int kType = 1;

// Recycle type 1 with 300 entries of one output each, in the table's record form.
std::shared_ptr<const nlohmann::json> RecycleTable() {
  nlohmann::json items = nlohmann::json::object();
  for (int i = 0; i < kEntries; ++i)
    items[std::to_string(kFirstId + i)] = {
        {"addItems", nlohmann::json::array({{{"type", 0}, {"id", 2073}, {"count", 1 + i % 3}, {"bind", 1}}})}};
  return std::make_shared<const nlohmann::json>(nlohmann::json::array({{{std::to_string(kType), items}}}));
}

// Every entry's item has its config, as every item a server hands out does.
void ItemConfigs() {
  for (int i = 0; i < kEntries; ++i) {
    const int id = kFirstId + i;
    nlohmann::json row = {{"id", id},
                          {"name", "材料" + std::to_string(i)},
                          {"type", 0},
                          {"icon", 2073},
                          {"color", 65280},
                          {"tier", 0},
                          {"conds", nlohmann::json::array()},
                          {"staitcAttrs", nlohmann::json::array()},
                          {"flags", nlohmann::json::object()}};
    ConfigManager::Instance->cfg_list.insert_or_assign(
        "scripts/config/server/config/item/ItemClass/" + std::to_string(id),
        ConfigManager::CfgRecord{std::make_shared<const nlohmann::json>(nlohmann::json::array({row})),
                                 Status::NowTime});
  }
}

// 400 stacks over the first two thirds of the entries, so the sort has both groups.
std::vector<ItemDataWrapper> Bag() {
  std::vector<ItemDataWrapper> list;
  for (int i = 0; i < kItems; ++i) {
    ItemRecord r;
    r.mutable_series()->set_date(5);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r.set_item_id(kFirstId + (i * 7) % (kEntries * 2 / 3));
    r.set_num(1 + i % 5);
    r.set_index(i);
    list.push_back(ItemData::FromRecord(r));
  }
  return list;
}

// The bag window open on the decompose tab over the fixture table, or nothing.
DecomposePage* OpenPage(App& app) {
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!ConfigManager::Instance || !DecomposeCtrl::Instance || !ItemData::Instance || !RoleData::Instance ||
      !OtherData::Instance || !ViewManager::Instance)
    return nullptr;
  ConfigManager::Instance->cfg_list.insert_or_assign(
      "scripts/config/server/config/" + std::string(DecomposeCtrl::kRecycleTable),
      ConfigManager::CfgRecord{RecycleTable(), Status::NowTime});
  DecomposeCtrl::Instance->IndexRecycleConfig();
  ItemConfigs();
  OtherData::Instance->open_server_day = 10;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kItems);
  ItemData::Instance->SetDataList(Bag());
  if (!ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_decompose)) return nullptr;
  for (int i = 0; i < 30; ++i) app.Step();
  auto* view = dynamic_cast<BagView*>(ViewManager::Instance->GetView(ViewName::Bag));
  auto* page = view ? dynamic_cast<DecomposePage*>(view->GetPage(TabIndex::bag_decompose)) : nullptr;
  return page && page->GetGrid() ? page : nullptr;
}

struct PlainEntry {
  int item_id = 0;
  int outputs = 0;
};

void BM_DecomposeListRebuild300(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  DecomposePage* page = OpenPage(app);
  if (!page) {
    state.SkipWithError("the decompose tab did not open");
    return;
  }
  const nlohmann::json select = {{"tabbarIndex", {kType}}};
  page->UpdateData(select);  // cells made once; every later rebuild reuses them
  std::vector<PlainEntry> plain;
  for (int i = 0; i < kEntries; ++i) plain.push_back({kFirstId + i, 1});
  std::map<int, long> counts;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) counts[item->item_id] += item->num;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    page->UpdateData(select);
    const double t1 = bench::Now();
    std::vector<std::tuple<bool, int, const PlainEntry*>> keyed;
    keyed.reserve(plain.size());
    for (const PlainEntry& e : plain) {
      auto it = counts.find(e.item_id);
      keyed.emplace_back(it == counts.end() || it->second <= 0, e.item_id, &e);
    }
    std::stable_sort(keyed.begin(), keyed.end());
    benchmark::DoNotOptimize(keyed.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  state.counters["entries"] = static_cast<double>(page->GetShownList().size());
  if (page->GetShownList().size() != static_cast<std::size_t>(kEntries)) state.SkipWithError("not every entry listed");
}
BENCHMARK(BM_DecomposeListRebuild300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
