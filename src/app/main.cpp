#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <variant>

#include "app/app.h"
#include "app/autopilot.h"
#include "app/backend_choice.h"
#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/script_layer.h"
#include "engine/log.h"
#include "engine/platform/settings.h"
#include "game/common/game_vo_manager.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"

namespace {

// A run that ends at the login window without having tried to log in tells how to.
void HintAtLogin(const App& app) {
  const AppOptions& o = app.Options();
  if (!o.autopilot.empty() || !LoginController::Instance ||
      LoginController::Instance->GetLoginState() != LOGIN_STATE_PLAT_LOGIN)
    return;
  if (app.GetSettings().init_url.empty()) {
    std::printf(
        "client: stopped at the login window with no start-up configuration, so no server to log in to:\n"
        "        `./run` starts the dev server and logs in; against a server of your own give --init-url URL.\n");
    return;
  }
  std::printf(
      "client: stopped at the login window. To log in, type an account name in the window and press the\n"
      "        login button, or let `./run --headless [--account NAME]` play the road.\n");
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A fixed threshold keeps decoded pictures and other large buffers in their own mappings,
  // handed back when freed; glibc's sliding one moves them onto the heap, which keeps the peak.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  auto parsed = ParseCommandLine(argc, argv);
  if (const auto* stop = std::get_if<CommandLineStop>(&parsed)) {
    std::fputs(stop->text.c_str(), stop->code == ExitCode::kOk ? stdout : stderr);
    return stop->code;
  }
  CommandLine& cl = std::get<CommandLine>(parsed);
  AppOptions& options = cl.app;
  engine::logging::SetConsoleLevel(cl.log_level);
  // Without its file the client still logs to the console.
  if (std::string error = engine::logging::OpenFile(LogFilePath(options.data_path)); !error.empty())
    ErrorLog("client: no log file: ", error);
  std::string no_window;
  std::unique_ptr<ClientBackend> backend = ChooseBackend(cl.backend, &no_window);
  if (!backend) {
    std::fprintf(stderr, "client: %s\n", no_window.c_str());
    return ExitCode::kFailure;
  }
  options.headless = !backend->Windowed();
  // The window paces its own frames; headless, the app keeps real time so that the client
  // clock and real servers agree.
  options.pace_real_time = options.headless;
  // A window runs until it is closed, a screenshot run until its frame, a scripted run until
  // its script ends; a plain headless run stops after a few frames.
  if (options.max_frames == 0 && options.headless && cl.backend.screenshot.empty() && options.autopilot.empty())
    options.max_frames = 30;
  App app(options);
  backend->Attach(app);
  int code = backend->Finish(app.Run());
  if (const Autopilot* pilot = app.GetAutopilot(); pilot && pilot->Failed()) code = ExitCode::kAutopilot;
  const ScriptLayer* layer = app.Layer();
  // Where the road got: the login state and, once in the game, the role and its scene.
  std::string where = "before the login";
  if (LoginController::Instance) where = "login state " + std::to_string(LoginController::Instance->GetLoginState());
  if (GameVoManager::Instance && GameVoManager::Instance->GetUserVo().scene_id > 0)
    where = "role " + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " in scene " +
            std::to_string(GameVoManager::Instance->GetUserVo().scene_id);
  std::printf(
      "client: %s; %d start-up tables loaded (%d failed), %d controllers%s, %llu frames, %llu restarts, exit %d\n",
      where.c_str(), layer ? layer->StartupTables().loaded : 0, layer ? layer->StartupTables().failed : 0,
      layer ? layer->ControllersCreated() : 0, layer && layer->Started() ? " started" : "",
      static_cast<unsigned long long>(app.Loop().FrameCount()), static_cast<unsigned long long>(app.Restarts()), code);
  if (code == ExitCode::kOk) HintAtLogin(app);
  // The leak check at exit may end the process without flushing stdio or the log file.
  engine::logging::CloseFile();
  std::fflush(stdout);
  return code;
}
