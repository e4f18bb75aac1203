// The level trial end to end: its row of the daily activities opens the entry window (GradeTestView), over to the
// sweep window (GradeTestSweepView) and back, entering the trial scene with its guard panel
// (GradeTestFightView), the result (GradeTestResultView) two seconds later and the plain claim that
// takes the role back to the first scene, where the panel goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The walk goes from entry to sweep window and back, then into the trial, and each window is
// recognised by a control awaited before its picture. btn_flush_monster stands for the guard panel
// twice: it is awaited on entering and must be hidden after the claim. Without the first wait, the
// last one could pass though the panel had never shown.
std::string GradeTestSteps(const std::filesystem::path& shots) {
  // The short sleep is part of every picture here, so the steps below need none of their own.
  auto shot = [&](const char* name) { return "sleep 0.3\nscreenshot " + (shots / name).string() + "\n"; };
  return "open Activity\n"
         "on-fail the daily activities show no level trial row\n"
         "wait act_row_109/btn_join\n"
         "click act_row_109/btn_join\n"
         "on-fail the trial's row opened no entry window\n"
         "wait btn_quick\n"
         "wait-log recv SCGradeTestDataResp\n" +
         shot("grade_test_entry.png") +
         "click btn_quick\n"
         "on-fail the sweep window listed no sweep rows\n"
         "wait sweep_item_3\n" +
         shot("grade_test_sweep.png") +
         "click btn_return\n"
         "on-fail the return button did not lead back to the entry window\n"
         "wait btn_enter\n"
         "click btn_enter\n"
         "on-fail the trial scene showed no guard panel\n"
         "wait btn_flush_monster\n"
         "wait-log recv SCGuardDataResp\n" +
         shot("grade_test_fight.png") +
         "on-fail the trial's result never showed\n"
         "wait btn_get\n" +
         shot("grade_test_result.png") +
         "click btn_get\n"
         "on-fail leaving the trial kept the guard panel\n"
         "wait-hidden btn_flush_monster\n";
}

// One place for the scenario path, so the headless and the window test differ only in the window
// flag.
e2e::WalkOptions GradeTest(bool window) {
  return {.scenario = "tools/devserver/scenarios/grade_test.textproto", .window = window};
}

// The three requests mark the stages of the walk: asking for the trial's data, entering its map
// and claiming the result. They are searched one by one, so their order in the log is not checked.
void ExpectTheTrialPlayed(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* msg : {"CSGradeTestDataReq", "CSEnterMapReq", "CSMultGetReq"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
  // The expectation is turned round: npos means the request is absent. The script opens the sweep
  // window only to look at it, and this catches a client that sends a sweep merely for visiting or
  // leaving it.
  EXPECT_EQ(server.find("\"msg\":\"CSGradeTestSweepReq\""), std::string::npos) << server;
}

TEST(GradeTestWalk, HeadlessEntersTheTrialAndClaimsItsResult) {
  test_support::TempDir dir;
  // The pictures go to the test's temporary directory, and this test does not look at them.
  const int code = e2e::PlayInFirstScene(dir, "e2e_grade_test", "试炼者", GradeTestSteps(dir.path()), GradeTest(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheTrialPlayed(dir, client);
}

TEST(GradeTestWalk, WindowShowsTheThreeWindowsAndThePanel) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Four pictures share this directory, and the names in the loop below must match those the
  // script uses.
  const std::filesystem::path shots = e2e::KeptScreenshot("grade_test_entry.png").parent_path();
  const int code = e2e::PlayInFirstScene(dir, "grade_test_watcher", "试炼者", GradeTestSteps(shots), GradeTest(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  // A failed walk ends the test here, before missing requests and pictures add failures of their
  // own.
  ASSERT_EQ(code, 0) << client;
  ExpectTheTrialPlayed(dir, client);
  for (const char* name :
       {"grade_test_entry.png", "grade_test_sweep.png", "grade_test_fight.png", "grade_test_result.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
