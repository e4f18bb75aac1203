#pragma once
// Brings the game layer up: the shared objects at construction, then every feature controller
// of controller_list.inc in slices of one frame's time budget, and tears it all down in reverse.
#include <functional>
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

// What happens once every controller exists. The app sets the first two; they do nothing
// while unset.
struct StartupFinishHooks {
  std::function<void()> close_preloader;  // the preloader's CloseView
  std::function<void()> init_input;       // the render unit's InitEvent
  std::function<void()> start_login = &StartupFinishHooks::StartLoginController;

  static void StartLoginController();
};

struct CreateProgress {
  bool done = false;
  int created = 0;
  int total = 0;
  bool operator==(const CreateProgress&) const = default;
};

class ModulesController : public Singleton<ModulesController, SingletonPolicy::KeepFirst> {
 public:
  using ControllerFactory = std::unique_ptr<BaseController> (*)();
  using SharedObjectPtr = std::unique_ptr<void, void (*)(void*)>;

  ModulesController();
  ~ModulesController();
  ModulesController(const ModulesController&) = delete;
  ModulesController& operator=(const ModulesController&) = delete;

  // Call once per frame until it reports done.
  CreateProgress CreateControllers();
  const std::vector<std::unique_ptr<BaseController>>& GetCtrlList() const { return ctrl_list; }

  // The high-precision clock in seconds; an empty function restores the steady clock.
  static void SetHiResClock(std::function<double()> clock);

  static constexpr std::string_view kTwiceText = "[ModulesController] attempt to create singleton twice!";

  std::vector<SharedObjectPtr> objects_list;
  std::vector<std::unique_ptr<BaseController>> ctrl_list;
  int done_count = 0;
  std::vector<ControllerFactory> user_modules;
  int total_count = 0;

  StartupFinishHooks finish_hooks;
  // Runs after each controller and each shared object that teardown deletes.
  std::function<void()> after_delete;
};
