// The HUD's icon bar end to end, headless: a tap on the hallows icon opens the hallow window.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

TEST(HudIconWalk, AnIconTapOpensItsWindow) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "icon_walker", "图标客",
                                         "on-fail the hallows icon never showed\n"
                                         "wait icon_Hallow\n"
                                         "click icon_Hallow\n"
                                         "on-fail the tap did not open the hallow window\n"
                                         "wait hallow_list\n"
                                         "close Hallow\n");
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
}

}  // namespace
