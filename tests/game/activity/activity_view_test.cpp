// The activity window and its pop-ups: the liveness panel and chests, the liveness rows' state
// texts, the hint bubble, the chest tip's size, the two notices and the simple tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "activity.pb.h"
#include "grade_test.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_open_views.h"
#include "game/activity/activity_renders.h"
#include "game/activity/activity_reward_tip.h"
#include "game/activity/activity_tips.h"
#include "game/activity/activity_view.h"
#include "engine/anim_sprite.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "support/offered_windows.h"
#include "../tips/tips_test_support.h"

namespace {

// Times of day are counted in seconds from midnight, so 10 * kHour + 60 is 10:01.
constexpr int kHour = 3600;

// Takes start hour, start minute, end hour and end minute, without checking that the end follows
// the start.
ActOpenTime Window(int sh, int sm, int eh, int em) {
  ActOpenTime t;
  t.start_h = sh;
  t.start_m = sm;
  t.end_h = eh;
  t.end_m = em;
  return t;
}

// States go in chest order, so the first belongs to chest 1. In these tests 2 means taken, 1 ready
// to claim and 0 not yet earned. The extra award's state stays at its default unless a test sets
// it.
SCVitalityAcitivityInfromation Liveness(int points, std::vector<int> states) {
  SCVitalityAcitivityInfromation msg;
  msg.set_activedegree(points);
  for (int s : states) msg.add_complete_info_t()->set_state_get(s);
  return msg;
}

}  // namespace

class ActivityRowsTest : public InGameTest {};

TEST_F(ActivityRowsTest, StateTextsFollowTheDaysWindows) {
  ActivityOpenRecord r;
  r.act_openTimes = {Window(10, 0, 10, 30), Window(20, 0, 20, 30)};
  r.is_open_today = 1;
  struct Case {
    int now;
    bool open, ended;
    const char* text;
  };
  // With windows at 10:00 and 20:00, 9:00 announces the first and 15:00 the second. Inside a
  // window the text is empty, because the row is open. The last case is 20:30 sharp, 73800
  // seconds: the end itself no longer belongs to the window, and with no later one the day is
  // over.
  const Case cases[] = {
      {9 * kHour, false, false, "{wordcolor;00ff00;10:00-10:30开启}"},
      {10 * kHour + 60, true, false, ""},
      {15 * kHour, false, false, "{wordcolor;00ff00;20:00-20:30开启}"},
      {20 * kHour + 1800, false, true, "{wordcolor;ff0000;已结束}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    const ActRowOpenState s = ActTypeRender::GetIsOpenState(r, c.now);
    EXPECT_EQ(s.open, c.open);
    EXPECT_EQ(s.ended, c.ended);
    EXPECT_EQ(s.text, c.text);
  }
  r.is_open_today = 0;
  // The same 9:00 gave the green announcement above, so the flag for today is decisive before any
  // window is looked at.
  EXPECT_EQ(ActTypeRender::GetIsOpenState(r, 9 * kHour).text, "{wordcolor;ff0000;未开启}");
  EXPECT_EQ(ActTypeRender::WindowText(Window(9, 5, 21, 0)), "9:5-21:00开启") << "minute 5 is written 5";
  // A zero is written as 00 for hours and minutes alike, while other values get no padding, as 9:5
  // above shows.
  EXPECT_EQ(ActTypeRender::WindowText(Window(0, 0, 0, 30)), "00:00-00:30开启");
}

TEST(ActivityGeometry, BarAndChestTipSizesNeverDivideByZero) {
  EXPECT_DOUBLE_EQ(ActivityView::BarPercent(35, 100), 35);
  EXPECT_DOUBLE_EQ(ActivityView::BarPercent(150, 100), 100);
  EXPECT_DOUBLE_EQ(ActivityView::BarPercent(35, 0), 0) << "a last chest without a threshold";
  EXPECT_DOUBLE_EQ(ActivityView::BarPercent(-5, 100), 0);
  // Both widths fit 42 + 84 for each item of the longer list: five items give 42 + 420 = 462, and
  // one gives 126.
  EXPECT_DOUBLE_EQ(ActivityActiveDegreeRewardTips::TipWidth(3, 5), 462);
  EXPECT_DOUBLE_EQ(ActivityActiveDegreeRewardTips::TipWidth(1, 0), 126);
  const auto [x, y] = ActivityActiveDegreeRewardTips::TipPosition(10, 20, 40, 0, 0);
  EXPECT_DOUBLE_EQ(x, 10 + 40 + 100) << "an empty chest counts as one item";
  EXPECT_DOUBLE_EQ(y, 220);
  // The images cover ranks in pairs, 2 falling under 12 and 4 under 34, and a rank of 0 falls back
  // to rank_5. The names are C strings, so EXPECT_STREQ compares their text and not their
  // addresses.
  EXPECT_STREQ(ActivityCommonSimpleView::RankImage(2), "rank_12");
  EXPECT_STREQ(ActivityCommonSimpleView::RankImage(4), "rank_34");
  EXPECT_STREQ(ActivityCommonSimpleView::RankImage(0), "rank_5");
}

class ActivityViewTest : public InGameTest {
 protected:
  // The base SetUp must run explicitly, because this override takes its place.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Starts on the liveness tab and lets three steps pass before handing out the view. Tests whose
  // actions close the window call it again for the next round.
  ActivityView* OpenWindow() {
    ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_target);
    h.Step(3);
    return ActivityCtrl::Instance->GetView();
  }
};

TEST_F(ActivityViewTest, LivenessCountBarAndChestsFollowTheServer) {
  // Set before the window opens, because the chests' awards depend on the server day.
  OtherData::Instance->open_server_day = 3;
  ActivityView* view = OpenWindow();
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(view->GetNode<engine::Text>("label_active_count")->GetString(), "0");
  EXPECT_EQ(view->GetBox(1), nullptr) << "no chest before the first liveness message";
  // Chest 1 is taken, chest 2 can be claimed and the other three are unearned; the checks below
  // read one chest of each kind.
  h.Push(Liveness(35, {2, 1, 0, 0, 0}));
  h.Step(3);
  EXPECT_EQ(view->GetNode<engine::Text>("label_active_count")->GetString(), "35");
  EXPECT_DOUBLE_EQ(view->GetNode<engine::LoadingBar>("prog_active")->GetPercent(), 35);
  ASSERT_NE(view->GetBox(5), nullptr);
  // Each chest stands at its threshold's share of the strip, 45 to the left.
  const double strip_w = view->GetNode("layout_box_strip")->GetContentSize().width;
  ASSERT_GT(strip_w, 100);
  for (int n = 1; n <= 5; ++n) {
    const LivenessChestCfg* cfg = ActivityData::Instance->GetChestCfg(n);
    ASSERT_NE(cfg, nullptr);
    // As an example, a threshold of 50 on a strip 400 wide puts the chest at 0.5 * 400 - 45 = 155.
    EXPECT_DOUBLE_EQ(view->GetBox(n)->GetPosition().x, cfg->ActivityNum / 100.0 * strip_w - 45) << n;
  }
  EXPECT_TRUE(view->GetBox(1)->GetGot()->IsVisible());
  EXPECT_TRUE(view->GetBox(2)->GetGlow()->IsVisible());
  EXPECT_FALSE(view->GetBox(3)->GetGlow()->IsVisible());
  // The glows are the looping UI effect 29, over the chest and over its extra cell.
  for (engine::AnimSprite* glow : {view->GetBox(2)->GetGlow(), view->GetBox(2)->GetExGlow()}) {
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetAnimationName(), "effect_ui_29");
    EXPECT_GE(glow->GetLoops(), engine::kMaxLoops);
  }
  EXPECT_FALSE(view->GetBox(2)->GetExGlow()->IsVisible()) << "no recharge today";
  // Chest 2 waits to be claimed, and that is enough to light the tab's reminder.
  EXPECT_TRUE(view->GetTabRemind(TabIndex::activity_target));
  const TabbarToggle* toggle = view->GetTabbar()->GetToggleByIndex(TabIndex::activity_sprite);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->GetNormalPath(), "res/xui/common/toggle_3.png");

  view->GetBox(2)->OnChestTouched();
  // A copy taken at this moment; its size later serves as the baseline for the touch on chest 3.
  const auto claims = h.Sent<CSActivenessActivityReq>();
  ASSERT_FALSE(claims.empty());
  // Type 1 claims the chest itself, and the position is the chest's number counted from 1.
  EXPECT_EQ(claims.back().type(), 1);
  EXPECT_EQ(claims.back().activedegreerewardpos(), 2);

  // State 0 means there is nothing to claim, so the same touch opens the award tip for this chest
  // instead of sending a request.
  view->GetBox(3)->OnChestTouched();
  h.Step(3);
  ActivityActiveDegreeRewardTips* tip = ActivityCtrl::Instance->GetRewardTip();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->GetChest(), 3);
  const engine::Size bg = tip->GetNode("reward_bg")->GetContentSize();
  EXPECT_DOUBLE_EQ(bg.width, 462) << "3 sure and 5 random items";
  EXPECT_DOUBLE_EQ(bg.height, 260);
  // List 1 holds the sure items and list 2 the random ones; the longer list, with 5, sets the
  // width of 462.
  EXPECT_EQ(tip->GetList(1)->GetCount(), 3);
  EXPECT_EQ(tip->GetList(2)->GetCount(), 5);
  // Both lists start 50 right of the first title and 145 above their placeholders.
  const double title_x = tip->GetNode("label_title_1")->GetPosition().x;
  for (int n : {1, 2}) {
    const std::string name = "award_list_" + std::to_string(n);
    const std::optional<XuiPlaceholder> ph = tip->GetPlaceholder(name);
    ASSERT_TRUE(ph) << name;
    const engine::Vec2 at = tip->GetList(n)->GetView()->GetPosition();
    EXPECT_DOUBLE_EQ(at.x, title_x + 50) << name;
    EXPECT_DOUBLE_EQ(at.y, ph->y + 145) << name;
  }
  EXPECT_EQ(claims.size(), h.Sent<CSActivenessActivityReq>().size()) << "an unearned chest claims nothing";
}

TEST_F(ActivityViewTest, RowsShowProgressAndTheirGoButtonByState) {
  ActivityView* view = OpenWindow();
  ActivityData::Instance->SetIsPassDay(true);
  SCActiveTimesIss counts;
  auto* used = counts.add_activity_info();
  // Three of three runs are used, which makes activity 101 count as over for today.
  used->set_act_id(101);
  used->set_act_max_num(3);
  used->set_act_sy_num(3);
  h.Push(counts);
  h.Step(3);
  view->Flush(TabIndex::activity_target);
  h.Step(2);
  ListView* list = view->GetActList();
  ASSERT_NE(list, nullptr);
  // The rows come from list 2 of the activity records, one row for each record shown.
  ASSERT_EQ(list->GetCount(), static_cast<int>(ActivityData::Instance->GetTotalShowActCfgs(2).size()));
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(list), 3) << "the first activity sits 3 inside the list";
  auto* tail = dynamic_cast<engine::ImageView*>(list->GetView()->GetChildByName("act_list_tail"));
  ASSERT_NE(tail, nullptr) << "the list carries a mask at its tail";
  EXPECT_NE(tail->GetPath().find("list_tail"), std::string::npos);
  for (BaseRender* cell : list->GetAllItems()) {
    auto* row = dynamic_cast<ActTypeRender*>(cell);
    ASSERT_NE(row, nullptr);
    // Rows are matched by activity id and not by position, so the check doesn't depend on how the
    // list is sorted.
    if (!row->CompareGuideData(101)) continue;
    auto* join = dynamic_cast<engine::Button*>(row->GetGuideView());
    ASSERT_NE(join, nullptr);
    // Being used up and being on schedule act on different properties: the first disables the
    // button, the second decides whether it is seen at all.
    EXPECT_FALSE(join->IsEnabled()) << "used up: over";
    EXPECT_TRUE(join->IsVisible()) << "an all-day row keeps its button";
  }
}

TEST_F(ActivityViewTest, ARowsGoButtonAsksForGuidanceOrOpensItsLinkAndClosesTheWindow) {
  ActivityOpenRecord* record = nullptr;
  // The list hands out pointers to the records that ActivityData itself uses, so the edit below
  // reaches the rows of the window.
  for (ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(2))
    if (r->act_id == 101) record = r;
  ASSERT_NE(record, nullptr);
  const int shipped_tele = record->act_teleId;
  struct Case {
    int tele_id;
    bool guidance;
  };
  // A teleport id of 0 carries no link, so the button asks the server for guidance; 105 carries
  // the bag's link and sends nothing.
  for (const Case& c : {Case{0, true}, Case{105, false}}) {  // 105 opens the bag
    SCOPED_TRACE(c.tele_id);
    // Changed before the window opens, so the rows are shown with the new target.
    record->act_teleId = c.tele_id;
    ActivityView* view = OpenWindow();
    const std::size_t asked = h.Sent<CSActiveGuidanceReq>().size();
    engine::Node* join = nullptr;
    for (BaseRender* cell : view->GetActList()->GetAllItems())
      if (auto* row = dynamic_cast<ActTypeRender*>(cell); row && row->CompareGuideData(101)) join = row->GetGuideView();
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(h.Click(join));
    h.Step(3);
    // The window goes away in both cases, whether the server is asked or the bag takes over.
    EXPECT_FALSE(view->IsOpen());
    const auto sent = h.Sent<CSActiveGuidanceReq>();
    ASSERT_EQ(sent.size(), asked + (c.guidance ? 1 : 0));
    if (c.guidance) {
      EXPECT_EQ(sent.back().act_id(), 101);
    }
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::Bag), !c.guidance);
    ViewManager::Instance->Close(ViewName::Bag);
    h.Step(2);
  }
  // The record is shared data, so its shipped target is put back once both cases are done.
  record->act_teleId = shipped_tele;
}

TEST_F(ActivityViewTest, TheExtraCellClaimsOnlyAfterARechargeAndShowsItsItemOtherwise) {
  OtherData::Instance->open_server_day = 3;
  ActivityView* view = OpenWindow();
  SCVitalityAcitivityInfromation msg = Liveness(35, {2, 1, 0, 0, 0});
  // The protobuf index starts at 0, so entry 1 is chest 2. The chest's own state stays at 1, and
  // its extra award is now claimable as well.
  msg.mutable_complete_info_t(1)->set_ex_state_get(1);
  h.Push(msg);
  h.Step(3);
  ActivityBoxRender* box = view->GetBox(2);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->GetExCell(), nullptr);
  ASSERT_NE(box->GetExCell()->GetItem(), nullptr) << "chest 2 has an extra award on day 3";

  // Without a recharge today the tap shows the award.
  RoleData::Instance->charge_gold_today = 0;
  // Baseline for both taps: the first must leave it unchanged and the second must raise it by
  // exactly one.
  const std::size_t claims = h.Sent<CSActivenessActivityReq>().size();
  ASSERT_TRUE(h.Click(box->GetExCell()));
  h.Step(3);
  EXPECT_EQ(h.Sent<CSActivenessActivityReq>().size(), claims);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  ViewManager::Instance->Close(ViewName::ItemTip);
  h.Step(2);

  RoleData::Instance->charge_gold_today = 100;
  // The recharge amount is a plain field whose assignment notifies nobody, so the box is flushed
  // by hand to pick it up.
  box->Flush();
  ASSERT_TRUE(h.Click(box->GetExCell()));
  h.Step(3);
  const auto sent = h.Sent<CSActivenessActivityReq>();
  ASSERT_EQ(sent.size(), claims + 1);
  // Type 2 asks for the extra award, where type 1 asks for the chest itself; the position is the
  // chest number in both.
  EXPECT_EQ(sent.back().type(), 2);
  EXPECT_EQ(sent.back().activedegreerewardpos(), 2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
}

TEST_F(ActivityViewTest, TheBubbleHidesAfterSixSecondsAndShowingTheTabRestartsIt) {
  ActivityView* view = OpenWindow();
  engine::Node* bubble = view->GetNode("img_bubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->IsVisible());
  // The steps in OpenWindow have already used a little time, so 4.5 seconds more stay under six,
  // and the next 2 bring the total past 6.5.
  h.Advance(4.5);
  EXPECT_TRUE(bubble->IsVisible());
  h.Advance(2);
  EXPECT_FALSE(bubble->IsVisible());
  view->ChangeToIndex(TabIndex::activity_dailytime);
  h.Step(2);
  view->ChangeToIndex(TabIndex::activity_target);
  h.Step(2);
  EXPECT_TRUE(bubble->IsVisible());
  // The two steps since the return account for this small value; a timer that had kept running
  // would be beyond six.
  EXPECT_LT(view->GetBubbleTime(), 2);
}

TEST_F(ActivityViewTest, SelectingTheMeritTabHandsOverToTheMeritWindow) {
  // Created under the merit window's name before the tab is selected, so the handover is recorded
  // in its opened list.
  tips_test::RecordingWindow exploit(ViewName::Exploit);
  ActivityView* view = OpenWindow();
  // Selects the tab through the window's flush data, the key being the tab index, as another part
  // of the game would do it.
  ViewManager::Instance->FlushView(ViewName::Activity, 0, "select", {{"key", TabIndex::activity_exploit}});
  h.Step(3);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(exploit.opened.size(), 1u);
}

TEST_F(ActivityViewTest, TheCommonNoticeJoinsThroughTheLinkOrTheGuidanceRequest) {
  ActivityView* view = OpenWindow();
  ActivityOpenCommonView* notice = ActivityCtrl::Instance->GetOpenCommonView();
  // A copy of the record, so changing its teleport id further down leaves the shared table alone.
  ActivityOpenRecord r = *ActivityData::Instance->GetActCfgByTypeAndId(2, 104);
  ActivityCtrl::Instance->OpenRewardTip(r);
  h.Step(3);
  ASSERT_TRUE(notice->IsOpen());
  EXPECT_TRUE(notice->GetCell(2)->IsVisible());
  EXPECT_FALSE(notice->GetCell(3)->IsVisible()) << "two show awards";
  // None of the one daily run has been used. The same label later switches to a fixed text when
  // the achievement is finished.
  EXPECT_EQ(notice->GetNode<engine::Text>("txt_rest_time")->GetString(), "0/1");
  notice->OnAcitiviJoinBtn();
  h.Step(2);
  EXPECT_FALSE(notice->IsOpen());
  EXPECT_TRUE(view->IsOpen()) << "the server takes the player there";
  ASSERT_FALSE(h.Sent<CSActiveGuidanceReq>().empty());
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>().back().act_id(), 104);

  // A finished achievement reads as done in place of its count.
  AchieveData::Instance->SetFinish(r.act_acheveid);
  ActivityCtrl::Instance->OpenRewardTip(r);
  h.Step(3);
  EXPECT_EQ(notice->GetNode<engine::Text>("txt_rest_time")->GetString(), "已完成");

  // With a window link the join closes the activity window as well, whereas the guidance request
  // above left it open.
  r.act_teleId = 105;  // opens the bag
  ActivityCtrl::Instance->OpenRewardTip(r);
  h.Step(3);
  notice->OnAcitiviJoinBtn();
  h.Step(3);
  EXPECT_FALSE(notice->IsOpen());
  EXPECT_FALSE(view->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  ViewManager::Instance->Close(ViewName::Bag);
}

// The level trial, the mount dungeon and the home escort are entered from their daily rows:
// the row's go button (all day) or the notice's join button (the escort's hours) opens the
// feature's window and closes the activity window.
TEST_F(ActivityViewTest, TheTrialMountDungeonAndEscortRowsOpenTheirWindows) {
  struct Case {
    int act_id;
    std::string_view window;
    bool through_notice;
  };
  for (const Case& c : {Case{109, ViewName::GradeTestView, false}, Case{110, ViewName::MountFubenView, false},
                        Case{102, ViewName::Escort, true}}) {
    SCOPED_TRACE(std::string(c.window));
    // Fetched and opened anew for each case, because the previous one ended with this window
    // closed.
    ActivityView* view = OpenWindow();
    ListView* list = view->GetActList();
    ASSERT_NE(list, nullptr);
    ActTypeRender* row = nullptr;
    for (BaseRender* cell : list->GetAllItems())
      if (auto* r = dynamic_cast<ActTypeRender*>(cell); r && r->CompareGuideData(c.act_id)) row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetName(), "act_row_" + std::to_string(c.act_id)) << "a walk finds the row by its activity";
    // Rows further down may lie outside the visible part of the list, so the row is brought to the
    // top before it is clicked.
    list->SetSelectItemToTop(row->GetIndex());
    h.Step(2);
    if (c.through_notice) {
      // A tap on the row's background leads to the notice, while the row's own button goes
      // straight to the feature's window.
      ASSERT_TRUE(h.Click(row->FindDescendantByName("act_row_bg")));
      h.Step(3);
      ASSERT_TRUE(h.Click("layout_act_common/btn_join"));
    } else {
      ASSERT_TRUE(h.Click(row->GetGuideView()));
    }
    h.Step(3);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(c.window));
    EXPECT_FALSE(view->IsOpen());
    // No guidance request may have been sent since the test began, so the check also covers the
    // cases before this one.
    EXPECT_TRUE(h.Sent<CSActiveGuidanceReq>().empty()) << "the row opens the window itself";
    ViewManager::Instance->Close(c.window);
    h.Step(2);
  }
  // Checked after the loop: one case out of three opens the trial, so a second request would mean
  // it was asked for twice.
  EXPECT_EQ(h.Sent<CSGradeTestDataReq>().size(), 1u) << "the trial's entry window asks for the day's count";
}

TEST_F(ActivityViewTest, TheSimpleTipJoinsAndLeavesTheWindowOpenWithoutALink) {
  ActivityView* view = OpenWindow();
  ActivityOpenRecord r = *ActivityData::Instance->GetActCfgByTypeAndId(2, 104);
  // This flag makes OpenRewardTip choose the simple tip over the common notice; it is set on a
  // copy, not on the shared record.
  r.is_simple_tip = true;
  r.act_rank = 3;
  ActivityCtrl::Instance->OpenRewardTip(r);
  h.Step(3);
  ActivityCommonSimpleView* tip = ActivityCtrl::Instance->GetSimpleView();
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_FALSE(ActivityCtrl::Instance->GetOpenCommonView()->IsOpen());
  // Its own layout, not the time-limited tab's page.
  EXPECT_NE(tip->GetNode("layout_act_simple"), nullptr);
  EXPECT_EQ(tip->GetNode("layout_activity_dailytime"), nullptr);
  EXPECT_EQ(tips_test::Plain(tip->GetNode<engine::RichText>("rich_simple_name")), "封魔塔");
  tip->OnAcitiviJoinBtn();
  h.Step(2);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_TRUE(view->IsOpen());
  // Record 104 has no window link, so joining asks the server and the activity window stays, just
  // as with the common notice.
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>().back().act_id(), 104);
}

// The level trial's row is marked for the simple tip in the shipped table: a tap on the row
// opens it in place of the common notice, and its join opens the trial's own window.
TEST_F(ActivityViewTest, TheLevelTrialRowsTapOpensTheSimpleTipWhoseJoinOpensTheTrial) {
  ActivityView* view = OpenWindow();
  ListView* list = view->GetActList();
  ASSERT_NE(list, nullptr);
  ActTypeRender* row = nullptr;
  for (BaseRender* cell : list->GetAllItems())
    if (auto* r = dynamic_cast<ActTypeRender*>(cell); r && r->CompareGuideData(109)) row = r;
  ASSERT_NE(row, nullptr);
  // Brings the row into the visible part of the list so that the tap on its background can reach
  // it.
  list->SetSelectItemToTop(row->GetIndex());
  h.Step(2);
  ASSERT_TRUE(h.Click(row->FindDescendantByName("act_row_bg")));
  h.Step(3);
  ActivityCommonSimpleView* tip = ActivityCtrl::Instance->GetSimpleView();
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_FALSE(ActivityCtrl::Instance->GetOpenCommonView()->IsOpen());
  EXPECT_EQ(tips_test::Plain(tip->GetNode<engine::RichText>("rich_simple_name")), "等级试炼");
  EXPECT_EQ(tips_test::Plain(tip->GetNode<engine::RichText>("rich_simple_desc")), "召唤护卫守住试炼，每日可进入3次");
  // The button is looked up inside the tip, so the click can't land on a join button of another
  // window.
  ASSERT_TRUE(h.Click(tip->GetNode("btn_simple_join")));
  h.Step(3);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GradeTestView));
  EXPECT_FALSE(view->IsOpen()) << "a window link closes the activity window";
  EXPECT_TRUE(h.Sent<CSActiveGuidanceReq>().empty());
  ViewManager::Instance->Close(ViewName::GradeTestView);
}

TEST_F(ActivityViewTest, TheRemindNoticeClosesThirtySecondsAfterItsBuild) {
  ActivityOpenRemindView* notice = ActivityCtrl::Instance->GetOpenRemindView();
  ViewManager::Instance->Open(ViewName::ActivityGuild);
  // The notice is opened first and then told which activity it announces, by name; the id 103
  // checked below is found from that name.
  ViewManager::Instance->FlushView(ViewName::ActivityGuild, 0, "type", {{"type", "夜战比奇"}});
  h.Step(3);
  ASSERT_TRUE(notice->IsOpen());
  EXPECT_EQ(notice->GetItemId(), 103);
  // The banner carries its looping effect, stretched across it.
  engine::AnimSprite* glow = notice->GetBannerEffect();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GetParent(), notice->GetNode("layout_act_open_remind"));
  EXPECT_DOUBLE_EQ(glow->GetScaleX(), 2.7);
  // Time runs from the build: 29 seconds plus the three steps stay below thirty, and 1.5 more go
  // beyond it.
  h.Advance(29);
  EXPECT_TRUE(notice->IsOpen());
  h.Advance(1.5);
  EXPECT_FALSE(notice->IsOpen());
  // Opened again without sending a name, so the notice must still know activity 103 for the click
  // that follows.
  ViewManager::Instance->Open(ViewName::ActivityGuild);
  h.Step(3);
  notice->OnLayoutClicked();
  h.Step(2);
  EXPECT_FALSE(notice->IsOpen());
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>().back().act_id(), 103);
}

TEST_F(ActivityViewTest, TheRemindNoticeTakesTheLastRecordOfTheAnnouncedName) {
  ActivityOpenRemindView* notice = ActivityCtrl::Instance->GetOpenRemindView();
  // One name on the first record walked and on the last (lists 1 to 3 in order): the last wins.
  std::vector<ActivityOpenRecord*> walked;
  // Walks the lists from 1 upwards, so the back of the vector is the record that the notice has to
  // prefer.
  for (int list = 1; list <= ActivityOpenRemindView::kActTypeCnt; ++list)
    for (ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(list)) walked.push_back(r);
  ASSERT_GE(walked.size(), 2u);
  ActivityOpenRecord* first = walked.front();
  ActivityOpenRecord* last = walked.back();
  // With equal ids the final check couldn't tell the first record from the last.
  ASSERT_NE(first->act_id, last->act_id);
  const std::string first_name = first->act_name, last_name = last->act_name;
  first->act_name = last->act_name = "同名活动";
  ViewManager::Instance->Open(ViewName::ActivityGuild);
  ViewManager::Instance->FlushView(ViewName::ActivityGuild, 0, "type", {{"type", "同名活动"}});
  h.Step(3);
  // The names are restored only after the steps, by which time the notice has done its lookup, but
  // before the assertions, so a failed ASSERT can't leave the shared records renamed.
  first->act_name = first_name;
  last->act_name = last_name;
  ASSERT_TRUE(notice->IsOpen());
  EXPECT_EQ(notice->GetItemId(), last->act_id);
}

TEST_F(ActivityViewTest, TheEveryDayRowMarksItsGoButtonOnlyWhileSelected) {
  ActivityView* view = OpenWindow();
  const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_act_type_item");
  ASSERT_TRUE(ph);
  // Builds a single row from the window's own template, outside any list, so selection is driven
  // by direct calls. The reference keeps the row alive for the whole test.
  auto row = engine::MakeRef<ActTypeEveryDayRender>(ph->template_node);
  row->Build();
  engine::Node* go = row->GetGuideView();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(row->GetGoEffect(), nullptr);
  const AnimPath path = ResPath::GetEffectUiAnimPath(ActTypeEveryDayRender::kSelectEffect);
  // Counts the animated sprites directly under the button. GetGoEffect alone could return null
  // while a sprite was still attached, and this count would reveal it.
  auto effects = [go] {
    return std::count_if(go->GetChildren().begin(), go->GetChildren().end(),
                         [](const auto& c) { return dynamic_cast<engine::AnimSprite*>(c.get()) != nullptr; });
  };
  // The second round shows that the effect can be created again after its removal and that
  // repeated selection doesn't pile up sprites.
  for (int round = 0; round < 2; ++round) {
    row->SetSelect(true);
    engine::AnimSprite* effect = row->GetGoEffect();
    ASSERT_NE(effect, nullptr) << round;
    EXPECT_EQ(effect->GetParent(), go);
    EXPECT_EQ(effects(), 1);
    EXPECT_EQ(effect->GetSheetPath(), path.path);
    EXPECT_TRUE(effect->IsEndless());
    EXPECT_DOUBLE_EQ(effect->GetScaleX(), 0.9);
    row->SetSelect(false);
    EXPECT_EQ(row->GetGoEffect(), nullptr);
    EXPECT_EQ(effects(), 0) << "the effect leaves the button";
  }
}
