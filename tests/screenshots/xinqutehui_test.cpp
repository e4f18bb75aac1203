// Screenshots of the new-server offers window's pages on open-server day 3 (the boss hunt, spend
// gifts, the shop and buy-back links, the privilege cards, the daily gift bags, the points exchange with its quick
// exchange, the recharge rebate, accumulated recharge, the open-server gift ladder and the limited-time gifts and
// recharge) and of the boss tracker.
#include <gtest/gtest.h>

#include "core/scene_event_type.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Puts the client on a server's third day through pushed messages, then shoots one picture per
// test. SetUp runs anew before each test and supplies the shared state: the two clock messages,
// boss kill marks and exchange counts. The plain page tests only name the window and a tab,
// leaving the opening to the screenshot helper. The others first push, flush or fire what their
// page needs and step some frames where the client has to react, because the picture shows
// whatever the window holds at that moment.
class XinQuTeHuiShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    // Opened at 09:30 two days ago; noon today.
    const std::int64_t first_midnight = TimeCtrl::ZeroTimeOf(TimeCtrl::ServerNowSeconds()) - 2 * 86400;
    // Both times count from first_midnight, so they agree whatever the real date is: opening at
    // 09:30 on the first day, clock at 12:00 two days later, 50.5 hours apart. Counting the
    // opening day as day 1, that is the day 3 set here.
    SCOpenServerDays days;
    days.set_open_server_day(3);
    days.set_open_server_time(first_midnight + 9 * 3600 + 30 * 60);
    h.Push(days);
    SCServerTime clock;
    clock.set_server_time(first_midnight + 2 * 86400 + 12 * 3600);
    h.Push(clock);
    // Group 1 all killed and claimable, group 2 half killed.
    SCGetBossMsg bosses;
    // The mark has one bit per kill: 0xF is binary 1111, four kills, and 0x3 is 0011, two of the
    // four. BossTracker relies on group 2 still having bosses alive.
    for (auto [index, kills] : {std::pair{1, 0xFu}, std::pair{2, 0x3u}}) {
      auto* g = bosses.add_boss_group();
      g->set_group_index(index);
      g->set_mark(kills);
    }
    h.Push(bosses);
    SCOpenSerItemExchangeData exchange;
    auto* d = exchange.mutable_exchangedata();
    d->set_totalcharge(2500);
    d->set_boss_jifen(55);
    // The count equals the position, so the four rows carry different numbers.
    for (int pos = 1; pos <= 4; ++pos) {
      auto* n = d->add_itemexchange_info_t();
      n->set_pos(pos);
      n->set_count(pos);
    }
    h.Push(exchange);
    h.Step(2);
  }
};

TEST_F(XinQuTeHuiShotTest, BossHunt) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page1, "xinqutehui_boss");
}

TEST_F(XinQuTeHuiShotTest, SpendGifts) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page2, "xinqutehui_consume");
}

TEST_F(XinQuTeHuiShotTest, ShopLink) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page3, "xinqutehui_shop");
}

TEST_F(XinQuTeHuiShotTest, BuyBackLink) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page6, "xinqutehui_recovery");
}

TEST_F(XinQuTeHuiShotTest, PrivilegeCards) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page8, "xinqutehui_privilege");
}

TEST_F(XinQuTeHuiShotTest, PointsExchange) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page5, "xinqutehui_exchange");
}

TEST_F(XinQuTeHuiShotTest, RechargeRebate) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page7, "xinqutehui_rebate");
}

TEST_F(XinQuTeHuiShotTest, AccumulatedRecharge) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page9, "xinqutehui_recharge");
}

TEST_F(XinQuTeHuiShotTest, OpenServerGiftLadder) {
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10, "xinqutehui_gift");
}

TEST_F(XinQuTeHuiShotTest, DailyGiftBags) {
  // Opened on page 1 first and switched to page 4 by the screenshot call, which gets the window
  // object instead of its name. The assertion below stops the test before a null or closed window
  // is dereferenced.
  ViewManager::Instance->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page1);
  h.Step(3);
  auto* view = h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView);
  ASSERT_TRUE(view && view->IsOpen());
  ExpectWindowScreenshot(*view, TabIndex::xinqutehui_page4, "xinqutehui_gift_bags");
}

TEST_F(XinQuTeHuiShotTest, LimitedTimeGifts) {
  // The first gift type one tier in, the permanent type bought out.
  OperateActData d;
  d.set_act_id(OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT);
  // Tiers up to the bought number get state 1, the rest 0: type 1 with 1 bought gives 1, 0, 0, and
  // type 3 with 3 bought gives 1, 1, 1.
  for (auto [type, bought] : {std::pair{1, 1}, std::pair{3, 3}}) {
    auto* g = d.mutable_limited_time_gift()->add_info_list();
    g->set_idx1(type);
    for (int k = 1; k <= 3; ++k) {
      auto* st = g->add_goods();
      st->set_idx(k);
      st->set_state(k <= bought ? 1 : 0);
    }
  }
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  *m.mutable_act_data() = d;
  h.Push(m);
  h.Step(2);
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page11, "xinqutehui_limited_gift");
}

TEST_F(XinQuTeHuiShotTest, LimitedTimeRecharge) {
  // Despite its name, this call takes the rows in, handed straight to the data singleton instead
  // of being pushed as a message.
  ChargePlatFormData::Instance->GetChangeRebate({{1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
  ExpectWindowScreenshot(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page12, "xinqutehui_limited_recharge");
}

TEST_F(XinQuTeHuiShotTest, QuickExchange) {
  ViewManager::Instance->Open(ViewName::QuickExchange2);
  // The window gets its offer through the flush, as an array holding a single object, so the flush
  // has to come after the opening and before the shot.
  ViewManager::Instance->FlushView(ViewName::QuickExchange2, 0, "param",
                                   nlohmann::json::array({nlohmann::json::parse(
                                       R"({"index": 1, "consume": 10, "limitNum": 5,
                                           "award": [{"type": 0, "id": 2001, "count": 1}]})")}));
  h.Step(2);
  ExpectWindowScreenshot(ViewName::QuickExchange2, std::nullopt, "xinqutehui_quick_exchange");
}

TEST_F(XinQuTeHuiShotTest, BossTracker) {
  // Scene 2 holds group 2's two living bosses.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(3);
  // The test never opens the tracker itself: the scene change fired above has to do it within the
  // three frames, and the assertion checks that it did.
  XinQuTeHuiTrackBossView* tracker = OpenServiceAcitivityCtrl::Instance->GetTrackBossView();
  ASSERT_TRUE(tracker && tracker->IsOpen());
  ExpectWindowScreenshot(*tracker, std::nullopt, "xinqutehui_tracker");
}

}  // namespace
