// A frame of the scene graph with many nodes: actions stepped, then the tree visited for drawing.
#include <benchmark/benchmark.h>

#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"

namespace {

void BM_FrameWithManyNodes(benchmark::State& state) {
  engine::GameScene scene;
  engine::ActionManager actions;
  engine::ActionManager::SetCurrent(&actions);
  engine::HeadlessBackend backend(scene);
  backend.Renderer().SetRecording(false);
  engine::Node* ui = scene.GetGroup(100);
  const int panels = static_cast<int>(state.range(0)) / 10;
  for (int p = 0; p < panels; ++p) {
    auto panel = engine::MakeRef<engine::Layout>();
    panel->SetContentSize(engine::Size(200, 100));
    panel->SetPosition(p % 40 * 25.0, p / 40 * 20.0);
    ui->AddChild(panel);
    for (int i = 0; i < 9; ++i) {
      engine::RefPtr<engine::Node> child;
      if (i % 3 == 0) child = engine::Text::Create("文字 text", 18);
      else child = engine::MakeRef<engine::ImageView>();
      child->SetPosition(i * 20.0, 10);
      if (i == 4) child->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(1.0, 360)));
      panel->AddChild(child);
    }
  }
  for (auto _ : state) {
    actions.Step(1.0 / 60);
    backend.RenderFrame();
  }
  engine::ActionManager::SetCurrent(nullptr);
}
BENCHMARK(BM_FrameWithManyNodes)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::logging::SetConsoleLevel(engine::logging::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
