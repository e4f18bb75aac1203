// Start-up: the game layer (start-up tables and every controller) from a cold table registry as
// a new process has it, and again with every table already read; a frame with every controller
// alive; and the real client process, headless against the dev server, from its start until
// the login window takes input.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "engine/file_system.h"
#include "support/child_process.h"

namespace {

constexpr std::string_view kProgram = "bench-startup";

AppOptions BenchOptions() { return BenchAppOptions(kProgram); }

// Frames until the layer started, as many as the app needs.
int StartLayer(App& app) {
  int frames = 0;
  while (!app.Layer()->Started() && frames < 1000) {
    app.Step();
    ++frames;
  }
  return frames;
}

// Every table is read anew, as in a fresh process: the table registries are reset first.
void BM_StartupToLogin(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TableFiles::Clear();
    state.ResumeTiming();
    App app(BenchOptions());
    state.counters["frames"] = StartLayer(app);
  }
}
CLIENT_BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond);

// The tables a start reads are already in the registry (a restart of the game layer).
void BM_StartupToLoginWarm(benchmark::State& state) {
  {
    App first(BenchOptions());
    StartLayer(first);
  }
  for (auto _ : state) {
    App app(BenchOptions());
    state.counters["frames"] = StartLayer(app);
  }
}
CLIENT_BENCHMARK(BM_StartupToLoginWarm)->Unit(benchmark::kMillisecond);

// Reading the whole start-up table list alone, from an empty registry each time.
void BM_StartupTableList(benchmark::State& state) {
  engine::FileSystem fs(CLIENT_ASSETS_DIR);
  engine::FileSystem::SetCurrent(&fs);
  StartupTablesSummary summary;
  for (auto _ : state) {
    TableFiles::Clear();
    summary = LoadStartupTables();
  }
  state.counters["files"] = summary.loaded;
  if (summary.failed > 0) state.SkipWithError("a start-up table failed to load");
  engine::FileSystem::SetCurrent(nullptr);
  TableFiles::Clear();
}
BENCHMARK(BM_StartupTableList)->Unit(benchmark::kMillisecond);

void BM_FrameWithEveryController(benchmark::State& state) {
  App app(BenchOptions());
  StartLayer(app);
  for (auto _ : state) app.Step();
}
CLIENT_BENCHMARK(BM_FrameWithEveryController);

// Wall time from starting the client until its autopilot found the login window shown (the
// typed-account box of the dev channel), the dev server's login scenario answering the start-up
// configuration. The device is a returning one: a first, untimed run creates its store and
// settings (on a new device that adds their creation, bound by the disk's syncs).
void BM_ProcessStartToLoginWindow(benchmark::State& state) {
  // Inside the layer's data folder, so the main's clean-up takes it too.
  const std::filesystem::path dir = BenchOptions().data_path / "process";
  std::filesystem::create_directories(dir);
  const std::string ports = (dir / "ports.json").string();
  std::filesystem::remove(ports);
  test_support::ChildProcess server(
      {DEVSERVER_BINARY, "--scenario", CLIENT_SOURCE_DIR "/tools/devserver/scenarios/login.textproto", "--port-file",
       ports, "--log", (dir / "devserver.log").string()},
      {});
  std::string port;
  for (int i = 0; i < 200 && port.empty(); ++i) {
    std::ifstream in(ports);
    std::stringstream s;
    s << in.rdbuf();
    std::smatch m;
    const std::string text = s.str();
    if (std::regex_search(text, m, std::regex("\"http\": *([0-9]+)"))) port = m[1];
    if (port.empty()) ::usleep(50000);
  }
  if (port.empty()) {
    state.SkipWithError("the dev server did not start");
    return;
  }
  const std::string pilot = (dir / "login.pilot").string();
  std::ofstream(pilot) << "wait edit_user_name\n";
  const std::vector<std::string> env = {
      "CLIENT_SETTING_LOGIN_VERIFY_KEY=6465765f6c6f67696e5f766572696679",
      "CLIENT_SETTING_WEB_API_KEY=ZGV2LXdlYi1hcGkta2V5LTAx",
      "CLIENT_SETTING_EVENT_REPORT_KEY=6465765f6576656e745f7265706f7274",
      "CLIENT_SETTING_GAME_LOGIN_PASSWORD=123",
      "CLIENT_SETTING_AGENT=dev",
      "CLIENT_SETTING_DEV_WEB_API_HOST=http://127.0.0.1:" + port,
  };
  const std::vector<std::string> args = {
      CLIENT_BINARY, "--headless", "--init-url", "http://127.0.0.1:" + port + "/GLOBAL_CONFIG",
      "--autopilot", pilot,        "--data",     (dir / "data").string()};
  if (test_support::ChildProcess(args, env).Wait() != 0) {
    state.SkipWithError("the client did not reach the login window");
    return;
  }
  double to_exit = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    test_support::ChildProcess client(args, env);
    const bool shown = client.WaitFor("autopilot: done");
    const double t1 = bench::Now();
    const int code = client.Wait();
    to_exit += bench::Now() - t0;
    state.SetIterationTime(t1 - t0);
    if (!shown || code != 0) {
      state.SkipWithError("the client did not reach the login window");
      break;
    }
  }
  state.counters["to_exit_ms"] =
      to_exit / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) * 1e3;
}
CLIENT_BENCHMARK(BM_ProcessStartToLoginWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
