// The operated secret-key treasure, which no window creates, on a test host of its back-stage
// twin's layout, with its pool, line awards, events and secret awards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_charge_draw_twins.h"
#include "operate_activity.pb.h"
#include "support/page_host.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using json = nlohmann::json;

// Shows the secret-key treasure page on a PageHost and shoots it three times: plain, with its
// awards and with its events. Schedule files the act's config, the test opens the host and only
// then pushes the act's data, and the two small windows are switched on through the page itself.
// TearDown drops the filed table.
class OperateTwinsShotTest : public WindowScreenshotTest {
 protected:
  void TearDown() override {
    ConfigManager::Instance->Drop(table_);
    WindowScreenshotTest::TearDown();
  }
  // The act's schedule row, filed as the login does.
  void Schedule(int act_id, json row) {
    row["act_id"] = act_id;
    row["act_name"] = "活动";
    row["act_desc"] = "活动说明";
    row["openday"] = {1, 30};
    // The path is kept because TearDown needs the same one to drop the table.
    table_ = "scripts/config/server/config/" + std::string(OperateActivityData::kTablePrefix) + std::to_string(act_id) +
             "_Config";
    ConfigManager::Instance->Put(table_, std::make_shared<const json>(json::array({row})));
    OperateActivityCtrl::Instance->GetData()->SetOperateActCfg(act_id);
  }

 private:
  // Holds a single path, so a test files one schedule.
  std::string table_;
};

TEST_F(OperateTwinsShotTest, TheOperatedSecretKeyTreasureAndItsSecretAwards) {
  ASSERT_TRUE(OperateActivityCtrl::Instance);
  const json award = {{{"type", 0}, {"id", 1001}, {"count", 1}}, {{"type", 0}, {"id", 1002}, {"count", 2}}};
  json lines = json::array();
  // Sixteen lines share the same two awards.
  for (int i = 0; i < 16; ++i) lines.push_back({{"awards", award}});
  Schedule(ID::SECRET_KEY_TREASURE,
           {{"firstBuyCountCost", 100},
            {"preCountAddCost", 50},
            {"ChoiceNumCostScore", 30},
            {"eventList", {{{"eventType", 1}, {"eventNum", 50}}, {{"eventType", 2}, {"eventNum", 1000}}}},
            {"lineList", lines},
            {"exLineAwards",
             {{{"lineNum", 2}, {"awards", award}}, {{"lineNum", 5}, {"awards", {{{"id", 1003}, {"count", 1}}}}}}}});
  OperateActData d;
  d.set_act_id(ID::SECRET_KEY_TREASURE);
  OperateSecretKeyData* k = d.mutable_secret_key();
  // Five draws gained and two used. The five numbers marked below are a separate field and are set
  // by hand.
  k->set_get_cnt(5);
  k->set_used_cnt(2);
  // 90 is three times the ChoiceNumCostScore of 30.
  k->set_rest_score(90);
  k->set_cost_money(1200);
  for (int n : {3, 9, 17, 25, 33}) (*k->mutable_got_number_info())[n] = 1;
  auto* line = k->add_line_award_info();
  line->set_awar_pos(1);
  line->set_state(1);

  // The page fills itself when data arrives while it shows.
  OperateActSecretKeyTreasure page;
  // Declared after the page it shows, so at the end of the test it is destroyed before that page.
  ViewPtr<PageHost> host = MakeView<PageHost>(66, page, "backstage_activity_ui_cfg");
  host->Open();
  h.Step(5);
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  *m.mutable_act_data() = d;
  h.Push(m);
  h.Step(2);
  ExpectWindowScreenshot(*host, std::nullopt, "operate_secret_key");
  // The plain picture has to come first, since nothing here hides the small windows again.
  // Argument 2 gives the awards picture and 1 the events picture.
  page.SetSmallWndsVisible(true, 2);
  ExpectWindowScreenshot(*host, std::nullopt, "operate_secret_key_awards");
  page.SetSmallWndsVisible(true, 1);
  ExpectWindowScreenshot(*host, std::nullopt, "operate_secret_key_events");
}

}  // namespace
