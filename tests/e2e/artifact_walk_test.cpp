// The artifact window end to end, headless: the road's role enters with track 1 unactivated and
// track 2 at its last star (artifact.textproto); the door slides open and activates track 1, and
// a raise of track 2 answered with its next step opens the step-up pop-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

TEST(ArtifactWalk, TheDoorActivatesTrackOneAndTrackTwosNextStepPopsUp) {
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("artifact_up_success.png");
  {
    // The inner braces close the stream, which flushes the script to disk before PlayRoad hands
    // its path to the client.
    std::ofstream script(dir.path() / "artifact.txt");
    // The script waits for the compose data to arrive before it opens the window. Track 1 is
    // activated first and track 2 raised second, and the checks on raises below rely on that
    // order.
    script << e2e::NewRoleSteps("e2e_artifact", "神器者") << e2e::kInFirstScene
           << "wait-log recv SCComposeDataInfoIss\n"
           << "on-fail the door did not open track 1\n"
           << "open Artifact\nwait btn_active\nclick btn_active\nwait-hidden layout_active\n"
           << "on-fail track 2's next step opened no pop-up\n"
           << "open Artifact 2\nwait btn_up2\nclick btn_up2\nwait btn_close\nsleep 0.3\n"
           << "screenshot " << shot.string() << "\nclick btn_close\nclose Artifact\n";
  }
  const int code = PlayRoad(dir,
                            "--headless --scenario tools/devserver/scenarios/artifact.textproto --scenario "
                            "tools/devserver/scenarios/compose.textproto --autopilot " +
                                Quote(dir.path() / "artifact.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  std::vector<std::string> raises;
  // Collects the whole log line around each raise request. Searching on from at + 1 steps past the
  // match just found, so the loop ends.
  for (std::size_t at = server.find("\"msg\":\"CSComposeUpReq\""); at != std::string::npos;
       at = server.find("\"msg\":\"CSComposeUpReq\"", at + 1)) {
    // A match on the first line has no newline before it and starts at 0. With newlines at 39 and
    // 90 and a match at 50, begin is 40 and the length 50, so both newlines stay out. On an
    // unfinished last line substr stops at the end of the log.
    const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
    raises.push_back(server.substr(begin, server.find('\n', at) - begin));
  }
  // Has to be an ASSERT, since raises[0] and raises[1] are read next.
  ASSERT_EQ(raises.size(), 2u) << server;
  EXPECT_NE(raises[0].find("type: 1"), std::string::npos) << raises[0];
  EXPECT_NE(raises[1].find("type: 2"), std::string::npos) << raises[1];
  for (const std::string& line : raises) EXPECT_EQ(line.find("onekey"), std::string::npos) << line;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
