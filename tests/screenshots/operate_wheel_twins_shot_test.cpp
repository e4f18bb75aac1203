// The operated wheels that no window creates, each on a window of the test's own over its
// back-stage twin's layout, with an operated schedule and pushed win lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_wheel_twins.h"
#include "operate_activity.pb.h"
#include "support/page_host.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using json = nlohmann::json;

class OperateWheelShotTest : public WindowScreenshotTest {
 protected:
  void TearDown() override {
    host.reset();
    for (const std::string& p : tables_) ConfigManager::Instance->Drop(p);
    WindowScreenshotTest::TearDown();
  }
  // The wheel's schedule (open from day 1 to 30) filed as the login files it.
  void Open(int act_id) {
    json items = json::array();
    for (int icon : {10001, 10002, 10003, 10004, 10005, 10008, 10010, 10012, 1001, 100000, 100001, 100002})
      items.push_back({{"icon", icon}});
    json row = {{"act_id", act_id}, {"act_name", "活动"},         {"act_desc", "活动说明"},      {"openday", {1, 30}},
                {"saveCount", 5},   {"everyPlayCosumeScore", 10}, {"itemList", std::move(items)}};
    const std::string path = std::string("scripts/config/server/config/") +
                             std::string(OperateActivityData::kTablePrefix) + std::to_string(act_id) + "_Config";
    ConfigManager::Instance->Put(path, std::make_shared<const json>(json::array({row})));
    tables_.push_back(path);
    OperateActivityCtrl::Instance->GetData()->SetOperateActCfg(act_id);
  }
  void Push(int act_id) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    OperateActData* d = m.mutable_act_data();
    d->set_act_id(act_id);
    d->mutable_score_wheel()->set_cur_yb_score(25);
    for (const char* who : {"甲", "乙", "丙"}) {
      auto* r = d->mutable_score_wheel()->add_record_list();
      r->set_player_name(who);
      r->set_item_id(1001);
      r->set_num(2);
    }
    h.Push(m);
    h.Step();
  }
  void Shoot(TabPage& page, int entry, const std::string& name) {
    host = OpenPageHost(h, page, entry, "backstage_activity_ui_cfg");
    host->Flush();
    h.Step(2);
    ExpectWindowScreenshot(*host, std::nullopt, name);
    // The page lives in the test body: its host goes first.
    host.reset();
    h.Step(2);
  }

  ViewPtr<PageHost> host;

 private:
  std::vector<std::string> tables_;
};

TEST_F(OperateWheelShotTest, TheYuanbaoWheelAndTheLuckTurn) {
  OperateActYBWheelPage yb;
  OperateActLuckTurnPage luck;
  Open(ID::YB_WHEEL);
  Open(ID::LUCK_TURN_WHEEL);
  Push(ID::YB_WHEEL);
  Push(ID::LUCK_TURN_WHEEL);
  Shoot(yb, 10, "operate_yb_wheel");
  Shoot(luck, 11, "operate_luck_turn");
}

}  // namespace
