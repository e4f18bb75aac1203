// The primordial-spirit and sword-system windows end to end, headless: the new role enters with
// track 14 unactivated and the talent lines at 0, 3 and 10 (yuanshen.textproto); the door
// activates track 14, the first talent line is activated through its question, and both
// sword-system tabs raise their track once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The dev server's log lines of one request.
std::vector<std::string> Requests(const std::string& log, const std::string& name) {
  std::vector<std::string> out;
  const std::string key = "\"msg\":\"" + name + "\"";
  // Searching on from at + 1 moves past the match just found, so the loop ends once no further key
  // follows.
  for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    // The line starts one past the newline before the match: a newline at 99 gives 100. The log's
    // first line has none before it, so it starts at 0.
    const std::size_t begin = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
    // If the last line has no newline, find gives npos; the length is then still huge, and substr
    // cuts it at the end of the log.
    out.push_back(log.substr(begin, log.find('\n', at) - begin));
  }
  return out;
}

TEST(YuanShenWalk, TheDoorActivatesTrackFourteenAndTheFirstTalentLineIsActivated) {
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("yuanshen_talent.png");
  // The script opens no window before the forge data has arrived. The talent line is clicked,
  // confirmed in the alert and awaited by its new button text, and the first sword-system raise
  // waits for the server's answer before the second tab opens.
  const std::string steps =
      std::string("wait-log recv SCEqpForgeDataIss\n") +
      "on-fail the door did not activate track 14\n"
      "open YuanShenView\nwait btn_active\nclick btn_active\nwait-hidden layout_active\n"
      "on-fail the first talent line was not activated\n"
      "open YuanShenView 2\nwait btn_up2\nclick btn_up2\nwait btn_alert_ok\nclick btn_alert_ok\n"
      "wait-text btn_up2 升 级\nsleep 0.3\nscreenshot " +
      shot.string() +
      "\nclose YuanShenView\n"
      "on-fail the sword-system tabs did not raise\n"
      "open SwordSystemView 1\nwait btn_up15\nclick btn_up15\nwait-log recv SCComposeDataInfoIss\n"
      "open SwordSystemView 2\nwait btn_up16\nclick btn_up16\nsleep 0.5\nclose SwordSystemView\n";
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/yuanshen.textproto";
  const int code = e2e::PlayInFirstScene(dir, "e2e_yuanshen", "元神者", steps, options);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::vector<std::string> raises = Requests(server, "CSComposeUpReq");
  // Each track is raised by one click in the script, so each type must appear in exactly one
  // CSComposeUpReq: 14 from btn_active, 15 and 16 from the two sword-system tabs.
  for (const char* type : {"type: 14", "type: 15", "type: 16"})
    EXPECT_EQ(std::count_if(raises.begin(), raises.end(),
                            [type](const std::string& l) { return l.find(type) != std::string::npos; }),
              1)
        << type << "\n"
        << server;
  const std::vector<std::string> talents = Requests(server, "CSEqpForgeDataReq");
  // An assertion rather than an expectation, because the next lines index talents[0], which does
  // not exist in an empty list.
  ASSERT_EQ(talents.size(), 1u) << server;
  EXPECT_NE(talents[0].find("type: 28"), std::string::npos) << talents[0];
  EXPECT_NE(talents[0].find("idx: 1"), std::string::npos) << talents[0];
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
