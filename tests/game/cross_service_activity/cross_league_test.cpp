// The cross league: the red dots, the stored answers, the result window's outcome and count,
// the score pages and the bracket.
#include <gtest/gtest.h>

#include "arena.pb.h"
#include "cross_league.pb.h"
#include "engine/widgets.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_ctrl.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_views.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "support/in_game_test.h"

namespace {

class CrossLeagueTest : public InGameTest {
 protected:
  CrossLeagueData& data() { return *CrossLeagueData::Instance; }
  int Dot(std::string_view name) {
    RemindManager::Instance->DoRemind(name);
    return RemindManager::Instance->GetRemind(name);
  }
  void Main(int area, int area_rank, int rank_state, int jifen_state, int jifen_rank = 0, int show = 1) {
    CSCrossServerLeagueMainInfoBack msg;
    auto* m = msg.mutable_maininfo();
    m->set_myarea(area);
    m->set_myarearank(area_rank);
    m->set_myrankgetstate(rank_state);
    m->set_myjifengetstate(jifen_state);
    m->set_myjifenrank(jifen_rank);
    m->set_showbtnstate(show);
    h.Push(msg);
    h.Step();
  }
  void Ranks(int type, int n) {
    CSCrossServerLeagueRankBack msg;
    msg.set_ranktype(type);
    for (int i = 1; i <= n; ++i) {
      auto* r = msg.add_ranklist();
      r->set_name("p" + std::to_string(i));
      r->set_score(1000 - i);
    }
    h.Push(msg);
    h.Step();
  }
};

TEST_F(CrossLeagueTest, TheDotsFollowTheTwoAwardStatesAndTheLoginAsks) {
  EXPECT_EQ(h.Sent<CSCrossServerLeagueReq>().size(), 1u) << "after the main-role info";
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 0);
  Main(2, 3, 2, 1);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 1);
  Main(2, 3, 1, 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 1);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 0);
  EXPECT_FALSE(CrossLeagueCtrl::Instance->GetRemindNum("Other"));
}

TEST_F(CrossLeagueTest, ARankAnswerKeepsToItsTypeAndAreasOutsideOneToThreeAreSkipped) {
  Ranks(1, 3);
  Ranks(2, 1);
  EXPECT_EQ(data().GetRankList(1).size(), 3u);
  EXPECT_EQ(data().GetRankList(2).size(), 1u);
  EXPECT_TRUE(data().GetRankList(5).empty());
  CSCrossServerLeagueAreaBack areas;
  auto* a = areas.add_arealist();
  a->set_area(4);
  a->add_entrants()->set_name("x");
  auto* b = areas.add_arealist();
  b->set_area(1);
  b->add_entrants()->set_name("y");
  h.Push(areas);
  h.Step();
  ASSERT_TRUE(data().GetAreaList());
  EXPECT_EQ(data().GetAreaList()->size(), 1u);
  EXPECT_EQ(data().GetAreaList()->count(1), 1u);
}

TEST_F(CrossLeagueTest, AMatchResultOpensTheResultWindowBeforeItsEventAndClosesAfterTenSeconds) {
  bool open_at_event = false;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueMatchResultBack, [&] {
    open_at_event = ViewManager::Instance->IsOpen(ViewName::CrossLeagueResultView);
  }));
  ViewManager::Instance->Open(ViewName::ArenaFightSceneView);
  CSCrossServerLeagueMatchResultBack msg;
  msg.mutable_matchinfo()->set_state(1);
  h.Push(msg);
  h.Step();
  EXPECT_TRUE(open_at_event);
  EXPECT_EQ(h.Sent<CSArenaFetchFightAwardsReq>().size(), 1u);
  auto* view = h.Window<CrossLeagueResultView>(ViewName::CrossLeagueResultView);
  ASSERT_NE(view, nullptr);
  h.Advance(1);
  h.Step(3);
  ASSERT_TRUE(view->IsLoaded());
  EXPECT_EQ(view->GetNode<engine::Text>("txt_btn_title")->GetString(), "确定(9)");
  EXPECT_EQ(view->GetNode<engine::Text>("text_jifen")->GetString(), "积分+30");
  h.Advance(8.5);
  EXPECT_TRUE(view->IsOpen()) << "still counting";
  h.Advance(0.6);
  EXPECT_FALSE(view->IsOpen()) << "closed at 10 s";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ArenaFightSceneView));
}

TEST_F(CrossLeagueTest, OutcomesScoresAndAreaNames) {
  const struct {
    int state, r;
    bool grey;
  } cases[] = {{1, 1, false}, {3, 2, false}, {2, 0, true}, {0, 0, true}};
  for (const auto& c : cases) {
    const CrossLeagueResultView::Outcome o = CrossLeagueResultView::OutcomeOf(c.state);
    EXPECT_EQ(o.r, c.r) << c.state;
    EXPECT_EQ(o.grey, c.grey) << c.state;
    EXPECT_EQ(o.title, "win_state_" + std::to_string(c.r)) << c.state;
  }
  EXPECT_EQ(CrossLeagueResultView::ScoreText({1, 0}), "积分+30");
  EXPECT_EQ(CrossLeagueResultView::ScoreText({1, 1}), "") << "a knockout adds no score";
  EXPECT_EQ(CrossLeagueResultView::ScoreText({9, 0}), "") << "no AddScore row";
  EXPECT_EQ(CrossLeagueView::AreaName(0), "暂无");
  EXPECT_EQ(CrossLeagueView::AreaName(4), "暂无");
  EXPECT_EQ(CrossLeagueView::AreaName(2), "地榜赛区");
  EXPECT_EQ(CrossLeagueView::ItemColour(0xff9c00), "ff9c00");
  EXPECT_EQ(CrossLeagueView::ItemColour(0x00ff), "0000ff");
}

TEST_F(CrossLeagueTest, ARankingOfTenFillsThreePagesWithNoPost) {
  Ranks(1, 10);
  const auto p1 = CrossLeagueJiFenView::Page(1);
  const auto p2 = CrossLeagueJiFenView::Page(2);
  const auto p3 = CrossLeagueJiFenView::Page(3);
  ASSERT_EQ(p1.size(), 8u);
  EXPECT_EQ(p1[7].name, "p8");
  EXPECT_EQ(p2[1].name, "p10");
  EXPECT_EQ(p2[2].name, "虚位以待");
  EXPECT_EQ(p2[2].score, 0);
  for (const auto& r : p3) EXPECT_EQ(r.name, "虚位以待");
}

TEST_F(CrossLeagueTest, AChampionInSeatSixLightsItsRunAndOddSeatsAreSkipped) {
  std::vector<CrossLeagueEntrantRecord> area = {
      {"王者", 6, 7}, {"亚军", 2, 3}, {"四强", 8, 1}, {"无座", 9, 7}, {"首轮", 1, 0}};
  const CrossLeagueMatchListView::Bracket b = CrossLeagueMatchListView::Draw(&area);
  EXPECT_EQ(b.texts.at("no1"), (std::pair<std::string, std::string>{"王者", "ffcb3e"}));
  EXPECT_EQ(b.texts.at("g_2_2").first, "王者");
  EXPECT_EQ(b.texts.at("g_4_3"), (std::pair<std::string, std::string>{"王者", "ffcb3e"}));
  EXPECT_EQ(b.texts.at("g_8_6").second, "ffcb3e");
  EXPECT_EQ(b.texts.at("g_2_1"), (std::pair<std::string, std::string>{"亚军", "636363"}));
  EXPECT_EQ(b.texts.at("g_4_4"), (std::pair<std::string, std::string>{"四强", "636363"}));
  EXPECT_EQ(b.texts.at("g_8_1"), (std::pair<std::string, std::string>{"首轮", "636363"}));
  EXPECT_EQ(b.texts.at("g_8_3").first, "虚位以待");
  EXPECT_EQ(b.lines, (std::set<std::string>{"line8_6", "line4_3", "line2_2", "line8_2", "line4_1", "line8_8"}));
  EXPECT_EQ(b.texts.size(), 15u) << "seat 9 adds no text";
  EXPECT_TRUE(CrossLeagueMatchListView::Draw(nullptr).lines.empty());
}

TEST_F(CrossLeagueTest, TheClaimButtonStandsOnThePlayersRowOfItsArea) {
  Main(2, 3, 1, 0);
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).shown) << "row 3 holds places 3-4";
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).enabled);
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(2, 1).shown);
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(1, 3).shown);
  EXPECT_TRUE(CrossLeagueAwardBtnCell::DotOf(2));
  EXPECT_FALSE(CrossLeagueAwardBtnCell::DotOf(1));
  Main(2, 3, 2, 0);
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).shown);
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(2, 3).enabled) << "claimed";
  EXPECT_FALSE(CrossLeagueAwardBtnCell::DotOf(2));
  EXPECT_EQ(CrossLeagueAwardCell::RankText(1, 1), "冠军");
  EXPECT_EQ(CrossLeagueAwardCell::RankText(1, 3), "第3-4名");
  EXPECT_EQ(CrossLeagueAwardCell::RankText(4, 1), "第1名");
}

TEST_F(CrossLeagueTest, EachClaimButtonAsksForItsOwnAward) {
  Main(2, 3, 1, 1, 1);
  ViewManager::Instance->Open(ViewName::CrossLeagueAwardView);
  auto* view = h.Window<CrossLeagueAwardView>(ViewName::CrossLeagueAwardView);
  ASSERT_NE(view, nullptr);
  h.Advance(1);
  h.Step(3);
  ASSERT_TRUE(view->IsLoaded());
  EXPECT_EQ(h.Sent<CSCrossServerLeagueMyAreaReq>().size(), 1u);
  CSCrossServerLeagueAreaBack areas;
  areas.add_arealist()->set_area(2);
  h.Push(areas);
  h.Step(2);
  ASSERT_TRUE(view->GetTabs() && view->GetList());
  const struct { int tab, row, type; } cases[] = {{2, 3, 2}, {4, 1, 1}};  // the area award, then the score award
  for (const auto& c : cases) {
    ASSERT_TRUE(h.Click(view->GetTabs()->GetItemAt(c.tab))) << c.tab;
    h.Step(2);
    ASSERT_EQ(view->GetPage(), c.tab);
    BaseRender* row = view->GetList()->GetItemAt(c.row);
    ASSERT_NE(row, nullptr) << c.tab;
    auto* btn = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn"));
    ASSERT_TRUE(btn && btn->IsVisible() && btn->IsEnabled()) << c.tab;
    ASSERT_TRUE(h.Click(btn));
    h.Step();
    const auto claims = h.Sent<CSCrossServerLeagueGetAward>();
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.back().type(), c.type) << c.tab;
  }
}

TEST_F(CrossLeagueTest, TheMainWindowFollowsEachStanding) {
  auto* view = h.Window<CrossLeagueView>(ViewName::CrossLeagueView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step(2);
  ASSERT_TRUE(view->IsLoaded());
  const struct {
    int area, area_rank, rank_state, jifen_state, show;
    const char* team;
    bool dot, bracket;
  } cases[] = {
      {0, 5, 0, 0, 0, "暂无", false, false},
      {2, 3, 1, 0, 2, "地榜赛区", true, true},
      {1, 1, 2, 1, 1, "天榜赛区", true, true},
      {1, 1, 2, 2, 0, "天榜赛区", false, false},
  };
  for (const auto& c : cases) {
    Main(c.area, c.area_rank, c.rank_state, c.jifen_state, 7, c.show);
    EXPECT_EQ(view->GetNode<engine::Text>("teamName")->GetString(), c.team) << c.area;
    EXPECT_EQ(view->GetNode<engine::Text>("teamRank")->GetString(), std::to_string(c.area_rank)) << c.area;
    EXPECT_EQ(view->GetNode<engine::Text>("myRank")->GetString(), "7");
    EXPECT_EQ(view->GetNode("tipsPic")->IsVisible(), c.dot) << c.rank_state << "/" << c.jifen_state;
    EXPECT_EQ(view->GetNode("btn_list")->IsVisible(), c.bracket) << c.show;
  }
  ASSERT_TRUE(h.Click(view->GetNode("btn_start")));
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossServerLeagueBeginMatch>().size(), 1u);
  EXPECT_FALSE(view->IsOpen());
}

}  // namespace
