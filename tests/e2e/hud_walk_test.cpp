// The HUD in a window: the first scene with its head bar and skill bar, then simple mode.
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

// Pixels that are neither the ground's greens nor black: HUD art and texts.
int HudPixels(SDL_Surface* png, SDL_Rect box) {
  return e2e::CountPixels(png, box, [](int r, int g, int b) {
    return r > g + 40 || b > g + 40 || (r > 200 && g > 200) || (r + g + b > 60 && r >= g && b >= g);
  });
}

// In simple mode the simple-mode chat panel takes the top-left corner, so only the skill bar is
// looked for there.
void ExpectHeadAndSkillBars(const std::filesystem::path& shot, bool simple_mode = false) {
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << shot << ": " << IMG_GetError();
  // The head bar holds the top-left corner, the skill bar the bottom-right one.
  const SDL_Rect head{0, 0, 320, 130};
  const SDL_Rect skills{png->w - 360, png->h - 260, 360, 260};
  if (!simple_mode) {
    EXPECT_GE(HudPixels(png, head), 2000) << shot << ": the head bar looks blank";
  }
  EXPECT_GE(HudPixels(png, skills), 2000) << shot << ": the skill bar looks blank";
  SDL_FreeSurface(png);
}

TEST(HudWalk, WindowShowsTheHeadAndSkillBarsInAndOutOfSimpleMode) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto hud = e2e::KeptScreenshot("hud.png");
  const auto simple = e2e::KeptScreenshot("hud_simple.png");
  {
    std::ofstream script(dir.path() / "hud.txt");
    script << e2e::NewRoleSteps("hud_watcher", "看客") << e2e::kInFirstScene
           << "wait btn_atk_mode\nwait icon_Shop\nsleep 0.3\n"
           << "screenshot " << hud.string() << "\n"
           << "wait btn_simple_model\nclick btn_simple_model\n"
           << "wait hp_percent_text\nwait mp_percent_text\nsleep 0.3\n"
           << "screenshot " << simple.string() << "\n";
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "hud.txt"), e2e::UnderXvfb());
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectHeadAndSkillBars(hud);
  ExpectHeadAndSkillBars(simple, true);
}

}  // namespace
