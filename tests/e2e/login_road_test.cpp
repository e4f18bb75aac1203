// The login road end to end: the dev server with the login scenario and the real client binary,
// through scripts/play-road as ./run plays it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "pixels.h"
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
  // The role enters under the name typed for it, prefixed with its server.
  const auto line_start = server.rfind('\n', role) + 1;
  const std::string role_line = server.substr(line_start, server.find('\n', role) - line_start);
  EXPECT_NE(role_line.find("s1.测试者"), std::string::npos) << role_line;
  EXPECT_NE(server.find("password: ***"), std::string::npos);
  // The client's own account of the road.
  EXPECT_NE(client.find("Login::LoadServerList "), std::string::npos) << client;
  EXPECT_NE(client.find("Login::OnLoginConfirm ip:127.0.0.1 , port:"), std::string::npos) << client;
  EXPECT_NE(client.find(", name:e2e_player, server_id:1"), std::string::npos) << client;
  // What the role wears arrives with the scene: a weapon, two rings and the medal.
  EXPECT_NE(client.find("[EquipData] worn slots: 4"), std::string::npos) << client;
  // The login password travels masked in every log.
  EXPECT_EQ(server.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
  EXPECT_EQ(client.find("202cb962ac59075b964b07152d234b70"), std::string::npos);
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  // A newcomer's first road logs no error (a missing picture or sheet, a refused table).
  std::istringstream lines(client);
  for (std::string line; std::getline(lines, line);)  // "08:25:10.051 error ...": the client's own level
    EXPECT_FALSE(line.size() > 18 && line.compare(12, 7, " error ") == 0) << line;
  // The server clock reads the road's own hour whatever the hour of the run, so activities that
  // open at set times meet every run alike.
  const auto beat = server.find("\"msg\":\"SCHeartBeat\"");
  ASSERT_NE(beat, std::string::npos) << server;
  // On the beat's own line (its fields come before its name).
  const auto stamp = server.find("server_time: ", server.rfind('\n', beat) + 1);
  ASSERT_NE(stamp, std::string::npos) << server.substr(beat, 200);
  const std::time_t served = std::stoll(server.substr(stamp + 13, 12));
  std::tm local{};
  ASSERT_NE(localtime_r(&served, &local), nullptr);
  EXPECT_EQ(local.tm_hour, 15) << served;
  // The road ends with the HUD walk's pick of the boss; the features' walks are road_walks_test's.
  for (const char* shot : {"road_scene.png", "road_hud_target.png"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / shot)) << shot;
}

// The road's other servers, as `./run --headless --server N` plays them: the old server 6 lets a
// new role in, server 7's create-role limit and server 3's maintenance stop the road before role
// creation, and the autopilot says where it stayed. One case a server, so ctest runs them side by
// side (the stopped roads wait out the autopilot's time limit).
struct OtherServerRoad {
  int server;
  int code;
  bool logs_in;  // the game server saw the login request
  bool creates;  // and the role creation
};
void PrintTo(const OtherServerRoad& road, std::ostream* out) { *out << "server " << road.server; }

class OtherServersRoads : public testing::TestWithParam<OtherServerRoad> {};

TEST_P(OtherServersRoads, EndsAsTheServerAllows) {
  const OtherServerRoad& c = GetParam();
  test_support::TempDir dir;
  const int code = PlayRoad(dir, "--headless --account e2e_other --server " + std::to_string(c.server));
  const std::string client = ReadAll(dir.path() / "client.log");
  const std::string server = ReadAll(dir.path() / "devserver.log");
  ASSERT_EQ(code, c.code) << client;
  EXPECT_EQ(server.find("\"msg\":\"CSLoginReq\"") != std::string::npos, c.logs_in) << server;
  EXPECT_EQ(server.find("\"msg\":\"CSCreateRoleReq\"") != std::string::npos, c.creates) << server;
  if (c.code == 0) {
    EXPECT_NE(client.find(", name:e2e_other, server_id:" + std::to_string(c.server)), std::string::npos) << client;
    EXPECT_NE(client.find(" in scene 1"), std::string::npos) << client;
  } else {
    EXPECT_NE(client.find("the road stayed at the server confirm: role creation did not open"), std::string::npos)
        << client;
  }
}

INSTANTIATE_TEST_SUITE_P(LoginRoad, OtherServersRoads,
                         testing::Values(OtherServerRoad{6, 0, true, true}, OtherServerRoad{7, 4, true, false},
                                         OtherServerRoad{3, 4, false, false}),
                         [](const testing::TestParamInfo<OtherServerRoad>& road) {
                           return "Server" + std::to_string(road.param.server);
                         });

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
         << "wait scroll_content\n"
         << "close Notice\n"
         << "wait btn_enter_game\n"
         << "click btn_enter_game\n"
         << "wait layout_select_container/btn_enter\n"
         << "wait-hidden login_door_cover\n"
         << "click layout_select_container/btn_enter\n"
         << "wait-hidden layout_select_container\n"
         << "wait layout_loading\n"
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

// A screenshot as RGB, read pixel by pixel (y downwards, as the picture is stored).
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* png = IMG_Load(file.string().c_str())) {
      rgb_ = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(png);
    }
  }
  ~Picture() {
    if (rgb_) SDL_FreeSurface(rgb_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Ok() const { return rgb_ != nullptr; }
  int W() const { return rgb_->w; }
  int H() const { return rgb_->h; }
  std::array<int, 3> At(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(rgb_->pixels) + y * rgb_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* rgb_ = nullptr;
};

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// A rectangle in screen pixels, y downwards.
struct Box {
  int x, y, w, h;
};

// Where a node of a layout record lands on the 1136 x 640 screen when its top node is centred
// there, as the login window places its panels.
Box ChildBox(const nlohmann::json& record, std::string_view name) {
  const nlohmann::json& top = record["node"];
  const double ox = 568 - record.value("w", 0.0) / 2, oy = 320 - record.value("h", 0.0) / 2;
  for (const nlohmann::json& c : top["children"]) {
    if (c.value("name", "") != name) continue;
    const double w = c.value("w", 0.0), h = c.value("h", 0.0);
    const double ax = c.contains("anchor") ? c["anchor"][0].get<double>() : 0;
    const double ay = c.contains("anchor") ? c["anchor"][1].get<double>() : 0;
    const double left = ox + c.value("x", 0.0) - ax * w, bottom = oy + c.value("y", 0.0) - ay * h;
    return {static_cast<int>(left), static_cast<int>(640 - bottom - h), static_cast<int>(w), static_cast<int>(h)};
  }
  ADD_FAILURE() << "no node " << name << " in the layout record";
  return {0, 0, 0, 0};
}

// The share of the box's pixels (a few pixels in from its edge) that stand out from the colour
// just around it: a drawn button or panel covers its box, a bare title over the background does
// not.
double Covered(const Picture& p, const Box& b) {
  std::vector<std::array<int, 3>> ring;
  for (int y = b.y - 6; y < b.y + b.h + 6; ++y)
    for (int x = b.x - 6; x < b.x + b.w + 6; ++x) {
      const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
      if (!inside && x >= 0 && y >= 0 && x < p.W() && y < p.H()) ring.push_back(p.At(x, y));
    }
  if (ring.empty()) return 0;
  std::sort(ring.begin(), ring.end(),
            [](const auto& l, const auto& r) { return l[0] + l[1] + l[2] < r[0] + r[1] + r[2]; });
  const std::array<int, 3> around = ring[ring.size() / 2];
  int n = 0, differ = 0;
  for (int y = b.y + 4; y < b.y + b.h - 4; ++y)
    for (int x = b.x + 4; x < b.x + b.w - 4; ++x) {
      ++n;
      if (Distance(p.At(x, y), around) > 40) ++differ;
    }
  return n ? static_cast<double>(differ) / n : 0;
}

int DistinctColours(const Picture& p, const Box& b) {
  std::set<int> seen;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      const auto c = p.At(x, y);
      seen.insert(c[0] << 16 | c[1] << 8 | c[2]);
    }
  return static_cast<int>(seen.size());
}

// The loading bar's fill: the bright yellow of the placeholder bar.
bool IsFill(const std::array<int, 3>& c) { return c[0] > 170 && c[1] > 130 && c[2] < 120; }

TEST(LoginRoad, WindowShowsTheLoginAndRoleCreationScreens) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Kept for whoever looks at the run.
  const std::filesystem::path shots_dir = std::filesystem::path(CLIENT_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(shots_dir);
  const auto account = shots_dir / "login_account.png";
  const auto login = shots_dir / "login.png";
  const auto notice = shots_dir / "notice.png";
  const auto first_tab = shots_dir / "server_list_first_tab.png";
  const auto server_list = shots_dir / "server_list.png";
  const auto create = shots_dir / "role_create.png";
  const auto loading = shots_dir / "loading.png";
  for (const auto& f : {account, login, notice, first_tab, server_list, create, loading}) std::filesystem::remove(f);
  {
    std::ofstream script(dir.path() / "screens.txt");
    script << "wait edit_user_name\n"
           << "sleep 0.5\n"
           << "screenshot " << account.string() << "\n"
           << "type edit_user_name shot_player\n"
           << "click layout_btn_login\n"
           << "wait scroll_content\n"
           << "sleep 0.5\n"
           << "screenshot " << notice.string() << "\n"
           << "close Notice\n"
           << "wait btn_enter_game\n"
           << "sleep 0.5\n"
           << "screenshot " << login.string() << "\n"
           << "click select_btn\n"
           << "wait server_group_2\n"
           << "sleep 0.3\n"
           << "screenshot " << first_tab.string() << "\n"
           << "click server_group_2\n"
           << "sleep 0.3\n"
           << "screenshot " << server_list.string() << "\n"
           << "click server_item_1\n"
           << "click btn_enter_server\n"
           << "wait edit_name_1\n"
           // The door, then the black cover lifting off the window.
           << "sleep 0.8\n"
           << "screenshot " << create.string() << "\n"
           << "click btn_enter\n"
           << "wait layout_loading\n"
           << "sleep 0.3\n"
           << "screenshot " << loading.string() << "\n"
           << "wait-hidden layout_loading\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "screens.txt"), e2e::UnderXvfb());
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  // The login panel (server name, enter button) sits in the middle of the screen; the role
  // creation window spreads over it.
  const struct {
    std::filesystem::path file;
    int w, h;
  } shots[] = {{login, 400, 200}, {notice, 800, 500}, {create, 1136, 640}};
  for (const auto& shot : shots) {
    SDL_Surface* png = IMG_Load(shot.file.string().c_str());
    ASSERT_NE(png, nullptr) << shot.file << ": " << IMG_GetError();
    EXPECT_EQ(png->w, 1136);
    EXPECT_EQ(png->h, 640);
    EXPECT_GT(ColoursInCentre(png, shot.w, shot.h), 8) << shot.file << " looks blank";
    SDL_FreeSurface(png);
  }

  std::ifstream layout_file(std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/gameui/config/login_ui_cfg.json");
  const nlohmann::json layout = nlohmann::json::parse(layout_file, nullptr, false);
  ASSERT_TRUE(layout.is_array() && layout.size() >= 4);
  const nlohmann::json& first_logon = layout[0];
  const nlohmann::json& typed_account = layout[2];
  // Every button and the panels of both login states are drawn, not bare titles over the
  // background.
  const struct {
    const std::filesystem::path* file;
    const nlohmann::json* record;
    const char* node;
    double at_least;
  } drawn[] = {
      {&account, &typed_account, "img_login_panel", 0.5},
      {&account, &typed_account, "layout_btn_login", 0.6},
      {&login, &first_logon, "img_server_bar", 0.4},
      {&login, &first_logon, "btn_enter_game", 0.6},
      {&login, &first_logon, "select_btn", 0.6},
      {&login, &first_logon, "gonggao_btn", 0.6},
      {&login, &first_logon, "xiufu_btn", 0.6},
      {&login, &first_logon, "changeuser_btn", 0.6},
      {&login, &first_logon, "age_btn", 0.6},
  };
  for (const auto& d : drawn) {
    Picture p(*d.file);
    ASSERT_TRUE(p.Ok()) << *d.file;
    EXPECT_GE(Covered(p, ChildBox(*d.record, d.node)), d.at_least) << d.node << " in " << *d.file;
  }

  // The tab switch changed the rows of the grid (right of the tabs, below the two slots).
  {
    Picture before(first_tab), after(server_list);
    ASSERT_TRUE(before.Ok() && after.Ok());
    const Box grid{230, 150, 880, 290};
    int changed = 0;
    for (int y = grid.y; y < grid.y + grid.h; ++y)
      for (int x = grid.x; x < grid.x + grid.w; ++x) changed += Distance(before.At(x, y), after.At(x, y)) > 40;
    EXPECT_GT(changed, 5000) << "the server grid looks the same on both tabs";
  }

  // The role preview stands left of the creation panel.
  {
    Picture p(create);
    ASSERT_TRUE(p.Ok());
    EXPECT_GT(DistinctColours(p, {300, 120, 300, 400}), 64) << "no role preview";
  }

  // The loading bar is centred on the screen and part filled from its left end.
  {
    Picture p(loading);
    ASSERT_TRUE(p.Ok());
    const double bar_w = layout[3]["node"]["children"][2].value("w", 0.0);
    ASSERT_GT(bar_w, 0);
    const int left = static_cast<int>(568 - bar_w / 2), right = static_cast<int>(568 + bar_w / 2);
    const int y = 640 - 92;
    EXPECT_TRUE(IsFill(p.At(left + 6, y))) << "the bar does not start at its centred left end";
    EXPECT_FALSE(IsFill(p.At(left - 6, y))) << "the bar starts left of its centred place";
    EXPECT_FALSE(IsFill(p.At(right - 6, y))) << "the bar is already full";
    EXPECT_GT(DistinctColours(p, {200, 100, 736, 300}), 16) << "no loading picture";
  }
}

}  // namespace

namespace {

// Pixels of the picture within `tolerance` of a colour, in a box (top-left origin).
int PixelsNear(SDL_Surface* png, SDL_Color want, int tolerance, SDL_Rect box) {
  return e2e::CountPixels(png, box, [&](int r, int g, int b) {
    return std::abs(r - want.r) <= tolerance && std::abs(g - want.g) <= tolerance && std::abs(b - want.b) <= tolerance;
  });
}

// The road into the first scene in a window: the map's ground, the role's figure and its name.
// The picture stays in build/<preset>/screenshots/first_scene.png.
TEST(LoginRoad, WindowShowsTheFirstScene) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto scene = e2e::KeptScreenshot("first_scene.png");
  {
    std::ofstream script(dir.path() / "scene.txt");
    script << e2e::NewRoleSteps("scene_player", "开发者") << "wait-text scene_main_role/name_label s1.开发者\n"
           << "wait-hidden layout_loading\n"
           << e2e::kCloseFirstChargeAdvert << "sleep 0.5\n"
           << "screenshot " << scene.string() << "\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "scene.txt"), e2e::UnderXvfb());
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

TEST(LoginRoad, WithADisplayTheRunEndsCleanlyWithItsSummary) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // A window and leak checks on: the run's end must not turn into a leak report.
  const int code = PlayRoad(dir, "--window --frames 90", e2e::UnderXvfb());
  const std::string client = ReadAll(dir.path() / "client.log");
  EXPECT_EQ(code, 0) << client;
  EXPECT_EQ(client.find("LeakSanitizer"), std::string::npos) << client;
  EXPECT_NE(client.find("client: login state 0; "), std::string::npos) << client;
  EXPECT_NE(client.find("90 frames, 0 restarts, exit 0\n"), std::string::npos) << client;
}

// ./run's help lists the walks of tools/walks with their lines; a walk there is not stops the
// run before it builds, naming the walks there are.
TEST(LoginRoad, RunListsTheWalksAndRefusesOneThereIsNot) {
  test_support::TempDir dir;
  const auto out = dir.path() / "out.txt";
  const auto run = [&](const std::string& args) {
    const std::string cmd = "cd " + Quote(CLIENT_SOURCE_DIR) + " && CLIENT_PRESET=no-such-preset timeout 60 ./run " +
                            args + " >" + Quote(out) + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(run("--help"), 0) << ReadAll(out);
  const std::string help = ReadAll(out);
  std::vector<std::string> walks;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(CLIENT_SOURCE_DIR) / "tools/walks"))
    if (e.path().extension() == ".walk") walks.push_back(e.path().stem().string());
  ASSERT_GE(walks.size(), 17u);
  for (const std::string& walk : walks) EXPECT_NE(help.find("\n  " + walk + " "), std::string::npos) << walk;
  EXPECT_NE(help.find("the boss window: its four tabs"), std::string::npos) << help;

  EXPECT_EQ(run("--headless --walk boss --walk nothing"), 2);
  const std::string refused = ReadAll(out);
  EXPECT_NE(refused.find("there is no walk 'nothing'; the walks are: "), std::string::npos) << refused;
  for (const std::string& walk : walks) EXPECT_NE(refused.find(" " + walk + " "), std::string::npos) << walk;
  // Nothing was built: the preset does not exist.
  EXPECT_EQ(refused.find("no-such-preset"), std::string::npos) << refused;
}

TEST(LoginRoad, RunAndTestAnswerHelpWithoutBuilding) {
  test_support::TempDir dir;
  for (const char* script : {"./run", "./test"}) {
    const auto out = dir.path() / "help.txt";
    // A preset that does not exist: building it would fail, so an answer proves nothing was built.
    const std::string cmd = "cd " + Quote(CLIENT_SOURCE_DIR) + " && CLIENT_PRESET=no-such-preset timeout 60 " + script +
                            " --help >" + Quote(out) + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << script;
    EXPECT_EQ(WEXITSTATUS(status), 0) << script << "\n" << ReadAll(out);
    EXPECT_NE(ReadAll(out).find(std::string("usage: ") + script), std::string::npos) << ReadAll(out);
  }
}

}  // namespace
