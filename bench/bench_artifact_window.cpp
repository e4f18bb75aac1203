// The memory the artifact window and its step-up pop-up add when they open and are drawn by the
// desktop backend offscreen (SDL's software renderer): the pop-up's backdrop is the screen plus
// 10,000 units each way. `peak_added_mb` is the process's peak resident set over what it held
// before the windows opened; `held_added_mb` is what stays once they are drawn.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench_app.h"
#include "bench_support.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"

namespace {

constexpr std::string_view kProgram = "bench-artifact-window";
// What the windows may add at their peak.
constexpr double kBudgetMb = 128;

// A field of /proc/self/status in megabytes; 0 when it cannot be read.
double StatusMb(std::string_view field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// Starts the peak resident set again from the current one.
bool ResetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.flush();
  return static_cast<bool>(out);
}

void BM_ArtifactWindowAndStepUpDrawn(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  engine::SdlBackend::Options o;
  o.mode = engine::SdlBackend::Mode::Offscreen;
  std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(o);
  if (!ViewManager::Instance || !backend) {
    state.SkipWithError("no game layer or no software renderer");
    return;
  }
  ViewManager::Instance->RegisterCheckFunOpen(
      [](std::string_view, std::optional<int>) { return ViewManager::FunOpenAnswer{}; });
  backend->SetScene(&app.Scene());
  backend->RenderFrame();
  double peak = 0, held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = StatusMb("VmRSS");
    if (!ResetPeak()) {
      state.SkipWithError("the peak resident set cannot be reset");
      return;
    }
    state.ResumeTiming();
    ViewManager::Instance->Open(ViewName::Artifact, TabIndex::artifact_idx2);
    for (int i = 0; i < 10; ++i) app.Step();
    backend->RenderFrame();
    XuiBaseView* pop = ViewManager::Instance->GetView(ViewName::ArtifaceUpSuccess);
    if (!pop) {
      state.SkipWithError("no step-up pop-up");
      return;
    }
    pop->Flush(0, "success",
               nlohmann::json{{"page_type", 2}, {"step_id", 12}, {"model_id", "502"}, {"name_id", "qiege"}});
    ViewManager::Instance->Open(ViewName::ArtifaceUpSuccess);
    for (int i = 0; i < 10; ++i) app.Step();
    backend->RenderFrame();
    state.PauseTiming();
    if (!pop->IsOpen()) {
      state.SkipWithError("the step-up pop-up did not open");
      return;
    }
    peak = std::max(peak, StatusMb("VmHWM") - before);
    held = std::max(held, StatusMb("VmRSS") - before);
    ViewManager::Instance->Close(ViewName::ArtifaceUpSuccess);
    ViewManager::Instance->Close(ViewName::Artifact);
    for (int i = 0; i < 10; ++i) app.Step();
    state.ResumeTiming();
  }
  state.counters["peak_added_mb"] = peak;
  state.counters["held_added_mb"] = held;
  if (peak > kBudgetMb) {
    static std::string why;
    why = "the artifact windows add " + std::to_string(peak) + " MB at their peak, over their budget";
    state.SkipWithError(why.c_str());
  }
}
CLIENT_BENCHMARK(BM_ArtifactWindowAndStepUpDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
