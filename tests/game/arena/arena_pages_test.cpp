// The honour window's arena pages: fights left or buying, step title, stars, badge, boxes, the
// restoration time, and the ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/arena/item/arena_rank_item.h"
#include "game/arena/item/arena_title_render.h"
#include "game/arena/pages/arena_info_page.h"
#include "game/arena/pages/arena_rnak_page.h"
#include "game/common/alert.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/honor/honor_view.h"
#include "game/other/other_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Drives the honour window with pushed server records and reads back what its widgets show. Base
// sends a base record and steps once; Open opens the window at a tab and steps five times so that
// the page is built. A record pushed before Open tests the first fill, one pushed after it tests
// the refresh of a page that is already open. The lookup helpers search nodes by name and give a
// plain value for a missing one, so most checks need no null test of their own.
class ArenaPagesTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Fights left and purchases stay unset in the message when no value is given. A cd of 0 means
  // that no restoration is running.
  void Base(std::optional<int> rest, int level, int continuous = 0, std::optional<int> bought = std::nullopt,
            int cd = 0) {
    SCArenaBaseInfoIss m;
    auto* b = m.mutable_arena_base_info();
    if (rest) b->set_rest_cnt(*rest);
    if (bought) b->set_bought_cnt(*bought);
    b->set_level(level);
    b->set_continuous(continuous);
    b->set_cd(cd);
    h.Push(m);
    h.Step();
  }
  HonorView* Open(int tab = TabIndex::honor_arena) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and so only compiles in a void
    // function. A failed open therefore goes on, and callers check the pointer themselves.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Honor, tab));
    h.Step(5);
    return h.Window<HonorView>(ViewName::Honor);
  }
  // Gives null when the tab has no page or one of another type. Callers test v first, as in v &&
  // Info(v), since v is dereferenced here.
  ArenaInfoPage* Info(HonorView* v) { return dynamic_cast<ArenaInfoPage*>(v->GetPage(TabIndex::honor_arena)); }
  // A missing node reads as hidden, so a false result does not tell the two apart.
  bool Shown(HonorView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  std::string ImagePath(HonorView* v, const std::string& layout, const std::string& child) {
    engine::Node* l = v->GetNode(layout);
    auto* img = l ? dynamic_cast<engine::ImageView*>(l->GetChildByName(child)) : nullptr;
    return img ? img->GetPath() : "<none>";
  }
};

TEST_F(ArenaPagesTest, BeforeAnyRecordTheTitleStarsAndBadgeStayHidden) {
  HonorView* v = Open();
  ASSERT_TRUE(v && Info(v));
  // All four title cells exist from the start and are only hidden; they are dereferenced here
  // before any record has come.
  for (int step = 1; step <= 4; ++step) EXPECT_FALSE(Info(v)->GetTitleCell(step)->IsVisible()) << step;
  EXPECT_FALSE(Shown(v, "layout_arena_star_1"));
  EXPECT_FALSE(Shown(v, "layout_arena_star_2"));
  EXPECT_FALSE(Info(v)->GetBadge()->IsVisible());
}

TEST_F(ArenaPagesTest, LevelSixteenLightsStarRowTwoTheStepTwoTitleAndBoxTwo) {
  // Level 16 is the first level of step 2 and has star 1; the third argument is a streak of 1,
  // which shows the badge.
  Base(5, 16, 1);
  HonorView* v = Open();
  ASSERT_TRUE(v && Info(v));
  EXPECT_TRUE(Shown(v, "btn_match_begin"));
  EXPECT_FALSE(Shown(v, "btn_buy_match_cnt"));
  EXPECT_FALSE(Shown(v, "layout_arena_star_1"));
  EXPECT_TRUE(Shown(v, "layout_arena_star_2"));
  // One star is earned, so the first image is the lit star_6_1 and the second the unlit star_6_2.
  EXPECT_EQ(ImagePath(v, "layout_arena_star_2", "star_2_1"), "res/xui/common/star_6_1.png");
  EXPECT_EQ(ImagePath(v, "layout_arena_star_2", "star_2_2"), "res/xui/common/star_6_2.png");
  for (int step = 1; step <= 4; ++step) EXPECT_EQ(Info(v)->GetTitleCell(step)->IsVisible(), step == 2) << step;
  // Level 16 is row 6 of the level table, the first of the five rows of step 2. The numeral counts
  // down within a step, so it starts at 5.
  EXPECT_EQ(Info(v)->GetTitleCell(2)->GetStepImage()->GetPath(), "res/xui/arena/ronum_2_5.png");
  EXPECT_EQ(Info(v)->GetTitleCell(2)->GetNameText()->GetString(), "白银");
  // At step 2 the second box has its plain image, while the box of step 3, not yet reached, has
  // the one ending in _1.
  EXPECT_EQ(ImagePath(v, "layout_box_2", "img_box_2"), "res/xui/arena/box_2.png");
  EXPECT_EQ(ImagePath(v, "layout_box_3", "img_box_3"), "res/xui/arena/box_3_1.png");
  EXPECT_TRUE(Info(v)->GetBadge()->IsVisible());
  EXPECT_NE(test_support::RichPlain(v->GetNode<engine::RichText>("rich_fight_cnt")).find("5"), std::string::npos);

  // Dropping from step 3 to step 2 swaps the title cells; a streak of 2 hides the badge.
  Base(5, 40, 2);
  // Level 40 lies in step 3, which spans 36 to 55, and level 20 in step 2. The cell shown before
  // must be hidden on the way down, or two titles would overlap.
  EXPECT_TRUE(Info(v)->GetTitleCell(3)->IsVisible());
  Base(5, 20, 2);
  EXPECT_FALSE(Info(v)->GetTitleCell(3)->IsVisible());
  EXPECT_TRUE(Info(v)->GetTitleCell(2)->IsVisible());
  EXPECT_FALSE(Info(v)->GetBadge()->IsVisible());
}

TEST_F(ArenaPagesTest, SubRankNumeralsByRowIndexAndCellStyle) {
  struct Case {
    int cell, idx;
    const char* image;
  };
  // The last digit is 5 - (idx - 1) % 5: row 6 gives 5, row 13 gives 3 and row 20 gives 1. The
  // digit before it is the style of the cell, and cells 3 and 4 share style 3.
  for (const Case& c : std::vector<Case>{
           {2, 6, "ronum_2_5"}, {2, 10, "ronum_2_1"}, {1, 1, "ronum_1_5"}, {4, 20, "ronum_3_1"}, {3, 13, "ronum_3_3"}})
    EXPECT_EQ(ArenaTitleRender::NumeralImage(c.cell, c.idx), std::string("res/xui/arena/") + c.image + ".png")
        << c.cell << "/" << c.idx;
}

TEST_F(ArenaPagesTest, LevelEightyHasNoTitleCell) {
  // Level 80 belongs to step 5, one more than there are title cells. The page has to show none
  // instead of reaching for a fifth.
  Base(5, 80);
  HonorView* v = Open();
  ASSERT_TRUE(v && Info(v));
  for (int step = 1; step <= 4; ++step) EXPECT_FALSE(Info(v)->GetTitleCell(step)->IsVisible()) << step;
}

TEST_F(ArenaPagesTest, NoFightsLeftOffersBuyingAtTheNextPrice) {
  // No fights left and two purchases made, so the next price is 20 + 2 * 10 = 40, the number
  // looked for in the alert.
  Base(0, 5, 0, 2);
  HonorView* v = Open();
  ASSERT_TRUE(v && Info(v));
  EXPECT_FALSE(Shown(v, "btn_match_begin"));
  EXPECT_TRUE(Shown(v, "btn_buy_match_cnt"));
  auto* buy = v->GetNode<engine::Button>("btn_buy_match_cnt");
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->IsEnabled());
  // The click only opens the confirmation. The request must not leave before OK, which is why the
  // sent list is checked on both sides of it.
  ASSERT_TRUE(h.Click(buy));
  h.Step(3);
  Alert* alert = Info(v)->GetBuyAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_NE(test_support::RichPlain(alert->GetNode<engine::RichText>("rich_alert_content")).find("40"),
            std::string::npos);
  EXPECT_TRUE(h.Sent<CSArenaBuyTimeReq>().empty());
  alert->OnClickOk();
  EXPECT_EQ(h.Sent<CSArenaBuyTimeReq>().size(), 1u);

  // The third purchase was the last one. The record arrives while the window is open, so the same
  // button pointer must now be disabled.
  Base(0, 5, 0, 3);
  EXPECT_FALSE(buy->IsEnabled());
}

TEST_F(ArenaPagesTest, TheStartButtonAsksForAMatch) {
  Base(5, 16);
  HonorView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->GetNode("btn_match_begin")));
  EXPECT_EQ(h.Sent<CSArenaMatchReq>().size(), 1u);
}

TEST_F(ArenaPagesTest, TheRestorationTimeCountsAndClearsWithTheLastTick) {
  HonorView* v = Open();
  ASSERT_TRUE(v);
  // Sent after opening, so the text is filled by the running page. The countdown starts at 65 s.
  Base(4, 16, 0, std::nullopt, 65);
  auto* cd = v->GetNode<engine::RichText>("rich_cd");
  ASSERT_TRUE(cd);
  const std::string first = test_support::RichPlain(cd);
  EXPECT_NE(first.find("后恢复"), std::string::npos);
  // Two ticks pass, with 0.05 s to spare, and each rewrites the remaining time.
  h.Advance(2.05);
  EXPECT_NE(test_support::RichPlain(cd), first);
  // A record without a countdown does not clear the text by itself. The timer ticks once more
  // before it stops, and that tick empties it, so just over a second is needed.
  Base(4, 16);
  h.Advance(1.05);
  EXPECT_EQ(test_support::RichPlain(cd), "");
}

TEST_F(ArenaPagesTest, TheRankingListsTenPlacesAndTheOwnRank) {
  HonorView* v = Open();
  ASSERT_TRUE(v);
  // Taken before the click, so the check below counts only the request that the ranking page
  // sends.
  const std::size_t asked = h.Sent<CSArenaRankReq>().size();
  ASSERT_TRUE(h.Click("layout_rank_entry"));
  h.Step(5);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::honor_arena_rank);
  EXPECT_EQ(h.Sent<CSArenaRankReq>().size(), asked + 1);
  SCArenaRankInfoIss m;
  // Three entries for ten places. The second name contains colour markup, which must appear as
  // typed and not colour the text.
  const std::vector<std::pair<std::string, int>> entries = {{"s1.甲", 60}, {"s1.{color;ff0000;乙}", 16}, {"s2.丙", 9}};
  for (const auto& [name, level] : entries) {
    auto* r = m.add_arena_rank_list();
    r->set_name(name);
    r->set_level(level);
    r->set_win_cnt(7);
  }
  // Rank 0 means not on the list. The win count is left unset and must read "0".
  m.mutable_my_arena_rank_info()->set_rank(0);
  h.Push(m);
  h.Step(2);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_my_rank")->GetString(), "未上榜");
  EXPECT_EQ(v->GetNode<engine::Text>("txt_my_win_num")->GetString(), "0");
  auto* page = dynamic_cast<ArenaRnakPage*>(v->GetPage(TabIndex::honor_arena_rank));
  ASSERT_TRUE(page && page->GetRankList());
  // The list has its ten rows however few entries arrive; places 4 to 10 are filled with a
  // placeholder name.
  ASSERT_EQ(page->GetRankList()->GetCount(), 10);
  // Rows count from 1, like the places they show. The cast gives null for a missing row, which is
  // asserted for the first, the fourth and the last before use.
  auto row = [&](int i) { return dynamic_cast<ArenaRankItem*>(page->GetRankList()->GetItemAt(i)); };
  ASSERT_TRUE(row(1) && row(4) && row(10));
  EXPECT_EQ(row(1)->GetText("txt_title")->GetString(), "钻石1星");  // level 60: step 4, star 1
  EXPECT_EQ(row(1)->GetText("txt_name")->GetTextColor(), (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(row(2)->GetText("txt_name")->GetString(), "s1.{color;ff0000;乙}");  // shown as written
  EXPECT_EQ(row(3)->GetText("txt_rank")->GetTextColor(), (engine::Color3B{0, 108, 255}));
  for (int i = 4; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i)->GetText("txt_name")->GetString(), "虚位以待");
    EXPECT_EQ(row(i)->GetText("txt_title")->GetString(), "");
    EXPECT_EQ(row(i)->GetText("txt_win_num")->GetString(), "");
    EXPECT_EQ(row(i)->GetText("txt_rank")->GetTextColor(), (engine::Color3B{202, 202, 151}));
    EXPECT_EQ(row(i)->GetAwardList()->GetCount(), 1);  // the place still shows its award
  }
  // The same message goes out again with only the player's own record changed, so the two labels
  // must follow a second answer.
  m.mutable_my_arena_rank_info()->set_rank(3);
  m.mutable_my_arena_rank_info()->set_win_cnt(9);
  h.Push(m);
  h.Step(2);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_my_rank")->GetString(), "3");
  EXPECT_EQ(v->GetNode<engine::Text>("txt_my_win_num")->GetString(), "9");
  ASSERT_TRUE(h.Click("btn_back"));
  h.Step(3);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::honor_arena);
}

TEST_F(ArenaPagesTest, TheArenaTabCarriesTheRedDotWhileFightsAreLeft) {
  // The server day is set before the window opens; on day 1 IsArenaOpen must be true, and the
  // arena is the first tab.
  OtherData::Instance->open_server_day = 1;
  Base(2, 16);
  HonorView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  EXPECT_TRUE(HonorView::IsArenaOpen());
  EXPECT_TRUE(v->GetTabbar()->GetToggleByIndex(1)->GetRemind());
  // The tab is not opened again: the dot must vanish through the record alone.
  Base(0, 16);
  EXPECT_FALSE(v->GetTabbar()->GetToggleByIndex(1)->GetRemind());
}

}  // namespace
