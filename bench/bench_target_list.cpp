// The HUD's target list: one check with 200 roles in reach and 20 bosses in the scene. Budget
// (release build): under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_obj_target_name_board.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "net/memory_transport.h"
#include "scene.pb.h"

namespace {

// Puts 200 roles and 20 bosses into a running scene by pushing enter messages through an in-memory
// peer, then times the HUD board's position check on its own. The messages take effect only as the
// app steps, so the pushes and 30 steps come before the loop. The object count before the loop and
// the listed count after it turn a short scene or list into an error instead of a fast result.
constexpr std::string_view kProgram = "bench-target-list";
constexpr int kRoles = 200;
constexpr int kBosses = 20;

void BM_TargetListCheck200Roles20Bosses(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  for (int i = 0; i < kRoles; ++i) {
    SCObjEnter enter;
    ObjRoleRecord* r = enter.mutable_role();
    r->set_obj_id(30001 + i);
    r->set_name("s1.role" + std::to_string(i));
    // Roles stand on a grid of 20 columns and 10 rows: i = 45 lands at x 55, y 33, and the last, i
    // = 199, at x 69, y 40.
    r->set_pos_x(50 + i % 20);
    r->set_pos_y(31 + i / 20);
    r->set_hp(100);
    r->set_max_hp(100);
    peer->PushBytes(BenchFrame(enter));
  }
  for (int i = 0; i < kBosses; ++i) {
    SCObjEnter enter;
    ObjMonsterRecord* m = enter.mutable_monster();
    // Boss ids start above the roles' last id, 30200, so no two pushed objects share one.
    m->set_obj_id(40001 + i);
    m->set_monster_id(9001);
    m->set_pos_x(2 + i * 4);
    m->set_pos_y(60);
    m->set_hp(1000);
    m->set_max_hp(1000);
    peer->PushBytes(BenchFrame(enter));
  }
  for (int i = 0; i < 30; ++i) app->Step();
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  MainuiObjTargetNameBoard* board = hud ? hud->GetTargetNameBoard() : nullptr;
  // Expects 221 objects, one more than the 220 pushed here.
  if (!board || !Scene::Instance || Scene::Instance->GetObjCount() != kRoles + kBosses + 1) {
    state.SkipWithError("no HUD or no scene with its objects");
    return;
  }
  board->SetVisible(true);
  for (auto _ : state) {
    board->OnDelayCheckPos();
    benchmark::DoNotOptimize(board->obj_list.size());
  }
  if (board->ListedIds().size() != kRoles + kBosses) state.SkipWithError("not every object was listed");
}
CLIENT_BENCHMARK(BM_TargetListCheck200Roles20Bosses)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
