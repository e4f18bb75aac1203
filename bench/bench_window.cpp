// Window base: opening and closing a window whose layout has 200 nodes, built at once and
// over ticks, each round ending in the release.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/config_manager.h"
#include "config/table_file.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

namespace {

constexpr const char* kLayout = "bench_window_cfg";
constexpr int kNodes = 200;

nlohmann::json LayoutRecord() {
  nlohmann::json children = nlohmann::json::array();
  const char* types[] = {"text", "image", "button", "layout"};
  for (int i = 1; i < kNodes; ++i) {
    children.push_back({{"type", types[i % 4]},
                        {"name", "n" + std::to_string(i)},
                        {"x", (i % 20) * 40},
                        {"y", (i / 20) * 40},
                        {"w", 36},
                        {"h", 36}});
  }
  return {{"x", 0}, {"y", 0}, {"w", 800}, {"h", 400},
          {"node", {{"type", "layout"}, {"name", "root"}, {"children", children}}}};
}

// A package root with the layout, and the services a window uses.
class BenchLayer {
 public:
  BenchLayer() : dir_(std::filesystem::temp_directory_path() / "bench_window_root"), fs_(dir_) {
    const auto file = dir_ / "scripts/gameui/config" / (std::string(kLayout) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::json::array({LayoutRecord()}).dump();
    engine::logging::SetConsoleLevel(engine::logging::Level::Error);
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    loop_.SetRuntime(&rt_);
    config_ = std::make_unique<ConfigManager>();
  }
  ~BenchLayer() {
    config_.reset();
    cleaner_.Flush();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
    TableFiles::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void Frame() {
    now_ += 1.0 / 60;
    loop_.Tick(now_);
    actions_.Step(1.0 / 60);
    sheets_.Update();
    cleaner_.Flush();
  }

 private:
  std::filesystem::path dir_;
  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  Runtime rt_;
  FrameLoop loop_;
  std::unique_ptr<ConfigManager> config_;
  double now_ = 0;
};

class BenchView : public XuiBaseView {
 public:
  explicit BenchView(bool async) {
    is_async_load = async;
    config_tab = {{kLayout, 1, {0}}};
  }
};

void BM_OpenCloseSync(benchmark::State& state) {
  BenchLayer layer;
  ViewPtr<BenchView> view = MakeView<BenchView>(false);
  for (auto _ : state) {
    view->Open();
    if (view->GetNodeList().size() != kNodes) state.SkipWithError("layout not built");
    view->Close();
    view->Release();
    layer.Frame();
  }
}
BENCHMARK(BM_OpenCloseSync);

void BM_OpenCloseAsync(benchmark::State& state) {
  BenchLayer layer;
  ViewPtr<BenchView> view = MakeView<BenchView>(true);
  for (auto _ : state) {
    view->Open();
    while (!view->IsLoadedIndex(0)) layer.Frame();
    view->Close();
    view->Release();
    layer.Frame();
  }
}
BENCHMARK(BM_OpenCloseAsync);

}  // namespace

BENCHMARK_MAIN();
