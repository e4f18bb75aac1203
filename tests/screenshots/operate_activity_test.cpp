// The operated activities' windows the walks do not reach: the week-day window on a Friday, the
// award preview with five awards and the group-order join alert.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

#include "config/config_manager.h"
#include "game/common/alert.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/common_struct.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/operate_activity_views.h"
#include "runtime/status.h"
#include "screenshots/operate_shot_clock.h"
#include "support/set_window_host.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Drives windows of the operated activities through the shared OperateActivityCtrl and its data
// object, and compares each with a named screenshot. Tests that depend on the calendar call
// SetFridayAfternoon first, then load activity configs or build the activity lists, push any
// server state as a text-format protobuf, and take the shot last. The rank pages get hand-made
// tables, which their test puts into ConfigManager and erases itself.
class OperateActShotTest : public WindowScreenshotTest {
 protected:
  OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::Instance; }
};

TEST_F(OperateActShotTest, TheWeekDayWindowOnAFriday) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  // The clock is set before the list is built. The non-empty check then ends the test early,
  // instead of comparing a picture of a window without activities.
  SetFridayAfternoon(h, *data);
  data->SetWeekendsActsList();
  ASSERT_FALSE(data->GetWeekendsActsList().empty());
  ExpectWindowScreenshot(*ctrl().GetWeekendsView(), ID::DAILY_RECHARGE, "operate_weekends_act");
}

TEST_F(OperateActShotTest, TheAwardPreviewWithFiveAwards) {
  std::vector<ItemDataWrapper> awards;
  // Each item has a count of 1, so the five cells differ by item id alone.
  for (int id : {2001, 801, 1001, 1002, 901}) {
    ItemDataWrapper item;
    item.item_id = id;
    item.num = 1;
    awards.push_back(item);
  }
  ctrl().OpenAwardPreView(awards);
  h.Step(3);
  ExpectWindowScreenshot(*ctrl().GetAwardPreView(), std::nullopt, "operate_award_preview");
}

TEST_F(OperateActShotTest, TheJoinAlert) {
  ctrl().OpenConfirmJoinAlert(3, 9001, 288, 1);
  h.Step(3);
  // The alert is dereferenced on the next line, so a null one has to end the test here.
  ASSERT_TRUE(ctrl().GetConfirmJoinAlert());
  ExpectWindowScreenshot(*ctrl().GetConfirmJoinAlert(), std::nullopt, "operate_join_alert");
}

// The open-day window at two ladder pages, with the server's tiers.
TEST_F(OperateActShotTest, TheAddupChargeAwardAndConsumeGiftPages) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  SetFridayAfternoon(h, *data);
  data->SetOpenDayActsList();
  // ASSERT_TRUE returns from the lambda alone: a body that does not parse marks the test failed
  // and pushes nothing, but the test still goes on to the shots. A misspelt field name is enough
  // to make the parse fail.
  auto push = [this](const std::string& body) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, m.mutable_act_data()));
    h.Push(m);
    h.Step();
  };
  // Three tiers carry states 2, 1 and 0 at a count of 600; the second message has two tiers with
  // states 2 and 1 at 260. Both go out before either page is shot.
  push(
      "act_id: 16 addup_charge_award { count: 600 state_t { idx: 1 state: 2 } state_t { idx: 2 state: 1 } "
      "state_t { idx: 3 state: 0 } }");
  push("act_id: 46 addup_consume_gift { count: 260 state_t { idx: 1 state: 2 } state_t { idx: 2 state: 1 } }");
  // The same window is shot twice, with the activity id choosing the page.
  ExpectWindowScreenshot(*ctrl().GetView(), ID::ADDUP_CHARGE_AWARD, "operate_addup_charge_award");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::ADDUP_CONSUME_GIFT, "operate_addup_consume_gift");
}

// The happy-shopping cart pop-up with three goods in the cart and its discount.
TEST_F(OperateActShotTest, TheCartPopUp) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  SetFridayAfternoon(h, *data);
  // The config is set before the state arrives, so the message meets an activity that is already
  // configured.
  data->SetOperateActCfg(ID::HAPPY_SHOPPING_CART);
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  // Square brackets are the text format's short form for a repeated field, here the three cart
  // entries 1, 2 and 3.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
      "act_id: 22 happy_shop_cart { settled_cnt: 1 shop_cart_list: [1, 2, 3] }", m.mutable_act_data()));
  h.Push(m);
  h.Step();
  ExpectWindowScreenshot(ViewName::HappyShopCart, std::nullopt, "operate_happy_shop_cart");
}

// The new charge and spend rank pages, which no window places, on the test's set window.
TEST_F(OperateActShotTest, TheNewRankPages) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  SetFridayAfternoon(h, *data);
  const nlohmann::json award = {{"type", 0}, {"id", 2001}, {"count", 1}, {"bind", 1}};
  for (int act : {ID::NEW_CHARGE_RANK, ID::NEW_SPEND_RANK}) {
    // Each cond holds a first and a last rank: {1, 1} is the winner alone and {2, 10} the next
    // nine. The my_rank of 3 pushed below falls into the second band. The extra award lists the
    // same item twice, so it fills two cells.
    nlohmann::json row = {{"act_id", act},
                          {"act_name", "rank"},
                          {"act_desc", "活动期间累计排名"},
                          {"openday", {1, 7}},
                          {"Awards",
                           {{{"desc", "第一名"}, {"cond", {1, 1}}, {"awards", {award}}},
                            {{"desc", "第二至十名"}, {"cond", {2, 10}}, {"awards", {award}}}}},
                          {"exAward", {{"desc", "达标额外奖励"}, {"awards", {award, award}}}}};
    // The activity number is part of the key, so each pass of the loop has a table of its own.
    const std::string path = "scripts/config/server/config/" + std::string(OperateActivityData::kTablePrefix) +
                             std::to_string(act) + "_Config";
    // The row is wrapped in a one-element array and stamped with the current time. It has to be
    // stored before SetOperateActCfg runs for the same activity.
    ConfigManager::Instance->cfg_list[path] =
        ConfigManager::CfgRecord{std::make_shared<const nlohmann::json>(nlohmann::json::array({row})), Status::NowTime};
    data->SetOperateActCfg(act);
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "act_id: " + std::to_string(act) + " new_rank { my_rank: 3 cur_money: 1880 my_fetch_state: 1 }",
        m.mutable_act_data()));
    h.Push(m);
    h.Step();
    // Both page classes derive from ActivityPage, so this pointer can hold either until ownership
    // moves into the host window.
    std::unique_ptr<ActivityPage> page;
    if (act == ID::NEW_CHARGE_RANK) {
      page = std::make_unique<OperateActNewChargeRankPage>();
    } else {
      page = std::make_unique<OperateActNewSpendRankPage>();
    }
    // The charge page is hosted with 18 and the spend page with 19. The activity id is used three
    // times: to build the window, to label its button and to pick the tab for the shot.
    ViewPtr<RecordingSetWindow> host =
        MakeView<RecordingSetWindow>(act, act == ID::NEW_CHARGE_RANK ? 18 : 19, std::move(page));
    host->SetButtons({{act, "rank"}});
    ExpectWindowScreenshot(*host, act,
                           act == ID::NEW_CHARGE_RANK ? "operate_new_charge_rank" : "operate_new_spend_rank");
    // The window is closed and two frames run before the table is erased, so the page does not
    // lose its config while open, and the next pass starts without this record.
    host->Close();
    h.Step(2);
    ConfigManager::Instance->cfg_list.erase(path);
  }
}

}  // namespace
