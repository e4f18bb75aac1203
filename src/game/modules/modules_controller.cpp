/*
 * Builds the game layer in two stages and takes it down backwards. The constructor creates the
 * shared objects at once and fills a table of factories; CreateControllers then runs these in
 * order, a slice per call, with done_count carrying the position between slices. The finish hooks
 * run on the call after the last controller was built.
 */
#include "game/modules/modules_controller.h"

#include <chrono>
#include <cstddef>
#include <utility>

#include "game/common/avatar_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/modules/all_controllers.h"
#include "runtime/status.h"

namespace {
// Slices stop once this much of the frame, counted from its start, has gone.
constexpr double kFrameBudget = 0.007;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::function<double()>& HiResClock() {
  static std::function<double()> clock = SteadySeconds;
  return clock;
}

template <class T>
std::unique_ptr<BaseController> MakeController() {
  return std::make_unique<T>();
}

// The pointer type is erased to void, so a deleter that casts back to the real type travels with
// it; otherwise no destructor could run.
template <class T>
ModulesController::SharedObjectPtr MakeShared() {
  return {new T(), [](void* p) { delete static_cast<T*>(p); }};
}
}  // namespace

void StartupFinishHooks::StartLoginController() {
  if (LoginController::Instance) LoginController::Instance->StartLogin();
}

void ModulesController::SetHiResClock(std::function<double()> clock) {
  HiResClock() = clock ? std::move(clock) : SteadySeconds;
}

ModulesController::ModulesController() {
  if (Instance != this) return;
  objects_list.push_back(MakeShared<GameVoManager>());
  objects_list.push_back(MakeShared<ViewManager>());
  // The unlock check's refusals float like every other message to the player.
  if (ViewManager::Instance)
    ViewManager::Instance->SetRefuseTip([](std::string_view text) { SysMsgCtrl::Float(text); });
  objects_list.push_back(MakeShared<AvatarManager>());
  objects_list.push_back(MakeShared<UiInstanceMgr>());
  objects_list.push_back(MakeShared<RemindManager>());
  // The included list expands to one factory per CONTROLLER entry, so its order is the order of
  // creation.
  user_modules = {
#define CONTROLLER(Class, header) &MakeController<Class>,
#include "game/modules/controller_list.inc"
#undef CONTROLLER
  };
  total_count = static_cast<int>(user_modules.size());
}

ModulesController::~ModulesController() {
  // Each one leaves the list before it is deleted, so a destructor never sees itself listed.
  while (!ctrl_list.empty()) {
    std::unique_ptr<BaseController> last = std::move(ctrl_list.back());
    ctrl_list.pop_back();
    last.reset();
    if (after_delete) after_delete();
  }
  while (!objects_list.empty()) {
    SharedObjectPtr last = std::move(objects_list.back());
    objects_list.pop_back();
    last.reset();
    if (after_delete) after_delete();
  }
}

CreateProgress ModulesController::CreateControllers() {
  int next = done_count + 1;
  if (next > total_count) {
    // An empty class list means finished already, or an inert second instance.
    if (!user_modules.empty()) {
      // Emptying the table first marks the finish as done, so a later call, even one made from
      // inside a hook, does not run the hooks again.
      user_modules.clear();
      if (finish_hooks.close_preloader) finish_hooks.close_preloader();
      if (finish_hooks.init_input) finish_hooks.init_input();
      if (finish_hooks.start_login) finish_hooks.start_login();
    }
    return {true, done_count, total_count};
  }
  while (next <= total_count) {
    done_count = next;
    ctrl_list.push_back(user_modules[static_cast<std::size_t>(next - 1)]());
    ++next;
    // Tested after a creation, so a call makes progress even in a frame that is already late.
    if (HiResClock()() - Status::HIGH_TIME_NOW >= kFrameBudget) break;
  }
  // The slice that builds the last controller still reports not done: with 3 classes, the next
  // call finds next at 4 and finishes.
  return {false, done_count, total_count};
}
