// HUD countdowns: a frame of the client clock with twenty entry icons each running an end-time
// countdown and a cooldown sweep (the skill cells' sweeps join this figure). Budget: the frame
// stays under 0.5 ms.
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {

class BenchLayer {
 public:
  BenchLayer() : fs_(std::filesystem::temp_directory_path()) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    loop_.SetRuntime(&rt_);
    Frame();
  }
  ~BenchLayer() {
    cleaner_.Flush();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }
  void Frame() {
    now_ += 1.0 / 60;
    loop_.Tick(now_);
    actions_.Step(1.0 / 60);
    cleaner_.Flush();
  }

 private:
  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  Runtime rt_;
  FrameLoop loop_;
  double now_ = 0;
};

void BM_HudIconCountdownFrame(benchmark::State& state) {
  BenchLayer layer;
  auto root_node = engine::Node::Create();
  MainuiMultiLayout root;
  root.CreateByParent(root_node.get());
  std::vector<std::unique_ptr<MainUiIcon>> icons;
  for (int i = 0; i < 20; ++i) {
    auto icon = std::make_unique<MainUiIcon>();
    icon->Create(&root);
    icon->SetIconPath("res/xui/mainui/icon_06_img.png");
    icons.push_back(std::move(icon));
  }
  int round = 0;
  for (auto _ : state) {
    // Re-armed now and then, so the countdowns keep running however long the benchmark goes.
    if (round++ % 600 == 0)
      for (auto& icon : icons) {
        icon->SetEndTime(Status::NowTime + 3600);
        icon->SetCDTime(Status::NowTime + 10 + round * 1e-6);
      }
    layer.Frame();
  }
  bench::PerUnit(state, "per_icon", 20);
}
CLIENT_BENCHMARK(BM_HudIconCountdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
