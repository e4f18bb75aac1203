/*
 * Drives two concrete icon bubbles and a small test subclass inside a running game, checking their
 * layout, their buttons and the reminder flags behind them. Layout cases feed text of a known
 * width and read back sizes and positions. Click cases attach the bubble to the UI, press a button
 * through the harness, then compare the flag, the bubble's visibility and the window that opened.
 * The last two cases use no bubble and test the controllers that raise the flags and announce
 * them. Listeners capture locals by reference, so the cases that bind one unbind it before they
 * end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/render_unit.h"
#include "engine/text.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon_bubble.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/events/mohunmibao_event.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/open_server_page_host.h"

class IconBubbleTest : public InGameTest {
 protected:
  // Wide characters measure one font size each: nine of 22 fill the 200-wide line.
  static std::string Line(int chars) {
    // Appending whole characters keeps the count in glyphs; the byte length of the string is
    // larger, since the character takes several bytes.
    std::string s;
    for (int i = 0; i < chars; ++i) s += "字";
    return s;
  }
};

TEST_F(IconBubbleTest, TheBackgroundFollowsTheLaidOutText) {
  MainuiOpenSerAthleticRankBubble bubble;
  EXPECT_EQ(bubble.GetWidth(), 200);
  EXPECT_EQ(bubble.GetHeight(), 110);
  // Nine glyphs take 9 * 22 = 198 of the 200, so 14 wrap as 9 + 5.
  bubble.SetSayContent(Line(14));  // two lines of 22: 44 high
  ASSERT_EQ(bubble.GetText()->GetLaidOutSize().height, 44);
  EXPECT_EQ(bubble.GetWidth(), 215);
  // The height is the text plus 60: 44 + 60 = 104 here, and 66 + 60 = 126 for the three lines
  // further down.
  EXPECT_EQ(bubble.GetHeight(), 104);
  EXPECT_EQ(bubble.GetText()->GetPosition(), (engine::Vec2{10, 60}));
  // Saved before the text grows, so the comparison below shows that a third line leaves the go
  // button where it was.
  const engine::Vec2 go = bubble.GetGoBtn()->GetPosition();
  bubble.SetSayContent(Line(20));  // nine a line: three lines
  EXPECT_EQ(bubble.GetHeight(), 66 + 60);
  EXPECT_EQ(bubble.GetGoBtn()->GetPosition(), go);
  EXPECT_EQ(bubble.GetCloseBtn()->GetPosition(), (engine::Vec2{160, 22}));
  // The text and both titles wear a black ring of 1.
  const engine::Node* rings[] = {bubble.GetText(), bubble.GetGoBtn(), bubble.GetCloseBtn()};
  for (const engine::Node* n : rings) {
    const std::optional<engine::TextOutline> ring = engine::OutlineOf(*n);
    ASSERT_TRUE(ring) << n->GetName();
    EXPECT_EQ(ring->color, (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(ring->size, 1);
  }
}

TEST_F(IconBubbleTest, MirroredBackgroundsMoveTheBackgroundOrTheText) {
  struct Case {
    bool turn_x, turn_y;
  };
  // One axis is turned at a time, so the other axis shows its unmirrored value in the same pass.
  const Case cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    // The overrides are empty, so only the base class's layout acts here and no button or reminder
    // logic can interfere.
    class Bubble : public MainuiIconBubble {
     public:
      Bubble(bool x, bool y) : MainuiIconBubble(5, {}, std::nullopt, x, y) {}
      void CloseTips() override {}

     protected:
      void OnGoClick() override {}
      void OnCloseClick() override {}
    } bubble(c.turn_x, c.turn_y);
    bubble.SetSayContent(Line(14));
    // The width is read from the laid-out text because the shift of a background turned in x
    // depends on it.
    const double w = bubble.GetText()->GetLaidOutSize().width;
    EXPECT_EQ(bubble.GetBg()->GetPosition().x, c.turn_x ? w + 20 : 0);
    // For the 44-high text this is 44 + 16 + 5 = 65 upright and -44 - 45 + 5 = -84 when turned in
    // y.
    const engine::Vec2 text = c.turn_y ? engine::Vec2{10, -44 - 45 + 5} : engine::Vec2{10, 44 + 16 + 5};
    EXPECT_EQ(bubble.GetText()->GetPosition(), text);
  }
}

TEST_F(IconBubbleTest, BossCoinBubbleMarksTheReminderReadOnEveryAnswer) {
  ASSERT_TRUE(MoHunMiBaoCtrl::Instance);
  // A reference to the controller's own flags: writes below change live state, and reads see what
  // the bubble cleared.
  auto& remind = MoHunMiBaoCtrl::Instance->MoHunMiBaoRemind;
  MainuiMoHunMiBaoBubble bubble;
  HandleRenderUnit::Instance->AddUi(engine::RefPtr<engine::Node>(bubble.GetRootNode()), 5000);

  // Starts at -1 so that a 0 proves the listener ran and was handed 0.
  int announced = -1;
  const EventHandle hdl = GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [&](int f) { announced = f; });
  // The close button only announces; every listener acts on it.
  bubble.SetVisible(true);
  ASSERT_TRUE(h.Click(bubble.GetCloseBtn()));
  EXPECT_EQ(announced, 0);
  GlobalEventSystem::UnBind(hdl);

  // Raised by hand first, so the 0 that follows can only come from CloseTips.
  remind[0] = 1;
  bubble.CloseTips();
  EXPECT_EQ(remind[0], 0);
  EXPECT_FALSE(bubble.IsVisible());

  // The shop window loading acts like the close button.
  remind[0] = 1;
  bubble.SetVisible(true);
  int closes = 0;
  // Counts only announcements that carry 0, so exactly one close must follow the window event.
  const EventHandle hdl2 = GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [&](int f) { closes += f == 0; });
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoWinOpen);
  EXPECT_EQ(closes, 1);
  GlobalEventSystem::UnBind(hdl2);

  test_support::OpenEveryWindow();
  remind[0] = 1;
  bubble.SetVisible(true);
  // The flag and the bubble are read straight after the click, while the shop window gets two more
  // frames to open.
  ASSERT_TRUE(h.Click(bubble.GetGoBtn()));
  EXPECT_EQ(remind[0], 0);
  EXPECT_FALSE(bubble.IsVisible());
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::MoHunMiBaoView));
}

// Both buttons clear the flag and hide the bubble; only the go button opens the race's rank tab.
TEST_F(IconBubbleTest, RaceRankButtonsClearTheFlagAndOnlyGoOpensTheRankTab) {
  test_support::OpenEveryWindow();
  test_support::PushOpenServerDay(h, 3);  // the race runs
  OpenServiceAcitivityCtrl* ctrl = OpenServiceAcitivityCtrl::Instance;
  ASSERT_TRUE(ctrl);
  MainuiOpenSerAthleticRankBubble bubble;
  HandleRenderUnit::Instance->AddUi(engine::RefPtr<engine::Node>(bubble.GetRootNode()), 5000);
  // The close pass must come first: it expects the window to be shut, and the go pass leaves it
  // open.
  for (bool go : {false, true}) {
    SCOPED_TRACE(go ? "go" : "close");
    ctrl->SetOpenSerAthleticRankRemind(true);
    bubble.SetVisible(true);
    ASSERT_TRUE(h.Click(go ? bubble.GetGoBtn() : bubble.GetCloseBtn()));
    EXPECT_FALSE(ctrl->GetOpenSerAthleticRankRemind());
    EXPECT_FALSE(bubble.IsVisible());
    h.Step(2);
    XuiBaseView* view = ViewManager::Instance->GetView(ViewName::OpenServiceAcitivity);
    // The view may be null while the window has not been opened, which counts as closed. In the go
    // pass this assertion also guarantees a view for the tab check below.
    ASSERT_EQ(view && view->IsOpen(), go);
    if (go) {
      EXPECT_EQ(view->GetShowIndex(), TabIndex::openserviceacitivity_athletic_rank);
    }
  }
}

TEST_F(IconBubbleTest, RankChangeRaisesTheFlagAtOnceAndAnnouncesItLater) {
  OpenServiceAcitivityCtrl* ctrl = OpenServiceAcitivityCtrl::Instance;
  ASSERT_TRUE(ctrl);
  std::vector<int> fired;
  const EventHandle hdl = GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE,
                                                  [&](int ty) { fired.push_back(ty); });
  // A change of type 0 goes first and must raise nothing, even after three frames.
  SCOpenSerAthleticRankChangeIss none;
  none.set_ty(0);
  h.Push(none);
  h.Step(3);
  EXPECT_FALSE(ctrl->GetOpenSerAthleticRankRemind());
  SCOpenSerAthleticRankChangeIss change;
  change.set_ty(2);
  h.Push(change);
  h.Step(2);
  EXPECT_TRUE(ctrl->GetOpenSerAthleticRankRemind());
  // Still empty after both messages: the flag is already up, but the announcement waits. A further
  // 0.9 s brings exactly one, carrying the type 2.
  EXPECT_TRUE(fired.empty());
  h.Advance(0.9);
  EXPECT_EQ(fired, std::vector<int>{2});
  GlobalEventSystem::UnBind(hdl);
}

TEST_F(IconBubbleTest, ShopGoodsRaiseTheReminderAndAnnounceItOutsideSimpleMode) {
  test_support::RaiseRoleForEveryEntry();  // the shop opens at circle 2, level 260, day 5
  MoHunMiBaoCtrl* ctrl = MoHunMiBaoCtrl::Instance;
  ASSERT_TRUE(ctrl);
  std::vector<int> fired;
  const EventHandle hdl =
      GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [&](int f) { fired.push_back(f); });
  // OnShopDataBack takes no argument, so the goods it reacts to are put in the shared server data
  // beforehand.
  CombineServerData::Instance->shopData = CommonShopRecord{MoHunMiBaoCtrl::kShopId, 1, {}, 0};
  ctrl->OnShopDataBack();
  EXPECT_EQ(ctrl->MoHunMiBaoRemind[0], 1);
  EXPECT_EQ(fired, std::vector<int>{1});
  // Lowers the flag so that the next raise shows. The list still holds a single 1 afterwards, so
  // neither this call nor the one in simple mode announced anything.
  ctrl->SetHasRead();
  MainuiCtrl::Instance->SetSimpleModel(true);
  ctrl->OnShopDataBack();
  EXPECT_EQ(ctrl->MoHunMiBaoRemind[0], 1);  // raised, but not announced
  EXPECT_EQ(fired, std::vector<int>{1});
  // Simple mode is switched off again, which leaves the lock below as the only reason for a
  // reminder to stay down.
  MainuiCtrl::Instance->SetSimpleModel(false);
  // A shop that is still locked raises nothing.
  ctrl->SetHasRead();
  // Answers that every view is open except the shop's.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::MoHunMiBaoView, ""};
  });
  ctrl->OnShopDataBack();
  EXPECT_EQ(ctrl->MoHunMiBaoRemind[0], 0);
  GlobalEventSystem::UnBind(hdl);
}
