/*
 * Exercises the activity controller and its data through the in-game fixture. Lookups are called
 * directly, outgoing requests are read back by message type, and server messages are pushed in and
 * observed as records on the global event system after a few steps. Teleport entries tie several
 * tests together: an entry's id leads either to a scene request or, when it carries a window link,
 * to an opened window. Sent messages accumulate within a test, so a test that loops compares
 * counts before and after an action.
 */
#include <gtest/gtest.h>

#include <optional>

#include "activity.pb.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_event_type.h"
#include "game/explore/explore_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

class ActivityTest : public InGameTest {};

TEST_F(ActivityTest, CommonTeleportRowsByIdAndNothingForAnUnknownOne) {
  const std::optional<CommonTeleCfg> row = ActivityData::GetCommonTeleCfg(2);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->sceneId, 8);
  const std::optional<CommonTeleCfg> npc = ActivityData::GetCommonTeleCfg(70);
  ASSERT_TRUE(npc);
  EXPECT_EQ(std::pair(npc->x, npc->y), std::pair(24, 18)) << "the arrival point is the row's telePos";
  EXPECT_EQ(npc->openNpc, 7);
  // Capturing starts just before the two failed lookups; the second one must add no line, so an
  // unknown id is reported once however often it is asked for.
  engine::logging::Capture log;
  EXPECT_FALSE(ActivityData::GetCommonTeleCfg(77));
  EXPECT_FALSE(ActivityData::GetCommonTeleCfg(77));
  EXPECT_EQ(log.Count("no common teleport 77"), 1u);
}

TEST_F(ActivityTest, GuidanceRequestCarriesTheActivity) {
  ActivityCtrl::Instance->SendActiveGuidanceReq(12);
  const auto sent = h.Sent<CSActiveGuidanceReq>();
  // Stops the test on an empty result, since the next line indexes the first message.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), 12);
}

TEST_F(ActivityTest, ProgressBarMessagesArriveAsRecordsOnTheirEvents) {
  std::vector<ActProgressBar> changes;
  std::vector<int> closes;
  // Handlers receive plain records instead of protobuf messages, so listeners need not know the
  // wire format.
  const EventHandle a = GlobalEventSystem::Bind(ActivityEventType::Act_ProgressBar_Change,
                                                [&](const ActProgressBar& bar) { changes.push_back(bar); });
  const EventHandle b = GlobalEventSystem::Bind(ActivityEventType::Act_ProgressBar_Close,
                                                [&](const ActProgressBarClose& c) { closes.push_back(c.act_id); });
  SCCommonProgressBar bar;
  bar.set_act_id(35);
  bar.set_data1(3);
  bar.set_data2(10);
  bar.set_countdown(60);
  bar.set_time(120);
  h.Push(bar);
  SCCommonCloseProgressBar close;
  close.set_act_id(35);
  h.Push(close);
  h.Step(3);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].act_id, 35);
  EXPECT_EQ(changes[0].data1, 3);
  EXPECT_EQ(changes[0].data2, 10);
  EXPECT_EQ(changes[0].countDown, 60);
  EXPECT_EQ(changes[0].time, 120);
  // Comparing the whole vector checks both the id and that exactly one close arrived.
  EXPECT_EQ(closes, std::vector<int>{35});
  // The lambdas refer to local vectors, so both bindings end before those vectors go out of scope.
  GlobalEventSystem::UnBind(a);
  GlobalEventSystem::UnBind(b);
}

TEST_F(ActivityTest, OpeningQueriesAnswerNothingAndTipsFollowSimpleMode) {
  ASSERT_TRUE(ActivityData::Instance);
  EXPECT_FALSE(ActivityData::Instance->GetCrossSerActOpenInfo());
  EXPECT_FALSE(ActivityData::Instance->GetActOpenStateInfo());
  // Seconds since midnight: 24 * 3600 is 86400, so the last valid value is 86399.
  const int now = ActivityData::GetNowShortTime();
  EXPECT_GE(now, 0);
  EXPECT_LT(now, 86400);
  EXPECT_TRUE(ActivityCtrl::Instance->IsCanShowActivityTips());
  MainuiCtrl::Instance->SetSimpleModel(true);
  EXPECT_FALSE(ActivityCtrl::Instance->IsCanShowActivityTips());
  // The mode lives on a shared controller, so it is switched back after the check.
  MainuiCtrl::Instance->SetSimpleModel(false);
}

TEST_F(ActivityTest, TreasureHuntCapFallsBackWithoutItsTable) {
  ASSERT_TRUE(ExploreData::Instance);
  EXPECT_EQ(ExploreData::Instance->GetGlobalDigCount(), 0);
  EXPECT_EQ(ExploreData::GetMaxDigCount(), ExploreData::kMaxDefault);
  // The fallback has two values: the plain default applies first, and a combined_server_day of 2
  // switches to the merged one.
  OtherData::Instance->combined_server_day = 2;
  EXPECT_EQ(ExploreData::GetMaxDigCount(), ExploreData::kMergedMaxDefault);
}

TEST_F(ActivityTest, ATeleportEntryWithAWindowLinkOpensTheWindowInsteadOfTeleporting) {
  struct Case {
    int tele_id;
    // Three answers: true for an entry with a window link, false for one without, and no value
    // when the id has no entry.
    std::optional<bool> links_window;
    const char* opens;  // empty: nothing opens
    std::size_t teleports;
  };
  const Case cases[] = {
      {2, false, "", 1},          // a plain teleport
      {105, true, "Bag", 0},      // open link 602: the bag at its tab 1
      {77, std::nullopt, "", 1},  // no entry: the scene is asked all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tele_id);
    EXPECT_EQ(ActivityData::IsSwitchToOtherView(c.tele_id), c.links_window);
    // Earlier cases have already sent requests, so the expectation is this count plus the case's
    // own share.
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    ActivityCtrl::DoTelActionByTelId(c.tele_id);
    h.Step(3);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + c.teleports);
    if (c.teleports) {
      EXPECT_EQ(sent.back().tele_id(), c.tele_id);
    }
    if (*c.opens) {
      EXPECT_TRUE(ViewManager::Instance->IsOpen(c.opens));
      // Closed again so that a window left open can't affect a later case.
      ViewManager::Instance->Close(c.opens);
      h.Step(3);
    }
  }
}

TEST_F(ActivityTest, OpeningAnActivityWindowNeedsARecordAndALinkThatNamesAWindow) {
  CommonTeleCfg no_link;
  // The first number is the link id and the second the tab. Link 999 names no window, so this
  // record and the empty optional must both be ignored.
  no_link.openWin = {999, 0, 0, 0};
  ActivityCtrl::Instance->OpenOneActView(std::nullopt);
  ActivityCtrl::Instance->OpenOneActView(no_link);
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));

  CommonTeleCfg bag_tab;
  // Link 602 alone leads to the bag's tab 1, so arriving at tab 2 shows that the entry's number
  // was used.
  bag_tab.openWin = {602, 2, 0, 0};  // the entry's tab wins over the link's own
  ActivityCtrl::Instance->OpenOneActView(bag_tab);
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Bag)->GetShowIndex(), 2);
  ViewManager::Instance->Close(ViewName::Bag);
}
