// The back-stage activities: a 64 KB configuration text read as a table literal, paired with
// nlohmann-json's parse of the same data written as JSON (budget 3x); and 200 open acts taken
// with their configurations and one hub rebuild, paired with 200 std::map inserts and one list
// data set (budget 5x); and 20 act-data pollers for 60 client seconds through the once-a-second
// throttle, paired with 20 plain timers (budget 2x); and the labour-day lottery's running light
// over 24 cells for 5 seconds, paired with as many plain visibility toggles (budget 3x).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "config/table_literal.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/laber_festival_acts/laber_lottery_page.h"
#include "net/memory_transport.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"
#include "time.pb.h"

namespace {

// Reward tiers as a server writes them, to about 64 KB.
std::string LiteralText() {
  std::string s = "{act_id = 1, act_name = '每日充值', end_time = 1900000000, config = {Gold = {";
  for (int i = 1; i <= 400; ++i) s += std::to_string(i * 60) + ",";
  s += "}, Rewards = {";
  while (s.size() < 64 * 1024) s += "{{type = 0, id = 1001, count = 2, bind = 1}, {type = 3, id = 0, count = 500}},";
  s += "}}}";
  return s;
}

void BM_TableLiteralParse(benchmark::State& state) {
  const std::string text = LiteralText();
  const std::optional<nlohmann::json> parsed = ParseTableLiteral(text);
  if (!parsed) {
    state.SkipWithError("the text does not read");
    return;
  }
  const std::string as_json = parsed->dump();
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    benchmark::DoNotOptimize(nlohmann::json::parse(as_json));
    const double t1 = bench::Now();
    benchmark::DoNotOptimize(ParseTableLiteral(text));
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
CLIENT_BENCHMARK(BM_TableLiteralParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr std::string_view kProgram = "bench-back-stage";
constexpr int kActs = 200;

void BM_TwoHundredOpenActsAndAHubRebuild(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  BackStageActivityCtrl* ctrl = BackStageActivityCtrl::Instance;
  BackStageActivityData* data = ctrl ? ctrl->GetData() : nullptr;
  BackStageActivityView* hub = ctrl ? ctrl->GetView() : nullptr;
  if (!data || !hub) {
    state.SkipWithError("no back-stage controller");
    return;
  }
  // Act ids past the named ones all fall into the hub's set.
  SCIssueBackStageActivity open;
  open.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
  std::vector<SCIssueBackStageActivity> configs;
  for (int i = 0; i < kActs; ++i) {
    BsOpenActEntry* e = open.add_open_acts_list();
    e->set_act_id(1000 + i);
    e->set_cmd_id(3);
    (*open.mutable_open_acts_rec_map())[1000 + i] = *e;
    SCIssueBackStageActivity& c = configs.emplace_back();
    c.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_CONFIG);
    c.set_act_id(1000 + i);
    c.set_cmd_id(3);
    c.set_act_config("{act_name = '活动" + std::to_string(i) + "', end_time = 1900000000, config = {sort_prio = " +
                     std::to_string((i * 37) % kActs) + ", Gold = {60, 300}}}");
  }
  data->SetOpenActsList(open);
  hub->Open();
  for (int i = 0; i < 60 && !hub->GetBtnList(); ++i) app->Step();
  if (!hub->GetBtnList()) {
    state.SkipWithError("the hub did not load");
    return;
  }
  std::vector<ActivitySetButton> rows;
  for (int i = 0; i < kActs; ++i) rows.push_back({1000 + i, "活动" + std::to_string(i)});
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::map<int, int> raw;
    for (int i = 0; i < kActs; ++i) raw.emplace(1000 + i, i + 1);
    hub->GetBtnList()->SetDataList(rows);
    benchmark::DoNotOptimize(raw.size());
    const double t1 = bench::Now();
    data->SetOpenActsList(open);
    for (const SCIssueBackStageActivity& c : configs) data->SetBackStageActCfg(c);
    hub->SetBtnsListData();
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
    // The in-memory server keeps every request; a socket would not, so the pile is dropped
    // untimed (else its growth is what gets measured).
    peer->TakeSent();
    peer->TakeSentBytes();
  }
}
CLIENT_BENCHMARK(BM_TwoHundredOpenActsAndAHubRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The race page's list of 100 top-1 tiers, all of whose countdowns are re-armed on one tick,
// paired with 100 plain cells flushed in the same run (budget 2x).
void BM_RacePageHundredTiersAndCountdowns(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!BackStageActivityCtrl::Instance) {
    state.SkipWithError("no back-stage controller");
    return;
  }
  // In the game the server's clock is known from the login on.
  SCTimeAck clock;
  clock.set_server_time(1'800'000'000);
  peer->PushBytes(BenchFrame(clock));
  app->Step();
  constexpr int kTiers = 100;
  std::vector<BsSportsTier> tiers;
  for (int i = 1; i <= kTiers; ++i) {
    BsSportsTier t;
    t.idx = i;
    t.act_id = BACK_STAGE_ACT_ID::DAILY_EXP_SPORTS;
    t.desc = "经验达到" + std::to_string(i * 1000);
    t.top1_role_id = i;
    t.top1_name = "冠军" + std::to_string(i);
    tiers.push_back(std::move(t));
  }
  std::vector<int> plain(kTiers, 1);
  ListView ours;
  ours.Create(nullptr, 0, 0, 560, 400, MakeRenderFactory<BackStageSportsItem>());
  ours.SetDataList(tiers);
  std::vector<BackStageSportsItem*> rows;
  for (BaseRender* c : ours.GetAllItems())
    if (auto* row = dynamic_cast<BackStageSportsItem*>(c)) rows.push_back(row);
  ListView raw;
  raw.Create(nullptr, 0, 0, 560, 400, MakeRenderFactory<BaseRender>());
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    raw.SetDataList(plain);
    const double t1 = bench::Now();
    for (BackStageSportsItem* row : rows) row->SetTimerCountDown();
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_RacePageHundredTiersAndCountdowns)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The lottery's light: 24 cells, one lit and the rest cleared every 0.085 s, for 5 client seconds
// at 60 frames a second on the game's timers; raw: the same count of plain SetVisible toggles on
// 24 sprites (budget 3x).
void BM_LotteryLightRunFiveSeconds(benchmark::State& state) {
  namespace ID = BACK_STAGE_ACT_ID;
  namespace OT = BACK_STAGE_OPERATE_TYPE;
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  BackStageActivityCtrl* ctrl = BackStageActivityCtrl::Instance;
  if (!ctrl || !ctrl->GetLaberView() || !TimerQuest::Current()) {
    state.SkipWithError("no back-stage controller");
    return;
  }
  constexpr int kCells = 24;
  SCIssueBackStageActivity open;
  open.set_handle_type(OT::ALL_OPEN_ACTS);
  BsOpenActEntry* e = open.add_open_acts_list();
  e->set_act_id(ID::LABER_FUFEI_LOTTERY);
  e->set_cmd_id(3);
  (*open.mutable_open_acts_rec_map())[ID::LABER_FUFEI_LOTTERY] = *e;
  peer->PushBytes(BenchFrame(open));
  SCIssueBackStageActivity cfg;
  cfg.set_handle_type(OT::ACT_CONFIG);
  cfg.set_act_id(ID::LABER_FUFEI_LOTTERY);
  cfg.set_cmd_id(3);
  cfg.set_act_config(
      "{act_name = '抽奖', end_time = 4102444800, config = {CostMoney = 50, RefreshCostMoney = 30, "
      "itemList = {{id = 1001, count = 1}, {id = 1002, count = 2}}}}");
  peer->PushBytes(BenchFrame(cfg));
  SCIssueBackStageActivity board;
  board.set_handle_type(OT::ACT_DATA);
  board.mutable_act_data()->set_act_id(ID::LABER_FUFEI_LOTTERY);
  board.mutable_act_data()->set_cmd_id(3);
  for (int i = 1; i <= kCells; ++i) {
    BsLaberLotterySlot* s = board.mutable_act_data()->mutable_laber_lottery()->add_lottery_info();
    s->set_pos(i);
    s->set_id(i % 2 + 1);
  }
  peer->PushBytes(BenchFrame(board));
  app->Step();
  ctrl->GetLaberView()->Open(ID::LABER_FUFEI_LOTTERY);
  LaberFestivalFuFeiPage4* page = nullptr;
  for (int i = 0; i < 60 && !(page && page->GetCells().size() == kCells); ++i) {
    app->Step();
    page = dynamic_cast<LaberFestivalFuFeiPage4*>(ctrl->GetLaberView()->GetPage(ID::LABER_FUFEI_LOTTERY));
  }
  if (!page || page->GetCells().size() != kCells) {
    state.SkipWithError("the lottery page did not load its 24 cells");
    return;
  }
  std::vector<engine::RefPtr<engine::Node>> plain;
  for (int i = 0; i < kCells; ++i) plain.push_back(engine::Node::Create());
  constexpr int kFps = 60;
  constexpr int kFrames = 5 * kFps;
  const int toggles = static_cast<int>(5 / LaberFestivalFuFeiPage4::kLightStep) * kCells;
  // The light runs on a timer queue of its own: the game's other timers run whether the lottery
  // is open or not.
  TimerQuest* game_timers = TimerQuest::Current();
  TimerQuest light_timers;
  TimerQuest* timers = &light_timers;
  TimerQuest::SetCurrent(timers);
  const double saved_now = Status::NowTime;
  double now = Status::NowTime;
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (int i = 0; i < toggles; ++i)
      plain[static_cast<std::size_t>(i % kCells)]->SetVisible(i / kCells % kCells == i % kCells);
    const double t1 = bench::Now();
    // No result on its way: the light keeps running through the five seconds.
    page->StartLightRun(1);
    for (int f = 1; f <= kFrames; ++f) {
      Status::NowTime = now + f / static_cast<double>(kFps);
      timers->Update(Status::NowTime);
    }
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
    now += 5;
    if (!page->LightRunning() || page->LitCell() == 0) {
      state.SkipWithError("the light stopped within five seconds");
      break;
    }
  }
  // Its third pass ends the run, so no handle of this queue outlives it.
  for (int f = 1; f <= 10 * kFps && page->LightRunning(); ++f) {
    Status::NowTime = now + f / static_cast<double>(kFps);
    timers->Update(Status::NowTime);
  }
  TimerQuest::SetCurrent(game_timers);
  Status::NowTime = saved_now;
  benchmark::DoNotOptimize(plain.size());
}
CLIENT_BENCHMARK(BM_LotteryLightRunFiveSeconds)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }

// The pollers that ask for an act's data every second once its countdown has passed: 20 open
// acts polled by 20 one-second timers for 60 client seconds at 60 frames a second, through the
// model's once-a-second throttle; raw: 20 plain one-second timers over the same frames (budget
// 2x). Each act must be asked exactly once per second.
void BM_TwentyPollersSixtySeconds(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  BackStageActivityData* data = BackStageActivityCtrl::Instance ? BackStageActivityCtrl::Instance->GetData() : nullptr;
  if (!data) {
    state.SkipWithError("no back-stage controller");
    return;
  }
  constexpr int kPollers = 20;
  constexpr int kSeconds = 60;
  constexpr int kFps = 60;
  SCIssueBackStageActivity open;
  open.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
  for (int i = 0; i < kPollers; ++i) {
    BsOpenActEntry* e = open.add_open_acts_list();
    e->set_act_id(2000 + i);
    e->set_cmd_id(3);
    (*open.mutable_open_acts_rec_map())[2000 + i] = *e;
  }
  data->SetOpenActsList(open);
  std::int64_t asked = 0;
  const auto saved = data->req_act_data;
  data->req_act_data = [&asked](int, int) { ++asked; };
  TimerQuest ours_q, raw_q;
  std::int64_t plain = 0;
  for (int i = 0; i < kPollers; ++i) {
    ours_q.AddRunQuest([data, id = 2000 + i] { data->RequestActDataThrottled(id); }, 1);
    raw_q.AddRunQuest([&plain] { ++plain; }, 1);
  }
  const double saved_now = Status::NowTime;
  double now = 1'000'000.5;
  bench::Paired pair(state);
  for (auto _ : state) {
    asked = 0;
    const double start = now;
    const double t0 = bench::Now();
    for (int f = 1; f <= kSeconds * kFps; ++f) raw_q.Update(start + f / static_cast<double>(kFps));
    const double t1 = bench::Now();
    for (int f = 1; f <= kSeconds * kFps; ++f) {
      Status::NowTime = start + f / static_cast<double>(kFps);
      ours_q.Update(Status::NowTime);
    }
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
    now = start + kSeconds;
    if (asked != kPollers * kSeconds) {
      state.SkipWithError("not exactly one request per act per second");
      break;
    }
  }
  benchmark::DoNotOptimize(plain);
  Status::NowTime = saved_now;
  data->req_act_data = saved;
}
CLIENT_BENCHMARK(BM_TwentyPollersSixtySeconds)->UseManualTime()->Unit(benchmark::kMicrosecond);
