/*
 * Checks text measurement first, then the widgets that lay themselves out with it, and last a list
 * view driven by code and by touches. The expected sizes follow from two rules: a narrow character
 * is half the font size wide and a wide one the full size, and a line is as high as its font size.
 * Coordinates grow upwards, so the last line or row sits at y = 0 and the first one highest. For
 * the list, the inner container's offset is the view's height minus the content's height when the
 * top shows, and 0 at the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/text_metrics.h"
#include "engine_fixture.h"

using namespace engine;

TEST(TextMetrics, NarrowHalfWideFullLineHeightFontSize) {
  struct Case {
    const char* text;
    // A wrap of 0 means no wrapping.
    double size, wrap;
    Size want;
  };
  const Case cases[] = {
      {"abcd", 20, 0, {40, 20}},
      {"中文", 20, 0, {40, 20}},
      {"a中b", 10, 0, {20, 10}},
      {"ab\ncdef", 10, 0, {20, 20}},
      {"abcdef", 10, 12, {10, 30}},    // two narrow code points per line
      {"中文字ab", 10, 25, {20, 20}},  // "中文" | "字ab"
      {"", 20, 0, {0, 0}},
      {"\xff\xfe", 10, 0, {10, 10}},  // invalid bytes: one narrow each
      {"ｱ！", 10, 0, {15, 10}},       // halfwidth katakana narrow, fullwidth mark wide
  };
  // The width is that of the widest line, not the wrap width: "abcdef" wrapped at 12 measures 10,
  // as two characters of 5 fit on a line and a third would make 15.
  for (const Case& c : cases) EXPECT_EQ(MeasureText(c.text, c.size, c.wrap), c.want) << c.text;
  // Counts characters, not bytes: these three take 1, 3 and 4 bytes in UTF-8.
  EXPECT_EQ(CodePointCount("a中😀"), 3u);
  EXPECT_EQ(TruncateCodePoints("中文ab", 3), "中文a");
}

TEST(TextWidget, SizesToItsTextUnlessGivenAnArea) {
  auto t = Text::Create("攻击力 +15", 20);
  EXPECT_EQ(t->GetLaidOutSize(), Size(60 + 40, 20));
  EXPECT_EQ(t->GetContentSize(), t->GetLaidOutSize());
  t->EnableOutline({0, 0, 0}, 2);
  t->EnableShadow();
  EXPECT_TRUE(t->HasOutline());
  EXPECT_TRUE(t->HasShadow());
  // A given area fixes the content size and sets the wrap width, while the laid-out size goes on
  // describing the text itself. "力 +1" is 20 + 3 × 10 = 50 wide, so a line that fits exactly is
  // not broken.
  t->SetTextAreaSize({50, 100});
  EXPECT_EQ(t->GetContentSize(), Size(50, 100));
  EXPECT_EQ(t->GetLaidOutSize(), Size(50, 60));  // "攻击" | "力 +1" | "5": wraps at 50
}

TEST(RichTextWidget, LinesTakeTheirTallestPieceAndWrap) {
  auto r = RichText::Create();
  r->PushBackElement(RichSegment::MakeText("ab", {255, 0, 0}, 20));
  r->PushBackElement(RichSegment::MakeImage("icon", {30, 30}));
  r->PushBackElement(RichSegment::MakeNewLine(16));
  r->PushBackElement(RichSegment::MakeNewLine(16));  // an empty line of 16
  r->PushBackElement(RichSegment::MakeText("中文", {0, 255, 0}, 10));
  EXPECT_EQ(r->GetLineCount(), 3u);
  EXPECT_EQ(r->GetLaidOutSize(), Size(50, 30 + 16 + 10));
  // Line breaks leave no placed piece, so five elements give three. The first line starts at y =
  // 10 + 16 = 26, above the text line and the empty one, and the picture starts at x = 20, after
  // the two narrow letters.
  const auto& placed = r->GetPlaced();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].rect, Rect(0, 26, 20, 20));  // on the first line's bottom
  EXPECT_EQ(placed[1].rect, Rect(20, 26, 30, 30));
  EXPECT_EQ(placed[2].rect, Rect(0, 0, 20, 10));

  r->SetElements({RichSegment::MakeText("abcdefgh", {}, 10)});
  // Setting the width after the elements lays them out again. At 5 per letter, five letters fill
  // the 25 exactly and three are left for the second line.
  r->SetWrapWidth(25);
  EXPECT_EQ(r->GetLineCount(), 2u);
  EXPECT_EQ(r->GetLaidOutSize(), Size(25, 20));
  EXPECT_EQ(r->GetPlaced()[0].text, "abcde");
  EXPECT_EQ(r->GetPlaced()[1].text, "fgh");

  // Laid out again with fewer pieces: only the new ones stay.
  r->SetWrapWidth(0);
  // A line break inside a single text splits it into two pieces, just as a separate break element
  // would.
  r->SetElements({RichSegment::MakeText("中\nyz", {}, 10)});
  ASSERT_EQ(r->GetPlaced().size(), 2u);
  EXPECT_EQ(r->GetPlaced()[0].text, "中");
  EXPECT_EQ(r->GetPlaced()[1].text, "yz");
  EXPECT_EQ(r->GetPlaced()[1].rect, Rect(0, 0, 10, 10));
}

TEST(EditBoxWidget, MaxLengthCountsCodePoints) {
  auto e = EditBox::Create({200, 40});
  std::vector<EditBox::Event> events;
  e->SetListener([&](EditBox*, EditBox::Event ev) { events.push_back(ev); });
  e->SetMaxLength(3);
  // Four characters are cut to three. Text set by code raises no event, which the event list at
  // the end confirms.
  e->SetText("中文名字");
  EXPECT_EQ(e->GetText(), "中文名");
  e->SetText("ab");
  // One place is left, so the first typed character is taken and the second dropped. That is still
  // one change and one event.
  e->TypeText("中文");
  EXPECT_EQ(e->GetText(), "ab中");
  e->TypeText("x");  // full: nothing changes, no event
  // Removes a whole character, all three bytes of it. Removing one byte would leave invalid text
  // behind.
  e->Backspace();
  EXPECT_EQ(e->GetText(), "ab");
  EXPECT_EQ(events, (std::vector<EditBox::Event>{EditBox::Event::Changed, EditBox::Event::Changed}));
  e->SetInputMode(EditBox::InputMode::Numeric);
  EXPECT_EQ(e->GetInputMode(), EditBox::InputMode::Numeric);
}

class ListViewTest : public EngineTest {
 protected:
  // A view of 100 × 100 with 10 between rows; the offsets in the tests below are worked out from
  // these numbers.
  RefPtr<ListView> list_ = ListView::Create();
  std::vector<int> selected_;

  void SetUp() override {
    list_->SetContentSize({100, 100});
    list_->SetItemsMargin(10);
    list_->SetSelectedListener([this](ListView*, int i) { selected_.push_back(i); });
    scene_.GetGroup(0)->AddChild(list_);
  }
  void Fill(std::vector<double> heights) {
    // Takes the old rows out first, so a test can call this again to replace its data.
    list_->RemoveAllItems();
    for (double h : heights) {
      auto row = Layout::Create();
      row->SetContentSize({100, h});
      list_->PushBackCustomItem(row);
    }
  }
};

TEST_F(ListViewTest, RowsOfDifferentHeightsStackFromTheTop) {
  Fill({30, 60, 40});
  EXPECT_EQ(list_->GetInnerContainerSize(), Size(100, 30 + 60 + 40 + 20));
  // Stacked from the bottom: row 2 at 0, row 1 at 40 + 10 = 50, row 0 at 50 + 60 + 10 = 120. The
  // content is 150 high, so the top shows at 100 - 150 = -50.
  EXPECT_EQ(list_->GetItem(0)->GetPosition(), Vec2(0, 120));
  EXPECT_EQ(list_->GetItem(1)->GetPosition(), Vec2(0, 50));
  EXPECT_EQ(list_->GetItem(2)->GetPosition(), Vec2(0, 0));
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -50));  // top shown
  // Row 1 ends at y = 50 + 60 = 110, and 100 - 110 = -10 puts that at the view's top.
  list_->JumpToItem(1);
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -10));  // row 1's top at the view's top
  // Row 2's top is at 40, which would need an offset of 60. That would leave a gap under the
  // content, so the offset stops at 0.
  list_->JumpToItem(2);
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, 0));  // clamped at the bottom
  list_->JumpToTop();
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -50));

  list_->ScrollToItem(2, 0.5);
  // Half of the 0.5 s covers half of the way from -50 to 0.
  Frame(0.25);
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -25));
  Frame(0.25);
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, 0));

  // The order is now 60, 40, 30. The next lines shrink the new first row to 10 and lay the list
  // out again, for a height of 100.
  list_->MoveFirstToEnd();
  EXPECT_EQ(list_->GetItem(2)->GetContentSize().height, 30);
  list_->GetItem(0)->SetContentSize({100, 10});
  list_->DoLayout();
  EXPECT_EQ(list_->GetInnerContainerSize().height, 10 + 40 + 30 + 20);
}

TEST_F(ListViewTest, AnInnerMarginLeadsTheFirstRowAndTrailsTheLastThroughRefillsAndScrolls) {
  struct Case {
    ScrollView::Direction dir;
    std::vector<double> sizes;  // along the scrolling direction
    double margin;
    double lead;  // the first row's distance from the content's start edge
    double span;  // the content's length along the scrolling direction
  };
  const Case cases[] = {
      {ScrollView::Direction::Vertical, {30, 60, 40}, 5, 5, 5 + 30 + 10 + 60 + 10 + 40 + 5},
      {ScrollView::Direction::Vertical, {20}, 3, 3, 100},  // short: the view's height, first row still 3 down
      {ScrollView::Direction::Horizontal, {50, 50}, 2, 2, 2 + 50 + 10 + 50 + 2},
      {ScrollView::Direction::Vertical, {30, 60, 40}, -4, 0, 30 + 10 + 60 + 10 + 40},  // negative counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    list_->SetDirection(c.dir);
    const bool vertical = c.dir == ScrollView::Direction::Vertical;
    list_->SetInnerMargin(c.margin);
    // The rows of the previous case are still in the list when the direction and margin change, so
    // the first pass also covers a switch on a filled list.
    for (int pass = 0; pass < 2; ++pass) {  // the second fill replaces the rows: the margin stays
      list_->RemoveAllItems();
      for (double len : c.sizes) {
        auto row = Layout::Create();
        row->SetContentSize(vertical ? Size(100, len) : Size(len, 100));
        list_->PushBackCustomItem(row);
      }
      const Size in = list_->GetInnerContainerSize();
      EXPECT_EQ(vertical ? in.height : in.width, c.span);
      const Rect first = list_->GetItem(0)->GetBoundingBox();
      // Vertical lists start at the top, which is the high end of y; horizontal ones start at the
      // left, the low end of x.
      EXPECT_EQ(vertical ? in.height - first.MaxY() : first.MinX(), c.lead);
      const Rect last = list_->GetItem(static_cast<int>(c.sizes.size()) - 1)->GetBoundingBox();
      // Short content is stretched to the view's 100, so its last row ends away from the far edge
      // and the margin cannot be read there.
      if (c.span > 100) {
        EXPECT_EQ(vertical ? last.MinY() : in.width - last.MaxX(), c.lead) << "the far end too";
      }
    }
    // Scrolled to either end, the content's edge meets the view's: the margin shows on screen.
    if (vertical) {
      list_->JumpToTop();
      EXPECT_EQ(list_->GetInnerContainerPosition().y + list_->GetInnerContainerSize().height, 100);
      list_->JumpToBottom();
      EXPECT_EQ(list_->GetInnerContainerPosition().y, 0);
      list_->JumpToTop();
      const Rect first = list_->GetItem(0)->GetBoundingBox();
      // Adding the offset turns content coordinates into view coordinates. In the first case the
      // content is 160 high, the offset is -60 and the row's top is at 155, so it shows at 95, 5
      // below the view's top.
      EXPECT_EQ(100 - (list_->GetInnerContainerPosition().y + first.MaxY()), c.lead);
    } else {
      // Moves away first, so that the jump back to the left has a distance to cover.
      list_->JumpToRight();
      list_->JumpToLeft();
      EXPECT_EQ(list_->GetInnerContainerPosition().x + list_->GetItem(0)->GetBoundingBox().MinX(), c.lead);
    }
  }
}

TEST_F(ListViewTest, AHorizontalOffsetAloneKeepsYAndStaysInTheScrollableRange) {
  list_->SetDirection(ScrollView::Direction::Horizontal);
  for (int i = 0; i < 4; ++i) {
    auto row = Layout::Create();
    row->SetContentSize({90, 100});
    list_->PushBackCustomItem(row);
  }
  const double y = list_->GetInnerContainerPosition().y;
  list_->SetInnerContainerPositionX(-72);
  EXPECT_EQ(list_->GetInnerContainerPositionX(), -72);
  EXPECT_EQ(list_->GetInnerContainerPosition().y, y);
  // Four rows of 90 and three gaps of 10 make 390, so the offset runs from 100 - 390 = -290 to 0.
  // The two values below lie beyond either end and are clamped.
  const double right_edge = list_->GetContentSize().width - list_->GetInnerContainerSize().width;
  list_->SetInnerContainerPositionX(-5000);
  EXPECT_EQ(list_->GetInnerContainerPositionX(), right_edge);
  list_->SetInnerContainerPositionX(40);
  EXPECT_EQ(list_->GetInnerContainerPositionX(), 0);
}

TEST_F(ListViewTest, SelectionOnlyFromATouchOrAnExplicitSelect) {
  Fill({50, 50, 50});
  list_->SelectItem(2);
  EXPECT_EQ(selected_, (std::vector<int>{2}));
  // Replacing, inserting and removing rows clears the selection without telling the listener. A
  // listener that acts on a choice would otherwise act on rows nobody picked.
  Fill({50, 50});  // replacing the data
  list_->InsertCustomItem(Layout::Create(), 0);
  list_->RemoveItem(0);
  EXPECT_EQ(selected_, (std::vector<int>{2}));
  EXPECT_EQ(list_->GetCurSelectedIndex(), -1);

  // The view shows rows 0 (top, y 50..100) and 1 (y -10..40 after the margin).
  backend_.Tap({50, 75});
  EXPECT_EQ(selected_, (std::vector<int>{2, 0}));
  // A drag scrolls and selects nothing.
  backend_.TouchBegan({50, 30});
  // The content is 110 high and starts at offset -10. Moving up by 30 would give 20, so the offset
  // is clamped to 0.
  backend_.TouchMoved({50, 60});
  backend_.TouchEnded({50, 60});
  EXPECT_EQ(selected_.size(), 2u);
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, ReorderingTakesOnlyItsOwnItemsAndTheSelectionFollowsItsItem) {
  Fill({30, 60, 40});
  // A copy of the references, so the rows can be compared with the original order after the list
  // has changed.
  std::vector<RefPtr<Node>> items = list_->GetItems();
  list_->SelectItem(0);
  // Not a reordering: too short, a stranger, an empty place.
  EXPECT_FALSE(list_->ReorderItems({items[1], items[0]}));
  EXPECT_FALSE(list_->ReorderItems({items[2], Layout::Create(), items[0]}));
  EXPECT_FALSE(list_->ReorderItems({items[2], nullptr, items[0]}));
  // A refused order must leave the list exactly as it was, not partly rearranged.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list_->GetItem(i), items[static_cast<std::size_t>(i)].get());

  EXPECT_TRUE(list_->ReorderItems({items[2], items[0], items[1]}));
  EXPECT_EQ(list_->GetItem(0), items[2].get());
  // The selected row was at index 0 and is now at 1, so the index changes and the row stays the
  // same.
  EXPECT_EQ(list_->GetCurSelectedIndex(), 1);
  list_->DoLayout();
  // The 40-high row now on top, the 30-high one below it.
  EXPECT_EQ(items[2]->GetPosition(), Vec2(0, 110));
  EXPECT_EQ(items[0]->GetPosition(), Vec2(0, 70));
}

TEST_F(ListViewTest, ScrollListenersHearMovesAndTheEdgesADragReaches) {
  Fill({50, 50, 50});  // 170 high in a view of 100: the offset runs from -70 (top) to 0
  std::vector<ScrollView::ScrollNotice> heard;
  list_->AddScrollListener([&](ScrollView::ScrollNotice n) { heard.push_back(n); });
  // Goes from -70 to -10. Row 1's top is at 110, so neither edge is reached and no edge notice is
  // due.
  list_->JumpToItem(1);
  EXPECT_EQ(heard, (std::vector<ScrollView::ScrollNotice>{ScrollView::ScrollNotice::Scrolling}))
      << "a jump from code is one move";
  heard.clear();
  list_->JumpToItem(1);
  EXPECT_TRUE(heard.empty()) << "no move, no notice";
  backend_.TouchBegan({50, 30});
  // 60 up from -10 would be 50, so the offset stops at 0. The edge notice comes after any notices
  // of movement, hence the check of the last entry.
  backend_.TouchMoved({50, 90});  // up past the bottom edge
  backend_.TouchEnded({50, 90});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), ScrollView::ScrollNotice::Bottom);
  heard.clear();
  backend_.TouchBegan({50, 90});
  // 90 down from 0 goes beyond -70, so the drag ends at the top edge.
  backend_.TouchMoved({50, 0});
  backend_.TouchEnded({50, 0});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), ScrollView::ScrollNotice::Top);
}

TEST_F(ListViewTest, ADragStartedOnAButtonInARowScrollsTheListAndCancelsTheButton) {
  Fill({50, 50, 50});  // offset -70 shows the top; row 0 spans y 50..100 of the view
  auto button = Button::Create();
  button->SetContentSize({40, 40});
  button->SetPosition(30, 25);
  std::vector<std::string> heard;
  button->AddTouchEventListener([&](Node*, TouchPhase p, const Touch&) {
    // Indexed by the numeric value of TouchPhase, so the order has to match the enum.
    static const char* kNames[] = {"began", "moved", "ended", "cancelled"};
    heard.push_back(kNames[static_cast<int>(p)]);
  });
  int clicks = 0;
  button->AddClickEventListener([&](Node*) { ++clicks; });
  list_->GetItem(0)->AddChild(button);
  auto slider = Slider::Create();
  slider->SetContentSize({80, 20});
  slider->SetPosition(50, 25);
  slider->SetAnchorPoint({0.5, 0.5});
  // Row 1 spans y -10 to 40 of the view, so the slider, centred 25 up in it, covers y 5 to 25 and
  // x 10 to 90.
  list_->GetItem(1)->AddChild(slider);

  // A tap: the button clicks, the list neither selects nor moves.
  backend_.Tap({50, 75});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -70));

  // A drag from the button: the list follows the finger and the button's part ends as a cancel.
  heard.clear();
  backend_.TouchBegan({50, 75});
  backend_.TouchMoved({50, 78});
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -70)) << "under the drag threshold";
  // The first 3 units are spent on the threshold. From there the list follows by 12 and then 8,
  // which is the 20 expected below.
  backend_.TouchMoved({50, 90});
  backend_.TouchMoved({50, 98});
  backend_.TouchEnded({50, 98});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(list_->GetInnerContainerPosition(), Vec2(0, -70 + 20)) << "the moves after the threshold";
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "cancelled");
  EXPECT_FALSE(button->IsPressed());

  // A slider inside a row keeps its drag: the list stays.
  list_->JumpToTop();
  const Vec2 at = list_->GetInnerContainerPosition();
  backend_.TouchBegan({30, 15});
  // Moves 25 up as well as 40 across, enough to scroll the list if the slider did not keep the
  // touch. At x = 70 the finger is 60 of 80 along the slider, well over half.
  backend_.TouchMoved({70, 40});
  backend_.TouchEnded({70, 40});
  EXPECT_EQ(list_->GetInnerContainerPosition(), at);
  EXPECT_GT(slider->GetPercent(), 50);
}
