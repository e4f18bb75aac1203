// The recycle window end to end: the road role's five recyclable pieces are offered, switch 1
// chooses the three of class 1, and recycling them leaves the two of class 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The three waits on bagNumText are the checks: 0/5 before anything is chosen, 3/5 after
// checkBox1, and 0/2 once the recycled three are gone. The screenshot stands between the choice
// and the recycling, so it shows the chosen pieces.
std::string RecycleSteps(const std::string& shot) {
  return "open Recycle\n"
         "on-fail the five pieces of the bag are not offered\n"
         "wait-text bagNumText 0/5\n"
         "click checkBox1\n"
         "on-fail switch 1 did not choose the three class-1 pieces\n"
         "wait-text bagNumText 3/5\n"
         "screenshot " +
         shot +
         "\n"
         "click recycleBtn\n"
         "on-fail the recycled pieces did not leave the grid\n"
         "wait-text bagNumText 0/2\n"
         "close Recycle\n";
}

// The scenario path is relative to the source folder, which PlayRoad makes the working directory.
// The entry steps wait for role 20001's log line instead of the default scene_main_role.
e2e::WalkOptions Recycle(bool window) {
  return {
      .scenario = "tools/devserver/scenarios/recycle.textproto", .window = window, .entered = e2e::kRoadRoleInSceneOne};
}

void ExpectThreeSerialsRecycled(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::size_t at = server.find("\"msg\":\"CSEquipRecycle\"");
  ASSERT_NE(at, std::string::npos) << server;
  // When the message is on the log's first line, rfind gives npos, and npos + 1 wraps to 0, the
  // start of the log.
  const std::size_t start = server.rfind('\n', at) + 1;
  const std::string line = server.substr(start, server.find('\n', at) - start);
  // The match must be exact: a fourth piece in the request fails as surely as a missing one.
  EXPECT_EQ(e2e::Count(line, "equip_t"), 3u) << line;
  EXPECT_NE(line.find("recycle_type: 1"), std::string::npos) << line;
}

TEST(RecycleWalk, HeadlessSwitchOneRecyclesTheThreeClassOnePieces) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_recycle", "回收者",
                                         RecycleSteps((dir.path() / "recycle.png").string()), Recycle(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectThreeSerialsRecycled(dir, client);
}

TEST(RecycleWalk, WindowShowsTheChosenPieces) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // KeptScreenshot removes an older picture, so the existence check at the end can pass only on
  // one taken by this run.
  const auto shot = e2e::KeptScreenshot("recycle_window.png");
  const int code = e2e::PlayInFirstScene(dir, "recycle_watcher", "回收者", RecycleSteps(shot.string()), Recycle(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectThreeSerialsRecycled(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
