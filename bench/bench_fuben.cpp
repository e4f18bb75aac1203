// The activity guide panel. Budget (release build): an open message with 10 lines and 10 awards
// decoded, turned into the panel record, stored and fired under 20 µs beyond the two frames it
// takes. The raw figure is protobuf alone decoding the same body, plus the same two frames with
// nothing to deliver.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "bench_support.h"
#include "fuben.pb.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/fuben/fuben_ctrl.h"

namespace {

constexpr std::string_view kProgram = "bench-fuben";

SCCommonActivityFubenOpen Panel(int round) {
  SCCommonActivityFubenOpen msg;
  msg.set_type(1);
  msg.set_id(5 + round % 2);  // neither the material nor a target-list activity
  msg.set_title("活动副本");
  msg.set_remaintitle("剩余时间：");
  msg.set_panel_type(2);
  msg.set_remaintime(600);
  msg.set_contenttitle("副本目标");
  for (int i = 0; i < 10; ++i) msg.add_contentlist("{wordcolor;ffec85;目标" + std::to_string(i) + "}：击败怪物 3/10");
  msg.set_awardtitle("副本奖励");
  for (int i = 0; i < 10; ++i) {
    ActGuideAward* a = msg.add_awardlist();
    a->set_id(2505);
    a->set_count(i + 1);
  }
  msg.add_btnstypet()->set_btntype(1);
  msg.set_subid(round);
  return msg;
}

void BM_PanelOpen10Lines10Awards(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!FubenCtrl::Instance) {
    state.SkipWithError("no dungeon controller");
    return;
  }
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::OPEN_PANEL,
                                          [&](const std::shared_ptr<ActivityGuidePanelRecord>&) { ++fired; }));
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    const SCCommonActivityFubenOpen msg = Panel(++round);
    const std::string frame = BenchFrame(msg);
    const std::string body = msg.SerializeAsString();
    const double t0 = bench::Now();
    peer->PushBytes(frame);
    app->Step();  // received
    app->Step();  // decoded, recorded and fired
    const double t1 = bench::Now();
    SCCommonActivityFubenOpen raw;
    benchmark::DoNotOptimize(raw.ParseFromString(body));
    app->Step();
    app->Step();
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    if (fired != round || FubenCtrl::Instance->GetPage() != round) state.SkipWithError("the panel did not arrive");
  }
}
BENCHMARK(BM_PanelOpen10Lines10Awards)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
