// The season-pass window opened as the player opens it, against pushed pass records and
// achievement states on the shipped pass table: the day list and its automatic choice, the
// revealed tasks and the banner, the last-day countdown, the reward strip's first jump and its
// level cells' claims.
#include "game/vorlanzhanlin/vorlan_zhan_ling_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/autopilot.h"
#include "engine/game_scene.h"
#include "game/achieve/achieve_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/events/achievement_event_type.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_rules.h"
#include "other.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/zone_scope.h"
#include "vorlanzhanling.pb.h"

namespace {

// 2027-01-04 00:00:00 UTC.
constexpr std::int64_t kMidnight = 1'799'020'800;

// Drives the season-pass window through the messages a server would send and reads the result back
// from its widgets. SetUp fixes level 120 and noon. A test then uses Day, Clock and Record to push
// the calendar and the pass record, changes achievements directly in AchieveData, and calls Open
// to get the window. Handlers run while the harness steps, so the helpers step after pushing and
// before anything is checked. An achievement changed while the window is open also needs
// AchieveChanged. Claims, requests and teleports are checked through the messages the client sent.
class VorlanZhanLingViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 120);
    Clock(12 * 3600);
  }
  // Takes seconds after kMidnight, so 12 * 3600 is noon and 86400 - 3 is 23:59:57 on the same
  // date. The calendar date stays put whatever Day says, because the two come from separate
  // messages.
  void Clock(std::int64_t seconds) {
    SCServerTime t;
    t.set_server_time(kMidnight + seconds);
    h.Push(t);
    h.Step();
  }
  // Gives the server's open day and the role's creation day the same number, so a test built on
  // this helper does not depend on which of the two a rule reads.
  void Day(int create_day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(create_day);
    msg.set_create_role_day(create_day);
    h.Push(msg);
    h.Step();
  }
  // Each gift is {level, platinum state, gold state}, where 1 means claimed. A level left out has
  // nothing claimed: level 4 with {{1, 1, 0}} leaves platinum 2 to 4 waiting. Progress is fixed at
  // 40, which the header test relies on.
  void Record(int level, int gold, std::vector<std::array<int, 3>> gifts) {
    SCVorlanZhanLingInfoBack msg;
    auto* info = msg.mutable_data_info();
    info->set_level(level);
    info->set_progress(40);
    info->set_isbuygold(gold);
    for (const auto& [lv, p, g] : gifts) {
      auto* s = info->add_giftstate();
      s->set_level(lv);
      s->set_platinumstate(p);
      s->set_goldstate(g);
    }
    h.Push(msg);
    h.Step(2);
  }
  // Looks the window up after three steps, so the caller gets it once opening has been processed.
  // The result can be null, hence the check in the callers before they use it.
  VorlanZhanLingView* Open() {
    ViewManager::Instance->Open(ViewName::VorlanZhanLingView);
    h.Step(3);
    return h.Window<VorlanZhanLingView>(ViewName::VorlanZhanLingView);
  }
  // Day 2, level 4 with level 1's platinum reward claimed, on the rewards tab.
  VorlanZhanLingView* OpenRewardsAtLevelFour() {
    // The day goes in before the window opens, and the record after it, in the place of the reply
    // to the request that opening sends.
    Day(2);
    VorlanZhanLingView* v = Open();
    if (!v) return nullptr;
    Record(4, 0, {{1, 1, 0}});
    v->SelectTab(VorlanZhanLingView::kTabRewards);
    h.Step(2);
    return v;
  }
  // Both arguments count from 1. The position is a row of the task table rather than a calendar
  // day: rows 1 to 3 are single days, 4 and 5 are weeks, so Id(5, 1) is the second week's first
  // task. at() throws on a position or number outside the table.
  static int Id(std::size_t position, std::size_t n) {
    return VorlanZhanLingData::GetConfig().Tasks.at(position - 1).achieveList.at(n - 1);
  }
  // Announces changes already written with SetFinish or SetReward, so write first and call this
  // afterwards. States written before Open need no event, since the window reads them as it opens.
  void AchieveChanged() {
    GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
    h.Step();
  }
  // A member rather than a local in SetUp, so the zone is in force before the first clock push and
  // lasts until the fixture is destroyed. kMidnight is a midnight in UTC, and the countdown tests
  // need it to be the local one too.
  const test_support::ZoneScope zone_{"UTC"};
};

TEST_F(VorlanZhanLingViewTest, TheTabBarStandsInItsPane) {
  VorlanZhanLingView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar().GetBar());
  ASSERT_TRUE(v->GetNode("topBtnPane"));
  EXPECT_EQ(v->GetTabbar().GetBar()->GetView()->GetParent(), v->GetNode("topBtnPane"));
}

TEST_F(VorlanZhanLingViewTest, BeforeTheFirstDayOnlyTheLockedEntryShowsAndTheGridStaysEmpty) {
  // Day 0 comes before the first row opens, so the single entry in the list is the locked first
  // day and there is nothing to select.
  Day(0);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->GetDayList(), nullptr);
  EXPECT_EQ(v->GetDayList()->GetCount(), 1);
  EXPECT_TRUE(v->GetShownTasks().empty());
  EXPECT_FALSE(v->IsBannerShown());
  EXPECT_EQ(v->GetBannerHours(), "12") << "noon: twelve hours to go";
}

TEST_F(VorlanZhanLingViewTest, ClaimingTheDaysLastTaskMovesToTheFirstDayWithOneElseTheLastOpenDay) {
  Day(3);
  // Leaves one unclaimed reward on day 2 and one on day 3. Both are written before Open, so they
  // already count in the window's opening choice.
  AchieveData::Instance->SetFinish(Id(2, 1));
  AchieveData::Instance->SetFinish(Id(3, 2));
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetNowSelectIndex(), 2) << "the first day with a claim";
  // A choice by hand wins over the automatic one: day 2 still has a claim, yet day 3 stays
  // selected until an achievement event arrives.
  v->GetDayList()->SelectIndex(3);
  EXPECT_EQ(v->GetNowSelectIndex(), 3);
  // Day 3 has nothing left to claim after this, so the event moves the selection back to day 2,
  // the first row that still has a claim.
  AchieveData::Instance->SetReward(Id(3, 2), 1);
  AchieveChanged();
  EXPECT_EQ(v->GetNowSelectIndex(), 2);
  AchieveData::Instance->SetReward(Id(2, 1), 1);
  AchieveChanged();
  EXPECT_EQ(v->GetNowSelectIndex(), 3) << "nothing to claim: the last open day";
  // Row 4 is the week of days 4 to 7, still locked on day 3. A refused choice leaves the previous
  // index in place rather than clearing it.
  v->GetDayList()->SelectIndex(4);
  EXPECT_EQ(v->GetNowSelectIndex(), 3) << "the locked day is refused";
}

// The window registers two targets for the tutorial: the task grid, which looks up a claim button
// by position, and the claim-all button as a plain node.
TEST_F(VorlanZhanLingViewTest, TheTutorialFindsTheTasksClaimButtonAndTheOneKeyClaimUntilTheWindowIsReleased) {
  Day(3);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  v->GetDayList()->SelectIndex(3);
  ASSERT_FALSE(v->GetShownTasks().empty());
  const ClientCommonButtonDic::Entry* grid = ClientCommonButtonDic::Get(CommonButtonType::LEGENDARY_ZHANLING_GRID);
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->element, nullptr);
  // Grid positions count from 1 while the shown tasks count from 0, so guide 1 is task [0].
  // Position 0 and one past the end give null instead of a neighbouring cell.
  EXPECT_EQ(grid->element->GetGuideView(1), v->GetShownTasks()[0]->GetGuideView());
  EXPECT_EQ(grid->element->GetGuideView(0), nullptr);
  EXPECT_EQ(grid->element->GetGuideView(99), nullptr);
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::LEGENDARY_ZHANLING_ONEKEY), v->GetNode("onekeyBtn"));
  ViewManager::Instance->Close(ViewName::VorlanZhanLingView);
  h.Advance(6);  // past the closed window's release
  // The entry is looked up afresh, because the grid pointer taken above belongs to a registration
  // that the release has removed.
  EXPECT_EQ(ClientCommonButtonDic::Get(CommonButtonType::LEGENDARY_ZHANLING_GRID), nullptr);
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::LEGENDARY_ZHANLING_ONEKEY), nullptr);
}

TEST_F(VorlanZhanLingViewTest, FourteenTasksShowSixAndTheBannerThenAllOnceTheSixAreDone) {
  Day(3);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  v->GetDayList()->SelectIndex(3);
  ASSERT_EQ(v->GetShownTasks().size(), 6u);
  EXPECT_TRUE(v->IsBannerShown());
  EXPECT_NE(v->GetShownTasks()[0]->GetGuideView(), nullptr) << "cells built from their row template";
  // Finishes and claims the first six tasks of the row, the ones on show. Both calls are needed,
  // as a finished task without its reward is still waiting to be claimed.
  for (std::size_t n = 1; n <= 6; ++n) {
    AchieveData::Instance->SetFinish(Id(3, n));
    AchieveData::Instance->SetReward(Id(3, n), 1);
  }
  AchieveChanged();
  // The event may have moved the automatic choice, so day 3 is chosen again to make the counts
  // below certainly those of its row.
  v->GetDayList()->SelectIndex(3);
  EXPECT_EQ(v->GetShownTasks().size(), 14u);
  EXPECT_FALSE(v->IsBannerShown());
}

TEST_F(VorlanZhanLingViewTest, TheHeaderShowsLevelDaysLeftAndPointsInImageDigits) {
  Day(3);  // last day 7: five days left
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  // Level 12 has two digits, so the first image must be the 1. Days left count today as well: 7 -
  // 3 + 1 = 5.
  Record(12, 0, {});
  ASSERT_TRUE(v->GetLevelDigits() && v->GetDayDigits(1) && v->GetDayDigits(2));
  EXPECT_EQ(v->GetLevelDigits()->GetNumber(), 12);
  EXPECT_EQ(v->GetLevelDigits()->GetDigits().front()->GetPath(), "res/xui/vip/vip_1.png");
  EXPECT_EQ(v->GetDayDigits(1)->GetNumber(), 5);
  EXPECT_EQ(v->GetDayDigits(1)->GetDigits().front()->GetPath(), "res/xui/common/num_102_5.png");
  EXPECT_TRUE(v->GetDayDigits(1)->IsVisible());
  const int per_level = VorlanZhanLingData::GetConfig().progress;
  EXPECT_EQ(v->GetNode<engine::Text>("expText")->GetString(), "40/" + std::to_string(per_level));
  // Starting from 100.0 keeps the division in floating point. With whole numbers the expected
  // percentage would be cut down for most level sizes.
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("prog9_exp")->GetPercent(), 100.0 * 40 / per_level);
  // The second day count belongs to the rewards tab, so that tab is shown and stepped before the
  // count is read.
  v->SelectTab(VorlanZhanLingView::kTabRewards);
  h.Step(2);
  EXPECT_EQ(v->GetDayDigits(2)->GetNumber(), 5) << "both day counts";
  v->SelectTab(VorlanZhanLingView::kTabChallenge);
  v->Close();
  h.Step(2);
  // The day changes while the window is closed, so the reopened window builds its header for the
  // last day from the start.
  Day(7);
  v = Open();
  Record(12, 0, {});
  EXPECT_FALSE(v->GetDayDigits(1)->IsVisible()) << "the last day shows its countdown instead";
  EXPECT_FALSE(v->GetNode("dayPic")->IsVisible());
}

// The countdown belongs to day 7 alone. On day 6 the time is 0 and its text empty; on day 7 it
// runs to the midnight after the pushed clock and then closes the window.
TEST_F(VorlanZhanLingViewTest, OnTheLastDayTheCountdownClosesTheWindowAtMidnight) {
  Day(6);  // two days left
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  Record(3, 0, {});
  EXPECT_EQ(v->GetCdTime(), 0);
  EXPECT_EQ(v->GetNode<engine::Text>("dayTimeText")->GetString(), "");
  v->Close();
  h.Step(2);
  Day(7);
  // Three seconds before midnight, set before opening so that the countdown starts from there.
  Clock(86400 - 3);
  v = Open();
  Record(3, 0, {});
  EXPECT_TRUE(v->IsOpen());
  EXPECT_FALSE(v->GetNode<engine::Text>("dayTimeText")->GetString().empty());
  // Half of the three seconds, so the window must still be open. The further 3 seconds below bring
  // the total to 4.5, past midnight.
  h.Advance(1.5);
  h.Step();
  EXPECT_TRUE(v->IsOpen());
  h.Advance(3);
  h.Step(2);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(VorlanZhanLingViewTest, TheStripJumpsOnceToTheLevelBeforeTheClaimedRunsEnd) {
  Day(2);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  // The record comes before the rewards tab is shown, so the first jump already knows the claimed
  // run of levels 1 to 5.
  Record(10, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}});
  v->SelectTab(VorlanZhanLingView::kTabRewards);
  h.Step(2);
  ASSERT_NE(v->GetStrip(), nullptr);
  const std::vector<double> lefts = vorlan_zhan_ling::CellLefts();
  // lefts counts from 0, so lefts[3] is level 4, one before the run's end at 5. The sign is
  // negative because the content moves left as the strip scrolls right.
  EXPECT_EQ(v->GetStrip()->GetInnerContainerPosition().x, -lefts[3]) << "level 4's cell at the left edge";
  EXPECT_EQ(v->GetJumpCount(), 1);
  // Stands in for a player's own scroll to level 2. The next record lengthens the run to level 6,
  // so a second jump would go to level 5 and show up as a changed position.
  v->GetStrip()->SetInnerContainerPosition({-lefts[1], 0});
  Record(10, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}});
  h.Step(2);
  EXPECT_EQ(v->GetStrip()->GetInnerContainerPosition().x, -lefts[1]) << "a refresh leaves the strip";
  EXPECT_EQ(v->GetJumpCount(), 1);
  EXPECT_EQ(v->GetNowShowIndex(), 10);
}

TEST_F(VorlanZhanLingViewTest, ScrollingTheStripMovesThePreviewTwoLevelsPastTheCurrentTen) {
  VorlanZhanLingView* v = OpenRewardsAtLevelFour();
  ASSERT_NE(v, nullptr);
  engine::ScrollView* strip = v->GetStrip();
  ASSERT_NE(strip, nullptr);
  engine::Node* show = v->GetNode("showPane");
  ASSERT_NE(show, nullptr);
  // Gives the level a preview cell shows, or 0 when the cell is absent, of another type, without
  // data or not marked as shown. As the expected levels are 10, 20 and 30, a 0 fails the
  // comparison instead of crashing the test.
  auto preview = [&](const char* name) {
    auto* cell = dynamic_cast<VorlanZhanLingAwardCell*>(show->FindDescendantByName(name));
    const auto* e = cell ? cell->GetDataAs<VorlanZhanLingLevelEntry>() : nullptr;
    return e && e->isShow ? e->lv : 0;
  };
  const std::vector<double> lefts = vorlan_zhan_ling::CellLefts();
  // The shipped strip: cells of 101, 202, 202 and 101 in turn.
  const struct {
    std::size_t cells_scrolled;
    int level;
  } cases[] = {{0, 10}, {11, 10}, {12, 20}, {11, 10}, {24, 30}};
  // With 11 cells scrolled, level 12 stands at the left edge and the preview is still 10; with 12,
  // level 13 does and it turns to 20. Going back to 11 checks that the preview also returns, and
  // 24 cells put level 25 first, giving 30.
  for (const auto& c : cases) {
    strip->SetInnerContainerPositionX(-lefts[c.cells_scrolled]);
    h.Step();
    EXPECT_EQ(v->GetNowShowIndex(), c.level) << c.cells_scrolled << " cells scrolled";
    EXPECT_EQ(preview("vzl_preview_platinum"), c.level);
    EXPECT_EQ(preview("vzl_preview_gold"), c.level);
    EXPECT_TRUE(v->GetNode("rightBtn1")->IsVisible());
  }
  // The same node is kept across the record below, so the check is that the window gives the
  // existing painting a new image once the pass record changes.
  auto* painting = v->GetNode<engine::ImageView>("gifPic");
  ASSERT_NE(painting, nullptr);
  EXPECT_NE(painting->GetPath().find("vorlanzhanling_bg_6"), std::string::npos);
  EXPECT_TRUE(v->GetNode("lockPic")->IsVisible());
  EXPECT_TRUE(v->GetNode("lockPic1")->IsVisible());
  Record(35, 1, {});
  EXPECT_NE(painting->GetPath().find("vorlanzhanling_bg_7"), std::string::npos);
  EXPECT_FALSE(v->GetNode("lockPic")->IsVisible()) << "the gold track is bought";
  EXPECT_FALSE(v->GetNode("lockPic1")->IsVisible());
}

TEST_F(VorlanZhanLingViewTest, AWideLevelCellStretchesItsFrameAndKeepsItsMarksOnItsEdges) {
  VorlanZhanLingView* v = OpenRewardsAtLevelFour();
  ASSERT_NE(v, nullptr);
  const auto& rows = VorlanZhanLingData::GetConfig().Awards;
  const std::vector<double> lefts = vorlan_zhan_ling::CellLefts();
  // Starts at the row count to mean not found, which also lets the loop stop at the first wide
  // cell. A cell's width is the gap to the next left edge, so the last entry has none to measure.
  std::size_t wide = rows.size();
  for (std::size_t i = 0; i + 1 < lefts.size() && wide == rows.size(); ++i)
    if (lefts[i + 1] - lefts[i] > 150) wide = i;
  ASSERT_LT(wide, rows.size()) << "the shipped table has a level with three or four gold rewards";
  // The first argument is the track, 1 for platinum and 2 for gold. The second is the level
  // counted from 1, hence the + 1 on the row index.
  VorlanZhanLingAwardCell* gold = v->GetLevelCell(2, static_cast<int>(wide) + 1);
  ASSERT_NE(gold, nullptr);
  const double w = gold->GetContentSize().width;
  EXPECT_EQ(w, lefts[wide + 1] - lefts[wide]);
  const engine::Node* bg = gold->FindDescendantByName("bg");
  ASSERT_NE(bg, nullptr);
  // For a cell 202 wide the frame is 201, centred at 101 with the title, and the lock stands at
  // 186, 16 in from the right edge.
  EXPECT_EQ(bg->GetContentSize().width, w - 1);
  EXPECT_EQ(bg->GetPosition().x, w / 2);
  EXPECT_EQ(gold->FindDescendantByName("lockPic")->GetPosition().x, w - 16);
  EXPECT_EQ(gold->FindDescendantByName("titleText")->GetPosition().x, w / 2);
}

TEST_F(VorlanZhanLingViewTest, ATapOnAReachedLevelCellClaimsItAndADragOverTheCellsScrollsTheStrip) {
  VorlanZhanLingView* v = OpenRewardsAtLevelFour();
  ASSERT_NE(v, nullptr);
  // Platinum level 2 is reached at level 4 and not yet claimed, so a tap has something to claim.
  // The request carries track 1 and level 2.
  VorlanZhanLingAwardCell* cell = v->GetLevelCell(1, 2);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Click(cell));
  h.Step();
  auto sent = h.Sent<CSGetVorlanZhanlingAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].index(), 2);

  engine::ScrollView* strip = v->GetStrip();
  ASSERT_NE(strip, nullptr);
  const double before = strip->GetInnerContainerPosition().x;
  const auto at = Autopilot::ScreenCentre(cell);
  ASSERT_TRUE(at.has_value());
  engine::InputDispatcher& input = engine::GameScene::Current()->Input();
  // Raw touches replace Click because the finger has to travel. It starts on the middle of the
  // cell and moves 90 to the left in two moves before lifting.
  input.TouchBegan(77, *at);
  input.TouchMoved(77, {at->x - 30, at->y});
  input.TouchMoved(77, {at->x - 90, at->y});
  input.TouchEnded(77, {at->x - 90, at->y});
  h.Step();
  EXPECT_LT(strip->GetInnerContainerPosition().x, before) << "the strip follows a drag that starts on a cell";
  // Sent keeps counting from the tap above, so 1 here means the drag added no claim.
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>().size(), 1u) << "a drag claims nothing";
}

TEST_F(VorlanZhanLingViewTest, EachOpenAsksForTheRecordAndTheButtonsLeadToTheirPopUpsOrClaimAll) {
  Day(2);
  // Counted before opening, since requests may have gone out earlier. The checks below look at the
  // increase alone.
  const std::size_t asked = h.Sent<CSGetVorlanZhanlingReq>().size();
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingReq>().size(), asked + 1);
  const struct {
    int tab;
    const char* button;
    std::string_view pop_up;
  } leads[] = {{VorlanZhanLingView::kTabChallenge, "tiaozhanBuyGoldBtn", ViewName::VorlanZhanLingBuyGoldView},
               {VorlanZhanLingView::kTabRewards, "buyGoldBtn", ViewName::VorlanZhanLingBuyGoldView},
               {VorlanZhanLingView::kTabRewards, "buyLvBtn", ViewName::VorlanZhanLingBuyLvView},
               {VorlanZhanLingView::kTabRewards, "seeAwardBtn", ViewName::VorlanZhanLingShowAwardView}};
  // The tab is chosen first so that the button is on show, and each pop-up is closed again before
  // the next click. The loop runs before the record is pushed, because waiting rewards hide
  // buyLvBtn. It ends on the rewards tab, which the claim-all click needs.
  for (const auto& l : leads) {
    v->SelectTab(l.tab);
    h.Step();
    ASSERT_TRUE(h.Click(v->GetNode(l.button))) << l.button;
    h.Step(2);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(l.pop_up)) << l.button;
    ViewManager::Instance->Close(l.pop_up);
    h.Step();
  }
  Record(4, 0, {{1, 1, 0}});  // platinum 2-4 wait: the claim-all button replaces the level purchase
  ASSERT_TRUE(h.Click(v->GetNode("onekeyBtn")));
  h.Step();
  ASSERT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>().size(), 1u);
  // Type 0 with index 0 asks for everything at once, where a single cell sends its track and
  // level.
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>()[0].type(), 0);
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingAwardReq>()[0].index(), 0);
  // The help button on the rewards tab leads back to the challenge tab, so the visible pane must
  // change over.
  ASSERT_TRUE(h.Click(v->GetNode("helpUpLvBtn")));
  h.Step();
  EXPECT_TRUE(v->GetNode("tiaozhanPane")->IsVisible());
  EXPECT_FALSE(v->GetNode("jiangliPane")->IsVisible());

  ViewManager::Instance->Close(ViewName::VorlanZhanLingView);
  h.Step();
  Open();
  EXPECT_EQ(h.Sent<CSGetVorlanZhanlingReq>().size(), asked + 2) << "every opening refreshes the record";
}

TEST_F(VorlanZhanLingViewTest, TheTabDotsFollowTheirTwoReminders) {
  Day(2);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->TabDot(VorlanZhanLingView::kTabRewards));
  Record(4, 0, {{1, 1, 0}});  // platinum 2-4 wait
  EXPECT_TRUE(v->TabDot(VorlanZhanLingView::kTabRewards));
  EXPECT_FALSE(v->TabDot(VorlanZhanLingView::kTabChallenge));
  AchieveData::Instance->SetFinish(Id(1, 1));
  AchieveChanged();
  EXPECT_TRUE(v->TabDot(VorlanZhanLingView::kTabChallenge)) << "day 1's first task waits";
  // All four platinum rewards are claimed while gold stays at 0. The dot still goes out, as gold
  // rewards do not count while that track is not bought.
  Record(4, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}});
  EXPECT_FALSE(v->TabDot(VorlanZhanLingView::kTabRewards));
}

TEST_F(VorlanZhanLingViewTest, ALockedReachedGoldCellStillSendsItsClaim) {
  VorlanZhanLingView* v = OpenRewardsAtLevelFour();
  ASSERT_NE(v, nullptr);
  VorlanZhanLingAwardCell* gold = v->GetLevelCell(2, 3);
  ASSERT_NE(gold, nullptr);
  // Locked because gold is not bought, although level 3 is reached. The touch is still sent as
  // track 2, level 3, so the answer is left to the server.
  EXPECT_TRUE(gold->Shown().lock);
  gold->OnCellTouch();
  VorlanZhanLingAwardCell* claimed = v->GetLevelCell(1, 1);
  ASSERT_NE(claimed, nullptr);
  EXPECT_TRUE(claimed->Shown().stamp);
  // This cell already has its stamp, and touching it must send nothing. The single request counted
  // below is therefore the gold one.
  claimed->OnCellTouch();
  const auto sent = h.Sent<CSGetVorlanZhanlingAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].index(), 3);
  EXPECT_TRUE(v->GetNode("onekeyBtn")->IsVisible()) << "platinum 2-4 unclaimed";
  EXPECT_FALSE(v->GetNode("buyLvBtn")->IsVisible());
}

// Day 1's tasks on the shipped table: 235 and 238 lead somewhere (teleport 332), 236 and 237 have
// no place to go.
TEST_F(VorlanZhanLingViewTest, AClaimedTaskGreysWholeAndOnlyAnUnfinishedTaskWithAPlaceHasAGoButton) {
  Day(2);
  // Ties the task numbers used below to the shipped table, so a changed table stops the test here
  // instead of giving misleading failures later.
  ASSERT_EQ(Id(1, 1), 235);
  AchieveData::Instance->SetFinish(235);
  AchieveData::Instance->SetReward(235, 1);
  AchieveData::Instance->SetFinish(237);
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  v->GetDayList()->SelectIndex(1);
  ASSERT_EQ(v->GetShownTasks().size(), 4u);
  // Finds a cell by its task rather than its place, because the order in the grid may follow the
  // task states. Gives null when the task is not on show.
  auto cell_of = [&](int id) -> VorlanZhanLingTiaoZhanCell* {
    for (VorlanZhanLingTiaoZhanCell* c : v->GetShownTasks())
      if (c->CompareGuideData(id)) return c;
    return nullptr;
  };
  const engine::Color3B kGrey{COLOR3B::GRAY.r, COLOR3B::GRAY.g, COLOR3B::GRAY.b};
  struct Look {
    bool bg, bar, title, get_shown, get_enabled, red, go;
  };
  // Greyness is read in three ways: a flag on the background, the tint of the bar, and the colour
  // of the title's first text element. A title without elements counts as not grey.
  auto look = [&kGrey](VorlanZhanLingTiaoZhanCell* c) {
    auto* title = dynamic_cast<engine::RichText*>(c->FindDescendantByName("titleText"));
    const bool grey_title = title && !title->GetElements().empty() && title->GetElements().front().color == kGrey;
    auto* get = dynamic_cast<engine::Button*>(c->FindDescendantByName("getBtn"));
    return Look{dynamic_cast<engine::ImageView*>(c->FindDescendantByName("taskBg"))->IsGrey(),
                dynamic_cast<engine::LoadingBar*>(c->FindDescendantByName("prog"))->GetColor() == kGrey,
                grey_title,
                get->IsVisible(),
                get->IsEnabled(),
                c->FindDescendantByName("redPic")->IsVisible(),
                c->FindDescendantByName("gotoBtn")->IsVisible()};
  };
  // The ASSERT inside leaves this lambda alone, so a missing cell is reported with its task number
  // and the remaining tasks are still checked.
  auto expect = [&](int id, Look want) {
    SCOPED_TRACE(id);
    VorlanZhanLingTiaoZhanCell* c = cell_of(id);
    ASSERT_NE(c, nullptr);
    const Look got = look(c);
    EXPECT_EQ(got.bg, want.bg);
    EXPECT_EQ(got.bar, want.bar);
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.get_shown, want.get_shown);
    EXPECT_EQ(got.get_enabled, want.get_enabled);
    EXPECT_EQ(got.red, want.red);
    EXPECT_EQ(got.go, want.go);
  };
  expect(235, {true, true, true, true, false, false, false});      // claimed
  expect(237, {false, false, false, true, true, true, false});     // to claim
  expect(236, {false, false, false, false, false, false, false});  // unfinished, nowhere to go
  expect(238, {false, false, false, false, false, false, true});   // unfinished, teleport 332

  // A cell that showed a claimed task shows the next day's tasks in full colour.
  v->GetDayList()->SelectIndex(2);
  for (VorlanZhanLingTiaoZhanCell* c : v->GetShownTasks()) {
    const Look got = look(c);
    EXPECT_FALSE(got.bg || got.bar || got.title);
  }
  // Task 238 belongs to day 1, and cell_of searches the shown tasks, so day 1 has to be back on
  // screen before the click.
  v->GetDayList()->SelectIndex(1);

  // The go button teleports and closes the pass window.
  ASSERT_TRUE(h.Click(cell_of(238)->FindDescendantByName("gotoBtn")));
  h.Step(2);
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 332);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::VorlanZhanLingView));
}

// Creation day 5: days 1 to 3 and the week of days 4 to 7 are open, the second week is locked.
TEST_F(VorlanZhanLingViewTest, TheDayButtonsTellDoneDayOrWeekAndLockWhatIsNotOpen) {
  Day(5);
  // Finishes all four tasks of day 1 without claiming them. The button then reads as done and
  // still carries its dot, since the label follows finishing and the dot follows claims.
  for (std::size_t n = 1; n <= 4; ++n) AchieveData::Instance->SetFinish(Id(1, n));
  AchieveData::Instance->SetFinish(Id(3, 1));
  AchieveData::Instance->SetFinish(Id(5, 1));  // the locked week's first task: no dot for it
  VorlanZhanLingView* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetDayList()->GetCount(), 5);
  struct Button {
    std::string label;
    bool lock, red, grey;
  };
  // The labels say done, day 2, day 3, week 1 and week 2. Weeks are numbered on their own, so row
  // 4 is week 1.
  const std::vector<Button> want{{"已完成", false, true, false},
                                 {"第2天", false, false, false},
                                 {"第3天", false, true, false},
                                 {"第1周", false, false, false},
                                 {"第2周", true, false, true}};
  // List items count from 1 and the expected rows from 0, hence the i - 1 below.
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    BaseRender* cell = v->GetDayList()->GetItemAt(i);
    ASSERT_NE(cell, nullptr);
    const Button& w = want[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell->FindDescendantByName("dayText"))->GetString(), w.label);
    EXPECT_EQ(cell->FindDescendantByName("lockPic")->IsVisible(), w.lock);
    EXPECT_EQ(cell->FindDescendantByName("redPic")->IsVisible(), w.red);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("dayBg"))->IsGrey(), w.grey);
  }
  EXPECT_EQ(v->GetNowSelectIndex(), 1) << "the first day with a claim";
  v->GetDayList()->SelectIndex(5);
  EXPECT_EQ(v->GetNowSelectIndex(), 1) << "the locked week is refused";
}

}  // namespace
