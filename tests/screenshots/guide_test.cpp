// The tutorial's overlays and the function notices under Xvfb: the arrow and the second mask on a
// HUD button (shot with the HUD around them), the notice pop-up, both pages of the notice window,
// the task tip, and the HUD's own function notice.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "core/setting_event_type.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/guide/func_note_trigger.h"
#include "game/guide/func_note_view.h"
#include "game/guide/func_task_tip_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_func_note_view.h"
#include "game/mainui/mainui_view.h"
#include "game/task/task_data.h"
#include "other.pb.h"
#include "role.pb.h"
#include "setting.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Drives the tutorial overlays and function notices into a known state and shoots them. SetUp
// swaps the ClientFuncNoteCfg table for four fixed notices and pushes the open-server day;
// TearDown puts the saved table back. Level and NoticeIndex send pushed messages, so the views
// react as they would to the server. The arrow, the mask and the HUD notice are shot as nodes, the
// others as windows.
class GuideShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    // A fatal assertion in the base SetUp does not stop this function by itself, so without the
    // check the lines below would run on a harness that failed to start.
    if (HasFatalFailure()) return;
    // Must be read before the Set below, or TearDown would restore the test's own table.
    saved_ = NamedTables::Get("ClientFuncNoteCfg");
    // Two reached notices that pop up, one soon to open, one further off.
    NamedTables::Set("ClientFuncNoteCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
      {"id": 1, "open_level": 10, "open_circle": 0, "openDay": 1, "icon": 5, "funcPic": 1, "type": 1, "isMap": 0,
       "isShowOpenEff": 1, "saveIndex": 1, "desc": "合成开启", "desc2": "合成", "teleId": 2,
       "targetBtn": "NAV_COMPOSE_BTN", "achieve": [105]},
      {"id": 2, "open_level": 20, "open_circle": 0, "openDay": 1, "icon": 54, "funcPic": 2, "type": 1, "isMap": 0,
       "isShowOpenEff": 1, "saveIndex": 2, "desc": "背包开启", "desc2": "背包", "teleId": 105, "targetBtn": "",
       "achieve": [106]},
      {"id": 3, "open_level": 300, "open_circle": 0, "openDay": 1, "icon": 8, "funcPic": 3, "type": 1, "isMap": 0,
       "isShowOpenEff": 0, "saveIndex": 3, "desc": "三百级开启", "desc2": "三", "teleId": 2, "targetBtn": "",
       "achieve": [107]},
      {"id": 4, "open_level": 350, "open_circle": 1, "openDay": 3, "icon": 55, "funcPic": 4, "type": 1, "isMap": 1,
       "isShowOpenEff": 0, "saveIndex": 4, "desc": "一转开启", "desc2": "四", "teleId": 2, "targetBtn": "",
       "achieve": [108]}
    ])")));
    SCOpenServerDays days;
    // With day 3 no openDay in the table (1, 1, 1 and 3) lies ahead, which leaves level and circle
    // as the conditions that tell the notices apart.
    days.set_open_server_day(3);
    h.Push(days);
    h.Step(2);
  }
  void TearDown() override {
    // The table is shared by name across tests, so without this later ones would still find the
    // four notices above.
    NamedTables::Set("ClientFuncNoteCfg", saved_);
    WindowScreenshotTest::TearDown();
  }
  void Level(int level) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(OBJ_ATTR::CREATURE_LEVEL);
    a->set_value(level);
    h.Push(msg);
    h.Step(2);
  }
  void NoticeIndex(int index) {
    SCSystemSettings msg;
    auto* e = msg.add_entries();
    e->set_index(SETTING_INDEX::SYSTEM_NOTICE);
    e->set_value(index);
    h.Push(msg);
    h.Step(2);
  }
  // Looks the node up on each call instead of caching it. The result can be null, so both callers
  // assert it before use.
  static engine::Node* HudButton() { return ClientCommonButtonDic::GetNode(CommonButtonType::NAV_ROLE_BTN); }
  TablePtr saved_;
};

TEST_F(GuideShotTest, TheArrowPointsAtAHudButton) {
  engine::Node* button = HudButton();
  ASSERT_NE(button, nullptr);
  GuideTaskWndView& arrow = *GuideCtrl::Instance->GetGuideTaskWndView();
  arrow.Open(button);
  ASSERT_TRUE(arrow.IsOpen());
  // The whole UI root is shot, since the arrow alone would not show which button it points at.
  ExpectNodeScreenshot(*XuiBaseView::GetUiRoot(), "guide_arrow");
  GuideCtrl::Instance->CloseGuideTaskWndView();
}

TEST_F(GuideShotTest, TheSecondMaskFramesAHudButton) {
  engine::Node* button = HudButton();
  ASSERT_NE(button, nullptr);
  GuideCtrl::Instance->SetGuideBy2(button);
  GuideView2& mask = *GuideCtrl::Instance->GetGuideView2();
  ASSERT_TRUE(mask.IsOpen());
  ExpectNodeScreenshot(*XuiBaseView::GetUiRoot(), "guide_mask2");
  mask.Close();
}

TEST_F(GuideShotTest, TheNoticePopUpAnnouncesTheNewFunction) {
  // The index goes in before the level. At 25 the role has passed the open levels of notices 1 and
  // 2 (10 and 20) and is still short of 300 and 350.
  NoticeIndex(0);
  Level(25);
  FuncNoteView* popup = GuideCtrl::Instance->GetFuncNote()->GetFuncNoteView();
  // Nothing here opens the pop-up: the level push has to do it, and this assertion catches the
  // case where it did not.
  ASSERT_TRUE(popup && popup->IsOpen());
  h.Step(3);
  ExpectWindowScreenshot(*popup, std::nullopt, "func_note_popup");
}

TEST_F(GuideShotTest, TheNoticeWindowOnBothPages) {
  test_support::OpenEveryWindow();
  // Level 25 splits the table two and two: notices 1 and 2 are reached, 3 and 4 are still ahead,
  // which gives the two pages different notices to draw on.
  Level(25);
  ExpectWindowScreenshot(ViewName::FuncNoteTip, TabIndex::funcnote_tip_1, "func_note_tip_soon");
  ExpectWindowScreenshot(ViewName::FuncNoteTip, TabIndex::funcnote_tip_2, "func_note_tip_open");
}

TEST_F(GuideShotTest, TheTaskTipOfAHeldTask) {
  test_support::OpenEveryWindow();
  TaskInfo task;
  task.task_id = 63;
  ASSERT_TRUE(TaskData::Instance);
  // Written straight into TaskData, with no server message, so the held list is just task 63 when
  // the tip opens.
  TaskData::Instance->SetTaskList({task});
  ExpectWindowScreenshot(ViewName::FuncTaskTip, std::nullopt, "func_task_tip");
}

TEST_F(GuideShotTest, TheLevelUpWaysOfABand) {
  test_support::OpenEveryWindow();
  Level(300);
  ExpectWindowScreenshot(ViewName::UpLvGuideWayView, std::nullopt, "up_lv_guide_ways");
}

TEST_F(GuideShotTest, TheRecycleQuestWays) {
  test_support::OpenEveryWindow();
  ExpectWindowScreenshot(ViewName::RecycleTaskTargetView, std::nullopt, "recycle_task_target");
}

TEST_F(GuideShotTest, TheHudFunctionNotice) {
  // 250 is past notices 1 and 2 and 50 levels short of notice 3, so there is still a notice ahead
  // for the HUD to announce.
  Level(250);
  MainuiFuncNoteView* part = MainuiCtrl::Instance->GetView()->GetFuncNoteView();
  ASSERT_TRUE(part && part->IsVisible());
  ExpectNodeScreenshot(*part->GetCellView(), "hud_func_note");
}

}  // namespace
