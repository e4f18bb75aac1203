#pragma once
// One run of the game: the runtime services, the table loader and, on top, the game modules.
// Destroyed whole on restart; nothing of it outlives the run.
#include <memory>

#include "runtime/runtime.h"

class App;

class ScriptLayer {
 public:
  explicit ScriptLayer(App& app);
  ~ScriptLayer();
  ScriptLayer(const ScriptLayer&) = delete;
  ScriptLayer& operator=(const ScriptLayer&) = delete;

  Runtime& GetRuntime() { return runtime_; }

 private:
  App& app_;
  Runtime runtime_;
};
