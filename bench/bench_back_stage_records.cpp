// The worship tree's two record lists. Budget: filling both lists with 50 rows each, every row
// as tall as its text and asking its list to lay out again (one layout pass per fill), under 2
// times the same 100 rows drawn at a fixed height in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "game/back_stage_activity/back_stage_worship_tree.h"
#include "game/common/list_view.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"

namespace {

// Compares filling lists whose rows size themselves with filling lists whose rows have a fixed
// height, using equal row data for both. Four lists hang under the UI root: a variable pair and a
// fixed pair, each pair holding one list without player names and one with them. Each pass
// generates fresh rows, fills the fixed pair, then fills the variable pair, and uses the lists'
// layout counters to prove that a fill causes a single layout.
constexpr std::string_view kProgram = "bench-back-stage-records";
constexpr int kRows = 50;
constexpr double kWidth = 308;

// The same row text at a fixed height: the baseline without the per-row height.
class FixedRecord : public BaseRender {
 protected:
  void CreateChild() override {
    text_ = engine::RichText::Create();
    // With the position (0, 30) set in OnFlush, this anchor ties the text to the full height of
    // the row, so longer text never changes the row's size.
    text_->SetAnchorPoint({0, 1});
    AddChild(text_.get(), 1);
    SetContentSize({kWidth, 30});
  }
  void OnFlush() override {
    const BsWorshipRow* r = GetDataAs<BsWorshipRow>();
    // With no row data of this type the text is left as it was.
    if (!r) return;
    text_->SetWrapWidth(kWidth);
    // Uses the measured row class's own text builder, so the baseline pays for building and
    // parsing the text too.
    RichTextUtil::ParseRichText(text_.get(), BackStageWorshipTreeRecord::RowText(*r, "me"), 18);
    text_->SetPosition({0, 30});
  }

 private:
  engine::RefPtr<engine::RichText> text_;
};

// The round shifts the counts and the names, so consecutive fills differ. Round 2, index 7 gives
// name suffix 107, item 1002, count 1 and a last field of 1.
std::vector<BsWorshipRow> Rows(int round, bool named) {
  std::vector<BsWorshipRow> out;
  for (int i = 0; i < kRows; ++i)
    out.push_back({named ? "拜神树的玩家" + std::to_string(round * kRows + i) : std::string(), 1001 + i % 3,
                   1 + (round + i) % 9, i % 7 == 0 ? 1 : 0});
  return out;
}

void BM_WorshipTreeRecordsFillTwoListsOfFifty(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  engine::Node* root = XuiBaseView::GetUiRoot();
  if (!root) {
    state.SkipWithError("no UI root");
    return;
  }
  auto make_list = [root](bool variable) {
    auto list = std::make_unique<ListView>();
    // The row factory needs the list itself. This pointer stays valid after the return, since
    // moving a unique_ptr does not move the object it owns.
    ListView* raw = list.get();
    RenderFactory f;
    if (variable)
      f = [raw] {
        auto c = engine::MakeRef<BackStageWorshipTreeRecord>();
        c->SetList(raw, kWidth);
        return engine::RefPtr<BaseRender>(c);
      };
    else f = MakeRenderFactory<FixedRecord>();
    list->Create(root, 0, 0, 310, 200, f);
    list->SetItemsInterval(4);
    list->SetJumpDirection(ListView::JumpEnd::Bottom);
    return list;
  };
  std::unique_ptr<ListView> mine = make_list(true), all = make_list(true);
  std::unique_ptr<ListView> fixed_mine = make_list(false), fixed_all = make_list(false);
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    ++round;
    // Rows are generated before the clock is read, so neither half pays for it.
    const std::vector<BsWorshipRow> own = Rows(round, false), others = Rows(round, true);
    const double t0 = bench::Now();
    fixed_mine->SetDataList(own);
    fixed_all->SetDataList(others);
    const double t1 = bench::Now();
    const int layouts = mine->GetLayoutCount() + all->GetLayoutCount();
    mine->SetDataList(own);
    all->SetDataList(others);
    const double t2 = bench::Now();
    // Two fills must add exactly two layouts, for example from 10 to 12; a layout per changed row
    // height would overshoot that and void the result.
    if (mine->GetLayoutCount() + all->GetLayoutCount() != layouts + 2) {
      state.SkipWithError("a fill laid out more than once");
      return;
    }
    paired.Raw(t1 - t0);
    paired.Ours(t2 - t1);
  }
  if (mine->GetCount() != kRows || all->GetCount() != kRows) state.SkipWithError("the lists are not full");
}
BENCHMARK(BM_WorshipTreeRecordsFillTwoListsOfFifty)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
