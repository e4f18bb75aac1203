// Combat costs on a headless client in scene 1 with 50 monsters around the role. Budgets (release
// build): 1,000 SCEntityBeHit on the 50 monsters decoded, dispatched and queued under 2 ms (the
// step pool builds their texts on later frames); the motions of a frame with 50 texts in flight
// under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "engine/action.h"
#include "fight.pb.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_ctrl.h"
#include "game/fight/fight_text.h"
#include "game/scene/scene.h"
#include "net/frame.h"
#include "net/game_net.h"
#include "net/memory_transport.h"
#include "net/protocol_pool.h"
#include "scene.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-fight";
constexpr int kMonsters = 50;
constexpr std::int64_t kFirstMonster = 40001;

class FightWorld {
 public:
  explicit FightWorld(benchmark::State& state) : peer_(std::make_shared<net::MemoryPeer>()) {
    app_ = StartInScene(kProgram, peer_);
    for (int i = 0; i < kMonsters; ++i) {
      SCObjEnter enter;
      ObjMonsterRecord* m = enter.mutable_monster();
      m->set_obj_id(kFirstMonster + i);
      m->set_monster_id(101);
      m->set_pos_x(40 + i % 25);
      m->set_pos_y(30 + i / 25 * 4);
      m->set_hp(1000000);
      m->set_max_hp(1000000);
      peer_->PushBytes(BenchFrame(enter));
    }
    for (int i = 0; i < 30; ++i) app_->Step();
    if (!Ready()) state.SkipWithError("no scene with its monsters");
  }

  bool Ready() const {
    return Scene::Instance && FightCtrl::Instance && Scene::Instance->GetObjCount() == kMonsters + 1;
  }
  App& app() { return *app_; }
  // Lets every text in flight finish.
  void Settle() {
    for (int i = 0; i < 90; ++i) app_->Step();
  }

 private:
  std::shared_ptr<net::MemoryPeer> peer_;
  std::unique_ptr<App> app_;
};

std::vector<std::string> Hits(int n) {
  std::vector<std::string> out;
  out.reserve(n);
  const int types[] = {ATK_TYPE::NORMAL, ATK_TYPE::BAOJI, ATK_TYPE::Lianji, ATK_TYPE::SHANBI, ATK_TYPE::QIEGE};
  for (int i = 0; i < n; ++i) {
    SCEntityBeHit hit;
    hit.set_obj_id(kFirstMonster + i % kMonsters);
    hit.set_atker_obj_id(30001);
    hit.set_atk_type(types[i % 5]);
    hit.set_hurt_value(100 + i);
    out.push_back(hit.SerializeAsString());
  }
  return out;
}

// 1,000 hits: each decoded and handed to its handler, which queues its text.
void BM_EntityBeHitDecodeDispatchQueue(benchmark::State& state) {
  FightWorld world(state);
  if (!world.Ready()) return;
  const std::vector<std::string> hits = Hits(1000);
  SCEntityBeHit msg;
  for (auto _ : state) {
    for (const std::string& body : hits) {
      msg.ParseFromString(body);
      FightCtrl::Instance->OnEntityBeHit(msg);
    }
    state.PauseTiming();
    world.Settle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hits.size()));
}
BENCHMARK(BM_EntityBeHitDecodeDispatchQueue)->Unit(benchmark::kMillisecond)->Iterations(5);

// The motions of one frame with 50 texts in flight.
void BM_FrameWithFiftyTexts(benchmark::State& state) {
  FightWorld world(state);
  if (!world.Ready()) return;
  const std::vector<std::string> hits = Hits(50);
  SCEntityBeHit msg;
  engine::ActionManager* actions = engine::ActionManager::Current();
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 30 == 0) {
      state.PauseTiming();
      world.Settle();
      for (const std::string& body : hits) {
        msg.ParseFromString(body);
        FightCtrl::Instance->OnEntityBeHit(msg);
      }
      world.app().Step();  // the step pool builds them
      state.ResumeTiming();
    }
    actions->Step(1.0 / 60);
  }
  state.counters["in_flight"] = static_cast<double>(FightTextMgr::RunningCount());
}
BENCHMARK(BM_FrameWithFiftyTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
