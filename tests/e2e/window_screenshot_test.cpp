// The client binary writing a screenshot: of its tenth frame in a real window under Xvfb, and of a
// headless frame drawn off screen. Leak checks stay on: a leak of ours fails it (the system
// libraries' own are suppressed).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Quote;
using e2e::ReadAll;

void ExpectScreenSizedPng(const std::filesystem::path& shot) {
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1136);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
}

TEST(WindowScreenshot, ClientWritesItsTenthFrameAtTheScreenSize) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = dir.path() / "shot.png";
  const auto log = dir.path() / "client.log";
  const std::string cmd = "timeout 120 " + e2e::UnderXvfb() + " " + Quote(CLIENT_BINARY) + " --window --screenshot " +
                          Quote(shot) + " --after-frames 10 --data " + Quote(dir.path() / "data") + " >" + Quote(log) +
                          " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadAll(log);
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
  EXPECT_NE(ReadAll(log).find("screenshot of frame 10"), std::string::npos) << ReadAll(log);
  ExpectScreenSizedPng(shot);
}

// Headless, the window module loads only for the picture.
TEST(WindowScreenshot, HeadlessClientLoadsTheWindowModuleForThePicture) {
  test_support::TempDir dir;
  const auto shot = dir.path() / "shot.png";
  const auto log = dir.path() / "client.log";
  const std::string cmd = "timeout 120 " + Quote(CLIENT_BINARY) + " --headless --screenshot " + Quote(shot) +
                          " --after-frames 2 --data " + Quote(dir.path() / "data") + " >" + Quote(log) + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadAll(log);
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
  ExpectScreenSizedPng(shot);
}

}  // namespace
