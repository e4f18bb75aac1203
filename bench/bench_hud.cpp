// The HUD: a frame of the game layer with the HUD built and shown idle (against
// BM_FrameWithEveryController, where it is built and hidden), and the HUD's build inside Open.
#include <string_view>

#include "app/app.h"
#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"

namespace {

constexpr std::string_view kProgram = "bench_hud";

AppOptions BenchOptions() { return BenchAppOptions(kProgram); }

void StartLayer(App& app) {
  for (int frames = 0; !app.Layer()->Started() && frames < 1000; ++frames) app.Step();
}

void BM_FrameWithEveryControllerAndTheHudShown(benchmark::State& state) {
  App app(BenchOptions());
  StartLayer(app);
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!hud || !hud->IsLoadedIndex(0)) {
    state.SkipWithError("the HUD was not built");
    return;
  }
  hud->SetVisible(true);
  for (auto _ : state) app.Step();
}
CLIENT_BENCHMARK(BM_FrameWithEveryControllerAndTheHudShown);

// A second HUD window of the same class opened and torn down: the build of the 38 parts.
void BM_HudBuildInsideOpen(benchmark::State& state) {
  App app(BenchOptions());
  StartLayer(app);
  for (auto _ : state) {
    auto view = MakeView<MainuiView>();
    view->Open(0);
    state.PauseTiming();
    view.reset();
    app.Step();
    state.ResumeTiming();
  }
}
CLIENT_BENCHMARK(BM_HudBuildInsideOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
