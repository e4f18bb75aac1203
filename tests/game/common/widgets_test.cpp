/*
 * Drives the common widgets through their public calls, and the tab bars through simulated taps as
 * well, then reads the result back from the nodes. The widgets that need a parent hang under
 * root_, backend_ delivers taps by coordinates, and EndFrame moves time on for the progress tween.
 * Expected positions are sums of the toggle width (120) or the fallback image width (20), so a
 * change to either size or to the row layout shifts the numbers here. Toggles count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/equip_tier_bar.h"
#include "game/common/number_bar.h"
#include "game/common/progress_bar.h"
#include "game/common/tabbar.h"
#include "ui_fixture.h"

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, TabbarCheckRefusesWithoutChangingTheSelection) {
  Tabbar bar;
  std::vector<int> selected, refused;
  // The check returns true to refuse. It turns away index 2, which then goes to the last callback
  // instead of the select callback.
  bar.CreateWithNameList(
      root_, 0, 0, [&](int i) { selected.push_back(i); }, {"一", "二", "三"}, false, {}, [](int i) { return i == 2; },
      [&](int i) { refused.push_back(i); });
  ASSERT_EQ(bar.GetCount(), 3);
  // 0 means that no tab is selected yet, since the first toggle is 1.
  EXPECT_EQ(bar.GetCurSelectIndex(), 0);

  // Toggles are 120 wide side by side: tab 2 covers x 120..240.
  backend_.Tap({180, 25});
  EXPECT_EQ(refused, (std::vector<int>{2}));
  EXPECT_TRUE(selected.empty());
  // Tab 3 covers x 240..360, so both taps land on it.
  backend_.Tap({300, 25});
  backend_.Tap({300, 25});  // the shown tab again: nothing
  EXPECT_EQ(selected, (std::vector<int>{3}));
  EXPECT_TRUE(bar.GetToggleByIndex(3)->IsSelected());

  bar.ChangeToIndex(1);  // marks only
  EXPECT_EQ(selected.size(), 1u);
  EXPECT_EQ(bar.GetCurSelectIndex(), 1);
  EXPECT_FALSE(bar.GetToggle(3)->IsSelected());
  bar.SelectIndex(2);  // an explicit selection is not checked
  EXPECT_EQ(selected, (std::vector<int>{3, 2}));

  // Tab 2 is the current one after SelectIndex(2), and it alone of the two checked here loses its
  // brightness.
  bar.SetTabbtnModal();
  EXPECT_FALSE(bar.GetToggle(2)->IsBright());
  EXPECT_TRUE(bar.GetToggle(1)->IsBright());
}

TEST_F(WidgetsTest, TabbarHiddenTogglesCloseTheRowAndRemindDotsFollow) {
  Tabbar bar;
  bar.CreateWithNameList(root_, 0, 0, nullptr, {"a", "b", "c"});
  bar.SetSpaceInterval(10);
  // The position is the toggle's centre: two toggles of 120 with a gap of 10 each come before it,
  // plus half its own width, which gives 320. With tab 2 hidden one such step drops out, leaving
  // 190.
  EXPECT_EQ(bar.GetToggle(3)->GetPosition().x, 2 * 130 + 60);
  bar.SetToggleVisible(2, false);
  EXPECT_FALSE(bar.GetToggle(2)->IsVisible());
  EXPECT_EQ(bar.GetToggle(3)->GetPosition().x, 130 + 60);
  bar.SetRemindByIndex(3, true);
  // This list counts from 0, so entry 2 is the toggle that GetToggle(3) returns. Setting the dot
  // through one and clearing it through the other shows that both reach the same object.
  EXPECT_TRUE(bar.GetRadioButton().GetToggleList()[2]->GetRemind());
  bar.GetRadioButton().GetToggleList()[2]->SetRemind(false);
  EXPECT_FALSE(bar.GetToggle(3)->GetRemind());
  bar.SetRemindByIndex(7, true);  // out of range: nothing
  EXPECT_EQ(bar.GetToggle(0), nullptr);
}

TEST_F(WidgetsTest, ScrollTabbarPutsTogglesInItsScrollView) {
  ScrollTabbar bar;
  bar.SetViewSize(200, 50);
  std::vector<int> selected;
  bar.CreateWithNameList(root_, 0, 0, [&](int i) { selected.push_back(i); }, {"a", "b", "c", "d"});
  ASSERT_NE(bar.GetScrollView(), nullptr);
  // Four toggles of 120 make 480, wider than the 200 of the view, so the row has to scroll.
  EXPECT_EQ(bar.GetScrollView()->GetInnerContainerSize().width, 480);
  EXPECT_EQ(bar.GetToggle(1)->GetParent(), bar.GetScrollView()->GetInnerContainer());
  // The content is not scrolled yet, so x 150 falls in tab 2's range of 120..240.
  backend_.Tap({150, 25});
  EXPECT_EQ(selected, (std::vector<int>{2}));
}

TEST_F(WidgetsTest, ScrollTabbarRetitlesMarksAndSelectsHiddenTogglesFromCode) {
  ScrollTabbar bar;
  bar.SetViewSize(400, 50);
  std::vector<int> selected;
  bar.CreateWithNameList(root_, 0, 0, [&](int i) { selected.push_back(i); }, {"a", "b", "c"});
  bar.SetTitles({"x", "y"});
  EXPECT_EQ(bar.GetToggle(1)->GetTitleText(), "x");
  EXPECT_EQ(bar.GetToggle(2)->GetTitleText(), "y");
  EXPECT_EQ(bar.GetToggle(3)->GetTitleText(), "c") << "past the list the title stays";
  // The second marker is apart from the red dot.
  bar.SetOtherRemindByIndex(2, true);
  EXPECT_TRUE(bar.GetOtherRemind(2));
  EXPECT_FALSE(bar.GetToggle(2)->GetRemind());
  EXPECT_FALSE(bar.GetOtherRemind(1));
  // Both markers are now on tab 2; clearing the second one must leave the red dot lit.
  bar.SetRemindByIndex(2, true);
  bar.SetOtherRemindByIndex(2, false);
  EXPECT_FALSE(bar.GetOtherRemind(2));
  EXPECT_TRUE(bar.GetToggle(2)->GetRemind());
  bar.SetOtherRemindByIndex(9, true);  // out of range: nothing
  bar.SetToggleVisible(3, false);
  bar.SelectIndex(3);
  EXPECT_EQ(selected, (std::vector<int>{3})) << "a hidden toggle still selects from code";
  EXPECT_EQ(bar.GetCurSelectIndex(), 3);
}

TEST_F(WidgetsTest, NumberBarDigitsSpacingAndGravity) {
  auto bar = NumberBar::Create();
  root_->AddChild(bar);
  bar->SetRootPath("res/xui/common/num_100_");
  bar->SetNumber(305);
  std::vector<std::string> paths;
  for (auto& d : bar->GetDigits()) paths.push_back(d->GetPath());
  EXPECT_EQ(paths, (std::vector<std::string>{"res/xui/common/num_100_3.png", "res/xui/common/num_100_0.png",
                                             "res/xui/common/num_100_5.png"}));
  // Missing images take the fallback width (20).
  struct Case {
    NumberBarGravity g;
    double space;
    double first_x, last_x;
  };
  // Gravity says which part of the number sits at x 0. Centred, three digits of 20 are 60 wide, so
  // they start at -30 and the last stands at -30 + 40 = 10. To the right with spacing 2 they are
  // 64 wide, start at -64 and end with a digit at -64 + 44 = -20.
  for (const Case& c : {Case{NumberBarGravity::Left, 0, 0, 40}, Case{NumberBarGravity::Left, -5, 0, 30},
                        Case{NumberBarGravity::Center, 0, -30, 10}, Case{NumberBarGravity::Right, 2, -64, -20}}) {
    bar->SetGravity(c.g);
    bar->SetSpace(c.space);
    EXPECT_EQ(bar->GetDigits().front()->GetPosition().x, c.first_x) << c.space;
    EXPECT_EQ(bar->GetDigits().back()->GetPosition().x, c.last_x) << c.space;
  }
  bar->SetNumber(7);
  ASSERT_EQ(bar->GetDigits().size(), 1u);
  // The nodes of the longer number must be gone from the tree, not merely hidden.
  EXPECT_EQ(bar->GetChildrenCount(), 1u);
  // The minus sign is an image like the digits and comes first.
  bar->SetNumber(-12);
  EXPECT_EQ(bar->GetDigits().front()->GetPath(), "res/xui/common/num_100_-.png");
}

TEST_F(WidgetsTest, NumberBarTenThousandUnitAndDecimalPoint) {
  auto bar = NumberBar::Create();
  root_->AddChild(bar);
  bar->SetRootPath("p_");
  // Turns the digit images back into text: the "p_" prefix and the extension are cut off, and
  // names longer than one character go in brackets, so p_point.png reads [point]. It reads the
  // digits anew on each call, so it shows the bar as it is then.
  const auto glyphs = [&] {
    std::string out;
    for (auto& d : bar->GetDigits()) {
      std::string name = d->GetPath().substr(2);
      name.resize(name.size() - 4);  // ".png"
      out += name.size() == 1 ? name : "[" + name + "]";
    }
    return out;
  };
  bar->SetNumber(123456);
  EXPECT_EQ(glyphs(), "123456") << "off at first";
  bar->SetHasWan(true);
  EXPECT_EQ(glyphs(), "12[point]3[wan]") << "the flag redraws";
  struct Case {
    std::int64_t n;
    std::string shown;
  };
  // From 10000 up, by absolute value, one decimal is kept and the rest is cut, not rounded: 99999
  // shows 9.9, not 10. A zero decimal drops the point too, as in 100000. INT64_MIN is here because
  // its absolute value does not fit in an int64, so plain negation would overflow.
  for (const Case& c : {Case{9999, "9999"}, Case{10000, "1[wan]"}, Case{19999, "1[point]9[wan]"},
                        Case{99999, "9[point]9[wan]"}, Case{100000, "10[wan]"}, Case{-25500, "-2[point]5[wan]"},
                        Case{0, "0"}, Case{INT64_MIN, "-922337203685477[point]5[wan]"}}) {
    bar->SetNumber(c.n);
    EXPECT_EQ(glyphs(), c.shown) << c.n;
  }
  // The decimal point of a quotient (hundredths) is drawn as it is, never in ten-thousands.
  bar->SetHundredths(1234567);
  EXPECT_EQ(glyphs(), "12345[point]67");
  bar->SetHundredths(6480);
  // 6480 hundredths are 64.80, and the trailing zero is dropped.
  EXPECT_EQ(glyphs(), "64[point]8");
  bar->SetHasWan(false);
  bar->SetNumber(20000);
  EXPECT_EQ(glyphs(), "20000");
}

TEST_F(WidgetsTest, EquipTierBarCentresItsDigitsAndWordInItsStrip) {
  // Missing images are 20 wide: "12" + word with spacing -4 is 20 - 4 + 20 - 4 + 20 = 52.
  auto badge = EquipTierBar::Create("res/xui/equip_forge/gemstone_", -4);
  root_->AddChild(badge);
  badge->SetNumber(12);
  badge->SetWordImage("res/xui/equip_forge/jitxt.png");
  badge->SetWidth(77);
  // The 52 wide content in a strip of 77 starts at 12.5. The word follows two digits and two
  // spacings, 20 - 4 + 20 - 4 = 32 further on.
  EXPECT_DOUBLE_EQ(badge->GetBar()->GetPosition().x, (77 - 52) / 2.0);
  EXPECT_DOUBLE_EQ(badge->GetWord()->GetPosition().x, (77 - 52) / 2.0 + 32);
  badge->SetWordImage("res/xui/equip_forge/zuantxt.png");
  EXPECT_EQ(badge->GetWord()->GetPath(), "res/xui/equip_forge/zuantxt.png");
  // The digit bar and one word: a new word image takes the place of the old one instead of adding
  // a child.
  EXPECT_EQ(badge->GetChildrenCount(), 2u);
  badge->SetWordImage("");
  EXPECT_EQ(badge->GetWord(), nullptr);
  EXPECT_EQ(badge->GetChildrenCount(), 1u);
  // Without the word only 20 - 4 + 20 = 36 is left, so the digits move to 20.5.
  EXPECT_DOUBLE_EQ(badge->GetBar()->GetPosition().x, (77 - 36) / 2.0);
  EXPECT_EQ(badge->GetNumber(), 12);
}

TEST_F(WidgetsTest, ProgressBarTweensAndCompletes) {
  auto loading = engine::LoadingBar::Create();
  root_->AddChild(loading);
  ProgressBar bar;
  bar.SetView(loading.get());
  bar.SetTotalTime(1);
  int done = 0;
  bar.SetCompleteCallback([&] { ++done; });
  bar.SetPercent(40);
  EXPECT_EQ(loading->GetPercent(), 40);
  // A change without a tween lands at once and still counts as complete.
  EXPECT_EQ(done, 1);

  bar.SetPercent(100, true);
  EXPECT_TRUE(bar.IsTweening());
  EndFrame(0.5);
  // Halfway through the second, half of the 60 points from 40 to 100 are added.
  EXPECT_NEAR(loading->GetPercent(), 70, 1e-9);
  EndFrame(0.6);
  // The frames add up to 1.1 s, past the end of the tween; the value stops at 100 and the callback
  // runs once.
  EXPECT_EQ(loading->GetPercent(), 100);
  EXPECT_EQ(done, 2);

  // By distance: 50 points of a 1 s bar take 0.5 s.
  bar.is_abs_distance = true;
  bar.SetPercent(50, true);
  EndFrame(0.25);
  // Half of the 0.5 s has passed, so 25 of the 50 points are gone from 100.
  EXPECT_NEAR(loading->GetPercent(), 75, 1e-9);
  // Stopping freezes the bar where it is and reports no completion, while the target still reads
  // 50.
  bar.StopTween();
  EndFrame(1);
  EXPECT_NEAR(loading->GetPercent(), 75, 1e-9);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(bar.GetTargetPercent(), 50);
}

TEST_F(WidgetsTest, BaseCellShowsTheItemRecord) {
  auto cell = engine::MakeRef<BaseCell>();
  root_->AddChild(cell);
  ItemDataWrapper item;
  item.item_id = 836;
  item.num = 5;
  item.quality = 3;
  item.is_bind = 1;
  cell->SetData(item);
  // With no stdItem the item_id names the icon. Once a config is attached below, its icon 12 is
  // used although item_id is still 836.
  EXPECT_EQ(cell->GetIcon()->GetPath(), "res/xui/item/836.png");
  EXPECT_EQ(cell->GetQuality()->GetPath(), "res/xui/item/100003.png");
  EXPECT_EQ(cell->GetCountText()->GetString(), "5");
  EXPECT_TRUE(cell->GetBindIcon()->IsVisible());

  auto cfg = std::make_shared<ItemConfig>();
  cfg->icon = 12;
  item.stdItem = cfg;
  item.num = 1;
  item.is_bind = 0;
  // The same cell is filled again, so what the first item showed has to be reset: a count of 1 is
  // left blank and the bind mark goes away.
  cell->SetData(item);
  EXPECT_EQ(cell->GetIcon()->GetPath(), "res/xui/item/12.png");
  EXPECT_EQ(cell->GetCountText()->GetString(), "");
  EXPECT_FALSE(cell->GetBindIcon()->IsVisible());

  cell->SetUpFlagIconVisible(true);
  cell->SetShenEffect(true, 90);
  cell->SetCellBg("res/xui/common/cell_101.png");
  EXPECT_TRUE(cell->GetUpFlag()->IsVisible());
  EXPECT_EQ(cell->GetShenEffect()->GetContentSize().width, 90);
  EXPECT_EQ(cell->GetBg()->GetPath(), "res/xui/common/cell_101.png");

  // Outside a list a click reaches the cell's own listener, unless the cell is disabled.
  int clicks = 0;
  cell->AddClickEventListener([&](engine::Node*) { ++clicks; });
  cell->OnClick();
  cell->SetIsViewEnabled(false);
  cell->OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(cell->IsTouchEnabled());
  cell->SetSelect(true);
  ASSERT_NE(cell->GetSelectEffect(), nullptr);
  // Deselecting hides the effect node and keeps it, so the getter still returns it.
  cell->SetSelect(false);
  EXPECT_FALSE(cell->GetSelectEffect()->IsVisible());

  cell->ClearData();
  EXPECT_FALSE(cell->GetIcon()->IsVisible());
  EXPECT_EQ(cell->GetCountText()->GetString(), "");
}
