#pragma once
// One run of the game: the runtime services, the table loader and, on top, the game modules.
// Destroyed whole on restart; nothing of it outlives the run.
#include <memory>
#include <optional>

#include "config/startup_config.h"
#include "config/startup_tables.h"
#include "engine/http/http_client.h"
#include "engine/node_cleaner.h"
#include "runtime/runtime.h"

class App;
class AudioManager;
class ConfigManager;
class HandleGameMapHandler;
class HandleRenderUnit;
class MainLoader;
class ModulesController;
class UiDragMgr;

class ScriptLayer {
 public:
  explicit ScriptLayer(App& app);
  ~ScriptLayer();
  ScriptLayer(const ScriptLayer&) = delete;
  ScriptLayer& operator=(const ScriptLayer&) = delete;

  Runtime& GetRuntime() { return runtime_; }
  ModulesController* Modules() { return modules_.get(); }
  const StartupTablesSummary& StartupTables() const { return startup_; }
  // Controllers created so far, and whether the start-up list is complete.
  int ControllersCreated() const;
  bool Started() const { return started_; }
  // The preloader screen; null once the controllers are all up and it has closed.
  MainLoader* Loader() { return loader_.get(); }

  // Once per frame, before the runtime services: brings the controllers up, a slice a frame,
  // and steps the map helper.
  void Frame(double now, double dt);

 private:
  App& app_;
  // Declared in build order; destroyed in reverse (controllers first, runtime last).
  Runtime runtime_;
  engine::NodeCleaner cleaner_;
  StartupTablesSummary startup_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<HandleRenderUnit> render_unit_;
  std::unique_ptr<MainLoader> loader_;
  std::unique_ptr<UiDragMgr> drag_;
  std::unique_ptr<HandleGameMapHandler> map_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<ModulesController> modules_;
  engine::HttpRequest init_query_;
  // The start-up configuration's answer, when it comes while the constructor still runs: it is
  // taken once the constructor is done.
  bool constructed_ = false;
  std::optional<StartupConfigResult> early_config_;
  bool started_ = false;

  void CreateModules();
  void OnStartupConfig(StartupConfigResult result);
};
