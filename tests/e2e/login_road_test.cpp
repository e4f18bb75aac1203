// The login road end to end: the dev server with the login scenario and the real client binary,
// through scripts/play-road as ./run plays it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

TEST(LoginRoad, HeadlessAutopilotReachesTheFirstScene) {
  test_support::TempDir dir;
  const int code = PlayRoad(dir, "--headless --account e2e_player --role-name 测试者");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The server saw the whole road, in order, and the client got into the game.
  const auto login = server.find("\"msg\":\"CSLoginReq\"");
  const auto create = server.find("\"msg\":\"CSCreateRoleReq\"");
  const auto enter = server.find("\"msg\":\"CSLoginRoleReq\"");
  const auto role = server.find("\"msg\":\"SCMainRoleInfo\"");
  ASSERT_NE(login, std::string::npos) << server;
  ASSERT_NE(create, std::string::npos) << server;
  ASSERT_NE(enter, std::string::npos) << server;
  ASSERT_NE(role, std::string::npos) << server;
  EXPECT_LT(login, create);
  EXPECT_LT(create, enter);
  EXPECT_LT(enter, role);
  EXPECT_NE(server.find("s1.测试者"), std::string::npos);
  EXPECT_NE(server.find("password: ***"), std::string::npos);
  // The client's own account of the road.
  EXPECT_NE(client.find("Login::LoadServerList "), std::string::npos) << client;
  EXPECT_NE(client.find("Login::OnLoginConfirm ip:127.0.0.1 , port:"), std::string::npos) << client;
  EXPECT_NE(client.find(", name:e2e_player, server_id:1"), std::string::npos) << client;
  // The login password travels masked in every log.
  EXPECT_EQ(server.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
  EXPECT_EQ(client.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
}

// A feature's walk passes its own scenario file, which play-road puts before the login one: its
// narrow rule gives this account a role to choose, and its `also` rule adds a push to the
// login's answer to entering.
TEST(LoginRoad, AWalksOwnScenarioAnswersBeforeTheLogin) {
  test_support::TempDir dir;
  {
    std::ofstream feature(dir.path() / "walk.textproto");
    feature << "rule {\n"
               "  on: \"CSLoginReq\"\n"
               "  where { field: \"account\" value: \"e2e_walker\" }\n"
               "  action { send { type: \"SCRoleListAck\" body: 'role_count: 1 account_id: 7003 "
               "role_list { role_id: 20031 role_name: \"s1.行者\" prof: 1 level: 9 }' } }\n"
               "}\n"
               "rule {\n"
               "  on: \"CSLoginRoleReq\"\n"
               "  also: true\n"
               "  action { send { type: \"SCPKModeChange\" body: \"mode: 2\" } }\n"
               "}\n";
    std::ofstream walk(dir.path() / "walk.txt");
    walk << "wait edit_user_name\n"
         << "type edit_user_name e2e_walker\n"
         << "click layout_btn_login\n"
         << "wait btn_enter_game\n"
         << "click btn_enter_game\n"
         << "wait layout_select_container/btn_enter\n"
         << "click layout_select_container/btn_enter\n"
         << "wait-hidden layout_select_container\n"
         << "wait-hidden layout_loading\n";
  }
  const int code = PlayRoad(dir, "--headless --scenario " + Quote(dir.path() / "walk.textproto") + " --autopilot " +
                                     Quote(dir.path() / "walk.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("client: role 20031 in scene 1"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"msg\":\"CSLoginReq\",\"rule_file\":\"walk.textproto\""), std::string::npos) << server;
  EXPECT_EQ(server.find("\"msg\":\"CSCreateRoleReq\""), std::string::npos) << server;
  const auto enter = server.find("\"also\":[\"walk.textproto:6\"]");
  ASSERT_NE(enter, std::string::npos) << server;
  EXPECT_LT(server.find("\"msg\":\"SCMainRoleInfo\""), server.find("\"msg\":\"SCPKModeChange\""));
}

}  // namespace

namespace {

// Distinct colours in a centred box of the picture: a drawn panel has many, an empty screen one.
int ColoursInCentre(SDL_Surface* png, int w, int h) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgb) return 0;
  std::set<std::uint32_t> seen;
  const int x0 = (rgb->w - w) / 2, y0 = (rgb->h - h) / 2;
  for (int y = y0; y < y0 + h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(rgb->pixels) + y * (rgb->pitch / 4);
    for (int x = x0; x < x0 + w; ++x) seen.insert(row[x]);
  }
  SDL_FreeSurface(rgb);
  return static_cast<int>(seen.size());
}

TEST(LoginRoad, WindowShowsTheLoginAndRoleCreationScreens) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto login = dir.path() / "login.png";
  const auto create = dir.path() / "create.png";
  {
    std::ofstream script(dir.path() / "screens.txt");
    script << "wait edit_user_name\n"
           << "type edit_user_name shot_player\n"
           << "click layout_btn_login\n"
           << "wait btn_enter_game\n"
           << "sleep 0.5\n"
           << "screenshot " << login.string() << "\n"
           << "click btn_enter_game\n"
           << "wait edit_name_1\n"
           << "sleep 0.5\n"
           << "screenshot " << create.string() << "\n";
  }
  // SDL's X11 set-up keeps allocations of its own: leak checks are off for this child only.
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "screens.txt"),
                            e2e::kUnderXvfb);
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  // The login panel (server name, enter button) sits in the middle of the screen; the role
  // creation window spreads over it.
  const struct {
    std::filesystem::path file;
    int w, h;
  } shots[] = {{login, 400, 200}, {create, 1136, 640}};
  for (const auto& shot : shots) {
    SDL_Surface* png = IMG_Load(shot.file.string().c_str());
    ASSERT_NE(png, nullptr) << shot.file << ": " << IMG_GetError();
    EXPECT_EQ(png->w, 1136);
    EXPECT_EQ(png->h, 640);
    EXPECT_GT(ColoursInCentre(png, shot.w, shot.h), 8) << shot.file << " looks blank";
    SDL_FreeSurface(png);
  }
}

}  // namespace

namespace {

// Pixels of the picture within `tolerance` of a colour, in a box (top-left origin).
int PixelsNear(SDL_Surface* png, SDL_Color want, int tolerance, SDL_Rect box) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgb) return 0;
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(rgb->h, box.y + box.h); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
    for (int x = std::max(0, box.x); x < std::min(rgb->w, box.x + box.w); ++x) {
      const std::uint8_t* p = row + x * 4;
      n += std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
           std::abs(p[2] - want.b) <= tolerance;
    }
  }
  SDL_FreeSurface(rgb);
  return n;
}

// The road into the first scene in a window: the map's ground, the role's figure and its name.
// The picture stays in build/<preset>/screenshots/first_scene.png.
TEST(LoginRoad, WindowShowsTheFirstScene) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto scene = e2e::KeptScreenshot("first_scene.png");
  {
    std::ofstream script(dir.path() / "scene.txt");
    script << e2e::NewRoleSteps("scene_player", "开发者")
           << "wait-text scene_main_role/name_label s1.开发者\n"
           << "wait-hidden layout_loading\n"
           << "sleep 0.5\n"
           << "screenshot " << scene.string() << "\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "scene.txt"),
                            e2e::kUnderXvfb);
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  SDL_Surface* png = IMG_Load(scene.string().c_str());
  ASSERT_NE(png, nullptr) << scene << ": " << IMG_GetError();
  ASSERT_EQ(png->w, 1136);
  ASSERT_EQ(png->h, 640);
  EXPECT_GE(ColoursInCentre(png, png->w, png->h), 16) << scene << " looks blank";
  // The dev server's roles enter in the middle of map 1, so the camera is not held at an edge:
  // the feet stand 40 pixels below the middle of the screen and the name (the own role's green)
  // sits above the head.
  const SDL_Rect over_head{png->w / 2 - 120, png->h / 2 - 120, 240, 100};
  EXPECT_GE(PixelsNear(png, SDL_Color{1, 226, 6, 255}, 24, over_head), 30) << scene << ": no name over the role";
  SDL_FreeSurface(png);
}

}  // namespace
