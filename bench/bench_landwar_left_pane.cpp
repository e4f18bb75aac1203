// The land war's HUD panes over a day of one-second ticks: the left pane's siege line and the
// gate pane's chest countdown, against formatting the same strings alone in the same iteration.
// Budget: ratio at most 2, and no node rebuilt per tick (title_renders_per_tick well below 1).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench_support.h"
#include "config/named_tables.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
#include "game/time/time_ctrl.h"
#include "hud_bench_stage.h"
#include "runtime/time_util.h"

namespace {

void BM_LandWarPanesTick(benchmark::State& state) {
  bench::HudBenchStage stage;
  NamedTables::Set("CrossCampBattleConfig", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                                R"({"validTime": [[20, 0], [21, 0]], "floors": []})")));
  NamedTables::Set("CrossTreasureCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                           R"({"sceneId": 213, "sceneIdList": [213], "openTime": [20, 30]})")));
  MainUiCrossServiceZongHengDaLuLeftPane left(nullptr);
  left.Init(&stage.root);
  // Built after the left pane and deleted before it; both hang on the stage's root, so both
  // DeleteMe calls come while the stage is still alive.
  MainUiCrossServiceZongHengDaLuHpPane hp(nullptr);
  hp.Init(&stage.root);
  const std::int64_t midnight = TimeCtrl::ZeroTimeOf(1800000000);
  // Read after Init, so renders made while the panes were built stay out of the per-tick figure.
  const int renders_before = left.GetTitleRenders();
  bench::Paired paired(state);
  std::int64_t tick = 0;
  for (auto _ : state) {
    // Walks the day second by second and wraps: tick 86399 is 23:59:59, tick 86400 is midnight
    // again.
    const std::int64_t t = midnight + tick % 86400;
    double t0 = bench::Now();
    left.FlushTimeAt(t);
    hp.FlushTimeAt(t);
    double t1 = bench::Now();
    paired.Ours(t1 - t0);

    t0 = bench::Now();
    const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(t);
    auto line = MainUiCrossServiceZongHengDaLuLeftPane::SiegeTitle(c.hour, c.minute, c.second);
    benchmark::DoNotOptimize(line);
    // 20 and 30 repeat the openTime set above; the two must change together, or the raw side
    // counts down to another moment than the pane's configuration.
    const std::optional<int> left_s =
        MainUiCrossServiceZongHengDaLuHpPane::ChestCountdown(c.hour, c.minute, c.second, 20, 30);
    // The test for a value comes first because an empty optional must not be dereferenced; no
    // value or zero seconds gives an empty string.
    std::string chest = left_s && *left_s > 0 ? TimeUtil::FormatSecond2Str(*left_s, 1) : std::string();
    benchmark::DoNotOptimize(chest);
    t1 = bench::Now();
    paired.Raw(t1 - t0);
    ++tick;
  }
  // A mean over all ticks: 1,440 renders in 86,400 ticks would give about 0.017.
  state.counters["title_renders_per_tick"] =
      tick > 0 ? static_cast<double>(left.GetTitleRenders() - renders_before) / static_cast<double>(tick) : 0;
  hp.DeleteMe();
  left.DeleteMe();
}
// The iteration count is fixed at 24 * 3600, so a run covers each second of the day once however
// fast the machine is.
CLIENT_BENCHMARK(BM_LandWarPanesTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(86400);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
