// The guild storage and exploit shop refreshes. Budgets (release build): the storage tab refreshed
// with 200 items and the filter on under 1 ms; the exploit shop's refresh of 30 goods, which runs
// on every role attribute change, under 0.3 ms. Raw: the library copying the same 200 item
// records; the library copying the same 30 entries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_child_view/guild_exploit_page.h"
#include "game/guild/guild_child_view/guild_storage_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"

namespace {

// Both benchmarks prepare role, guild or shop data first, open the guild window on the wanted tab
// through OpenGuild, and then call the page's own refresh directly in the loop. Each round pairs
// that call with a plain copy of the records behind it. After the loop the grid's contents are
// checked, so a refresh that listed the wrong rows is reported as an error and not as a fast time.
constexpr std::string_view kProgram = "bench-guild-storage";

// The guild id attribute is set before the window is requested, and the 30 steps let the chosen
// tab load. Null means a singleton was absent or the window did not open.
GuildView* OpenGuild(App& app, int tab) {
  if (RoleData::Instance) RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::Guild, tab)) return nullptr;
  for (int i = 0; i < 30; ++i) app.Step();
  return GuildCtrl::Instance ? GuildCtrl::Instance->GetView() : nullptr;
}

void BM_GuildStorageRefresh200Filtered(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!app || !GuildData::Instance || !RoleData::Instance) {
    state.SkipWithError("no game");
    return;
  }
  // Items worth 300, 500 and 600 of the shipped tables against 500 contribution.
  std::vector<ItemDataWrapper> items;
  // Three item ids take turns, giving 67, 67 and 66 items. Whichever id costs more than the
  // contribution, at least 133 items still pass the filter, so the refresh does real work on both
  // kept and dropped items.
  for (int i = 0; i < 200; ++i) {
    ItemDataWrapper w;
    w.item_id = 4701 + i % 3;
    w.num = 1;
    items.push_back(w);
  }
  GuildData::Instance->SetGuildStorageList(items);
  GuildData::Instance->GetGuildInfo().cur_guild_level = 10;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 500);
  GuildView* view = OpenGuild(*app, TabIndex::guild_storage);
  auto* page = view ? dynamic_cast<GuildStoragePage*>(view->GetPage(TabIndex::guild_storage)) : nullptr;
  if (!page || !page->GetStorageGrid()) {
    state.SkipWithError("the storage tab is not built");
    return;
  }
  // The filter is a toggle, so it is flipped only when off; an unconditional call would switch off
  // a filter that is already on.
  if (!page->IsShowExchange()) page->ToggleFilter();
  const nlohmann::json all = nlohmann::json::object();
  std::vector<ItemDataWrapper> raw;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    page->UpdateData(all);
    const double t1 = bench::Now();
    // The raw side copies the full list of 200 items, not the filtered one.
    raw = GuildData::Instance->GetStorageList();
    benchmark::DoNotOptimize(raw.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  // A third of the items are worth more than the contribution.
  if (page->GetStorageGrid()->GetDataList().size() >= 200) state.SkipWithError("the filter is off");
}
BENCHMARK(BM_GuildStorageRefresh200Filtered)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ExploitShopRefresh30(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!app || !ShopData::Instance) {
    state.SkipWithError("no game");
    return;
  }
  nlohmann::json column = nlohmann::json::array();
  // Remainders spread the goods over five items, five guild levels and day limits from 0 to 3.
  // Prices climb from 100 to 3000, and the even rows are bound. Row 7, for example, is id 907,
  // item 4703, price 800, unbound.
  for (int i = 0; i < 30; ++i)
    column.push_back({{"id", 900 + i},
                      {"item", 4701 + i % 5},
                      {"buyOnceCount", 1 + i % 3},
                      {"price", {{{"type", 2}, {"price", 100 * (i + 1)}, {"bind", i % 2 == 0}}}},
                      {"dayLimitCount", i % 4},
                      {"needGuildLevel", 1 + i % 5},
                      {"dayslimit", {1, -1}}});
  // Day 1 matches the first number of each row's dayslimit pair.
  if (OtherData::Instance) OtherData::Instance->open_server_day = 1;
  // The table replaces the named config before the tab opens. Its key has to be the column the
  // page reads through kColumn, or the count of 30 at the end would not hold.
  NamedTables::Set("StoreColumnCfg", std::make_shared<const nlohmann::json>(nlohmann::json{{"8", column}}));
  GuildView* view = OpenGuild(*app, TabIndex::guild_exploit);
  auto* page = view ? dynamic_cast<GuildExploitShopPage*>(view->GetPage(TabIndex::guild_exploit)) : nullptr;
  if (!page || !page->GetGrid()) {
    state.SkipWithError("the exploit shop tab is not built");
    return;
  }
  // Fetched once, so the raw figure is the copy alone, without the lookup of the column.
  std::vector<ShopColumnEntry> entries = ShopData::Instance->GetOneColumnData(GuildExploitShopPage::kColumn);
  std::vector<ShopColumnEntry> raw;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    // Called directly, with no attribute changed, so other listeners to role changes add nothing
    // to the time.
    page->RoleDataChangeCallback();
    const double t1 = bench::Now();
    raw = entries;
    benchmark::DoNotOptimize(raw.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  // The count must be exactly 30: a row lost to a level or day limit would make the refresh look
  // cheaper than it is.
  if (page->GetGrid()->GetCount() != 30) state.SkipWithError("the goods do not match the column");
}
BENCHMARK(BM_ExploitShopRefresh30)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
