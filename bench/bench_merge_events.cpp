// The merge and sprint windows under a storm of red-dot changes: 100 REMIND_CAHANGE in one frame
// with both windows loaded, each rebuilding its button list (10 and 15 buttons), against a raw
// baseline building the same records from plain vectors in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_view.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/events/other_event_type.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/other/other_data.h"
#include "operate_activity.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-merge-events";

struct RawBtn {
  std::string name;
  int index = 0, page = 0, id = 0, kind = 0;
};

void BM_RemindStormWithMergeAndSprintWindows(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  // Gives up after 1,000 frames; a client that has not made its controllers by then is caught by
  // the check below.
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!CombineServerCtrl::Instance || !CombineServerSprintCtrl::Instance || !OperateActivityData::Instance ||
      !OtherData::Instance) {
    state.SkipWithError("no merge or sprint feature");
    return;
  }
  // Day 6 of a server never merged: every growth sprint and gift sale of the shipped schedules.
  OtherData::Instance->open_server_day = 6;
  // The activities are stored before the windows open, so the lists checked below are built with
  // them present.
  for (int id : {33, 34, 35, 36, 37, 44, 45}) {
    OperateActData d;
    d.set_act_id(id);
    d.mutable_sprint_target()->set_initialnum(10);
    OperateActivityData::Instance->SetOperateActData(d);
  }
  CombineServerView* merge = CombineServerCtrl::Instance->GetView();
  CombineServerSprintView* sprint = CombineServerSprintCtrl::Instance->GetView();
  merge->Open();
  sprint->Open();
  for (int i = 0; i < 5; ++i) app.Step();
  // The raw loops build exactly 10 and 15 records, so other list sizes would make the ratio
  // compare unequal work.
  if (merge->GetBtnData().size() != 10 || sprint->GetBtnData().size() != 15) {
    state.SkipWithError("the windows did not list 10 and 15 buttons");
    return;
  }
  // One title per button of both windows: the merge records take 0 to 9, the sprint records 10 to
  // 24.
  const std::vector<std::string> titles(25, std::string("合服冲刺按钮"));
  std::vector<RawBtn> raw_merge, raw_sprint;
  double ours = 0, raw = 0;
  for (auto _ : state) {
    double begin = bench::Now();
    // The last argument alternates 0 and 1, so no two fires in a row carry the same value. No
    // frame is stepped here, so the time covers just what the handlers do inside Fire.
    for (int i = 0; i < 100; ++i)
      GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("CombineServerSprintPage31"), i % 2);
    ours += bench::Now() - begin;
    begin = bench::Now();
    for (int i = 0; i < 100; ++i) {
      // Clearing keeps the capacity, so after the first round the vectors no longer grow and the
      // cost is mainly filling the records.
      raw_merge.clear();
      for (int t = 1; t <= 10; ++t) raw_merge.push_back({titles[static_cast<std::size_t>(t - 1)], t, t, 0, 0});
      raw_sprint.clear();
      // For b = 15 this gives title 24, index 15, page 1, id 45 and kind 1.
      for (int b = 1; b <= 15; ++b)
        raw_sprint.push_back({titles[static_cast<std::size_t>(9 + b)], b, b % 5 + 1, 30 + b, b % 7});
      benchmark::DoNotOptimize(raw_merge.data());
      benchmark::DoNotOptimize(raw_sprint.data());
    }
    raw += bench::Now() - begin;
  }
  // Seconds summed over the run become nanoseconds per iteration, that is per 100 changes, not per
  // change: 0.002 s over 10 iterations gives 200,000.
  state.counters["ours_ns"] = ours * 1e9 / static_cast<double>(state.iterations());
  state.counters["raw_ns"] = raw * 1e9 / static_cast<double>(state.iterations());
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
  merge->Close();
  sprint->Close();
}
// Without manual time the benchmark's own time column holds both halves of the loop; the counters
// tell them apart.
BENCHMARK(BM_RemindStormWithMergeAndSprintWindows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
