/*
 * Builds the engine services, publishes them through global pointers, and runs the game layer on
 * top of them frame by frame. The App owns the services, while the layer is replaceable: a restart
 * discards it and boots a new one over the same services. ReStart and Quit only record a request;
 * Frame acts on the restart flag before its next tick, and Run stops once an exit code is set.
 * Each frame polls network and platform first, then runs the layer, and finishes actions, loads
 * and node removal at the end. Teardown follows a fixed order, because many parts hold raw
 * pointers to each other.
 */
#include "app/app.h"

#include <chrono>
#include <thread>

#include "app/autopilot.h"
#include "app/exit_codes.h"
#include "app/script_layer.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/sheet_cache.h"
#include "game/chat/chat_msg_input.h"
#include "game/events/chat_msg_info.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "engine/http/http_client.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/device_info.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/native_dialog.h"
#include "engine/platform/random.h"
#include "engine/platform/platform.h"
#include "engine/platform/res_manager.h"
#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "game/modules/modules_controller.h"
#include "net/game_net.h"
#include "net/message_registry.h"
#include "net/protocol_pool.h"
#include "net/tcp_transport.h"
#include "runtime/process.h"

namespace {
App* g_app = nullptr;
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  // A second App is only logged and still becomes the current one.
  if (g_app) ErrorLog("[App] attempt to create singleton twice!");
  g_app = this;
  engine::Random::Seed(options_.seed);
  std::error_code ec;
  // The error_code overload reports a failure through ec, so a directory that cannot be created
  // does not throw here.
  if (!options_.data_path.empty()) std::filesystem::create_directories(options_.data_path, ec);
  if (options_.make_clock) clock_ = options_.make_clock();
  // Covers both a missing factory and one that returned null.
  if (!clock_) clock_ = std::make_unique<engine::SystemClock>();
  engine::Clock::SetCurrent(clock_.get());
  // Holds a raw pointer to the clock, which is why the destructor installs an empty function.
  ModulesController::SetHiResClock([c = clock_.get()] { return c->HiResSeconds(); });
  files_ = std::make_unique<engine::FileSystem>(options_.package_root, options_.data_path);
  engine::FileSystem::SetCurrent(files_.get());
  scene_ = std::make_unique<engine::GameScene>();
  engine::GameScene::SetCurrent(scene_.get());
  sheets_ = std::make_unique<engine::SheetCache>();
  engine::SheetCache::SetCurrent(sheets_.get());
  actions_ = std::make_unique<engine::ActionManager>();
  engine::ActionManager::SetCurrent(actions_.get());
  settings_ = std::make_unique<engine::Settings>(engine::Settings::Load(*files_));
  // The command option wins over the loaded settings file.
  if (!options_.init_url.empty()) settings_->init_url = options_.init_url;
  data_cache_ = std::make_unique<engine::DataCache>();
  store_file_ = engine::StoreFile::OpenInDataPath(options_.data_path);
  user_defaults_ = std::make_unique<engine::UserDefaults>(store_file_);
  share_store_ = std::make_unique<engine::ShareStore>(store_file_);
  http_ = std::make_unique<engine::HttpClient>();
  // An unset or negative timeout becomes 10 seconds.
  http_->SetDefaultTimeout(settings_->http_timeout_s > 0 ? settings_->http_timeout_s : 10);
  if (!options_.sdk_script.empty()) bridge_ = engine::ScriptedSdkBridge::FromFile(options_.sdk_script);
  // Also the fallback when the SDK script could not be loaded.
  if (!bridge_) bridge_ = std::make_unique<engine::LoggingBridge>();
  dialog_ = std::make_unique<engine::HeadlessDialog>();
  device_ = options_.headless ? std::make_unique<engine::DeviceInfo>(engine::DeviceInfo::Headless())
                              : std::make_unique<engine::DeviceInfo>(*share_store_);
  res_ = std::make_unique<engine::ResManager>(*files_);
  // A message without an id, outside its file's block, or two with one id would misroute
  // traffic: refuse to start.
  if (!net::CheckMessageIds()) {
    ErrorLog("App: message ids are not valid; the client cannot start");
    // Construction still goes on to the end; Run finds the code already set and returns before the
    // first frame.
    quit_code_ = ExitCode::kFailure;
  }
  std::unique_ptr<net::Transport> transport;
  if (options_.make_transport) transport = options_.make_transport();
  if (!transport) transport = std::make_unique<net::TcpTransport>();
  net_ = std::make_unique<net::GameNet>(std::move(transport));
  protocols_ = std::make_unique<net::ProtocolPool>(*net_);

  engine::Services& sv = engine::Services::Get();
  // Emptied first, so no pointer from an earlier App survives in a field that is not filled below.
  sv = engine::Services{};
  sv.files = files_.get();
  sv.data_cache = data_cache_.get();
  sv.user_defaults = user_defaults_.get();
  sv.share_store = share_store_.get();
  sv.http = http_.get();
  sv.bridge = bridge_.get();
  sv.dialog = dialog_.get();
  sv.device = device_.get();
  sv.res = res_.get();
  sv.settings = settings_.get();
  Process::SetHandlers([] { App::ReStart(); }, [](int code) { App::Quit(code); });
  engine::Platform::SetEndGame([] { App::Quit(0); });

  // Platform polls run first in a frame, so their callbacks see this frame's clock.
  loop_.SetHiResClock([c = clock_.get()] { return c->HiResSeconds(); });
  loop_.AddHook(FrameLoop::Phase::Early, [this](double now, double dt) {
    net_->Poll(now);
    http_->Poll();
    bridge_->Poll();
    dialog_->Poll();
    // After the polls, so the layer sees what they delivered in this same frame.
    if (layer_) layer_->Frame(now, dt);
  });
  // Actions and loads complete after the frame's handlers; removed nodes go last.
  loop_.AddHook(FrameLoop::Phase::Late, [this](double, double dt) {
    actions_->Step(dt);
    sheets_->Update();
    if (auto* cleaner = engine::NodeCleaner::Current()) cleaner->Flush();
    // Last of all, so the script looks at the screen as the finished frame left it.
    if (autopilot_) autopilot_->Tick(now_);
  });
  if (!options_.autopilot.empty()) {
    std::string error;
    auto pilot = Autopilot::Load(options_.autopilot.string(), &error, options_.autopilot_vars);
    if (pilot) {
      SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
    } else {
      ErrorLog("App: autopilot: ", error);
      quit_code_ = ExitCode::kUsage;
    }
  }
  // Comes last, because the layer may use any of the services set up above.
  BootLayer();
}

// Takes things down from the top: the loop lets go of the runtime, the connection closes without
// notice to the layer, and the layer goes while the services still exist. The protocol pool was
// built on net_, so it is destroyed first.
App::~App() {
  loop_.SetRuntime(nullptr);
  net_->CloseSilently();
  layer_.reset();
  net_->ClearMsgOperates();
  protocols_.reset();
  net_.reset();
  Process::SetHandlers(nullptr, nullptr);
  engine::Platform::SetEndGame(nullptr);
  ModulesController::SetHiResClock({});
  // This pointer and those below are cleared only if they still belong to this App, so another
  // instance's stay in place.
  if (engine::ActionManager::Current() == actions_.get()) engine::ActionManager::SetCurrent(nullptr);
  if (engine::SheetCache::Current() == sheets_.get()) engine::SheetCache::SetCurrent(nullptr);
  if (engine::GameScene::Current() == scene_.get()) engine::GameScene::SetCurrent(nullptr);
  if (engine::Clock::Current() == clock_.get()) engine::Clock::SetCurrent(nullptr);
  engine::Services::Get() = engine::Services{};
  if (engine::FileSystem::Current() == files_.get()) engine::FileSystem::SetCurrent(nullptr);
  if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

void App::SetAutopilot(std::unique_ptr<Autopilot> pilot) {
  autopilot_ = std::move(pilot);
  if (!autopilot_) return;
  Autopilot::Hooks hooks;
  hooks.quit = [](int code) { App::Quit(code); };
  // Through the current layer's registry, as a feature opens and closes its windows.
  hooks.open = [](const std::string& view, int tab) {
    // Tab 0 means no particular tab and is passed as nullopt; tab 2 is passed as 2. Instance is
    // read on each call, since a restart replaces the layer.
    return ViewManager::Instance && ViewManager::Instance->Open(view, tab ? std::optional<int>(tab) : std::nullopt);
  };
  hooks.close = [](const std::string& view) {
    // False tells the script that there was nothing to close.
    if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(view)) return false;
    ViewManager::Instance->Close(view);
    return true;
  };
  hooks.chat_line = [](const std::string& line) { ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, line); };
  hooks.link_tag_at = [](const engine::RichText* node, engine::Vec2 local) {
    const RichTextLink* link = RichTextUtil::LinkAt(node, local);
    return link ? link->tag : std::string();
  };
  autopilot_->SetHooks(std::move(hooks));
}

// Only sets a flag, because the caller may be running inside the layer that the restart destroys.
void App::ReStart() {
  if (g_app) g_app->restart_requested_ = true;
}

// The first code stands: after Quit(3), a later Quit(0) changes nothing.
void App::Quit(int code) {
  if (g_app && !g_app->quit_code_) g_app->quit_code_ = code;
}

void App::BootLayer() {
  layer_ = std::make_unique<ScriptLayer>(*this);
  // The loop keeps a pointer into the layer, so it must be set again for each new layer and
  // cleared before the old one is destroyed.
  loop_.SetRuntime(&layer_->GetRuntime());
}

void App::CarryOutRestart() {
  // Lowered first, so a restart requested while the new layer boots is kept for the next frame.
  restart_requested_ = false;
  ++restarts_;
  Log("App: restarting the game layer");
  // Nothing of the old layer may be called back: its requests and bridge callbacks go first.
  // The connection closes without telling the old layer.
  net_->CloseSilently();
  http_->CancelAll();
  bridge_->UnbindAll();
  sheets_->AbortAll();
  loop_.SetRuntime(nullptr);
  layer_.reset();
  net_->ClearMsgOperates();
  // The scene outlives the layer, so its world groups are emptied before the new layer starts to
  // fill them.
  scene_->ClearWorldGroups();
  BootLayer();
}

void App::Frame(double now) {
  // Done between ticks, so a single tick never spans two layers.
  if (restart_requested_) CarryOutRestart();
  now_ = now;
  loop_.Tick(now);
}

// Advances by a fixed step whatever the real time: at time_scale 2 each step adds 1/30 second.
void App::Step() { Frame(now_ + options_.time_scale / 60.0); }

int App::Run() {
  using clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
  auto next = clock::now();
  while (!quit_code_) {
    Step();
    // Zero means no limit. Reaching the limit ends the run without setting an exit code.
    if (options_.max_frames && loop_.FrameCount() >= options_.max_frames) break;
    // Without pacing, the frames run back to back as fast as they can.
    if (options_.pace_real_time) {
      // Late frames do not pile up: the schedule restarts from now.
      next += frame;
      const auto now = clock::now();
      if (next < now) next = now;
      else std::this_thread::sleep_until(next);
    }
  }
  return ExitCode();
}
