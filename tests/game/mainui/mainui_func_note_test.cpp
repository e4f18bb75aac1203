// The HUD function notice: when it shows, what it says and where a tap leads.
#include <gtest/gtest.h>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/func_note_fixture.h"
#include "game/guide/func_note_tip_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_func_note_view.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"

// The helpers walk from the live controller on each call and dereference without a null check, so
// the controller, its view and the cell must exist before a test uses them.
class MainuiFuncNoteTest : public FuncNoteFixture {
 protected:
  MainuiFuncNoteView& part() { return *MainuiCtrl::Instance->GetView()->GetFuncNoteView(); }
  MainuiFuncNoteCell& cell() { return *part().GetCell(); }
  std::string Desc() { return cell().GetDescText()->GetString(); }
};

TEST_F(MainuiFuncNoteTest, TheIconNamesTheCircleLevelAndDaysTheNextFunctionNeeds) {
  ASSERT_TRUE(MainuiCtrl::Instance && MainuiCtrl::Instance->GetView() && part().GetCell());
  // A table whose first row needs level 300 on day 3, circle 1.
  nlohmann::json rows = Rows();
  // Circle 1 and level 300 are joined in the text, circle first, while the day line counts days
  // left: opening on day 3 reads as 2 more days.
  rows[0]["open_level"] = 300;
  rows[0]["open_circle"] = 1;
  rows[0]["openDay"] = 3;
  // The table gets a copy of the rows, so the later edits need a second Set before Role can bring
  // them to the icon.
  NamedTables::Set("ClientFuncNoteCfg", std::make_shared<const nlohmann::json>(rows));
  Role(200);
  ASSERT_TRUE(part().IsVisible());
  EXPECT_EQ(Desc(), "1转300级开启");
  EXPECT_TRUE(cell().GetDayLine()->IsVisible());
  EXPECT_EQ(cell().GetDayText()->GetString(), "2天后开启");

  rows[0]["open_circle"] = 0;
  // The row's own text wins although level 300 is still not reached.
  rows[0]["mainui_desc"] = "看看说明";
  NamedTables::Set("ClientFuncNoteCfg", std::make_shared<const nlohmann::json>(rows));
  Role(201);
  EXPECT_EQ(Desc(), "看看说明");
  EXPECT_FALSE(cell().GetDayLine()->IsVisible()) << "its own text has no day line";
}

TEST_F(MainuiFuncNoteTest, AllReachedShowsTheClaimUntilEveryRewardIsFetched) {
  Day(3);
  // Only 108 of the first list is missing from the second, which leaves one reward to claim.
  // Adding it below hides the icon without a Role call.
  Achieve({105, 106, 107, 108}, {105, 106, 107});
  Role(250, 1);
  ASSERT_TRUE(part().IsVisible());
  EXPECT_EQ(Desc(), "领取奖励");
  EXPECT_TRUE(cell().GetRedFlag()->IsVisible());
  ASSERT_TRUE(cell().GetRecord().config);
  EXPECT_EQ(cell().GetRecord().config->id, 5) << "the last row";

  Achieve({105, 106, 107, 108}, {105, 106, 107, 108});
  EXPECT_FALSE(part().IsVisible()) << "everything rewarded";
  Role(251, 1);
  EXPECT_FALSE(part().IsVisible());
}

TEST_F(MainuiFuncNoteTest, BelowLevelTwoHundredThereIsNoIcon) {
  Role(150);
  EXPECT_FALSE(part().IsVisible());
  // The bound is inclusive: 200 itself shows the icon.
  Role(200);
  EXPECT_TRUE(part().IsVisible());
}

TEST_F(MainuiFuncNoteTest, SimpleModeAndTheCrossServerHideIt) {
  Role(200);
  ASSERT_TRUE(part().IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  EXPECT_FALSE(part().IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(part().IsVisible());
  Globals().IS_ON_CROSSSERVER = true;
  // Setting the flag alone is not checked here; the icon is looked at after a Role call.
  Role(201);
  EXPECT_FALSE(part().IsVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(MainuiFuncNoteTest, LevelSixtyFivePulsesUntilATapOpensTheNoticeWindow) {
  Role(65);
  // The icon is not shown at this level, so the cell is fed its data directly.
  cell().SetData(FuncNoteData::GetNowFuncNoteTipData());
  EXPECT_TRUE(cell().IsEffectPlaying());
  Role(200);
  ASSERT_TRUE(part().IsVisible());
  // The effect is started again by hand, so that the tap has something to stop.
  cell().PlayEffect();
  ASSERT_TRUE(h.Click(cell().GetBg()));
  h.Step(6);
  EXPECT_FALSE(cell().IsEffectPlaying());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::FuncNoteTip));
  ViewManager::Instance->Close(ViewName::FuncNoteTip);
}
