// The compose window end to end, headless: the road role enters with track 5 at step 1 star 1
// and 100 soul (compose.textproto); one raise answers star 2 with 80 soul left, which the cost
// line shows, and the window is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// Writes its own autopilot script, plays it headless against two scenarios, and then checks the
// result from three sides: the client's exit code and log, the single raise request in the
// server's log, and the picture on disk. The script waits for the compose data before it opens the
// window, and for the new cost text before it takes the picture.
TEST(ComposeWindowWalk, OneRaiseShowsTheSoulLeft) {
  test_support::TempDir dir;
  const std::filesystem::path shot = dir.path() / "compose.png";
  {
    // The enclosing block closes the stream, which flushes the script to disk before PlayRoad
    // hands its path to the client.
    std::ofstream script(dir.path() / "compose.txt");
    script << e2e::NewRoleSteps("e2e_compose", "合成者") << e2e::kInFirstScene << "wait-log recv SCComposeDataInfoIss\n"
           << "open Compose\nwait btn_compose_uplv\n"
           << "on-fail the window did not show the role's soul against the next star\n"
           << "wait-text txt_compose_cost 血符精华: 100/20\n"
           << "click btn_compose_uplv\n"
           << "on-fail the raise's answer did not reach the cost line\n"
           << "wait-text txt_compose_cost 血符精华: 80/20\n"
           << "sleep 0.3\nscreenshot " << shot.string() << "\nclose Compose\n";
  }
  const int code = PlayRoad(dir,
                            "--headless --scenario tools/devserver/scenarios/compose_window.textproto "
                            "--scenario tools/devserver/scenarios/compose.textproto --autopilot " +
                                Quote(dir.path() / "compose.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(Count(server, "\"msg\":\"CSComposeUpReq\""), 1u) << server;
  const std::size_t at = server.find("\"msg\":\"CSComposeUpReq\"");
  ASSERT_NE(at, std::string::npos);
  // Cuts out the one log line that holds the request, so the field checks cannot match another
  // message. With a newline at 99 before the match, begin is 100; with none, the line starts at 0.
  // If no newline follows, substr stops at the end of the log.
  const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
  const std::string line = server.substr(begin, server.find('\n', at) - begin);
  EXPECT_NE(line.find("type: 5"), std::string::npos) << line;
  EXPECT_EQ(line.find("onekey:"), std::string::npos) << "onekey 0: " << line;
  EXPECT_EQ(line.find("is_use_diamond:"), std::string::npos) << "is_use_diamond 0: " << line;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
