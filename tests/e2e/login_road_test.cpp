// The login road end to end: the dev server with the login scenario and the real client binary,
// through scripts/play-road as ./run plays it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the road script; answers the exit code (-1 when it did not exit normally).
int PlayRoad(const test_support::TempDir& dir, const std::string& args, const std::string& prefix = {}) {
  const std::string cmd = "cd " + Quote(CLIENT_SOURCE_DIR) + " && CLIENT_DATA_DIR=" + Quote(dir.path() / "data") +
                          " DEVSERVER_LOG=" + Quote(dir.path() / "devserver.log") + " " + prefix +
                          " timeout 300 scripts/play-road " + Quote(CLIENT_BUILD_DIR) + " " + args + " >" +
                          Quote(dir.path() / "client.log") + " 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LoginRoad, HeadlessAutopilotReachesTheFirstScene) {
  test_support::TempDir dir;
  const int code = PlayRoad(dir, "--headless --account e2e_player --role-name 测试者");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The server saw the whole road, in order, and the client got into the game.
  const auto login = server.find("\"msg\":\"CSLoginReq\"");
  const auto create = server.find("\"msg\":\"CSCreateRoleReq\"");
  const auto enter = server.find("\"msg\":\"CSLoginRoleReq\"");
  const auto role = server.find("\"msg\":\"SCMainRoleInfo\"");
  ASSERT_NE(login, std::string::npos) << server;
  ASSERT_NE(create, std::string::npos) << server;
  ASSERT_NE(enter, std::string::npos) << server;
  ASSERT_NE(role, std::string::npos) << server;
  EXPECT_LT(login, create);
  EXPECT_LT(create, enter);
  EXPECT_LT(enter, role);
  EXPECT_NE(server.find("测试者"), std::string::npos);
  // The login password travels masked in every log.
  EXPECT_EQ(server.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
  EXPECT_EQ(client.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
}

}  // namespace
