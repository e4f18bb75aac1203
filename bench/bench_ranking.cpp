// The ranking window's battle tab while a ranking arrives: 20 pages of 10 rows answered in one
// frame, each page chaining the next request and redrawing the shown list. Budget (release
// build): under 2 ms. Raw: ParseFromString of the same 20 bodies.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/rankinglist/pages/rank_pages.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_view.h"
#include "net/memory_transport.h"
#include "rankinglist.pb.h"
#include "runtime/status.h"

namespace {

constexpr std::string_view kProgram = "bench-ranking";
constexpr int kPages = 20;
constexpr int kRowsPerPage = 10;

SCReturnRankinglistData Page(int page) {
  SCReturnRankinglistData msg;
  msg.set_rankinglist_type(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV);
  msg.set_rankinglist_page(page);
  for (int i = 0; i < kRowsPerPage; ++i) {
    const int pos = (page - 1) * kRowsPerPage + i + 1;
    RankRow* r = msg.add_rankinglist_list();
    r->set_position(pos);
    r->set_role_id(40000 + pos);
    r->set_role_name("s1.player" + std::to_string(pos));
    r->set_role_vip(pos % 6);
    r->set_rankinglist_type(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV);
    r->set_ranking_value(900000 - pos * 100);
  }
  return msg;
}

void BM_TwentyPagesChainedIntoTheBattleTab(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_battle)) {
    state.SkipWithError("the ranking window does not open");
    return;
  }
  for (int i = 0; i < 30; ++i) app->Step();
  auto* view = dynamic_cast<RankingListView*>(ViewManager::Instance->GetView(ViewName::RankingList));
  auto* page = view ? dynamic_cast<RankBattlePage*>(view->GetPage(TabIndex::rank_battle)) : nullptr;
  if (!page || !page->GetList() || !RankingListCtrl::Instance) {
    state.SkipWithError("no battle tab");
    return;
  }
  std::vector<std::string> bodies;
  std::vector<std::string> frames;
  for (int p = 1; p <= kPages; ++p) {
    bodies.push_back(Page(p).SerializeAsString());
    frames.push_back(BenchFrame(Page(p)));
  }
  bench::Paired pair(state, kPages);
  SCReturnRankinglistData in;
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (const std::string& b : bodies) benchmark::DoNotOptimize(in.ParseFromString(b));
    const double t1 = bench::Now();
    // The chain starts at page 1 again: the client asks it, the frame brings the 20 answers.
    RankingListCtrl::Instance->SendRankingListDataReq(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV, 1);
    for (const std::string& f : frames) peer->PushBytes(f);
    const double t2 = bench::Now();
    app->Step();  // the answers, each chaining the next request
    app->Step();  // the battle tab's one redraw
    const double t3 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours((t3 - t2));
  }
  if (page->GetList()->GetCount() != kPages * kRowsPerPage) state.SkipWithError("the list did not take every page");
}
CLIENT_BENCHMARK(BM_TwentyPagesChainedIntoTheBattleTab)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
