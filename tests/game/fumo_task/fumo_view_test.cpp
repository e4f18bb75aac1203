// The bounty quest window and its finish tips: the state layouts, stars, turns left, the
// finish-all confirmation, the star-scaled reward counts and the merit button.
#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "fumo_task.pb.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/fumo_task/fu_mo_data.h"
#include "game/fumo_task/fumo_view.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/stand_in_window.h"

namespace {

// Runs the bounty window and its finish tips inside the in-game client. A test sets the two
// sources the window draws from, the quest information by server message and the task record
// directly in the task model, then opens the window and reads its nodes. Clicks are checked by the
// last request sent. The role level is fixed in the set-up, so prices and experience counts are
// the same in each test.
constexpr int kQuest = 6001;

class FumoViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // Level 160 lies in the price band from 150 to 199, where a star refresh costs 20.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  }
  void Info(int level, int finish, int max = 10, int target = 0) {
    SCFumoInfoBack m;
    m.set_task_id(kQuest);
    m.set_level(level);
    m.set_finish_count(finish);
    m.set_finish_max_count(max);
    m.set_target_index(target);
    h.Push(m);
    h.Step(2);
  }
  // Replaces the whole task list with one record holding one progress pair. Positions here count
  // from 1, while the target index in Info counts from 0: position 2 and index 1 both mean the
  // second target.
  void Task(int state, int target_pos = 1, std::int64_t value = 0) {
    TaskData::Instance->SetTaskList({TaskData::MakeRecord(kQuest, state, {{target_pos, value}})});
  }
  // The ASSERT macros need a function returning void, so this one uses EXPECT and leaves the null
  // check to its callers.
  FumoView* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::FumoTask));
    h.Step(2);
    return h.Window<FumoView>(ViewName::FumoTask);
  }
  // A node missing from the layout counts as not shown.
  static bool Shown(FumoView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // A star is lit by its picture, so the image path is what gets counted. The node names run from
  // img_star_1 to img_star_10, which caps the count at ten.
  static int LitStars(FumoView* v) {
    int lit = 0;
    for (int i = 1; i <= 10; ++i) {
      auto* img = v->GetNode<engine::ImageView>("img_star_" + std::to_string(i));
      if (img && img->GetPath().find("star_2_1") != std::string::npos) ++lit;
    }
    return lit;
  }
  // The placeholder makes a missing cell or text fail as a readable mismatch instead of a null
  // access.
  static std::string Count(FumoView* v, int n) {
    FumoRewardRender* c = v->GetRewardCell(n);
    return c && c->GetCountText() ? c->GetCountText()->GetString() : "<none>";
  }
};

// Without a task record the window closes itself, also when that is found while it opens.
TEST_F(FumoViewTest, WithoutATaskRecordTheWindowClosesItself) {
  Info(3, 2);
  // Opening still reports success here; the window is gone once the two steps have run.
  EXPECT_TRUE(ViewManager::Instance->Open(ViewName::FumoTask));
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FumoTask)) << "opened with no record";
  Task(TaskState::Accept);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::FumoTask)) << "with its record it stays";
}

TEST_F(FumoViewTest, AcceptAtTheTopStarShowsTheTopTextAndTenLitStars) {
  Info(10, 2);
  Task(TaskState::Accept);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Shown(v, "layout_accept"));
  EXPECT_TRUE(Shown(v, "txt_top_level"));
  EXPECT_FALSE(Shown(v, "layout_refresh"));
  EXPECT_FALSE(Shown(v, "layout_get"));
  EXPECT_EQ(LitStars(v), 10);
  // Star level 10 triples: 1001 x2 shows x6; experience goes through the library.
  EXPECT_EQ(Count(v, 2), "x6");
  // Computed with the role level 160 set in the fixture, not written as a fixed number.
  EXPECT_EQ(Count(v, 1), "x" + std::to_string(ItemData::GetExpInExpLib(160, 1, 300, 0)));
}

TEST_F(FumoViewTest, BelowTheTopTheRefreshPriceShowsAndAStarAboveTenCountsOnce) {
  Info(3, 2);
  Task(TaskState::Accept);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Shown(v, "layout_refresh"));
  EXPECT_FALSE(Shown(v, "txt_top_level"));
  EXPECT_EQ(LitStars(v), 3);
  auto* price = v->GetNode<engine::Text>("txt_refresh_price");
  ASSERT_NE(price, nullptr);
  // The comparison takes the first two characters, so whatever follows the price in the text is
  // left open.
  EXPECT_EQ(price->GetString().substr(0, 2), "20");
  // Star 11 is capped for the pictures but not for the rate: ten stars are lit, while the rate
  // falls back to 1, so the 2 pieces show as x2. The window is already open, so the message alone
  // has to redraw it.
  Info(11, 2);
  EXPECT_EQ(LitStars(v), 10);
  EXPECT_EQ(Count(v, 2), "x2");
}

TEST_F(FumoViewTest, NoTurnsLeftIsRedAndFinishAllOffersNothingForNothing) {
  // 10 finished of 10 leaves 0 turns, the case that turns the text red.
  Info(2, 10, 10);
  Task(TaskState::Accept);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  auto* left = v->GetNode<engine::Text>("txt_remain_tick");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  ASSERT_TRUE(h.Click("btn_one_finish"));
  h.Step(2);
  Alert* a = v->GetFinishAllAlert();
  ASSERT_NE(a, nullptr);
  // The confirmation reads 0 turns left at a cost of 0. It still appears, and accepting it still
  // sends the request.
  EXPECT_NE(a->GetLableString().find("剩余0次的费用0"), std::string::npos) << a->GetLableString();
  a->OnClickOk();
  h.Step(2);
  std::vector<CSFumoOperateReq> ops = h.Sent<CSFumoOperateReq>();
  // Calling back() on an empty vector is undefined, so the list is asserted to hold something
  // first.
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back().op_type(), 6);
  EXPECT_EQ(ops.back().task_id(), kQuest);
  EXPECT_EQ(ops.back().much_award(), 3);
}

TEST_F(FumoViewTest, ATurnInProgressWithOneAwardHidesTheSecondCellAndFlies) {
  Info(0, 2);
  // Progress 7 on the second target, whose goal is 20 and which has a single reward.
  Task(TaskState::NotComplete, 2, 7);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Shown(v, "chuansong_btn"));
  EXPECT_TRUE(Shown(v, "layout_liji_finish"));
  ASSERT_NE(v->GetRewardCell(2), nullptr);
  EXPECT_TRUE(v->GetRewardCell(1)->IsVisible());
  EXPECT_FALSE(v->GetRewardCell(2)->IsVisible());
  // Star level 0 has rate 1, so the reward count appears unscaled.
  EXPECT_EQ(Count(v, 1), "x3");
  auto* target = v->GetNode<engine::RichText>("rich_target");
  EXPECT_NE(test_support::RichPlain(target).find("(7/20)"), std::string::npos);
  // The progress is white below its count, at size 20.
  ASSERT_FALSE(target->GetElements().empty());
  // The progress is the last rich text segment. Checking that segment alone keeps the colour and
  // size of the text before it out of the test.
  const engine::RichSegment& progress = target->GetElements().back();
  EXPECT_EQ(progress.text, "(7/20)");
  EXPECT_DOUBLE_EQ(progress.font_size, 20);
  EXPECT_EQ(progress.color, (engine::Color3B{0xfe, 0xff, 0xe6}));
}

// Target positions come from the server and index the task's two targets: one past either end
// shows no target and, read from the progress, no rewards.
TEST_F(FumoViewTest, ATargetPositionOutsideTheTaskShowsNoTargetAndNoRewards) {
  // The two positions come from different places: progress_pos from the task record and
  // model_index from the quest information. The visible cells always follow progress_pos. The
  // target text follows model_index while the task is in Accept and progress_pos while it is
  // NotComplete.
  struct Case {
    int state, progress_pos, model_index;
    bool text;
    int cells;
  };
  // With Accept, position 1 and index 2, the text is gone but both cells of the first target stay.
  // With Accept, position 5 and index 1 it is the reverse: a text and no cells. With NotComplete,
  // position 2 and index 9, the bad index is not used, so the text and the second target's one
  // cell show.
  const std::vector<Case> cases = {
      {TaskState::NotComplete, 3, 0, false, 0},  {TaskState::NotComplete, 0, 0, false, 0},
      {TaskState::NotComplete, -4, 0, false, 0}, {TaskState::Accept, 1, 2, false, 2},
      {TaskState::Accept, 1, -1, false, 2},      {TaskState::Accept, 1, INT32_MAX, false, 2},
      {TaskState::Accept, 5, 1, true, 0},        {TaskState::NotComplete, 2, 9, true, 1},
  };
  for (const Case& c : cases) {
    Info(2, 2, 10, c.model_index);
    Task(c.state, c.progress_pos, 1);
    // The window opens for the first row and is reused afterwards, so each later row also has to
    // clear what the row before it showed.
    FumoView* v = ViewManager::Instance->IsOpen(ViewName::FumoTask) ? h.Window<FumoView>(ViewName::FumoTask) : Open();
    ASSERT_NE(v, nullptr);
    // The record was put straight into the model, so the window is told to redraw before it is
    // read.
    v->Flush();
    h.Step(2);
    const std::string where =
        std::to_string(c.state) + " " + std::to_string(c.progress_pos) + " " + std::to_string(c.model_index);
    EXPECT_EQ(test_support::RichPlain(v->GetNode<engine::RichText>("rich_target")).empty(), !c.text) << where;
    int cells = 0;
    for (int n = 1; n <= 2; ++n) cells += v->GetRewardCell(n) && v->GetRewardCell(n)->IsVisible() ? 1 : 0;
    EXPECT_EQ(cells, c.cells) << where;
  }
}

TEST_F(FumoViewTest, ClaimButtonsAndTheMeritButtonFollowTheState) {
  Info(1, 2);
  Task(TaskState::Complete);
  // 6000 is the lowest value that shows the merit button. It is set while the task is Complete to
  // show that the state hides the button even when the value suffices.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, 6000);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Shown(v, "layout_get"));
  EXPECT_FALSE(Shown(v, "btn_up_offce"));
  ASSERT_TRUE(h.Click("three_get_btn"));
  h.Step();
  std::vector<CSFumoOperateReq> ops = h.Sent<CSFumoOperateReq>();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back().op_type(), 4);
  EXPECT_EQ(ops.back().much_award(), 3);
  Task(TaskState::Accept);
  // Sent after the record has changed, so the open window redraws with the Accept state.
  Info(1, 2);
  EXPECT_TRUE(Shown(v, "btn_up_offce"));
  // One below the limit. No frame is stepped before the check, so the button must follow the
  // attribute at once.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, 5999);
  EXPECT_FALSE(Shown(v, "btn_up_offce"));
}

TEST_F(FumoViewTest, AStarAnswerPlaysTheEffectOnlyWhenTheLevelRose) {
  Info(2, 2);
  Task(TaskState::Accept);
  FumoView* v = Open();
  ASSERT_NE(v, nullptr);
  SCFumoStateBack s;
  s.set_task_id(kQuest);
  // The level equals the one held, so nothing rose and no effect may play.
  s.set_quest_state(1);
  s.set_level(2);
  h.Push(s);
  h.Step(2);
  EXPECT_EQ(v->GetStarEffectCount(), 0);
  // The level rises from 2 to 4. The effect count expected is 4, the new level, and not the 2
  // stars gained.
  s.set_quest_state(0);
  s.set_level(4);
  h.Push(s);
  h.Step(2);
  EXPECT_EQ(v->GetStarEffectCount(), 4);
  EXPECT_EQ(LitStars(v), 4);
}

TEST_F(FumoViewTest, TheFinishTipsDoubleTheBountyAwardsAndLeaveOtherTasksAlone) {
  ViewPtr<test_support::StandInWindow> bounty = MakeView<test_support::StandInWindow>(ViewName::BountyTaskView);
  ViewManager::Instance->Open(ViewName::BountyTaskView);
  h.Step(2);
  ASSERT_TRUE(bounty->IsOpen());
  SCTaskOneFinishBack m;
  m.set_task_id(kQuest);
  m.set_task_index(0);
  m.set_finish_num(3);
  h.Push(m);
  h.Step(3);
  auto* tips = ViewManager::Instance->GetView(ViewName::FumoTips);
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->IsOpen());
  // Quest 6001 has no double-award line, so the second text stays empty.
  EXPECT_EQ(test_support::RichPlain(tips->GetNode<engine::RichText>("rich_tips_2")), "");
  EXPECT_TRUE(bounty->IsOpen()) << "another task's finish leaves the bounty window";
  // The same message goes out again with another task id; index 0 and round 3 are unchanged, so
  // the different outcome comes from the id.
  m.set_task_id(SpecialTaskIdMap::BountyTask);
  h.Push(m);
  h.Step(3);
  EXPECT_FALSE(bounty->IsOpen()) << "the bounty task's finish closes its window";
  EXPECT_EQ(test_support::RichPlain(tips->GetNode<engine::RichText>("rich_tips_1")), "恭喜完成第3轮任务");
  // The figures are the doubled amounts, 5 and 7 each taken twice.
  EXPECT_EQ(test_support::RichPlain(tips->GetNode<engine::RichText>("rich_tips_2")), "获得双倍奖励：10、14");
}

}  // namespace
