#pragma once
// The process. The App owns what survives a restart of the game (the clocks, files, stores,
// HTTP, the connection's transport, parsed tables); the ScriptLayer owns one run of the game.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/frame_loop.h"

namespace engine {
class FileSystem;
}

class ScriptLayer;

struct AppOptions {
  bool headless = true;
  // Frames to run before stopping on its own (headless); 0 runs until Quit.
  std::uint64_t max_frames = 0;
  double time_scale = 1.0;
  std::uint64_t seed = 1;
  bool debug = true;
  std::filesystem::path package_root;
  std::filesystem::path data_path;

  // Parses the command line; nothing on success, else the problem.
  static std::optional<std::string> Parse(int argc, char** argv, AppOptions& out);
};

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App* Current();

  // Both only ask: the restart happens at the top of the next frame, the quit after this frame.
  static void ReStart();
  static void Quit(int code);

  // Runs frames until Quit (or max_frames); answers the exit code.
  int Run();
  // One frame at client time `now`.
  void Frame(double now);
  // The next frame on the manual clock (1/60 s scaled).
  void Step();

  ScriptLayer* Layer() { return layer_.get(); }
  FrameLoop& Loop() { return loop_; }
  engine::FileSystem& Files() { return *files_; }
  const AppOptions& Options() const { return options_; }
  double Now() const { return now_; }
  std::uint64_t Restarts() const { return restarts_; }
  bool QuitRequested() const { return quit_code_.has_value(); }
  int ExitCode() const { return quit_code_.value_or(0); }

 private:
  void BootLayer();
  void CarryOutRestart();

  AppOptions options_;
  std::unique_ptr<engine::FileSystem> files_;
  FrameLoop loop_;
  std::unique_ptr<ScriptLayer> layer_;
  double now_ = 0;
  bool restart_requested_ = false;
  std::optional<int> quit_code_;
  std::uint64_t restarts_ = 0;
};
