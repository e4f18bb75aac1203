// Combat and revive end to end: the combat scenario's monster takes the role's hits, kills the
// role and the revive window's tap brings it back standing on its revive tile.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "pixels.h"
#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

const std::string kScenario = "tools/devserver/scenarios/combat.textproto";

std::string CombatSteps(const std::string& account, const std::string& combat_shot, const std::string& revive_shot) {
  // On a loaded machine the first hits may land while the loading screen still shows: the
  // picture waits for a text with the screen gone.
  return e2e::NewRoleSteps(account, "斗士") +
         "wait scene_main_role\nwait-hidden layout_loading\nwait fight_text\nwait-hidden layout_loading\n"
         "wait fight_text\nsleep 0.2\n" +
         "screenshot " + combat_shot + "\nwait btn_fuhuodian\nsleep 0.3\nscreenshot " + revive_shot +
         "\nclick btn_fuhuodian\nwait-hidden btn_fuhuodian\nwait-log FuhuoCtrl: role revived\n";
}

void ExpectCombatAndRevive(const std::string& client, const std::string& server) {
  // One revive request, of the revive-point kind (1).
  std::size_t reqs = 0;
  for (std::size_t at = server.find("\"msg\":\"CSFuhuoReq\""); at != std::string::npos;
       at = server.find("\"msg\":\"CSFuhuoReq\"", at + 1))
    ++reqs;
  EXPECT_EQ(reqs, 1u) << server;
  EXPECT_NE(server.find("fuhuo_type: 1"), std::string::npos) << server;
  const std::size_t died = client.find("FuhuoCtrl: role died");
  const std::size_t dead = client.find("object 20001 action Dead");
  const std::size_t stand = client.find("object 20001 action Stand", dead == std::string::npos ? 0 : dead);
  const std::size_t revived = client.find("FuhuoCtrl: role revived");
  EXPECT_NE(died, std::string::npos) << client;
  ASSERT_NE(dead, std::string::npos) << client;
  EXPECT_NE(stand, std::string::npos) << client;
  EXPECT_NE(revived, std::string::npos) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(CombatWalk, HeadlessRoleFightsDiesAndRevivesAtTheRevivePoint) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "combat.txt");
    script << CombatSteps("e2e_combat", (dir.path() / "combat.png").string(), (dir.path() / "revive.png").string());
  }
  const int code =
      PlayRoad(dir, "--headless --scenario " + kScenario + " --autopilot " + Quote(dir.path() / "combat.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectCombatAndRevive(client, ReadAll(dir.path() / "devserver.log"));
}

// Pixels that are neither the ground's greens nor black: digits and window art.
int LitPixels(SDL_Surface* png, SDL_Rect box) {
  return e2e::CountPixels(png, box,
                          [](int r, int g, int b) { return r > g + 40 || b > g + 40 || (r > 200 && g > 200); });
}

// In a window under Xvfb: the combat picture holds digits above monster 40002 at (61, 41), and
// the revive picture shows the window in the screen's middle.
TEST(CombatWalk, WindowShowsNumbersOverTheMonsterAndTheReviveWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto combat = e2e::KeptScreenshot("combat.png");
  const auto revive = e2e::KeptScreenshot("revive.png");
  {
    std::ofstream script(dir.path() / "combat.txt");
    script << CombatSteps("e2e_combat", combat.string(), revive.string());
  }
  const int code = PlayRoad(
      dir, "--window --scenario " + kScenario + " --autopilot " + Quote(dir.path() / "combat.txt"), e2e::UnderXvfb());
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectCombatAndRevive(client, ReadAll(dir.path() / "devserver.log"));

  SDL_Surface* png = IMG_Load(combat.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // The monster's feet are one tile right of and one above the role's (568, 360); texts rise from
  // its head up to the top of the picture, at most 190 pixels to either side.
  const SDL_Rect above{568 + 64 - 200, 0, 400, 360 - 32 - 60};
  EXPECT_GE(LitPixels(png, above), 30) << combat;
  SDL_FreeSurface(png);
  png = IMG_Load(revive.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  const SDL_Rect middle{png->w / 2 - 250, png->h / 2 - 150, 500, 300};
  EXPECT_GE(e2e::CountPixels(png, middle, [](int r, int g, int b) { return r + g + b > 60; }), 2000) << revive;
  SDL_FreeSurface(png);
}

}  // namespace
