// The HUD's edge end to end, headless: after a new role enters, the top-right block names the
// first scene.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

TEST(HudEdgeWalk, TheTopRightBlockNamesTheFirstScene) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "hud_edge.txt");
    script << e2e::NewRoleSteps("edge_walker", "边角客") << "wait scene_main_role\n"
           << "wait-hidden layout_loading\n"
           << "on-fail the map name is not the first scene's\n"
           << "wait-text label_map_name 场景1\n";
  }
  const int code = PlayRoad(dir, "--headless --autopilot " + Quote(dir.path() / "hud_edge.txt"));
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
}

}  // namespace
