// The hub's treasure-drop grid: placement, draws (free, paid, unanswered), the falling cells,
// the refresh price and the refill line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/common/alert.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Builds the act's config as table text: four rows of six items, with cost as the price of a paid
// draw and 3 as the refresh price. It ends in three closing braces, for itemList, config and the
// whole table; the festival tests rely on that when they splice in more fields.
std::string Cfg(int cost) {
  std::string rows;
  for (int r = 1; r <= 4; ++r) {
    rows += "{";
    // The count encodes the place as row * 10 + column, so row 3, column 4 holds 34 and a test can
    // tell which cell an item came from.
    for (int c = 1; c <= 6; ++c) rows += "{id = 1001, count = " + std::to_string(r * 10 + c) + "},";
    rows += "},";
  }
  return "{act_name = 't', end_time = 4102444800, config = {CostMoney = " + std::to_string(cost) +
         ", RefreshCostMoney = 3, itemList = {" + rows + "}}}";
}

// The festival grid's page outside its festival window: a plain window on the hub grid's layout
// (the same node names).
class GridHost : public XuiBaseView {
 public:
  // Holds the page by reference and does not own it, so the page has to outlive this window. The
  // tests declare the page first, which makes it the last of the two to be destroyed.
  explicit GridHost(TabPage& page) : page_(page) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg", 39, {0}}};
  }
  void LoadCallBack(int /*tab*/, int /*loaded_times*/) override { page_.InitPage(this); }
  void OnFlush(const nlohmann::json& param_t, int /*tab*/) override { page_.UpdateData(param_t); }
  void ReleaseCallBack() override { page_.DeleteMe(); }

 private:
  TabPage& page_;
};

// A missing text becomes "?" instead of an empty optional, so a lookup that fails shows up as a
// plain mismatch in the comparison.
std::string Lang(const char* key, int n) { return Language::Get("BackStageActivity", key, n).value_or("?"); }

class BackStageTreasureDropPageTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // Gives null when the hub has no such page or holds one of another type; OpenGrid asserts on it
  // before a test uses it.
  BackStageActTreasureDropPage* Page() {
    return dynamic_cast<BackStageActTreasureDropPage*>(Hub()->GetPage(ID::TREASURE_DROP));
  }
  void OpenGrid() {
    OpenActs({{ID::TREASURE_DROP, 8}});
    Config(ID::TREASURE_DROP, 8, Cfg(20));
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::TREASURE_DROP));
    h.Step(5);
    ASSERT_TRUE(Page());
    // Requests() hands over what was sent since the last call, so this drops the traffic of
    // opening and later checks see only what the test itself causes.
    Requests();
  }
  // Builds a full 4 x 6 grid record. The taken pairs are (row, column), both counted from 1; a
  // listed cell gets state 1 and the others 0.
  static BsActData Grid(int rest, int add, const std::vector<std::pair<int, int>>& taken) {
    BsActData d;
    d.set_act_id(ID::TREASURE_DROP);
    BsTreasureDropData* t = d.mutable_treasure_drop();
    t->set_rest_use_time(rest);
    t->set_add_one_rest_time(add);
    for (int r = 1; r <= 4; ++r) {
      BsTreasureDropRow* row = t->add_award_pool_info();
      for (int c = 1; c <= 6; ++c) {
        BsTreasureDropCell* cell = row->add_cells();
        cell->set_awar_id(c);
        cell->set_col(c);
        cell->set_state(std::find(taken.begin(), taken.end(), std::make_pair(r, c)) != taken.end() ? 1 : 0);
      }
    }
    return d;
  }
  // Builds the answer to a draw: row goes to pool_idx, column to award_pos, and rest is the count
  // carried by the answer.
  static BsActResult Drawn(int row, int col, int rest) {
    BsActResult r;
    r.set_act_id(ID::TREASURE_DROP);
    BsTreasureDropResult* t = r.mutable_treasure_drop();
    t->set_pool_idx(row);
    t->set_award_pos(col);
    t->set_state(1);
    t->set_rest_use_time(rest);
    return r;
  }
  // Reduces the pending requests to (oper_type, oper_time) pairs of the act's operations. It
  // consumes them, so a second call returns only what was sent in between.
  std::vector<std::pair<int, int>> Ops() {
    std::vector<std::pair<int, int>> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) {
        EXPECT_EQ(r.award_index(), 1);
        out.push_back({r.oper_type(), r.oper_time()});
      }
    return out;
  }
  std::string TextOf(std::string_view name) {
    auto* t = Hub()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  bool ShownNode(std::string_view name) {
    engine::Node* n = Hub()->GetNode(name);
    return n && n->IsVisible();
  }
};

TEST_F(BackStageTreasureDropPageTest, TakenCellsCloseTheirColumnFromTheBottomRow) {
  OpenGrid();
  // Three of 24 cells are taken: two at the foot of column 2 and one at the foot of column 5.
  // Columns 1, 3, 4 and 6 stay whole and serve as a reference.
  Data(Grid(1, 0, {{1, 2}, {2, 2}, {1, 5}}));
  BackStageActTreasureDropPage* page = Page();
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 6; ++c) ASSERT_TRUE(page->CellAt(r, c)) << r << "," << c;
  EXPECT_FALSE(page->CellAt(1, 2)->IsVisible());
  EXPECT_FALSE(page->CellAt(2, 2)->IsVisible());
  // Column 1 has lost nothing, so its cells mark where each row stands; row 1 is the lowest.
  const double bottom = page->CellAt(1, 1)->GetPosition().y;
  // Column 2: rows 3 and 4 stand where rows 1 and 2 stood; column 5 falls one row.
  EXPECT_DOUBLE_EQ(page->CellAt(3, 2)->GetPosition().y, page->CellAt(3, 2)->GetDefaultPosY() - 2 * 110);
  EXPECT_DOUBLE_EQ(page->CellAt(3, 2)->GetPosition().y, bottom);
  EXPECT_DOUBLE_EQ(page->CellAt(4, 2)->GetPosition().y, page->CellAt(2, 1)->GetPosition().y);
  // Only one cell is gone below row 4 in column 5, so it comes down to row 3 and not further.
  EXPECT_DOUBLE_EQ(page->CellAt(4, 5)->GetPosition().y, page->CellAt(3, 1)->GetPosition().y);
  EXPECT_DOUBLE_EQ(page->CellAt(1, 2)->GetPosition().y, bottom) << "never below the bottom row";
  ASSERT_TRUE(page->CellAt(3, 4)->GetCell()->GetItem());
  EXPECT_EQ(page->CellAt(3, 4)->GetCell()->GetItem()->num, 34);

  // The refresh asks every time, at the price of the cells left.
  ASSERT_TRUE(h.Click("btn_reset_treasure_pool"));
  h.Step(2);
  ASSERT_TRUE(page->GetRefreshAlert() && page->GetRefreshAlert()->IsOpen());
  // 24 - 3 taken = 21 cells left, at 3 each, so the dialog quotes 63.
  EXPECT_EQ(page->GetRefreshAlert()->GetLableString(), FormatText(Lang("TreasurDropCostYb", 2), 21 * 3));
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // The refresh goes out as {2, 0}, and only after the dialog is confirmed.
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(BackStageTreasureDropPageTest, ADrawWithoutFreeDrawsAsksAtTodaysPriceAndUnansweredDrawsCountAsSpent) {
  OpenGrid();
  Data(Grid(0, 0, {}));
  EXPECT_TRUE(ShownNode("txt_treasure_drop_cost_yb"));
  EXPECT_EQ(TextOf("text_treasure_drop_chou_time"), "0");
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(2);
  BackStageActTreasureDropPage* page = Page();
  ASSERT_TRUE(page->GetDrawAlert() && page->GetDrawAlert()->IsOpen());
  // The 20 is the CostMoney that OpenGrid configured.
  EXPECT_EQ(page->GetDrawAlert()->GetLableString(), FormatText(Lang("TreasurDropCostYb", 1), 20));
  EXPECT_TRUE(Ops().empty());
  page->GetDrawAlert()->Close();
  // The price changed: the dialog quotes the new one.
  Config(ID::TREASURE_DROP, 8, Cfg(35));
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(2);
  EXPECT_EQ(page->GetDrawAlert()->GetLableString(), FormatText(Lang("TreasurDropCostYb", 1), 35));
  // Closed here so that finding the dialog open later proves the second press opened it.
  page->GetDrawAlert()->Close();
  h.Step(2);

  // One free draw: the first press sends at once; the second, before any answer, is a paid one.
  Data(Grid(1, 0, {}));
  EXPECT_FALSE(ShownNode("txt_treasure_drop_cost_yb"));
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(1);
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(2);
  // Only the free draw was sent. The record still says 1, but the unanswered draw uses it up, so
  // the second press has none left and must ask.
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_TRUE(page->GetDrawAlert()->IsOpen());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // The previous Ops() call emptied the list, so this is the paid draw alone. It has the same pair
  // as a free one.
  EXPECT_EQ(Ops(), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(BackStageTreasureDropPageTest, ADrawnCellVanishesUnderItsEffectAndTheCellsAboveFall) {
  OpenGrid();
  Data(Grid(2, 0, {}));
  BackStageActTreasureDropPage* page = Page();
  // Both heights are read before the draw, because the cells move afterwards and their own
  // positions no longer tell where the rows were.
  const double row1 = page->CellAt(1, 3)->GetPosition().y;
  const double row2 = page->CellAt(2, 3)->GetPosition().y;
  Result(Drawn(1, 3, 1));
  auto* draw = Hub()->GetNode<engine::Button>("btn_treasure_chou");
  ASSERT_TRUE(draw);
  // The draw button stays disabled while the effect plays and comes back once it is over.
  EXPECT_FALSE(draw->IsEnabled());
  ASSERT_TRUE(page->GetEffect());
  EXPECT_DOUBLE_EQ(page->GetEffect()->GetPosition().x, page->CellAt(1, 3)->GetPosition().x + 40);
  // The count follows the answer at once, without waiting for the effect to end.
  EXPECT_EQ(TextOf("text_treasure_drop_chou_time"), "1");
  // Long enough for both the effect and the fall to finish.
  h.Advance(2.5);
  EXPECT_FALSE(page->GetEffect());
  EXPECT_FALSE(page->CellAt(1, 3)->IsVisible());
  EXPECT_TRUE(draw->IsEnabled());
  // With row 1 gone, row 2 takes its height and row 3 takes that of row 2.
  EXPECT_DOUBLE_EQ(page->CellAt(2, 3)->GetPosition().y, row1);
  EXPECT_DOUBLE_EQ(page->CellAt(3, 3)->GetPosition().y, row2);
  EXPECT_TRUE(Ops().empty()) << "the hub's grid reports no effect end";

  // A grid record while an effect plays: the effect goes and every cell is placed at once.
  Result(Drawn(1, 3, 0));
  ASSERT_TRUE(page->GetEffect());
  Data(Grid(0, 0, {{1, 3}, {2, 3}}));
  // Checked with no time step in between: the record itself ends the effect and frees the button.
  EXPECT_FALSE(page->GetEffect());
  EXPECT_TRUE(draw->IsEnabled());
  // Rows 1 and 2 of the column are now taken, so row 3 lands on the lowest place.
  EXPECT_DOUBLE_EQ(page->CellAt(3, 3)->GetPosition().y, row1);
  // A result outside the grid: no effect, nothing moves.
  Result(Drawn(5, 3, 0));
  // The grid has rows 1 to 4, so row 5 names no cell.
  EXPECT_FALSE(page->GetEffect());
}

TEST_F(BackStageTreasureDropPageTest, TheRefillLineCountsDownAndReadsItsSecondTextWithoutARefill) {
  OpenGrid();
  Data(Grid(0, 0, {}));
  Hub()->Flush();
  h.Step(2);
  // A refill time of 0 selects the second text, which is compared without a time in it.
  EXPECT_EQ(TextOf("text_treasure_drop_add_time"), Lang("TreasureDropAddOneTime", 2));
  Data(Grid(0, 90, {}));
  // The page ticks on the second it was built: two ticks within 2.1 s, the later at 89.x left.
  h.Advance(2.1);
  EXPECT_TRUE(Page()->IsTimerRunning());
  // The first text carries the formatted time. Starting from 90 it has to read 89, which shows
  // that the line moves with the clock and not only when a record arrives.
  EXPECT_EQ(TextOf("text_treasure_drop_add_time"),
            FormatText(Lang("TreasureDropAddOneTime", 1), TimeUtil::FormatSecond2Str(89, 1)));
  EXPECT_TRUE(ShownNode("btn_treasure_drop_tip"));
}

TEST_F(BackStageTreasureDropPageTest, TheFestivalGridIgnoresQuickPressesReportsItsEffectsEndAndFallsByItsStep) {
  OpenActs({{ID::TREASURE_DROP2, 8}});
  // Cutting the last two characters removes the braces of config and of the whole table, so
  // DefaultCount lands inside config before both are closed again.
  Config(ID::TREASURE_DROP2, 8, Cfg(20).substr(0, Cfg(20).size() - 2) + ", DefaultCount = 1}}");
  BackStageActTreasureDropPageTwo page;
  ViewPtr<GridHost> host = MakeView<GridHost>(page);
  host->Open();
  h.Step(3);
  // The record's own count is 0; the one free draw used below comes from DefaultCount = 1.
  BsActData d = Grid(0, 0, {{1, 4}, {2, 4}});
  d.set_act_id(ID::TREASURE_DROP2);
  d.mutable_treasure_drop()->set_active_val(0);
  Data(d);
  Requests();
  EXPECT_FALSE(host->GetNode("btn_treasure_drop_tip")->IsVisible());
  // Two taken cells in column 4: rows 3 and 4 fall two festival steps.
  ASSERT_TRUE(page.CellAt(3, 4) && page.CellAt(4, 4));
  // The festival step is 82 where the hub's is 110, so two taken cells mean a fall of 164.
  EXPECT_DOUBLE_EQ(page.CellAt(3, 4)->GetPosition().y, page.CellAt(3, 4)->GetDefaultPosY() - 2 * 82);
  EXPECT_DOUBLE_EQ(page.CellAt(4, 4)->GetPosition().y, page.CellAt(4, 4)->GetDefaultPosY() - 2 * 82);
  // One free draw; a second press 0.1 s later is ignored, not taken as a paid draw.
  page.OnChouJiang();
  h.Advance(0.1);
  page.OnChouJiang();
  h.Step(2);
  std::vector<std::pair<int, int>> ops;
  // The same filter as Ops(), without its check on award_index.
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) ops.push_back({r.oper_type(), r.oper_time()});
  EXPECT_EQ(ops, (std::vector<std::pair<int, int>>{{1, 0}}));
  // No dialog was ever created, so the second press did not reach the paid path.
  EXPECT_FALSE(page.GetDrawAlert());

  BsActResult r = Drawn(1, 3, 1);
  r.set_act_id(ID::TREASURE_DROP2);
  r.mutable_treasure_drop()->set_oper_type(1);
  Result(r);
  h.Advance(2.5);
  ops.clear();
  for (const CSBackStageActivityReq& q : Requests())
    if (q.handle_type() == OT::ACT_HANDLE) ops.push_back({q.oper_type(), q.oper_time()});
  // On the hub's grid this pair is a refresh; here it is sent with no press at all, once the
  // effect is over.
  EXPECT_EQ(ops, (std::vector<std::pair<int, int>>{{2, 0}})) << "the effect's end is reported";
  // On this layout (the hub's rows) the festival step falls short of a whole row.
  EXPECT_DOUBLE_EQ(page.CellAt(2, 3)->GetPosition().y, page.CellAt(2, 3)->GetDefaultPosY() - 82);
  EXPECT_FALSE(page.CellAt(1, 3)->IsVisible());
  page.OnResetTreasurePool();
  ASSERT_TRUE(page.GetRefreshAlert());
  // The festival refresh has a flat price: 3 from the config, not multiplied by the cells left,
  // and its own text key.
  EXPECT_EQ(page.GetRefreshAlert()->GetLableString(), FormatText(Lang("TreasurDropCostYb2", 2), 3));
  // The window refers to the local page, so it is closed and stepped while that page still exists.
  host->Close();
  h.Step(3);
}

// The festival grid in its own window: rows one drop step apart, so a column closes up exactly,
// and the description, the act's time left and the pointer over the drawn column.
TEST_F(BackStageTreasureDropPageTest, TheSpringGridClosesItsColumnsExactlyAndShowsItsDescriptionTimeAndPointer) {
  OpenActs({{ID::TREASURE_DROP2, 8}});
  std::string cfg = Cfg(20);
  // Inserts the description in front of end_time, still inside the outer table.
  cfg.replace(cfg.find("end_time"), 0, "act_desc = 'first##second', ");
  Config(ID::TREASURE_DROP2, 8, cfg.substr(0, cfg.size() - 2) + ", DefaultCount = 1}}");
  SpringFestivalActView* spring = ctrl->GetSpringView();
  ASSERT_TRUE(spring);
  spring->Open(ID::TREASURE_DROP2);
  h.Step(6);
  // Here the window supplies the page itself, so no GridHost is needed.
  auto* page = dynamic_cast<BackStageActTreasureDropPageTwo*>(spring->GetPage(ID::TREASURE_DROP2));
  ASSERT_TRUE(page);
  BsActData d = Grid(0, 0, {{1, 4}, {2, 4}});
  d.set_act_id(ID::TREASURE_DROP2);
  Data(d);
  h.Step(2);
  for (int r = 3; r <= 4; ++r) {
    ASSERT_TRUE(page->CellAt(r, 4) && page->CellAt(r - 2, 4));
    // Rows 3 and 4 must stand exactly on the default places of rows 1 and 2. The hub's layout
    // could not show this, since its rows are further apart than the festival step.
    EXPECT_DOUBLE_EQ(page->CellAt(r, 4)->GetPosition().y, page->CellAt(r - 2, 4)->GetDefaultPosY()) << r;
  }
  auto* des = spring->GetNode<engine::RichText>("rich_treasure_drop_des");
  ASSERT_TRUE(des);
  EXPECT_DOUBLE_EQ(des->GetVerticalSpace(), 1);
  EXPECT_FALSE(des->GetElements().empty());
  auto* left = spring->GetNode<engine::Text>("spring_act_rest_time2_2");
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->GetString().empty());
  engine::Node* mouse = spring->GetNode("img_mouse");
  ASSERT_TRUE(mouse);
  BsActResult r = Drawn(1, 3, 1);
  r.set_act_id(ID::TREASURE_DROP2);
  r.mutable_treasure_drop()->set_oper_type(1);
  Result(r);
  // The pointer is placed as soon as the result arrives. Its x is the cell's plus 40, the offset
  // the hub's effect also has, less 64: 24 to the left of the cell.
  EXPECT_DOUBLE_EQ(mouse->GetPosition().x, page->CellAt(1, 3)->GetPosition().x + 40 - 64);
  spring->Close();
  h.Step(3);
}

TEST_F(BackStageTreasureDropPageTest, TheHelpButtonShowsTheGridsRulesUnderTheActsTitle) {
  OpenGrid();
  ASSERT_TRUE(ShownNode("btn_treasure_drop_tip"));
  ASSERT_TRUE(DescTip::Instance);
  // Fills the shared tip with other text and closes it, so the checks below can only pass if the
  // button set the content and opened it.
  DescTip::Instance->SetContent("before", "");
  DescTip::Instance->Close();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_treasure_drop_tip"));
  // The shipped rules have no second entry: the first one shows.
  ASSERT_FALSE(Language::GetByKey("BackStageActivity", "Content", "2"));
  const std::optional<std::string> rules = Language::GetByKey("BackStageActivity", "Content", "1");
  ASSERT_TRUE(rules);
  EXPECT_EQ(DescTip::Instance->GetContent(), *rules);
  EXPECT_EQ(DescTip::Instance->GetTitle(), Lang("Title", 1));
  // The help is shown locally; pressing the button sends no operation.
  EXPECT_TRUE(Ops().empty());
  EXPECT_TRUE(DescTip::Instance->IsOpen());
}

// The festival grid's free draws grow on its own clock: the page shows the new count and hides
// the price as the counter reaches a threshold.
TEST_F(BackStageTreasureDropPageTest, TheFestivalGridShowsAFreeDrawTheMomentItsClockEarnsOne) {
  OpenActs({{ID::TREASURE_DROP2, 8}});
  // PreTime holds a single threshold of 600, spliced into config together with DefaultCount.
  Config(ID::TREASURE_DROP2, 8, Cfg(20).substr(0, Cfg(20).size() - 2) + ", DefaultCount = 1, PreTime = {600}}}");
  BackStageActTreasureDropPageTwo page;
  ViewPtr<GridHost> host = MakeView<GridHost>(page);
  host->Open();
  h.Step(3);
  // The counter starts at 597, three short of the threshold, and the record's count of 1 offsets
  // the default draw, so the page begins with none.
  BsActData d = Grid(1, 597, {});
  d.set_act_id(ID::TREASURE_DROP2);
  Data(d);
  auto text = [&] {
    auto* t = host->GetNode<engine::Text>("text_treasure_drop_chou_time");
    return t ? t->GetString() : "<none>";
  };
  // The counter is near 598, still below 600: no free draw, and the price stays visible.
  h.Advance(1);
  EXPECT_EQ(text(), "0");
  EXPECT_TRUE(host->GetNode("txt_treasure_drop_cost_yb")->IsVisible());
  // Four seconds in all bring it to about 601. The threshold is passed with no new record, so the
  // change comes from the page's own clock.
  h.Advance(3);
  EXPECT_EQ(text(), "1");
  EXPECT_FALSE(host->GetNode("txt_treasure_drop_cost_yb")->IsVisible());
  host->Close();
  h.Step(3);
}

}  // namespace
