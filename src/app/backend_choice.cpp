/*
 * Decides whether the client runs with a real window or headless, and ties that choice to the
 * App's frame loop. The window code sits in a shared module loaded on demand, either here at the
 * start or later when a headless run needs a screenshot. The chosen backend polls events early in
 * a frame, draws and paces late in it, and owns the current audio. Attach hands the loop callbacks
 * that point at both the backend and the App, so both must live as long as frames run.
 */
#include "app/backend_choice.h"

#include <dlfcn.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "app/app.h"
#include "app/autopilot.h"
#include "engine/audio.h"
#include "engine/backend/window_module.h"
#include "engine/game_scene.h"
#include "engine/log.h"

namespace {

// The length given to the window's pacing, which holds windowed runs to about 60 frames a second.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kWindowTitle = "MMO Client";

// The window module beside the executable (or on the library path), loaded once and kept for
// the life of the process: what it made may live until exit.
const engine::WindowModule* LoadWindowModule(std::string* problem) {
  static const engine::WindowModule* module = nullptr;
  static std::string failure;
  // A failed load is remembered as well: later calls get the same reason back without trying
  // again, and a non-empty `failure` is what marks it.
  if (module || !failure.empty()) {
    if (!module && problem) *problem = failure;
    return module;
  }
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  void* handle = nullptr;
  // RTLD_NOW resolves symbols during the load, so a module with missing ones fails here, where
  // headless is still possible, and not at its first call.
  if (!ec) handle = ::dlopen((exe.parent_path() / engine::kWindowModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = ::dlopen(engine::kWindowModuleFile, RTLD_NOW | RTLD_LOCAL);
  using Entry = const engine::WindowModule* (*)();
  auto entry = handle ? reinterpret_cast<Entry>(::dlsym(handle, engine::kWindowModuleEntry)) : nullptr;
  if (entry) module = entry();
  if (!module) {
    const char* why = ::dlerror();
    failure = std::string("the window module does not load: ") + (why ? why : engine::kWindowModuleFile);
    if (problem) *problem = failure;
  }
  return module;
}

// A variable that is set but empty counts as no display. This does not connect to anything, so
// opening the window may still fail afterwards.
bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

class Backend : public ClientBackend {
 public:
  // With a window, the module that made it.
  Backend(std::unique_ptr<engine::Window> window, const engine::WindowModule* module, const BackendArgs& args)
      : window_(std::move(window)), args_(args) {
    // `module` is used just when there is a window; a headless backend may be given null.
    if (window_) {
      audio_ = module->open_audio();
    } else {
      auto silent = std::make_unique<engine::HeadlessAudio>();
      silent->SetRecording(false);
      audio_ = std::move(silent);
    }
    engine::Audio::SetCurrent(audio_.get());
  }
  ~Backend() override {
    // Clears the current audio if it is still this one, so that no dangling pointer stays behind
    // and another backend's audio is left alone.
    if (engine::Audio::Current() == audio_.get()) engine::Audio::SetCurrent(nullptr);
  }

  bool Windowed() const override { return window_ != nullptr; }

  void Attach(App& app) override {
    if (window_) {
      window_->SetScene(&app.Scene());
      window_->SetCloseHandler([] { App::Quit(0); });
      app.Loop().AddHook(FrameLoop::Phase::Early, [this](double, double) { window_->PollEvents(); });
    }
    app.Loop().AddHook(FrameLoop::Phase::Late, [this, &app](double, double) { EndOfFrame(app); });
    // The autopilot's `screenshot <file>` draws the current frame the same way. Its step runs
    // before this frame is drawn, after the frame's loads and actions, so the last frame drawn
    // may lack what its wait just found: it always draws anew.
    if (Autopilot* pilot = app.GetAutopilot()) {
      pilot->GetHooks().screenshot = [this, &app](const std::string& file) {
        if (window_) window_->RenderFrame();
        return Shoot(app, file);
      };
    }
  }

  int Finish(int code) override {
    // A screenshot that was asked for and not written turns a 0 into 1, while an existing failure
    // code is kept.
    if (!args_.screenshot.empty() && !shot_written_) {
      if (!shot_tried_) ErrorLog("client: the run ended before frame ", args_.after_frames, "; no screenshot");
      return code ? code : 1;
    }
    return code;
  }

 private:
  void EndOfFrame(App& app) {
    ++frames_;
    // `shot_tried_` allows one attempt, written or not, since further frames may run this hook
    // again.
    const bool shot_now = !args_.screenshot.empty() && !shot_tried_ && frames_ >= args_.after_frames;
    if (window_) {
      // With `draw_every` 4 and the shot due at frame 10, frames 4, 8 and 10 are drawn. The <= 1
      // test comes before the remainder and so also keeps a 0 from dividing.
      if (shot_now || args_.draw_every <= 1 || frames_ % args_.draw_every == 0) window_->RenderFrame();
      // A run that is to take a screenshot is not paced and reaches its frame as fast as it can.
      if (!shot_now && args_.screenshot.empty()) window_->PaceFrame(kFrameSeconds);
    }
    if (!shot_now) return;
    shot_tried_ = true;
    shot_written_ = Shoot(app, args_.screenshot);
    App::Quit(shot_written_ ? 0 : 1);
  }

  // Writes the frame as drawn (off screen when there is no window: the module loads then).
  bool Shoot(App& app, const std::string& file) {
    // An existing window is saved as last drawn, so callers render first; the off-screen one is
    // drawn here and lives for this one shot.
    engine::Window* painter = window_.get();
    std::unique_ptr<engine::Window> offscreen;
    if (!painter) {
      std::string problem;
      const engine::WindowModule* module = LoadWindowModule(&problem);
      if (module) {
        engine::WindowOptions o;
        o.offscreen = true;
        // Takes the scene's own screen size, so the picture matches the layout the headless run
        // used.
        o.size = app.Scene().GetScreenSize();
        offscreen = module->open(o, &problem);
      }
      if (!offscreen) {
        ErrorLog("client: cannot draw off screen for the screenshot (", problem, ")");
        return false;
      }
      offscreen->SetScene(&app.Scene());
      offscreen->RenderFrame();
      painter = offscreen.get();
    }
    const bool ok = painter->SaveScreenshot(file);
    if (ok) Log("client: screenshot of frame ", frames_, " written to ", file);
    return ok;
  }

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Audio> audio_;
  BackendArgs args_;
  std::uint64_t frames_ = 0;
  bool shot_tried_ = false, shot_written_ = false;
};

}  // namespace

std::unique_ptr<ClientBackend> ChooseBackend(const BackendArgs& args, std::string* problem) {
  std::unique_ptr<engine::Window> window;
  const engine::WindowModule* module = nullptr;
  const bool try_window =
      args.want == BackendArgs::Want::Window || (args.want == BackendArgs::Want::Auto && HasDisplay());
  if (try_window) {
    engine::WindowOptions o;
    o.title = kWindowTitle;
    std::string why;
    module = LoadWindowModule(&why);
    if (module) window = module->open(o, &why);
    if (!window) {
      // An explicit wish for a window fails with the reason; an automatic choice logs it and goes
      // on headless.
      if (args.want == BackendArgs::Want::Window) {
        if (problem) *problem = "no window: " + why;
        return nullptr;
      }
      Log("client: no window (", why, "); running headless");
    }
  }
  return std::make_unique<Backend>(std::move(window), module, args);
}
