// The turntable's spin. Budget: a full spin of six turns to slot 10 stepped through
// OptionalTurntableView::FlushTime (69 pointer steps turning the pointer node, six blinks and
// the end), on a wheel of ten cells, under 10 times a plain loop stepping the same angles and
// waits over numbers in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "bench_support.h"
#include "game/optional_turntable/optional_turntable_ctrl.h"
#include "game/optional_turntable/optional_turntable_view.h"
#include "optional_turntable.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-turntable";

SCOptionalTurntableDataBack Wheel() {
  SCOptionalTurntableDataBack m;
  m.set_select_state(1);
  OptionalTurntableGrade* g1 = m.add_optional_turntable_data();
  g1->set_level_type(1);
  for (int i = 1; i <= 3; ++i) g1->add_award_data()->set_award_idx(i);
  OptionalTurntableGrade* g2 = m.add_optional_turntable_data();
  g2->set_level_type(2);
  for (int i = 1; i <= 7; ++i) g2->add_award_data()->set_award_idx(i);
  return m;
}

// The same steps over plain numbers: the angle, the wait before the next step, the blinks and
// the end. `steps` (when given) counts the steps taken, so the window's spin runs the same count.
double RawSpin(double target, int* steps = nullptr) {
  double now = 0;
  double t = 0;
  double next = 0;
  int blinks = 0;
  int opacity = 255;
  for (;;) {
    if (steps) ++*steps;
    if (t < next) {
      t += OptionalTurntableView::kTick;
      continue;
    }
    const double r = target - now;
    next = t + (now == 0 || now == target ? 0.05 : r >= 1800 ? 0 : r >= 360 ? 0.1 : 0.3);
    if (now != target) {
      now += 36;
    } else if (blinks < 6) {
      opacity = blinks % 2 == 1 ? 255 : 130;
      ++blinks;
    } else {
      break;
    }
    t = next;
  }
  return now + opacity;
}

void BM_TurntableFullSpinOfSixTurns(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  OptionalTurntableView* view = OptionalTurntableCtrl::Instance ? OptionalTurntableCtrl::Instance->GetView() : nullptr;
  if (!view) {
    state.SkipWithError("no turntable window");
    return;
  }
  peer->PushBytes(BenchFrame(Wheel()));
  app->Step();
  view->Open();
  for (int i = 0; i < 60 && !view->GetShowCell(10); ++i) app->Step();
  if (!view->GetShowCell(10) || !view->GetShowCell(10)->IsVisible()) {
    state.SkipWithError("the wheel did not load");
    return;
  }
  engine::Node* pointer = view->GetNode("turnPic");
  int steps = 0;
  RawSpin(9 * 36 + 360 * 6, &steps);
  volatile double raw_target = 9 * 36 + 360 * 6;
  bench::Paired paired(state);
  double t = 1.0e6;
  for (auto _ : state) {
    // Read through a volatile: with a known target the plain loop folds to its answer.
    const double target = raw_target;
    const double t0 = bench::Now();
    benchmark::DoNotOptimize(RawSpin(target));
    const double t1 = bench::Now();
    // Each spin from the rest direction, as the plain loop starts.
    if (pointer) pointer->SetRotation(0);
    view->PlayEff(10, 6);
    for (int i = 0; i < steps; ++i) {
      view->FlushTime(t);
      t = view->GetNextTimeNum();
    }
    const double t2 = bench::Now();
    paired.Raw(t1 - t0);
    paired.Ours(t2 - t1);
    // The window took no more steps than the plain loop: its spin has ended.
    if (view->HasSpinTimer()) {
      state.SkipWithError("the spin had not ended after the plain loop's steps");
      return;
    }
    peer->TakeSent();
    peer->TakeSentBytes();
  }
  if (view->GetNowDeg() != 9 * 36 + 360 * 6) state.SkipWithError("the spin did not reach its slot");
}
BENCHMARK(BM_TurntableFullSpinOfSixTurns)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
