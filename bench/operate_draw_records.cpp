// The wish well's win records. Budget: 50 records arriving one data message at a time, each
// stored newest first and the list cut to its cap, under 3 times a plain copy of the same 50
// records into a std::vector.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/operate_activity/kinds/wish_well_kind.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"

namespace {

// Feeds 50 single-record messages per iteration into the activity model and compares that with
// copying the same records into a vector. The messages are built before the first clock reading,
// so neither side pays for making them. The model lives across iterations, so its list starts each
// later round already holding earlier records, and the size read at the end shows whether the cap
// was kept.
constexpr std::string_view kProgram = "bench-operate-draw-records";

std::vector<OperateActData> Messages(int round) {
  std::vector<OperateActData> out;
  for (int i = 0; i < 50; ++i) {
    OperateActData d;
    d.set_act_id(OPERATE_ACTIVITY_ID::WISH_WELL);
    auto* w = d.mutable_wish_well();
    w->set_rest_wish_cnt(3);
    w->set_add_cnt_rest_time(600);
    auto* r = w->add_record_list();
    // Numbering runs on from round to round, 50 to 99 in round 1 and 100 to 149 in round 2, so no
    // record repeats an earlier player name.
    r->set_player_name("许愿的玩家" + std::to_string(round * 50 + i));
    r->set_item_id(1001 + i % 7);
    r->set_num(1 + i % 3);
    out.push_back(std::move(d));
  }
  return out;
}

void BM_WishRecordsOneMessageAtATime(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  OperateActivityData* data = OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
  if (!data) {
    state.SkipWithError("no operated-activity model");
    return;
  }
  // The activity's config is set and checked before any message is stored; if there is none, the
  // run ends with an error instead of timing the calls.
  data->SetOperateActCfg(OPERATE_ACTIVITY_ID::WISH_WELL);
  if (!data->GetActCfgByActID(OPERATE_ACTIVITY_ID::WISH_WELL)) {
    state.SkipWithError("no wish-well schedule");
    return;
  }
  int round = 0;
  std::size_t kept = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    const std::vector<OperateActData> messages = Messages(++round);
    const double t0 = bench::Now();
    for (const OperateActData& d : messages) data->SetOperateActData(d);
    const double t1 = bench::Now();
    // A fresh vector with no reserved space, so its growth is part of the raw time. It is
    // destroyed at the end of the iteration, after the clock has been read.
    std::vector<WinRecord> copy;
    for (const OperateActData& d : messages)
      for (const OperateWinRecord& r : d.wish_well().record_list())
        copy.push_back(WinRecord{r.player_name(), r.item_id(), r.num()});
    benchmark::DoNotOptimize(copy.data());
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    // Read outside both timed parts. A missing list counts as 0, so the check after the loop
    // reports it unless the cap itself is 0.
    kept = data->Kind<OpWishWellKind>().GetWishWellRecordData()
               ? data->Kind<OpWishWellKind>().GetWishWellRecordData()->size()
               : 0;
  }
  // Past the first round the list stays at its cap.
  if (kept != static_cast<std::size_t>(data->Kind<OpWishWellKind>().GetWishWellRecordCap()))
    state.SkipWithError("the record list is not at its cap");
}
// Manual time reports the storing side alone, leaving out the building of messages and the plain
// copy.
BENCHMARK(BM_WishRecordsOneMessageAtATime)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
