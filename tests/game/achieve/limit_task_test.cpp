#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/achieve/achieve_ctrl.h"
#include "game/collect_task/collect_task_ctrl.h"
#include "game/common/client_common_button_dic.h"
#include "game/events/main_ui_event_type.h"
#include "game/other/other_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

class LimitTaskTest : public InGameTest {};

TEST_F(LimitTaskTest, TheNextStageCountsDownOnlyOnceTheCurrentOneIsDealtWith) {
  ASSERT_TRUE(AchieveCtrl::Instance);
  AchieveData& data = AchieveCtrl::Instance->Data();
  data.SetLimitTaskStages({{1, {11, 12}}, {4, {21}}, {6, {31}}});
  struct Case {
    const char* what;
    int stage;
    std::map<int, int> rewards;
    int day;
    std::optional<std::pair<int, int>> next;
    bool max;
  };
  const Case cases[] = {
      {"all rewarded, day 1", 1, {{11, 1}, {12, 2}}, 1, std::pair{2, 3}, false},
      {"one still at 0", 1, {{11, 1}, {12, 0}}, 1, std::nullopt, false},
      {"one without state", 1, {{11, 1}}, 1, std::nullopt, false},
      {"the day has come", 1, {{11, 1}, {12, 1}}, 4, std::nullopt, false},
      {"day 0", 2, {{21, 1}}, 0, std::pair{2, 6}, false},
      {"the last stage", 3, {{31, 1}}, 1, std::nullopt, true},
      {"no stage", 0, {}, 1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    data.SetLimitTaskData(c.stage, c.rewards);
    OtherData::Instance->open_server_day = c.day;
    EXPECT_EQ(data.GetLimitTaskNxtShowTime(), c.next) << c.what;
    EXPECT_EQ(data.IsLimitTaskNowMaxStage(), c.max) << c.what;
  }
}

TEST_F(LimitTaskTest, CollectTaskDataReskinsTheIconOfItsCurrentStage) {
  std::vector<std::pair<std::string, std::string>> fired;
  const EventHandle hdl =
      GlobalEventSystem::Bind(MainUIEventType::ICON_SHOW_CHANGE, [&](const std::string& node, const std::string& res) {
        fired.push_back({node, res});
      });
  ASSERT_TRUE(CollectTaskCtrl::Instance);
  CollectTaskData& data = CollectTaskCtrl::Instance->Data();
  struct Case {
    std::vector<CollectTaskRound> rounds;
    int stage;
    const char* res;  // null: nothing fired
  };
  const Case cases[] = {
      {{{1, 0}, {2, 0}, {3, 0}}, 1, "174"},
      {{{1, 2}, {2, 1}, {3, 0}}, 2, "175"},
      {{{1, 2}, {2, 2}, {3, 2}}, 3, "176"},            // all claimed: the last
      {{{1, 2}, {2, 2}, {3, 2}, {4, 0}}, 4, nullptr},  // no picture for a fourth stage
      {{}, 0, nullptr},
  };
  for (const Case& c : cases) {
    fired.clear();
    data.SetCollectTaskData(c.rounds);
    EXPECT_EQ(data.GetCurStage(), c.stage);
    if (!c.res) {
      EXPECT_TRUE(fired.empty()) << c.stage;
      continue;
    }
    ASSERT_EQ(fired.size(), 1u) << c.stage;
    EXPECT_EQ(fired[0].first, CommonButtonType::NAV_COLLECT_TASK_BTN);
    EXPECT_EQ(fired[0].second, c.res);
  }
  GlobalEventSystem::UnBind(hdl);
}
