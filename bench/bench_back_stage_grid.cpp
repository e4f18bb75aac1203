// The hub's treasure-drop grid: a data record that rebuilds the 24-cell grid (awards attached,
// taken cells recounted, every cell placed by its column's count), paired with filling the same
// 24 cells with their entries and places and no rules, in the same run (budget 3x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/back_stage_activity/kinds/treasure_drop_kind.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "net/memory_transport.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
// Times two ways of refreshing the same 24 live cells of an opened activity page. The set-up feeds
// the data model an open-activity list, then the configuration, then opens the view and steps
// frames until the page has built its cells. One data record is applied before timing starts,
// because the raw half replays the entries and positions that this record left behind. Each pass
// then writes those to the cells directly, and after that sends the same record through the model.
constexpr std::string_view kProgram = "bench-back-stage-grid";

// The four rows are identical: item 1001 with a count equal to its column number, 1 to 6.
std::string GridCfg() {
  std::string rows;
  for (int r = 1; r <= 4; ++r) {
    rows += "{";
    for (int c = 1; c <= 6; ++c) rows += "{id = 1001, count = " + std::to_string(c) + ", bind = 0},";
    rows += "},";
  }
  return "{act_name = 't', end_time = 1900000000, config = {CostMoney = 20, RefreshCostMoney = 3, itemList = {" + rows +
         "}}}";
}

BsActData GridData() {
  BsActData d;
  d.set_act_id(ID::TREASURE_DROP);
  d.set_cmd_id(3);
  BsTreasureDropData* t = d.mutable_treasure_drop();
  t->set_rest_use_time(1);
  for (int r = 1; r <= 4; ++r) {
    BsTreasureDropRow* row = t->add_award_pool_info();
    for (int c = 1; c <= 6; ++c) {
      BsTreasureDropCell* cell = row->add_cells();
      cell->set_awar_id(c);
      cell->set_col(c);
      // Columns 1 and 4 get state 1 in row 1, columns 2 and 5 in rows 1 and 2, and columns 3 and 6
      // nowhere, so 6 of the 24 cells carry state 1.
      cell->set_state(r <= c % 3 ? 1 : 0);  // some columns closed up by one or two rows
    }
  }
  return d;
}

void BM_TreasureDropGridRecord(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  BackStageActivityCtrl* ctrl = BackStageActivityCtrl::Instance;
  BackStageActivityData* data = ctrl ? ctrl->GetData() : nullptr;
  if (!data || !ViewManager::Instance) {
    // SkipWithError only marks the run as failed; the return is what keeps the code below from
    // using null pointers.
    state.SkipWithError("no back-stage controller");
    return;
  }
  SCIssueBackStageActivity open;
  open.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
  BsOpenActEntry* e = open.add_open_acts_list();
  e->set_act_id(ID::TREASURE_DROP);
  // The open entry, the configuration and the data record all carry the same activity id and
  // command id 3.
  e->set_cmd_id(3);
  (*open.mutable_open_acts_rec_map())[ID::TREASURE_DROP] = *e;
  data->SetOpenActsList(open);
  SCIssueBackStageActivity cfg;
  cfg.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_CONFIG);
  cfg.set_act_id(ID::TREASURE_DROP);
  cfg.set_cmd_id(3);
  cfg.set_act_config(GridCfg());
  data->SetBackStageActCfg(cfg);
  ctrl->GetView()->Open(ID::TREASURE_DROP);
  BsTreasureDropPage* page = nullptr;
  // Stops at the first frame in which cell (1, 1) exists, or after 120 frames. The page is looked
  // up again after each step, and the cast gives null while there is no page of this type.
  for (int i = 0; i < 120 && !(page && page->CellAt(1, 1)); ++i) {
    app->Step();
    page = dynamic_cast<BsTreasureDropPage*>(ctrl->GetView()->GetPage(ID::TREASURE_DROP));
  }
  // The loop can also end by running out of frames, so the condition is tested again.
  if (!page || !page->CellAt(1, 1)) {
    state.SkipWithError("the grid page did not load");
    return;
  }
  const BsActData record = GridData();
  data->SetBackStageActData(record);
  // The raw side: the same cells given the stored entries and places, no rules.
  std::vector<BackStageActTreasureDropRender*> cells;
  std::vector<BsTreasureDropEntry> entries;
  std::vector<engine::Vec2> places;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 6; ++c) {
      // Plain pointers: the page must keep these cell objects alive while the timed loop runs.
      cells.push_back(page->CellAt(r, c));
      // CellAt counts from 1 and the award list from 0, so CellAt(2, 3) pairs with entry [1][2].
      entries.push_back(data->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardList()[r - 1][c - 1]);
      places.push_back(page->CellAt(r, c)->GetPosition());
    }
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i]->SetData(entries[i]);
      cells[i]->SetFetchState(entries[i].state);
      cells[i]->SetPosition(places[i]);
    }
    const double t1 = bench::Now();
    // The record is the one already applied, so what is timed is a full refresh with unchanged
    // content.
    data->SetBackStageActData(record);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
// Manual time makes the library use the durations the benchmark reports instead of its own clock
// around the loop.
CLIENT_BENCHMARK(BM_TreasureDropGridRecord)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
