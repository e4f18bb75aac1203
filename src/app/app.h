#pragma once
// The process. The App owns what survives a restart of the game (the clocks, files, stores,
// HTTP, the connection's transport, parsed tables); the ScriptLayer owns one run of the game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/frame_loop.h"

namespace engine {
class ActionManager;
class Clock;
class GameScene;
class SheetCache;
class FileSystem;
class DataCache;
class StoreFile;
class UserDefaults;
class ShareStore;
class HttpClient;
class NativeBridge;
class NativeDialog;
class HeadlessDialog;
class DeviceInfo;
class ResManager;
struct Settings;
}  // namespace engine

namespace net {
class GameNet;
class ProtocolPool;
class Transport;
}  // namespace net

class Autopilot;
class ScriptLayer;

struct AppOptions {
  bool headless = true;
  // Frames to run before stopping on its own (headless); 0 runs until Quit.
  std::uint64_t max_frames = 0;
  double time_scale = 1.0;
  // Keep frames at 60 a second of real time (headless runs against real servers); tests step
  // frames themselves.
  bool pace_real_time = false;
  std::uint64_t seed = 1;
  bool debug = true;
  std::filesystem::path package_root;
  std::filesystem::path data_path;
  // Scripted stand-in for the phone SDKs (tests and the dev road).
  std::filesystem::path sdk_script;
  // A script of player actions (see app/autopilot.h); its end quits the run.
  std::filesystem::path autopilot;
  // What its ${NAME}s read (--autopilot-var NAME=VALUE).
  std::map<std::string, std::string> autopilot_vars;
  // Start-up configuration address; replaces the `init_url` setting when given.
  std::string init_url;
  // The start-up configuration's text, handed to every game layer in place of the query (tests
  // that follow the road across restarts).
  std::string startup_config;
  // The high-precision clock (frame slicing); the system clock when not set.
  std::function<std::unique_ptr<engine::Clock>()> make_clock;
  // The game-server transport; TCP when not set (tests give an in-memory one).
  std::function<std::unique_ptr<net::Transport>()> make_transport;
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
  engine::DataCache& Cache() { return *data_cache_; }
  engine::UserDefaults& Defaults() { return *user_defaults_; }
  engine::ShareStore& Share() { return *share_store_; }
  engine::HttpClient& Http() { return *http_; }
  engine::NativeBridge& Bridge() { return *bridge_; }
  engine::NativeDialog& Dialog() { return *dialog_; }
  const engine::Settings& GetSettings() const { return *settings_; }
  net::GameNet& Net() { return *net_; }
  Autopilot* GetAutopilot() { return autopilot_.get(); }
  // Runs a script on this app (replacing any); its end quits the run.
  void SetAutopilot(std::unique_ptr<Autopilot> pilot);
  engine::GameScene& Scene() { return *scene_; }
  engine::SheetCache& Sheets() { return *sheets_; }
  const AppOptions& Options() const { return options_; }
  double Now() const { return now_; }
  std::uint64_t Restarts() const { return restarts_; }
  bool QuitRequested() const { return quit_code_.has_value(); }
  int ExitCode() const { return quit_code_.value_or(0); }

 private:
  void BootLayer();
  void CarryOutRestart();

  AppOptions options_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<engine::FileSystem> files_;
  std::unique_ptr<engine::GameScene> scene_;
  std::unique_ptr<engine::SheetCache> sheets_;
  std::unique_ptr<engine::ActionManager> actions_;
  std::unique_ptr<engine::Settings> settings_;
  std::unique_ptr<engine::DataCache> data_cache_;
  std::shared_ptr<engine::StoreFile> store_file_;
  std::unique_ptr<engine::UserDefaults> user_defaults_;
  std::unique_ptr<engine::ShareStore> share_store_;
  std::unique_ptr<engine::HttpClient> http_;
  std::unique_ptr<engine::NativeBridge> bridge_;
  std::unique_ptr<engine::NativeDialog> dialog_;
  std::unique_ptr<engine::DeviceInfo> device_;
  std::unique_ptr<engine::ResManager> res_;
  std::unique_ptr<net::GameNet> net_;
  std::unique_ptr<net::ProtocolPool> protocols_;
  std::unique_ptr<Autopilot> autopilot_;
  FrameLoop loop_;
  std::unique_ptr<ScriptLayer> layer_;
  double now_ = 0;
  bool restart_requested_ = false;
  std::optional<int> quit_code_;
  std::uint64_t restarts_ = 0;
};
