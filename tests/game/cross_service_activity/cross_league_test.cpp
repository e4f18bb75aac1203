// The cross league: the red dots, the stored answers, the result window's outcome and count,
// the score pages and the bracket.
#include <gtest/gtest.h>

#include "arena.pb.h"
#include "cross_league.pb.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/list_view.h"
#include "game/common/remind_manager.h"
#include "game/common/tabbar.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_ctrl.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_views.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "support/in_game_test.h"

namespace {

// Plays the server for the cross league: a test pushes an answer message, steps the harness so it
// is handled, then reads the stored data, the open window or the requests that went out. The
// helpers build the two answers used most, the player's own standing and a ranking, and open
// windows that load asynchronously. Static functions such as Page, Draw and ClaimOf are checked on
// their own first, and later tests check the same rules through real nodes and clicks. Pushed data
// stays in CrossLeagueData, so a window opened afterwards can draw from it.
class CrossLeagueTest : public InGameTest {
 protected:
  CrossLeagueData& data() { return *CrossLeagueData::Instance; }
  // Runs the reminder before reading it, so the number returned reflects the data pushed just
  // before the call.
  int Dot(std::string_view name) {
    RemindManager::Instance->DoRemind(name);
    return RemindManager::Instance->GetRemind(name);
  }
  // Award states run 0 for nothing to claim, 1 for claimable and 2 for claimed, and the area
  // award's state comes before the score award's. Main(2, 3, 1, 0) is therefore a player placed
  // third in area 2 whose area award waits and who has no score award.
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
  // Opens an async window and waits for its load.
  template <class V>
  V* OpenLoaded(std::string_view name) {
    ViewManager::Instance->Open(name);
    auto* view = h.Window<V>(name);
    if (!view) return nullptr;
    h.Advance(1);
    h.Step(3);
    // A window that was not found and one that is still loading both give null, so the caller's
    // single null check covers the two cases.
    return view->IsLoaded() ? view : nullptr;
  }
  void Ranks(int type, int n) {
    CSCrossServerLeagueRankBack msg;
    msg.set_ranktype(type);
    // Names and scores follow the place: p1 has 999 and p2 has 998, so the list arrives sorted and
    // a name tells which place a row was taken from.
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
  // Nothing in the test comes before this check, so the one request went out while the fixture
  // entered the game.
  EXPECT_EQ(h.Sent<CSCrossServerLeagueReq>().size(), 1u) << "after the main-role info";
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 0);
  // State 2 on the area award gives no dot while state 1 on the score award gives one. The next
  // push turns this round, so a dot tied to the wrong state would fail.
  Main(2, 3, 2, 1);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 1);
  Main(2, 3, 1, 0);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward1), 1);
  EXPECT_EQ(Dot(RemindName::CrossLeagueAward2), 0);
  EXPECT_FALSE(CrossLeagueCtrl::Instance->GetRemindNum("Other"));
}

TEST_F(CrossLeagueTest, ARankAnswerKeepsToItsTypeAndAreasOutsideOneToThreeAreSkipped) {
  // The second answer must not replace the first: type 1 keeps its three rows after type 2 stores
  // one, and a type that was not answered gives an empty list.
  Ranks(1, 3);
  Ranks(2, 1);
  EXPECT_EQ(data().GetRankList(1).size(), 3u);
  EXPECT_EQ(data().GetRankList(2).size(), 1u);
  EXPECT_TRUE(data().GetRankList(5).empty());
  CSCrossServerLeagueAreaBack areas;
  auto* a = areas.add_arealist();
  // Area 4 comes first in the message, so the check also shows that skipping an area does not stop
  // the ones after it from being stored.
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
  // The flag is captured by reference, and b is declared after it and so destroyed first. It turns
  // true only if the window is already open when the event fires; opening it after the event would
  // leave the flag false.
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueMatchResultBack, [&] {
    open_at_event = ViewManager::Instance->IsOpen(ViewName::CrossLeagueResultView);
  }));
  ViewManager::Instance->Open(ViewName::ArenaFightSceneView);
  CSCrossServerLeagueMatchResultBack msg;
  // Only the state is set, so isfinal reads as 0 and the win counts as a score match, which is why
  // the score text below is +30 and not empty.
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
  // One second has already gone by, so this reaches about 9.5 s, short of the limit, and the next
  // 0.6 s passes it. The arena fight window opened at the start must be gone by then too.
  h.Advance(8.5);
  EXPECT_TRUE(view->IsOpen()) << "still counting";
  h.Advance(0.6);
  EXPECT_FALSE(view->IsOpen()) << "closed at 10 s";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ArenaFightSceneView));
}

TEST_F(CrossLeagueTest, OutcomesScoresAndAreaNames) {
  // State and picture number are not interchangeable: state 3 uses picture 2. States 2 and 0 share
  // the grey picture 0, so a state left at its default is drawn as a loss.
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
  // Numbers on either side of the range 1 to 3 give the same "none" text, so a player without an
  // area needs no separate case.
  EXPECT_EQ(CrossLeagueView::AreaName(0), "暂无");
  EXPECT_EQ(CrossLeagueView::AreaName(4), "暂无");
  EXPECT_EQ(CrossLeagueView::AreaName(2), "地榜赛区");
  EXPECT_EQ(CrossLeagueView::ItemColour(0xff9c00), "ff9c00");
  // The code is padded to six digits: 0x00ff is 255, which would print as ff without padding and
  // not name a full colour.
  EXPECT_EQ(CrossLeagueView::ItemColour(0x00ff), "0000ff");
}

TEST_F(CrossLeagueTest, ARankingOfTenFillsThreePagesWithNoPost) {
  // With eight rows to a page, place 10 is index 1 of page 2, since 8 + 2 = 10. Index 2 is place
  // 11, past the ranked players, so it is a filler with score 0, and page 3 has fillers only.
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
  // The fields are name, seat and state. The state gains one low bit for a round won: 0 is a
  // first-round loss, 1 reached the last four, 3 reached the final and 7 is the champion. Seat 9
  // lies outside the eight seats, and its state of 7 would compete for no1 if it were not skipped.
  std::vector<CrossLeagueEntrantRecord> area = {
      {"王者", 6, 7}, {"亚军", 2, 3}, {"四强", 8, 1}, {"无座", 9, 7}, {"首轮", 1, 0}};
  const CrossLeagueMatchListView::Bracket b = CrossLeagueMatchListView::Draw(&area);
  // A winner moves from seat s to (s + 1) / 2 in the next round, rounded down: seat 6 goes to
  // g_4_3, then g_2_2, then no1.
  EXPECT_EQ(b.texts.at("no1"), (std::pair<std::string, std::string>{"王者", "ffcb3e"}));
  EXPECT_EQ(b.texts.at("g_2_2").first, "王者");
  EXPECT_EQ(b.texts.at("g_4_3"), (std::pair<std::string, std::string>{"王者", "ffcb3e"}));
  EXPECT_EQ(b.texts.at("g_8_6").second, "ffcb3e");
  EXPECT_EQ(b.texts.at("g_2_1"), (std::pair<std::string, std::string>{"亚军", "636363"}));
  EXPECT_EQ(b.texts.at("g_4_4"), (std::pair<std::string, std::string>{"四强", "636363"}));
  EXPECT_EQ(b.texts.at("g_8_1"), (std::pair<std::string, std::string>{"首轮", "636363"}));
  EXPECT_EQ(b.texts.at("g_8_3").first, "虚位以待");
  // A line is lit for a match won and named after the place it leaves: three for the champion,
  // line8_2 and line4_1 for the finalist from seat 2, and line8_8 for seat 8. Seat 1 lost its
  // first match and lights none.
  EXPECT_EQ(b.lines, (std::set<std::string>{"line8_6", "line4_3", "line2_2", "line8_2", "line4_1", "line8_8"}));
  // Eight, four and two places plus the champion's make 15, so places nobody has reached are in
  // the map as well, with the filler text.
  EXPECT_EQ(b.texts.size(), 15u) << "seat 9 adds no text";
  EXPECT_TRUE(CrossLeagueMatchListView::Draw(nullptr).lines.empty());
}

TEST_F(CrossLeagueTest, TheClaimButtonStandsOnThePlayersRowOfItsArea) {
  Main(2, 3, 1, 0);
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).shown) << "row 3 holds places 3-4";
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).enabled);
  // The player's area with another row, or the player's row in another area, must not show the
  // button: both have to match.
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(2, 1).shown);
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(1, 3).shown);
  EXPECT_TRUE(CrossLeagueAwardBtnCell::DotOf(2));
  EXPECT_FALSE(CrossLeagueAwardBtnCell::DotOf(1));
  // Claiming changes only the state from 1 to 2. The button stays on its row but is disabled, and
  // the area's dot goes out.
  Main(2, 3, 2, 0);
  EXPECT_TRUE(CrossLeagueAwardCell::ClaimOf(2, 3).shown);
  EXPECT_FALSE(CrossLeagueAwardCell::ClaimOf(2, 3).enabled) << "claimed";
  EXPECT_FALSE(CrossLeagueAwardBtnCell::DotOf(2));
  EXPECT_EQ(CrossLeagueAwardCell::RankText(1, 1), "冠军");
  EXPECT_EQ(CrossLeagueAwardCell::RankText(1, 3), "第3-4名");
  // Page 4 holds the score award, where row 1 is a plain place number and not the champion's title
  // that an area page uses.
  EXPECT_EQ(CrossLeagueAwardCell::RankText(4, 1), "第1名");
}

TEST_F(CrossLeagueTest, EachClaimButtonAsksForItsOwnAward) {
  // Both awards are claimable at once. Place 3 in area 2 puts one button on row 3 of tab 2, and
  // score place 1 puts the other on row 1 of tab 4.
  Main(2, 3, 1, 1, 1);
  auto* view = OpenLoaded<CrossLeagueAwardView>(ViewName::CrossLeagueAwardView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(h.Sent<CSCrossServerLeagueMyAreaReq>().size(), 1u);
  CSCrossServerLeagueAreaBack areas;
  // The area is sent without entrants, and its rows must still carry the claim button.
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
    // Requests add up over the loop, so the last one belongs to the click just made. The type is
    // not the tab number: tab 4 asks with type 1.
    EXPECT_EQ(claims.back().type(), c.type) << c.tab;
  }
}

TEST_F(CrossLeagueTest, TheMainWindowFollowsEachStanding) {
  auto* view = h.Window<CrossLeagueView>(ViewName::CrossLeagueView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step(2);
  ASSERT_TRUE(view->IsLoaded());
  // The dot needs either award in state 1: the second case has it from the area award, the third
  // from the score award, and the last, with both claimed, has none. The bracket button shows for
  // a show value of 1 or 2 and hides at 0.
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
    // The window stays open through the loop, so a push has to refresh nodes that still hold the
    // previous case's values.
    Main(c.area, c.area_rank, c.rank_state, c.jifen_state, 7, c.show);
    EXPECT_EQ(view->GetNode<engine::Text>("teamName")->GetString(), c.team) << c.area;
    EXPECT_EQ(view->GetNode<engine::Text>("teamRank")->GetString(), std::to_string(c.area_rank)) << c.area;
    EXPECT_EQ(view->GetNode<engine::Text>("myRank")->GetString(), "7");
    EXPECT_EQ(view->GetNode("tipsPic")->IsVisible(), c.dot) << c.rank_state << "/" << c.jifen_state;
    EXPECT_EQ(view->GetNode("btn_list")->IsVisible(), c.bracket) << c.show;
  }
  // The score and award buttons open their windows; help shows the rules.
  const std::pair<const char*, std::string_view> opens[] = {{"btn_jifen_rank", ViewName::CrossLeagueJiFenView},
                                                            {"btn_award", ViewName::CrossLeagueAwardView}};
  for (const auto& [button, window] : opens) {
    ASSERT_TRUE(h.Click(view->GetNode(button))) << button;
    h.Step(2);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(window)) << button;
    ViewManager::Instance->Close(window);
    h.Step(2);
  }
  ASSERT_NE(DescTip::Instance, nullptr);
  ASSERT_TRUE(h.Click(view->GetNode("btn_help")));
  h.Step();
  EXPECT_EQ(DescTip::Instance->GetTitle(), "跨服联赛");
  // If the language entry were missing, the fallback would be compared instead; the phrase looked
  // for next confirms that the tip holds real rules text.
  EXPECT_EQ(DescTip::Instance->GetContent(), Language::Get("CrossServerMatch", "help", 2).value_or("<none>"));
  EXPECT_NE(DescTip::Instance->GetContent().find("积分赛阶段"), std::string::npos);
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  DescTip::Instance->Close();
  h.Step(2);
  // The start button comes last because it closes the window that the earlier clicks need.
  ASSERT_TRUE(h.Click(view->GetNode("btn_start")));
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossServerLeagueBeginMatch>().size(), 1u);
  EXPECT_FALSE(view->IsOpen());
}

// The open result window: title, tip and grey by outcome; a score match adds its score and
// centred rewards, a knockout hides them.
TEST_F(CrossLeagueTest, TheResultWindowShowsEachOutcome) {
  // The knockout loss stands between two score matches, so the reward area has to be hidden for it
  // and shown again for the third case.
  const struct {
    int state, is_final;
    const char* title;
    const char* tip;
    bool grey, rewards;
    const char* score;
    int items;
  } cases[] = {
      {3, 0, "win_state_2.png", "恭喜你，晋级成功", false, true, "积分+20", 2},
      {2, 1, "win_state_0.png", "很遗憾，挑战失败了", true, false, "", 0},
      {1, 0, "win_state_1.png", "恭喜你，挑战胜利", false, true, "积分+30", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " final " << c.is_final);
    CSCrossServerLeagueMatchResultBack msg;
    msg.mutable_matchinfo()->set_state(c.state);
    msg.mutable_matchinfo()->set_isfinal(c.is_final);
    h.Push(msg);
    h.Step();
    auto* view = h.Window<CrossLeagueResultView>(ViewName::CrossLeagueResultView);
    ASSERT_NE(view, nullptr);
    // One second leaves time for the load and stays well under the ten after which the window
    // closes itself.
    h.Advance(1);
    h.Step(3);
    ASSERT_TRUE(view->IsLoaded());
    auto* title = view->GetNode<engine::ImageView>("img_title");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->GetPath().find(c.title), std::string::npos) << title->GetPath();
    EXPECT_EQ(view->GetNode<engine::Text>("txt_result_tip")->GetString(), c.tip);
    EXPECT_EQ(view->GetNode<engine::ImageView>("img_big_bg")->IsGrey(), c.grey);
    EXPECT_EQ(view->GetNode("showImg")->IsVisible(), c.rewards);
    EXPECT_EQ(view->GetNode<engine::Text>("text_jifen")->GetString(), c.score);
    if (c.rewards) {
      ListView* list = view->GetRewardList();
      ASSERT_TRUE(list && list->GetView());
      EXPECT_EQ(list->GetCount(), c.items);
      const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_league_reward");
      ASSERT_TRUE(area);
      // Two rewards take two cells and one gap of 10, while one reward takes a cell and no gap, so
      // the left edge that centres the list differs between the cases.
      const double width = BaseCell::kSize * c.items + 10 * (c.items - 1);
      EXPECT_DOUBLE_EQ(list->GetView()->GetPosition().x + width / 2, area->x + area->w / 2) << "centred";
    }
    view->Close();
    h.Step(2);
  }
}

}  // namespace

namespace {

constexpr engine::Color3B kPink{255, 55, 210};
// The same colour as the bracket's ffcb3e: ff is 255, cb is 203 and 3e is 62.
constexpr engine::Color3B kGoldText{255, 203, 62};

// The score window asks for the score ranking on opening; its second tab shows places 9 to 16.
TEST_F(CrossLeagueTest, TheScoreWindowAsksOnOpeningAndItsSecondTabShowsTheNextPlaces) {
  auto* view = OpenLoaded<CrossLeagueJiFenView>(ViewName::CrossLeagueJiFenView);
  ASSERT_NE(view, nullptr);
  const auto asked = h.Sent<CSCrossServerLeagueRankReq>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].type(), 1);
  Ranks(1, 10);
  h.Step();
  ASSERT_TRUE(view->GetTabs() && view->GetList());
  ASSERT_TRUE(h.Click(view->GetTabs()->GetItemAt(2)));
  h.Step(2);
  ASSERT_EQ(view->GetPage(), 2);
  // Looks the row up again at every call, so it reads the page now showing. A missing row or node
  // gives null, which is why the assertion below comes before any text is read.
  auto text = [&](int row, const char* name) {
    BaseRender* cell = view->GetList()->GetItemAt(row);
    return cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
  };
  ASSERT_TRUE(text(2, "rankNum") && text(2, "roleName") && text(3, "roleName") && text(3, "jifen"));
  // List rows count from 1, unlike the indices into Page: row 2 of the second page is place 8 + 2
  // = 10, and row 3 is place 11, which nobody holds.
  EXPECT_EQ(text(2, "rankNum")->GetString(), "10");
  EXPECT_EQ(text(2, "roleName")->GetString(), "p10");
  EXPECT_EQ(text(2, "roleName")->GetTextColor(), kPink) << "the second page's colour";
  EXPECT_EQ(text(3, "roleName")->GetString(), "虚位以待");
  EXPECT_EQ(text(3, "jifen")->GetString(), "0");
}

// An area's award page names the champion on row 1 and the other finalist on row 2.
TEST_F(CrossLeagueTest, TheAreaAwardRowsNameTheChampionAndTheFinalist) {
  Main(1, 5, 0, 0);
  auto* view = OpenLoaded<CrossLeagueAwardView>(ViewName::CrossLeagueAwardView);
  ASSERT_NE(view, nullptr);
  CSCrossServerLeagueAreaBack areas;
  auto* a = areas.add_arealist();
  a->set_area(1);
  // The champion is neither first in the list nor in seat 1, so the rows come out right only if
  // they go by state: 7 to row 1 and 3 to row 2.
  const std::pair<const char*, int> entrants[] = {{"亚军甲", 3}, {"冠军乙", 7}, {"四强丙", 1}};
  for (int i = 0; i < 3; ++i) {
    auto* e = a->add_entrants();
    e->set_name(entrants[i].first);
    e->set_srcindex(i + 1);
    e->set_state(entrants[i].second);
  }
  h.Push(areas);
  h.Step(2);
  ASSERT_EQ(view->GetPage(), 1);
  ASSERT_NE(view->GetList(), nullptr);
  // The entrant with state 1 reached the last four but is not named, so row 3 stays empty like row
  // 4.
  const char* names[] = {"冠军乙", "亚军甲", "", ""};
  for (int row = 1; row <= 4; ++row) {
    BaseRender* cell = view->GetList()->GetItemAt(row);
    ASSERT_NE(cell, nullptr) << row;
    auto* name = dynamic_cast<engine::Text*>(cell->FindDescendantByName("playName"));
    ASSERT_NE(name, nullptr) << row;
    EXPECT_EQ(name->GetString(), names[row - 1]) << row;
  }
}

// Each tab of the bracket window draws its own area's bracket.
TEST_F(CrossLeagueTest, EachBracketTabDrawsItsArea) {
  ViewManager::Instance->Open(ViewName::CrossLeagueMatchListView);
  h.Step(2);
  auto* view = h.Window<CrossLeagueMatchListView>(ViewName::CrossLeagueMatchListView);
  ASSERT_TRUE(view && view->IsLoaded());
  CSCrossServerLeagueAreaBack areas;
  const std::pair<int, const char*> champions[] = {{1, "天王"}, {2, "地王"}};
  for (const auto& [area, name] : champions) {
    auto* a = areas.add_arealist();
    a->set_area(area);
    auto* e = a->add_entrants();
    e->set_name(name);
    // Area 1's champion sits in seat 3 and area 2's in seat 5, so their first lines differ and a
    // leftover from the other tab can be noticed.
    e->set_srcindex(area * 2 + 1);
    e->set_state(7);
  }
  h.Push(areas);
  h.Step(2);
  auto text = [&](const char* n) { return view->GetNode<engine::Text>(n); };
  ASSERT_TRUE(text("no1") && text("g_8_3") && text("g_8_5"));
  EXPECT_EQ(text("no1")->GetString(), "天王") << "area 1 on the first tab";
  TabbarTwo* bar = view->GetTabbar().GetBar();
  ASSERT_NE(bar, nullptr);
  // The show index is ten times the tab position. Area 3 is not in the answer, so it shows the
  // filler in the plain colour. The first tab is clicked last because it is already showing at the
  // start, when a click on it would prove nothing.
  const struct {
    int position, index;
    const char* champion;
    engine::Color3B colour;
  } tabs[] = {
      {2, 20, "地王", kGoldText}, {3, 30, "虚位以待", engine::Color3B{254, 255, 230}}, {1, 10, "天王", kGoldText}};
  for (const auto& t : tabs) {
    ASSERT_TRUE(h.Click(bar->GetToggleByIndex(t.position))) << t.position;
    h.Step(2);
    EXPECT_EQ(view->GetShowIndex(), t.index);
    EXPECT_EQ(text("no1")->GetString(), t.champion) << t.index;
    EXPECT_EQ(text("no1")->GetTextColor(), t.colour) << t.index;
  }
  EXPECT_EQ(text("g_8_3")->GetString(), "天王");
  ASSERT_TRUE(h.Click(bar->GetToggleByIndex(2)));
  h.Step(2);
  EXPECT_EQ(text("g_8_5")->GetString(), "地王") << "area 2's champion in seat 5";
  EXPECT_TRUE(view->GetNode("line8_5")->IsVisible());
  EXPECT_FALSE(view->GetNode("line8_3")->IsVisible()) << "area 1's run is gone";
}

}  // namespace
