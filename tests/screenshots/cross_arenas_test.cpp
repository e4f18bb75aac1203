// The cross arenas' windows and panes that the walk does not draw: the time-space land, the
// battle royale's equipment panel (its slots filled) and the state line, the 3v3 arena's three
// panes and the cross-server guide.
#include <gtest/gtest.h>

#include "cross_3v3.pb.h"
#include "cross_chiji.pb.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_crossserver_guide.h"
#include "runtime/script_globals.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "space_land.pb.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots views of the live main UI after filling them with made-up state. Two tests name a window
// and let ExpectWindowScreenshot open it; the others take a view from MainuiCtrl's main view, show
// it by hand and shoot one of its nodes. State comes in as server messages pushed through the
// harness or as direct calls on data singletons and views. A pushed message is followed by a step
// before the shot, so the views have had a frame to take it in.
class CrossArenasShots : public WindowScreenshotTest {};

TEST_F(CrossArenasShots, SpaceLand) {
  SCSpaceDataBack msg;
  msg.set_index(2);
  msg.set_lefttime(600);
  h.Push(msg);
  h.Step();
  ExpectWindowScreenshot(ViewName::SpaceLandView, std::nullopt, "cross_space_land");
}

// No message is pushed here, so the panel is drawn from what the fixture already holds.
TEST_F(CrossArenasShots, ChiJiEquipment) {
  ExpectWindowScreenshot(ViewName::CrossChiJiEquipView, std::nullopt, "cross_chiji_equip");
}

// The state line is the second element of the tuple that GetChiJiViews returns. It is set up and
// made visible before the progress message goes out, so the message meets a live line.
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

TEST_F(CrossArenasShots, The3v3Panes) {
  auto [map, left, revive] = MainuiCtrl::Instance->GetView()->Get3v3View();
  // One check covers the three pointers, since each is dereferenced straight after.
  ASSERT_TRUE(map && left && revive);
  map->SetShow(true);
  left->SetShow(true);
  revive->SetShow(true);
  SC3v3LeftPeanInfo info;
  // The rows differ on purpose: own team health runs 80, 60, 40 and the other side 30, 60, 90, so
  // a mixed-up row or side shows in the picture.
  for (int i = 1; i <= 3; ++i) {
    Cross3v3LeftRole* a = info.add_team1data();
    a->set_avatar(i);
    a->set_sex(1);
    a->set_rolename("友方" + std::to_string(i));
    a->set_hp(100 - 20 * i);
    Cross3v3LeftRole* b = info.add_team2data();
    b->set_avatar(i);
    b->set_sex(2);
    b->set_rolename("敌方" + std::to_string(i));
    b->set_hp(30 * i);
    // Just the second opponent gets a time of 5; the other two get 0, so both looks of a row are
    // in one shot.
    b->set_time(i == 2 ? 5 : 0);
  }
  Cross3v3LeftMonster* m = info.add_monster1data();
  m->set_obj_id(9001);
  m->set_ismyteam(true);
  m->set_hp(70);
  info.set_myteamtype(1);
  h.Push(info);
  SC3v3MapInfo where;
  // The four roles land on a slanting line, (20,40), (50,55), (80,70) and (110,85), so their marks
  // do not cover one another.
  for (int i = 0; i < 4; ++i) {
    Cross3v3MapRole* r = where.add_roledataarr();
    r->set_avatar(i + 1);
    r->set_x(20 + 30 * i);
    r->set_y(40 + 15 * i);
  }
  for (auto [id, hp] : {std::pair{60101, 80}, std::pair{60102, 40}, std::pair{60201, 100}, std::pair{60202, 10}}) {
    Cross3v3MapMonster* t = where.add_monsterdataarr();
    t->set_monsterid(id);
    t->set_hp(hp);
  }
  h.Push(where);
  h.Step();
  // Called after the step that delivers both messages; the clock then moves on by 1 before the
  // three panes are shot.
  revive->SetShowRevivePane(8);
  h.Advance(1);
  ExpectNodeScreenshot(*left->GetContainer(), "cross_3v3_left_pane");
  ExpectNodeScreenshot(*map->GetContainer(), "cross_3v3_map");
  ExpectNodeScreenshot(*revive->GetContainer(), "cross_3v3_revive_pane");
}

TEST_F(CrossArenasShots, CrossServerGuide) {
  Globals().IS_ON_CROSSSERVER = true;
  // Three activities are given state 1, and the row count asserted below is the same three. Adding
  // an entry here means changing that number too.
  CrossActivityData::Instance->SetActivityState({{1, 1}, {7, 1}, {9, 1}});
  MainuiCrossserverGuide* guide = MainuiCtrl::Instance->GetView()->GetCrossserverGuide();
  ASSERT_NE(guide, nullptr);
  // The flag and the activity states must be in place first: the scene call and the poll come
  // after them, and the rows are read after both.
  guide->OnSceneLoading(MainuiCrossserverGuide::kGuideScene);
  guide->Poll();
  ASSERT_EQ(guide->GetRows().size(), 3u);
  ExpectNodeScreenshot(*guide->GetPane()->TextureLayout(), "cross_server_guide");
}

}  // namespace
