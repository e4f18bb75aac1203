#pragma once
// The one frame loop of the process. A frame sets the client clock, runs the early hooks
// (input, network and HTTP polls), the game layer's services, then the late hooks (actions,
// deferred node removal).
#include <cstdint>
#include <functional>
#include <vector>

class Runtime;

class FrameLoop {
 public:
  using Hook = std::function<void(double now, double dt)>;
  enum class Phase { Early, Late };

  explicit FrameLoop(std::function<double()> hires_clock = {});

  void SetRuntime(Runtime* rt) { runtime_ = rt; }
  void SetHiResClock(std::function<double()> clock) { hires_ = std::move(clock); }
  Runtime* GetRuntime() const { return runtime_; }
  std::uint64_t AddHook(Phase phase, Hook hook);
  void RemoveHook(std::uint64_t id);

  void Tick(double now);
  std::uint64_t FrameCount() const { return frames_; }

 private:
  struct Entry {
    std::uint64_t id;
    Phase phase;
    Hook hook;
  };
  void RunPhase(Phase phase, double now, double dt);

  std::function<double()> hires_;
  Runtime* runtime_ = nullptr;
  std::vector<Entry> hooks_;
  std::vector<Entry> added_;  // hooks added during a frame join after it
  bool in_frame_ = false;
  std::uint64_t last_id_ = 0;
  std::uint64_t frames_ = 0;
  double last_now_ = 0;
};
