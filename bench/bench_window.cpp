// Window base: opening and closing a window whose layout has 50, 200 or 800 nodes, built at
// once and over ticks, each round ending in the release; the time per layout node is a counter.
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "config/config_manager.h"
#include "config/table_file.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

namespace {

// Writes three generated layouts into a temporary package root, installs the engine services a
// window needs, and times whole open, close and release rounds on them. The benchmark argument
// indexes both this array and the node counts below, so the two must keep the same order and
// length. The synchronous run expects every node as soon as the window opens, while the
// asynchronous one drives frames until the layout is loaded. Each round ends with a frame, whose
// last step flushes the node cleaner.
constexpr const char* kLayouts[] = {"bench_window_50", "bench_window_200", "bench_window_800"};
constexpr int kNodes[] = {50, 200, 800};

nlohmann::json LayoutRecord(int nodes) {
  nlohmann::json children = nlohmann::json::array();
  const char* types[] = {"text", "image", "button", "layout"};
  // Starts at 1 because the root counts as a node: a 50-node layout gets 49 children, n1 to n49.
  // They cycle through the four types and sit 20 to a row, 40 apart, so n45 is an image at x 200,
  // y 80.
  for (int i = 1; i < nodes; ++i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'n');
    children.push_back(
        {{"type", types[i % 4]}, {"name", name}, {"x", (i % 20) * 40}, {"y", (i / 20) * 40}, {"w", 36}, {"h", 36}});
  }
  return {{"x", 0},
          {"y", 0},
          {"w", 800},
          {"h", 400},
          {"node", {{"type", "layout"}, {"name", "root"}, {"children", children}}}};
}

// A package root with the layout, and the services a window uses.
class BenchLayer {
 public:
  BenchLayer() : dir_(std::filesystem::temp_directory_path() / "bench_window_root"), fs_(dir_) {
    // The files are written before the file system becomes current and the config manager is made,
    // so a window can find its layout from the first open.
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
      const auto file = dir_ / "scripts/gameui/config" / (std::string(kLayouts[i]) + ".json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << nlohmann::json::array({LayoutRecord(kNodes[i])}).dump();
    }
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    loop_.SetRuntime(&rt_);
    config_ = std::make_unique<ConfigManager>();
  }
  ~BenchLayer() {
    // The config manager goes first, and the cleaner is flushed while the other services are still
    // current, so nodes waiting for release are freed before anything they may reach is unset. The
    // order of these lines matters.
    config_.reset();
    cleaner_.Flush();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
    TableFiles::Clear();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
  }

  // Advances a made-up clock by a sixtieth of a second without waiting for real time. The loop
  // takes the absolute time, the actions take the step. The cleaner runs last, so what the earlier
  // steps release is flushed within the same frame.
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
  BenchView(bool async, std::size_t layout) {
    is_async_load = async;
    config_tab = {{kLayouts[layout], 1, {0}}};
  }
};

// Arg: index of the layout (50, 200, 800 nodes).
void BM_OpenCloseSync(benchmark::State& state) {
  BenchLayer layer;
  const auto layout = static_cast<std::size_t>(state.range(0));
  const int nodes = kNodes[layout];
  // Declared after the layer, so it is destroyed first, while the services are still installed.
  ViewPtr<BenchView> view = MakeView<BenchView>(false, layout);
  for (auto _ : state) {
    view->Open();
    // The count includes the root, and no frame has run since the open, so this holds only if the
    // whole layout was built inside that call.
    if (view->GetNodeList().size() != static_cast<std::size_t>(nodes)) state.SkipWithError("layout not built");
    view->Close();
    view->Release();
    layer.Frame();
  }
  // The counter is time per node, not per round: a round of 1.6 ms on 800 nodes shows as 2 µs.
  bench::PerUnit(state, "per_node", nodes);
}
CLIENT_BENCHMARK(BM_OpenCloseSync)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_OpenCloseAsync(benchmark::State& state) {
  BenchLayer layer;
  const auto layout = static_cast<std::size_t>(state.range(0));
  ViewPtr<BenchView> view = MakeView<BenchView>(true, layout);
  for (auto _ : state) {
    // Opening may leave nodes still to build, so the loop below runs frames until the layout is
    // loaded. Those frames are part of the measured round, and since the clock is advanced by hand
    // they hold work, not idle waiting.
    view->Open();
    while (!view->IsLoadedIndex(0)) layer.Frame();
    view->Close();
    view->Release();
    layer.Frame();
  }
  bench::PerUnit(state, "per_node", kNodes[layout]);
}
// The range includes both ends, so it runs indexes 0, 1 and 2.
CLIENT_BENCHMARK(BM_OpenCloseAsync)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
