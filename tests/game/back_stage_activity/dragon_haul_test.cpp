// The dragon haul: the national page's bead exchange with its holding text and countdown, the
// NPC window's enter, ranking and mark, and the ranking window's placeholder rows, day and rank
// brackets, own line and claim state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "bag.pb.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "other.pb.h"
#include "scene.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// The item both exchanges in kHaulCfg consume. The page finds it through the configuration, so
// this value and the two consume entries must change together.
constexpr int kBead = 1002;
// Two exchanges, for 5 and for 20 beads, the second with two awards so that its gift list differs
// from the first. The tests also rely on btnTelep = 2, the id the go button must send.
constexpr const char* kHaulCfg =
    "{act_name = '舞龙', act_desc = '舞龙说明', end_time = 4102444800, config = {btnTelep = 2,"
    " awardShow = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1003, count = 2}},"
    " awardList = {{consume = {{type = 0, id = 1002, count = 5}}, awards = {{type = 0, id = 1001, count = 1}}},"
    " {consume = {{type = 0, id = 1002, count = 20}}, awards = {{type = 0, id = 1003, count = 1},"
    " {type = 0, id = 1001, count = 2}}}}}}";

// OpenPage serves the tests of the national page, OpenRank those of the ranking window. Day,
// Ranking and Mine push the server messages that the windows follow, each running its own steps,
// so a test can check right afterwards.
class DragonHaulTest : public BackStageTest {
 protected:
  NationalDayActsView* view() { return ctrl->GetNationalView(); }
  NatiBackStageDragonHaulPage* OpenPage(const std::string& cfg = kHaulCfg) {
    OpenActs({{ID::DRAGON_HAUL, 6}});
    Config(ID::DRAGON_HAUL, 6, cfg);
    // Clears the requests recorded while the act was being set up, before the window opens.
    Requests();
    view()->Open(ID::DRAGON_HAUL);
    h.Step(6);
    // EXPECT is used because ASSERT can't be used in a function that returns a value. Callers
    // check the returned page, which is null if the tab holds some other type.
    EXPECT_TRUE(view()->IsOpen());
    return dynamic_cast<NatiBackStageDragonHaulPage*>(view()->GetPage(ID::DRAGON_HAUL));
  }
  std::string Text(XuiBaseView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as not shown, the same as a hidden one.
  static bool Shown(XuiBaseView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // The date is fixed, so the code alone tells stacks apart. Each call within a test needs a new
  // one, as with 11, 12 and 13 below.
  void AddToBag(int item_id, std::uint32_t code, int num) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    SCAddOneItemToBag add;
    add.mutable_equip()->mutable_series()->set_date(7);
    add.mutable_equip()->mutable_series()->set_code(code);
    add.mutable_equip()->set_item_id(item_id);
    add.mutable_equip()->set_num(num);
    h.Push(add);
    h.Step(2);
  }
  void Day(int day) {
    SCOpenServerDays days;
    days.set_open_server_day(day);
    h.Push(days);
    h.Step(2);
  }
  // Damage falls with the place, 999 for the first and 998 for the second. The given name replaces
  // the first entry's name and no other, and n = 0 sends an empty ranking.
  void Ranking(int n, std::string first_name = "") {
    SCCrossDragonHaulRankInfo m;
    for (int i = 1; i <= n; ++i) {
      BsDragonHaulRank* r = m.add_rankarr();
      r->set_name(i == 1 && !first_name.empty() ? first_name : "龙" + std::to_string(i));
      r->set_hurt(1000 - i);
    }
    h.Push(m);
    h.Step();
  }
  // The player's own record. A gift state of 1 is the claimable one, and rank 0 means not ranked.
  void Mine(int state, int rank = 0, std::int64_t hurt = 0) {
    SCCrossDragonHaulMyAwardInfo m;
    m.mutable_myinfo()->set_giftstate(state);
    m.mutable_myinfo()->set_myrank(rank);
    m.mutable_myinfo()->set_myhurt(hurt);
    h.Push(m);
    h.Step();
  }
  DrgonHaulRankView* OpenRank() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::DrgonHaulRankView));
    h.Step(4);
    return h.Window<DrgonHaulRankView>(ViewName::DrgonHaulRankView);
  }
  // An award without an id shows up as 0 instead of being skipped, so the result keeps one number
  // per award.
  static std::vector<int> Ids(const std::vector<AwardRecord>& a) {
    std::vector<int> out;
    for (const AwardRecord& r : a) out.push_back(r.id.value_or(0));
    return out;
  }
};

TEST_F(DragonHaulTest, ThePageExchangesBeadsAndFollowsOnlyTheBeadItemInTheBag) {
  // The beads go into the bag before the page opens, so its first holding text must already read
  // 3.
  AddToBag(kBead, 11, 3);
  NatiBackStageDragonHaulPage* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetBeadId(), kBead);
  EXPECT_EQ(Text(view(), "txt_dragonhaul_cost1"), "消耗龙珠X5");
  EXPECT_EQ(Text(view(), "txt_dragonhaul_cost2"), "消耗龙珠X20");
  EXPECT_EQ(Text(view(), "txt_dragonhaul_have"), "拥有龙珠：3个");
  ASSERT_TRUE(page->GetAwardList());
  EXPECT_EQ(page->GetAwardList()->GetCount(), 2);
  // Gift lists are numbered from 1 like the exchanges, and the second exchange gives two items.
  EXPECT_EQ(page->GetGiftList(2)->GetCount(), 2);
  EXPECT_FALSE(Shown(view(), "layout_dragonhaul_panel"));
  EXPECT_FALSE(Text(view(), "pnati_dragon_haul_rest_time").empty());

  // Another item leaves the text as it stands (marked here); the bead item redraws the count.
  view()->GetNode<engine::Text>("txt_dragonhaul_have")->SetString("mark");
  AddToBag(1001, 12, 4);
  EXPECT_EQ(Text(view(), "txt_dragonhaul_have"), "mark");
  AddToBag(kBead, 13, 2);
  // The new stack adds to the old one, 3 + 2 = 5, so the text shows the sum over the stacks and
  // not the last one added.
  EXPECT_EQ(Text(view(), "txt_dragonhaul_have"), "拥有龙珠：5个");

  page->OnClickOperate(2);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].act_id(), ID::DRAGON_HAUL);
  EXPECT_EQ(sent[0].cmd_id(), 6);
  // The number of the exchange travels twice, as the award index and as the operation type.
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 2);

  page->OnOpenFullAward();
  EXPECT_TRUE(Shown(view(), "layout_dragonhaul_panel"));
  page->OnCloseFullAward();
  EXPECT_FALSE(Shown(view(), "layout_dragonhaul_panel"));
}

TEST_F(DragonHaulTest, ARunOutCountdownKeepsItsLastTextAndStopsAndAClosedActSendsNothing) {
  NatiBackStageDragonHaulPage* page = OpenPage();
  ASSERT_TRUE(page);
  // The text is remembered here because the page must go on showing it after the end has passed,
  // rather than blank it or count below zero.
  const std::string before = Text(view(), "pnati_dragon_haul_rest_time");
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(page->TimerRuns());
  // The configuration's end moves into the past: the text stays, the timer stops.
  Config(ID::DRAGON_HAUL, 6, "{act_name = '舞龙', end_time = 1, config = {awardList = {}}}");
  // Advances 2.2 seconds so that the running timer ticks against the new end time and stops
  // itself.
  h.Advance(2.2);
  EXPECT_FALSE(page->TimerRuns());
  EXPECT_EQ(Text(view(), "pnati_dragon_haul_rest_time"), before);
  Entry(OT::DEL_ACT, ID::DRAGON_HAUL, 6);
  Requests();
  // With the act removed the handler still runs, but it has no act to name and must send nothing.
  page->OnClickOperate(1);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(DragonHaulTest, TheNpcWindowAsksForTheOwnRecordMarksAClaimAndLeadsOn) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DragonHaulNpcView));
  h.Step(3);
  auto* npc = h.Window<DragonHaulNpcView>(ViewName::DragonHaulNpcView);
  ASSERT_TRUE(npc);
  // Opening the window asks for the player's record with type 0. The claim uses the same message
  // with type 1, so the type is what separates asking from claiming.
  const std::vector<CSCrossServerDragonHaulFetchReq> fetch = h.Sent<CSCrossServerDragonHaulFetchReq>();
  ASSERT_FALSE(fetch.empty());
  EXPECT_EQ(fetch.back().type(), 0);
  EXPECT_FALSE(Shown(npc, "img_dragonhaul_npc_remind"));
  EXPECT_EQ(Text(npc, "txt_dragonhaul_npc1"), Language::Text("CrossActivity", "DragonHaulNpcViewText1"));
  EXPECT_NE(Text(npc, "txt_dragonhaul_npc1"), "DragonHaulNpcViewText1") << "the text, not its key";
  // State 1 turns on both the window's mark and the reminder dot. State 2, already claimed, takes
  // the mark away again.
  Mine(1);
  EXPECT_TRUE(Shown(npc, "img_dragonhaul_npc_remind"));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossDragonHaul), 1);
  Mine(2);
  EXPECT_FALSE(Shown(npc, "img_dragonhaul_npc_remind"));

  // Other requests may have gone out before, so the test counts one more rather than exactly one.
  const std::size_t ranks_before = h.Sent<CSCrossServerDragonHaulRankReq>().size();
  npc->OnRank();
  h.Step(4);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DragonHaulNpcView));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::DrgonHaulRankView));
  EXPECT_EQ(h.Sent<CSCrossServerDragonHaulRankReq>().size(), ranks_before + 1);

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DragonHaulNpcView));
  h.Step(3);
  // Going on sends the enter request and closes the window, which was opened again because showing
  // the ranking had closed it.
  npc->OnGo();
  h.Step(2);
  EXPECT_EQ(h.Sent<CSCrossServerDragonHaulEnterReq>().size(), 1u);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DragonHaulNpcView));
}

TEST_F(DragonHaulTest, TheRankingFillsToTwentyWithPlaceholdersAndRewardsByDayAndRank) {
  // Rows are the larger of 20 and the number of entries: 0 and 5 are filled up to 20, while 25
  // stays 25 and is not cut.
  const struct { int entries, rows; } cases[] = {{0, 20}, {5, 20}, {25, 25}};
  Day(3);
  DrgonHaulRankView* v = OpenRank();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->GetGrid());
  for (const auto& c : cases) {
    // The first name holds a colour tag and a byte that is not valid UTF-8, so the row must
    // neither apply the tag nor pass the byte on.
    Ranking(c.entries, "{wordcolor;ff0000;x}\xff");
    GridScroll* g = v->GetGrid();
    ASSERT_EQ(g->GetCount(), c.rows) << c.entries;
    for (int i = 1; i <= c.rows; ++i) {
      // The pointer form of any_cast gives null on a wrong type instead of throwing, so the next
      // check can report it. Ranks count from 1 and the data list from 0.
      const auto* row = std::any_cast<DragonHaulRankRow>(&g->GetDataList()[static_cast<std::size_t>(i - 1)]);
      ASSERT_TRUE(row);
      if (i > c.entries) {
        EXPECT_EQ(row->user.name, "虚位以待") << i;
        EXPECT_EQ(row->user.hurt, 0) << i;
      }
      // Rank 20 still has awards and rank 21 has none. The placeholder rows up to 20 therefore
      // show rewards too, while entries 21 to 25 show a name without any.
      EXPECT_EQ(row->awards.empty(), i > 20) << "ranks past 20 have no bracket: " << i;
    }
  }
  // Names are made valid and shown as text in the row.
  auto* first = dynamic_cast<CrossServerDragonHaulRankCell*>(v->GetGrid()->GetItemAt(1));
  ASSERT_TRUE(first);
  auto* name = dynamic_cast<engine::Text*>(first->GetChildByName("txt_name"));
  ASSERT_TRUE(name);
  // The tag stays readable as plain text, and the bad byte has become U+FFFD, written here as its
  // three UTF-8 bytes.
  EXPECT_EQ(name->GetString(), "{wordcolor;ff0000;x}\xEF\xBF\xBD");
  auto* rank = dynamic_cast<engine::Text*>(first->GetChildByName("txt_rank"));
  EXPECT_EQ(rank->GetString(), "1");

  // Day 3 takes the first bracket, day 9 the second (twice the counts), day 0 the first again.
  const struct {
    // The ranks sit on the edges of the brackets: 3 is in the one with two awards, 10 in the next,
    // and 11 and 20 share the last. For rank 1 the first award's count goes from 3 on day 3 to 6
    // on day 9.
    int day, rank;
    std::vector<int> ids;
    int first_count;
  } rewards[] = {{3, 1, {1001, 1002, 1003}, 3}, {3, 3, {1001, 1002}, 2}, {3, 10, {1001, 1003}, 1}, {3, 11, {1002}, 1},
                 {9, 1, {1001, 1002, 1003}, 6}, {0, 20, {1002}, 1}};
  for (const auto& r : rewards) {
    Day(r.day);
    Ranking(0);
    const std::vector<AwardRecord> got = v->GetShowAward(r.rank);
    EXPECT_EQ(Ids(got), r.ids) << r.day << "/" << r.rank;
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().count.value_or(0), r.first_count) << r.day << "/" << r.rank;
  }
  // The brackets run from rank 1 to rank 20, and a rank on either side gives an empty list rather
  // than the nearest bracket.
  EXPECT_TRUE(v->GetShowAward(21).empty());
  EXPECT_TRUE(v->GetShowAward(0).empty());
}

TEST_F(DragonHaulTest, TheOwnLineAndTheClaimFollowTheRankAndTheGiftState) {
  Day(3);
  DrgonHaulRankView* v = OpenRank();
  ASSERT_TRUE(v);
  // An unranked player still sees the damage dealt, 77, but gets the not-ranked text and no reward
  // cells.
  Mine(0, 0, 77);
  EXPECT_EQ(Text(v, "txt_dragonhaul_myrank"), "未上榜");
  EXPECT_EQ(Text(v, "txt_dragonhaul_myhurt"), "77");
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(v->GetOwnCell(i)->IsVisible()) << i;
  Mine(0, 2, 900);
  EXPECT_EQ(Text(v, "txt_dragonhaul_myrank"), "2");
  EXPECT_TRUE(v->GetOwnCell(2)->IsVisible()) << "ranks 2-3: two rewards";
  EXPECT_FALSE(v->GetOwnCell(3)->IsVisible());

  // State 0 shows the button disabled, 1 enables it, 2 swaps it for the claimed mark, and 3 shows
  // neither.
  const struct {
    int state;
    bool button, enabled, mark;
  } states[] = {{0, true, false, false}, {1, true, true, false}, {2, false, false, true}, {3, false, false, false}};
  for (const auto& s : states) {
    Mine(s.state, 2);
    auto* btn = v->GetNode<engine::Button>("btn_dragonhaul_get");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsVisible(), s.button) << s.state;
    // Whether a hidden button is enabled doesn't matter, so it is checked only where the button
    // shows.
    if (s.button) {
      EXPECT_EQ(btn->IsEnabled(), s.enabled) << s.state;
    }
    EXPECT_EQ(Shown(v, "img_dragonhaul_got"), s.mark) << s.state;
    // The dot follows the claimable state alone, and the loop also shows it going out again when
    // state 2 comes after state 1.
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossDragonHaul), s.state == 1 ? 1 : 0) << s.state;
  }
  const std::size_t before = h.Sent<CSCrossServerDragonHaulFetchReq>().size();
  v->OnClickGetBtn();
  const std::vector<CSCrossServerDragonHaulFetchReq> sent = h.Sent<CSCrossServerDragonHaulFetchReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().type(), 1);
}

// Goes through the real buttons, so it also checks that each one is wired to its handler, which
// direct calls to the page would not show.
TEST_F(DragonHaulTest, ThePagesButtonsExchangeTeleportAndShowTheFullAwardsUntilATouchOutside) {
  ASSERT_TRUE(OpenPage());
  const struct {
    const char* button;
    int index;
  } beads[] = {{"btn_dragonhaul_bead1", 1}, {"btn_dragonhaul_bead2", 2}};
  for (const auto& b : beads) {
    ASSERT_TRUE(h.Click(b.button)) << b.button;
    // Reading the requests after every click keeps the two exchanges apart, so each must have sent
    // exactly one.
    const std::vector<CSBackStageActivityReq> sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << b.button;
    EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
    EXPECT_EQ(sent[0].award_index(), b.index);
    EXPECT_EQ(sent[0].oper_type(), b.index);
  }

  ASSERT_TRUE(h.Click("btn_dragonhaul_panel"));
  EXPECT_TRUE(Shown(view(), "layout_dragonhaul_panel"));
  ASSERT_TRUE(h.Click("btn_dragonhaul_panel_close"));
  EXPECT_FALSE(Shown(view(), "layout_dragonhaul_panel"));
  // Shown again, a touch anywhere outside the panel hides it.
  ASSERT_TRUE(h.Click("btn_dragonhaul_panel"));
  ASSERT_TRUE(Shown(view(), "layout_dragonhaul_panel"));
  // A point close to the screen's corner, outside the panel. The tap has to close the panel
  // without a press of its close button.
  h.TapAt({4, 4});
  EXPECT_FALSE(Shown(view(), "layout_dragonhaul_panel"));
  EXPECT_TRUE(Requests().empty());

  // The go button teleports by the configuration's entry and closes the national window.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click("btn_dragonhaul_go"));
  h.Step(3);
  const std::vector<CSCommonSwitchTransmitScene> tele = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(tele.size(), before + 1);
  // The id 2 is btnTelep from kHaulCfg.
  EXPECT_EQ(tele.back().tele_id(), 2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::NationalDayActs));
}

// Presses the windows' own buttons for closing, ranking, claiming and entering, and opens the NPC
// window anew whenever a button has closed it.
TEST_F(DragonHaulTest, TheNpcAndRankingWindowsButtonsLeadOnClaimAndClose) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DragonHaulNpcView));
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_dragonhaul_npc_close"));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DragonHaulNpcView));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DragonHaulNpcView));
  h.Step(3);
  const std::size_t ranks = h.Sent<CSCrossServerDragonHaulRankReq>().size();
  ASSERT_TRUE(h.Click("btn_dragonhaul_npc_rank"));
  h.Step(4);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DragonHaulNpcView));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::DrgonHaulRankView));
  EXPECT_EQ(h.Sent<CSCrossServerDragonHaulRankReq>().size(), ranks + 1);

  // The claim button is enabled in state 1 alone, so this record has to arrive before the click.
  Mine(1, 2);
  const std::size_t fetches = h.Sent<CSCrossServerDragonHaulFetchReq>().size();
  ASSERT_TRUE(h.Click("btn_dragonhaul_get"));
  const std::vector<CSCrossServerDragonHaulFetchReq> sent = h.Sent<CSCrossServerDragonHaulFetchReq>();
  ASSERT_EQ(sent.size(), fetches + 1);
  EXPECT_EQ(sent.back().type(), 1);
  ASSERT_TRUE(h.Click("btn_dragonhaul_rank_close"));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DrgonHaulRankView));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DragonHaulNpcView));
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_dragonhaul_npc_go"));
  h.Step(2);
  // Nothing earlier in this test enters, so the total must be exactly one.
  EXPECT_EQ(h.Sent<CSCrossServerDragonHaulEnterReq>().size(), 1u);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::DragonHaulNpcView));
}

}  // namespace
