#pragma once
// Fixtures on the running client. LoginRoadTest: started up to the channel login, with the
// start-up configuration handed in and the road's web requests caught instead of sent.
// InGameTest: on along the road (channel login, connection, role list, the role chosen by a
// tap, SCMainRoleInfo) until the role stands in scene 1 with the HUD shown, so a feature test
// starts in the game in one line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"
#include "game/login/login_controller.h"
#include "scene.pb.h"
#include "support/harness.h"
#include "support/login_road.h"

class LoginRoadTest : public ::testing::Test {
 protected:
  LoginRoadTest() = default;
  // A fixture on another package root (a test's own layouts beside the shipped ones).
  explicit LoginRoadTest(AppOptions options) : h(std::move(options)) {}

  using Pending = test_support::CaughtRequest;

  void SetUp() override;

  void UseConfig(const char* text);
  // Answers the oldest caught request.
  void Answer(int status, const std::string& body);

  // The channel login of the account and the connection to the in-memory server.
  void LogIn(const std::string& account = "tester");
  // The server's role list for the account (role id, name with its server prefix).
  void PushRoles(const std::vector<std::pair<std::int64_t, std::string>>& roles);

  LoginController& ctrl() { return *LoginController::Instance; }

  test_support::Harness h;
  std::vector<Pending> http;
};

class InGameTest : public LoginRoadTest {
 protected:
  using LoginRoadTest::LoginRoadTest;
  void SetUp() override;

  // The road's role (the login scenario's new role), the only place the tests set its level,
  // VIP and attributes; a feature that needs other values enters with its own role
  // (EnterScene from its fixture's SetUp).
  static SCMainRoleInfo RoadRole();

  // Logged in, the role chosen from a list of one and entered into its scene; fails the test
  // when any step of the road does not happen.
  void EnterScene(const SCMainRoleInfo& role);
  // Only the first part: logged in, with the role's list of one on the selection window.
  void LogInWithRole(const SCMainRoleInfo& role);
};
