#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/backend_choice.h"
#include "app/script_layer.h"
#include "engine/log.h"
#include "game/common/game_vo_manager.h"
#include "game/login/login_controller.h"

int main(int argc, char** argv) {
  BackendArgs backend_args;
  if (auto problem = TakeBackendArgs(argc, argv, backend_args)) {
    std::fprintf(stderr, "client: %s\n", problem->c_str());
    return 2;
  }
  AppOptions options;
  options.package_root = CLIENT_ASSETS_DIR;
  if (auto problem = AppOptions::Parse(argc, argv, options)) {
    std::fprintf(stderr, "client: %s\n", problem->c_str());
    return 2;
  }
  if (options.data_path.empty()) {
    if (const char* dir = std::getenv("CLIENT_DATA_DIR"); dir && *dir) {
      options.data_path = dir;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      options.data_path = std::filesystem::path(home) / ".local/share/mmo-client";
    } else {
      options.data_path = "client-data";
    }
  }
  std::string no_window;
  std::unique_ptr<ClientBackend> backend = ChooseBackend(backend_args, &no_window);
  if (!backend) {
    std::fprintf(stderr, "client: %s\n", no_window.c_str());
    return 1;
  }
  options.headless = !backend->Windowed();
  // The window paces its own frames; headless, the app keeps real time so that the client
  // clock and real servers agree.
  options.pace_real_time = options.headless;
  // A window runs until it is closed, a screenshot run until its frame, a scripted run until
  // its script ends; a plain headless run stops after a few frames.
  if (options.max_frames == 0 && options.headless && backend_args.screenshot.empty() && options.autopilot.empty() &&
      !options.road)
    options.max_frames = 30;
  App app(options);
  backend->Attach(app);
  int code = backend->Finish(app.Run());
  const ScriptLayer* layer = app.Layer();
  // Where the road got: the login state and, once in the game, the role and its scene.
  std::string where = "before the login";
  if (LoginController::Instance) where = "login state " + std::to_string(LoginController::Instance->GetLoginState());
  if (GameVoManager::Instance && GameVoManager::Instance->GetUserVo().scene_id > 0)
    where = "role " + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " in scene " +
            std::to_string(GameVoManager::Instance->GetUserVo().scene_id);
  std::printf("client: %s; %d start-up tables loaded (%d failed), %d controllers%s, %llu frames, %llu restarts, exit %d\n",
              where.c_str(),
              layer ? layer->StartupTables().loaded : 0, layer ? layer->StartupTables().failed : 0,
              layer ? layer->ControllersCreated() : 0, layer && layer->Started() ? " started" : "",
              static_cast<unsigned long long>(app.Loop().FrameCount()),
              static_cast<unsigned long long>(app.Restarts()), code);
  return code;
}
