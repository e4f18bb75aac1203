// The battle royale's skill pane per frame: its five item sweeps, the two potion badges and one
// target-cycling pick over 200 scene objects, against a raw loop doing the same drawing and the
// nearest-object search over the same objects in the same iteration. Budget: ratio at most 2,
// and no allocation per frame (allocs_per_frame 0).
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_support.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"
#include "hud_bench_stage.h"
#include "runtime/status.h"

namespace {
std::atomic<long> g_allocs{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Kept out of line: inlined, g++ would pair the free with the allocation's operator new and
// report a mismatch that the replacement pair does not have.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Obj {
  std::int64_t id;
  int x, y;
};

void BM_ChiJiSkillPaneFrame(benchmark::State& state) {
  bench::HudBenchStage stage;
  NamedTables::Set("CrossEatChickenCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                             R"({"sceneId": 277, "skillItems": [
        {"skill_id": 113, "id": 2547}, {"skill_id": 103, "id": 2548}, {"skill_id": 201, "id": 2552},
        {"skill_id": 212, "id": 2553}, {"skill_id": 302, "id": 2554}]})")));
  MainuiCrossChiJiSkillView pane(nullptr);
  pane.Init(&stage.root);
  for (int i = 1; i <= pane.GetSkillCount(); ++i) pane.GetSkill(i)->SetCDTime(1e9);  // never ends while measuring

  std::vector<Obj> objs;
  for (int i = 0; i < 200; ++i) objs.push_back({1000 + i, (i * 37) % 90, (i * 53) % 70});
  const int at_x = 45, at_y = 35;
  auto distance = [&](const Obj& o) { return std::max(std::abs(o.x - at_x), std::abs(o.y - at_y)); };

  // The raw side: the same drawing on nodes of its own and the nearest search by hand.
  std::vector<engine::RefPtr<engine::ProgressTimer>> bars;
  for (int i = 0; i < 5; ++i)
    bars.push_back(engine::ProgressTimer::Create(std::string("res/xui/skill/skill_mask.png")));
  auto badge_a = engine::Text::Create("", 18), badge_b = engine::Text::Create("", 18);

  bench::Paired paired(state);
  ChiJiSelectCycle& cycle = pane.GetCycle();
  double now = 0;
  long frames = 0;
  long allocs = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    Status::NowTime = now;
    const long before = g_allocs.load(std::memory_order_relaxed);
    double t0 = bench::Now();
    stage.rt.countdowns.Update(now);
    pane.FlushPotions();
    cycle.Begin(1);
    for (const Obj& o : objs) cycle.Offer(o.id, distance(o));
    benchmark::DoNotOptimize(cycle.Finish());
    double t1 = bench::Now();
    if (frames > 0) allocs += g_allocs.load(std::memory_order_relaxed) - before;
    paired.Ours(t1 - t0);

    t0 = bench::Now();
    for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->SetPercent(100 - static_cast<double>(frames % 100));
    badge_a->SetString("0");
    badge_a->SetVisible(false);
    badge_b->SetString("0");
    badge_b->SetVisible(false);
    const Obj* best = nullptr;
    int best_d = 0;
    for (const Obj& o : objs) {
      const int d = distance(o);
      if (!best || d < best_d || (d == best_d && o.id < best->id)) {
        best = &o;
        best_d = d;
      }
    }
    benchmark::DoNotOptimize(best);
    t1 = bench::Now();
    paired.Raw(t1 - t0);
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames > 1 ? static_cast<double>(allocs) / static_cast<double>(frames - 1) : 0;
  pane.DeleteMe();
}
CLIENT_BENCHMARK(BM_ChiJiSkillPaneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
