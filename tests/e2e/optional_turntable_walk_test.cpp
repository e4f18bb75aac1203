// The pick-your-prizes turntable end to end (tools/walks/optional_turntable.walk and
// optional_turntable_pick.walk): the wheel's draw and skip, then the selection panel's taps, long
// press and pop-up; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// The exit code and the done line are checked with EXPECT because ASSERT macros can only be used
// in a function returning void. After a failed walk the server log is still returned, so the
// caller's checks on it report as well.
std::string Walked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  EXPECT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  return ReadAll(dir.path() / "devserver.log");
}

// Lines of the dev server's log for that message and op type.
std::size_t Ops(const std::string& server, const std::string& msg, int op) {
  std::size_t n = 0;
  const std::string key = "\"msg\":\"" + msg + "\"";
  // Each hit is a quoted message name inside a log line; the search then moves on by one
  // character, so the next hit is a later entry.
  for (std::size_t at = server.find(key); at != std::string::npos; at = server.find(key, at + 1)) {
    // The hit is widened to its whole line. On the first line rfind finds no newline, and npos + 1
    // wraps to 0, the start of the log; on a last line without a newline substr stops at the end
    // of the text.
    const std::size_t begin = server.rfind('\n', at) + 1;
    const std::string line = server.substr(begin, server.find('\n', at) - begin);
    if (line.find("op_type: " + std::to_string(op)) != std::string::npos) ++n;
  }
  return n;
}

void ExpectWheel(const std::string& server) {
  // Both counts are exact: one request with op_type 1 and one with op_type 2, so a repeated draw
  // or a second skip fails the test.
  EXPECT_EQ(Ops(server, "CSOptionalTurntableGetAwardReq", 1), 1u) << server;
  EXPECT_EQ(Ops(server, "CSOptionalTurntableGetAwardReq", 2), 1u) << "the skip alone ends the draw";
}

void ExpectPick(const std::string& server) {
  // Ten picks must each send one op_type 1 request; the next check then looks for one of them by
  // its level type and award index.
  EXPECT_EQ(Ops(server, "CSOptionalTurntableOpReq", 1), 10u) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOptionalTurntableOpReq", {"op_type: 1", "level_type: 2", "award_idx: 7"}));
}

TEST(OptionalTurntableWalk, HeadlessDrawsAndSkipsTheSpin) {
  test_support::TempDir dir;
  ExpectWheel(Walked(dir, e2e::PlayWalk(dir, "optional_turntable")));
}

TEST(OptionalTurntableWalk, HeadlessPicksTenPrizesAndOpensTheTipAndThePopUp) {
  test_support::TempDir dir;
  ExpectPick(Walked(dir, e2e::PlayWalk(dir, "optional_turntable_pick")));
}

TEST(OptionalTurntableWalk, WindowDrawsTheWheelThePanelAndThePopUp) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path shots = e2e::KeptScreenshot("road_optional_turntable_wheel.png").parent_path();
  // Files kept from an earlier run are removed first, so the existence checks at the end can't
  // pass on old pictures of the panel or the pop-up.
  for (const char* name : {"road_optional_turntable_panel.png", "road_optional_turntable_popup.png"})
    std::filesystem::remove(shots / name);
  {
    // Each of the two walks gets its own directory, so its logs, and the exact counts taken from
    // them, hold one run alone.
    test_support::TempDir dir;
    ExpectWheel(Walked(dir, e2e::PlayWalk(dir, "optional_turntable", {.window = true, .shots = shots})));
    EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
  }
  {
    test_support::TempDir dir;
    ExpectPick(Walked(dir, e2e::PlayWalk(dir, "optional_turntable_pick", {.window = true, .shots = shots})));
    EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
  }
  for (const char* name :
       {"road_optional_turntable_wheel.png", "road_optional_turntable_panel.png", "road_optional_turntable_popup.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
