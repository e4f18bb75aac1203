// The skill bar's nine cooldown sweeps running at once: one frame's countdown step.
#include "bench_support.h"
#include "hud_bench_stage.h"
#include "engine/action.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_item.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {

void BM_NineSkillSweeps(benchmark::State& state) {
  {
    bench::HudBenchStage stage;
    Runtime& rt = stage.rt;
    MainuiMultiLayout& root = stage.root;
    // Declared after the stage, so the cells are destroyed first, while the root they were built
    // on still exists.
    std::vector<std::unique_ptr<MainuiSkillItem>> cells;
    for (int i = 1; i <= 9; ++i) {
      cells.push_back(std::make_unique<MainuiSkillItem>(root, i));
      cells.back()->SetCDTime(1e9);  // never ends while measuring
    }
    double now = 0;
    for (auto _ : state) {
      now += 1.0 / 60;
      // The global clock is moved to the same moment as the argument below, so code reading either
      // one sees the same time. Only the countdowns are stepped, not the whole runtime.
      Status::NowTime = now;
      rt.countdowns.Update(now);
    }
    bench::PerUnit(state, "per_sweep", 9);
  }
}
CLIENT_BENCHMARK(BM_NineSkillSweeps);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
