// The violent challenge: the login's order, the standing's completion, the red dot, the later
// crystal row, the rank positions and the main window's enter.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/named_tables.h"
#include "net/protocol_pool.h"
#include "cross_violent_challenge.pb.h"
#include "engine/widgets.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_views.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// Feeds standings and rankings to the violent challenge as server messages and checks the stored
// data, the red dot and the three windows' reactions. The fixture's game has logged in before a
// test body starts, so the login's requests are already among those sent. The player's rank and
// gift state come from one message, and they decide the dot, the marked reward row and the claim
// button together. Windows are opened after the data is set, then stepped so their lists exist.
class ViolentChallengeTest : public InGameTest {
 protected:
  CrossViolentChallengeData& data() { return *CrossViolentChallengeData::Instance; }
  // Runs the reminder's check first and then reads its result, so the value reflects the data of
  // this moment.
  int Dot() {
    RemindManager::Instance->DoRemind(RemindName::CrossViolentChallenge);
    return RemindManager::Instance->GetRemind(RemindName::CrossViolentChallenge);
  }
  // An empty optional leaves the field out of the message, which is not the same as sending 0: a
  // missing rank and a missing gift state are handled differently.
  void Mine(std::optional<int> rank, std::optional<int> gift, std::optional<int> score = std::nullopt) {
    SCCrossViolentChallengeMyInfo msg;
    if (rank) msg.mutable_myinfo()->set_myrank(*rank);
    if (gift) msg.mutable_myinfo()->set_giftstate(*gift);
    if (score) msg.mutable_myinfo()->set_myscore(*score);
    h.Push(msg);
    h.Step();
  }
  // Builds reward rows from first and last rank with no rewards, since only the ranges matter to
  // the positions.
  static std::vector<ViolentChallengeRewardRow> Bands(std::initializer_list<std::pair<int, int>> b) {
    std::vector<ViolentChallengeRewardRow> out;
    for (auto [lo, hi] : b) out.push_back({lo, hi, {}});
    return out;
  }
};

TEST_F(ViolentChallengeTest, TheLoginAsksTheStandingBeforeTheRanking) {
  const auto award = h.Sent<CSViolentChallengeRankAwardReq>();
  ASSERT_EQ(award.size(), 1u);
  EXPECT_EQ(award[0].type(), 0);
  ASSERT_EQ(h.Sent<CSViolentChallengeRankReq>().size(), 1u);
  // Each request was sent exactly once, so the first match of its id is its true place in the
  // order. A missing award request would be found at the end and fail the comparison.
  const std::vector<int> order = h.SentIds();
  const int award_id = ProtocolPool::Instance->Register<CSViolentChallengeRankAwardReq>();
  const int rank_id = ProtocolPool::Instance->Register<CSViolentChallengeRankReq>();
  EXPECT_LT(std::find(order.begin(), order.end(), award_id), std::find(order.begin(), order.end(), rank_id));
}

TEST_F(ViolentChallengeTest, TheStandingReadsZeroWithoutARankAndTheDotNeedsAGiftState) {
  EXPECT_EQ(data().GetMyInfo().myRank, 0);
  EXPECT_EQ(Dot(), 0);
  // Gift state and score are present but the rank is not, so the whole record is replaced by
  // zeros; the score of 500 is lost and no dot appears.
  Mine(std::nullopt, 1, 500);
  EXPECT_EQ(data().GetMyInfo().myRank, 0);
  EXPECT_EQ(data().GetMyInfo().myScore, 0) << "completed whole without myRank";
  EXPECT_EQ(Dot(), 0);
  // With a rank the record is kept as received. The missing gift state stays empty instead of
  // becoming 0, and the dot needs it to be 1.
  Mine(3, std::nullopt);
  EXPECT_EQ(data().GetMyInfo().myRank, 3);
  EXPECT_FALSE(data().GetMyInfo().giftState) << "a record with myRank is left as it came";
  EXPECT_EQ(Dot(), 0);
  Mine(3, 1);
  EXPECT_EQ(Dot(), 1);
}

TEST_F(ViolentChallengeTest, TheLaterCrystalRowWinsAndTheSceneIsTheTables) {
  ScopedNamedTable keep("CrossViolentChallengeCfg");
  // Item 7 stands in two crystal rows, with skills 70 and 71; the later row overwrites the
  // earlier.
  keep.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"sceneId": 300, "crystalSkill": [{"itemId": 7, "skill_id": 70}, {"itemId": 7, "skill_id": 71}]})")));
  // A new data object created after the table was replaced, so the lookup comes from these rows
  // and not from ones the running instance may have read before.
  CrossViolentChallengeData fresh;
  EXPECT_EQ(fresh.IsSkillItem(7), 71);
  EXPECT_FALSE(fresh.IsSkillItem(std::optional<int>{}));
  EXPECT_TRUE(CrossViolentChallengeCtrl::IsCrossViolentChallengeMap(300));
  EXPECT_FALSE(CrossViolentChallengeCtrl::IsCrossViolentChallengeMap(301));
}

TEST_F(ViolentChallengeTest, RankPositionsFollowTheBands) {
  // The first five bands give exactly 20 positions and 21-50 adds none. In the next check the band
  // 2-30 starts below 20 and counts in full: 1 + 29 = 30.
  EXPECT_EQ(
      CrossViolentChallengeRankView::Positions(Bands({{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 20}, {21, 50}})).size(),
      20u);
  EXPECT_EQ(CrossViolentChallengeRankView::Positions(Bands({{1, 1}, {2, 30}})).size(), 30u);
  EXPECT_TRUE(CrossViolentChallengeRankView::Positions(Bands({{5, 1}})).empty()) << "a reversed band adds nothing";
  EXPECT_EQ(CrossViolentChallengeRankView::Positions(Bands({{1, 2000000000}})).size(), 1000u) << "capped";
}

TEST_F(ViolentChallengeTest, EnterClosesOnlyWhileTheChallengeRuns) {
  auto* view = h.Window<CrossViolentChallengeView>(ViewName::CrossViolentChallengeView);
  ASSERT_NE(view, nullptr);
  // The request goes out in both rounds, hence two at the end; only state 1 of activity 9 also
  // closes the window.
  for (int state : {0, 1}) {
    CrossActivityData::Instance->SetActivityState({{9, state}});
    view->Open();
    h.Step();
    ASSERT_TRUE(h.Click(view->GetNode("btn_violent1")));
    h.Step();
    EXPECT_EQ(view->IsOpen(), state != 1) << state;
    // State 0 leaves the window open, so it is closed here for the next round to start alike.
    view->Close();
    h.Step();
  }
  EXPECT_EQ(h.Sent<CSEnterViolentChallengeReq>().size(), 2u);
}

TEST_F(ViolentChallengeTest, TheRulesButtonShowsTheChallengesHelp) {
  auto* view = h.Window<CrossViolentChallengeView>(ViewName::CrossViolentChallengeView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  ASSERT_TRUE(h.Click(view->GetNode("btn_violent_help")));
  h.Step();
  ASSERT_TRUE(DescTip::Instance);
  // A missing text turns into "?", which makes the comparison fail instead of reading an empty
  // optional.
  EXPECT_EQ(DescTip::Instance->GetContent(), Language::Get("CrossActivity", "ViolentChallengeHelp", 2).value_or("?"));
  EXPECT_EQ(DescTip::Instance->GetTitle(), Language::Text("CrossActivity", "ActivityDescTitle"));
}

TEST_F(ViolentChallengeTest, TheRewardTabsDotAndTheClaimFollowTheNextMyInfo) {
  // Gift state 0 is in place before the window opens, so the button starts visible but disabled.
  Mine(3, 0);
  auto* view = h.Window<CrossViolentChallengeRankView>(ViewName::CrossViolentChallengeRankView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step(2);
  ASSERT_TRUE(view->GetTabbar().GetBar());
  // Tabs count from 1: the rewards are tab 1, the ranking is tab 2.
  auto dot = [&](int tab) { return view->GetTabbar().GetBar()->GetToggleByIndex(tab)->GetRemind(); };
  // Looks the button up again on every call, because new standing data may refill the list and
  // leave an old pointer behind. Row 3 is the player's own, and a missing row gives null.
  auto claim = [&] {
    BaseRender* mine = view->GetAwardList() ? view->GetAwardList()->GetItemAt(3) : nullptr;
    return mine ? dynamic_cast<engine::Button*>(mine->FindDescendantByName("btn_1")) : nullptr;
  };
  EXPECT_FALSE(dot(1));
  ASSERT_NE(claim(), nullptr);
  EXPECT_TRUE(claim()->IsVisible());
  EXPECT_FALSE(claim()->IsEnabled()) << "nothing to claim yet";
  struct Case {
    int gift;
    bool dotted;
  };
  // Gift state 1 is ready to claim and 2 is already taken, so dot and button go on with the first
  // and off again with the second, with the window open all the time.
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    Mine(3, c.gift);
    h.Step();
    EXPECT_EQ(dot(1), c.dotted) << "gift state " << c.gift;
    EXPECT_FALSE(dot(2)) << "the ranking tab carries no dot";
    ASSERT_NE(claim(), nullptr);
    EXPECT_EQ(claim()->IsEnabled(), c.gift == 1) << "gift state " << c.gift;
  }
}

TEST_F(ViolentChallengeTest, TheRankWindowShowsTheClaimOnThePlayersBand) {
  Mine(3, 1);
  auto* view = h.Window<CrossViolentChallengeRankView>(ViewName::CrossViolentChallengeRankView);
  ASSERT_NE(view, nullptr);
  // The login has already sent both requests, so only the growth since this point belongs to the
  // window.
  const std::size_t ranks = h.Sent<CSViolentChallengeRankReq>().size();
  const std::size_t awards = h.Sent<CSViolentChallengeRankAwardReq>().size();
  view->Open();
  h.Step();
  // Opening asks for the ranking and the award standing (type 0) once each.
  EXPECT_EQ(h.Sent<CSViolentChallengeRankReq>().size(), ranks + 1);
  const auto award_reqs = h.Sent<CSViolentChallengeRankAwardReq>();
  ASSERT_EQ(award_reqs.size(), awards + 1);
  EXPECT_EQ(award_reqs.back().type(), 0);
  // The tabs stand in their pane.
  ASSERT_TRUE(view->GetTabbar().GetBar() && view->GetTabbar().GetBar()->GetView());
  EXPECT_EQ(view->GetTabbar().GetBar()->GetView()->GetParent(), view->GetNode("tab_pane"));
  ASSERT_NE(view->GetAwardList(), nullptr);
  const auto& rows = view->GetAwardList()->GetDataList();
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(std::any_cast<const ViolentChallengeAwardEntry&>(rows[i]).isSelf, i == 2) << i;
  view->GetTabbar().SelectTab(2);
}

TEST_F(ViolentChallengeTest, TheClaimAsksForTheRewardAndTheRankingTabFillsEveryPosition) {
  Mine(3, 1);
  auto* view = h.Window<CrossViolentChallengeRankView>(ViewName::CrossViolentChallengeRankView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  SCCrossViolentChallengeRankInfo ranked;
  ranked.set_type(1);
  for (const char* name : {"甲", "乙"}) {
    auto* r = ranked.add_rankarr();
    r->set_name(name);
    // The std::string makes this a comparison of the characters, not of two pointers.
    r->set_score(name == std::string("甲") ? 900 : 800);
  }
  h.Push(ranked);
  h.Step(2);
  ASSERT_NE(view->GetAwardList(), nullptr);
  BaseRender* mine = view->GetAwardList()->GetItemAt(3);
  BaseRender* other = view->GetAwardList()->GetItemAt(1);
  ASSERT_TRUE(mine && other);
  EXPECT_FALSE(other->FindDescendantByName("btn_1")->IsVisible());
  const std::size_t before = h.Sent<CSViolentChallengeRankAwardReq>().size();
  ASSERT_TRUE(h.Click(mine->FindDescendantByName("btn_1")));
  h.Step();
  const auto claims = h.Sent<CSViolentChallengeRankAwardReq>();
  ASSERT_EQ(claims.size(), before + 1);
  // The claim uses the same message as the question for the standing: type 1 claims, type 0 asks.
  EXPECT_EQ(claims.back().type(), 1);

  ASSERT_TRUE(view->GetTabbar().GetBar());
  ASSERT_TRUE(h.Click(view->GetTabbar().GetBar()->GetToggleByIndex(2)));
  h.Step(2);
  ASSERT_EQ(view->GetTab(), 2);
  EXPECT_TRUE(view->GetNode("myPane")->IsVisible());
  EXPECT_FALSE(view->GetNode("myPane2")->IsVisible());
  // Changing the tab empties the reward list and swaps the player's own pane, so the two tabs do
  // not show on top of each other.
  EXPECT_EQ(view->GetAwardList()->GetCount(), 0);
  const auto& lines = view->GetRankList()->GetDataList();
  ASSERT_EQ(lines.size(), 20u) << "bands 1, 2, 3, 4-10 and 11-20 of the shipped table";
  // Takes the position as the player sees it, from 1, and turns it into the list's index from 0.
  const auto line = [&](std::size_t p) { return std::any_cast<const ViolentChallengeRankLine&>(lines[p - 1]); };
  EXPECT_EQ(line(1).roleName, "甲");
  EXPECT_EQ(line(2).score, 800);
  // Only two players were sent, so position 3 is a filler with score 0. It is still marked as the
  // player's own, because the mark follows the rank from his standing and not the name in the
  // line.
  EXPECT_EQ(line(3).roleName, Language::Text("Common", "ZanWu"));
  EXPECT_EQ(line(3).score, 0);
  EXPECT_TRUE(line(3).isSelf);
  EXPECT_FALSE(line(1).isSelf);
  EXPECT_EQ(line(20).rankNum, 20);
}

}  // namespace
