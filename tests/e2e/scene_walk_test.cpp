// The scene around the road's role end to end: the dev server's scene scenario pushes a player,
// a monster and an NPC into the first scene, walks two of them, kills the monster and takes both
// away; the real client draws and follows them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pixels.h"
#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// Pixels of a figure in a box (top-left origin): skin, cloth and monster hide are redder or
// bluer than green, the ground's walkable and blocked tiles are neither.
int FigurePixels(SDL_Surface* png, SDL_Rect box) {
  return e2e::CountPixels(png, box, [](int r, int g, int b) { return r > g + 25 || b > g + 25; });
}

// The camera centres 40 pixels above the main role's feet, on (60, 40) of map 1; a tile is
// 64 x 32 pixels and world y grows upwards. The box holds the figure standing on the tile.
SDL_Rect FigureOn(int x, int y) {
  const int feet_x = 568 + (x - 60) * 64;
  const int feet_y = 360 - (y - 40) * 32;
  return SDL_Rect{feet_x - 25, feet_y - 80, 50, 70};
}

// The box of a figure anywhere on its walk along row y from x0 to x1: on a loaded machine the
// picture may come after the walk began.
SDL_Rect FigureAlong(int x0, int x1, int y) {
  const SDL_Rect a = FigureOn(std::min(x0, x1), y);
  const SDL_Rect b = FigureOn(std::max(x0, x1), y);
  return SDL_Rect{a.x, a.y, b.x + b.w - a.x, a.h};
}

void ExpectFiguresOnMapOne(const std::filesystem::path& file) {
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << file << ": " << IMG_GetError();
  ASSERT_EQ(png->w, 1136);
  ASSERT_EQ(png->h, 640);
  const struct {
    const char* who;
    SDL_Rect box;
    bool figure;
  } boxes[] = {
      {"the main role", FigureOn(60, 40), true},
      {"player 30001", FigureAlong(62, 66, 40), true},
      {"monster 40001", FigureAlong(58, 56, 44), true},
      // Below and left of the role: the HUD's skill cells cover the ground further right.
      {"open ground", FigureOn(59, 38), false},
  };
  for (const auto& b : boxes) {
    const int n = FigurePixels(png, b.box);
    if (b.figure) {
      EXPECT_GE(n, 200) << file << ": no figure of " << b.who;
    } else {
      EXPECT_LT(n, 20) << file << ": something on " << b.who;
    }
  }
  SDL_FreeSurface(png);
}

// ./run's headless road: after the login road it waits for both objects, shoots the scene,
// waits for their arrivals and the monster's death, then for both to be gone.
TEST(SceneWalk, HeadlessRoadWatchesObjectsComeWalkDieAndGo) {
  test_support::TempDir dir;
  const int code = PlayRoad(dir, "--headless --account e2e_scene --role-name 看客");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  for (const char* line : {"object 30001 arrived at (66, 40)", "object 40001 arrived at (56, 44)", "object 40001 died",
                           "task list: 2 tasks (1001, 1002)", "autopilot: done"})
    EXPECT_NE(client.find(line), std::string::npos) << line << "\n" << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The scene's pushes follow the login's answer to entering, in the scenario's order.
  const std::vector<std::string> order = {"\"msg\":\"SCMainRoleInfo\"",        "role { obj_id: 30001",
                                          "monster { obj_id: 40001",           "npc { obj_id: 50001",
                                          "obj_id: 30001 pos_x: 66 pos_y: 40", "obj_id: 40001 pos_x: 56 pos_y: 44",
                                          "obj_id: 40001 attrs { key: 73 }",   "\"fields\":\"obj_id: 40001\"",
                                          "\"fields\":\"obj_id: 30001\""};
  std::size_t at = 0;
  for (const std::string& what : order) {
    const std::size_t found = server.find(what, at);
    ASSERT_NE(found, std::string::npos) << what << " missing or out of order\n" << server;
    at = found;
  }
  ExpectFiguresOnMapOne(dir.path() / "data" / "road_scene.png");
}

// In a window under Xvfb: the screenshot of the scene shows the main role, the player and the
// monster on map 1. The picture stays in build/<preset>/screenshots/scene_objects.png.
TEST(SceneWalk, WindowShowsThePlayerAndTheMonsterBesideTheRole) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("scene_objects.png");
  {
    std::ofstream script(dir.path() / "scene.txt");
    // The role stands in the scene while the loading screen still shows: waiting for the screen
    // to hide before it showed would pass at once.
    script << e2e::NewRoleSteps("scene_watcher", "开发者") << e2e::kInFirstScene << "wait scene_obj_30001\n"
           << "wait scene_obj_40001\n"
           << "sleep 0.3\n"
           << "screenshot " << shot.string() << "\n"
           << "wait-hidden scene_obj_30001\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "scene.txt"), e2e::UnderXvfb());
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectFiguresOnMapOne(shot);
}

}  // namespace
