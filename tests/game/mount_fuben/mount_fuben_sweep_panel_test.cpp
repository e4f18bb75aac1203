// The mount dungeon's sweep panel is dismissed by a tap on its dimmed background, while a tap
// on the panel itself keeps it.
#include <gtest/gtest.h>

#include "engine/game_scene.h"
#include "engine/node.h"
#include "fuben.pb.h"
#include "game/boss/boss_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mount_fuben/mount_fuben_views.h"
#include "mount_fuben.pb.h"
#include "support/in_game_test.h"

namespace {

class MountSweepPanelTest : public InGameTest {};

TEST_F(MountSweepPanelTest, ATapOnTheDimmedBackgroundHidesThePanelAndATapOnThePanelKeepsIt) {
  BossData::Instance->SetEnterMountFubenNum(5, 5);
  BossData::Instance->SetBuyMountFubenNum(3, 3);
  ViewManager::Instance->Open(ViewName::MountFubenView);
  h.Step(3);
  auto* v = h.Window<MountFubenView>(ViewName::MountFubenView);
  ASSERT_TRUE(v);
  SCMountFubenDataBack stars;
  // Three stars on floor 1 offer the sweep, so this record must arrive before the click on
  // sweep_btn.
  stars.add_data_list(3);
  h.Push(stars);
  h.Step();
  engine::Node* panel = v->GetNode("layout_mount_sweep");
  engine::Node* mask = v->GetNode("img_mount_sweep_bg");
  engine::Node* board = v->GetNode("img_mount_sweep_panel");
  ASSERT_TRUE(panel && mask && board);

  ASSERT_TRUE(h.Click("sweep_btn"));
  ASSERT_TRUE(panel->IsVisible());
  // The tap lands midway across the board, 8 units in from its MinY edge. A board spanning x 100
  // to 300 is tapped at x 200.
  const engine::Rect inner = board->GetBoundingBoxInWorld();
  h.TapAt({(inner.MinX() + inner.MaxX()) / 2, inner.MinY() + 8});
  h.Step();
  EXPECT_TRUE(panel->IsVisible()) << "a tap on the panel's board is not a tap on the background";
  EXPECT_TRUE(h.Sent<CSMountFubenSweepReq>().empty());

  // This point lies 10 units in from the mask's corner. The check means something only while the
  // board does not reach that corner, since a tap on the board keeps the panel.
  const engine::Rect outer = mask->GetBoundingBoxInWorld();
  h.TapAt({outer.MinX() + 10, outer.MinY() + 10});
  h.Step();
  EXPECT_FALSE(panel->IsVisible()) << "a tap on the dimmed background outside the board hides the panel";
  // Hiding the panel must not count as a sweep, so there is still no request.
  EXPECT_TRUE(h.Sent<CSMountFubenSweepReq>().empty());
}

}  // namespace
