// The divine gift's carousel in its fast phase. Budget: one step (the move of the five cells and
// the slot assignment that flushes each cell anew, copying and formatting its buff's attribute
// row) within 15 times a plain loop copying the same five rows, dropping their bonus entries and
// formatting their first attribute, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/god_gift/god_gift_ctrl.h"
#include "game/god_gift/god_gift_data.h"
#include "game/god_gift/god_gift_view.h"

namespace {

constexpr std::string_view kProgram = "bench-god-gift";

// The rows of the five buffs the slots show, read once, and the plain copy and format of them.
std::string RawFiveRows(const std::vector<std::vector<CfgAttr>>& rows) {
  std::string out;
  for (const std::vector<CfgAttr>& source : rows) {
    std::vector<CfgAttr> row = source;
    std::erase_if(row, [](const CfgAttr& a) { return a.add; });
    if (row.empty()) continue;
    out = "attr_" + std::to_string(row.front().type) + "+" + std::to_string(static_cast<long long>(row.front().value));
  }
  return out;
}

void BM_GodGiftFastStep(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  GodGiftView* view = GodGiftCtrl::Instance ? GodGiftCtrl::Instance->GetView() : nullptr;
  if (!view) {
    state.SkipWithError("no divine-gift window");
    return;
  }
  view->Open();
  for (int i = 0; i < 60 && !view->GetCellAtSlot(GodGiftView::kMiddleSlot); ++i) app->Step();
  if (!view->GetCellAtSlot(GodGiftView::kMiddleSlot)) {
    state.SkipWithError("the carousel did not load");
    return;
  }
  std::vector<std::vector<CfgAttr>> rows;
  for (int slot = 1; slot <= GodGiftView::kSlots; ++slot)
    if (std::optional<std::vector<CfgAttr>> row = GetGiftAttrsCfg(GodGiftView::BuffAtSlot(view->GetNowPage(), slot)))
      rows.push_back(std::move(*row));
  if (rows.size() != GodGiftView::kSlots) {
    state.SkipWithError("the buff-attribute table lacks a row");
    return;
  }
  bench::Paired paired(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    benchmark::DoNotOptimize(RawFiveRows(rows));
    const double t1 = bench::Now();
    view->OnClickLeftBtn();
    view->SetVipItemData();
    const double t2 = bench::Now();
    paired.Raw(t1 - t0);
    paired.Ours(t2 - t1);
    // The moves are not stepped here; dropping them keeps each step's cells as the first's.
    for (int slot = 1; slot <= GodGiftView::kSlots; ++slot)
      if (GodGiftCell* c = view->GetCellAtSlot(slot)) c->StopAllActions();
  }
  if (view->GetCellAtSlot(GodGiftView::kMiddleSlot)->Buff() != view->GetNowPage())
    state.SkipWithError("the middle cell does not show the page's buff");
}
BENCHMARK(BM_GodGiftFastStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
