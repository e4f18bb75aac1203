/*
 * Opens the ranking window on a chosen tab, plays server answers into it and checks what the pages
 * draw, select and request. An answer goes into the model, the page redraws its list from there,
 * and selecting a row may send an inspection request, so the tests count requests as well as read
 * widgets. List cells, selections and wing pieces are numbered from 1. Coming back to a tab, or
 * reopening a released window, is expected to work from the model without a new answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse.pb.h"
#include "config/named_tables.h"
#include "game/browse/browse_ctrl.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/rankinglist/pages/rank_pages.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/rankinglist/ranking_list_view.h"
#include "game/rankinglist/ranking_render.h"
#include "game/rune/rune_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "rankinglist.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using RANKING_TYPE::RANKING_TYPE_HONOR;
using RANKING_TYPE::RANKING_TYPE_SWING;
using RANKING_TYPE::RANKING_TYPE_WARRIOR_LV;

struct Row {
  int position;
  std::string name;
  int vip = 0;
  // Absent and 0 are different: without a value Answer leaves the message field unset, which the
  // wing ranking shows in its own way.
  std::optional<std::int64_t> value = std::nullopt;
  int wing_level = 0;
  std::int64_t wing_equip = 0;
};

class RankingListViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ASSERT_NE(RankingListCtrl::Instance, nullptr);
  }
  void Answer(int type, int page, const std::vector<Row>& rows) {
    SCReturnRankinglistData msg;
    msg.set_rankinglist_type(type);
    msg.set_rankinglist_page(page);
    for (const Row& r : rows) {
      RankRow* w = msg.add_rankinglist_list();
      w->set_position(r.position);
      // Row 1 becomes role 501 and row 2 role 502; the inspection tests rely on these ids.
      w->set_role_id(500 + r.position);
      w->set_role_name(r.name);
      w->set_role_vip(r.vip);
      w->set_rankinglist_type(type);
      if (r.value) w->set_ranking_value(*r.value);
      w->set_wing_level(r.wing_level);
      w->set_wing_equip(r.wing_equip);
    }
    h.Push(msg);
    h.Step();
  }
  void MyRank(int rank) {
    SCReturnMyRankinglistData msg;
    msg.set_rankinglist_type(RANKING_TYPE_WARRIOR_LV);
    msg.set_myself_ranking(rank);
    h.Push(msg);
    h.Step();
  }
  RankingListView* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::RankingList, tab));
    // The window is fetched only after these frames, and the requests a tab sends on being shown
    // are counted after them as well.
    h.Step(5);
    return h.Window<RankingListView>(ViewName::RankingList);
  }
  // Gives null for a null view and for a tab whose page has another class, so a caller may assert
  // on this one pointer alone.
  template <class P>
  P* Page(RankingListView* v, int tab) {
    return v ? dynamic_cast<P*>(v->GetPage(tab)) : nullptr;
  }
  // Null at any stage, be it page, list or cell class, comes back as null; i counts from 1.
  static RankingRender* Cell(RankListPage* page, int i) {
    return page && page->GetList() ? dynamic_cast<RankingRender*>(page->GetList()->GetItemAt(i)) : nullptr;
  }
  std::size_t Asked(int type) {
    std::size_t n = 0;
    // The comparison is a bool, so each request of the type adds 1 and the others add 0.
    for (const auto& req : h.Sent<CSRankingListDataReq>()) n += req.rankinglist_type() == type;
    return n;
  }
};

TEST_F(RankingListViewTest, RowsShowMedalsNamesMarksAndValuesAndEmptyRowsStayBare) {
  RankingListView* v = Open(TabIndex::rank_battle);
  ASSERT_NE(v, nullptr);
  auto* page = Page<RankBattlePage>(v, TabIndex::rank_battle);
  ASSERT_NE(page, nullptr);
  // Only two rows are sent; the model pads them to ten, which gives the count below and the bare
  // cells 3 to 10.
  Answer(RANKING_TYPE_WARRIOR_LV, 1, {{1, "s1.甲", 1, 900}, {2, "s1.乙", 2, 800}});
  ASSERT_EQ(page->GetList()->GetCount(), 10);
  RankingRender* first = Cell(page, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "ranking_row_1");
  ASSERT_NE(first->GetMedal(), nullptr);
  EXPECT_TRUE(first->GetMedal()->IsVisible());
  EXPECT_EQ(first->GetNameText()->GetString(), "s1.甲");
  EXPECT_EQ(first->GetValueText()->GetString(), "900");
  EXPECT_EQ(first->GetVipImage()->GetPath(), "res/xui/rankinglist/ranking_mark_3.png");
  EXPECT_EQ(first->GetNameText()->GetTextColor(), (engine::Color3B{0xff, 0xec, 0x85}));
  for (int i = 3; i <= 10; ++i) {
    RankingRender* cell = Cell(page, i);
    ASSERT_NE(cell, nullptr) << i;
    // A cell that has no medal at all and one whose medal is hidden both satisfy this.
    EXPECT_EQ(cell->GetMedal() && cell->GetMedal()->IsVisible(), false) << i;
    EXPECT_FALSE(cell->GetRankText()->IsVisible()) << i;
    EXPECT_EQ(cell->GetNameText()->GetString(), "") << i;
    EXPECT_FALSE(cell->GetVipImage()->IsVisible()) << i;
    EXPECT_EQ(cell->GetValueText()->GetString(), "") << i;
  }

  struct Case {
    int vip;
    std::string mark;
  };
  // Marks run against the VIP level: 1 gives mark 3, 2 and 3 give mark 2, 4 and 9 give mark 1.
  // Level 0 has no mark, hence the empty name.
  for (const Case& c : {Case{1, "ranking_mark_3"}, Case{2, "ranking_mark_2"}, Case{3, "ranking_mark_2"},
                        Case{4, "ranking_mark_1"}, Case{9, "ranking_mark_1"}, Case{0, ""}})
    EXPECT_EQ(RankingRender::VipMark(c.vip), c.mark) << c.vip;

  // Position 11 lies behind the padded ten. It shows its rank as a number, and its name has a
  // different colour from that of row 1.
  Answer(RANKING_TYPE_WARRIOR_LV, 2, {{11, "s1.丙", 0, 100}});
  RankingRender* eleventh = Cell(page, 11);
  ASSERT_NE(eleventh, nullptr);
  EXPECT_EQ(eleventh->GetRankText()->GetString(), "11");
  EXPECT_TRUE(eleventh->GetRankText()->IsVisible());
  EXPECT_EQ(eleventh->GetNameText()->GetTextColor(), (engine::Color3B{0xfe, 0xff, 0xe6}));
}

TEST_F(RankingListViewTest, ValuesFollowTheRankingType) {
  // The honour names come from the shipped ladder: 600 points reach the second threshold (400),
  // the ladder's bronze second star; the last threshold is the top grade.
  auto row = [](int type, int position, std::optional<std::int64_t> value, int wing_level = 0) {
    RankingRow r;
    r.rankinglist_type = type;
    r.position = position;
    r.ranking_value = value;
    r.wing_level = wing_level;
    r.role_name = "x";
    return r;
  };
  struct Case {
    RankingRow row;
    std::string text;
  };
  // A score far above the ladder yields its last entry, whose name the cases below reuse instead
  // of spelling it out.
  const std::optional<RoleData::GloryRule> top = RoleData::GetActorGloryRule(1'000'000'000);
  ASSERT_TRUE(top);
  EXPECT_GE(top->grade, 5);
  EXPECT_EQ(top->next_value, 0) << "nothing above the top";
  const std::string top_name = top->name;
  // Searching backwards from index 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(top_name.rfind("王者", 0), 0u) << top_name;
  // At the top honour grade the position matters as well as the score: with 1'000'000'000 points
  // row 11 shows the ladder's own name, but row 10 shows GloryRuleName2. Lower down it does not,
  // as 600 points read the same in rows 10 and 11. 100 points are the first threshold, so 99 gives
  // an empty text.
  const std::vector<Case> cases = {
      {row(RANKING_TYPE_HONOR, 11, 600), "青铜2星"},
      {row(RANKING_TYPE_HONOR, 10, 600), "青铜2星"},
      {row(RANKING_TYPE_HONOR, 3, 100), "青铜1星"},
      {row(RANKING_TYPE_HONOR, 3, 99), ""},
      {row(RANKING_TYPE_HONOR, 11, 1'000'000'000), top_name},
      {row(RANKING_TYPE_HONOR, 10, 1'000'000'000), Language::Text("Role", "GloryRuleName2")},
      {row(RANKING_TYPE_SWING, 2, std::nullopt, 7), Language::Text("RankingList", "Wu")},
      {row(RANKING_TYPE_SWING, 2, 1, 7), "7" + Language::Text("RankingList", "Suffix")},
      {row(RANKING_TYPE::RANKING_TYPE_MERITORIOUS, 1, 2), "伍长"},
      {row(RANKING_TYPE::RANKING_TYPE_MERITORIOUS, 1, 99), ""},
      {row(RANKING_TYPE::RANKING_TYPE_LEVEL, 1, 80), "80"},
  };
  // A wing row shows its level, not its value: level 7 with value 1 reads 7 and the suffix, while
  // without a value it reads as none, whatever the level. A merit value with no title, such as 99,
  // gives an empty text, and the level ranking prints the number as it is.
  for (const Case& c : cases)
    EXPECT_EQ(RankingRender::ValueText(c.row), c.text) << c.row.rankinglist_type << " at " << c.row.position;
}

TEST_F(RankingListViewTest, TheBattleTabShownAgainWithinTheHoldAsksOnlyItsOwnRankAndReselectsRowOne) {
  RankingListView* v = Open(TabIndex::rank_battle);
  ASSERT_NE(v, nullptr);
  auto* page = Page<RankBattlePage>(v, TabIndex::rank_battle);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Asked(RANKING_TYPE_WARRIOR_LV), 1u);
  EXPECT_EQ(h.Sent<CSMyselfRankingListDataReq>().size(), 1u);
  Answer(RANKING_TYPE_WARRIOR_LV, 1, {{1, "s1.甲"}, {2, "s1.乙"}});
  // Nothing has been clicked yet: the answer itself selects row 1, and that selection sends the
  // inspection checked next.
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 1);
  auto inspected = h.Sent<CSGetOutLinePlayerInfo>();
  ASSERT_EQ(inspected.size(), 1u) << "row 1 is inspected by itself";
  EXPECT_EQ(inspected[0].role_name(), "s1.甲");
  EXPECT_EQ(inspected[0].role_id(), 501);

  ASSERT_TRUE(h.Click(Cell(page, 2)));
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 2);
  EXPECT_EQ(h.Sent<CSGetOutLinePlayerInfo>().size(), 2u);
  SCOutlineRoleEquipList answer;
  answer.mutable_vo()->set_name("s1.乙");
  auto* id = answer.mutable_vo()->add_attrs();
  // The id 502 is the one Answer gave to row 2, so the reply fits the row just clicked.
  id->set_key(OBJ_ATTR::ENTITY_ID);
  id->set_value(502);
  h.Push(answer);
  h.Step();
  EXPECT_EQ(RuneCtrl::Instance->GetOtherRole().role_id, 502);
  EXPECT_EQ(RuneCtrl::Instance->GetOtherRole().name, "s1.乙");

  // Taken before the tab is left, as the baseline for the return. Only a few frames pass until
  // then, well inside the ten-second hold; the own-rank request has no such hold and goes out each
  // time a list tab is shown.
  const std::size_t chained = Asked(RANKING_TYPE_WARRIOR_LV);
  EXPECT_EQ(chained, 2u) << "page 1, and page 2 chained";
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_level));
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_battle));
  h.Step(3);
  EXPECT_EQ(Asked(RANKING_TYPE_WARRIOR_LV), chained) << "held back: redrawn from the model";
  EXPECT_EQ(h.Sent<CSMyselfRankingListDataReq>().size(), 3u) << "battle, level, battle";
  // The click had left row 2 selected, so 1 here means that showing the tab selected anew.
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 1);
}

TEST_F(RankingListViewTest, TheWingTabSelectsOncePerLoadAndDecodesThePieces) {
  RankingListView* v = Open(TabIndex::rank_wing);
  ASSERT_NE(v, nullptr);
  auto* page = Page<RankWingPage>(v, TabIndex::rank_wing);
  ASSERT_NE(page, nullptr);
  // The table has to be in place before the answer, because the answer selects row 1 and that
  // looks up the wing model. The entry with the text "6" comes first on purpose: a lookup that
  // turned text into numbers would stop there and give model 1.
  NamedTables::Set("WingLevelCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                       R"([{"level": "6", "appearance": 1}, {"level": 6, "appearance": 9006}])")));
  // One byte per piece with piece 1 lowest: steps 3, 0, 5 and 1 make 0x01050003. In the second row
  // 0x0202 puts pieces 1 and 2 at step 2 and the other two at 0.
  const std::int64_t packed = 3 | (0 << 8) | (5 << 16) | (1 << 24);
  Answer(RANKING_TYPE_SWING, 1, {{1, "s1.翼", 0, 1, 6, packed}, {2, "s1.羽", 0, 1, 2, 0x0202}});
  NamedTables::Set("WingLevelCfg", nullptr);
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 1);
  ASSERT_NE(page->GetModel(), nullptr);
  EXPECT_EQ(page->GetModel()->GetModelId(), 9006) << "the row whose level is a number";
  EXPECT_TRUE(h.Sent<CSGetOutLinePlayerInfo>().empty()) << "the wing page inspects nobody";
  const std::vector<int> want{3, 0, 5, 1};
  for (int i = 1; i <= 4; ++i) {
    WingEquipCell* cell = page->GetEquipCell(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->GetDataAs<WingEquipCellData>()->step_index, want[static_cast<std::size_t>(i - 1)]) << i;
  }
  ASSERT_TRUE(h.Click(page->GetEquipCell(2)));
  EXPECT_FALSE(TipsCtrl::Instance->GetWingEqpTip()) << "a piece at step 0 opens nothing";
  ASSERT_TRUE(h.Click(page->GetEquipCell(1)));
  ASSERT_TRUE(TipsCtrl::Instance->GetWingEqpTip());
  EXPECT_EQ(TipsCtrl::Instance->GetWingEqpTip()->type, 1);
  // The tip counts steps from 0 while the packed byte uses 0 for no step, so the cell's 3 becomes
  // 2 here.
  EXPECT_EQ(TipsCtrl::Instance->GetWingEqpTip()->step_index, 2);

  ASSERT_TRUE(h.Click(Cell(page, 2)));
  EXPECT_EQ(page->GetEquipCell(1)->GetDataAs<WingEquipCellData>()->step_index, 2);
  // Leaving and returning keeps row 2 and its pieces, unlike the battle page, which goes back to
  // row 1.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_level));
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::RankingList, TabIndex::rank_wing));
  h.Step(3);
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 2) << "no reselection before a release";
  EXPECT_EQ(page->GetEquipCell(1)->GetDataAs<WingEquipCellData>()->step_index, 2);
}

TEST_F(RankingListViewTest, TheOwnRankShowsTheNotRankedTextForZero) {
  RankingListView* v = Open(TabIndex::rank_battle);
  // The view is not asserted by itself: Page turns a null view into a null page, which the next
  // check catches.
  auto* page = Page<RankBattlePage>(v, TabIndex::rank_battle);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetMyRankingText(), nullptr);
  // Rank 0 is not printed as a number but replaced by a language text.
  MyRank(0);
  EXPECT_EQ(page->GetMyRankingText()->GetString(), Language::Text("RankingList", "MyRanking"));
  MyRank(7);
  EXPECT_EQ(page->GetMyRankingText()->GetString(), "7");
}

TEST_F(RankingListViewTest, TheTabBarSwitchesTabsAndThePanelShowsOnlyOnListTabs) {
  RankingListView* v = Open(TabIndex::rank_top_man);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->GetTabbar(), nullptr);
  ASSERT_EQ(v->GetTabbar()->GetCount(), 6);
  // A missing language entry becomes "?", so the check fails instead of matching two empty titles.
  EXPECT_EQ(v->GetTabbar()->GetToggle(1)->GetTitleText(), Language::Get("RankingList", "TabGroup", 1).value_or("?"));
  // Toggles are addressed by the tab constants, so the order of the bar has to agree with the tab
  // indexes.
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::rank_honor)));
  h.Step(5);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::rank_honor);
  EXPECT_EQ(Asked(RANKING_TYPE_HONOR), 1u);
  ASSERT_NE(v->GetRoleInfoWidget(), nullptr);
  EXPECT_TRUE(v->GetRoleInfoWidget()->GetView()->IsVisible());
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::rank_wing)));
  h.Step(5);
  // The wing page is a list page too, but the shared role panel is hidden there.
  EXPECT_FALSE(v->GetRoleInfoWidget()->GetView()->IsVisible());
}

TEST_F(RankingListViewTest, TheTopManPageShowsTheFirstPlayersOnceTheirRecordsArrive) {
  RankingListView* v = Open(TabIndex::rank_top_man);
  auto* page = Page<RankTopManPage>(v, TabIndex::rank_top_man);
  ASSERT_NE(page, nullptr);
  // This tab needs two rankings at once and, unlike the list tabs, does not ask for the player's
  // own rank.
  EXPECT_EQ(Asked(RANKING_TYPE_WARRIOR_LV), 1u);
  EXPECT_EQ(Asked(RANKING_TYPE::RANKING_TYPE_MERITORIOUS), 1u);
  EXPECT_TRUE(h.Sent<CSMyselfRankingListDataReq>().empty());
  ASSERT_NE(page->GetNameText(1), nullptr);
  EXPECT_EQ(page->GetNameText(1)->GetString(), Language::Text("WangChengZhengBa", "NoPost"));

  Answer(RANKING_TYPE_WARRIOR_LV, 1, {{1, "s1.王"}});
  // The empty page 2 brings no new first player, yet it sends a second inspection because the
  // record of the first one is still out.
  Answer(RANKING_TYPE_WARRIOR_LV, 2, {});
  EXPECT_EQ(h.Sent<CSGetOutLinePlayerInfo>().size(), 2u) << "each page answer asks again until the record is in";
  SCOutlineRoleEquipList answer;
  answer.mutable_vo()->set_name("s1.王");
  auto* model = answer.mutable_vo()->add_attrs();
  model->set_key(OBJ_ATTR::ENTITY_MODEL_ID);
  model->set_value(0);
  h.Push(answer);
  h.Step();
  EXPECT_EQ(page->GetNameText(RankTopManPage::kBattleDisplay)->GetString(), "s1.王");
  // No merit answer was pushed, so only the battle display has a name.
  EXPECT_EQ(page->GetNameText(RankTopManPage::kMeritDisplay)->GetString(), "");
  // The chain on the server side goes on, but with the record in and shown a further page no
  // longer triggers an inspection.
  Answer(RANKING_TYPE_WARRIOR_LV, 3, {});
  EXPECT_EQ(h.Sent<CSGetOutLinePlayerInfo>().size(), 2u) << "shown: later answers ask nothing";
}

TEST_F(RankingListViewTest, ReleasingTheWindowForgetsTheOfflineRecords) {
  RankingListView* v = Open(TabIndex::rank_battle);
  ASSERT_NE(v, nullptr);
  Answer(RANKING_TYPE_WARRIOR_LV, 1, {{1, "s1.甲"}});
  // Selecting row 1 asked for the player's record, and the test leaves that unanswered, so one
  // entry stays pending.
  EXPECT_EQ(BrowseCtrl::Instance->PendingOffline(), 1u);
  ViewManager::Instance->Close(ViewName::RankingList);
  // Closing alone does not release the window; the clock has to pass its release delay. The delay
  // is read from v before time moves on, and v is assigned again by the next Open before it is
  // used.
  h.Advance(v->release_delay_time + 1);
  EXPECT_EQ(BrowseCtrl::Instance->PendingOffline(), 0u);
  // Shown again, the page is set up anew and selects row 1 from the model.
  v = Open(TabIndex::rank_battle);
  auto* page = Page<RankBattlePage>(v, TabIndex::rank_battle);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetList(), nullptr);
  // No answer is pushed after reopening: one sent row and nine placeholders come from the model,
  // which outlives the window.
  EXPECT_EQ(page->GetList()->GetCount(), 10);
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 1);
}

}  // namespace
