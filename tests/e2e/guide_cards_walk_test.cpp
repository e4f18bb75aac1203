// The movie guide and the quick-equip card end to end. The movie-guide scenario starts guide 1
// 3 s after the road role enters; three taps on the overlay play its three lines, the overlay
// goes, and the dev server hears the end of guide 1 once. The quick-equip scenario drops a weapon
// better than the worn one into the bag; the card offers it and, untouched, puts it on after 4 s,
// which the dev server hears once as CSTakeOnEquip.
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

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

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
std::string Walk(const test_support::TempDir& dir, const std::string& scenario, const std::string& steps, bool window) {
  {
    std::ofstream script(dir.path() / "walk.txt");
    script << steps;
  }
  const std::string args = std::string(window ? "--window" : "--headless") + " --scenario " + scenario +
                           " --autopilot " + Quote(dir.path() / "walk.txt");
  const int code = window ? PlayRoad(dir, args, e2e::kUnderXvfb) : PlayRoad(dir, args);
  const std::string client = ReadAll(dir.path() / "client.log");
  EXPECT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  return client;
}

bool NoXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") != 0; }

// ---- the movie guide ----

const std::string kMovieScenario = "tools/devserver/scenarios/movie_guide.textproto";

std::string MovieSteps(const std::string& account, const std::string& shot) {
  return e2e::NewRoleSteps(account, "看戏") +
         "wait scene_main_role\nwait-hidden layout_loading\n"
         "on-fail the server's movie guide never showed\nwait movie_guide_click_layer\nsleep 0.3\n"
         "screenshot " +
         shot +
         "\nclick movie_guide_click_layer\nsleep 0.3\nclick movie_guide_click_layer\nsleep 0.3\n"
         "click movie_guide_click_layer\non-fail the overlay stayed after the last line\n"
         "wait-hidden movie_guide\n";
}

TEST(MovieGuideWalk, HeadlessThreeTapsPlayTheGuideAndTheServerHearsItsEndOnce) {
  test_support::TempDir dir;
  Walk(dir, kMovieScenario, MovieSteps("e2e_movie", (dir.path() / "movie_guide.png").string()), false);
  EXPECT_NE(OnlyLineOf(dir, "CSEndMovieGuideReq").find("guide_id: 1"), std::string::npos);
}

TEST(MovieGuideWalk, WindowShowsTheLetterboxedGuide) {
  if (NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("movie_guide.png");
  Walk(dir, kMovieScenario, MovieSteps("movie_watcher", shot.string()), true);
  EXPECT_NE(OnlyLineOf(dir, "CSEndMovieGuideReq").find("guide_id: 1"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

// ---- the quick-equip card ----

const std::string kEquipScenario = "tools/devserver/scenarios/quick_equip.textproto";

std::string EquipSteps(const std::string& account, const std::string& shot) {
  return e2e::NewRoleSteps(account, "换装") +
         "wait scene_main_role\nwait-hidden layout_loading\n"
         "on-fail the better weapon brought no card\nwait btn_equip\nsleep 0.3\nscreenshot " +
         shot + "\non-fail the card did not act by itself\nwait-hidden btn_equip\n";
}

TEST(QuickEquipWalk, HeadlessTheCardPutsTheBetterWeaponOnByItself) {
  test_support::TempDir dir;
  Walk(dir, kEquipScenario, EquipSteps("e2e_quick_equip", (dir.path() / "key_equip.png").string()), false);
  EXPECT_NE(OnlyLineOf(dir, "CSTakeOnEquip").find("date: 9"), std::string::npos);
}

TEST(QuickEquipWalk, WindowShowsTheCard) {
  if (NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("key_equip.png");
  Walk(dir, kEquipScenario, EquipSteps("quick_equip_watcher", shot.string()), true);
  EXPECT_NE(OnlyLineOf(dir, "CSTakeOnEquip").find("date: 9"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
