/*
 * Steps the client until its layer reports a start, loads a fixed configuration and replaces the
 * controller's HTTP getter with one that queues each URL and its callback. A test then decides
 * through Answer when a request ends and with what status and body.
 */
#pragma once
// The running client up to the channel login, with the start-up configuration handed in and
// the login road's web requests caught instead of sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script_layer.h"
#include "config/startup_config.h"
#include "game/login/login_controller.h"
#include "runtime/status.h"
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

class LoginRoadTest : public ::testing::Test {
 protected:
  struct Pending {
    std::string url;
    HttpClient::Callback cb;
  };

  void SetUp() override {
    // Allows at most 300 steps for the start; the assertion below ends the set-up if there is
    // still no controller.
    for (int i = 0; i < 300 && !h.app().Layer()->Started(); ++i) h.Step();
    ASSERT_NE(LoginController::Instance, nullptr);
    UseConfig(kLoginConfig);
    ctrl().SetHttpGet([this](const std::string& url, HttpClient::Callback cb) {
      http.push_back({url, std::move(cb)});
      return HttpRequest{};
    });
  }

  void UseConfig(const char* text) { ASSERT_TRUE(LoadGlobalConfig(text)); }

  // Answers the oldest caught request.
  void Answer(int status, const std::string& body) {
    ASSERT_FALSE(http.empty());
    // Taken off the queue before the callback runs, because the callback may send a retry, which
    // pushes into the same vector.
    Pending p = std::move(http.front());
    http.erase(http.begin());
    p.cb(status, body);
  }

  LoginController& ctrl() { return *LoginController::Instance; }

  test_support::Harness h;
  std::vector<Pending> http;
};
