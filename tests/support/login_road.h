#pragma once
// The login road on a running harness, step by step, without a test framework: the in-game
// fixtures assert on it and the message fuzzer walks it again whenever its game falls back to
// the login. Each step answers an empty text when it happened, else what did not.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"
#include "scene.pb.h"
#include "support/harness.h"

inline constexpr const char* kLoginConfig = R"({
  "server_info": {
    "server_time": 1700000000, "last_server": 2,
    "server_list": [
      {"id": 1, "name": "一区", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 2, "name": "二区", "ip": "127.0.0.1", "port": 9000, "flag": 1},
      {"id": 3, "name": "三区", "ip": "127.0.0.1", "port": 9000, "flag": 4}
    ]
  },
  "verify_url": "http://v1.test/verify", "verify_url2": "http://v2.test/verify",
  "param_list": {"switch_list": {}}
})";
// The server time of kLoginConfig, which the road's SCServerTime repeats.
inline constexpr std::int64_t kLoginConfigTime = 1700000000;

namespace test_support {

// A web request of the login controller, caught instead of sent.
struct CaughtRequest {
  std::string url;
  HttpClient::Callback cb;
};

// The game layer started, the start-up configuration handed in, and the login controller's web
// requests appended to `http` instead of sent.
std::string StartRoad(Harness& h, std::vector<CaughtRequest>& http, const char* config = kLoginConfig);

// The channel login of the account and the connection to the in-memory server.
std::string LogIn(Harness& h, const std::string& account = "tester");

// The server's role list for the account (role id, name with its server prefix).
void PushRoles(Harness& h, const std::vector<std::pair<std::int64_t, std::string>>& roles);

// The road's role (the login scenario's new role).
SCMainRoleInfo RoadRole();

// Logged in, the role chosen from a list of one by a tap and entered into its scene, the HUD
// shown. A level-1 role meets the welcome screen there; it is closed (without its start) unless
// `keep_welcome`.
std::string EnterScene(Harness& h, const SCMainRoleInfo& role, bool keep_welcome = false);

// The server moving the role into a scene at a tile, facing 4.
SCEnterScene EnterOf(int scene, int x, int y);

}  // namespace test_support
