// The operated spring window, which nothing opens, on the test's host: opened with its six acts
// listed and shot at each page with pushed data.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/spring_festival/spring_festival_activity_view.h"
#include "screenshots/operate_shot_clock.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Shoots one spring window at each of its six act pages. The test fixes the clock, files a
// schedule per act with Schedule, lists the acts as open and sends their data with Push. Only then
// does it create the window, and it moves from page to page by selecting the button that the
// window maps to each act. TearDown drops the filed schedules through the remembered paths.
class OperateSpringShotTest : public WindowScreenshotTest {
 protected:
  OperateActivityData& data() { return *OperateActivityCtrl::Instance->GetData(); }
  // The tables are dropped while the base fixture is still up, and its own teardown comes after.
  void TearDown() override {
    for (const std::string& p : tables_) ConfigManager::Instance->Drop(p);
    WindowScreenshotTest::TearDown();
  }
  // Works on its own copy of the row, adding the act id and the open days 1 to 30, so callers pass
  // only what is particular to the act.
  void Schedule(int act_id, nlohmann::json row) {
    row["act_id"] = act_id;
    row["openday"] = {1, 30};
    const std::string path = std::string("scripts/config/server/config/") +
                             std::string(OperateActivityData::kTablePrefix) + std::to_string(act_id) + "_Config";
    ConfigManager::Instance->Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::array({row})));
    tables_.push_back(path);
    data().SetOperateActCfg(act_id);
  }
  // A body that does not parse fails the test but returns only from this helper; the message is
  // then neither pushed nor stepped.
  void Push(const std::string& body) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, m.mutable_act_data()));
    h.Push(m);
    h.Step();
  }

 private:
  std::vector<std::string> tables_;
};

TEST_F(OperateSpringShotTest, TheSpringWindowAtEachOfItsPages) {
  // The clock is set before the schedules and the list, so the acts are judged against a fixed
  // Friday rather than the day of the run.
  SetFridayAfternoon(h, data());
  nlohmann::json days = nlohmann::json::array();
  nlohmann::json login = nlohmann::json::array();
  for (int d = 1; d <= 5; ++d) {
    // The special item varies with the day: 1001 + d % 3 gives 1002, 1003, 1001, 1002, 1003 for
    // days 1 to 5. The plain item stays 1001 and its count grows with the day.
    days.push_back({{{"type", 0}, {"id", 1001 + d % 3}, {"count", 1}, {"is_special", 1}},
                    {{"type", 0}, {"id", 1001}, {"count", d}}});
    login.push_back({{"icon", 1001}, {"awards", {{{"type", 0}, {"id", 1001 + d % 3}, {"count", d}}}}});
  }
  nlohmann::json envelopes = nlohmann::json::array();
  for (const char* d : {"充值满100元宝可领", "充值满500元宝可领"})
    envelopes.push_back(
        {{"desc", d},
         {"awards", {{{"type", 0}, {"id", 1001}, {"count", 2}}, {{"type", 0}, {"id", 1002}, {"count", 1}}}}});
  Schedule(ID::ADDUP_LOGIN_GET_GIFT,
           {{"act_name", "春节登录"}, {"firstSignCostNum", 10}, {"everySignCostAdd", 5}, {"Awards", login}});
  Schedule(ID::CHARGE_GIVE_GIFT, {{"act_name", "充值送礼"}, {"rechargeGoldNum", 680}, {"dailyReward", days}});
  Schedule(ID::CONSUME_GIVE_GIFT, {{"act_name", "消费送礼"}, {"rechargeGoldNum", 980}, {"dailyReward", days}});
  Schedule(ID::YB_SEND_GIFT,
           {{"act_name", "元宝送礼"}, {"act_desc", "活动期间充值元宝，即可获赠{color;ffe36b;额外元宝}"}});
  Schedule(ID::PROSPERY_RED_EVEV,
           {{"act_name", "繁荣红包"}, {"act_desc", "春节期间充值可领取红包"}, {"Awards", envelopes}});
  nlohmann::json stages = nlohmann::json::array();
  // The stages are filed from the highest limit down: 5000 with 0.2, 1000 with 0.15, 100 with 0.1.
  for (const auto& [limit, factor] : {std::pair{5000, 0.2}, std::pair{1000, 0.15}, std::pair{100, 0.1}})
    stages.push_back(
        {{"rechargeLimitNum", limit}, {"awardFactor", factor}, {"desc", "累计充值" + std::to_string(limit) + "元宝"}});
  Schedule(ID::ADDUP_CHARGE_PAYBACK, {{"act_name", "累充返利"}, {"Awards", stages}});
  std::vector<OperateActRef> list;
  // The same six ids appear in the page table below; an act missing here could have no button to
  // select there.
  for (int id : {ID::ADDUP_LOGIN_GET_GIFT, ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT, ID::YB_SEND_GIFT,
                 ID::PROSPERY_RED_EVEV, ID::ADDUP_CHARGE_PAYBACK}) {
    OperateActRef r;
    r.set_act_id(id);
    list.push_back(r);
  }
  data().SetOpenActsList(list);
  // The five states match the five login rows filed above. With two login days, the first two are
  // 2 and 1 and the remaining three 0.
  Push("act_id: 54 addup_login_gift { login_days: 2 makeup_flag: 1 makeup_cnt: 0 state_t: [2, 1, 0, 0, 0] }");
  // Both acts take the same body with only the id changed. Their 300 is below both rechargeGoldNum
  // values, 680 and 980, and only the first day has state 1.
  for (int id : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT})
    Push("act_id: " + std::to_string(id) +
         " opened_day: 1 give_gift { my_money: 300 fetch_state_t { idx: 1 state: 1 } fetch_state_t { idx: 2 state: 0 "
         "} fetch_state_t { idx: 3 state: 0 } }");
  // 1234 lies above the 1000 limit of the stages and below the 5000 one.
  Push("act_id: 57 payback { my_money: 1234 }");
  // Created after the list and the data are in place, so its first opening already has all six
  // acts to show.
  ViewPtr<TimeDefSpringFestivalActView> win = MakeView<TimeDefSpringFestivalActView>();
  for (const auto& [tab, name] :
       std::vector<std::pair<int, std::string>>{{ID::ADDUP_LOGIN_GET_GIFT, "operate_spring_addup_login"},
                                                {ID::CHARGE_GIVE_GIFT, "operate_spring_charge_give_gift"},
                                                {ID::CONSUME_GIVE_GIFT, "operate_spring_consume_give_gift"},
                                                {ID::YB_SEND_GIFT, "operate_spring_yb_send_gift"},
                                                {ID::PROSPERY_RED_EVEV, "operate_spring_prospery_red_enve"},
                                                {ID::ADDUP_CHARGE_PAYBACK, "operate_spring_addup_charge_payback"}}) {
    // Adds the picture's name to a failure message, which otherwise would not tell which round of
    // the loop failed.
    SCOPED_TRACE(name);
    // Every opening selects button 1: the page is reached by its button.
    if (!win->IsOpen()) {
      win->Open();
      for (int i = 0; i < 10; ++i) h.Step();
    }
    // The button's position comes from the window's own map, not from the order of the list. The
    // check below stops the test before an end iterator is read.
    const auto it = win->GetShowActToIdx().find(tab);
    ASSERT_NE(it, win->GetShowActToIdx().end());
    win->GetBtnList()->SelectIndex(it->second);
    // The page change gets ten steps to finish before it is checked and shot.
    for (int i = 0; i < 10; ++i) h.Step();
    // Without this check a button that led elsewhere would file another page's picture under this
    // name.
    ASSERT_EQ(win->GetShowIndex(), tab);
    ASSERT_TRUE(win->GetRootNode());
    ExpectNodeScreenshot(*win->GetRootNode(), name);
  }
}

}  // namespace
