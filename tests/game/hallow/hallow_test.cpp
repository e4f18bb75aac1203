// Hallows: the condition test and the two red dots, the answers, the claim countdown and the
// window's pane and buttons.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "core/login_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/hallow/hallow_ctrl.h"
#include "game/hallow/hallow_data.h"
#include "game/hallow/hallow_item_render.h"
#include "game/hallow/hallow_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "hallow.pb.h"
#include "runtime/count_down.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The shipped rows: 1 free (five claims), 2 VIP 3 or 10,000 gold, 3 three login days, 4 20,000 gold.
SCHallowsDataResp Data(const std::vector<std::pair<int, int>>& states, int got, std::int64_t wait) {
  // Hallows left out of `states` get no entry in the message. `got` is the number of claims
  // already made, out of five, and `wait` is in seconds.
  SCHallowsDataResp msg;
  for (const auto& [i, s] : states) {
    HallowState* h = msg.add_hallows_state();
    h->set_index(i);
    h->set_state(s);
  }
  msg.set_got_count(got);
  msg.set_remaining_time(wait);
  return msg;
}

// Joins the segments and drops their colours, so two texts compare equal by wording alone.
std::string Plain(const engine::RichText& r) {
  std::string out;
  for (const engine::RichSegment& seg : r.GetElements()) out += seg.text;
  return out;
}

// Conditions read role attributes and the login day, which tests set directly, while hallow
// states, claims and the wait arrive as server messages through Push. Dots are read from the
// reminder manager and the rest from the window. As sent requests accumulate, tests compare counts
// with an earlier reading or expect running totals.
class HallowTest : public InGameTest {
 protected:
  // Pins the three inputs the conditions depend on to values that meet none of them, leaving only
  // the free hallow to activate. A test then raises just what it needs.
  void SetUp() override {
    InGameTest::SetUp();
    Role(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
    Role(OBJ_ATTR::ACTOR_GOLD, 0);
    OtherData::Instance->login_day = 1;
  }
  void Role(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // Recomputes before reading, because setting gold or the login day in a test need not have
  // refreshed the reminder. The result is a number: for activation it is how many hallows can be
  // activated now.
  int Dot(std::string_view name) {
    RemindManager::Instance->DoRemind(name);
    return RemindManager::Instance->GetRemind(name);
  }
  // Steps five times so that the window has loaded and made its first selection. A failed opening
  // is only reported here, so callers check the pointer.
  HallowView* Open() {
    test_support::OpenEveryWindow();
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Hallow));
    h.Step(5);
    return h.Window<HallowView>(ViewName::Hallow);
  }
  // A node that does not exist counts as hidden; the view must not be null.
  bool Shown(HallowView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
};

TEST_F(HallowTest, ConditionsCountWhenAnyPresentKindHolds) {
  struct Case {
    int vip;
    int gold;
    int login;
    int activatable;  // of the four, none activated
  };
  // The last row adds up to four: the free one, 10,000 gold for hallow 2, three login days for
  // hallow 3 and 20,000 gold for hallow 4. Limits are inclusive, as each is met exactly.
  const std::vector<Case> cases = {
      {0, 0, 1, 1},                    // only the free one
      {0, 10000, 1, 2},                // VIP 3 or 10,000 gold: the gold holds
      {3, 0, 1, 2},     {0, 0, 3, 2},  // login days
      {0, 20000, 3, 4},
  };
  for (const Case& c : cases) {
    // Packs the inputs into one number to tell failing cases apart: VIP 3 on day 1 reads 300001,
    // and 10,000 gold on day 1 reads 10001.
    SCOPED_TRACE(c.vip * 100000 + c.gold + c.login);
    Role(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    Role(OBJ_ATTR::ACTOR_GOLD, c.gold);
    OtherData::Instance->login_day = c.login;
    EXPECT_EQ(Dot(RemindName::HallowActivate), c.activatable);
  }
  Push(Data({{1, 1}}, 0, 0));
  Role(OBJ_ATTR::ACTOR_GOLD, 0);
  OtherData::Instance->login_day = 1;
  EXPECT_EQ(Dot(RemindName::HallowActivate), 0);  // the free one is already activated
}

TEST_F(HallowTest, AnUnknownIndexIsIgnoredAndANegativeWaitCountsAsZero) {
  // Hallows are numbered 1 to 4, so 9 and 0 match none. The valid entry stands last to show that a
  // bad one is skipped and does not end the reading.
  Push(Data({{9, 1}, {0, 1}, {2, 1}}, 1, -50));
  const std::vector<HallowRow>& rows = HallowData::Instance->GetHallowsList();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].state, 0);
  // Rows count from 0, so this is hallow 2.
  EXPECT_EQ(rows[1].state, 1);
  EXPECT_EQ(HallowData::Instance->GetRemainingTime(), 0);
}

TEST_F(HallowTest, TheClaimDotNeedsTheFirstHallowClaimsLeftAndNoWait) {
  // No wait and no claim made, yet no dot, because hallow 1 is not activated. The next two pushes
  // change one condition at a time; the wait is covered by the countdown test.
  Push(Data({{1, 0}}, 0, 0));
  EXPECT_EQ(Dot(RemindName::HallowGetAward), 0);
  Push(Data({{1, 1}}, 0, 0));
  EXPECT_EQ(Dot(RemindName::HallowGetAward), 1);
  Push(Data({{1, 1}}, 5, 0));  // every claim made
  EXPECT_EQ(Dot(RemindName::HallowGetAward), 0);
}

TEST_F(HallowTest, TheCountdownStartsOnceAndItsEndAsksAgain) {
  const std::string key(HallowCtrl::kCountDownKey);
  Push(Data({{1, 1}}, 1, 3600));
  ASSERT_TRUE(CountDownManager::HasCountDown(key));
  h.Advance(100);
  const double left = CountDownManager::GetRemainTime(key);
  Push(Data({{1, 1}}, 1, 3600));  // a second answer does not restart it
  h.Advance(1.1);
  // About 3,500 seconds were left before the second answer. A restart would put this near 3,599,
  // far outside the tolerance of 1.5.
  EXPECT_NEAR(CountDownManager::GetRemainTime(key), left - 1.1, 1.5);
  // The data's own remaining time has to run down with the countdown: after about 101 seconds it
  // is near 3,499, although the last message said 3,600 again.
  EXPECT_LE(HallowData::Instance->GetRemainingTime(), 3500);
  Push(Data({{1, 1}}, 1, 0));  // the server's 0 removes a running countdown
  EXPECT_FALSE(CountDownManager::HasCountDown(key));

  Push(Data({{1, 1}}, 1, 5));
  // Read after the push, so the one extra request below can only come from the countdown's end.
  const std::size_t asked = h.Sent<CSHallowsDataReq>().size();
  h.Advance(6);
  h.Step(2);
  EXPECT_FALSE(CountDownManager::HasCountDown(key));
  EXPECT_EQ(h.Sent<CSHallowsDataReq>().size(), asked + 1);
  EXPECT_EQ(Dot(RemindName::HallowGetAward), 0);  // the claim waits for the server's answer

  // A wait past any real one still counts down from a positive time.
  Push(Data({{1, 1}}, 1, std::numeric_limits<std::int64_t>::max()));
  h.Advance(1.1);
  // An overflow while working out the end time could turn the wait negative. Only the sign is
  // checked, so the test sets no particular upper limit.
  EXPECT_GT(HallowData::Instance->GetRemainingTime(), 0);
}

TEST_F(HallowTest, TheFirstOpenSelectsHallowOneAfterLoading) {
  Push(Data({{1, 1}}, 0, 0));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->IsOpen() && v->GetList());
  EXPECT_EQ(v->GetList()->GetCurSelectIndex(), 1);
  // The list's selected row and the view's own index are separate values, and both must start at
  // 1.
  EXPECT_EQ(v->GetSelectIndex(), 1);
  // Reopened within the release delay, the kept list is back on hallow 1 before any answer.
  v->GetList()->SelectIndex(2);
  // The view pointer is used again after this close, which works only because the window is kept
  // for the release delay and reopened as the same object.
  v->Close();
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Hallow));
  h.Step();
  ASSERT_TRUE(v->IsOpen() && v->GetList());
  EXPECT_EQ(v->GetList()->GetCurSelectIndex(), 1);
  EXPECT_TRUE(Shown(v, "txt_remain_count"));
  EXPECT_TRUE(Shown(v, "btn_get_reward"));
  EXPECT_TRUE(Shown(v, "txt_remain_count"));
  EXPECT_FALSE(Shown(v, "btn_activate"));
  EXPECT_FALSE(Shown(v, "btn_get_reward2"));
  EXPECT_EQ(v->GetEffectId(), 400);
  EXPECT_GT(v->GetPowerBar()->GetNumber(), 0);

  ASSERT_TRUE(h.Click(v->GetNode<engine::Button>("btn_get_reward")));
  EXPECT_EQ(h.Sent<CSGetHallowsRewardReq>().size(), 1u);
  // The answer to a claim carries the new count and the next wait, so the pane changes without
  // another full data message.
  SCGetHallowsRewardResp got;
  got.set_got_count(1);
  got.set_remaining_time(3600);
  Push(got);
  h.Step(2);
  // Four claims are left, but the wait alone hides the button and shows the countdown in its
  // place.
  EXPECT_FALSE(Shown(v, "btn_get_reward"));
  EXPECT_TRUE(Shown(v, "txt_count_down"));
  EXPECT_EQ(v->GetNode<engine::Text>("txt_count_down")->GetString(), "01:00:00后可领取");
}

TEST_F(HallowTest, TheAttributesShowOnlyTheShownTypesGroupedByTypeAndPriceThePower) {
  // Row 1 of the table: 9:200, 5:1000, 4:77, 9:50.
  const std::vector<CfgAttr> expected = {{5, 1000}, {9, 200}, {9, 50}};
  // Type 4 is dropped and the rest is ordered by type. The two entries of type 9 keep their table
  // order, 200 before 50, and are not added up to 250.
  EXPECT_EQ(HallowData::Instance->GetHallowAttrCfg(1), expected);
  Push(Data({{1, 1}}, 0, 0));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->GetPowerBar());
  ASSERT_EQ(v->GetSelectIndex(), 1);
  auto* rich = v->GetNode<engine::RichText>("rich_hallow_attr");
  ASSERT_TRUE(rich);
  const std::vector<AttrRecord> records = CommonDataManager::ToAttrRecords(expected);
  // The expected text goes through the same formatter and parser as the game's texts, so this
  // checks which attributes are shown and in what order, not their wording.
  auto lines = engine::RichText::Create();
  RichTextUtil::ParseRichText(lines.get(), RoleData::FormatAttrContent(records));
  EXPECT_EQ(Plain(*rich), Plain(*lines));
  EXPECT_EQ(rich->GetLineCount(), 3u);
  // The power is priced from the filtered records, so the 77 of type 4 adds nothing to it.
  EXPECT_EQ(v->GetPowerBar()->GetNumber(), ItemData::Instance->GetAttrCfgScore(records));
}

TEST_F(HallowTest, TheDataIsAskedAtTheRoleInformationThroughTheDelayedQueueAndAtEveryOpening) {
  // All later counts are measured from here. Going up by exactly one at each stage shows that no
  // trigger sends twice.
  const std::size_t before = h.Sent<CSHallowsDataReq>().size();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  h.Step();
  EXPECT_EQ(h.Sent<CSHallowsDataReq>().size(), before + 1);
  // The delayed queue is run by hand, so the test does not depend on when the game would run it.
  EventBus::Current()->RunDelayProtocReqs();
  h.Step();
  EXPECT_EQ(h.Sent<CSHallowsDataReq>().size(), before + 2);
  HallowView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(h.Sent<CSHallowsDataReq>().size(), before + 3);
  v->Close();
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Hallow));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSHallowsDataReq>().size(), before + 4) << "a reopening asks again";
}

TEST_F(HallowTest, EveryClaimMadeHidesTheButtonAndEmptiesTheCountdown) {
  Push(Data({{1, 1}}, 5, 0));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_FALSE(Shown(v, "btn_get_reward"));
  // 5 allowed less 5 made. The count stays on show at 0, while the countdown's text becomes empty
  // instead of a zero time.
  EXPECT_EQ(v->GetNode<engine::Text>("txt_remain_count")->GetString(), "剩余领取次数：0");
  EXPECT_EQ(v->GetNode<engine::Text>("txt_count_down")->GetString(), "");
}

TEST_F(HallowTest, HallowTwoHidesTheClaimsAndAsksBeforeSpendingGold) {
  Role(OBJ_ATTR::ACTOR_GOLD, 10000);
  // Hallow 1 is active and waiting, so its claim texts have something to show. Their absence after
  // selecting hallow 2 therefore comes from the selection.
  Push(Data({{1, 1}}, 1, 3600));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->GetList());
  v->GetList()->SelectIndex(2);
  EXPECT_FALSE(Shown(v, "txt_remain_count"));
  EXPECT_FALSE(Shown(v, "txt_count_down"));
  ASSERT_TRUE(Shown(v, "btn_activate"));
  auto* cell = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(2));
  ASSERT_TRUE(cell && cell->GetRemind());
  EXPECT_TRUE(cell->GetRemind()->IsVisible());

  ASSERT_TRUE(h.Click(v->GetNode<engine::Button>("btn_activate")));
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSActivateHallowsReq>().empty());  // the gold is asked first
  ASSERT_TRUE(v->GetAlert() && v->GetAlert()->IsOpen());
  EXPECT_EQ(v->GetAlert()->GetLableString(), FormatText(Language::Text("Hallow", "ActivateTips"), 10000, "昊天塔"));
  v->GetAlert()->OnClickOk();
  // Read without a step in between, so confirming the alert has to send the request at once.
  const std::vector<CSActivateHallowsReq> sent = h.Sent<CSActivateHallowsReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].pos(), 2);

  // The server's answer turns hallow 2 on in the row and the pane, and its dot goes out.
  auto* mark = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("img_hallow_actived"));
  auto* bg = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("img_hallow_bg"));
  ASSERT_TRUE(mark && bg);
  EXPECT_FALSE(mark->IsVisible());
  // Only hallow 2 counts here: hallow 1 is active, the login day is 1 and 10,000 gold is too
  // little for hallow 4. The number is 1 now and must be 0 after the answer.
  const int activatable = Dot(RemindName::HallowActivate);
  SCActivateHallowsResp on;
  on.set_index(2);
  on.set_state(1);
  Push(on);
  h.Step();
  // The row and its images are looked up again, since the refresh may have replaced the cell that
  // the old pointers belong to.
  cell = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(2));
  ASSERT_TRUE(cell);
  mark = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("img_hallow_actived"));
  bg = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("img_hallow_bg"));
  ASSERT_TRUE(mark && bg);
  EXPECT_TRUE(mark->IsVisible());
  EXPECT_EQ(bg->GetPath(), ResPath::GetHallow("bg_2"));
  EXPECT_FALSE(cell->GetRemind()->IsVisible());
  EXPECT_EQ(v->GetSelectIndex(), 2);
  EXPECT_FALSE(Shown(v, "btn_activate"));
  // Reads the stored number without Dot's recomputing, so the server's answer itself must have
  // refreshed the reminder.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::HallowActivate), activatable - 1);
  EXPECT_EQ(HallowData::Instance->GetHallow(2)->state, 1);

  // Hallow 3 asks no gold: it sends at once.
  OtherData::Instance->login_day = 3;
  v->GetList()->SelectIndex(3);
  ASSERT_TRUE(h.Click(v->GetNode<engine::Button>("btn_activate")));
  // The total includes hallow 2's request, so hallow 3's is the second entry. It is there right
  // after the click, with no alert to confirm.
  ASSERT_EQ(h.Sent<CSActivateHallowsReq>().size(), 2u);
  EXPECT_EQ(h.Sent<CSActivateHallowsReq>()[1].pos(), 3);
}

TEST_F(HallowTest, AHallowWhoseConditionsAllFailIsDescribedInRed) {
  Push(Data({}, 0, 0));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->GetList());
  auto* free_cell = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(1));
  auto* gold_cell = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(4));
  ASSERT_TRUE(free_cell && gold_cell);
  // The colour checks below index the first segment, which an empty text would not have.
  ASSERT_FALSE(free_cell->GetDesc()->GetElements().empty());
  ASSERT_FALSE(gold_cell->GetDesc()->GetElements().empty());
  // With no gold, hallow 4's only condition fails and its text is red. The free hallow keeps the
  // pale colour although it is not activated either: the colour follows the condition, not the
  // state.
  EXPECT_EQ(gold_cell->GetDesc()->GetElements()[0].color, (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(free_cell->GetDesc()->GetElements()[0].color, (engine::Color3B{0xfe, 0xff, 0xe6}));
}

TEST_F(HallowTest, EveryDescriptionIsCentredInsideItsOwnCell) {
  Push(Data({}, 0, 0));
  HallowView* v = Open();
  ASSERT_TRUE(v && v->GetList());
  ASSERT_EQ(v->GetList()->GetCount(), 4);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    auto* cell = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(i));
    ASSERT_TRUE(cell && cell->GetDesc());
    const engine::Rect text = cell->GetDesc()->GetBoundingBoxInWorld();
    const engine::Rect box = cell->GetBoundingBoxInWorld();
    // A text of no width could pass the position checks without showing anything.
    ASSERT_GT(text.size.width, 0);
    EXPECT_NEAR((text.MinX() + text.MaxX()) / 2, (box.MinX() + box.MaxX()) / 2, 0.01) << "on the cell's middle";
    EXPECT_GE(text.MinX(), box.MinX());
    EXPECT_LE(text.MaxX(), box.MaxX());
    EXPECT_GE(text.MinY(), box.MinY());
  }
  // Hallow 2's text is wider than the cell: it shrinks to the text box instead of reaching over
  // hallow 3; hallow 1's short one keeps its size.
  const engine::RichText* wide = dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(2))->GetDesc();
  EXPECT_EQ(wide->GetLineCount(), 1u);
  // This is the width after scaling, measured in the world. With the single line above it shows
  // that the text was scaled down, not wrapped.
  EXPECT_NEAR(wide->GetBoundingBoxInWorld().size.width, 140, 0.01);
  EXPECT_EQ(dynamic_cast<HallowItemRender*>(v->GetList()->GetItemAt(1))->GetDesc()->GetScaleX(), 1);
}

}  // namespace

namespace {

// True only if the arrow's window is open and its root is visible, so a closed arrow and a hidden
// one both read as not shown. A missing controller, window or root also gives false.
bool ArrowShown() {
  GuideTaskWndView* arrow = GuideCtrl::Instance ? GuideCtrl::Instance->GetGuideTaskWndView() : nullptr;
  return arrow && arrow->IsOpen() && arrow->GetRoot() && arrow->GetRoot()->IsVisible();
}

}  // namespace

TEST_F(HallowTest, AnOpenHallowTaskPointsTheArrowAtTheActivateButtonOfItsHallow) {
  const struct {
    int task_state;
    bool arrow;
  } cases[] = {{TaskState::NotComplete, true}, {TaskState::Complete, false}};
  // Both cases share one game, so each sets the task list anew and closes the window at the end;
  // the next case then starts from a fresh opening.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task_state);
    TaskInfo task;
    task.task_id = 28;
    task.task_state = c.task_state;
    // Set before the window opens, because the arrow is expected as soon as Open returns.
    TaskData::Instance->SetTaskList({task});
    Push(Data({}, 0, 0));
    HallowView* v = Open();
    ASSERT_TRUE(v && v->IsOpen() && v->GetList());
    EXPECT_EQ(v->GetSelectIndex(), 1);
    EXPECT_EQ(ArrowShown(), c.arrow);
    if (c.arrow) {
      // The arrow belongs to hallow 1's button: moving to another hallow takes it away and coming
      // back restores it, with the task unchanged throughout.
      v->GetList()->SelectIndex(2);
      h.Step();
      EXPECT_FALSE(ArrowShown()) << "hallow 2 is not the guided one";
      v->GetList()->SelectIndex(1);
      h.Step();
      EXPECT_TRUE(ArrowShown());
    }
    ViewManager::Instance->Close(ViewName::Hallow);
    h.Step(2);
    // Checked in both cases: an arrow that was shown has to go, and one that was not must not
    // appear on closing.
    EXPECT_FALSE(ArrowShown()) << "closing the window takes the arrow";
  }
}
