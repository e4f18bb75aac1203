// The god pot end to end: the road role enters with layer 1 open and position 3 not yet
// activated, its material arriving after the bag (growth.textproto); the operate button asks the
// server, whose answer and the spent material bring position 3 to level 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The wait for SCAddOneItemToBag has to come before the window is opened and the button clicked,
// because the material arrives separately from the bag and the operation spends it. The level text
// is awaited after the click, so the picture shows position 3 already raised.
std::string Steps(const std::filesystem::path& shot) {
  return "on-fail the god pot's material never came\n"
         "wait-log GameNet recv SCAddOneItemToBag\n"
         "sleep 0.3\n"
         "open Compose 6\n"
         "on-fail layer 1 did not open its positions\n"
         "wait btn_godpot_op_3\n"
         "click btn_godpot_op_3\n"
         "on-fail the server's answer did not reach position 3\n"
         "wait-text godpot_level_3 一阶\n"
         "sleep 0.3\n"
         "screenshot " +
         shot.string() + "\nclose Compose\n";
}

// Looks at the first forge request in the dev server's log and checks that its type and index
// stand on that same line, not merely somewhere in the log.
void ExpectActivated(const test_support::TempDir& dir) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::size_t at = server.find("\"msg\":\"CSEqpForgeDataReq\"");
  // Must be fatal: with npos the searches below would start from the end of the log and cut out an
  // unrelated line.
  ASSERT_NE(at, std::string::npos) << server;
  // When the request is on the first line, rfind answers npos and the addition wraps to 0.
  const std::size_t start = server.rfind('\n', at) + 1;
  const std::string line = server.substr(start, server.find('\n', at) - start);
  EXPECT_NE(line.find("type: 17"), std::string::npos) << line;
  EXPECT_NE(line.find("idx: 3"), std::string::npos) << line;
}

TEST(GodPotWalk, HeadlessPositionThreeIsActivated) {
  test_support::TempDir dir;
  // The headless script has the same screenshot step as the window one, so it too needs a path;
  // the temporary directory serves.
  const int code = e2e::PlayInFirstScene(dir, "e2e_growth", "神炉者", Steps(dir.path() / "godpot.png"),
                                         {.scenario = "tools/devserver/scenarios/growth.textproto"});
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectActivated(dir);
}

TEST(GodPotWalk, WindowShowsThePositionRaised) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("godpot_walk.png");
  // Cleared beforehand, so the check at the end cannot be met by a file from an earlier run.
  std::filesystem::remove(shot);
  const int code = e2e::PlayInFirstScene(dir, "e2e_growth", "神炉看客", Steps(shot),
                                         {.scenario = "tools/devserver/scenarios/growth.textproto", .window = true});
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectActivated(dir);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
