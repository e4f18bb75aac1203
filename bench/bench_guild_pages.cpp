// The guild window's busiest redraws. Budgets (release build): the member tab refreshed with 200
// members under 2 ms; one countdown tick over a grid of 50 envelopes under 0.1 ms. Raw: the
// library copying the same 200 member records; the library stepping 50 plain records down by a
// second each, looked up by position as the cells do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/cell/red_envelope_cells.h"
#include "game/guild/guild_child_view/guild_red_envelope_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_child_view/guild_member_page.h"
#include "game/guild/guild_pages.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"

namespace {

// Two benchmarks each start a whole app in a scene, put made-up guild data into GuildData, open
// the guild window on one tab through OpenGuild, and then time a single page or cell call per loop
// round. The same round times a plain-data counterpart, and bench::Paired takes both figures. A
// missing singleton, page or grid ends the benchmark through SkipWithError before its loop. No
// frame is stepped inside the loops, so work left for the app's next step is not in the figures.
constexpr std::string_view kProgram = "bench-guild-pages";

// Fields vary by simple remainders, so each run sees the same data. Posts cycle through 3, 4, 5
// and 6, and every third member is online. Capacity wraps at 90000: member 99 gets 10000 + 90189 %
// 90000 = 10189.
std::vector<GuildMember> Members(int n) {
  std::vector<GuildMember> list;
  for (int i = 0; i < n; ++i) {
    GuildMember m;
    m.role_id = 30000 + i;
    m.obj_id = 1 + i;
    m.name = "s1.成员" + std::to_string(i);
    m.level = 40 + (i * 17) % 60;
    m.position = 3 + i % 4;
    m.is_online = i % 3 == 0 ? 1 : 0;
    m.login_time = 1'799'000'000 - i * 600;
    m.capacity = 10000 + (i * 911) % 90000;
    list.push_back(std::move(m));
  }
  return list;
}

// Sets a nonzero guild id before asking for the window, then steps 30 frames to give the tab time
// to build. The result is null when a singleton is absent or the open is refused, so callers test
// it before asking for a page.
GuildView* OpenGuild(App& app, int tab) {
  if (RoleData::Instance) RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::Guild, tab)) return nullptr;
  for (int i = 0; i < 30; ++i) app.Step();
  return GuildCtrl::Instance ? GuildCtrl::Instance->GetView() : nullptr;
}

void BM_GuildMemberPageRefresh200(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  GuildView* view = app ? OpenGuild(*app, TabIndex::guild_member) : nullptr;
  auto* page = view ? dynamic_cast<GuildMemberPage*>(view->GetPage(TabIndex::guild_member)) : nullptr;
  if (!page || !page->GetMemberList() || !GuildData::Instance) {
    state.SkipWithError("the member tab is not built");
    return;
  }
  // Built once, outside the loop: the page's data and the raw copy come from the same 200 records,
  // and making them is not timed.
  const std::vector<GuildMember> members = Members(200);
  GuildData::Instance->SetGuildMemberList(members);
  std::vector<GuildMember> raw;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    page->FlushList();
    const double t1 = bench::Now();
    raw = members;
    benchmark::DoNotOptimize(raw.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
  if (page->GetMemberList()->GetCount() < 200) state.SkipWithError("the rows do not match the members");
}
BENCHMARK(BM_GuildMemberPageRefresh200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EnvelopeGridTick50(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!app || !GuildData::Instance) {
    state.SkipWithError("no game");
    return;
  }
  std::vector<GuildRedBag> bags;
  for (int i = 1; i <= 50; ++i) {
    GuildRedBag b;
    b.red_envelope_pos = i;
    b.role_id = 30000 + i;
    b.role_name = "s1.发包" + std::to_string(i);
    b.remind_gold = 500;
    b.remind_num = 5;
    // So large that taking off one second a round does not reach zero in any practical run, so the
    // countdown keeps running.
    b.remind_time = 1'000'000'000;
    bags.push_back(b);
  }
  // The envelopes go in before the window opens, since the check below wants a grid of exactly 50
  // cells.
  GuildData::Instance->SetRedEnvelopeData(bags);
  GuildView* view = OpenGuild(*app, TabIndex::guild_rob_red_envelope);
  auto* page = view ? dynamic_cast<GuildRobRedEnVelopePage*>(view->GetPage(TabIndex::guild_rob_red_envelope)) : nullptr;
  if (!page || !page->GetGrid() || page->GetGrid()->GetCount() != 50) {
    state.SkipWithError("the envelope grid is not built");
    return;
  }
  std::vector<RedEvelopItem*> cells;
  // Grid positions count from 1. The cells are looked up and cast once here, which keeps both
  // costs out of the timed tick.
  for (int i = 1; i <= 50; ++i)
    if (auto* c = dynamic_cast<RedEvelopItem*>(page->GetGrid()->GetItemAt(i))) cells.push_back(c);
  std::vector<GuildRedBag> raw = bags;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (RedEvelopItem* c : cells) c->FlushTime(-1);
    const double t1 = bench::Now();
    // The search for position p stops after p comparisons, so one round makes 1 + 2 + ... + 50 =
    // 1275 of them.
    for (int pos = 1; pos <= 50; ++pos) {
      auto it = std::find_if(raw.begin(), raw.end(), [pos](const GuildRedBag& b) { return b.red_envelope_pos == pos; });
      if (it != raw.end()) it->remind_time = std::max<std::int64_t>(0, it->remind_time - 1);
    }
    benchmark::DoNotOptimize(raw.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
  }
}
BENCHMARK(BM_EnvelopeGridTick50)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
