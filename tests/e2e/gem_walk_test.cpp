// The super-soul protect, element-quench and super-soul windows end to end against the gem
// scenario: the worn super-soul item is protected (the dev server answers the quench request
// with the item at level 1), so the protect list ends empty with its hint pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// Both tests play this same script; only the account and the screenshot directory differ. The
// steps depend on their order: the walk waits for SCOneEquip in the log before it opens the
// protect window, because the list can only fill once the worn item has come, and eqTipsPane is
// awaited after the click as the sign that the list ran empty.
std::string GemSteps(const std::string& account, const std::filesystem::path& shots) {
  // The newline at the end keeps the next literal on a script line of its own.
  auto shot = [&shots](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
  return e2e::NewRoleSteps(account, "魂玑") +
         "wait-log Scene: role 20001 in scene 1\nwait-hidden layout_loading\n"
         "on-fail the gem scenario's worn super-soul item never came\n"
         "wait-log GameNet recv SCOneEquip\n"
         "open HunJiProtectView\n"
         "on-fail the worn super-soul item never reached the protect list\n"
         "wait protect_list_cell_0\nclick protect_list_cell_0\nclick btn\n"
         "on-fail the protected item stayed in the list\n"
         "wait eqTipsPane\nsleep 0.3\n" +
         shot("hunji_protect.png") +
         "close HunJiProtectView\n"
         "open QuenchElementView\nwait eqPane\nsleep 0.3\n" +
         shot("quench_element.png") +
         "close QuenchElementView\n"
         "open HunJiEqView\nwait achiev_list_cell_0\nsleep 0.3\n" +
         shot("hunji_eq.png") + "close HunJiEqView\n";
}

// Checks both sides of the walk: the dev server must have logged the quench request, and the
// client must have run its script to the last step. These are EXPECT checks, so one failing still
// lets the other report.
void ExpectProtected(const test_support::TempDir& dir, const std::string& client) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("CSReqUpQuenchElementLv"), std::string::npos) << server;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(GemWalk, HeadlessTheProtectListEndsEmpty) {
  test_support::TempDir dir;
  {
    // The inner block ends the stream's life, which flushes and closes gem.txt before the client
    // is started to read it.
    std::ofstream script(dir.path() / "gem.txt");
    script << GemSteps("e2e_gem", dir.path());
  }
  const int code = PlayRoad(dir, "--scenario tools/devserver/scenarios/gem.textproto --headless --autopilot " +
                                     Quote(dir.path() / "gem.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  // A fatal check in the test body ends the test here, so a failed walk prints the client's log
  // once and skips the log checks below.
  ASSERT_EQ(code, 0) << client;
  ExpectProtected(dir, client);
}

TEST(GemWalk, WindowShowsTheThreeWindows) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the directory of the kept screenshot is used, since the script puts its three pictures
  // side by side in it.
  const std::filesystem::path shots = e2e::KeptScreenshot("hunji_protect.png").parent_path();
  // Pictures left by an earlier run would satisfy the existence check at the end, so they go
  // first; removing a file that is not there is no error.
  for (const char* name : {"quench_element.png", "hunji_eq.png"}) std::filesystem::remove(shots / name);
  {
    std::ofstream script(dir.path() / "gem.txt");
    script << GemSteps("gem_watcher", shots);
  }
  const int code = PlayRoad(
      dir, "--scenario tools/devserver/scenarios/gem.textproto --window --autopilot " + Quote(dir.path() / "gem.txt"),
      e2e::UnderXvfb());
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectProtected(dir, client);
  for (const char* name : {"hunji_protect.png", "quench_element.png", "hunji_eq.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
