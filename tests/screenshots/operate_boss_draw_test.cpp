// The boss, carnival and payback windows and pages: the open-day window at the boss-hunter and
// boss-attack pages, the week-day window at the ancient temple and the carnival, the invite and
// first-charge payback pop-ups, and the pages no window places on the test's set window.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_views.h"
#include "screenshots/operate_shot_clock.h"
#include "support/sdl/window_screenshot.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Sets activity configs in the shared activity data, pushes state for some of the pages, and
// compares them with named screenshots. Pages of the open-day and week-day windows need the Friday
// clock first, then their configs, then the activity list, and the server message before the shot.
// Pages without a window go through HostShot, which builds a host window around one page type.
class OperateBossDrawShotTest : public WindowScreenshotTest {
 protected:
  OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::Instance; }
  // Precondition: the controller and its data already exist, as both pointers are dereferenced
  // here.
  OperateActivityData& data() { return *ctrl().GetData(); }
  void Friday() { SetFridayAfternoon(h, data()); }
  // A body that does not parse returns from this helper before anything is sent; the test is
  // marked failed, but the caller runs on.
  void Push(const std::string& body) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, m.mutable_act_data()));
    h.Push(m);
    h.Step();
  }
  // Page must be default-constructible and offer kEntry. The config is set before the page is
  // built, and the local host pointer goes out of scope on return, so each call makes a window of
  // its own.
  template <class Page>
  void HostShot(int act_id, const std::string& name) {
    data().SetOperateActCfg(act_id);
    auto host = MakeView<RecordingSetWindow>(act_id, Page::kEntry, std::make_unique<Page>());
    host->SetButtons({{act_id, "act"}});
    ExpectWindowScreenshot(*host, act_id, name);
  }
};

TEST_F(OperateBossDrawShotTest, TheBossHunterAndBossAttackPages) {
  Friday();
  // Both configs are set before the open-day list is built, so the list is made with them in
  // place.
  for (int act : {ID::BOSS_HUNTER, ID::BOSS_ATK_INCOME}) data().SetOperateActCfg(act);
  data().SetOpenDayActsList();
  // One entry for each of groups 1, 2 and 3, with state_1 of 1, 2 and 0 and the remaining fields
  // equal, so the shot shows the states side by side. The boss-attack page gets no message of its
  // own.
  Push(
      "act_id: 25 boss_hunter { refresh_time: 600 info_list { group_idx: 1 idx: 1 state_1: 1 normal_i: 1 extra_i: 1 "
      "extra_j: 1 } info_list { group_idx: 2 idx: 1 state_1: 2 normal_i: 1 extra_i: 1 extra_j: 1 } info_list { "
      "group_idx: 3 idx: 1 state_1: 0 normal_i: 1 extra_i: 1 extra_j: 1 } }");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::BOSS_HUNTER, "operate_boss_hunter");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::BOSS_ATK_INCOME, "operate_boss_atk_income");
}

TEST_F(OperateBossDrawShotTest, TheTempleAndCarnivalPages) {
  Friday();
  // SPEND_SCORE is configured with the other two before the list is built, but has no shot of its
  // own.
  for (int act : {ID::ACIENT_TEMPLE, ID::WEEKEND_CARNIVAL_TICKET, ID::SPEND_SCORE}) data().SetOperateActCfg(act);
  data().SetWeekendsActsList();
  Push("act_id: 129 carnival_ticket { leftTime: 3 btnState: 1 total: 1200 }");
  ExpectWindowScreenshot(*ctrl().GetWeekendsView(), ID::ACIENT_TEMPLE, "operate_acient_temple");
  ExpectWindowScreenshot(*ctrl().GetWeekendsView(), ID::WEEKEND_CARNIVAL_TICKET, "operate_carnival_ticket");
}

TEST_F(OperateBossDrawShotTest, TheInviteAndFirstChargePaybackPopUps) {
  // Both rows carry dindan_id 5 and differ in is_in, so the list shows a friend of each kind.
  nlohmann::json list =
      nlohmann::json::array({{{"role_id", 11}, {"name", "好友甲"}, {"is_in", true}, {"dindan_id", 5}},
                             {{"role_id", 12}, {"name", "好友乙"}, {"is_in", false}, {"dindan_id", 5}}});
  // The list is handed over through FlushView under the key "data", before the shot, and does not
  // pass through a server message.
  ViewManager::Instance->FlushView(ViewName::FriendPinDan, 0, "data", nlohmann::json{{"list", list}});
  ExpectWindowScreenshot(ViewName::FriendPinDan, std::nullopt, "operate_friend_pin_dan");
  data().SetOperateActCfg(ID::FIRST_CHARGE_PAYBACK);
  ExpectWindowScreenshot(ViewName::FirstChargePayback, std::nullopt, "operate_first_charge_payback");
}

TEST_F(OperateBossDrawShotTest, ThePagesNoWindowPlaces) {
  // This test pushes no activity message, so the five pages are shot with their config and no
  // server state from here.
  Friday();
  HostShot<GroupPurchasePage>(ID::GROUP_PURCHASE, "operate_group_purchase");
  HostShot<LuckyBuyPage>(ID::LUCKY_BUY, "operate_lucky_buy");
  HostShot<OperAddupSpendPaybackPage>(ID::ADDUP_SPEND_PAYBACK, "operate_addup_spend_payback");
  HostShot<ChargeGiveGiftPage>(ID::CHARGE_GIVE_GIFT, "operate_charge_give_gift");
  HostShot<ConsumeGiveGiftPage>(ID::CONSUME_GIVE_GIFT, "operate_consume_give_gift");
}

}  // namespace
