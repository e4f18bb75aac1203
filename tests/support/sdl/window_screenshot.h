#pragma once
// Screenshots of windows as a test tool. On the in-game fixture, a window is opened as a feature
// opens it (by name through ViewManager, or by its owner for a window without a name), stepped
// until it is built, drawn in a real SDL window (the program runs under Xvfb) and written to
// <build dir>/screenshots/<name>.png for people to look at. The checks look at the window alone:
// drawn once more with everything else hidden, its region must show at least kMinWindowColours
// distinct colours, the window must draw no missing-art box, show no button that says nothing
// of what it does (no title, no caption over it, only a shared plain picture) and no button or
// tab whose centre lies off the screen.
//
//   TEST_F(WindowScreenshotTest, Bag) { ExpectWindowScreenshot(ViewName::Bag, TabIndex::bag_bag, "bag"); }
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "support/in_game_test.h"

class XuiBaseView;

namespace test_support {

inline constexpr std::size_t kMinWindowColours = 16;

struct WindowShot {
  std::string problem;                   // why no shot was taken; empty when one was
  std::filesystem::path file;            // the whole frame as shown
  engine::Rect region;                   // the window's region on screen (y up)
  std::size_t colours = 0;               // distinct colours the window alone shows in its region
  std::vector<std::string> missing_art;  // pictures the window drew as missing-art boxes, each once
  // Shown buttons with no title, no caption over them and only a shared plain picture.
  std::vector<std::string> blank_buttons;
  // Shown buttons and tabs that no clipping ancestor hides, with their centre off the screen.
  std::vector<std::string> off_screen_controls;
  // Shown lines that begin with a colon: a value whose name is missing.
  std::vector<std::string> nameless_lines;
};

// The share of a PNG's pixels inside a screen region (y up) whose brightest channel reaches
// `level`: a picture against the dark face of an empty ring. Nothing when the file does not read
// or the region holds no pixel.
std::optional<double> LitShare(const std::filesystem::path& png, engine::Rect region, int level);

// <build dir>/screenshots, where every shot is written.
std::filesystem::path ScreenshotDir();

// Distinct colours of a PNG inside a screen region (y up from the bottom row); nothing when the
// file does not read.
std::optional<std::size_t> DistinctColours(const std::filesystem::path& png, engine::Rect region);

}  // namespace test_support

class WindowScreenshotTest : public InGameTest {
 protected:
  using InGameTest::InGameTest;

  // Opens the window, shoots it as `name` (a path below the screenshot folder, without ".png")
  // and fails the test (not fatally, naming the file) when
  // no shot is taken, the window's region is blank or it draws missing art. No tab opens the
  // window's default tab.
  void ExpectWindowScreenshot(std::string_view view, std::optional<int> tab, const std::string& name);
  void ExpectWindowScreenshot(XuiBaseView& window, std::optional<int> tab, const std::string& name);

  // The same for a node of the screen that is not a window (a bar, an overlay), as it stands now
  // after a few frames.
  void ExpectNodeScreenshot(engine::Node& node, const std::string& name);

  // The shot without the verdict.
  test_support::WindowShot ShootWindow(std::string_view view, std::optional<int> tab, const std::string& name);
  test_support::WindowShot ShootWindow(XuiBaseView& window, std::optional<int> tab, const std::string& name);

 private:
  test_support::WindowShot Shoot(XuiBaseView& window, const std::string& name);
  // Draws `keep` alone to judge the region of `bounds`, then the whole frame to the file.
  test_support::WindowShot ShootNode(engine::Node& keep, engine::Node& bounds, const std::string& name);
  void Judge(const test_support::WindowShot& shot, std::string_view what);

  std::unique_ptr<engine::SdlBackend> window_;
};
