// The expandable list's group numbers, in-place updates and callbacks; a list's halted scroll;
// names without digits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/list_view.h"
#include "game/common/accordion.h"
#include "game/common/list_view.h"
#include "game/common/name_text.h"
#include "ui_fixture.h"

namespace {

class TreeRow : public AccordionItemRender {
 public:
  // With the list's width of 120, a group row measures 120 and a child row 110, so a width check
  // also shows which kind of row the factory was asked for.
  TreeRow(double width, bool child) { SetContentSize({child ? width - 10 : width, 30}); }
  int flushes = 0;

 protected:
  void OnFlush() override { ++flushes; }
};

class TextRow : public BaseRender {
 public:
  TextRow() { SetContentSize({100, 40}); }
};

// Makes one group per entry of sizes, with that many children. Groups({2, 1}) gives "g1" holding 1
// and 2, then "g2" holding 1; an entry of 0 gives a group without children.
std::vector<AccordionRow> Groups(std::vector<int> sizes) {
  std::vector<AccordionRow> rows;
  for (std::size_t g = 0; g < sizes.size(); ++g) {
    AccordionRow r;
    r.data = std::string("g") + std::to_string(g + 1);
    for (int c = 0; c < sizes[g]; ++c) r.child.emplace_back(c + 1);
    rows.push_back(std::move(r));
  }
  return rows;
}

class AccordionTest : public UiTest {
 protected:
  void SetUp() override {
    acc.Create(root_, 0, 0, 120, 300, [](double width, bool child) {
      return engine::RefPtr<AccordionItemRender>(engine::MakeRef<TreeRow>(width, child));
    });
    // All four callbacks write to one log, so a test can check the order between kinds of event as
    // well as the row each was given.
    acc.SetTreeItemSelectCallBack([this](AccordionItemRender* r) { events.push_back("child " + Where(r)); });
    acc.SetGroupSelectCallBack([this](AccordionItemRender* r) { events.push_back("group " + Where(r)); });
    acc.SetExpandCallBack([this](AccordionItemRender* r) { events.push_back("open " + Where(r)); });
    acc.SetCollapseCallBack([this](AccordionItemRender* r) { events.push_back("close " + Where(r)); });
  }
  // A group reads as its number alone and a child as group and position, both counted from 1: "2"
  // is the second group, "2.1" its first child.
  static std::string Where(AccordionItemRender* r) {
    return std::to_string(r->GetGroupIndex()) + (r->IsChild() ? "." + std::to_string(r->GetIndex()) : "");
  }
  Accordion acc;
  std::vector<std::string> events;
};

TEST_F(AccordionTest, RowsKnowTheWidthAndGroupsAreFoundByTheirKeys) {
  acc.SetData(Groups({2, 1}));
  EXPECT_EQ(acc.GetGroupItem(1)->GetContentSize().width, 120);
  EXPECT_EQ(acc.GetChildItem(1, 1)->GetContentSize().width, 110);

  // Keys are handed to the groups in order, so key 3 now means the second group. SelectChild takes
  // such a key, while GetSelectChildIndex still takes the group's place.
  acc.SetGroupKeys({2, 3});
  acc.SelectChild(3, 1);
  EXPECT_EQ(acc.GetSelectChildIndex(2), 1);
  // A key no group has takes the first group; a position it lacks its first row.
  acc.SelectChild(1, 2);
  EXPECT_EQ(acc.GetSelectChildIndex(1), 2);
  acc.SelectChild(3, 5);
  EXPECT_EQ(acc.GetSelectChildIndex(2), 1);
  // Selection is shared by the whole list: picking a child in group 2 leaves group 1 with none,
  // which reads as 0.
  EXPECT_EQ(acc.GetSelectChildIndex(1), 0);
  // Group 2 was still open from the first call, so the last selection logs only its child, and no
  // close was logged when group 1 opened.
  EXPECT_EQ(events, (std::vector<std::string>{"open 2", "child 2.1", "open 1", "child 1.2", "child 2.1"}));
}

TEST_F(AccordionTest, GroupTapsReportExpandingCollapsingAndTheGroup) {
  acc.SetData(Groups({1}));
  // The expansion or collapse is reported before the group itself, and a second tap on the same
  // group closes it again.
  acc.GetGroupItem(1)->OnClick();
  acc.GetGroupItem(1)->OnClick();
  EXPECT_EQ(events, (std::vector<std::string>{"open 1", "group 1", "close 1", "group 1"}));
}

TEST_F(AccordionTest, UpdatedDataKeepsRowsExpansionAndSelection) {
  acc.SetData(Groups({2, 2}));
  acc.SetSelectChildIndex(2, 2);
  AccordionItemRender* kept = acc.GetChildItem(2, 2);
  // Drops what the selection above logged, so the emptiness check further down covers the update
  // alone.
  events.clear();
  acc.SetUpdataData(Groups({2, 2}));
  EXPECT_EQ(acc.GetChildItem(2, 2), kept) << "the same cells take the new data";
  EXPECT_TRUE(acc.IsExpand(2));
  EXPECT_EQ(acc.GetSelectChildIndex(2), 2);
  EXPECT_TRUE(events.empty()) << "an update selects nothing";

  acc.SetUpdataData(Groups({1, 3}));  // another shape builds the rows afresh
  EXPECT_TRUE(acc.IsExpand(2)) << "expansion stays with the group's place";
  EXPECT_EQ(acc.GetSelectChildIndex(2), 0);
  EXPECT_NE(acc.GetChildItem(2, 3), nullptr);
}

// Setting rows of the shape shown draws them into the rows there; the list still starts over:
// collapsed, nothing selected, children hidden, each row showing its new data.
TEST_F(AccordionTest, NewDataOfTheSameShapeStartsCollapsedAndUnselected) {
  acc.SetData(Groups({2, 1}));
  acc.SetSelectChildIndex(1, 2);
  AccordionItemRender* picked = acc.GetChildItem(1, 2);
  // Without a row that is really selected here, the later checks for no selection would prove
  // nothing.
  ASSERT_TRUE(picked && picked->IsSelect());
  std::vector<AccordionRow> again = Groups({2, 1});
  again[0].data = std::string("first");
  // Index 1 in the data is child 2 in the list. Its value goes from 2 to 7, so a row still holding
  // its old data would be caught.
  again[0].child[1] = 7;
  acc.SetData(std::move(again));
  EXPECT_FALSE(acc.IsExpand(1));
  EXPECT_EQ(acc.GetSelectedItem(), nullptr);
  EXPECT_EQ(acc.GetSelectChildIndex(1), 0);
  // The inner loop ends where GetChildItem returns null, one position past the group's last child.
  for (int g = 1; g <= 2; ++g)
    for (int c = 1; acc.GetChildItem(g, c); ++c) {
      EXPECT_FALSE(acc.GetChildItem(g, c)->IsSelect()) << g << "." << c;
      EXPECT_FALSE(acc.GetChildItem(g, c)->IsVisible()) << g << "." << c;
    }
  ASSERT_TRUE(acc.GetGroupItem(1)->GetDataAs<std::string>());
  EXPECT_EQ(*acc.GetGroupItem(1)->GetDataAs<std::string>(), "first");
  ASSERT_TRUE(acc.GetChildItem(1, 2)->GetDataAs<int>());
  EXPECT_EQ(*acc.GetChildItem(1, 2)->GetDataAs<int>(), 7);
  events.clear();
  acc.GetGroupItem(1)->OnClick();
  EXPECT_EQ(events, (std::vector<std::string>{"open 1", "group 1"})) << "the rows still answer taps";
}

TEST_F(UiTest, StopAutoScrollHaltsARunningScroll) {
  ListView list;
  list.Create(root_, 0, 0, 100, 100, MakeRenderFactory<TextRow>());
  // Eight rows of height 40 in a view of height 100 leave the list something to scroll.
  list.SetDataList(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
  list.GetView()->ScrollToPosition({0, 0}, 1.0);
  // Only 0.25 of the scroll's 1.0 has passed, so it is still under way when it is stopped; the 0.5
  // that follows would have moved it further.
  EndFrame(0.25);
  const engine::Vec2 at = list.GetView()->GetInnerContainerPosition();
  list.StopAutoScroll();
  EndFrame(0.5);
  EXPECT_EQ(list.GetView()->GetInnerContainerPosition().y, at.y);
}

TEST(NameText, DigitsLeaveTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"魔龙教主3", "魔龙教主"}, {"12", ""}, {"", ""}, {"a1b22c", "abc"}, {"Boss", "Boss"}};
  // Digits go wherever they stand, not only at the end: "a1b22c" loses three and closes up to
  // "abc".
  for (const auto& [in, out] : cases) EXPECT_EQ(DelNumByString(in), out) << in;
}

}  // namespace
