#include "app/script_layer.h"

#include "app/app.h"
#include "app/exit_codes.h"
#include "app/main_loader.h"
#include "agent/agent_adapter.h"
#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/startup_config.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "core/ui_drag.h"
#include "game/common/language.h"
#include "game/common/lend_stage_paths.h"
#include "game/common/xui_base_view.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "core/login_event_type.h"
#include "game/modules/modules_controller.h"
#include "net/game_net.h"
#include "runtime/device_platform.h"
#include "runtime/process.h"

ScriptLayer::ScriptLayer(App& app) : app_(app) {
  runtime_.globals.IS_DEBUG = app_.Options().debug;
  engine::NodeCleaner::SetCurrent(&cleaner_);
  GameNetListener listener;
  listener.connected = [](bool ok) { GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_CONNECTED, ok); };
  listener.disconnected = [](std::optional<DisconnectReason> reason, const std::string& detail) {
    GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, reason, detail);
  };
  app_.Net().SetListener(std::move(listener));
  // The channel adapter of the build; the development one only in development builds.
  const engine::Settings* settings = engine::Services::Get().settings;
  std::string agent = settings ? settings->agent : "";
  if (agent.empty() && runtime_.globals.IS_DEBUG) agent = "dev";
  runtime_.globals.IS_AUDIT_VERSION = settings && settings->audit == "1";
  if (settings && !settings->platform.empty()) runtime_.globals.Slot<DevicePlatform>().PLATFORM = settings->platform;
  if (agent.empty()) ErrorLog("ScriptLayer: no channel adapter set (setting agent)");
  else AgentAdapter::SetCurrent(MakeAgentAdapter(agent));
  // The start-up configuration (server list, switches, web addresses) comes before the
  // controllers, which read it from their constructors on. Asked for first and sent at once, its
  // answer travels while the tables below are read; should it end that soon, it is taken once
  // this constructor is done, as it would be by the next frame.
  engine::HttpClient* http = engine::Services::Get().http;
  const bool fetch = app_.Options().startup_config.empty() && settings && !settings->init_url.empty() && http;
  if (fetch) {
    init_query_ = FetchGlobalConfig(*http, settings->init_url, [this](StartupConfigResult r) {
      if (constructed_) OnStartupConfig(r);
      else early_config_ = r;
    });
    http->Poll();
  }
  // Controllers read start-up tables by name in their constructors.
  config_ = std::make_unique<ConfigManager>();
  startup_ = LoadStartupTables();
  // A language key defined twice would show one file's text at random: refuse to start, as
  // for clashing message ids.
  if (!Language::Load()) {
    ErrorLog("ScriptLayer: the language files are not valid; the client cannot start");
    Process::Quit(ExitCode::kFailure);
  }
  // The stage reads tile sizes from the start-up tables; the controllers find it ready.
  render_unit_ = std::make_unique<HandleRenderUnit>();
  render_unit_->InitAsMainStage();
  // Something to look at while the configuration travels and the controllers come up.
  loader_ = std::make_unique<MainLoader>(*render_unit_);
  drag_ = std::make_unique<UiDragMgr>(render_unit_.get());
  // The stage's pictures and effects follow the game's path rules (review variants).
  LendStagePaths();
  // Windows use the stage's effects, and live under its UI root once input starts.
  XuiBaseView::SetEffectFactory([](int effect, engine::Node* parent, int z, double x, double y) {
    return engine::RefPtr<engine::Node>(
        HandleRenderUnit::CreateEffect(std::to_string(effect), parent, z, {}, {}, x, y));
  });
  // Window titles come from the language table by window name; a window without an entry
  // keeps its layout's title.
  XuiBaseView::SetTitleTextSource(
      [](std::string_view view_name) { return Language::Get("ViewName", view_name).value_or(std::string()); });
  map_ = std::make_unique<HandleGameMapHandler>(*render_unit_);
  audio_ = std::make_unique<AudioManager>();
  if (!app_.Options().startup_config.empty()) {
    if (!LoadGlobalConfig(app_.Options().startup_config))
      ErrorLog("ScriptLayer: the start-up configuration given does not load");
    CreateModules();
  } else if (!fetch) {
    CreateModules();
  }
  constructed_ = true;
  if (early_config_) OnStartupConfig(*early_config_);
}

void ScriptLayer::OnStartupConfig(StartupConfigResult result) {
  // Without the server list nothing can be played: the run ends and says why.
  if (result != StartupConfigResult::Loaded) {
    ErrorLog("ScriptLayer: no start-up configuration; check --init-url or the init_url setting");
    Process::Quit(ExitCode::kStartupConfig);
    return;
  }
  CreateModules();
}

void ScriptLayer::CreateModules() {
  modules_ = std::make_unique<ModulesController>();
  modules_->finish_hooks.close_preloader = [this] { loader_.reset(); };
  // Input reaches the game only once every controller exists.
  modules_->finish_hooks.init_input = [this] {
    render_unit_->InitEvent();
    XuiBaseView::SetUiRoot(render_unit_->GetUiRoot());
  };
}

ScriptLayer::~ScriptLayer() {
  modules_.reset();
  loader_.reset();
  audio_.reset();
  map_.reset();
  drag_.reset();
  render_unit_.reset();
  config_.reset();
  cleaner_.Flush();
  app_.Net().SetListener({});
  if (engine::NodeCleaner::Current() == &cleaner_) engine::NodeCleaner::SetCurrent(nullptr);
}

int ScriptLayer::ControllersCreated() const { return modules_ ? static_cast<int>(modules_->GetCtrlList().size()) : 0; }

void ScriptLayer::Frame(double now, double dt) {
  if (!started_ && modules_) {
    const CreateProgress p = modules_->CreateControllers();
    started_ = p.done;
    if (loader_) loader_->SetProgress(p.created, p.total);
  }
  if (map_) map_->Update(now, dt);
}
