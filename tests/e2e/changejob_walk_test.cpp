// The first job change end to end: on its opening day the window opens on the choice, job 1 is
// chosen through the delayed confirmation, the tasks page follows, and the change request closes
// the window once the server grants the change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Both tests play the script from ChangeJobSteps against this scenario, then give the client's and
// the server's logs to ExpectChangeGranted. The script drives the window from the choice to the
// grant, and the log check proves that the server received the two requests in that order. The
// window run also checks that both pictures were written.
constexpr const char* kScenario = "tools/devserver/scenarios/changejob.textproto";

// The same btn_alert_ok confirms twice. The first confirmation is delayed, so the sleep comes
// before its tap; the second is tapped at once. The last wait ends only when page_3 is gone.
std::string ChangeJobSteps(const std::string& shot2, const std::string& shot3) {
  return "open FirstChangeJobView\nwait page_2\nscreenshot " + shot2 +
         "\nclick btn_operate\nsleep 3\nclick btn_alert_ok\nwait page_3\nscreenshot " + shot3 +
         "\nclick btn_page3_oper\nclick btn_alert_ok\nwait-hidden page_3\n";
}

void ExpectChangeGranted(const std::string& client, const std::string& server) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  // The position of the choice is the starting point for the searches below, so a change request
  // logged before it does not count. The closing quote in the pattern keeps CSChangeJobReq and
  // CSChangeJobSetReq apart.
  const std::size_t set = server.find("\"msg\":\"CSChangeJobSetReq\"");
  ASSERT_NE(set, std::string::npos) << server;
  EXPECT_NE(server.find("job: 1", set), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"CSChangeJobReq\"", set), std::string::npos) << server;
}

TEST(ChangeJobWalk, HeadlessAJobIsChosenAndTheChangeGranted) {
  test_support::TempDir dir;
  // Only the scenario is set here; the window option keeps its default.
  const int code = e2e::PlayInFirstScene(
      dir, "e2e_changejob", "转职",
      ChangeJobSteps((dir.path() / "jobchange_2.png").string(), (dir.path() / "jobchange_3.png").string()),
      {.scenario = kScenario});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectChangeGranted(client, ReadAll(dir.path() / "devserver.log"));
}

TEST(ChangeJobWalk, WindowShowsTheChoiceAndTheTasks) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot2 = e2e::KeptScreenshot("jobchange_2.png");
  const auto shot3 = e2e::KeptScreenshot("jobchange_3.png");
  const int code = e2e::PlayInFirstScene(dir, "e2e_changejob", "转职", ChangeJobSteps(shot2.string(), shot3.string()),
                                         {.scenario = kScenario, .window = true});
  const std::string client = ReadAll(dir.path() / "client.log");
  // This assertion stands in the test body, so a failed run stops here, before the logs and
  // pictures are judged.
  ASSERT_EQ(code, 0) << client;
  ExpectChangeGranted(client, ReadAll(dir.path() / "devserver.log"));
  EXPECT_TRUE(std::filesystem::exists(shot2)) << shot2;
  EXPECT_TRUE(std::filesystem::exists(shot3)) << shot3;
}

}  // namespace
