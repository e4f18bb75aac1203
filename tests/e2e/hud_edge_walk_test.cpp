// The HUD's edge end to end, headless: after a new role enters, the top-right block names the
// first scene.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

TEST(HudEdgeWalk, TheTopRightBlockNamesTheFirstScene) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "edge_walker", "边角客",
                                         "on-fail the map name is not the first scene's\n"
                                         "wait-text label_map_name 新手村\n");
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
}

}  // namespace
