// Function notices: the pop-up trigger, the notice record, the reward dot and the notice window.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/func_note_data.h"
#include "game/guide/guide_data.h"
#include "game/guide/func_note_tip_view.h"
#include "game/guide/func_note_trigger.h"
#include "game/guide/func_note_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/func_task_tip_view.h"
#include "game/guide/func_note_fixture.h"
#include "game/task/task_data.h"
#include "scene.pb.h"
#include "task.pb.h"
#include "support/offered_windows.h"

// Reaches the trigger and its pop-up through GuideCtrl, so the tests watch the objects the running
// game uses. The notice table behind them is the fixture's five rows.
class FuncNoteTest : public FuncNoteFixture {
 protected:
  FuncNoteTrigger& trigger() { return *GuideCtrl::Instance->GetFuncNote(); }
  FuncNoteView& popup() { return *trigger().GetFuncNoteView(); }
  // Picks the saved notice indexes out of the sent setting changes; changes to other settings are
  // skipped, so they cannot disturb an exact comparison.
  std::vector<std::int64_t> SavedNotices() {
    std::vector<std::int64_t> out;
    for (const CSChangeSetting& c : h.Sent<CSChangeSetting>())
      if (c.index() == SETTING_INDEX::SYSTEM_NOTICE) out.push_back(c.value());
    return out;
  }
};

TEST_F(FuncNoteTest, NothingPopsUpBeforeTheSettingsArrive) {
  ASSERT_TRUE(GuideCtrl::Instance && GuideCtrl::Instance->GetFuncNote());
  // Level 25 passes row 1 at 10 and row 2 at 20, yet without the settings the trigger neither
  // opens the pop-up nor queues an entry.
  Role(25);
  Role(26);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_TRUE(trigger().GetFuncNodeData().empty());

  // A jump over two pop-up entries announces only the later one.
  Settings(0);
  ASSERT_TRUE(popup().IsOpen());
  ASSERT_EQ(trigger().GetFuncNodeData().size(), 1u);
  EXPECT_EQ(trigger().GetFuncNodeData().begin()->first, 2);
  // The pop-up is open at once, but its current entry is read only after a few frames.
  h.Step(3);
  ASSERT_TRUE(popup().GetCurrent());
  EXPECT_EQ(popup().GetCurrent()->id, 2);
}

TEST_F(FuncNoteTest, AfterFiveSecondsThePopUpSavesItsIndexAndCloses) {
  Settings(0);
  Role(25);
  ASSERT_TRUE(popup().IsOpen());
  h.Step(3);
  // A tenth of a second past the show time, so the timer has surely run out.
  h.Advance(FuncNoteView::kShowSeconds + 0.1);
  h.Step(3);
  // With a button to fly into, the pop-up needs a further second before it closes; without one it
  // closes directly. Either way the checks below must hold.
  if (popup().IsFlying()) {
    h.Advance(1);
    h.Step(3);
  }
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_TRUE(trigger().GetFuncNodeData().empty());
  // One saved index, 2, although row 1 was passed as well: the jump saves only the later row.
  EXPECT_EQ(SavedNotices(), std::vector<std::int64_t>{2});
  // The earlier entry is passed by the saved index and never announced.
  Settings(2);
  Role(26);
  EXPECT_FALSE(popup().IsOpen());
}

TEST_F(FuncNoteTest, AGuideClosesThePopUpAndQueuesNothing) {
  Settings(0);
  Role(15);
  ASSERT_TRUE(popup().IsOpen());
  // The guide starts while row 1 shows. Level 25 then reaches row 2, which would be announced
  // otherwise, but it is not even queued.
  GuideCtrl::Instance->StartGuide(false);
  Role(25);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(trigger().GetFuncNodeData().count(2), 0u);
}

TEST_F(FuncNoteTest, WhileThePopUpShowsANewEntryWaitsForTheNextTrigger) {
  Settings(0);
  Role(15);
  ASSERT_TRUE(popup().IsOpen());
  h.Step(3);
  // Row 2 is reached while row 1 is still on screen and is left out of the data rather than lined
  // up behind it.
  Role(25);
  EXPECT_EQ(trigger().GetFuncNodeData().count(2), 0u);
  popup().OnCloseHandler();  // a tap: the entry finishes (no button to fly into here or not)
  h.Advance(1);
  h.Step(3);
  EXPECT_FALSE(popup().IsOpen());
  // Level 26 reaches no new row. It only runs the trigger again, which now finds row 2 with
  // nothing on screen.
  Role(26);
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_EQ(trigger().GetFuncNodeData().count(2), 1u);
}

TEST_F(FuncNoteTest, TheNoticeRecordNamesTheNextFunctionAndTheRewardDot) {
  struct Case {
    const char* what;
    int level, circle, day;
    std::set<int> finished, fetched;
    std::map<int, int> progress;
    std::optional<int> config;
    bool is_end, have_soon_open, red;
  };
  // The record names the first row not yet reached: level 25 in circle 0 has rows 1 and 2, so 3.
  // At day 2 row 4 is still short of its day 3 and is named although row 5 is reached. With all
  // reached, it names the row whose award is not fetched, and nothing once 105 to 108 are all
  // fetched. The dot needs a claimable award, by finished flag or by counted progress.
  const Case cases[] = {
      {"nothing reached", 1, 0, 1, {}, {}, {}, 1, false, true, false},
      {"the first unreached row", 25, 0, 1, {}, {}, {}, 3, false, true, false},
      {"a counted reward before it", 25, 0, 1, {}, {}, {{105, 1}}, 3, false, true, true},
      {"a finished, unfetched reward", 25, 0, 1, {106}, {}, {}, 3, false, true, true},
      {"a day short", 60, 1, 2, {105, 106, 107, 108}, {105, 106, 107, 108}, {}, 4, false, true, false},
      {"all reached, one open", 60, 1, 3, {105, 106, 107, 108}, {105, 106, 108}, {}, 5, false, false, true},
      {"all reached, one unfinished", 60, 1, 3, {105, 106, 107}, {105, 106, 107}, {}, 5, false, false, false},
      {"all reached and fetched",
       60,
       1,
       3,
       {105, 106, 107, 108},
       {105, 106, 107, 108},
       {},
       std::nullopt,
       true,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The state carries over between rows, so day, role and achievements are all sent again before
    // the record is read.
    Day(c.day);
    Role(c.level, c.circle);
    Achieve(c.finished, c.fetched, c.progress);
    const FuncNoteTipRecord rec = GuideData::GetNowFuncNoteTipData();
    // Fatal, so that the two optionals agree before either is dereferenced.
    ASSERT_EQ(rec.config.has_value(), c.config.has_value());
    if (rec.config) {
      EXPECT_EQ(rec.config->id, *c.config);
    }
    EXPECT_EQ(rec.isEnd, c.is_end);
    EXPECT_EQ(rec.haveSoonOpen, c.have_soon_open);
    EXPECT_EQ(rec.isShowRedPos, c.red);
  }
}

TEST_F(FuncNoteTest, TheRewardDotCountsOnlyClaimableEntries) {
  // No award is finished yet, so the count starts at 0. Finishing 105 makes it 1 and fetching it
  // brings it back to 0.
  EXPECT_EQ(trigger().GetInfoRemind(RemindName::FuncNoteTip), 0);
  Role(25);
  Achieve({105}, {});
  EXPECT_EQ(trigger().GetInfoRemind(RemindName::FuncNoteTip), 1);
  EXPECT_EQ(trigger().GetInfoRemind(RemindName::EquipCompose), 0) << "another name";
  Achieve({105}, {105});
  EXPECT_EQ(trigger().GetInfoRemind(RemindName::FuncNoteTip), 0);
  ASSERT_TRUE(RemindManager::Instance);
  // This time the manager is asked, not the trigger, so the value must have been brought up to
  // date by the achievement message itself.
  Achieve({106}, {});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::FuncNoteTip), 1) << "the achievement change re-evaluates";
}

// Adds a way to open the notice window on top of the pop-up fixture.
class FuncNoteWindowTest : public FuncNoteTest {
 protected:
  FuncNoteTipView* Open() {
    // The window unlocks at level 200; these tests read its pages at any level.
    test_support::OpenEveryWindow();
    // The record is taken at this moment, so a test has to send day, level and achievements before
    // it calls Open.
    GuideCtrl::Instance->ShowFuncNoteTipView(GuideData::GetNowFuncNoteTipData());
    h.Step(6);
    return h.Window<FuncNoteTipView>(ViewName::FuncNoteTip);
  }
};

// At level 5 no row is reached. Row 1 is of type 2 and drops out, 2, 3 and 4 fill the three
// places, and row 5 is cut off.
TEST_F(FuncNoteWindowTest, TheSoonOpenPageListsAtMostThreeUnreachedRowsOfTypeOne) {
  Role(5);
  FuncNoteTipView* view = Open();
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(view->GetShowIndex(), TabIndex::funcnote_tip_1);
  GridScroll* grid = view->GetSoonOpenPage().GetGrid();
  ASSERT_TRUE(grid);
  std::vector<int> ids;
  // The grid holds its rows as std::any; the cast must name the exact stored type or it throws.
  for (const auto& row : grid->GetDataList()) ids.push_back(std::any_cast<FuncNoteCfg>(row).id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
  ASSERT_TRUE(view->GetTabbar() && view->GetTabbar()->GetView());
  EXPECT_TRUE(view->GetTabbar()->GetView()->IsVisible());
  ViewManager::Instance->Close(ViewName::FuncNoteTip);
}

TEST_F(FuncNoteWindowTest, AllReachedWithOneAwardOpenShowsTheOpenPageWithoutTabs) {
  Day(3);
  // Level 60, circle 1 and day 3 reach all five rows. Achievement 107 is finished but not fetched,
  // which makes row 4 the claimable one.
  Role(60, 1);
  Achieve({105, 106, 107, 108}, {105, 106, 108});
  FuncNoteTipView* view = Open();
  ASSERT_TRUE(view && view->IsOpen());
  h.Step(6);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::funcnote_tip_2);
  ASSERT_TRUE(view->GetTabbar());
  EXPECT_FALSE(view->GetTabbar()->GetView()->IsVisible());
  EXPECT_TRUE(view->GetTabbar()->GetToggle(TabIndex::funcnote_tip_2)->GetRemind()) << "the open tab's dot";

  // The claimable entry is selected after 0.2 s; the lists hold the newest first.
  FuncNoteOpenTipPage& page = view->GetOpenPage();
  ASSERT_TRUE(page.GetSystemList() && page.GetRegionList());
  // The region list takes row 4, the one with isMap 1; the other four rows go to the system list.
  EXPECT_EQ(page.GetSystemList()->GetCount(), 4);
  EXPECT_EQ(page.GetRegionList()->GetCount(), 1);
  h.Advance(0.3);
  h.Step(2);
  ASSERT_TRUE(page.GetSelected());
  EXPECT_EQ(page.GetSelected()->id, 4);
  EXPECT_EQ(page.GetRegionList()->GetCurSelectIndex(), 1);
  // Index 0 means no selection: the entry is selected in the region list at place 1, and the
  // system list holds none.
  EXPECT_EQ(page.GetSystemList()->GetCurSelectIndex(), 0);
  ASSERT_TRUE(page.GetRewardButton());
  EXPECT_TRUE(page.GetRewardButton()->IsEnabled());

  ASSERT_TRUE(h.Click(page.GetRewardButton()));
  const auto sent = h.Sent<CSAchieveRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().achieve_id(), 107);
  ViewManager::Instance->Close(ViewName::FuncNoteTip);
}

TEST_F(FuncNoteWindowTest, TheGoButtonOpensTheLinkedWindowOrTeleportsThenCloses) {
  Role(25);
  FuncNoteTipView* view = Open();
  ASSERT_TRUE(view);
  // Rows 3 and later are unreached, so the window opens on the other page and the test has to
  // change tabs itself.
  view->ChangeToIndex(TabIndex::funcnote_tip_2);
  h.Step(6);
  FuncNoteOpenTipPage& page = view->GetOpenPage();
  ASSERT_TRUE(page.GetSelected());
  EXPECT_EQ(page.GetSelected()->id, 2) << "the newest reached entry stands first";
  page.OnClickGo();  // teleport 105 links the bag
  h.Step(4);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FuncNoteTip));
  // The link opened a window, so no teleport request may have gone to the server.
  EXPECT_TRUE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  ViewManager::Instance->Close(ViewName::Bag);
}

TEST_F(FuncNoteTest, ATapFliesThePopUpIntoItsButtonAndPutsItBack) {
  auto button = engine::Layout::Create();
  button->SetContentSize({40, 40});
  button->SetPosition(1000, 100);
  ASSERT_TRUE(XuiBaseView::GetUiRoot());
  XuiBaseView::GetUiRoot()->AddChild(button);
  // Row 1 names this key as its target, which is what gives the pop-up a place to fly to.
  ClientCommonButtonDic::Token token = ClientCommonButtonDic::Set(CommonButtonType::NAV_COMPOSE_BTN, button.get());
  Settings(0);
  Role(15);  // entry 1 flies into the compose button
  h.Step(3);
  ASSERT_TRUE(popup().IsOpen());
  engine::Layout* root = popup().GetRootNode();
  ASSERT_TRUE(root);
  // Taken before the flight, to compare with the place the pop-up is put back to.
  const engine::Vec2 home = root->GetPosition();
  popup().OnCloseHandler();
  EXPECT_TRUE(popup().IsFlying());
  popup().OnCloseHandler();  // ignored during the flight
  // Half a second in, the pop-up is still shrinking; after a full second it has landed, with its
  // position and scale restored for the next entry.
  h.Advance(0.5);
  EXPECT_LT(root->GetScaleX(), 1.0);
  h.Advance(0.5);
  h.Step(2);
  EXPECT_FALSE(popup().IsFlying());
  EXPECT_EQ(root->GetPosition(), home);
  EXPECT_EQ(root->GetScaleX(), 1.0);
  EXPECT_EQ(SavedNotices(), std::vector<std::int64_t>{1});
  EXPECT_FALSE(popup().IsOpen()) << "nothing else pending";
  // The UI root would otherwise keep the button as its child.
  button->RemoveFromParent();
}

TEST_F(FuncNoteTest, TheTaskTipShowsTheTextOfAHeldTaskAndALevelTipWins) {
  TaskInfo task;
  // The tip takes its text from a task the role holds, so a single task in the list is enough.
  task.task_id = 63;
  ASSERT_TRUE(TaskData::Instance);
  TaskData::Instance->SetTaskList({task});
  FuncTaskTipView& tip = *trigger().GetFuncTaskTipView();
  tip.Open();
  h.Step(6);
  ASSERT_TRUE(tip.IsOpen() && tip.GetText());
  // The number of text segments stands in for the text: the level tip later has to give another
  // number.
  const std::size_t task_segments = tip.GetText()->GetElements().size();
  EXPECT_GT(task_segments, 0u);

  TablePtr saved = NamedTables::Get("ClientLevelTipCfg");
  // The table is keyed by the level as a string, so "1" matches the role's level 1. The table is
  // global, hence the saved copy that goes back at the end.
  NamedTables::Set("ClientLevelTipCfg", std::make_shared<const nlohmann::json>(nlohmann::json{{"1", "等级提示"}}));
  Role(1);
  tip.Flush();
  h.Step(2);
  EXPECT_NE(tip.GetText()->GetElements().size(), task_segments);
  NamedTables::Set("ClientLevelTipCfg", saved);
  tip.Close();
}
