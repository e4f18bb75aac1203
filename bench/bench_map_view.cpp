// The map window in scene 1 with 200 monsters and 50 roles (10 of them guild enemies): the
// 0.5-s marker tick; opening the released window until its picture is fitted and every overlay
// (NPCs, doors, bosses, team, tint, the tick's marks) laid out, frames included; and that lay-out
// alone on a loaded window. Budgets (release build): tick under 0.5 ms, opening under 16 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/map/map_view.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"
#include "net/memory_transport.h"
#include "scene.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-map-view";
constexpr int kMonsters = 200;
constexpr int kRoles = 50;

MapView* OpenMapWithCrowd(std::unique_ptr<App>& app) {
  auto peer = std::make_shared<net::MemoryPeer>();
  app = StartInScene(kProgram, peer);
  for (int i = 0; i < kMonsters; ++i) {
    SCObjEnter enter;
    ObjMonsterRecord* m = enter.mutable_monster();
    m->set_obj_id(40001 + i);
    m->set_monster_id(101);
    m->set_pos_x(2 + i % 90);
    m->set_pos_y(2 + i / 90);
    m->set_hp(100);
    m->set_max_hp(100);
    peer->PushBytes(BenchFrame(enter));
  }
  for (int i = 0; i < kRoles; ++i) {
    SCObjEnter enter;
    ObjRoleRecord* r = enter.mutable_role();
    r->set_obj_id(30001 + i);
    r->set_name("s1.role" + std::to_string(i));
    r->set_pos_x(10 + i);
    r->set_pos_y(50);
    r->set_hp(100);
    r->set_max_hp(100);
    if (i % 5 == 0) r->set_name_color(0xFFFF6400u);
    peer->PushBytes(BenchFrame(enter));
  }
  SCAreaEffect effect;
  effect.add_indexes(1);
  for (int v : {10, 20, 30, 40}) effect.add_ranges(v);
  effect.set_type(1);
  peer->PushBytes(BenchFrame(effect));
  for (int i = 0; i < 30; ++i) app->Step();
  if (TeamData::Instance) {
    std::vector<TeamData::TeamMember> team(4);
    for (std::size_t i = 0; i < team.size(); ++i) team[i] = {static_cast<std::int64_t>(i + 1), 1, {20, 20}};
    TeamData::Instance->SetTeamMemberList(std::move(team));
  }
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::Map)) return nullptr;
  for (int i = 0; i < 30; ++i) app->Step();
  auto* view = dynamic_cast<MapView*>(ViewManager::Instance->GetView(ViewName::Map));
  return view && view->IsLoadedIndex(0) ? view : nullptr;
}

void BM_MapMarkerTick200Monsters50Roles(benchmark::State& state) {
  std::unique_ptr<App> app;
  MapView* view = OpenMapWithCrowd(app);
  if (!view || !Scene::Instance || Scene::Instance->GetObjCount() != kMonsters + kRoles + 1) {
    state.SkipWithError("no map window or no crowd in the scene");
    return;
  }
  for (auto _ : state) {
    view->OnFlushMapMark();
    benchmark::DoNotOptimize(view->GetMarkers(MapView::kMonsters).size());
  }
  if (view->GetMarkers(MapView::kMonsters).size() != kMonsters) state.SkipWithError("not every monster was marked");
}
CLIENT_BENCHMARK(BM_MapMarkerTick200Monsters50Roles)->Unit(benchmark::kMicrosecond);

void BM_MapLayOutEveryOverlay(benchmark::State& state) {
  std::unique_ptr<App> app;
  MapView* view = OpenMapWithCrowd(app);
  if (!view) {
    state.SkipWithError("no map window");
    return;
  }
  for (auto _ : state) {
    view->OnPictureLoaded(true, {800, 256});
    benchmark::DoNotOptimize(view->GetTintLayer()->GetPrimitives().size());
  }
}
CLIENT_BENCHMARK(BM_MapLayOutEveryOverlay)->Unit(benchmark::kMillisecond);

// From the open call to the fitted picture with its overlays: the build of the window's layout,
// the picture's load on a later frame and the lay-out. Closing and releasing are not timed.
void BM_MapOpenWithEveryOverlay(benchmark::State& state) {
  std::unique_ptr<App> app;
  MapView* view = OpenMapWithCrowd(app);
  if (!view) {
    state.SkipWithError("no map window");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    view->Close();
    view->Release();
    app->Step();
    state.ResumeTiming();
    ViewManager::Instance->Open(ViewName::Map);
    int i = 0;
    for (; i < 60 && !(view->IsLoadedIndex(0) && view->map_scale != 1); ++i) app->Step();
    frames = i;
    if (i == 60) {
      state.SkipWithError("the window did not fit its picture");
      break;
    }
  }
  state.counters["frames"] = frames;
  if (view->GetMarkers(MapView::kMonsters).size() != kMonsters) state.SkipWithError("not every monster was marked");
}
CLIENT_BENCHMARK(BM_MapOpenWithEveryOverlay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
