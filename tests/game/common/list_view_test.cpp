#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/common/accordion.h"
#include "game/common/base_grid.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/tail_mask.h"
#include "ui_fixture.h"

namespace {
// A 100 x 40 row showing a text; counts its flushes and selection changes.
class RowRender : public BaseRender {
 public:
  RowRender() { SetContentSize({100, 40}); }
  std::string shown;
  int flushes = 0;
  static inline int all_flushes = 0;  // of every row, also of the ones a list dropped since
  std::vector<bool> select_changes;

 protected:
  void OnFlush() override {
    ++flushes;
    ++all_flushes;
    const std::string* s = GetDataAs<std::string>();
    shown = s ? *s : "";
  }
  void OnSelectChange(bool on) override { select_changes.push_back(on); }
};

// A row drawn from its text alone, which a list may move instead of drawing again.
class TextRender : public RowRender {
 public:
  bool DrawsFromRowAlone() const override { return true; }
};

int Draws(const std::vector<BaseRender*>& cells) {
  int n = 0;
  for (BaseRender* c : cells) n += static_cast<RowRender*>(c)->flushes;
  return n;
}

std::vector<std::string> Rows(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("row" + std::to_string(i));
  return out;
}

// A row that counts its copies; lists hold rows in std::any, which copies on every assignment.
struct Counted {
  std::string s;
  static inline int copies = 0;
  explicit Counted(std::string v) : s(std::move(v)) {}
  Counted(const Counted& o) : s(o.s) { ++copies; }
  Counted& operator=(const Counted& o) {
    s = o.s;
    ++copies;
    return *this;
  }
  Counted(Counted&&) = default;
  Counted& operator=(Counted&&) = default;
  bool operator==(const Counted& o) const { return s == o.s; }
};

class CountedRender : public BaseRender {
 public:
  CountedRender() { SetContentSize({100, 40}); }
  bool DrawsFromRowAlone() const override { return true; }
  std::string shown;

 protected:
  void OnFlush() override {
    const Counted* c = GetDataAs<Counted>();
    shown = c ? c->s : "";
  }
};

std::vector<Counted> CountedRows(std::vector<std::string> names) {
  std::vector<Counted> out;
  for (std::string& n : names) out.emplace_back(std::move(n));
  return out;
}

template <class List>
std::vector<std::string> Held(const List& list) {
  std::vector<std::string> out;
  for (const std::any& a : list.GetDataList()) {
    const Counted* c = std::any_cast<Counted>(&a);
    out.push_back(c ? c->s : "<not a row>");
  }
  return out;
}

// A row as tall as its number, which asks its list to lay out again once it has its height.
class TallRender : public BaseRender {
 public:
  ListView* list = nullptr;
  static inline int asks = 0;

 protected:
  void OnFlush() override {
    const int* h = GetDataAs<int>();
    SetContentSize({100, h ? static_cast<double>(*h) : 0.0});
    ++asks;
    if (list) list->RequestLayout();
  }
};

struct Selected {
  std::vector<int> indices;
  std::vector<BaseRender*> cells;
};
}  // namespace

class ListViewTest : public UiTest {};

TEST_F(ListViewTest, ReplacingTheDataNeverSelectsButATapDoes) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  Selected sel;
  list.SetSelectCallBack([&](BaseRender* c, int i) {
    sel.cells.push_back(c);
    sel.indices.push_back(i);
  });
  list.SetDataList(Rows(5));
  EXPECT_EQ(list.GetCount(), 5);
  EXPECT_EQ(static_cast<RowRender*>(list.GetItemAt(3))->shown, "row3");
  EXPECT_EQ(list.GetItemAt(0), nullptr);
  EXPECT_EQ(list.GetItemAt(6), nullptr);

  // Rows stack from the top: row 1 covers y 80..120 of the view, row 2 40..80.
  backend_.Tap({50, 60});
  EXPECT_EQ(sel.indices, (std::vector<int>{2}));
  EXPECT_EQ(sel.cells, (std::vector<BaseRender*>{list.GetItemAt(2)}));
  EXPECT_TRUE(list.GetItemAt(2)->IsSelect());

  // New data keeps the mark where the row still exists, without a callback.
  list.SetDataList(Rows(3));
  list.ChangeToIndex(3);
  list.SetDataList(Rows(4));
  EXPECT_EQ(sel.indices.size(), 1u);
  EXPECT_EQ(list.GetCurSelectIndex(), 3);
  EXPECT_TRUE(list.GetItemAt(3)->IsSelect());
  EXPECT_FALSE(list.GetItemAt(2)->IsSelect());
  list.SetDataList(Rows(2));
  EXPECT_EQ(list.GetCurSelectIndex(), 0);
  EXPECT_EQ(sel.indices.size(), 1u);

  list.SelectIndex(1);
  list.SelectIndex(9);
  EXPECT_EQ(sel.indices, (std::vector<int>{2, 1}));
}

TEST_F(ListViewTest, CellsThatResizeAsTheyDrawAreLaidOutOnceAfterTheFillAndTheListCanKeepToItsBottom) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, [&list] {
    auto c = engine::MakeRef<TallRender>();
    c->list = &list;
    return engine::RefPtr<BaseRender>(c);
  });
  list.SetItemsInterval(4);
  std::vector<int> heights;
  for (int i = 0; i < 50; ++i) heights.push_back(20 + (i * 7) % 30);
  TallRender::asks = 0;
  const int before = list.GetLayoutCount();
  list.SetDataList(heights);
  EXPECT_EQ(TallRender::asks, 50);
  EXPECT_EQ(list.GetLayoutCount(), before + 1) << "one pass for the fill, none inside it";
  // Each row stands under the one before at its own height.
  double total = 0;
  for (int h : heights) total += h;
  total += 4 * 49;
  engine::ListView* view = list.GetView();
  EXPECT_DOUBLE_EQ(view->GetInnerContainerSize().height, total);
  for (int i = 2; i <= 50; ++i) {
    const BaseRender* above = list.GetItemAt(i - 1);
    const BaseRender* row = list.GetItemAt(i);
    EXPECT_DOUBLE_EQ(row->GetPosition().y + row->GetContentSize().height + 4, above->GetPosition().y) << i;
  }

  // Outside a fill the request lays out at once; a bottom-bound list then shows its last row.
  list.SetJumpDirection(ListView::JumpEnd::Bottom);
  list.GetItemAt(1)->SetContentSize({100, 100});
  list.RequestLayout();
  EXPECT_EQ(list.GetLayoutCount(), before + 2);
  EXPECT_DOUBLE_EQ(view->GetInnerContainerSize().height, total + 100 - heights[0]);
  EXPECT_DOUBLE_EQ(view->GetInnerContainerPosition().y, 0) << "the bottom end shows";
  list.SetDataList(std::vector<int>(heights.begin(), heights.begin() + 10));
  EXPECT_DOUBLE_EQ(view->GetInnerContainerPosition().y, 0) << "and stays shown after a fill";
  list.SetJumpDirection(ListView::JumpEnd::Top);
  list.RequestLayout();
  EXPECT_DOUBLE_EQ(view->GetInnerContainerPosition().y, 120 - view->GetInnerContainerSize().height);
}

TEST_F(ListViewTest, DisabledCellsAndDragsDoNotSelect) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  int calls = 0;
  list.SetSelectCallBack([&](BaseRender*, int) { ++calls; });
  list.SetDataList(Rows(5));
  list.GetItemAt(1)->SetIsViewEnabled(false);
  backend_.Tap({50, 100});
  list.GetItemAt(1)->OnClick();
  EXPECT_EQ(calls, 0);

  backend_.TouchBegan({50, 60});
  backend_.TouchMoved({50, 90});
  backend_.TouchEnded({50, 90});
  EXPECT_EQ(calls, 0);
  list.GetItemAt(2)->OnClick();
  EXPECT_EQ(calls, 1);
}

TEST_F(ListViewTest, ACellReplacedInsideItsOwnCallbackLivesToTheEndOfTheFrame) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  engine::WeakRef<BaseRender> third;
  list.SetSelectCallBack([&](BaseRender* c, int) {
    third = c;
    list.SetDataList(Rows(1));  // drops the cell that is running this callback
    EXPECT_EQ(c->GetParent(), nullptr);
    EXPECT_EQ(static_cast<RowRender*>(c)->shown, "row3");  // still whole (ASan watches)
  });
  list.SetDataList(Rows(3));
  list.GetItemAt(3)->OnClick();
  EXPECT_FALSE(third.Expired());
  EndFrame();
  EXPECT_TRUE(third.Expired());
  EXPECT_EQ(list.GetAllItems().size(), 1u);
}

TEST_F(ListViewTest, ALayoutNodeTakenAsTheTailMaskLeavesItsPlaceForTheListsEnd) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  auto arrow = engine::Layout::Create();
  root_->AddChild(arrow);
  TakeTailMask(&list, arrow.get());
  EXPECT_EQ(arrow->GetParent(), list.GetView()) << "out of the layout, over the list";
  EXPECT_GT(arrow->GetLocalZOrder(), list.GetView()->GetInnerContainer()->GetLocalZOrder());
  TakeTailMask(&list, nullptr);
  TakeTailMask(nullptr, arrow.get());
  EXPECT_EQ(arrow->GetParent(), list.GetView()) << "nothing to take keeps the mask";
}

TEST_F(ListViewTest, MinCountFillsWithEmptyRowsThatDoNotSelect) {
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  list.SetMinCount(4);
  list.SetDataList(Rows(2));
  int calls = 0;
  list.SetSelectCallBack([&](BaseRender*, int) { ++calls; });
  ASSERT_EQ(list.GetAllItems().size(), 4u);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(static_cast<RowRender*>(list.GetItemAt(4))->shown, "");
  list.GetItemAt(4)->OnClick();
  EXPECT_EQ(calls, 0);
}

TEST_F(ListViewTest, GridScrollPlacesByColumnsAndSelectsOnTap) {
  GridScroll grid;
  grid.Create(root_, 0, 0, 300, 80, 3, 100, 40, MakeRenderFactory<RowRender>());
  std::vector<int> picked;
  grid.SetSelectCallBack([&](BaseRender*, int i) { picked.push_back(i); });
  grid.SetDataList(Rows(7));
  EXPECT_TRUE(picked.empty());
  // Row 1 holds cells 1-3 at the top (y 40..80 of the view when scrolled to the top).
  backend_.Tap({250, 60});
  backend_.Tap({50, 20});
  EXPECT_EQ(picked, (std::vector<int>{3, 4}));
  EXPECT_EQ(grid.GetItemAt(7)->GetPosition().x, 0);
  EXPECT_EQ(grid.GetItemAt(5)->GetPosition().x, 100);

  // The tail mask: over the bottom of the view, above the cells, still while the cells scroll,
  // and a tap through it still reaches the cell beneath.
  auto mask = engine::Layout::Create();
  mask->SetContentSize({300, 10});
  grid.SetTailMaskImg(mask);
  ASSERT_EQ(grid.GetTailMask(), mask.get());
  EXPECT_EQ(mask->GetParent(), grid.GetView()) << "outside the scrolled content";
  EXPECT_GT(mask->GetLocalZOrder(), grid.GetView()->GetInnerContainer()->GetLocalZOrder());
  EXPECT_EQ(mask->GetBoundingBox().MinY(), 0);
  EXPECT_EQ(mask->GetBoundingBox().MinX() + mask->GetBoundingBox().size.width / 2, 150);
  grid.GetView()->JumpToBottom();
  EXPECT_EQ(mask->GetBoundingBox().MinY(), 0);
  backend_.Tap({50, 5});
  EXPECT_EQ(picked.back(), 7) << "the bottom row, under the mask";
  auto other = engine::Layout::Create();
  grid.SetTailMaskImg(other);
  EXPECT_EQ(mask->GetParent(), nullptr) << "a new mask takes the old one's place";
  grid.SetTailMaskImg(nullptr);
  EXPECT_EQ(other->GetParent(), nullptr);
  EXPECT_EQ(grid.GetTailMask(), nullptr);
}

TEST_F(ListViewTest, CellsDrawnFromTheirRowMoveWithAnEqualRowInsteadOfDrawingAgain) {
  using V = std::vector<std::string>;
  const V twelve = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  struct Case {
    const char* what;
    V before, after;
    int draws;        // cells drawn by the second data set
    bool same_cells;  // every row of both sets is still shown by the cell that showed it
  };
  const Case cases[] = {
      {"the same rows", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}, 0, true},
      {"a new one on top, the oldest gone", {"a", "b", "c", "d", "e"}, {"n", "a", "b", "c", "d"}, 1, true},
      {"one removed from the middle", {"a", "b", "c", "d", "e"}, {"a", "b", "d", "e"}, 0, true},
      {"two removed together", {"a", "b", "c", "d", "e"}, {"a", "d", "e"}, 0, true},
      {"one taking a removed one's place", {"a", "b", "c", "d"}, {"a", "x", "c", "d"}, 1, true},
      {"one appended", {"a", "b", "c"}, {"a", "b", "c", "d"}, 1, true},
      {"every row new", {"a", "b", "c"}, {"x", "y", "z"}, 3, false},
      {"two swapped", {"a", "b", "c"}, {"b", "a", "c"}, 1, false},
      {"the last moved far to the top", twelve, V{"l", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListView list;
    list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<TextRender>());
    list.SetDataList(c.before);
    std::map<std::string, BaseRender*> shown_by;
    for (BaseRender* cell : list.GetAllItems()) shown_by[static_cast<RowRender*>(cell)->shown] = cell;
    const int before = RowRender::all_flushes;

    list.SetDataList(c.after);
    EXPECT_EQ(RowRender::all_flushes - before, c.draws);
    ASSERT_EQ(list.GetAllItems().size(), c.after.size());
    double above = 1e9;
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      BaseRender* cell = list.GetItemAt(static_cast<int>(i) + 1);
      EXPECT_EQ(static_cast<RowRender*>(cell)->shown, c.after[i]) << i;
      EXPECT_EQ(cell->GetIndex(), static_cast<int>(i) + 1);
      // The scrolled list holds them in the same order, top to bottom.
      EXPECT_EQ(list.GetView()->GetItem(static_cast<int>(i)), cell) << i;
      EXPECT_LT(cell->GetPosition().y, above) << i;
      above = cell->GetPosition().y;
      if (c.same_cells && shown_by.contains(c.after[i])) {
        EXPECT_EQ(cell, shown_by[c.after[i]]) << i;
      }
    }
    // A tap on the top row picks the row now on top.
    std::vector<int> picked;
    list.SetSelectCallBack([&](BaseRender* cell, int i) {
      picked.push_back(i);
      EXPECT_EQ(static_cast<RowRender*>(cell)->shown, c.after.front());
    });
    backend_.Tap({50, 100});
    EXPECT_EQ(picked, (std::vector<int>{1}));
  }
}

TEST_F(ListViewTest, AnUnchangedRowIsNotCopiedAgainAndTheListStillHoldsEveryRow) {
  using V = std::vector<std::string>;
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<CountedRender>());
  list.SetDataList(CountedRows({"a", "b", "c", "d", "e"}));
  const std::vector<Counted> after = CountedRows({"n", "a", "b", "c", "d"});
  Counted::copies = 0;
  list.SetDataList(after);
  // The new row: once into the list, once into its cell; the four kept ones not at all.
  EXPECT_EQ(Counted::copies, 2);
  EXPECT_EQ(Held(list), (V{"n", "a", "b", "c", "d"}));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(static_cast<CountedRender*>(list.GetItemAt(i))->shown, after[i - 1].s);

  GridScroll grid;
  grid.Create(root_, 0, 0, 300, 80, 3, 100, 40, MakeRenderFactory<CountedRender>());
  grid.SetDataList(CountedRows({"a", "b", "c", "d", "e", "f"}));
  Counted::copies = 0;
  grid.SetDataList(CountedRows({"a", "c", "d", "e", "f"}));
  EXPECT_EQ(Counted::copies, 0);
  EXPECT_EQ(Held(grid), (V{"a", "c", "d", "e", "f"}));
  // A changed row is taken as given and drawn.
  grid.SetDataList(CountedRows({"a", "c", "x", "e", "f"}));
  EXPECT_EQ(Held(grid), (V{"a", "c", "x", "e", "f"}));
  EXPECT_EQ(static_cast<CountedRender*>(grid.GetItemAt(3))->shown, "x");
}

TEST_F(ListViewTest, ARowACellWasGivenOutsideItsListIsTakenAsGivenAtTheNextRefill) {
  using V = std::vector<std::string>;
  ListView list;
  list.Create(root_, 0, 0, 100, 120, MakeRenderFactory<CountedRender>());
  GridScroll grid;
  grid.Create(root_, 0, 0, 300, 80, 3, 100, 40, MakeRenderFactory<CountedRender>());
  list.SetDataList(CountedRows({"a", "b", "c"}));
  grid.SetDataList(CountedRows({"a", "b", "c"}));
  // A page redraws one cell itself; the list still holds the old row there.
  list.GetItemAt(2)->SetData(Counted("x"));
  grid.GetItemAt(2)->SetData(Counted("x"));
  list.SetDataList(CountedRows({"a", "x", "c"}));
  grid.SetDataList(CountedRows({"a", "x", "c"}));
  // The cell already shows the row and is kept, but the list takes the row as given.
  EXPECT_EQ(Held(list), (V{"a", "x", "c"}));
  EXPECT_EQ(Held(grid), (V{"a", "x", "c"}));
  // From then on the kept cell shows its list entry again: a refill takes that entry over.
  Counted::copies = 0;
  list.SetDataList(CountedRows({"a", "x", "c"}));
  EXPECT_EQ(Counted::copies, 0);
  EXPECT_EQ(Held(list), (V{"a", "x", "c"}));
}

TEST_F(ListViewTest, CellsThatReadMoreThanTheirRowAreDrawnAgainOnEveryDataSet) {
  // A cell drawing its place, or rows handed over as bare values, keep the old rule.
  ListView placed;
  placed.Create(root_, 0, 0, 100, 120, MakeRenderFactory<RowRender>());
  placed.SetDataList(Rows(4));
  placed.SetDataList(Rows(4));
  EXPECT_EQ(Draws(placed.GetAllItems()), 8);

  ListView bare;
  bare.Create(root_, 0, 0, 100, 120, MakeRenderFactory<TextRender>());
  const std::vector<std::string> rows = Rows(4);
  bare.SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
  bare.SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
  EXPECT_EQ(Draws(bare.GetAllItems()), 8);
}

TEST_F(ListViewTest, AGridMovesItsCellsWithTheirRowsAndPlacesThemByTheNewOrder) {
  GridScroll grid;
  grid.Create(root_, 0, 0, 300, 80, 3, 100, 40, MakeRenderFactory<TextRender>());
  grid.SetDataList(Rows(7));
  BaseRender* fourth = grid.GetItemAt(4);
  const int before = RowRender::all_flushes;
  std::vector<std::string> rows = Rows(7);
  rows.erase(rows.begin() + 1);  // row2 leaves: the rest move up one place
  grid.SetDataList(rows);
  EXPECT_EQ(RowRender::all_flushes, before);
  ASSERT_EQ(grid.GetCount(), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(static_cast<RowRender*>(grid.GetItemAt(i))->shown, rows[i - 1]) << i;
  EXPECT_EQ(grid.GetItemAt(3), fourth);
  EXPECT_EQ(fourth->GetPosition().x, grid.GetItemAt(6)->GetPosition().x);
  EXPECT_GT(fourth->GetPosition().y, grid.GetItemAt(6)->GetPosition().y);
  std::vector<int> picked;
  grid.SetSelectCallBack([&](BaseRender*, int i) { picked.push_back(i); });
  backend_.Tap({250, 60});
  EXPECT_EQ(picked, (std::vector<int>{3}));
}

TEST_F(ListViewTest, PagedGridIndexMath) {
  BaseGrid grid;
  BaseGrid::Config cfg;
  cfg.col = 3;
  cfg.row = 2;
  cfg.w = 300;
  cfg.h = 100;
  cfg.itemRender = [] {
    auto c = engine::MakeRef<RowRender>();
    c->SetContentSize({50, 20});
    return engine::RefPtr<BaseRender>(c);
  };
  cfg.cell_count = 8;  // rounds up to two whole pages
  grid.CreateCells(cfg);
  EXPECT_EQ(grid.GetCellCount(), 12);
  EXPECT_EQ(grid.GetPageCount(), 2);

  struct Case {
    int index, page, row, col;
  };
  for (const Case& c : {Case{0, 1, 0, 0}, Case{2, 1, 0, 2}, Case{3, 1, 1, 0}, Case{5, 1, 1, 2}, Case{6, 2, 0, 0},
                        Case{11, 2, 1, 2}, Case{13, 3, 0, 1}}) {
    const BaseGrid::Place p = grid.PlaceOf(c.index);
    EXPECT_EQ(p.page, c.page) << c.index;
    EXPECT_EQ(p.row, c.row) << c.index;
    EXPECT_EQ(p.col, c.col) << c.index;
  }
  // Cells sit centred in their slots, pages side by side: cell 7 is page 2, row 0, column 1.
  EXPECT_EQ(grid.GetCell(7)->GetPosition(), (engine::Vec2{300 + 100 + 25, 50 + 15}));

  std::vector<int> pages;
  grid.SetPageChangeCallBack([&](BaseGrid* g, int page) {
    EXPECT_EQ(g, &grid);
    pages.push_back(page);
  });
  int selects = 0;
  grid.SetSelectCallBack([&](BaseRender*) { ++selects; });
  grid.SetDataList(Rows(14));  // grows to three pages; no callback
  EXPECT_EQ(grid.GetPageCount(), 3);
  EXPECT_EQ(static_cast<RowRender*>(grid.GetCell(0))->shown, "row1");
  EXPECT_EQ(grid.GetCell(13)->GetIndex(), 13);
  EXPECT_EQ(selects, 0);
  grid.ChangeToPage(2);
  grid.ChangeToPage(2);
  grid.ChangeToPage(9);
  EXPECT_EQ(pages, (std::vector<int>{2, 3}));
  EXPECT_EQ(grid.GetCurPageIndex(), 3);
  grid.SelectCellByIndex(13);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(grid.GetSelectIndex(), 13);
}

TEST_F(ListViewTest, AccordionGroupClicksExpandAndChildClicksSelect) {
  class TreeRow : public AccordionItemRender {
   public:
    TreeRow() { SetContentSize({100, 30}); }
  };
  Accordion acc;
  acc.Create(root_, 0, 0, 100, 300,
             [](bool) { return engine::RefPtr<AccordionItemRender>(engine::MakeRef<TreeRow>()); });
  std::vector<std::pair<int, int>> picked;
  acc.SetTreeItemSelectCallBack(
      [&](AccordionItemRender* r) { picked.emplace_back(r->GetGroupIndex(), r->GetIndex()); });
  acc.SetData({{std::string("g1"), {std::string("a"), std::string("b")}}, {std::string("g2"), {std::string("c")}}});
  ASSERT_EQ(acc.GetGroupCount(), 2);
  EXPECT_FALSE(acc.GetChildItem(1, 1)->IsVisible());
  EXPECT_TRUE(acc.GetChildItem(1, 2)->IsChild());

  acc.GetGroupItem(1)->OnClick();
  EXPECT_TRUE(acc.IsExpand(1));
  EXPECT_TRUE(acc.GetChildItem(1, 2)->IsVisible());
  // Group 2 moves down below the two shown children.
  EXPECT_EQ(acc.GetGroupItem(2)->GetPosition().y, 300 - 4 * 30);
  acc.GetChildItem(1, 2)->OnClick();
  acc.SetSelectChildIndex(2, 1);
  EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
  EXPECT_TRUE(acc.IsExpand(2));
  EXPECT_FALSE(acc.GetChildItem(1, 2)->IsSelect());
  acc.GetGroupItem(1)->OnClick();
  EXPECT_FALSE(acc.IsExpand(1));
  EXPECT_EQ(picked.size(), 2u);
}
