// The double knife end to end, headless: the road's role enters with track 12 at step 1 star 3
// and one unit of its star item (growth_artifact.textproto); a raise on the double-knife page is
// answered with star 4, the show switch is sent, and the thirteenth track is activated on its
// own page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// The dev server's log line of the n-th message of that name (from 0), or "".
std::string LogLine(const std::string& log, const std::string& msg, int n) {
  const std::string key = "\"msg\":\"" + msg + "\"";
  std::size_t at = log.find(key);
  for (; at != std::string::npos && n > 0; --n) at = log.find(key, at + 1);
  if (at == std::string::npos) return "";
  const std::size_t nl = log.rfind('\n', at);
  const std::size_t begin = nl == std::string::npos ? 0 : nl + 1;
  return log.substr(begin, log.find('\n', at) - begin);
}

TEST(DoubleKnifeWalk, AStarOnTrackTwelveTheShowSwitchAndTrackThirteensActivation) {
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("double_knife_walk.png");
  {
    std::ofstream script(dir.path() / "double_knife.txt");
    script << e2e::NewRoleSteps("e2e_growth_artifact", "双刀者") << e2e::kInFirstScene
           << "wait-log recv SCComposeDataInfoIss\n"
           << "on-fail the double-knife page did not show its star cost\n"
           << "open Artifact 4\nwait btn_up5\nwait-text txt_cost_5 1/3\n"
           << "on-fail the raise was not answered with star 4\n"
           << "click btn_up5\nwait-text txt_cost_5 1/4\nscreenshot " << shot.string() << "\n"
           << "click img_check5\n"
           << "on-fail the thirteenth track was not activated\n"
           << "open Artifact 6\nwait btn_up6\nclick btn_up6\nwait-hidden txt_not_active_6\n"
           << "close Artifact\n";
  }
  const int code = PlayRoad(dir,
                            "--headless --scenario tools/devserver/scenarios/growth_artifact.textproto --scenario "
                            "tools/devserver/scenarios/compose.textproto --autopilot " +
                                Quote(dir.path() / "double_knife.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::string first = LogLine(server, "CSComposeUpReq", 0);
  const std::string second = LogLine(server, "CSComposeUpReq", 1);
  EXPECT_NE(first.find("type: 12"), std::string::npos) << server;
  EXPECT_NE(second.find("type: 13"), std::string::npos) << server;
  EXPECT_EQ(LogLine(server, "CSComposeUpReq", 2), "") << "one raise each";
  EXPECT_NE(LogLine(server, "CSComposeBarUpReq", 0).find("type: 12"), std::string::npos) << server;
  EXPECT_NE(LogLine(server, "CSSetRoleDoubleKnifeShowReq", 0), "") << server;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
