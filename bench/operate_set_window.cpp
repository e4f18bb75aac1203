// The operated set window's button list. Budget: filling it with 52 open acts and refilling it
// after an act closes, and one red-dot change for each of 52 reminders, each at most twice the
// raw baseline of the same run: the same ListView filled with 52 plain cells of the same row
// template that only show their text.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "engine/text.h"
#include "game/common/layout_cell.h"
#include "game/common/layout_list.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_views.h"

namespace {

constexpr std::string_view kProgram = "bench-operate-set-window";

// A set window over a list the benchmark gives.
class BenchSetWindow : public OperateActSetWindow {
 public:
  BenchSetWindow() : OperateActSetWindow("BenchSetWindow") {
    config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", 1, {0}}};
  }
  std::vector<ActivitySetButton> buttons;

 protected:
  // The second value maps an act id to its 1-based place in the list, so act 1 at index 0 maps to
  // 1. Places are rebuilt on each call: once act 21 is gone, act 22 moves to index 20 and maps to
  // 21. If an id occurred twice, the later place would win.
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override {
    std::map<int, int> idx;
    for (std::size_t i = 0; i < buttons.size(); ++i) idx[buttons[i].act_id] = static_cast<int>(i) + 1;
    return {buttons, idx};
  }
};

// A row of the button template that shows its text and nothing else.
class PlainCell : public LayoutCell {
 public:
  explicit PlainCell(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 72}) {}

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override {
    if (const auto* text = GetDataAs<std::string>())
      if (auto* t = FindNode<engine::Text>("txt_operact_btn_name")) t->SetString(*text);
  }
};

std::vector<ActivitySetButton> Acts(int n) {
  std::vector<ActivitySetButton> b;
  for (int i = 1; i <= n; ++i) b.push_back({i, "活动" + std::to_string(i)});
  return b;
}

// Steps at most 1000 frames, then reports whether the activity controller exists rather than
// whether the loop saw the start finish.
bool Started(App& app) {
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  return OperateActivityCtrl::Instance != nullptr;
}

struct Fixture {
  ViewPtr<BenchSetWindow> win = MakeView<BenchSetWindow>();
  ListView raw;
  bool Ready(App& app) {
    // The list must be in place before Open, because the window reads its buttons through
    // GetBtnsData.
    win->buttons = Acts(52);
    win->Open();
    // The button list may take some frames to appear, so up to 20 are stepped before giving up.
    for (int i = 0; i < 20 && !win->GetBtnList(); ++i) app.Step();
    // Taking the template from the opened window gives both lists the same row layout. Without a
    // placeholder the plain rows get a null layout, and only the window's own list decides the
    // result.
    const std::optional<XuiPlaceholder> row = win->GetPlaceholder(ActivitySetWindow::kBtnItemPh);
    raw.Create(XuiBaseView::GetUiRoot(), 0, 0, 220, 490,
               LayoutRowFactory<PlainCell>(row ? row->template_node : nlohmann::json()));
    return win->GetBtnList() != nullptr;
  }
};

void BM_OperateSetWindowFillAndRefill52(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  // Declared after the app, so the window and the raw list are destroyed before it.
  Fixture f;
  if (!Started(app) || !f.Ready(app)) {
    state.SkipWithError("the set window did not load");
    return;
  }
  const std::vector<ActivitySetButton> all = Acts(52);
  std::vector<ActivitySetButton> less = all;
  // Removes index 20, which is act 21. That leaves 51 acts, and each row after it moves up by one.
  less.erase(less.begin() + 20);
  std::vector<std::string> plain, plain_less;
  // The names are copied out before timing starts, so building them is not charged to the
  // baseline.
  for (const ActivitySetButton& b : all) plain.push_back(b.act_name);
  for (const ActivitySetButton& b : less) plain_less.push_back(b.act_name);
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    f.raw.SetDataList(plain);
    f.raw.SetDataList(plain_less);
    const double t1 = bench::Now();
    // The assignments to buttons fall between t1 and t2, so copying the list counts towards the
    // window's time.
    f.win->buttons = all;
    f.win->SetBtnsListData();
    f.win->buttons = less;
    f.win->SetBtnsListData();
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
// Manual time is needed because each iteration runs both the baseline and the window, and the
// loop's own wall time would mix the two.
BENCHMARK(BM_OperateSetWindowFillAndRefill52)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OperateSetWindowRemindChange52(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  Fixture f;
  if (!Started(app) || !f.Ready(app)) {
    state.SkipWithError("the set window did not load");
    return;
  }
  std::vector<std::string> names;
  // Takes at most 52 names from the map and pads any shortfall with a filler name, so the loop
  // below makes exactly 52 calls however many reminders the data holds. With 40 names, 12 fillers
  // are added.
  for (const auto& [id, name] : OperateActivityCtrl::Instance->GetData()->ActIDRemindNameMap())
    if (names.size() < 52) names.emplace_back(name);
  while (names.size() < 52) names.push_back("NotAnOperatedReminder");
  std::vector<std::string> plain;
  for (const ActivitySetButton& b : Acts(52)) plain.push_back(b.act_name);
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    // One whole fill of 52 plain rows is the yardstick for all 52 reminder calls together, not for
    // a single call.
    f.raw.SetDataList(plain);
    const double t1 = bench::Now();
    for (const std::string& n : names) f.win->OnRemindChange(n, 1);
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_OperateSetWindowRemindChange52)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
