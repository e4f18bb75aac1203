/*
 * Turns the login road's step functions, which report failure as text, into fixture steps that
 * fail the test with that text.
 */
#include "support/in_game_test.h"

#include "config/startup_config.h"

void LoginRoadTest::SetUp() {
  const std::string failed = test_support::StartRoad(h, http);
  ASSERT_TRUE(failed.empty()) << failed;
}

void LoginRoadTest::UseConfig(const char* text) { ASSERT_TRUE(LoadGlobalConfig(text)); }

void LoginRoadTest::Answer(int status, const std::string& body) {
  ASSERT_FALSE(http.empty());
  // The request leaves the list before its callback runs, because the callback may send another
  // one, which is appended to the same vector.
  Pending p = std::move(http.front());
  http.erase(http.begin());
  p.cb(status, body);
}

void LoginRoadTest::LogIn(const std::string& account) {
  const std::string failed = test_support::LogIn(h, account);
  ASSERT_TRUE(failed.empty()) << failed;
}

void LoginRoadTest::PushRoles(const std::vector<std::pair<std::int64_t, std::string>>& roles) {
  test_support::PushRoles(h, roles);
}

void InGameTest::SetUp() {
  LoginRoadTest::SetUp();
  // A fatal assertion leaves only the function it stands in, so the caller has to stop by itself.
  if (HasFatalFailure()) return;
  EnterScene(RoadRole());
}

SCMainRoleInfo InGameTest::RoadRole() { return test_support::RoadRole(); }

void InGameTest::LogInWithRole(const SCMainRoleInfo& role) {
  LogIn();
  if (HasFatalFailure()) return;
  PushRoles({{role.role_id(), role.name()}});
}

void InGameTest::EnterScene(const SCMainRoleInfo& role) {
  const std::string failed = test_support::EnterScene(h, role);
  ASSERT_TRUE(failed.empty()) << failed;
}
