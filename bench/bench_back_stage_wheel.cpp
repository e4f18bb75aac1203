// The score wheel's win records. Budget: one data message of 50 wins decoded and dispatched into
// a full list of 50 (each record prepended, the list cut to its cap, the kind's events fired and
// its red dot re-run), under 4 times the plain protobuf decode of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "back_stage_activity.pb.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/kinds/score_wheel_kind.h"

namespace {

// Measures the path of a win message from raw bytes to the data model, next to a bare protobuf
// parse of the same message. Set-up pushes the open list, the configuration and a first batch of
// 50 wins into the in-memory peer, and one application step delivers them. The timed loop then
// pushes one prepared frame per pass and polls the network layer directly, without running a whole
// frame. Checks before and after the loop confirm that the model really received the data.
constexpr std::string_view kProgram = "bench-back-stage-wheel";
constexpr int kWins = 50;
namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Round 0 names players 0 to 49 with score 120, round 1 names players 50 to 99 with score 121. The
// differing score lets the last check tell the rounds apart.
SCIssueBackStageActivity WheelData(int round) {
  SCIssueBackStageActivity m;
  m.set_handle_type(OT::ACT_DATA);
  BsActData* d = m.mutable_act_data();
  d->set_act_id(ID::YB_WHEEL);
  d->set_cmd_id(3);
  d->mutable_score_wheel()->set_cur_yb_score(120 + round);
  for (int i = 0; i < kWins; ++i) {
    BsDrawWin* w = d->mutable_score_wheel()->add_record_list();
    w->set_player_name("转盘的玩家" + std::to_string(round * kWins + i));
    w->set_item_id(1001 + i % 7);
    w->set_num(1 + i % 3);
  }
  return m;
}

void BM_WheelRecordsFiftyWinsIntoAFullList(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  BackStageActivityData* data = BackStageActivityCtrl::Instance ? BackStageActivityCtrl::Instance->GetData() : nullptr;
  if (!data) {
    state.SkipWithError("no back-stage model");
    return;
  }
  SCIssueBackStageActivity open;
  open.set_handle_type(OT::ALL_OPEN_ACTS);
  BsOpenActEntry* e = open.add_open_acts_list();
  e->set_act_id(ID::YB_WHEEL);
  e->set_cmd_id(3);
  (*open.mutable_open_acts_rec_map())[ID::YB_WHEEL] = *e;
  SCIssueBackStageActivity cfg;
  cfg.set_handle_type(OT::ACT_CONFIG);
  cfg.set_act_id(ID::YB_WHEEL);
  cfg.set_cmd_id(3);
  // saveCount equals the number of wins in one message, so a single message is enough to fill the
  // list.
  cfg.set_act_config(
      "{act_name = '元宝转盘', end_time = 4102444800, config = {everyPlayCosumeScore = 10, saveCount = " +
      std::to_string(kWins) + ", itemList = {{icon = 1001}, {icon = 1002}}}}");
  // The order matters: the activity is opened, then configured with its record limit, and only
  // then given its data.
  peer->PushBytes(BenchFrame(open));
  peer->PushBytes(BenchFrame(cfg));
  peer->PushBytes(BenchFrame(WheelData(0)));  // the list starts full
  app->Step();
  if (data->Kind<BsScoreWheelKind>().GetYBWheelRecordList().size() != static_cast<std::size_t>(kWins)) {
    state.SkipWithError("the record list is not full");
    return;
  }
  // Built, framed and serialized once, so the loop pays for none of that. The frame goes through
  // the network layer, while the body is the bare message for the plain parse.
  const SCIssueBackStageActivity msg = WheelData(1);
  const std::string frame = BenchFrame(msg);
  const std::string body = msg.SerializeAsString();
  GameNet& net = app->Net();
  // A made-up clock for Poll that moves on by 0.001 per pass, so time never stands still or runs
  // backwards.
  double now = 1.0e6;
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    SCIssueBackStageActivity raw;
    // Keeps the compiler from dropping a parse whose result is otherwise unused.
    benchmark::DoNotOptimize(raw.ParseFromString(body));
    const double t1 = bench::Now();
    peer->PushBytes(frame);
    net.Poll(now += 0.001);
    const double t2 = bench::Now();
    paired.Raw(t1 - t0);
    paired.Ours(t2 - t1);
    // Takes out whatever the client has sent, outside the timed part, so it does not pile up in
    // the peer over many passes.
    peer->TakeSent();
    peer->TakeSentBytes();
  }
  // The size was already 50 after set-up, so it only shows that the limit held; a score of 121
  // instead of 120 shows that the round 1 message arrived.
  if (data->Kind<BsScoreWheelKind>().GetYBWheelRecordList().size() != static_cast<std::size_t>(kWins) ||
      data->Kind<BsScoreWheelKind>().GetCurOwnYBScore() != msg.act_data().score_wheel().cur_yb_score())
    state.SkipWithError("the message did not reach the model");
}
BENCHMARK(BM_WheelRecordsFiftyWinsIntoAFullList)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
