// The operated activities end to end: the shipped schedules open on the road's day 3, so the HUD
// shows the operated-activity icon; its tap opens the open-day window listing the open acts with
// the standard-group races folded into one button; the group-order invitation tip goes on a tap.
// Headless, and in a window under Xvfb with screenshots of two tabs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pixels.h"
#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string Steps(const std::string& shots) {
  std::string s =
      "on-fail the HUD shows no operated-activity icon\n"
      "wait icon_OperateActivity\n"
      "click icon_OperateActivity\n"
      "on-fail the experience race's button is not listed\n"
      "wait operact_btn_1\n";
  if (!shots.empty()) s += "screenshot " + shots + "/operate_activity_exp_sports.png\n";
  s += "click operact_btn_1000\n"
       "wait layout_exp_sports_standardgroup\n";
  if (!shots.empty()) s += "screenshot " + shots + "/operate_activity_standard_group.png\n";
  s += "close OperateActivity\n"
       "on-fail the invitation tip never showed\n"
       "wait tip_icon_15\n"
       "click tip_icon_15\n"
       "on-fail the tapped invitation tip stayed\n"
       "wait-hidden tip_icon_15\n"
       "sleep 20\n";  // the treasure drop's free draw falls due and is asked for
  return s;
}

// The act ids of the data requests in the dev server's log, in the order received.
std::vector<int> DataRequests(const std::string& log) {
  std::vector<int> ids;
  std::size_t at = 0;
  while ((at = log.find("\"msg\":\"CSOperateActivityReq\"", at)) != std::string::npos) {
    const std::size_t start = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
    const std::size_t end = log.find('\n', at);
    const std::string line = log.substr(start, end == std::string::npos ? std::string::npos : end - start);
    at = end == std::string::npos ? log.size() : end;
    if (line.find("handle_type: 3") == std::string::npos) continue;
    const std::size_t id = line.find("act_id: ");
    if (id != std::string::npos) ids.push_back(std::stoi(line.substr(id + 8)));
  }
  return ids;
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::vector<int> ids = DataRequests(server);
  ASSERT_FALSE(ids.empty()) << server;
  // The login asks each act once, in ascending act id; the pages the walk opens and the treasure
  // drop's due draw ask again later, so the login's run ends at the first act asked twice.
  std::vector<int> login;
  for (int id : ids) {
    if (std::find(login.begin(), login.end(), id) != login.end()) break;
    login.push_back(id);
  }
  ASSERT_NE(std::find(login.begin(), login.end(), 20), login.end()) << server;
  EXPECT_TRUE(std::is_sorted(login.begin(), login.end())) << server;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 20), 2) << server;
}

const e2e::WalkOptions kOptions{.scenario = "tools/devserver/scenarios/operate_activity.textproto"};

// In a window drawing every frame: each screenshot then follows a drawn frame, so a shot that took
// the last frame drawn instead of drawing its own would miss what its wait just found.
int PlayInWindowDrawingEveryFrame(const test_support::TempDir& dir, const std::string& steps) {
  const std::filesystem::path script = dir.path() / "walk.txt";
  {
    std::ofstream out(script);
    out << e2e::NewRoleSteps("e2e_operact", "活动客") << e2e::kInFirstScene << steps;
  }
  const std::string args =
      "--window --draw-every 1 --scenario " + e2e::Quote(kOptions.scenario) + " --autopilot " + e2e::Quote(script);
  return e2e::PlayRoad(dir, args, e2e::UnderXvfb());
}

// The window's page, a plain brown panel, covers the middle of the shot; the HUD behind the dim
// is green and grey.
void ExpectWindowBodyDrawn(const std::filesystem::path& shot) {
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_TRUE(png) << shot;
  const SDL_Rect page{430, 230, 540, 320};
  const int brown = e2e::CountPixels(png, page, [](int r, int g, int b) { return r > g && g > b && r - b >= 15; });
  EXPECT_GE(brown, page.w * page.h * 9 / 10) << shot << ": the window's body is not drawn";
  SDL_FreeSurface(png);
}

TEST(OperateActivityWalk, HeadlessListsTheActsAndFoldsTheStandardGroup) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "e2e_operact", "活动客", Steps(""), kOptions));
}

TEST(OperateActivityWalk, WindowDrawsTwoTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("operate_activity_exp_sports.png").parent_path();
  ExpectWalked(dir, PlayInWindowDrawingEveryFrame(dir, Steps(shots.string())));
  for (const char* name : {"operate_activity_exp_sports.png", "operate_activity_standard_group.png"})
    ExpectWindowBodyDrawn(shots / name);
}

}  // namespace
