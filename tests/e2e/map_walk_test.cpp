// The map window and the welcome screen end to end, headless. The map walk opens the map in the
// first scene, taps its canvas and waits for the walk; the server was asked for the bosses, the
// scene's NPCs and a step. The welcome walk enters with a level-1 role, passes the welcome and
// the server hears that once.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The request with those fields, as the dev server logs what comes in.
bool Asked(const std::string& server, const std::string& msg, const std::string& fields = {}) {
  for (std::size_t at = server.find("\"msg\":\"" + msg + "\""); at != std::string::npos;
       at = server.find("\"msg\":\"" + msg + "\"", at + 1)) {
    const std::size_t line_start = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at);
    const std::size_t line_end = server.find('\n', at);
    const std::string line = server.substr(line_start, line_end - line_start);
    if (line.find("\"dir\":\"in\"") == std::string::npos) continue;
    if (fields.empty() || line.find(fields) != std::string::npos) return true;
  }
  return false;
}

TEST(MapWalk, ATapOnTheMapWalksTheRoleAndTheServerWasAsked) {
  test_support::TempDir dir;
  const std::string shot = (dir.path() / "map.png").string();
  const int code = e2e::PlayInFirstScene(
      dir, "e2e_map", "地图",
      "open Map\n"
      "on-fail the map window never showed its canvas\n"
      "wait map_canvas\n"
      "sleep 0.5\n"
      "screenshot " +
          shot +
          "\n"
          "click map_canvas\n"
          "on-fail the tap on the map did not walk\n"
          "wait-log MapView: walk to\n"
          "sleep 0.5\n"
          "close Map\n",
      {.scenario = "tools/devserver/scenarios/map.textproto", .entered = e2e::kRoadRoleInSceneOne});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(Asked(server, "CSGetAllBossInfoRefesh")) << server;
  EXPECT_TRUE(Asked(server, "CSNpcConfigReq", "scene_id: 1")) << server;
  EXPECT_TRUE(Asked(server, "CSMoveReq")) << server;
}

TEST(WelcomeWalk, ALevelOneRolePassesTheWelcomeOnce) {
  test_support::TempDir dir;
  const std::string shot = (dir.path() / "welcome.png").string();
  // The welcome shows while the role enters: nothing waits for the scene first.
  const int code = e2e::PlayInFirstScene(dir, "e2e_welcome", "新人",
                                         "on-fail the welcome screen never showed\n"
                                         "wait btn_startgame\n"
                                         "sleep 0.3\n"
                                         "screenshot " +
                                             shot +
                                             "\n"
                                             "click btn_startgame\n"
                                             "on-fail the welcome screen stayed\n"
                                             "wait-hidden btn_startgame\n",
                                         {.scenario = "tools/devserver/scenarios/welcome.textproto", .entered = ""});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(Count(server, "\"msg\":\"CSBoolUseLanderLoadingReq\""), 1u) << server;
  EXPECT_TRUE(Asked(server, "CSBoolUseLanderLoadingReq", "bool_use: 3")) << server;
}

}  // namespace
