// The guide masks and the arrow overlay on the UI root: the panes around the clear rectangle,
// the flash, the self-timed second mask and the arrow's height.
#include <gtest/gtest.h>

#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "runtime/count_down.h"
#include "support/in_game_test.h"

namespace {

// Drives the guide masks and the arrow through the running client's guide controller and reads the
// resulting nodes, with time moved on by the harness. Flashes are observed from outside: a running
// flash is a registered count-down under one key, and the counter samples it every 0.05 s and adds
// one at each change from off to on, so a flash already running at the start is not counted.
// Several tests close or reopen a view in place to see which state is kept and which is reset.
class GuideViewTest : public InGameTest {
 protected:
  GuideView& mask() { return *GuideCtrl::Instance->GetGuideView(); }
  GuideView2& mask2() { return *GuideCtrl::Instance->GetGuideView2(); }
  GuideTaskWndView& arrow() { return *GuideCtrl::Instance->GetGuideTaskWndView(); }
  static bool Flashing() { return CountDowns::Current()->HasCountDown(GuideView::kDrawRectKey); }
  // Rising edges of the flash over `seconds`, in steps of 0.05 s.
  int CountFlashes(double seconds) {
    int n = 0;
    bool was = Flashing();
    for (double t = 0; t < seconds; t += 0.05) {
      h.Advance(0.05);
      const bool now = Flashing();
      n += now && !was;
      was = now;
    }
    return n;
  }
};

TEST_F(GuideViewTest, TheClearRectangleCutsTheScreenIntoFivePanes) {
  const double W = HandleRenderUnit::Instance->GetWidth(), H = HandleRenderUnit::Instance->GetHeight();
  mask().Open({true, "down"});
  mask().SetCenterRect(100, 50, 40, 20);
  struct Case {
    engine::Node* pane;
    engine::Vec2 pos;
    engine::Size size;
  };
  // The hole spans x 100 to 140 and y 50 to 70. The side panes take the full height, and the upper
  // and lower ones only the 40 between them, so no two panes overlap.
  const Case cases[] = {
      {mask().GetPane(0), {0, 0}, {100, H}},        {mask().GetPane(1), {140, 0}, {W - 140, H}},
      {mask().GetPane(2), {100, 70}, {40, H - 70}}, {mask().GetPane(3), {100, 0}, {40, 50}},
      {mask().GetCenter(), {100, 50}, {40, 20}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.pane, nullptr);
    EXPECT_EQ(c.pane->GetPosition(), c.pos);
    EXPECT_EQ(c.pane->GetContentSize(), c.size);
    EXPECT_TRUE(c.pane->IsVisible());
  }
  // Half of 40 by 20: the circle is placed relative to the clear rectangle, while the finger is in
  // screen terms, 100 + 20 and 50 + 10.
  EXPECT_EQ(mask().GetLightCircle()->GetPosition(), (engine::Vec2{20, 10}));
  EXPECT_EQ(mask().GetFingerRoot()->GetPosition(), (engine::Vec2{120, 60}));
  EXPECT_TRUE(mask().GetPane(0)->IsSwallowTouches());
  // The centre lets a tap through to the control under it.
  EXPECT_FALSE(mask().GetCenter()->IsSwallowTouches());

  mask().Open({false, "up"});  // not modal: no dark panes
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(mask().GetPane(i)->IsVisible());
  mask().Close();
  mask().SetCenterRect(1, 2, 3, 4);  // closed: nothing
  EXPECT_FALSE(mask().IsOpen());
}

TEST_F(GuideViewTest, ATapOnADarkPaneFlashesOnceAtATimeAndTheFlashEndsClear) {
  mask().Open({true, "down"});
  mask().SetCenterRect(100, 50, 40, 20);
  ASSERT_TRUE(h.Click(mask().GetPane(1)));
  EXPECT_TRUE(Flashing());
  h.Step();
  EXPECT_EQ(mask().GetDrawNode()->GetPrimitives().size(), 4u);
  h.Advance(0.3);
  ASSERT_TRUE(h.Click(mask().GetPane(0)));  // ignored during the flash, which keeps its end
  // This is about 0.55 s after the first tap. Had the second tap restarted the flash, it would be
  // only 0.25 s old and still running.
  h.Advance(0.25);
  EXPECT_FALSE(Flashing());
  EXPECT_TRUE(mask().GetDrawNode()->GetPrimitives().empty());
}

TEST_F(GuideViewTest, TheSecondMaskFlashesSixTimesAndClosesAtSevenSeconds) {
  mask2().Open({true, "down"});
  mask2().SetCenterRect(100, 50, 40, 20);
  EXPECT_EQ(CountFlashes(6.8), 6);
  EXPECT_TRUE(mask2().IsOpen());
  // 6.8 + 0.4 = 7.2 s, just past the closing time.
  h.Advance(0.4);
  EXPECT_FALSE(mask2().IsOpen());
}

// A closed second mask keeps no timer, so no later flash reads its released nodes.
TEST_F(GuideViewTest, ClosingTheSecondMaskStopsItsTimer) {
  mask2().Open({true, "down"});
  h.Advance(1.2);
  mask2().Close();
  // Eight seconds outlast a whole seven-second run, so a surviving timer would show.
  EXPECT_EQ(CountFlashes(8), 0);
  EXPECT_FALSE(mask2().IsOpen());
}

TEST_F(GuideViewTest, TheArrowSitsAtItsHeightAboveTheFramedNodeAndFallsBackAfterAClose) {
  auto node = engine::Layout::Create();
  node->SetPosition(200, 100);
  node->SetContentSize({50, 30});
  XuiBaseView::GetUiRoot()->AddChild(node);
  arrow().Open(node.get());
  ASSERT_TRUE(arrow().IsOpen());
  EXPECT_EQ(arrow().GetArrow()->GetPosition().y, 60);
  // The frame is 4 larger than the node each way: 50 + 4 by 30 + 4.
  EXPECT_EQ(arrow().GetFrame()->GetContentSize(), (engine::Size{54, 34}));
  EXPECT_EQ(arrow().GetRoot()->GetPosition(), node->ConvertToWorldSpace({25, 15}));
  const engine::Vec2 framed_at = arrow().GetRoot()->GetPosition();
  node->SetPosition(400, 300);
  arrow().Open(node.get());  // the same node again: the frame stays
  EXPECT_EQ(arrow().GetRoot()->GetPosition(), framed_at);

  arrow().Close();
  arrow().SetArrowPosY(115);
  arrow().Open(node.get());
  // A height set while closed applies to the next opening only; the close after it brings back 60.
  EXPECT_EQ(arrow().GetArrow()->GetPosition().y, 115);
  arrow().Close();
  arrow().Open(node.get());
  EXPECT_EQ(arrow().GetArrow()->GetPosition().y, 60);
  arrow().Open(nullptr);  // no node: as it was
  EXPECT_TRUE(arrow().IsOpen());
  GuideCtrl::Instance->CloseGuideTaskWndView();
  EXPECT_FALSE(arrow().IsOpen());
  node->RemoveFromParent();
}

}  // namespace
