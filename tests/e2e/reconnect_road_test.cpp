// Drops, a server close notice and the cross-server trip end to end: the dev server with the
// reconnect scenario before the login road's, and the real client binary.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pixels.h"
#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// No trailing space here, unlike a prefix meant for direct appending: Play puts the spaces around
// it.
constexpr const char* kScenario = "--scenario tools/devserver/scenarios/reconnect.textproto";

// The account's way to its one role: the typed account, the first-login panel's server, the
// role selection's enter button; then the role standing in scene 1.
std::string EnterSteps(const std::string& account, long role_id) {
  // The last step waits for the role's first scene line, so a wait-new-log for the same text
  // placed after these steps is met only by a further entry into the scene.
  return "wait edit_user_name\ntype edit_user_name " + account + "\nclick layout_btn_login\n" + e2e::kCloseNotice +
         "wait btn_enter_game\nclick btn_enter_game\nwait btn_enter\nwait-hidden login_door_cover\nclick btn_enter\n"
         "wait-log Scene: role " +
         std::to_string(role_id) + " in scene 1\n";
}

// The same text that EnterSteps waits for, used both in later wait steps and to count scene
// entries in the client's log.
std::string InScene(long role_id) { return "Scene: role " + std::to_string(role_id) + " in scene 1"; }

// The dev server's log lines of one client message, in order.
std::vector<nlohmann::json> Received(const std::string& log, const std::string& msg) {
  std::vector<nlohmann::json> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    // Lines that aren't JSON come back as discarded values and fail the is_object test, so other
    // output in the log does no harm.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("dir", "") == "in" && j.value("msg", "") == msg) out.push_back(j);
  }
  return out;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search resumes behind each hit, so overlapping matches count once. The text looked for
  // must not be empty: the position would then never advance.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The result of one run: the exit code and both logs in full. The code stays -1 until PlayRoad has
// returned.
struct Walk {
  int code = -1;
  std::string client, server;
};

// Writes the steps to a script, runs the dev server and client on it, then reads both logs. The
// defaults give a headless run; the window test passes "--window" and the Xvfb prefix instead.
Walk Play(const test_support::TempDir& dir, const std::string& steps, const std::string& mode = "--headless",
          const std::string& prefix = {}) {
  {
    // The block ends the stream's life, so the script is complete on disk before PlayRoad starts
    // the client.
    std::ofstream script(dir.path() / "walk.txt");
    script << steps;
  }
  Walk w;
  w.code = PlayRoad(dir, mode + " " + kScenario + " --autopilot " + Quote(dir.path() / "walk.txt"), prefix);
  w.client = ReadAll(dir.path() / "client.log");
  w.server = ReadAll(dir.path() / "devserver.log");
  return w;
}

// After the drop the client must log in and enter the role again by itself, as the steps click
// nothing after the first entry. Two logins and two scene entries prove the return; one loading
// panel and no game layer restart prove that it happened quietly.
TEST(ReconnectRoad, DropperComesBackToTheSameSceneWithoutLoadingScreen) {
  test_support::TempDir dir;
  const Walk w = Play(dir, EnterSteps("dropper", 21001) + "wait-new-log " + InScene(21001) + "\n");
  ASSERT_EQ(w.code, 0) << w.client;
  EXPECT_EQ(Received(w.server, "CSLoginReq").size(), 2u) << w.server;
  const auto entries = Received(w.server, "CSLoginRoleReq");
  ASSERT_EQ(entries.size(), 2u) << w.server;
  for (const auto& e : entries) EXPECT_NE(e.value("fields", "").find("role_id: 21001"), std::string::npos) << e;
  EXPECT_EQ(Count(w.client, InScene(21001)), 2u) << w.client;
  EXPECT_EQ(Count(w.client, "Login: loading panel opened"), 1u) << w.client;
  EXPECT_EQ(Count(w.client, "App: restarting the game layer"), 0u) << w.client;
}

// Here the way back leads through the alert: confirming it restarts the game layer, and the same
// role must then be logged in without any further clicks.
TEST(ReconnectRoad, CloserConfirmsTheAlertAndReentersTheSameRole) {
  test_support::TempDir dir;
  // Common Disconnect3 with the close type.
  const Walk w = Play(dir, EnterSteps("closer", 21011) +
                               "on-fail the close notice's alert did not show the close type\n"
                               "wait-text rich_alert_content 服务器断开了连接（5）\n"
                               "click btn_alert_ok\n"
                               "on-fail the restart did not log the same role in\n"
                               "wait-new-log " +
                               InScene(21011) + "\n");
  ASSERT_EQ(w.code, 0) << w.client;
  // The restart goes through the startup again, so the global config is fetched twice, once for
  // each start.
  EXPECT_EQ(Count(w.server, "\"path\":\"/GLOBAL_CONFIG\""), 2u) << w.server;
  EXPECT_EQ(Received(w.server, "CSLoginReq").size(), 2u) << w.server;
  const auto entries = Received(w.server, "CSLoginRoleReq");
  // An ASSERT, because entries[1] is read below and would be out of range with fewer than two
  // requests.
  ASSERT_EQ(entries.size(), 2u) << w.server;
  EXPECT_NE(entries[1].value("fields", "").find("role_id: 21011"), std::string::npos) << entries[1];
  EXPECT_EQ(Count(w.client, "App: restarting the game layer"), 1u) << w.client;
}

TEST(ReconnectRoad, TravellerGoesToTheCrossServerAndHome) {
  test_support::TempDir dir;
  // The same scene line is awaited three times: on the first entry, on the cross server and back
  // home. Each wait-new-log needs a line of its own, and its on-fail message tells which leg
  // broke.
  const Walk w = Play(dir, EnterSteps("traveller", 21031) + "on-fail the role did not enter on the cross server\n" +
                               "wait-new-log " + InScene(21031) + "\non-fail the role did not come home\n" +
                               "wait-new-log " + InScene(21031) + "\n");
  ASSERT_EQ(w.code, 0) << w.client;
  const auto logins = Received(w.server, "CSLoginReq");
  // The logins are expected in travel order, with index 0 at home, 1 on the cross server and 2 at
  // home again; the size is asserted first because 1 and 2 are indexed below.
  ASSERT_EQ(logins.size(), 3u) << w.server;
  const std::string cross = logins[1].value("fields", "");
  EXPECT_EQ(logins[1].value("listener", ""), "cross") << logins[1];
  // On the cross server the span id changes to 9001 while server_id still names server 1.
  EXPECT_NE(cross.find("server_span_id: 9001"), std::string::npos) << cross;
  EXPECT_NE(cross.find("server_id: 1"), std::string::npos) << cross;
  EXPECT_EQ(logins[2].value("listener", ""), "home") << logins[2];
  // The space after the 1 ends the number, so an id such as 10 or 1001 would not match.
  EXPECT_NE(logins[2].value("fields", "").find("server_span_id: 1 "), std::string::npos) << logins[2];
  const auto entries = Received(w.server, "CSLoginRoleReq");
  ASSERT_EQ(entries.size(), 3u) << w.server;
  for (const auto& e : entries) EXPECT_NE(e.value("fields", "").find("role_id: 21031"), std::string::npos) << e;
  EXPECT_EQ(entries[1].value("listener", ""), "cross");
  // One restart for each direction of the trip, out and back.
  EXPECT_EQ(Count(w.client, "App: restarting the game layer"), 2u) << w.client;
}

// The close notice's alert in a window; the picture stays in build/<preset>/screenshots.
TEST(ReconnectRoad, WindowShowsTheDisconnectAlert) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("disconnect_alert.png");
  // The steps end with the alert still open: OK is never clicked, so no second login follows and
  // the picture shows the alert itself. The short sleep gives it time to be drawn.
  const Walk w =
      Play(dir, EnterSteps("closer", 21011) + "wait btn_alert_ok\nsleep 0.3\nscreenshot " + shot.string() + "\n",
           "--window", e2e::UnderXvfb());
  ASSERT_EQ(w.code, 0) << w.client;
  // Loading the file proves that it is a readable picture, and its size must be the full 1136 by
  // 640 window; the contents are not compared.
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << shot << ": " << IMG_GetError();
  EXPECT_EQ(png->w, 1136);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
}

}  // namespace
