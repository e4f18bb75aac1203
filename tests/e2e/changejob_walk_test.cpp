// The first job change end to end: on its opening day the window opens on the choice, job 1 is
// chosen through the delayed confirmation, the tasks page follows, and the change request closes
// the window once the server grants the change.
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

constexpr const char* kScenario = "--scenario tools/devserver/scenarios/changejob.textproto ";

std::string ChangeJobSteps(const std::string& account, const std::string& shot2, const std::string& shot3) {
  return e2e::NewRoleSteps(account, "转职") +
         "wait scene_main_role\nwait-hidden layout_loading\n"
         "open FirstChangeJobView\nwait page_2\nscreenshot " +
         shot2 + "\nclick btn_operate\nsleep 3\nclick btn_alert_ok\nwait page_3\nscreenshot " + shot3 +
         "\nclick btn_page3_oper\nclick btn_alert_ok\nwait-hidden page_3\n";
}

void ExpectChangeGranted(const std::string& client, const std::string& server) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::size_t set = server.find("\"msg\":\"CSChangeJobSetReq\"");
  ASSERT_NE(set, std::string::npos) << server;
  EXPECT_NE(server.find("job: 1", set), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"CSChangeJobReq\"", set), std::string::npos) << server;
}

TEST(ChangeJobWalk, HeadlessAJobIsChosenAndTheChangeGranted) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "changejob.txt");
    script << ChangeJobSteps("e2e_changejob", (dir.path() / "jobchange_2.png").string(),
                             (dir.path() / "jobchange_3.png").string());
  }
  const int code =
      PlayRoad(dir, std::string("--headless ") + kScenario + "--autopilot " + Quote(dir.path() / "changejob.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectChangeGranted(client, ReadAll(dir.path() / "devserver.log"));
}

TEST(ChangeJobWalk, WindowShowsTheChoiceAndTheTasks) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto shot2 = e2e::KeptScreenshot("jobchange_2.png");
  const auto shot3 = e2e::KeptScreenshot("jobchange_3.png");
  {
    std::ofstream script(dir.path() / "changejob.txt");
    script << ChangeJobSteps("changejob_watcher", shot2.string(), shot3.string());
  }
  const int code =
      PlayRoad(dir, std::string("--window ") + kScenario + "--autopilot " + Quote(dir.path() / "changejob.txt"),
               e2e::kUnderXvfb);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectChangeGranted(client, ReadAll(dir.path() / "devserver.log"));
  EXPECT_TRUE(std::filesystem::exists(shot2)) << shot2;
  EXPECT_TRUE(std::filesystem::exists(shot3)) << shot3;
}

}  // namespace
