// The developer console end to end in a window under Xvfb, after the login road: the back key's
// exit alert, the debug window opened by a "/cmd" chat line, its blocked-tile overlay on map 1
// the memory overlay and a particle effect. The console sends nothing to the server. The pictures stay in
// build/<preset>/screenshots/console_*.png.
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

// Pixels of the overlay's red: the blocked tiles' fill over the ground.
int RedPixels(const std::filesystem::path& file) {
  SDL_Surface* png = IMG_Load(file.string().c_str());
  if (!png) return -1;
  const int n = e2e::CountPixels(png, SDL_Rect{0, 0, png->w, png->h},
                                 [](int r, int g, int b) { return r > g + 90 && r > b + 90; });
  SDL_FreeSurface(png);
  return n;
}

// Pixels of the particles' violet, which nothing else of the scene has.
int VioletPixels(const std::filesystem::path& file) {
  SDL_Surface* png = IMG_Load(file.string().c_str());
  if (!png) return -1;
  const int n = e2e::CountPixels(png, SDL_Rect{0, 0, png->w, png->h},
                                 [](int r, int g, int b) { return b > 150 && r > 100 && g < 110; });
  SDL_FreeSurface(png);
  return n;
}

// Pixels the memory overlay changes in its place, 300 x 60 at the bottom right, against the
// shot before it (HUD buttons stand there too, so what counts is the change).
int OverlayChangedPixels(const std::filesystem::path& with, const std::filesystem::path& without) {
  SDL_Surface* a = IMG_Load(with.string().c_str());
  SDL_Surface* b = IMG_Load(without.string().c_str());
  const int n = a && b ? e2e::DifferingPixels(a, b, SDL_Rect{a->w - 300, a->h - 60, 300, 60}) : -1;
  if (a) SDL_FreeSurface(a);
  if (b) SDL_FreeSurface(b);
  return n;
}

TEST(ConsoleWalk, WindowShowsTheExitAlertTheConsoleItsOverlaysAndParticles) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto alert = e2e::KeptScreenshot("console_exit_alert.png");
  const auto window = e2e::KeptScreenshot("console_window.png");
  const auto block = e2e::KeptScreenshot("console_block.png");
  const auto mem = e2e::KeptScreenshot("console_memory.png");
  const auto effect = e2e::KeptScreenshot("console_effect.png");
  {
    std::ofstream script(dir.path() / "console.txt");
    script << e2e::NewRoleSteps("console_walker", "调试员") << e2e::kInFirstScene
           << "on-fail the back key showed no exit alert\n"
           << "key 6\nwait btn_alert_ok\nsleep 0.3\nscreenshot " << alert.string() << "\n"
           << "on-fail a second back key left the exit alert open\n"
           << "key 6\nwait-hidden btn_alert_ok\n"
           << "on-fail the /cmd open line showed no console window\n"
           << "chat-line /cmd open\nwait Block\nsleep 0.2\nscreenshot " << window.string() << "\n"
           << "on-fail Block drew no overlay\n"
           << "click Block\nwait client_cmd_block_show\nsleep 0.5\nscreenshot " << block.string() << "\n"
           << "on-fail /cmd mem on showed no memory overlay\n"
           << "chat-line /cmd mem on\nwait client_cmd_memory_info\nsleep 0.3\nscreenshot " << mem.string() << "\n"
           << "chat-line /cmd mem off\nwait-hidden client_cmd_memory_info\n"
           << "click Block\nclick Close\nwait-hidden Block\n"
           << "on-fail /cmd effect Effect_Red_Flower showed no particles\n"
           << "chat-line /cmd effect Effect_Red_Flower\nsleep 1\nscreenshot " << effect.string()
           << "\n"
           // "stop" ends the run through the ordered teardown; had it not, the script's own end
           // would exit 3.
           << "chat-line /cmd stop\nsleep 5\nquit 3\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "console.txt"), e2e::UnderXvfb());
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("controllers started"), std::string::npos) << client;  // the summary of the ordered end
  EXPECT_EQ(client.find("autopilot: done"), std::string::npos) << client;
  for (const auto& shot : {alert, window, block, mem, effect}) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  // The overlay adds the blocked tiles' red; before it the scene has little of it.
  const int before = RedPixels(window);
  const int after = RedPixels(block);
  EXPECT_GT(after, before + 5000) << "red before " << before << ", with the overlay " << after;
  EXPECT_GT(OverlayChangedPixels(mem, block), 3000);
  EXPECT_GT(VioletPixels(effect), VioletPixels(window) + 50);
  // Nothing of the console reached the server.
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(server.find("CSChatReq"), std::string::npos);
  EXPECT_EQ(server.find("CSGmCommand"), std::string::npos);
}

}  // namespace
