// The login road's lists: the start-up configuration with many servers read and cut into the
// login window's tabs, and a large role list taken in. Budgets (release build): 10,000 servers
// under 50 ms from the configuration to the window's tabs, 1,000 roles under 10 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/script_layer.h"
#include "bench_app.h"
#include "config/startup_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/server_list.h"
#include "login.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-login";

std::string ConfigText(int servers) {
  nlohmann::json list = nlohmann::json::array();
  for (int id = 1; id <= servers; ++id) {
    list.push_back({{"id", id},
                    {"name", "服务器" + std::to_string(id)},
                    {"ip", "127.0.0.1"},
                    {"port", 9000 + id % 100},
                    {"flag", id % 7 == 0 ? 1 : 2},
                    {"open_time", 1700000000}});
  }
  return nlohmann::json{{"server_info", {{"server_time", 1700000000}, {"last_server", 1}, {"server_list", list}}}}
      .dump();
}

// The whole client at the login window, the typed-account channel login done; the benchmark
// is skipped when the window is not there.
class LoginLayer {
 public:
  explicit LoginLayer(benchmark::State& state) : app_(BenchAppOptions(kProgram)) {
    for (int i = 0; i < 1000 && !app_.Layer()->Started(); ++i) app_.Step();
    for (int i = 0; i < 60; ++i) app_.Step();
    if (LoginController::Instance) LoginController::Instance->LoginPlatSucc("bencher");
    app_.Step();
    if (!Ready()) state.SkipWithError("no login window");
  }
  bool Ready() const { return LoginController::Instance && LoginController::Instance->GetLoginView(); }

 private:
  App app_;
};

// Reading the start-up configuration: the shape check, the JSON and every server row.
void BM_StartupConfigRead(benchmark::State& state) {
  const std::string text = ConfigText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!ParseGlobalConfig(text, 0)) {
      state.SkipWithError("configuration refused");
      break;
    }
  }
}
BENCHMARK(BM_StartupConfigRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The read configuration's rows made the account's list and cut into tabs.
void BM_ServerListBuild(benchmark::State& state) {
  const auto cfg = ParseGlobalConfig(ConfigText(static_cast<int>(state.range(0))), 0);
  if (!cfg) {
    state.SkipWithError("configuration refused");
    return;
  }
  std::size_t groups = 0;
  for (auto _ : state) {
    auto servers = VisibleServers(*cfg, false);
    groups = GroupServers(
                 servers, std::nullopt, [](int) { return false; }, false, false)
                 .size();
  }
  state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_ServerListBuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// From the configuration's hand-over to the login window's list with its first tab shown.
void BM_LoginWindowServerList(benchmark::State& state) {
  LoginLayer layer(state);
  if (!layer.Ready()) return;
  const std::string text = ConfigText(static_cast<int>(state.range(0)));
  LoginView* view = LoginController::Instance->GetLoginView();
  for (auto _ : state) {
    LoadGlobalConfig(text);
    view->OnLoginPlatSucc();
  }
  state.counters["tabs"] = static_cast<double>(view->GetServerDataList().size());
}
BENCHMARK(BM_LoginWindowServerList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The role list answer through the controller: the account's roles, the device copy of them
// and the selection window's opening.
void BM_RoleListAck(benchmark::State& state) {
  LoginLayer layer(state);
  if (!layer.Ready()) return;
  SCRoleListAck msg;
  for (int i = 1; i <= state.range(0); ++i) {
    auto* r = msg.add_role_list();
    r->set_role_id(100000 + i);
    r->set_role_name("s1.角色" + std::to_string(i));
    r->set_prof(1 + i % 3);
    r->set_sex(i % 2);
    r->set_level(1 + i % 300);
  }
  msg.set_role_count(static_cast<int>(state.range(0)));
  for (auto _ : state) LoginController::Instance->OnRoleListAck(msg);
}
BENCHMARK(BM_RoleListAck)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
