// The cross arenas' windows and panes that the walk does not draw: the time-space land, the
// battle royale's equipment panel (its slots filled) and the state line.
#include <gtest/gtest.h>

#include "cross_chiji.pb.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "space_land.pb.h"
#include "support/sdl/window_screenshot.h"

namespace {

class CrossArenasShots : public WindowScreenshotTest {};

TEST_F(CrossArenasShots, SpaceLand) {
  SCSpaceDataBack msg;
  msg.set_index(2);
  msg.set_lefttime(600);
  h.Push(msg);
  h.Step();
  ExpectWindowScreenshot(ViewName::SpaceLandView, std::nullopt, "cross_space_land");
}

TEST_F(CrossArenasShots, ChiJiEquipment) {
  ExpectWindowScreenshot(ViewName::CrossChiJiEquipView, std::nullopt, "cross_chiji_equip");
}

TEST_F(CrossArenasShots, ChiJiStateLine) {
  MainuiCrossChiJiStateView* line = std::get<1>(MainuiCtrl::Instance->GetView()->GetChiJiViews());
  ASSERT_NE(line, nullptr);
  line->InitEvent();
  line->SetVisible(true);
  SCEatChickenProgressIss p;
  p.set_kill_cnt(3);
  p.set_alive_cnt(37);
  p.set_range_id(4);
  p.set_rest_time(59);
  h.Push(p);
  h.Step();
  // The container is a 1-wide anchor; its background spans the lines.
  engine::Node* bg = line->GetContainer()->GetChildByName("chiji_state_bg");
  ASSERT_NE(bg, nullptr);
  ExpectNodeScreenshot(*bg, "cross_chiji_state");
}

}  // namespace
