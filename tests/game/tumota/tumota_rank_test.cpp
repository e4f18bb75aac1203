/*
 * Checks how ranking answers reach the model and which events they fire. A request goes out
 * through the controller, an answer is pushed in as if from the server, and after a few steps the
 * test reads the rows and the own place back by rank type. The full answer replaces both the list
 * and the own place and fires both events; the short answer changes the own place alone and fires
 * one. Event handlers are bound before the push they count and append the type they are given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/tumota/tumota_ctrl.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "tumota.pb.h"

namespace {

class TumotaRankTest : public InGameTest {};

TEST_F(TumotaRankTest, RankingsAreKeptPerTypeAndEachAnswerFiresBothEvents) {
  ASSERT_TRUE(TumotaCtrl::Instance && TumotaData::Instance);
  EXPECT_TRUE(TumotaData::Instance->GetRankDataByType(18).empty()) << "nothing before an answer";
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(18).my_rank, 0);
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(18).my_score, 0);

  TumotaCtrl::Instance->ReqGetTumotaRankInfo(18);
  h.Step();
  const auto asks = h.Sent<CSTumotaRankReq>();
  ASSERT_FALSE(asks.empty());
  EXPECT_EQ(asks.back().rank_type(), 18);

  std::vector<int> rank_events, my_events;
  // The handlers hold references to the local vectors, so the bindings are declared after them and
  // are destroyed first.
  ScopedBinding a(GlobalEventSystem::Bind(TumotaEvent::RankDataChange, [&](int t) { rank_events.push_back(t); }));
  ScopedBinding b(GlobalEventSystem::Bind(TumotaEvent::MyRankDataChange, [&](int t) { my_events.push_back(t); }));
  SCTumotaRankList answer;
  answer.set_rank_type(18);
  auto* row = answer.add_rank_list();
  row->set_rank(1);
  row->set_player_name("s1.甲\xff");  // a broken byte arrives as valid text
  row->set_score(INT64_MAX);
  answer.set_my_rank(3);
  answer.set_my_score(40);
  h.Push(answer);
  h.Step(2);
  EXPECT_EQ(rank_events, std::vector<int>{18});
  EXPECT_EQ(my_events, std::vector<int>{18});
  const auto& rows = TumotaData::Instance->GetRankDataByType(18);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, INT64_MAX);
  // The lone byte FF is not valid UTF-8 and comes back as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(rows[0].player_name, "s1.甲\xEF\xBF\xBD");
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(18).my_rank, 3);
  EXPECT_TRUE(TumotaData::Instance->GetRankDataByType(15).empty()) << "other types untouched";

  // Only the rows are cleared; the message still carries type 18, so it empties that type's list.
  answer.clear_rank_list();
  h.Push(answer);
  h.Step(2);
  EXPECT_TRUE(TumotaData::Instance->GetRankDataByType(18).empty()) << "an answer replaces the list";
}

TEST_F(TumotaRankTest, TheOwnEntryAnswerReplacesOnlyThatTypesOwnPlaceAndFiresOnlyItsEvent) {
  SCTumotaRankList list;
  list.set_rank_type(13);
  auto* row = list.add_rank_list();
  row->set_rank(1);
  row->set_score(900);
  list.set_my_rank(4);
  list.set_my_score(100);
  // Pushed and stepped before the handlers are bound, so the events of this full answer are not
  // counted below.
  h.Push(list);
  h.Step(2);
  std::vector<int> rank_events, my_events;
  ScopedBinding a(GlobalEventSystem::Bind(TumotaEvent::RankDataChange, [&](int t) { rank_events.push_back(t); }));
  ScopedBinding b(GlobalEventSystem::Bind(TumotaEvent::MyRankDataChange, [&](int t) { my_events.push_back(t); }));
  SCCommonMyRankData mine;
  mine.set_type(13);
  mine.set_my_rank(2);
  mine.set_my_score(880);
  h.Push(mine);
  h.Step(2);
  EXPECT_EQ(my_events, std::vector<int>{13});
  EXPECT_TRUE(rank_events.empty());
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(13).my_rank, 2);
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(13).my_score, 880);
  EXPECT_EQ(TumotaData::Instance->GetRankDataByType(13).size(), 1u) << "the list stays";
  EXPECT_EQ(TumotaData::Instance->GetMyRankDataByType(5).my_rank, 0) << "other types untouched";
}

}  // namespace
