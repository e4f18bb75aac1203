// Screenshots of the achievement window's two tabs (a claimable and a claimed entry; a worn medal of
// step 2), of the collect-task window in round 2 (two tasks finished, one claimed) and of the
// limited-task window of a role still in stage 1.
#include <gtest/gtest.h>

#include <map>

#include "achieve.pb.h"
#include "collect_task.pb.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/time_limit_task_view.h"
#include "game/collect_task/collect_task_ctrl.h"
#include "game/collect_task/collect_task_view.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Opens every window and sets the server day before each picture, then lets a test choose the
// state of single achievements.
class AchieveScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 3;
  }
  // Packs two-bit states four to a word, keyed by achievement index. Index 30 with state 1 lands
  // in word 7 at position 2, so that word is 1 << 4 = 16. Indexes not in the map are sent as 0,
  // and those above 1003 (251 words of four) would be left out silently.
  void States(const std::map<int, int>& bits) {
    SCAchieveInfo info;
    for (int w = 0; w < 251; ++w) {
      std::uint32_t word = 0;
      for (int j = 0; j < 4; ++j)
        if (auto it = bits.find(4 * w + j); it != bits.end()) word |= static_cast<std::uint32_t>(it->second) << (2 * j);
      info.add_reward_flag_t(word);
    }
    h.Push(info);
    h.Step();
  }
};

TEST_F(AchieveScreenshotTest, AchievementList) {
  States({{30, 1}, {11, 3}});
  ExpectWindowScreenshot(*AchieveCtrl::Instance->GetView(), TabIndex::achieve_achievement, "achieve");
}

TEST_F(AchieveScreenshotTest, MedalTab) {
  ItemDataWrapper worn;
  worn.item_id = 611;
  worn.num = 1;
  worn.deport_id = EquipIndex::Decoration;
  worn.compose_level = 13;
  worn.series = ItemSeries(3, 77);
  // The medal goes straight into the equipment data, with no server message, so the step below
  // comes before the picture.
  EquipData::Instance->SetDataList({worn});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 180);
  h.Step();
  ExpectWindowScreenshot(*AchieveCtrl::Instance->GetView(), TabIndex::achieve_medal, "achieve_medal");
}

TEST_F(AchieveScreenshotTest, CollectTaskRound) {
  States({{368, 1}, {369, 3}});  // 1 finished, 3 finished and claimed
  SCCollectTaskDataBack rounds;
  for (int s : {2, 1, 0}) rounds.add_collect_data_list(s);
  h.Push(rounds);
  h.Step();
  ExpectWindowScreenshot(*CollectTaskCtrl::Instance->View(), std::nullopt, "collect_task");
}

TEST_F(AchieveScreenshotTest, TimeLimitTaskStage) {
  // Same states as above: 3 is finished and claimed, 1 is finished but not yet claimed.
  States({{900, 3}, {903, 3}, {906, 1}});
  SCLimitTaskStartTimeIss start;
  // Taken from the client's server clock, so the task began an hour ago whenever the test runs.
  start.set_time(static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 3600);
  h.Push(start);
  h.Step();
  ExpectWindowScreenshot(*AchieveCtrl::Instance->GetTimeLimitTaskView(), std::nullopt, "time_limit_task");
}

}  // namespace
