/*
 * Drives the HUD's activity guide panel through openings, updates and closes, and checks what it
 * lays out, counts down and sends. The panel tests build a record, pass it to InitShowData or fire
 * OPEN_PANEL, change it with FlushContent or FLUSH_PANEL, and end it with CleanData or
 * CLOSE_PANEL. End times are set from Status::NowTime and the clock is moved with h.Advance. Tests
 * that depend on configuration put their own rows into a ScopedNamedTable, and requests are read
 * back through h.Sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/fuben/fuben_event_type.h"
#include "game/guild/guild_child_view/guild_boss_views.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "fuben.pb.h"
#include "map.pb.h"
#include "scene.pb.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "game/common/language.h"
#include "support/hold_touch.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "support/stand_in_window.h"

namespace {

// The smallest record the tests open the panel with. Kind 2 is the default because it gives the
// list layout for any activity; tests add lines, buttons or awards to the returned copy.
ActivityGuidePanelRecord Record(int act, int kind = 2) {
  ActivityGuidePanelRecord r;
  r.type = kind;
  r.actId = act;
  r.title = "活动";
  return r;
}

// Turns button types into the record's entries, with the second field left at 0. The order is
// kept, so GetButtons()[i] matches the i-th type as long as each type is known.
std::vector<ActivityGuideButton> Buttons(std::vector<int> types) {
  std::vector<ActivityGuideButton> out;
  for (int t : types) out.push_back({t, 0});
  return out;
}

class HudGuidePanelTest : public InGameTest {
 protected:
  MainuiFbActGuide* guide() { return MainuiCtrl::Instance->GetView()->GetFbActGuide(); }
  // The main role walks, fight off, to stand beside the NPC at (x, y) and talk to it.
  static void ExpectWalkTo(MainRole* role, std::int64_t npc, int x, int y) {
    EXPECT_FALSE(role->GetIsAutoFight());
    EXPECT_EQ(role->GetMoveEndType(), MoveEndType::NpcTask);
    EXPECT_EQ(role->GetMoveEndTarget(), npc);
    // back() on an empty path is undefined, hence the ASSERT. It returns from this helper only;
    // the calling test goes on.
    ASSERT_FALSE(role->GetPathPosList().empty());
    // The callers put the NPC six tiles to the right of the role, so the walk comes from the left
    // and ends on the tile at x - 1.
    EXPECT_EQ(role->GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(x - 1, y))
        << "the walk ends beside the NPC";
  }
};

// The counts come as text. A total that is zero, negative, empty or has stray letters gives 0, as
// does an unreadable count; 3 of 4 gives 75, and 9 of 4 is held at 100.
TEST(GuidePercentTest, ServerFractionsNeverDivideByNothing) {
  struct Case {
    const char* done;
    const char* total;
    double want;
  };
  const Case cases[] = {{"3", "4", 75}, {"3", "0", 0}, {"3", "-2", 0}, {"3", "", 0},
                        {"3", "4x", 0}, {"x", "4", 0}, {"9", "4", 100}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Percent(c.done, c.total), c.want) << c.done << "/" << c.total;
}

TEST_F(HudGuidePanelTest, TheListBackgroundFollowsTheHeightRule) {
  guide()->InitShowData(Record(70));
  EXPECT_DOUBLE_EQ(guide()->GetListBgHeight(), MainuiFbActGuide::kMinListHeight);
  ActivityGuidePanelRecord four = Record(70);
  four.awardList = {{101, 1}, {102, 2}, {103, 3}, {104, 4}};
  guide()->InitShowData(four);
  ASSERT_EQ(guide()->GetAwardCells().size(), 4u);
  // Four awards in rows of three need two rows, so the height is 40 + 45 + 104 + 20 = 209.
  EXPECT_DOUBLE_EQ(guide()->GetListBgHeight(), 40 + 45 + 52 * 2 + 20);
  // Three in the first row, one in the second.
  const auto& cells = guide()->GetAwardCells();
  EXPECT_DOUBLE_EQ(cells[0]->GetPosition().y, cells[2]->GetPosition().y);
  EXPECT_DOUBLE_EQ(cells[3]->GetPosition().x, cells[0]->GetPosition().x);
  // The step between cell rows on screen is 59, while each row adds 52 to the background's height:
  // two separate numbers.
  EXPECT_DOUBLE_EQ(cells[0]->GetPosition().y - cells[3]->GetPosition().y, 59);
  // A server panel of thirty lines shows twenty, and the background grows by those only.
  ActivityGuidePanelRecord long_one = Record(70);
  long_one.contentList.assign(30, "一行");
  guide()->InitShowData(long_one);
  engine::RichText* block = guide()->GetTextBlockNode();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->GetLineCount(), 20u);
  // Scaling the laid-out height by 30/20 gives what thirty lines would need. Staying below it
  // shows that the ten lines cut off take no room.
  EXPECT_LT(guide()->GetListBgHeight(), block->GetLaidOutSize().height * 30 / 20);
  EXPECT_GE(guide()->GetListBgHeight(), block->GetLaidOutSize().height);
}

TEST_F(HudGuidePanelTest, BothArrowsGrowWhilePressed) {
  // InitShowData only fills the panel. This test has to switch the HUD to it by hand before a
  // touch can land on it; the clicking tests that skip OPEN_PANEL do the same.
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  guide()->InitShowData(Record(70));
  engine::Node* root = MainuiCtrl::Instance->GetView()->GetRootNode();
  auto* left = dynamic_cast<engine::Button*>(root->FindDescendantByName("btn_arrow_left"));
  auto* right = dynamic_cast<engine::Button*>(root->FindDescendantByName("btn_arrow_right"));
  ASSERT_TRUE(left && right);
  for (engine::Button* arrow : {left, right}) {
    SCOPED_TRACE(arrow->GetName());
    // The two share one spot: only the one under test shows.
    left->SetVisible(arrow == left);
    right->SetVisible(arrow == right);
    // The resting scale is read first because it may be negative: a mirrored arrow goes from -1 to
    // -1.05 and has to come back to -1, not to 1.
    const double x = arrow->GetScaleX(), y = arrow->GetScaleY();
    test_support::HoldTouch hold(arrow);
    ASSERT_TRUE(hold.Held());
    EXPECT_DOUBLE_EQ(arrow->GetScaleX(), x * 1.05);
    EXPECT_DOUBLE_EQ(arrow->GetScaleY(), y * 1.05);
    hold.Release();
    EXPECT_DOUBLE_EQ(arrow->GetScaleX(), x) << "a mirrored arrow keeps its mirror";
    EXPECT_DOUBLE_EQ(arrow->GetScaleY(), y);
  }
}

// Each opening replaces the buttons of the one before, so the cases can follow one another without
// a close.
TEST_F(HudGuidePanelTest, ButtonsStandSpreadOverThePanelAndAnEmptyListRemovesThem) {
  struct Case {
    std::vector<int> types;
    std::vector<double> xs;
  };
  // From two buttons on, button i stands at 80 + 263 * i / n: the second of two at 80 + 131.5 =
  // 211.5. A single button has a place of its own at 147.5.
  const Case cases[] = {{{1}, {147.5}}, {{1, 2}, {80, 211.5}}, {{1, 2, 3}, {80, 80 + 263.0 / 3, 80 + 526.0 / 3}}};
  for (const Case& c : cases) {
    ActivityGuidePanelRecord r = Record(70);
    r.btnsTypeT = Buttons(c.types);
    guide()->InitShowData(r);
    const std::vector<double> xs = guide()->GetButtonXs();
    ASSERT_EQ(xs.size(), c.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9);
  }
  // The update carries no button list, and that counts as an empty list, not as no change. An
  // update meant to keep the buttons has to send them again.
  ActivityGuideUpdateRecord update;
  update.state = 1;
  guide()->FlushContent(update);
  EXPECT_TRUE(guide()->GetButtons().empty());

  // The double fetch carries its effect, squeezed to the button.
  ActivityGuidePanelRecord fetch = Record(70);
  fetch.btnsTypeT = Buttons({3});
  guide()->InitShowData(fetch);
  ASSERT_EQ(guide()->GetButtons().size(), 1u);
  const engine::Node* effect = guide()->GetButtons()[0]->GetChildByTag(100);
  ASSERT_NE(effect, nullptr);
  EXPECT_DOUBLE_EQ(effect->GetScaleX(), 0.4);
  EXPECT_DOUBLE_EQ(effect->GetScaleY(), 0.6);

  engine::logging::Capture cap;
  ActivityGuidePanelRecord bad = Record(70);
  // Types 0 and 21 make no button and do not stop the rest, so type 2 still gets one. For 21 the
  // log has to say so.
  bad.btnsTypeT = Buttons({0, 21, 2});
  guide()->InitShowData(bad);
  EXPECT_EQ(guide()->GetButtons().size(), 1u);
  EXPECT_TRUE(cap.Contains("button type 21 unknown"));
}

// The collapse belongs to the activity id. Opening 70 again leaves the panel folded, while opening
// 71 or closing resets it.
TEST_F(HudGuidePanelTest, AReopeningKeepsTheCollapseAndAnotherActivityExpands) {
  guide()->InitShowData(Record(70));
  guide()->OnClickArrawLeft();
  h.Advance(0.4);
  EXPECT_TRUE(guide()->IsCollapsed());
  guide()->InitShowData(Record(70));
  EXPECT_TRUE(guide()->IsCollapsed());
  guide()->InitShowData(Record(71));
  EXPECT_FALSE(guide()->IsCollapsed());
  guide()->OnClickArrawLeft();
  guide()->CleanData();
  // The flag is cleared at once by the close, with no time passed, although the slide itself takes
  // a while.
  EXPECT_FALSE(guide()->IsCollapsed());
}

// Both arrows use one picture, the expand arrow being drawn with an x scale of -1. Code that sets
// its scale has to keep the sign.
TEST_F(HudGuidePanelTest, TheCloseSlidesThePanelBackOpenAndTheExpandArrowIsTheCollapseArrowMirrored) {
  engine::Button* expand = guide()->GetExpandArrow();
  ASSERT_TRUE(expand && guide()->GetCollapseArrow());
  EXPECT_EQ(expand->GetNormalPath(), guide()->GetCollapseArrow()->GetNormalPath());
  EXPECT_EQ(expand->GetNormalPath(), ResPath::GetMainui("task_arrow_left"));
  EXPECT_DOUBLE_EQ(expand->GetScaleX(), -1);
  guide()->InitShowData(Record(70));
  const double open_x = guide()->GetLayout()->getPositionX().value_or(-1);
  guide()->OnClickArrawLeft();
  h.Advance(0.4);
  ASSERT_LT(guide()->GetLayout()->getPositionX().value_or(0), open_x);
  guide()->CleanData();
  // Directly after the close the arrows are still those of a folded panel, even though the
  // collapse flag has already been cleared.
  EXPECT_TRUE(expand->IsVisible());
  EXPECT_FALSE(guide()->GetCollapseArrow()->IsVisible());
  // At 0.15 s the slide is still under way and at 0.35 s it has arrived; a jump would already be
  // at open_x here.
  h.Advance(0.15);
  const double half_way = guide()->GetLayout()->getPositionX().value_or(0);
  EXPECT_LT(half_way, open_x) << "the close moves, it does not jump";
  h.Advance(0.2);
  EXPECT_DOUBLE_EQ(guide()->GetLayout()->getPositionX().value_or(0), open_x);
}

// The star layout needs both kind 1 and one of the two activities: the same activity with kind 2,
// or kind 1 with activity 70, gets the list.
TEST_F(HudGuidePanelTest, KindOneStrengthAndMagicCityTakeTheStarLayoutAndOtherKindsTheList) {
  struct Case {
    int kind, act;
    bool star;
  };
  const Case cases[] = {{1, ActiveFbID::StrengthFb, true},
                        {1, ActiveFbID::MagicCity, true},
                        {2, ActiveFbID::StrengthFb, false},
                        {1, 70, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " act " << c.act);
    // Closes before each case, so no layout is carried over from the one before.
    guide()->CleanData();
    ActivityGuidePanelRecord r = Record(c.act, c.kind);
    r.contentList.assign(9, "一行进度");  // tall enough that the line shift shows in the height
    guide()->InitShowData(r);
    for (const auto& star : guide()->GetStars()) EXPECT_EQ(star->IsVisible(), c.star);
    EXPECT_EQ(guide()->GetProgressBar()->IsVisible(), c.star);
    EXPECT_EQ(guide()->GetTitle()->IsVisible(), !c.star);
    EXPECT_EQ(guide()->GetCollapseArrow()->IsVisible(), !c.star);
    EXPECT_FALSE(guide()->GetExpandArrow()->IsVisible());
    engine::ImageView* bg = guide()->GetListBg();
    EXPECT_EQ(bg->GetPath(), c.star ? ResPath::GetCommon("task_bg") : ResPath::GetMainui("task_bg"));
    EXPECT_EQ(bg->GetOpacity(), c.star ? 120 : 255);
    const double h = MainuiFbActGuide::Size.height;
    // The text starts 124 below the panel's top under the stars and 90 below it in the list
    // layout.
    EXPECT_DOUBLE_EQ(guide()->GetTextBlockNode()->GetPosition().y, h - (c.star ? 124 : 90));
    const double blocks =
        guide()->GetTextBlockNode()->GetLaidOutSize().height + guide()->GetMessageBlockNode()->GetLaidOutSize().height;
    // Below the minimum the height would be fixed and the 10 against 40 could not be seen, so the
    // test first makes sure that the text is tall enough.
    ASSERT_GT(blocks + 10 + 45, MainuiFbActGuide::kMinListHeight);
    EXPECT_DOUBLE_EQ(guide()->GetListBgHeight(), blocks + (c.star ? 10 : 40) + 45);
  }
}

// The title decides whether the once-a-second refresh redraws the lines. Without one the end time
// is still stored and corrected, but the text stays as it was built.
TEST_F(HudGuidePanelTest, AnEmptyRemainTitleShowsNoTimeLineAndNeverRebuildsTheLines) {
  for (const char* title : {"", "剩余时间："}) {
    SCOPED_TRACE(title);
    ActivityGuidePanelRecord r = Record(70);
    r.remainTitle = title;
    r.remainTime = Status::NowTime + 600;
    r.contentList = {"第一行"};
    // The pointer is shared on purpose. The line changed below reaches the panel's record without
    // any call, so whether it appears tells if the lines were rebuilt.
    auto shared = std::make_shared<ActivityGuidePanelRecord>(r);
    guide()->InitShowData(shared);
    const std::string before = guide()->GetTextBlock();
    shared->contentList = {"新的一行"};  // the panel holds the model's record
    h.Advance(1.5);
    const bool ticks = !std::string(title).empty();
    EXPECT_EQ(guide()->GetTextBlock() != before, ticks);
    // The event carries the activity id and the new end time.
    GlobalEventSystem::Fire(OtherEventType::ACT_FUBEN_REST_TIME, 70, Status::NowTime + 10);
    EXPECT_NEAR(guide()->GetShowData()->remainTime, Status::NowTime + 10, 1e-6) << "the correction still lands";
    guide()->CleanData();
  }
}

// Opening turns the chat strip on and closing puts back what the player had. Two openings come
// before the one close, so the second must not save the strip the guide itself turned on.
TEST_F(HudGuidePanelTest, ASecondOpeningKeepsTheChatStripStateThePlayerHad) {
  MainuiCtrl& ctrl = *MainuiCtrl::Instance;
  for (bool had : {false, true}) {
    SCOPED_TRACE(had);
    ctrl.SetChatToggle(had);
    // With the strip off at first, a second save would store true and the close would leave it on.
    for (int act : {70, 71}) {
      GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL,
                              std::make_shared<ActivityGuidePanelRecord>(Record(act)));
      h.Step();
      EXPECT_TRUE(ctrl.mainui_chat_is_toggle) << "the guide turns the strip on";
    }
    GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
    h.Step();
    EXPECT_EQ(ctrl.mainui_chat_is_toggle, had);
  }
}

TEST_F(HudGuidePanelTest, ABossHomeRecordKeepsTheTrackerAndShowsTheExitIconFurtherRightForTypeTwo) {
  ActivityGuidePanelRecord r = Record(70);
  r.panel_type = ActivePanelType::TypeOne;
  r.remainTime = Status::NowTime + 60;
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(r));
  h.Step();
  // A record with a panel type leaves the HUD on the task tracker and adds only the icon, so
  // neither the opening nor the close changes the pane.
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetActivityFbType(), ActiveFbType::Task);
  ASSERT_TRUE(guide()->GetBossHomeIcon());
  EXPECT_TRUE(guide()->GetBossHomeIcon()->IsVisible());
  const double one = guide()->GetBossHomeIcon()->GetPosition().x;
  r.panel_type = ActivePanelType::TypeTwo;
  // Fires a fresh copy of the record; the first one, still shared with the panel, is not touched
  // by the change to r.
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(r));
  h.Step();
  EXPECT_DOUBLE_EQ(guide()->GetBossHomeIcon()->GetPosition().x - one, 22);
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  h.Step();
  EXPECT_FALSE(guide()->GetBossHomeIcon()->IsVisible());
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetActivityFbType(), ActiveFbType::Task);
}

// 3600 s uses format style 3 and 3599 s style 2, so the switch falls exactly on the hour. No time
// passes between opening and reading, so the seconds left are the ones given.
TEST_F(HudGuidePanelTest, TheRemainingTimeTakesTheLongStyleFromAnHour) {
  for (double secs : {3600.0, 3599.0}) {
    ActivityGuidePanelRecord r = Record(70);
    r.remainTitle = "剩余时间：";
    r.remainTime = Status::NowTime + secs;
    guide()->InitShowData(r);
    EXPECT_EQ(guide()->GetRemainLine(), "剩余时间：" + TimeUtil::FormatSecond(secs, secs >= 3600 ? 3 : 2));
  }
  // The server's correction moves the end.
  GlobalEventSystem::Fire(OtherEventType::ACT_FUBEN_REST_TIME, 70, Status::NowTime + 10);
  EXPECT_NEAR(guide()->GetShowData()->remainTime, Status::NowTime + 10, 1e-6);
}

// For the escort the second line of the record is a number of seconds. It is left out of the text
// and counted on the button of type 5 instead, while lines one and three stay text.
TEST_F(HudGuidePanelTest, TheEscortCoolDownCountsOnTheAutoWalkButton) {
  ActivityGuidePanelRecord r = Record(ActiveFbID::ESCORT);
  r.contentList = {"护送中", "3", "第三行"};
  r.btnsTypeT = Buttons({5, 7, 1});
  guide()->InitShowData(r);
  EXPECT_EQ(guide()->GetTextBlock().find('3'), std::string::npos);  // line 2 is the cool-down, no text
  EXPECT_NE(guide()->GetTextBlock().find("第三行"), std::string::npos);
  engine::Button* walk = guide()->GetButtons()[0];
  std::vector<std::string> titles;
  for (int i = 0; i < 5; ++i) {
    h.Advance(1);
    // Sampled after each second: the first tick still shows the full 3, the third shows 1, and
    // from the fourth on the title stands without a number.
    titles.push_back(walk->GetTitleText());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"自动押镖(3s)", "自动押镖(2s)", "自动押镖(1s)", "自动押镖", "自动押镖"}));
  // The count-down is written back to the shared record and stops at 0, so a rebuild from that
  // record does not start it over.
  EXPECT_EQ(guide()->GetShowData()->contentList[1], "0");
}

// Two timers meet here: the main tick, which refills the text from the record, and the occupation
// count-down, which redraws it. The test fixes their order at the end, where the text empties and
// then starts again.
TEST_F(HudGuidePanelTest, TheOccupationCountDownShowsOneLessThenEmptiesAndStartsAgainOnTheNextFill) {
  ActivityGuidePanelRecord r = Record(ActiveFbID::FengShanWarfare);
  r.remainTitle = "剩余时间：";
  // A title and a distant end keep the main tick running; with an empty title the lines would
  // never be filled again.
  r.remainTime = Status::NowTime + 600;
  // The number before the slash is the seconds, so the count starts from 30 and shows 29 at the
  // opening.
  r.contentList = {"占领中", "30/2"};
  auto shown = [](int seconds) { return "占领倒计时：" + TimeUtil::FormatSecond(seconds); };
  guide()->InitShowData(r);
  EXPECT_EQ(guide()->GetOccupationText(), shown(29)) << "one less than received, at once";
  // Ten ticks take 29 to 19. The extra 0.05 s puts each later check a little after its tick
  // instead of on it.
  h.Advance(10.05);
  EXPECT_EQ(guide()->GetOccupationText(), shown(19)) << "once a second";
  h.Advance(19);
  EXPECT_EQ(guide()->GetOccupationText(), shown(0));
  // The main tick runs before the count-down in a second: at 30 s it finds the count-down still
  // running, and the count-down then empties the text.
  h.Advance(1);
  EXPECT_EQ(guide()->GetOccupationText(), "");
  // The main tick's next fill starts it again from 30.
  h.Advance(1);
  EXPECT_EQ(guide()->GetOccupationText(), shown(29));
  h.Advance(1);
  EXPECT_EQ(guide()->GetOccupationText(), shown(28));
}

// With a heading each line gets two leading spaces, the first one included. Without a heading
// there is no indent, and the lines are joined with nothing between them.
TEST_F(HudGuidePanelTest, AHeadingIndentsEveryLineAndNoHeadingLeavesThemFlush) {
  for (const char* heading : {"", "进度"}) {
    ActivityGuidePanelRecord r = Record(70);
    r.contentTitle = heading;
    r.contentList = {"第一行", "第二行"};
    guide()->InitShowData(r);
    const std::string indent = *heading ? "  " : "";
    EXPECT_EQ(guide()->GetTextBlock(), std::string(heading) + indent + "第一行" + indent + "第二行");
  }
}

// The first line is treated by its content: a number counts down, any other text is shown after
// the same label and left alone. Either way it is kept out of the text block.
TEST_F(HudGuidePanelTest, TheLeagueLineCountsDownANumberAndShowsAnyOtherTextAsItIs) {
  ActivityGuidePanelRecord r = Record(ActiveFbID::KuaFuLianShai);
  r.contentList = {"5", "第二行"};
  guide()->InitShowData(r);
  auto shown = [](int seconds) { return "比赛倒计时：" + TimeUtil::FormatSecond(seconds, 2); };
  EXPECT_EQ(guide()->GetLeagueText(), shown(5)) << "at once";
  EXPECT_EQ(guide()->GetTextBlock().find('5'), std::string::npos) << "line 1 is the count-down, no text";
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    h.Advance(1);
    seen.push_back(guide()->GetLeagueText());
  }
  // The last number drawn is 1, and it stays there after the time is up; the line does not go on
  // to 0 or become empty.
  EXPECT_EQ(seen, (std::vector<std::string>{shown(4), shown(3), shown(2), shown(1), shown(1), shown(1)}));
  r.contentList = {"决赛", "第二行"};
  guide()->InitShowData(r);
  EXPECT_EQ(guide()->GetLeagueText(), "比赛倒计时：决赛");
  h.Advance(2);
  EXPECT_EQ(guide()->GetLeagueText(), "比赛倒计时：决赛");
}

// Lines one and two each run a count-down of their own. A text in place of the number ends the
// first for good, while the second goes on by itself.
TEST_F(HudGuidePanelTest, TheEndlessTrialsCircleStopsOnItsStopText) {
  ActivityGuidePanelRecord r = Record(ActiveFbID::CrossEndlessTrain);
  r.contentList = {"10", "20", "第三行"};
  guide()->InitShowData(r);
  h.Advance(2.05);
  EXPECT_NE(guide()->GetLine2Text().find(TimeUtil::FormatSecond(8, 2)), std::string::npos);
  ActivityGuideUpdateRecord u;
  // The empty second entry does not reset the other count-down: from 20 it has reached 16 after
  // about four seconds in all.
  u.contentList = {"不再缩圈", ""};
  guide()->FlushContent(u);
  EXPECT_EQ(guide()->GetLine2Text(), "不再缩圈");
  h.Advance(2);
  EXPECT_EQ(guide()->GetLine2Text(), "不再缩圈");
  EXPECT_NE(guide()->GetLine3Text().find(TimeUtil::FormatSecond(16, 2)), std::string::npos);
}

// The stars depend on the time left, and the panel adds lines and awards of its own to the record
// it was given. The test follows the loss of two stars and the award cells with them.
TEST_F(HudGuidePanelTest, TheMountDungeonEarnsStarsByTheSecondsLeft) {
  ScopedNamedTable ride("RideFubenConfig");
  auto award = [](int id, int count) { return nlohmann::json{{"type", 0}, {"id", id}, {"count", count}, {"bind", 1}}; };
  // The awards for n stars stand at index n - 1. json::array is written out because a braced list
  // holding one json value may turn into a copy of that value instead of an array.
  nlohmann::json by_star = nlohmann::json::array({nlohmann::json::array({award(2505, 1)}),
                                                  nlohmann::json::array({award(2505, 2), award(2427, 1)}),
                                                  nlohmann::json::array({award(2505, 3), award(2427, 2)})});
  ride.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json{{"fubens", {{{"star", {100, 40, 10}}, {"starAwards", nlohmann::json::array({by_star})}}}}}));
  ActivityGuidePanelRecord r = Record(ActiveFbID::MountFuben);
  r.page = 1;
  r.remainTitle = "剩余时间：";
  // Starts half a second into the 100, so no later check falls on a limit.
  r.remainTime = Status::NowTime + 99.5;
  r.contentList = {"坐骑副本"};
  guide()->InitShowData(r);
  EXPECT_EQ(guide()->GetMountFubenStar(), 3);
  ASSERT_GE(guide()->GetShowData()->contentList.size(), 3u);  // its two lines at positions 2 and 3
  // The star line names when the next star goes (90 s at three stars: total 100 less 10).
  const std::string star_line = guide()->GetShowData()->contentList[1];
  EXPECT_EQ(star_line, FormatText(Language::Text("MountFuben", "text1"), TimeUtil::FormatSecond(90, 2)));
  // A percent sign left over would mean a placeholder of the text was not filled in.
  EXPECT_EQ(star_line.find('%'), std::string::npos) << star_line;
  // The record's awards are the three-star ones, and the cells follow the star within reach.
  auto shown = [&] {
    std::vector<std::pair<int, int>> out;
    // Reads the visible cells only. Cells are hidden instead of removed when fewer awards are
    // within reach, so the full list would still hold old ones.
    for (const auto& cell : guide()->GetAwardCells())
      if (cell->IsVisible())
        if (const auto* a = cell->GetDataAs<ActivityGuideAward>()) out.emplace_back(a->item_id, a->count);
    return out;
  };
  ASSERT_EQ(guide()->GetShowData()->awardList.size(), 2u);
  EXPECT_EQ(guide()->GetShowData()->awardList[0].count, 3);
  EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{2505, 3}, {2427, 2}}));
  h.Advance(5.05);
  EXPECT_EQ(guide()->GetMountFubenStar(), 3);
  h.Advance(5);
  // The limits are seconds spent, taken from the total of 100. Three stars last until 90 s are
  // left and two until 60 s. After 10.05 s there are 89.45 s left, so one star is gone; after
  // 40.05 s there are 59.45 s left and one star remains.
  EXPECT_EQ(guide()->GetMountFubenStar(), 2);
  EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{2505, 2}, {2427, 1}}));
  h.Advance(30);
  EXPECT_EQ(guide()->GetMountFubenStar(), 1);
  EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{2505, 1}})) << "a cell without an award of one star hides";
}

// Most leaves name the activity, but activity 68 names the scene the player is in. The press only
// opens the question, and the request goes out when OK is pressed.
TEST_F(HudGuidePanelTest, TheLeaveOfActivity68NamesTheSceneAndOkSendsTheQuit) {
  ScopedNamedTable scenes("SceneForClientConfig");
  scenes.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"1", {{"sceneName", "比奇城"}}}}));
  ActivityGuidePanelRecord r = Record(68, 3);
  r.btnsTypeT = Buttons({1});
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  guide()->InitShowData(r);
  ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
  h.Step(2);
  ASSERT_TRUE(guide()->GetAlert());
  EXPECT_NE(guide()->GetAlert()->GetLableString().find("比奇城"), std::string::npos);
  // The record's title is this very word, so its absence shows that the title was not used.
  EXPECT_EQ(guide()->GetAlert()->GetLableString().find("活动"), std::string::npos);
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty()) << "nothing before OK";
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  auto sent = h.Sent<CSQuitActiveFuben>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].kind(), 3) << "the record's kind goes back with the leave";
}

// Runs up to kBtnTypeCount, so a type added there without a title fails here. The next-floor title
// must belong to one type only.
TEST_F(HudGuidePanelTest, EveryButtonTypeCarriesATitleAndTheNextFloorSaysSo) {
  for (int type = 1; type <= MainuiFbActGuide::kBtnTypeCount; ++type) {
    SCOPED_TRACE(type);
    ActivityGuidePanelRecord r = Record(70);
    r.btnsTypeT = Buttons({type});
    guide()->InitShowData(r);
    ASSERT_EQ(guide()->GetButtons().size(), 1u);
    const std::string& title = guide()->GetButtons()[0]->GetTitleText();
    EXPECT_FALSE(title.empty());
    if (type == 1) {
      EXPECT_EQ(title, "离开活动") << "the leave names the record's kind";
    }
    if (type == MainuiFbActGuide::kNextFloorBtn) {
      EXPECT_EQ(title, "下一层");
    } else {
      EXPECT_NE(title, "下一层");
    }
  }
}

// The rows are keyed by button type. A walk needs an NPC id and a known place, given by the row or
// by the map; if either is missing, no path is made.
TEST_F(HudGuidePanelTest, AWalkButtonWalksToItsRowsNpcAndStopsOneStepShort) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  const TilePoint at = role->GetLogicPos();
  const int npc_x = at.x + 6;
  ScopedNamedTable rows("CommonRightPanelButtonConfig");
  rows.Set(std::make_shared<const nlohmann::json>(nlohmann::json{
      {"6", {{"npcId", 151}, {"npcPos", {npc_x, at.y}}}},
      {"8", {{"npcId", 152}, {"npcPos", {npc_x, at.y}}}},
      {"9", {{"npcPos", {npc_x, at.y}}}},  // no NPC: no walk
      {"10", {{"npcId", 999999}}},         // an NPC the map does not know: no walk
  }));
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  struct Case {
    int type;
    std::int64_t npc;  // 0: no walk
  };
  // Type 17 has no row in the table at all, which has to end like the rows that cannot be used.
  for (const Case& c : {Case{6, 151}, Case{8, 152}, Case{9, 0}, Case{10, 0}, Case{17, 0}}) {
    SCOPED_TRACE(c.type);
    // An old path would make an empty-path check fail, and auto fight is set so that finding it
    // off after a walk is the click's doing.
    role->ClearPathInfo();
    role->SetIsAutoFight(true);
    ActivityGuidePanelRecord r = Record(70);
    r.btnsTypeT = Buttons({c.type});
    guide()->InitShowData(r);
    ASSERT_EQ(guide()->GetButtons().size(), 1u);
    ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
    if (!c.npc) {
      EXPECT_TRUE(role->GetPathPosList().empty());
      continue;
    }
    ExpectWalkTo(role, c.npc, npc_x, at.y);
  }
  role->ClearPathInfo();
}

// The hand-in button takes its NPC from the list the server sends for the scene, not from the
// button table. That makes two cases: a press before the list has come and one after it.
TEST_F(HudGuidePanelTest, TheEscortsHandInButtonWalksToTheNpcOfTheScenesList) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  const int scene = Scene::Instance->GetSceneId();
  const TilePoint at = role->GetLogicPos();
  const int npc_x = at.x + 6;
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  ActivityGuidePanelRecord r = Record(ActiveFbID::ESCORT, 1);
  r.btnsTypeT = Buttons({5, 6, 7});
  guide()->InitShowData(r);
  ASSERT_EQ(guide()->GetButtons().size(), 3u);
  engine::Button* hand_in = guide()->GetButtons()[1];
  EXPECT_EQ(hand_in->GetTitleText(), "前往交镖");
  h.Step();
  // Opening the panel is enough to ask for the list, once and for the current scene, so it can be
  // there before the player presses.
  const auto asked = h.Sent<CSNpcConfigReq>();
  ASSERT_EQ(asked.size(), 1u) << "the panel asks for the scene's NPCs with the button";
  EXPECT_EQ(asked[0].scene_id(), scene);

  // Before the list arrives the NPC is unknown: the press only stops the auto fight.
  role->ClearPathInfo();
  role->SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(hand_in));
  // The press has already stopped the fight when it finds no NPC. A button with a refused table
  // row behaves differently and leaves the fight on, as the next test shows.
  EXPECT_FALSE(role->GetIsAutoFight());
  EXPECT_TRUE(role->GetPathPosList().empty());

  SCNpcConfig npcs;
  npcs.set_scene_id(scene);
  auto* n = npcs.add_npc_list();
  n->set_npc_id(191);
  n->set_name("镖局掌柜");
  n->set_x(npc_x);
  n->set_y(at.y);
  h.Push(npcs);
  h.Step();
  // Turned on again because the first press switched it off; otherwise the walk check would prove
  // nothing about the second.
  role->SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(hand_in));
  ExpectWalkTo(role, 191, npc_x, at.y);
  role->ClearPathInfo();
}

// A bad row is dropped whole, its name included, and is reported once however often it is used.
TEST_F(HudGuidePanelTest, AWalkRowWithABadNpcOrPlaceIsRefusedWithOneLine) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role);
  const TilePoint at = role->GetLogicPos();
  ScopedNamedTable rows("CommonRightPanelButtonConfig");
  // One mistake per row: the id as text, an id of 0, a place with one coordinate, a negative
  // coordinate, an id of 2 to the power 32, which a 32-bit integer cannot hold, and a key that no
  // button type has.
  rows.Set(std::make_shared<const nlohmann::json>(nlohmann::json{
      {"6", {{"name", "去"}, {"npcId", "151"}}},
      {"8", {{"npcId", 0}}},
      {"9", {{"npcId", 151}, {"npcPos", nlohmann::json::array({at.x + 6})}}},
      {"10", {{"npcId", 151}, {"npcPos", {{"x", -1}, {"y", at.y}}}}},
      {"17", {{"npcId", 4294967296LL}}},
      {"30", {{"npcId", 151}}},
  }));
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  // Created before the first button is built, so a report made while the table is first read is
  // caught as well.
  engine::logging::Capture cap;
  for (int type : {6, 8, 9, 10, 17}) {
    SCOPED_TRACE(type);
    role->ClearPathInfo();
    role->SetIsAutoFight(true);
    ActivityGuidePanelRecord r = Record(70);
    r.btnsTypeT = Buttons({type});
    guide()->InitShowData(r);
    ASSERT_EQ(guide()->GetButtons().size(), 1u);
    // Row 6 carries a name of its own, yet the button shows the default title.
    EXPECT_EQ(guide()->GetButtons()[0]->GetTitleText(), "前往") << "a refused row is no row";
    ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
    // Pressed twice so that a report made on each press would raise the count above one.
    ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
    EXPECT_TRUE(role->GetIsAutoFight());
    EXPECT_TRUE(role->GetPathPosList().empty());
    // The space after the number ends it, so a longer number starting with the same digits is not
    // counted.
    EXPECT_EQ(cap.Count("CommonRightPanelButtonConfig row " + std::to_string(type) + " "), 1u);
  }
  EXPECT_EQ(cap.Count("CommonRightPanelButtonConfig row \"30\""), 1u);

  // The place may also be written {x, y}.
  rows.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json{{"9", {{"npcId", 151}, {"npcPos", {{"x", at.x + 6}, {"y", at.y}}}}}}));
  // The new table is used from the next opening on: type 9, refused above for its single
  // coordinate, now walks.
  role->ClearPathInfo();
  ActivityGuidePanelRecord r = Record(70);
  r.btnsTypeT = Buttons({9});
  guide()->InitShowData(r);
  ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
  ExpectWalkTo(role, 151, at.x + 6, at.y);
  role->ClearPathInfo();
}

// The button starts enabled and then follows each event. Only the value 1 enables it, so 2
// disables it just as 0 does, and a later 1 brings it back.
TEST_F(HudGuidePanelTest, TheNextFloorButtonFollowsTheLastCondition) {
  ActivityGuidePanelRecord r = Record(70);
  r.btnsTypeT = Buttons({14, 2});
  guide()->InitShowData(r);
  engine::Button* next = guide()->GetButtons()[0];
  EXPECT_TRUE(next->IsEnabled());
  for (int s : {0, 1, 2, 1}) {
    GlobalEventSystem::Fire(OtherEventType::FUBEN_ENTER_CONDITION_BOOL, s);
    EXPECT_EQ(next->IsEnabled(), s == 1) << s;
    EXPECT_TRUE(guide()->GetButtons()[1]->IsEnabled());
  }
}

// Each state is a pair of cell position and flag, the position counted from 1. A position with no
// cell is logged and passed over, and the valid pair beside it still takes effect.
TEST_F(HudGuidePanelTest, AwardStatesStampTheirCellsAndAPositionWithoutOneIsSkipped) {
  ActivityGuidePanelRecord r = Record(70);
  r.awardList = {{101, 1}, {102, 2}};
  guide()->InitShowData(r);
  ActivityGuideUpdateRecord u;
  u.awardStateT = {{1, 1}, {5, 1}};
  engine::logging::Capture cap;
  guide()->FlushContent(u);
  EXPECT_TRUE(guide()->GetAwardCells()[0]->IsStampShown());
  EXPECT_FALSE(guide()->GetAwardCells()[1]->IsStampShown());
  EXPECT_TRUE(cap.Contains("position 5 without a cell"));
  // The amount reads over any item picture: outlined and shadowed in black.
  const auto* count =
      dynamic_cast<const engine::Text*>(guide()->GetAwardCells()[1]->GetChildByName("fb_guide_award_count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(guide()->GetAwardCells()[1]->GetCountText(), "2");
  EXPECT_TRUE(count->HasOutline());
  EXPECT_DOUBLE_EQ(count->GetOutlineSize(), 1);
  EXPECT_TRUE(count->HasShadow());
  // Flag 0 takes the stamp off again, so states can be sent repeatedly as they change.
  u.awardStateT = {{1, 0}};
  guide()->FlushContent(u);
  EXPECT_FALSE(guide()->GetAwardCells()[0]->IsStampShown());
}

// Which window opens depends on the button type together with the activity. Type 4 leads to four
// different windows and to none for activity 70, while types 15 and 16 work only for activities of
// their own.
TEST_F(HudGuidePanelTest, EachWindowButtonOpensItsWindowForItsActivitiesOnly) {
  test_support::OpenEveryWindow();
  const std::string_view names[] = {ViewName::FengshanWarfareJifenRankView,
                                    ViewName::KunShouZhiDouRankView,
                                    ViewName::CrossViolentChallengeRankView,
                                    ViewName::BossBigRank,
                                    ViewName::StartPalaceReward,
                                    ViewName::CrossLeagueMatchListView,
                                    ViewName::ManyPeoplePkRankView,
                                    ViewName::CrossBossTempleView,
                                    ViewName::DrgonHaulRankView};
  std::map<std::string_view, ViewPtr<test_support::StandInWindow>> windows;
  for (std::string_view n : names) windows.emplace(n, MakeView<test_support::StandInWindow>(n));
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  struct Case {
    int type, act;
    std::string_view window;  // empty: none opens
  };
  const Case cases[] = {
      {4, ActiveFbID::FengShanWarfare, ViewName::FengshanWarfareJifenRankView},
      {4, ActiveFbID::KunShouZhiDou, ViewName::KunShouZhiDouRankView},
      {4, ActiveFbID::CrossViolentChallenge, ViewName::CrossViolentChallengeRankView},
      {4, 60, ViewName::BossBigRank},
      {4, 70, ""},
      {11, 70, ViewName::StartPalaceReward},
      {15, ActiveFbID::KuaFuLianShai, ViewName::CrossLeagueMatchListView},
      {15, ActiveFbID::KuaFuLianShai2, ViewName::CrossLeagueMatchListView},
      {15, ActiveFbID::ManyPeoplePk, ""},
      {16, ActiveFbID::ManyPeoplePk, ViewName::ManyPeoplePkRankView},
      {16, ActiveFbID::KuaFuLianShai, ""},
      {18, 70, ViewName::CrossBossTempleView},
      {20, 70, ViewName::DrgonHaulRankView},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " act " << c.act);
    ActivityGuidePanelRecord r = Record(c.act);
    r.page = 9011;
    r.btnsTypeT = Buttons({c.type});
    guide()->InitShowData(r);
    ASSERT_EQ(guide()->GetButtons().size(), 1u);
    ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
    h.Step(2);
    // Every window is checked, not only the expected one, so a button that opens a second window
    // fails. The counters go back to 0 for the next case.
    for (auto& [name, w] : windows) {
      EXPECT_EQ(w->opened, name == c.window ? 1 : 0) << name;
      w->opened = 0;
      w->Close();
    }
    h.Step();
  }
  // The boss ranking learns which boss the instance is about.
  ASSERT_FALSE(windows.at(ViewName::BossBigRank)->flushes.empty());
  // The record's page is the boss id here and travels with the window's refresh data.
  EXPECT_EQ(windows.at(ViewName::BossBigRank)->flushes.back().dump(), R"({"all":{"bossid":9011}})");
  EXPECT_TRUE(h.Sent<CSFbActFetchAward>().empty());
}

// The guild boss reward button opens the damage ladder of the boss the record's page names.
TEST_F(HudGuidePanelTest, TheGuildBossRewardButtonOpensTheLadderOfThePagesBoss) {
  test_support::OpenEveryWindow();
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  ActivityGuidePanelRecord r = Record(70);
  // Two guild bosses are compared below, so the page is the id of the second; a ladder fixed to
  // the first would be noticed.
  r.page = 60102;
  r.btnsTypeT = Buttons({19});
  guide()->InitShowData(r);
  ASSERT_EQ(guide()->GetButtons().size(), 1u);
  ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
  h.Step(4);
  auto* ladder =
      dynamic_cast<GuildBossHitRewardView*>(ViewManager::Instance->GetView(ViewName::GuildBossHitRewardView));
  ASSERT_TRUE(ladder && ladder->IsOpen());
  ASSERT_NE(ladder->GetList(), nullptr);
  const std::vector<GuildRewardTier> want = GuildBossHitRewardView::BossTiers(60102);
  ASSERT_FALSE(want.empty());
  const auto& shown = ladder->GetList()->GetDataList();
  ASSERT_EQ(shown.size(), want.size());
  // The list stores its rows as std::any, and the cast throws if a row is of another type.
  EXPECT_EQ(std::any_cast<GuildRewardTier>(shown[0]).awards.front().id, want[0].awards.front().id);
  // The expected tiers come from the window's own function, so this checks that the two bosses
  // really differ; if they were alike, the wrong ladder would pass.
  EXPECT_NE(want[0].awards.front().id, GuildBossHitRewardView::BossTiers(60101)[0].awards.front().id)
      << "the two bosses' ladders tell apart";
}

// One click at a time, each followed by a step and a look at the requests. Types 2 and 3 send the
// same request and differ only in the rate.
TEST_F(HudGuidePanelTest, TheSingleAndDoubleFetchAndTheNextFloorSendTheirRequests) {
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  ActivityGuidePanelRecord r = Record(70);
  r.btnsTypeT = Buttons({2, 3, 14});
  guide()->InitShowData(r);
  ASSERT_EQ(guide()->GetButtons().size(), 3u);
  ASSERT_TRUE(h.Click(guide()->GetButtons()[0]));
  h.Step();
  auto fetched = h.Sent<CSFbActFetchAward>();
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].rate(), 1) << "the single award";
  ASSERT_TRUE(h.Click(guide()->GetButtons()[1]));
  h.Step();
  // Sent returns all requests of the type since the start, so the list grows to two and the new
  // one is at index 1.
  fetched = h.Sent<CSFbActFetchAward>();
  ASSERT_EQ(fetched.size(), 2u);
  EXPECT_EQ(fetched[1].rate(), 2) << "the double award";
  EXPECT_TRUE(h.Sent<CSGuideEnterNextFloor>().empty());
  ASSERT_TRUE(h.Click(guide()->GetButtons()[2]));
  h.Step();
  EXPECT_EQ(h.Sent<CSGuideEnterNextFloor>().size(), 1u);
  // The count is unchanged, so the next-floor button did not also fetch an award.
  EXPECT_EQ(h.Sent<CSFbActFetchAward>().size(), 2u);
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty());
}

// The star layout ignores the record's buttons and offers its exit picture instead. Unlike the
// leave button of activity 68, it sends the request without a question.
TEST_F(HudGuidePanelTest, TheStarLayoutsExitImageLeavesAtOnceWithoutAsking) {
  MainuiCtrl::Instance->GetView()->ChangeQuestActivity(ActiveFbType::Common);
  ActivityGuidePanelRecord r = Record(ActiveFbID::StrengthFb, 1);
  r.btnsTypeT = Buttons({1});
  guide()->InitShowData(r);
  EXPECT_TRUE(guide()->GetButtons().empty()) << "the star layout has no button row";
  ASSERT_TRUE(guide()->GetExitImage()->IsVisible());
  ASSERT_TRUE(h.Click(guide()->GetExitImage()));
  h.Step(2);
  EXPECT_FALSE(guide()->GetAlert());
  const auto sent = h.Sent<CSQuitActiveFuben>();
  ASSERT_EQ(sent.size(), 1u);
  // The kind is taken from the open record, here 1.
  EXPECT_EQ(sent[0].kind(), 1);
  // Another kind of the same activity keeps the image as it was; the list layout hides it.
  guide()->InitShowData(Record(ActiveFbID::StrengthFb, 2));
  EXPECT_TRUE(guide()->GetExitImage()->IsVisible());
  guide()->InitShowData(Record(70, 1));
  EXPECT_FALSE(guide()->GetExitImage()->IsVisible());
}

// In these cases the pointer shows only for kind 1, activity 2 or ShiMuShaoZhu, and state 2. It is
// made hidden at the opening, and only an update can reveal it; activity 0 gets none.
TEST_F(HudGuidePanelTest, TheHandPointsAtTheLeaveWhileTheFirstTwoActivitiesAreInStateTwo) {
  struct Case {
    int kind, act, state;
    bool made, shown;
  };
  const Case cases[] = {
      {1, 0, 2, false, false}, {1, 2, 1, true, false}, {2, 2, 2, true, false},
      {1, 70, 2, true, false}, {1, 2, 2, true, true},  {1, ActiveFbID::ShiMuShaoZhu, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " act " << c.act << " state " << c.state);
    // The pointer lasts for one opening, so each case closes first to get its own.
    guide()->CleanData();
    ActivityGuidePanelRecord r = Record(c.act, c.kind);
    r.btnsTypeT = Buttons({2, 1});
    guide()->InitShowData(r);
    engine::ImageView* hand = guide()->GetHandPointer();
    ASSERT_EQ(hand != nullptr, c.made);
    if (!hand) continue;
    EXPECT_FALSE(hand->IsVisible()) << "made hidden";
    // The leave has type 1 and is second in the list, so a pointer on the first button would be
    // noticed.
    const engine::Button* leave = guide()->GetButtons()[1];
    EXPECT_EQ(hand->GetPosition(), leave->GetPosition()) << "its top-left corner on the leave";
    // The anchor (0, 1) is the top-left corner, so setting both positions equal puts that corner
    // on the button's position.
    EXPECT_EQ(hand->GetAnchorPoint(), (engine::Vec2{0, 1}));
    ActivityGuideUpdateRecord u;
    // The buttons are sent again because an update without them would remove the leave that the
    // pointer marks.
    u.btnsTypeT = Buttons({2, 1});
    u.state = c.state;
    guide()->FlushContent(u);
    ASSERT_EQ(guide()->GetHandPointer(), hand) << "one pointer per opening";
    EXPECT_EQ(hand->IsVisible(), c.shown);
  }
  // It beckons: the two pictures take turns every half second.
  ASSERT_TRUE(guide()->GetHandPointer());
  // Uses the pointer left by the last case, so that case has to be one in which it is made and
  // shown.
  const std::string first = guide()->GetHandPointer()->GetPath();
  EXPECT_EQ(first, ResPath::GetGuide("figer_point"));
  h.Advance(0.55);
  EXPECT_EQ(guide()->GetHandPointer()->GetPath(), ResPath::GetGuide("figer_point1"));
  h.Advance(0.5);
  EXPECT_EQ(guide()->GetHandPointer()->GetPath(), first);
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  h.Step();
  EXPECT_EQ(guide()->GetHandPointer(), nullptr) << "the close removes it";
}

// The many-people PK pane: three rows, the bar on its track with the fraction over it, the rich
// line below.
TEST_F(HudGuidePanelTest, TheManyPeoplePkPaneShowsItsBarOnItsTrack) {
  // The first three lines are plain rows, the fourth is the fraction for the bar and the fifth is
  // rich text.
  ActivityGuidePanelRecord pk = Record(ActiveFbID::ManyPeoplePk, 1);
  pk.contentList = {"我方：3人", "敌方：2人", "击杀：5", "6/10", "{color;00ff00;坚持到最后即可获胜}"};
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(pk));
  h.Step(2);
  engine::Node* pane = MainuiCtrl::Instance->GetView()->GetRootNode()->FindDescendantByName("fb_guide_pk_pane");
  ASSERT_TRUE(pane && pane->IsVisible());
  auto* track = dynamic_cast<engine::ImageView*>(pane->FindDescendantByName("fb_guide_pk_bar_bg"));
  auto* bar = dynamic_cast<engine::LoadingBar*>(pane->FindDescendantByName("fb_guide_pk_bar"));
  ASSERT_TRUE(track && bar);
  EXPECT_EQ(track->GetPath(), ResPath::GetCommon("prog_1"));
  EXPECT_EQ(track->GetContentSize(), (engine::Size{260, 22}));
  EXPECT_EQ(bar->GetContentSize(), (engine::Size{240, 18}));
  EXPECT_EQ(track->GetPosition(), bar->GetPosition()) << "the bar lies on its track";
  // Both have the same position, so the lower order is what keeps the track behind the bar; 6 of
  // 10 then fills 60 percent.
  EXPECT_LT(track->GetLocalZOrder(), bar->GetLocalZOrder());
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 60);
  std::vector<std::string> rows;
  // Joins each text with the width of its area, so one comparison covers wording, width and order.
  // The rich line is not a Text and therefore does not appear.
  for (const auto& c : pane->GetChildren())
    if (const auto* t = dynamic_cast<const engine::Text*>(c.get()))
      rows.push_back(t->GetString() + "@" + std::to_string(static_cast<int>(t->GetTextAreaSize().width)));
  EXPECT_EQ(rows, (std::vector<std::string>{"我方：3人@400", "敌方：2人@400", "击杀：5@400", "6/10@260"}));
}

// The kill bar takes the record's last line, out of the text; it stands 75 above the list
// background's bottom after the opening, and updates leave it there.
TEST_F(HudGuidePanelTest, TheKillBarShowsTheLastLineAsAFractionAndHidesOnAnEmptyOne) {
  ActivityGuidePanelRecord kill = Record(ActiveFbID::DesertKillGod);
  kill.contentList = {"击杀神将", "3/12"};
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(kill));
  h.Step(2);
  engine::Node* root = MainuiCtrl::Instance->GetView()->GetRootNode();
  auto* text = dynamic_cast<engine::Text*>(root->FindDescendantByName("fb_guide_kill_text"));
  auto* bar = dynamic_cast<engine::LoadingBar*>(root->FindDescendantByName("fb_guide_kill_bar"));
  engine::Node* bg = root->FindDescendantByName("fb_guide_kill_bg");
  ASSERT_TRUE(text && bar && bg);
  EXPECT_EQ(text->GetString(), "3/12");
  EXPECT_EQ(guide()->GetTextBlock().find("3/12"), std::string::npos);
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 25);
  // Top margin and background height taken from the panel's height give the background's bottom
  // edge, and 75 is added. The value is worked out once, before the updates, and used again after
  // them.
  const double y = MainuiFbActGuide::Size.height - 62 - guide()->GetListBgHeight() + 75;
  // The casts give the braced list a single element type; without them the loop would not compile.
  for (engine::Node* n : {static_cast<engine::Node*>(text), static_cast<engine::Node*>(bar), bg})
    EXPECT_DOUBLE_EQ(n->GetPosition().y, y);

  ActivityGuideUpdateRecord update;
  update.contentList = {"击杀神将", "9/12"};
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::FLUSH_PANEL, update);
  h.Step();
  EXPECT_EQ(text->GetString(), "9/12");
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 75);
  EXPECT_DOUBLE_EQ(bar->GetPosition().y, y) << "updates do not move it";
  // An empty last line hides the bar and its background and clears the text, which is different
  // from showing a bar at 0.
  update.contentList = {"击杀神将", ""};
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::FLUSH_PANEL, update);
  h.Step();
  EXPECT_EQ(text->GetString(), "");
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_FALSE(bg->IsVisible());
}

// The beast battle's first page counts the boss down from line 1 and writes 0 back at the end.
TEST_F(HudGuidePanelTest, TheBeastBattleBossCountDownTicksEachSecondAndEndsAtZero) {
  ActivityGuidePanelRecord beast = Record(ActiveFbID::KunShouZhiDou);
  // Only the first page has this count-down, and it takes its seconds from the first line.
  beast.page = 1;
  beast.contentList = {"3", "第二行"};
  auto record = std::make_shared<ActivityGuidePanelRecord>(beast);
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, record);
  h.Step();
  auto shown = [](int s) {
    return FormatText(Language::Text("Fuben", "KunShouZhiDouBoss"), TimeUtil::FormatSecond(s));
  };
  EXPECT_EQ(guide()->GetLeagueText(), shown(3)) << "one tick at once";
  h.Advance(1);
  EXPECT_EQ(guide()->GetLeagueText(), shown(2));
  // Four seconds have passed for a count of 3. The drawn number stays at 1, while the line in the
  // record has gone down to 0.
  h.Advance(3);
  EXPECT_EQ(guide()->GetLeagueText(), shown(1)) << "it stops at 0";
  ASSERT_FALSE(guide()->GetShowData()->contentList.empty());
  EXPECT_EQ(guide()->GetShowData()->contentList[0], "0");
}

// Strength-trial stars stand lit along a full bar; magic-city stars stand by their page's shares
// of the bar and light by the seconds left, over a total of 1 for a page without a time.
TEST_F(HudGuidePanelTest, TheStarLayoutsPlaceAndLightTheirStars) {
  auto paths = [&] {
    std::vector<std::string> out;
    for (const auto& star : guide()->GetStars()) out.push_back(star->GetPath());
    return out;
  };
  const std::string lit = ResPath::GetCommon("star_0_select"), dark = ResPath::GetCommon("star_0_lock");
  // This layout needs neither a table row nor an end time: its stars have fixed places, all are
  // lit and the bar is full.
  guide()->InitShowData(Record(ActiveFbID::StrengthFb, 1));
  ASSERT_EQ(guide()->GetStars().size(), 3u);
  const double xs[] = {26, 77.5, 132};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(guide()->GetStars()[i]->GetPosition().x, xs[i]);
  EXPECT_EQ(paths(), (std::vector<std::string>{lit, lit, lit}));
  EXPECT_DOUBLE_EQ(guide()->GetProgressBar()->GetPercent(), 100);

  ScopedNamedTable stars{"MagicCityStarCfg"};
  // Rows are keyed by the page. The second one leaves out the time on purpose, to reach the
  // fallback of 1 second.
  stars.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"1": {"time": 100, "star_percent": [0.2, 0.5, 1], "star_limits": [10, 40, 70]},
          "2": {"star_percent": [0, 0, 0], "star_limits": [0, 0, 0]}})")));
  ActivityGuidePanelRecord city = Record(ActiveFbID::MagicCity, 1);
  city.page = 1;
  city.remainTime = Status::NowTime + 50;
  guide()->CleanData();
  guide()->InitShowData(city);
  // A star stands at its share of 178 plus 23, except the last, which gets 28: 58.6, 112 and 206.
  const double at[] = {0.2 * 178 + 23, 0.5 * 178 + 23, 1 * 178 + 28};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(guide()->GetStars()[i]->GetPosition().x, at[i]);
  // The limits are 10, 40 and 70, so 50 s light the first two; the bar shows 50 of 100.
  EXPECT_EQ(paths(), (std::vector<std::string>{lit, lit, dark})) << "50 s left reach two limits";
  EXPECT_NEAR(guide()->GetProgressBar()->GetPercent(), 50, 1e-6);
  city.page = 2;
  city.remainTime = Status::NowTime + 0.25;
  guide()->CleanData();
  guide()->InitShowData(city);
  EXPECT_NEAR(guide()->GetProgressBar()->GetPercent(), 25, 1e-6) << "a page without a time counts over 1 s";
  // The limits on this page are all 0, and the stars stay dark although a quarter of a second is
  // left.
  EXPECT_EQ(paths(), (std::vector<std::string>{dark, dark, dark}));
}

// The icon is a second way out beside the panel: it shows the time left to the record's end and,
// when tapped, sends the leave at once with the record's kind, here 4.
TEST_F(HudGuidePanelTest, TheBossHomeIconCountsDownInRedAndATapLeavesWithTheRecordsKind) {
  ActivityGuidePanelRecord r = Record(70, 4);
  r.panel_type = ActivePanelType::TypeOne;
  r.remainTime = Status::NowTime + 90;
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(r));
  h.Step();
  MainUiIcon* icon = guide()->GetBossHomeIcon();
  ASSERT_TRUE(icon);
  ASSERT_TRUE(icon->GetBottomText());
  EXPECT_EQ(icon->GetBottomText()->GetString(), "01:30");
  EXPECT_EQ(icon->GetBottomText()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  EXPECT_EQ(icon->GetBottomText()->GetPosition(), (engine::Vec2{45, 0}));
  ASSERT_TRUE(icon->GetBottomTextBg());
  EXPECT_TRUE(icon->GetBottomTextBg()->IsVisible());
  EXPECT_EQ(icon->GetBottomTextBg()->GetPath(), ResPath::GetMainui("icon_text_bg"));
  // Refreshed every half second: the third refresh shows 88.5 s left.
  h.Advance(1.75);
  // 88.5 s are shown as 01:29 and not 01:28. The check at 1.75 s lies between two refreshes, so it
  // does not depend on one landing exactly then.
  EXPECT_EQ(icon->GetBottomText()->GetString(), "01:29");
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty());
  // The touch has to land on the icon's texture layer.
  ASSERT_TRUE(h.Click(icon->GetView()->TextureLayout()));
  h.Step();
  const auto sent = h.Sent<CSQuitActiveFuben>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].kind(), 4) << "the boss-home record's kind, without asking";
  GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  h.Step();
  // The close empties and hides the icon but does not destroy it, so the pointer is still good
  // here.
  EXPECT_EQ(icon->GetBottomText()->GetString(), "");
  EXPECT_FALSE(icon->IsVisible());
  // Long enough for several refreshes, any of which would write a time into the emptied text.
  h.Advance(2);
  EXPECT_EQ(icon->GetBottomText()->GetString(), "") << "the count-down stopped with the close";
}

}  // namespace
