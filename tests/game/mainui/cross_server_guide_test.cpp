// The cross-server guide of the left tracker: shown on a cross server in the continent scene
// only, its rows polled each second from the running cross activities, the list's height by
// rows, the teleports by activity and the slide arrow.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_crossserver_guide.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/waiting_guide.h"
#include "support/zone_scope.h"
#include "time.pb.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"

namespace {

// The fixture sets up the three things that decide what the guide shows: the cross-server flag,
// the states of the activities and the scene last loaded. The tests set the flag and the states
// before Login, then load a scene and read the list, arrow and pane. Later state changes reach the
// rows through the guide's one-second poll, so the tests advance a little over a second before
// looking again.
class CrossServerGuideTest : public InGameTest {
 protected:
  MainuiCrossserverGuide& guide() { return *MainuiCtrl::Instance->GetView()->GetCrossserverGuide(); }
  // The running cross states listed by the guide, in its order: 1, 2, 3, 4, 7, 9.
  void Running(std::initializer_list<int> ids) {
    std::vector<CrossActivityStateEntry> list;
    for (int id : ids) list.push_back({id, 1});
    CrossActivityData::Instance->SetActivityState(std::move(list));
  }
  void Login() {
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    h.Step(2);
  }
  // Fires the loading event alone, without a real scene change, since this event is what the guide
  // takes its scene from.
  void LoadScene(int scene_id) {
    GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, scene_id);
    h.Step();
  }
  bool ListShown() { return guide().GetList()->GetView()->IsVisible(); }
  bool ArrowShown() { return guide().GetArrow()->IsVisible(); }
  bool PaneShown() { return guide().GetPane()->isVisible(); }
  // Returns the teleports of the whole test in order. A list that has not grown after a press
  // therefore means the press sent none.
  std::vector<int> SentTeleports() {
    std::vector<int> out;
    for (const auto& m : h.Sent<CSCommonSwitchTransmitScene>()) out.push_back(m.tele_id());
    return out;
  }
};

TEST_F(CrossServerGuideTest, OnTheHomeServerTheListAndArrowNeverShow) {
  // Two activities run and the right scene is loaded, so the missing cross-server flag is the one
  // thing that can keep the guide hidden.
  Running({1, 2});
  Login();
  LoadScene(MainuiCrossserverGuide::kGuideScene);
  h.Advance(1.1);
  EXPECT_FALSE(ListShown());
  EXPECT_FALSE(ArrowShown());
  EXPECT_TRUE(guide().GetRows().empty()) << "no poll off a cross server";
}

TEST_F(CrossServerGuideTest, OnACrossServerThePaneShowsInTheContinentOnlyWithItsCurrentRows) {
  Globals().IS_ON_CROSSSERVER = true;
  Running({1, 7});
  Login();
  LoadScene(160);
  EXPECT_FALSE(PaneShown()) << "another cross scene";
  // The rows are filled although the pane is hidden in this scene, so hiding the pane does not
  // stop the guide from gathering them.
  ASSERT_EQ(guide().GetRows().size(), 2u);
  LoadScene(MainuiCrossserverGuide::kGuideScene);
  EXPECT_TRUE(PaneShown());
  EXPECT_TRUE(ListShown());
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(guide().GetRows()[0].color, "00ff00");
  // Polled each second: a state change shows without any event.
  Running({});
  // Just over a second, enough for one poll to pick up the new states.
  h.Advance(1.1);
  EXPECT_TRUE(guide().GetRows().empty());
  EXPECT_FALSE(ListShown());
  EXPECT_FALSE(ArrowShown());
  Running({2});
  h.Advance(1.1);
  EXPECT_EQ(guide().GetRows().size(), 1u) << "polling goes on with no rows";
}

TEST_F(CrossServerGuideTest, TheListIsAsHighAsOneToThreeRowsAndTwoHundredOtherwise) {
  const struct {
    // One to three rows take 56 each less 4: 52, 108 and 164. Four would need 220, so from there
    // on the height stays at 200 and the list scrolls. An empty list gets 200 as well.
    std::size_t rows;
    double height;
  } cases[] = {{0, 200}, {1, 52}, {2, 108}, {3, 164}, {4, 200}, {5, 200}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(MainuiCrossserverGuide::ListHeight(c.rows), c.height) << c.rows;
  Globals().IS_ON_CROSSSERVER = true;
  Running({1, 2});
  Login();
  EXPECT_DOUBLE_EQ(guide().GetList()->GetView()->GetContentSize().height, 108);
  EXPECT_DOUBLE_EQ(guide().GetList()->GetView()->GetContentSize().width, 266);
  Running({1, 2, 3, 4, 7});
  // The height is worked out again by the poll, so the list grows from 108 to 200 without another
  // login.
  h.Advance(1.1);
  EXPECT_DOUBLE_EQ(guide().GetList()->GetView()->GetContentSize().height, 200) << "five rows scroll";
}

TEST_F(CrossServerGuideTest, ATapTeleportsByActivityAndNotDuringATutorial) {
  const struct {
    // Ids 9 and 0 have no teleport: one is an activity without a target, the other no listed
    // activity at all. The empty braces stand for the same missing value as nullopt.
    int act_id;
    std::optional<int> tele;
  } cases[] = {{1, 220}, {2, 219}, {3, 221}, {4, 232}, {5, 224}, {6, 249}, {7, 253}, {9, std::nullopt}, {0, {}}};
  for (const auto& c : cases) EXPECT_EQ(MainuiCrossserverGuideItemReander::TeleportOf(c.act_id), c.tele) << c.act_id;
  Globals().IS_ON_CROSSSERVER = true;
  Running({7, 9});
  Login();
  LoadScene(MainuiCrossserverGuide::kGuideScene);
  // Rows count from 1, so this is activity 7, and its id 253 is the one entry expected for the
  // rest of the test.
  guide().GetList()->SelectIndex(1);
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "the running secret land";
  guide().GetList()->SelectIndex(2);
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "the violent challenge has no teleport";
  // Only two rows carry an activity, so the fourth has none to teleport by.
  guide().GetList()->SelectIndex(4);
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "an empty filler row";
  // A guide that only waits keeps the touches for itself.
  const test_support::WaitingGuide guiding(h);
  ASSERT_TRUE(GuideCtrl::Instance->IsFuncGuideing());
  // Row 1 teleported earlier, so an unchanged list now shows that the tutorial held the tap back.
  guide().GetList()->SelectIndex(1);
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "tapped during a tutorial";
}

// The beast battle half an hour ahead and the secret land running, as drawn and pressed.
TEST_F(CrossServerGuideTest, RowsShowTheNameWithTheTimeLeftOrInProgressAndAPressTeleports) {
  // The schedule goes by the hour of the day, so the zone is fixed to keep 11:30 the same on every
  // machine.
  const test_support::ZoneScope zone("UTC");
  OtherData::Instance->open_server_day = 6;
  CrossActivityData::Instance->is_pass_day = true;
  // Builds the schedule from the server day and the pass-day flag, so both must be set before this
  // call.
  CrossActivityData::Instance->SetCrossActivityData();
  SCServerTime clock;
  clock.set_server_time(1'799'020'800 + 11 * 3600 + 30 * 60);  // a Monday at 11:30
  h.Push(clock);
  h.Step();
  Globals().IS_ON_CROSSSERVER = true;
  Running({7});
  Login();
  LoadScene(MainuiCrossserverGuide::kGuideScene);
  // Only activity 7 was set running. The other row comes from the schedule, for a battle that
  // begins in half an hour, and is listed first.
  ASSERT_EQ(guide().GetRows().size(), 2u);
  // The name is read from the row and not written out, so the test does not depend on the
  // schedule's wording.
  const std::string ahead = guide().GetRows()[0].act_name;
  ASSERT_FALSE(ahead.empty());
  const struct {
    int row;
    std::string text;
    // The row ahead is red with 1800 seconds left, from 11:30 to noon, and the running one is
    // green.
    engine::Color3B colour;
  } cases[] = {{1, ahead + "(" + TimeUtil::FormatSecond(1800, 2) + ")", {255, 0, 0}},
               {2, "秘境首领(进行中)", {0, 255, 0}}};
  for (const auto& c : cases) {
    BaseRender* cell = guide().GetList()->GetItemAt(c.row);
    ASSERT_NE(cell, nullptr) << c.row;
    auto* desc = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("guide_row_desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(test_support::RichPlain(desc), c.text) << c.row;
    // The state is the last element of the rich text, and the list must not be empty before its
    // last element is read.
    ASSERT_FALSE(desc->GetElements().empty());
    EXPECT_EQ(desc->GetElements().back().color, c.colour) << c.row << ": the state's colour";
    EXPECT_DOUBLE_EQ(desc->GetElements().back().font_size, 18);
    auto* icon = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("guide_row_icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetPath(), ResPath::GetMainui("t_title3"));
  }
  // The running row is pressed first and sends 253. The press on the row ahead must then leave the
  // list as it is.
  ASSERT_TRUE(h.Click(guide().GetList()->GetItemAt(2)));
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "the running secret land";
  ASSERT_TRUE(h.Click(guide().GetList()->GetItemAt(1)));
  h.Step();
  EXPECT_EQ(SentTeleports(), std::vector<int>{253}) << "the beast battle's schedule id 201 has no teleport";
  // The arrow pressed slides the pane out.
  const double shown_x = *guide().GetPane()->getPositionX();
  ASSERT_TRUE(h.Click("MainuiCrossserverGuide/cross_guide_arrow"));
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*guide().GetPane()->getPositionX(), shown_x - 264);
}

TEST_F(CrossServerGuideTest, TheArrowSlidesThePaneOutAndBackAndPollsLeaveItWhereItIs) {
  Globals().IS_ON_CROSSSERVER = true;
  Running({1});
  Login();
  LoadScene(MainuiCrossserverGuide::kGuideScene);
  const double shown_x = *guide().GetPane()->getPositionX();
  // The arrow counts as pressed while the pane is in, and as released once it has slid out.
  EXPECT_TRUE(guide().IsArrowPressed());
  guide().OnArrowClick();
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*guide().GetPane()->getPositionX(), shown_x - 264);
  // Long enough for two polls, which refresh the rows but must not pull the pane back in.
  h.Advance(2.1);
  EXPECT_DOUBLE_EQ(*guide().GetPane()->getPositionX(), shown_x - 264) << "two polls later";
  EXPECT_FALSE(guide().IsArrowPressed());
  guide().OnArrowClick();
  h.Advance(0.3);
  // The pane returns exactly to where it started, so sliding out and back leaves no drift.
  EXPECT_DOUBLE_EQ(*guide().GetPane()->getPositionX(), shown_x);
}

}  // namespace
