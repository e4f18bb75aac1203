// The movie guide and the quick-equip card end to end. The movie-guide scenario starts guide 1
// 3 s after the road role enters; three taps on the overlay play its three lines, the overlay
// goes, and the dev server hears the end of guide 1 once. The quick-equip scenario drops a weapon
// better than the worn one into the bag; the card offers it and, untouched, puts it on after 4 s,
// which the dev server hears once as CSTakeOnEquip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::ReadAll;

// The one line of the dev server's log with the client message, which must come exactly once.
std::string OnlyLineOf(const test_support::TempDir& dir, const std::string& msg) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::string key = "\"msg\":\"" + msg + "\"";
  EXPECT_EQ(Count(server, key), 1u) << server;
  const std::size_t at = server.find(key);
  if (at == std::string::npos) return {};
  const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
  return server.substr(begin, server.find('\n', at) - begin);
}

// Plays the walk headless, or in a window under Xvfb with the screenshot kept; answers the
// client's log and fails the test on a non-zero exit.
std::string Walk(const test_support::TempDir& dir, const std::string& scenario, const std::string& account,
                 const std::string& role_name, const std::string& steps, bool window) {
  const int code = e2e::PlayInFirstScene(dir, account, role_name, steps, {.scenario = scenario, .window = window});
  const std::string client = ReadAll(dir.path() / "client.log");
  EXPECT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  return client;
}

// ---- the movie guide ----

const std::string kMovieScenario = "tools/devserver/scenarios/movie_guide.textproto";

std::string MovieSteps(const std::string& shot) {
  return "on-fail the server's movie guide never showed\nwait movie_guide_click_layer\nsleep 0.3\n"
         "screenshot " +
         shot +
         "\nclick movie_guide_click_layer\nsleep 0.3\nclick movie_guide_click_layer\nsleep 0.3\n"
         "click movie_guide_click_layer\non-fail the overlay stayed after the last line\n"
         "wait-hidden movie_guide\n";
}

TEST(MovieGuideWalk, HeadlessThreeTapsPlayTheGuideAndTheServerHearsItsEndOnce) {
  test_support::TempDir dir;
  Walk(dir, kMovieScenario, "e2e_movie", "看戏", MovieSteps((dir.path() / "movie_guide.png").string()), false);
  EXPECT_NE(OnlyLineOf(dir, "CSEndMovieGuideReq").find("guide_id: 1"), std::string::npos);
}

TEST(MovieGuideWalk, WindowShowsTheLetterboxedGuide) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("movie_guide.png");
  Walk(dir, kMovieScenario, "movie_watcher", "看戏", MovieSteps(shot.string()), true);
  EXPECT_NE(OnlyLineOf(dir, "CSEndMovieGuideReq").find("guide_id: 1"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

// ---- the quick-equip card ----

const std::string kEquipScenario = "tools/devserver/scenarios/quick_equip.textproto";

std::string EquipSteps(const std::string& shot) {
  return "on-fail the better weapon brought no card\nwait btn_equip\nsleep 0.3\nscreenshot " + shot +
         "\non-fail the card did not act by itself\nwait-hidden btn_equip\n";
}

TEST(QuickEquipWalk, HeadlessTheCardPutsTheBetterWeaponOnByItself) {
  test_support::TempDir dir;
  Walk(dir, kEquipScenario, "e2e_quick_equip", "换装", EquipSteps((dir.path() / "key_equip.png").string()), false);
  EXPECT_NE(OnlyLineOf(dir, "CSTakeOnEquip").find("date: 9"), std::string::npos);
}

TEST(QuickEquipWalk, WindowShowsTheCard) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("key_equip.png");
  Walk(dir, kEquipScenario, "e2e_quick_equip", "换装", EquipSteps(shot.string()), true);
  EXPECT_NE(OnlyLineOf(dir, "CSTakeOnEquip").find("date: 9"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
