// The HUD's icon bar end to end, headless: a tap on the hallows icon asks the window manager for
// its window, which this client does not have yet, so the manager logs the name.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

TEST(HudIconWalk, AnIconTapAsksForItsWindow) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "icon_walker", "图标客",
                                         "on-fail the hallows icon never showed\n"
                                         "wait icon_Hallow\n"
                                         "click icon_Hallow\n"
                                         "on-fail the tap did not reach the window manager\n"
                                         "wait-log ViewManager:Open no window registered as [Hallow]\n");
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
}

}  // namespace
