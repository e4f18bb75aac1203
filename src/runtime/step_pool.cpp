/*
 * Runs the pending steps in handle order, which is the order they were added, and drops those that
 * return true.
 */
#include "runtime/step_pool.h"

#include <vector>

namespace {
StepPool* g_steps = nullptr;
}

StepPool::~StepPool() {
  if (g_steps == this) g_steps = nullptr;
}
StepPool* StepPool::Current() { return g_steps; }
void StepPool::SetCurrent(StepPool* p) { g_steps = p; }

StepHandle StepPool::AddStep(std::function<bool()> step) {
  if (!step) return 0;
  StepHandle h = ++last_;
  steps_.emplace(h, std::make_shared<std::function<bool()>>(std::move(step)));
  return h;
}

void StepPool::Update() {
  // The copied shared_ptr keeps a step alive if it removes itself while running.
  std::vector<std::pair<StepHandle, std::shared_ptr<std::function<bool()>>>> walk(steps_.begin(), steps_.end());
  for (auto& [h, fn] : walk) {
    if (!steps_.count(h)) continue;
    if ((*fn)()) steps_.erase(h);
  }
}
