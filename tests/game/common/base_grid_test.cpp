/*
 * Drives a paged grid of cells, its page indicator and a number keypad on a UI fixture. The grid
 * and indicator tests send taps through the backend at computed positions, so hit testing and page
 * layout are covered along with the callbacks, while the keypad test presses its keys directly.
 * The grid fixture starts with one page of four cells, and tests that need more pages extend it.
 * Double taps are timed by Status::NowTime, which the test sets itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/base_grid.h"
#include "game/common/grid_page_radio.h"
#include "game/common/num_keypad.h"
#include "runtime/status.h"
#include "ui_fixture.h"

namespace {
// A 50 x 50 cell that remembers whether the grid closed it.
class LockCell : public BaseRender {
 public:
  LockCell() { SetContentSize({50, 50}); }
  // Keeps every change in order, so a test can also see a notification that came twice or not at
  // all.
  std::vector<bool> open_changes;

 protected:
  void OnOpenChange(bool open) override { open_changes.push_back(open); }
};

// A 2 x 2 grid of 100 x 100 per page at the root's origin: cell i of page 1 is tapped at
// (25 + 50 * col, 75 - 50 * row).
class GridTest : public UiTest {
 protected:
  void SetUp() override {
    BaseGrid::Config cfg;
    cfg.col = 2;
    cfg.row = 2;
    cfg.w = 100;
    cfg.h = 100;
    cfg.itemRender = MakeRenderFactory<LockCell>();
    cfg.cell_count = 4;
    grid.CreateCells(cfg);
    root_->AddChild(grid.GetView());
    grid.SetSelectCallBack([this](BaseRender* c) { taps.push_back(c->GetIndex()); });
  }
  // Cell 1 is tapped at (75, 75) and cell 2 at (25, 25), since y grows upwards. Only cells 0 to 3
  // have a position on the page.
  void TapCell(int i) { backend_.Tap({25.0 + 50 * (i % 2), 75.0 - 50 * (i / 2)}); }
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (BaseRender* c : grid.GetSelectCells()) out.push_back(c->GetIndex());
    return out;
  }

  BaseGrid grid;
  std::vector<int> taps;
};
}  // namespace

TEST_F(GridTest, NamedGridNamesEveryCellAndTheCellsItGrowsLater) {
  grid.SetGridName("bag_grid");
  // The grid grows by whole pages of four, so a request for 6 cells gives 8. Cells 4 and 7 were
  // created after the name was set.
  grid.ExtendGrid(6);  // a second page
  ASSERT_EQ(grid.GetCellCount(), 8);
  for (int i : {0, 3, 4, 7}) EXPECT_EQ(grid.GetCell(i)->GetName(), "bag_grid_cell_" + std::to_string(i));
}

TEST_F(GridTest, OpenCellCountClosesTheRestAndGrowsTheGrid) {
  grid.SetOpenCellCount(3);
  EXPECT_TRUE(grid.IsOpenCell(2));
  EXPECT_FALSE(grid.IsOpenCell(3));
  EXPECT_FALSE(grid.GetCell(3)->IsCellOpen());
  grid.SetOpenCellCount(6);  // more open cells than cells: the grid grows to two pages
  EXPECT_EQ(grid.GetCellCount(), 8);
  EXPECT_TRUE(grid.GetCell(3)->IsCellOpen());
  EXPECT_FALSE(grid.GetCell(6)->IsCellOpen());
  // Cell 3 was closed by the count of 3 and opened by the count of 6, with one notification for
  // each.
  EXPECT_EQ(static_cast<LockCell*>(grid.GetCell(3))->open_changes, (std::vector<bool>{false, true}));
  // A negative count lifts the limit and opens every cell.
  grid.SetOpenCellCount(-1);
  EXPECT_TRUE(grid.GetCell(7)->IsCellOpen());
}

TEST_F(GridTest, TapsSelectOneToggleUnderMultipleSelectionOrOnlyReport) {
  struct Case {
    bool multi, enabled;
    std::vector<int> selected;  // after taps on 0, 1, 0
  };
  // Single selection ends on the last cell tapped, 0. With multiple selection the second tap on 0
  // takes it out again and leaves 1. With selection disabled nothing is selected, but all three
  // taps are still reported.
  for (const Case& c : {Case{false, true, {0}}, Case{true, true, {1}}, Case{true, false, {}}}) {
    // The cases share one grid, so the previous selection has to go first.
    grid.CancelAllSelect();
    taps.clear();
    grid.SetIsMultiSelect(c.multi);
    grid.SetSelectEnabled(c.enabled);
    for (int i : {0, 1, 0}) TapCell(i);
    EXPECT_EQ(taps, (std::vector<int>{0, 1, 0})) << c.multi << c.enabled;
    EXPECT_EQ(Selected(), c.selected) << c.multi << c.enabled;
  }
}

TEST_F(GridTest, SecondTapOnTheSameCellInTimeIsADoubleTap) {
  std::vector<int> doubles;
  grid.SetDoubleTapCallBack([&](BaseRender* c) { doubles.push_back(c->GetIndex()); });
  Status::NowTime = 100;
  TapCell(1);
  Status::NowTime = 100.25;
  TapCell(1);
  // The second tap, 0.25 seconds later, goes to the double-tap callback only, so the select
  // callback has heard just the first.
  EXPECT_EQ(taps, (std::vector<int>{1}));
  EXPECT_EQ(doubles, (std::vector<int>{1}));
  // A third tap starts over; a late second tap and a tap on another cell are single taps.
  Status::NowTime = 100.5;
  // Also 0.25 seconds after the tap before it, but that one completed a pair, so this counts as a
  // new first tap.
  TapCell(1);
  Status::NowTime = 100.5 + BaseGrid::kDoubleTapSeconds + 0.125;
  TapCell(1);
  TapCell(2);
  EXPECT_EQ(taps, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(doubles, (std::vector<int>{1}));
}

TEST_F(GridTest, PageIndicatorFollowsTheGridAndTurnsIt) {
  grid.SetGridName("g");
  grid.ExtendGrid(10);  // three pages
  auto holder = engine::Layout::Create();
  holder->SetContentSize({200, 30});
  // Sits above the 100-high grid, so a tap on a dot cannot hit a cell.
  holder->SetPosition(0, 120);
  root_->AddChild(holder);
  std::vector<int> heard;
  GridPageRadio radio;
  radio.Create(holder.get(), &grid, [&](BaseGrid*, int page) { heard.push_back(page); });
  ASSERT_EQ(radio.GetDotCount(), 3);
  EXPECT_EQ(radio.GetDot(3)->GetName(), "g_page_3");
  const engine::Vec2 dot3 = radio.GetDot(3)->GetPosition();
  // The dot's position is relative to its holder, so the holder's y of 120 is added.
  backend_.Tap({dot3.x, 120 + dot3.y});
  EXPECT_EQ(grid.GetCurPageIndex(), 3);
  EXPECT_EQ(heard, (std::vector<int>{3}));
  EXPECT_EQ(radio.GetDot(3)->GetPath(), "res/xui/common/page_dot_select.png");
  EXPECT_EQ(radio.GetDot(1)->GetPath(), "res/xui/common/page_dot_normal.png");
  // Turning the page from code moves the selected dot without a call to Refresh.
  grid.ChangeToPage(1);
  EXPECT_EQ(radio.GetDot(1)->GetPath(), "res/xui/common/page_dot_select.png");
  // 14 cells round up to 16, which makes four pages.
  grid.ExtendGrid(14);
  radio.Refresh();
  EXPECT_EQ(radio.GetDotCount(), 4);
}

TEST_F(UiTest, NumKeypadTypesDeletesCapsAndHandsOver) {
  auto pad = NumKeypad::Create();
  std::vector<int> got;
  pad->SetOkCallBack([&](int n) { got.push_back(n); });
  pad->SetMaxNum(350);
  struct Case {
    int preset;
    std::vector<int> keys;  // -1 delete
    int shown;
  };
  // The first digit replaces the preset and later ones append: 8 then 3 shows 3, and 1, 2 shows
  // 12. 400 is capped at 350, and deleting from 25 leaves 2.
  for (const Case& c : {Case{8, {3}, 3}, Case{8, {}, 8}, Case{8, {1, 2}, 12}, Case{8, {4, 0, 0}, 350},
                        Case{25, {-1}, 2}, Case{7, {-1, 5}, 5}}) {
    pad->Open(c.preset);
    EXPECT_TRUE(pad->IsVisible());
    for (int k : c.keys) k < 0 ? pad->PressDelete() : pad->PressDigit(k);
    EXPECT_EQ(pad->GetNum(), c.shown) << c.preset;
  }
  pad->PressOk();
  EXPECT_FALSE(pad->IsVisible());
  // Only OK hands a number over. The earlier cases reopened the pad without reporting, so just the
  // last 5 arrives.
  EXPECT_EQ(got, (std::vector<int>{5}));
}
