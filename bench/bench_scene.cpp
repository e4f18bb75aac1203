// The scene's per-frame and per-message costs on a headless client in scene 1. Budgets (release
// build): a frame with 300 scene objects, 100 of them walking, under 0.5 ms; 100,000 SCObjMove
// decoded, dispatched and applied under 0.5 s; LeaveFor across a 300 x 300 map with a wall under
// 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "core/game_map_helper.h"
#include "game/common/obj_attr.h"
#include "game/scene/scene.h"
#include "net/frame.h"
#include "net/game_net.h"
#include "net/memory_transport.h"
#include "net/protocol_pool.h"
#include "scene.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-scene";
constexpr int kObjects = 300;
constexpr int kWalkers = 100;

// The whole client with its role in scene 1 (100 x 64 tiles) and 300 players around it; the
// first 100 are the walkers.
class SceneWorld {
 public:
  explicit SceneWorld(benchmark::State& state) : peer_(std::make_shared<net::MemoryPeer>()) {
    app_ = StartInScene(kProgram, peer_);
    PushPlayers(*peer_, kObjects, 1);
    for (int i = 0; i < 30; ++i) app_->Step();
    if (!Ready()) state.SkipWithError("no scene with its objects");
  }

  bool Ready() const { return Scene::Instance && Scene::Instance->GetObjCount() == kObjects + 1; }
  App& app() { return *app_; }
  net::MemoryPeer& peer() { return *peer_; }

  // Sends the walkers that stand to the other end of their row.
  void KeepWalking() {
    for (int i = 0; i < kWalkers; ++i) {
      SceneObj* obj = Scene::Instance->GetObjectByObjId(30001 + i);
      if (!obj || obj->IsMoving()) continue;
      SCObjMove move;
      move.set_obj_id(obj->GetObjId());
      move.set_pos_x(obj->GetLogicPos().x < 50 ? 97 : 2);
      move.set_pos_y(obj->GetLogicPos().y);
      Scene::Instance->OnObjMove(move);
    }
  }

 private:
  std::shared_ptr<net::MemoryPeer> peer_;
  std::unique_ptr<App> app_;
};

// One frame of the whole client: 100 players walking, 200 standing.
void BM_SceneFrameWithWalkers(benchmark::State& state) {
  SceneWorld world(state);
  if (!world.Ready()) return;
  world.KeepWalking();
  int frames = 0;
  for (auto _ : state) {
    world.app().Step();
    if (++frames % 60 == 0) world.KeepWalking();
  }
  int walking = 0;
  for (int i = 0; i < kObjects; ++i)
    if (SceneObj* obj = Scene::Instance->GetObjectByObjId(30001 + i); obj && obj->IsMoving()) ++walking;
  state.counters["walking"] = walking;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneFrameWithWalkers)->Unit(benchmark::kMicrosecond);

// 100,000 moves of the 300 players arriving in one frame: decoded, dispatched and each walk set up.
void BM_ObjMoveDecodeDispatchApply(benchmark::State& state) {
  SceneWorld world(state);
  if (!world.Ready()) return;
  constexpr int kMoves = 100000;
  std::vector<std::string> frames;
  frames.reserve(kMoves);
  for (int i = 0; i < kMoves; ++i) {
    SCObjMove move;
    move.set_obj_id(30001 + i % kObjects);
    move.set_pos_x((i * 7) % 100);
    move.set_pos_y((i * 13) % 64);
    move.set_dir(i % 8);
    frames.push_back(BenchFrame(move));
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& f : frames) world.peer().PushBytes(f);
    state.ResumeTiming();
    world.app().Step();
  }
  state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_ObjMoveDecodeDispatchApply)->Unit(benchmark::kMillisecond)->Iterations(5);

// The main role's walk across a 300 x 300 map, around a wall two thirds of its height: the search
// goes through some 13,000 tiles before it finds the gap.
void BM_LeaveForAcrossAWall(benchmark::State& state) {
  SceneWorld world(state);
  if (!world.Ready()) return;
  std::string xml = "<map width=\"300\" height=\"300\"><zones>";
  for (int y = 0; y < 300; ++y) {
    std::string row(300, '.');
    if (y <= 200) row[150] = '#';
    xml += "<row>" + row + "</row>";
  }
  xml += "</zones></map>";
  engine::TileMap* map = HandleGameMapHandler::Instance->GetGameMap();
  if (!map || !map->LoadFromText(xml, "bench wall")) {
    state.SkipWithError("no map");
    return;
  }
  MainRole* me = Scene::Instance->GetMainRole();
  std::size_t steps = 0;
  for (auto _ : state) {
    me->SetLogicPos(20, 150);
    if (!me->LeaveFor(1, 280, 150)) {
      state.SkipWithError("no walk");
      break;
    }
    steps = me->GetPathPosList().size();
    me->ClearPathInfo();
    world.peer().TakeSent();
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_LeaveForAcrossAWall)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
