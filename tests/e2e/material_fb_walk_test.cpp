// The material dungeons end to end: the list, an entry whose run ends 2 s later with the clear
// award, the free claim that brings the role back to the first scene, a sweep with its result,
// and the lucky dial with its pool and a turn asked. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Builds the autopilot script, one command per line, with the four screenshot paths spliced in
// after their "screenshot " commands. All four parameters are plain strings, so swapping two still
// compiles and only puts a picture under the wrong name. The order matters: the list is opened
// again for the sweep, and it closes only after btn_rotate shows, because btn_open_dial is pressed
// from it. The last wait-log holds the script until the client logs the dial request, which
// ExpectWalked then looks for on the server's side.
std::string Steps(const std::string& list, const std::string& award, const std::string& sweep,
                  const std::string& dial) {
  return "open MaterialFbList\n"
         "on-fail the material dungeon list did not open\n"
         "wait btn_enter\n"
         "sleep 1\n"
         "screenshot " +
         list +
         "\n"
         "click btn_enter\n"
         "on-fail the finished run opened no clear award\n"
         "wait btn_free\n"
         "sleep 1\n"
         "screenshot " +
         award +
         "\n"
         "click btn_free\n"
         "on-fail the scene change did not close the clear award\n"
         "wait-hidden btn_free\n"
         "open MaterialFbList\n"
         "click btn_sweep\n"
         "on-fail the sweep listed nothing\n"
         "wait sweep_award_cell_1\n"
         "sleep 1\n"
         "screenshot " +
         sweep +
         "\n"
         "close FubenAwardsResult2\n"
         "click btn_open_dial\n"
         "on-fail the list's dial button opened no dial\n"
         "wait btn_rotate\n"
         "close MaterialFbList\n"
         "on-fail the dial showed no award of its pool\n"
         "wait rp_item_8\n"
         "wait btn_rotate\n"
         "sleep 1\n"
         "screenshot " +
         dial +
         "\n"
         "click btn_rotate\n"
         "on-fail the dial's button asked the server for no turn\n"
         "wait-log send CSMaterialFbRotateOperReq\n"
         "close MaterialRotate\n";
}

// Checks the exit code first, then what reached the server. A failed ASSERT_EQ returns from this
// helper alone, so the calling test carries on after it.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The count is exact: one click on btn_free must leave two claims in the log, so 1 fails as well
  // as 3. The quotes around the name keep a longer message name from being counted.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSFbActFetchAward\""), 2u)
      << "the button's claim and the one of the close on the scene change\n"
      << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSSweepMaterialFbReq\""), 1u) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSMaterialFbRotateOperReq", {"type: 1"})) << "the dial's turn\n" << server;
}

// Both tests share one scenario and differ only in the window flag; the remaining fields keep
// their WalkOptions defaults.
e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/fuben.textproto";
  o.window = window;
  return o;
}

TEST(MaterialFbWalk, HeadlessEnterClaimSweepAndTurnTheDial) {
  test_support::TempDir dir;
  // Names a file inside the temporary directory, which must outlive the walk.
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code =
      e2e::PlayInFirstScene(dir, "material_walker", "材料行者",
                            Steps(p("list.png"), p("award.png"), p("sweep.png"), p("dial.png")), Options(false));
  ExpectWalked(dir, code);
}

TEST(MaterialFbWalk, WindowDrawsTheListTheClearAwardTheSweepResultAndTheDial) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto list = e2e::KeptScreenshot("material_fb_list.png");
  const auto award = e2e::KeptScreenshot("fuben_award_result_one.png");
  const auto sweep = e2e::KeptScreenshot("fuben_award_result_two.png");
  const auto dial = e2e::KeptScreenshot("material_fb_dial.png");
  const int code =
      e2e::PlayInFirstScene(dir, "material_watcher", "材料观者",
                            Steps(list.string(), award.string(), sweep.string(), dial.string()), Options(true));
  ExpectWalked(dir, code);
  // Runs even when ExpectWalked has failed, so a broken walk also reports which pictures are
  // absent.
  for (const auto& shot : {list, award, sweep, dial}) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
