// The story player's per-frame update on a headless client in scene 1 with 300 players around the
// role. Budgets (release build): idle (no story) under 1 µs; during a story, which keeps every
// other object hidden, under 0.1 ms. raw: one walk over the scene's objects reading each one's
// visibility, the least a frame that keeps them hidden can do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/script_layer.h"
#include "bench_app.h"
#include "game/guide/story.h"
#include "game/scene/scene.h"
#include "net/memory_transport.h"

namespace {

constexpr std::string_view kProgram = "bench-story";
constexpr int kObjects = 300;
constexpr double kFrame = 1.0 / 60;

class StoryWorld {
 public:
  explicit StoryWorld(benchmark::State& state) : peer_(std::make_shared<net::MemoryPeer>()) {
    app_ = StartInScene(kProgram, peer_);
    PushPlayers(*peer_, kObjects);
    for (int i = 0; i < 30; ++i) app_->Step();
    if (!Ready()) state.SkipWithError("no scene with its objects and no story player");
  }

  bool Ready() const { return Story::Instance && Scene::Instance && Scene::Instance->GetObjCount() == kObjects + 1; }
  App& app() { return *app_; }

 private:
  std::shared_ptr<net::MemoryPeer> peer_;
  std::unique_ptr<App> app_;
};

// A raw walk over the scene's objects, kept from being optimised away.
double RawWalkNs() {
  const auto t0 = std::chrono::steady_clock::now();
  int visible = 0;
  for (const auto& [id, obj] : Scene::Instance->GetObjList()) visible += obj->GetDrawObj().IsVisible() ? 1 : 0;
  benchmark::DoNotOptimize(visible);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StoryUpdateIdle(benchmark::State& state) {
  StoryWorld world(state);
  if (!world.Ready()) return;
  Story& story = *Story::Instance;
  double now = 1000;
  for (auto _ : state) {
    now += kFrame;
    story.Update(now, kFrame);
  }
}
BENCHMARK(BM_StoryUpdateIdle);

// One show that waits for a tap, so the story plays for the whole run.
void BM_StoryUpdateDuringStory(benchmark::State& state) {
  StoryWorld world(state);
  if (!world.Ready()) return;
  StoryCfg cfg;
  cfg.id = 9001;
  cfg.trigger_type = 1;
  StoryShowCfg show;
  show.show_id = 1;
  show.actor = "1##npc##1";
  show.action = "donothing";
  cfg.show_list.push_back(show);
  Story& story = *Story::Instance;
  story.StartStory(&cfg);
  double now = 1000, ours = 0, raw = 0;
  for (auto _ : state) {
    now += kFrame;
    const auto t0 = std::chrono::steady_clock::now();
    story.Update(now, kFrame);
    ours += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    raw += RawWalkNs();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ns"] = ours / n;
  state.counters["raw_ns"] = raw / n;
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
  if (!story.GetIsStoring()) state.SkipWithError("the story ended during the run");
  story.EndStory();
}
BENCHMARK(BM_StoryUpdateDuringStory);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
