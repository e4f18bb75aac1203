// The operated activities' store. Budget (release build): 50 acts' data stored and dispatched to
// their handler sets, each act's red dot counted, and the open-day list rebuilt, under 20 times
// a plain copy of the same 50 records.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"

namespace {

// Builds a fresh batch of 50 activity records per iteration, passes them through the live client's
// store, and sets that time against a vector copy of the same batch. The store, the red-dot sum
// and the open-day list run in that order as one measured span.
constexpr std::string_view kProgram = "bench-operate-activity";

// The ids run from 1 to 50 without gaps, and the id's big type picks which sub-message is filled;
// each gets five entries either way.
std::vector<OperateActData> Records(int round) {
  std::vector<OperateActData> out;
  for (int id = 1; out.size() < 50; ++id) {
    OperateActData d;
    d.set_act_id(id);
    if (OperateActivityData::GetOperateActBigType(id) == OperateActivityData::OperateActBigType::SPORTS_TYPE) {
      auto* s = d.mutable_sports();
      s->set_value(round);
      for (int i = 1; i <= 5; ++i) {
        auto* t = s->add_awar_info();
        t->set_idx(i);
        // The round shifts the states, so no entry repeats its last one: entries 1 to 5 get 2, 0,
        // 1, 2, 0 in round 1 and 0, 1, 2, 0, 1 in round 2.
        t->set_state((i + round) % 3);
        t->set_rest_cnt(i);
      }
    } else {
      auto* s = d.mutable_sprint_charge();
      s->set_curnum(round);
      for (int i = 1; i <= 5; ++i) {
        auto* c = s->add_cellstate();
        c->set_idx(i);
        c->set_state((i + round) % 3);
      }
    }
    out.push_back(std::move(d));
  }
  return out;
}

void BM_OperateActStore50(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  OperateActivityData* data = OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
  if (!data) {
    state.SkipWithError("no operated-activity model");
    return;
  }
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    // Built before the first clock reading, so making the records is charged to neither side.
    const std::vector<OperateActData> records = Records(++round);
    const double t0 = bench::Now();
    int dots = 0;
    for (const OperateActData& d : records) data->SetOperateActData(d);
    for (const auto& [act_id, name] : data->ActIDRemindNameMap()) dots += data->GetRemindNumByRemindName(name);
    data->SetOpenDayActsList();
    // One reading ends the store's span and starts the copy's.
    const double t1 = bench::Now();
    std::vector<OperateActData> copy = records;
    benchmark::DoNotOptimize(copy.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    benchmark::DoNotOptimize(dots);
  }
}
BENCHMARK(BM_OperateActStore50)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
