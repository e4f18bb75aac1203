// The scene graph per frame: drawing alone per node at three tree sizes, and a whole frame
// (actions stepped, then drawn) with many nodes.
#include "bench_support.h"
#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"

namespace {

// Panels of ten nodes (a layout, three texts, six images), one image in ten turning.
void BuildPanels(engine::Node* ui, int nodes) {
  const int panels = nodes / 10;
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
}

struct Stage {
  Stage() {
    engine::ActionManager::SetCurrent(&actions);
    backend.Renderer().SetRecording(false);
  }
  ~Stage() { engine::ActionManager::SetCurrent(nullptr); }
  engine::GameScene scene;
  engine::ActionManager actions;
  engine::HeadlessBackend backend{scene};
};

// The nodes as a frame leaves them: one in ten turned this frame, the rest where they were.
void BM_DrawPerNode(benchmark::State& state) {
  Stage s;
  const int nodes = static_cast<int>(state.range(0));
  BuildPanels(s.scene.GetGroup(100), nodes);
  s.actions.Step(1.0 / 60);
  for (auto _ : state) {
    s.backend.RenderFrame();
    benchmark::DoNotOptimize(s.backend.Renderer().ItemCount());
  }
  bench::PerUnit(state, "per_node", nodes);
}
CLIENT_BENCHMARK(BM_DrawPerNode)->Arg(250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithManyNodes(benchmark::State& state) {
  Stage s;
  const int nodes = static_cast<int>(state.range(0));
  BuildPanels(s.scene.GetGroup(100), nodes);
  for (auto _ : state) {
    s.actions.Step(1.0 / 60);
    s.backend.RenderFrame();
  }
  bench::PerUnit(state, "per_node", nodes);
}
CLIENT_BENCHMARK(BM_FrameWithManyNodes)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
