// The ranking window end to end: the battle tab lists the dev server's three players, shows the
// role's own place and inspects the first player; every other tab opens and is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// The trailing space matters: the mode flag is appended directly behind this text.
constexpr const char* kScenario = "--scenario tools/devserver/scenarios/rankings.textproto ";

// Tab number and screenshot name, after the battle tab.
const std::vector<std::pair<int, std::string>> kOtherTabs = {{1, "ranking_top_man.png"},
                                                             {2, "ranking_level.png"},
                                                             {4, "ranking_wing.png"},
                                                             {5, "ranking_honor.png"},
                                                             {6, "ranking_juewei.png"}};

// Builds the autopilot script: a new role enters the scene, the loading layout hides, and the
// battle ranking is opened as tab 3, which is why kOtherTabs has no 3. Each on-fail line gives the
// message for the waits after it.
std::string Steps(const std::string& account, const std::filesystem::path& shots) {
  std::string s = e2e::NewRoleSteps(account, "观榜") + "wait scene_main_role\nwait-hidden layout_loading\n";
  s += "open RankingList 3\n";
  s += "on-fail the battle ranking never listed the server's first player\n";
  s += "wait-text-in ranking_row_1 s1.榜首\n";
  s += "on-fail the own place never showed\n";
  s += "wait-text txt_my_ranking 7\n";
  s += "wait-log RankingListView: equipment of s1.榜首\n";
  s += "sleep 0.3\nscreenshot " + (shots / "ranking_battle.png").string() + "\n";
  // The pair {4, "ranking_wing.png"} becomes "open RankingList 4", a half-second sleep and a
  // screenshot to that name under shots. The window isn't closed between tabs, only after the last
  // one.
  for (const auto& [tab, name] : kOtherTabs) {
    s += "open RankingList " + std::to_string(tab) + "\nsleep 0.5\nscreenshot " + (shots / name).string() + "\n";
  }
  s += "close RankingList\n";
  return s;
}

// The page ids the client asked of one ranking type, from the dev server's log.
std::vector<int> AskedPages(const std::string& server_log, int type) {
  std::vector<int> pages;
  std::istringstream in(server_log);
  for (std::string line; std::getline(in, line);) {
    // With exceptions turned off, a line that isn't JSON yields a discarded value; is_object is
    // false for it, so the line is skipped instead of ending the test.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || j.value("dir", "") != "in" || j.value("msg", "") != "CSRankingListDataReq") continue;
    const std::string fields = j.value("fields", "");
    if (fields.find("rankinglist_type: " + std::to_string(type)) == std::string::npos) continue;
    const auto at = fields.find("rankinglist_page_id: ");
    // 21 is the length of "rankinglist_page_id: ", so atoi starts at the digits and stops after
    // them: "rankinglist_page_id: 2" gives 2. A request whose text lacks the field is recorded as
    // page 0.
    pages.push_back(at == std::string::npos ? 0 : std::atoi(fields.c_str() + at + 21));
  }
  return pages;
}

void ExpectWalked(const test_support::TempDir& dir, int code, const std::filesystem::path& shots) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The whole sequence is compared, so pages 1 and 2 must be asked once each and in that order; a
  // repeat or a third page fails.
  EXPECT_EQ(AskedPages(server, 1), (std::vector<int>{1, 2})) << server;
  EXPECT_NE(server.find("\"msg\":\"CSGetOutLinePlayerInfo\""), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"CSMyselfRankingListDataReq\""), std::string::npos) << server;
  for (const char* name : {"ranking_battle.png", "ranking_top_man.png", "ranking_level.png", "ranking_wing.png",
                           "ranking_honor.png", "ranking_juewei.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

TEST(RankingWalk, HeadlessTheBattleRankingListsInspectsAndShowsTheOwnPlace) {
  test_support::TempDir dir;
  {
    // The inner block closes the stream, which flushes the script to disk before the client is
    // started to read it.
    std::ofstream script(dir.path() / "ranking.txt");
    script << Steps("e2e_ranking", dir.path());
  }
  const int code =
      PlayRoad(dir, std::string(kScenario) + "--headless --autopilot " + Quote(dir.path() / "ranking.txt"));
  ExpectWalked(dir, code, dir.path());
}

TEST(RankingWalk, WindowShowsEveryRankingTab) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shots = e2e::KeptScreenshot("ranking_battle.png").parent_path();
  // The returned paths are dropped here, since the folder was already taken from the battle
  // picture's path and the steps join the names to it.
  for (const auto& [tab, name] : kOtherTabs) e2e::KeptScreenshot(name);
  {
    std::ofstream script(dir.path() / "ranking.txt");
    script << Steps("ranking_watcher", shots);
  }
  const int code = PlayRoad(dir, std::string(kScenario) + "--window --autopilot " + Quote(dir.path() / "ranking.txt"),
                            e2e::UnderXvfb());
  ExpectWalked(dir, code, shots);
}

}  // namespace
