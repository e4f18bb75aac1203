#pragma once
// Deferred work spread over frames: each step runs once per frame until it answers true.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

using StepHandle = std::uint64_t;

class StepPool {
 public:
  StepPool() = default;
  ~StepPool();
  StepPool(const StepPool&) = delete;
  StepPool& operator=(const StepPool&) = delete;

  static StepPool* Current();
  static void SetCurrent(StepPool* p);

  StepHandle AddStep(std::function<bool()> step);
  void RemoveStep(StepHandle h) { steps_.erase(h); }
  bool HasStep(StepHandle h) const { return steps_.count(h) != 0; }
  std::size_t Count() const { return steps_.size(); }
  void Update();

 private:
  std::map<StepHandle, std::shared_ptr<std::function<bool()>>> steps_;
  StepHandle last_ = 0;
};
