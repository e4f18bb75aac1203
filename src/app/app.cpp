#include "app/app.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "app/script_layer.h"
#include "engine/file_system.h"
#include "engine/log.h"

namespace {
App* g_app = nullptr;

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::optional<std::string> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      auto v = value();
      if (!v || !ParseNumber(*v, out.max_frames)) return "--frames needs a number";
    } else if (a == "--time-scale") {
      auto v = value();
      double scale = 0;
      if (!v || !ParseNumber(*v, scale) || !(scale > 0)) return "--time-scale needs a positive number";
      out.time_scale = scale;
    } else if (a == "--seed") {
      auto v = value();
      if (!v || !ParseNumber(*v, out.seed)) return "--seed needs a number";
    } else if (a == "--assets") {
      auto v = value();
      if (!v) return "--assets needs a folder";
      out.package_root = std::string(*v);
    } else if (a == "--data") {
      auto v = value();
      if (!v) return "--data needs a folder";
      out.data_path = std::string(*v);
    } else if (a == "--release") {
      out.debug = false;
    } else {
      return "unknown option " + std::string(a);
    }
  }
  return std::nullopt;
}

App::App(AppOptions options) : options_(std::move(options)) {
  if (g_app) ErrorLog("[App] attempt to create singleton twice!");
  g_app = this;
  files_ = std::make_unique<engine::FileSystem>(options_.package_root, options_.data_path);
  engine::FileSystem::SetCurrent(files_.get());
  BootLayer();
}

App::~App() {
  layer_.reset();
  if (engine::FileSystem::Current() == files_.get()) engine::FileSystem::SetCurrent(nullptr);
  if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

void App::ReStart() {
  if (g_app) g_app->restart_requested_ = true;
}

void App::Quit(int code) {
  if (g_app && !g_app->quit_code_) g_app->quit_code_ = code;
}

void App::BootLayer() {
  layer_ = std::make_unique<ScriptLayer>(*this);
  loop_.SetRuntime(&layer_->GetRuntime());
}

void App::CarryOutRestart() {
  restart_requested_ = false;
  ++restarts_;
  Log("App: restarting the game layer");
  loop_.SetRuntime(nullptr);
  layer_.reset();
  BootLayer();
}

void App::Frame(double now) {
  if (restart_requested_) CarryOutRestart();
  now_ = now;
  loop_.Tick(now);
}

void App::Step() { Frame(now_ + options_.time_scale / 60.0); }

int App::Run() {
  while (!quit_code_) {
    Step();
    if (options_.max_frames && loop_.FrameCount() >= options_.max_frames) break;
  }
  return ExitCode();
}
