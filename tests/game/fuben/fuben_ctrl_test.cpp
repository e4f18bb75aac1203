#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuben.pb.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guide/guide_hooks.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

class FubenCtrlTest : public InGameTest {};

TEST_F(FubenCtrlTest, TheTreasureAndNightFightDungeonsSwitchTheTargetListAndAnyCloseSwitchesBack) {
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_STATE,
                                           [&](bool f) { fired.push_back(f ? "state 1" : "state 0"); }));
  ScopedBinding b2(GlobalEventSystem::Bind(MainUIEventType::TARGET_CloseWin, [&] { fired.push_back("close win"); }));
  struct Case {
    int act_id;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {ACTIVITY_DEFINE_SECRETTREASURE, {"state 0", "close win", "state 1"}},
      {ACTIVITY_DEFINE_NIFHTFIFHTING, {"state 0", "close win", "state 1"}},
      {5, {"state 1"}},
  };
  for (const Case& c : cases) {
    fired.clear();
    SCCommonActivityFubenOpen open;
    open.set_id(c.act_id);
    h.Push(open);
    h.Step();
    h.Push(SCCommonActivityFubenClose());
    h.Step();
    EXPECT_EQ(fired, c.expected) << "activity " << c.act_id;
  }
}

TEST_F(FubenCtrlTest, AnOpeningPanelReachesTheHudAsItsRecordAndTheCloseEndsIt) {
  std::vector<ActivityGuidePanelRecord> opened;
  int closed = 0;
  bool stored_before_fire = false;
  ScopedBinding b1(
      GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::OPEN_PANEL, [&](const ActivityGuidePanelRecord& r) {
        opened.push_back(r);
        stored_before_fire = FubenCtrl::Instance->GetFubenInitShowData().has_value();
      }));
  ScopedBinding b2(GlobalEventSystem::Bind(CommonpanelOpenOrCloseEvent::CLOSE_PANEL, [&] { ++closed; }));
  SCCommonActivityFubenOpen open;
  open.set_type(2);
  open.set_id(14);
  open.set_title("\xff\xfe魔龙");  // a bad byte is replaced, the rest kept
  open.set_panel_type(3);
  open.set_remaintime(90);
  open.add_contentlist("第一行");
  open.add_contentlist("第二行");
  auto* award = open.add_awardlist();
  award->set_item_id(2101);
  award->set_count(5);
  auto* btn = open.add_btnstypet();
  btn->set_btntype(1);
  btn->set_btnparam(7);
  open.set_subid(4);
  open.set_state(1);
  h.Push(open);
  h.Step();
  const double pushed_at = Status::NowTime;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(stored_before_fire);
  const ActivityGuidePanelRecord& r = opened[0];
  EXPECT_EQ(r.type, 2);
  EXPECT_EQ(r.actId, 14);
  EXPECT_NE(r.title.find("魔龙"), std::string::npos);
  EXPECT_EQ(r.title.find('\xff'), std::string::npos);
  EXPECT_EQ(r.panel_type, 3);
  EXPECT_NEAR(r.remainTime, pushed_at + 90, 0.1) << "an instant on the client clock";
  EXPECT_EQ(r.contentList, (std::vector<std::string>{"第一行", "第二行"}));
  ASSERT_EQ(r.awardList.size(), 1u);
  EXPECT_EQ(r.awardList[0].item_id, 2101);
  EXPECT_EQ(r.awardList[0].count, 5);
  ASSERT_EQ(r.btnsTypeT.size(), 1u);
  EXPECT_EQ(r.btnsTypeT[0].btnParam, 7);
  EXPECT_EQ(r.page, 4);
  EXPECT_EQ(r.state, 1);
  EXPECT_TRUE(FubenCtrl::Instance->IsFubenOpened());
  EXPECT_EQ(FubenCtrl::Instance->GetActId(), 14);
  EXPECT_EQ(FubenCtrl::Instance->GetPage(), 4);

  // A negative count from the server ends the instance now rather than in the past.
  open.set_remaintime(-30);
  h.Push(open);
  h.Step();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NEAR(opened[1].remainTime, Status::NowTime, 0.1);

  h.Push(SCCommonActivityFubenClose());
  h.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(FubenCtrl::Instance->IsFubenOpened());
}

TEST_F(FubenCtrlTest, AnIdleMaterialDungeonGuideEntersTheFirstMaterialDungeon) {
  GuideHooks::Func action = GuideHooks::Lookup(FubenCtrl::kMaterialFbGuide);
  ASSERT_TRUE(action);
  action();
  FubenCtrl::Instance->EnterMaterialFbReq(3);
  const std::vector<CSEnterOneMaterialFbReq> sent = h.Sent<CSEnterOneMaterialFbReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].fb_index(), 1);
  EXPECT_EQ(sent[1].fb_index(), 3);
}

}  // namespace
