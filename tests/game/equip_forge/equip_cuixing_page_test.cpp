// The star-quench tab of the forge window: the star row, costs, the gold option, recovery, the
// set window and the star transfer tab, on the road's role with the shipped star tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "runtime/format_text.h"
#include "game/common/language.h"
#include "game/equip_forge/equip_forge_cuixing_open_view.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/pages/equip_cuixing_page.h"
#include "game/other/other_data.h"
#include "cuixing_fixture.h"

namespace {

// Each row's value text is followed by a semicolon. A null list gives an empty string and a row
// holding another type is skipped, so a caller's failed find covers those cases too.
std::string Joined(ListView* list) {
  std::string out;
  if (list)
    for (const auto& row : list->GetDataList())
      if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) out += a->value_str + ";";
  return out;
}

// False stands for a hidden node and equally for a name the view does not have, so after renaming
// a node check the tests that expect false here.
bool Shown(EquipForgeView* v, std::string_view name) {
  engine::Node* n = v->GetNode(name);
  return n && n->IsVisible();
}

// The first segment's colour of a rich text.
engine::Color3B FirstColour(engine::Node* n) {
  // A node that is not a rich text, or one without elements, yields the default colour, so the
  // caller needs no null check.
  auto* t = dynamic_cast<engine::RichText*>(n);
  return t && !t->GetElements().empty() ? t->GetElements().front().color : engine::Color3B{};
}

}  // namespace

// Tests put the gear in place first, call Open, then read the page. Open also fills the view
// pointer that Text and the Shown calls depend on.
class CuiXingPageTest : public CuiXingTest {
 protected:
  // The view is stored before the page is looked up. A null result means that either the tab did
  // not open or the page has another class, which is why the tests assert on it before going on.
  EquipCuiXingPage* Open() {
    view = OpenTab(TabIndex::equip_cuixing);
    return view ? dynamic_cast<EquipCuiXingPage*>(view->GetPage(TabIndex::equip_cuixing)) : nullptr;
  }
  // Marks are numbered from 1 and hidden ones are left out. The size of the result is therefore
  // the number of visible marks, and with a full row index 8 is position nine.
  std::vector<int> StarStates(EquipCuiXingPage* page) {
    std::vector<int> out;
    for (int i = 1; i <= page->GetStarMarkCount(); ++i)
      if (page->GetStarMark(i)->IsVisible()) out.push_back(page->GetStarMark(i)->GetState());
    return out;
  }
  // Reads the grid's data, not its cells, so the result gives the entries in list order whether or
  // not a cell has been built for them.
  std::vector<std::uint32_t> Codes(BaseGrid* grid) {
    std::vector<std::uint32_t> out;
    for (const std::any& a : grid->GetDataList())
      if (const auto* e = std::any_cast<CuiXingEqEntry>(&a)) out.push_back(e->item->series->code());
    return out;
  }
  // Goes through the view pointer without a check, so Open must have succeeded. A missing text
  // node reads as an empty string.
  std::string Text(std::string_view name) {
    auto* t = view->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
  EquipForgeView* view = nullptr;
};

TEST_F(CuiXingPageTest, FourStarsTwoLostShowTheRowTheChanceTheCostAndTheRecoveryOfPositionNine) {
  // The values are item id, serial code, lit stars and lost stars. The code 11 comes back below in
  // the sent messages.
  WearStar(EquipIndex::Weapon, {1711, 11, 4, 2});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetSelectItem());
  const int L = EquipCuiXingStarsCell::kLit, O = EquipCuiXingStarsCell::kOpen, X = EquipCuiXingStarsCell::kLost;
  // Lost stars take the end of the row: 4 lit, then 10 - 4 - 2 = 4 open, then 2 lost at positions
  // nine and ten.
  EXPECT_EQ(StarStates(page), (std::vector<int>{L, L, L, L, O, O, O, O, X, X}));
  // Position nine is the first lost one, the star that the recovery button would bring back.
  EXPECT_EQ(page->GetStarMark(9)->GetImage()->GetPath(), "res/xui/equip_forge/cuixing_star_3.png");
  EXPECT_TRUE(Shown(view, "addStarsBtn"));
  EXPECT_TRUE(Shown(view, "cxBtn"));
  EXPECT_FALSE(Shown(view, "cxMinText"));
  EXPECT_FALSE(Shown(view, "cxMaxtText"));
  // Level 4 of a weapon gives attribute 9 at 20 x 4 + 1, level 5 at 101.
  EXPECT_NE(Joined(page->GetCurAttrList()).find("81"), std::string::npos) << Joined(page->GetCurAttrList());
  EXPECT_NE(Joined(page->GetNxtAttrList()).find("101"), std::string::npos) << Joined(page->GetNxtAttrList());
  // Step 5: chance 68 shown as 58, 5000 bound coins, 2000 of them kept on failure.
  EXPECT_EQ(page->GetSuccessBar()->GetNumber(), 58);
  EXPECT_EQ(Text("cxNeedGoldText"), "5000");
  // The text carries the difference of the two amounts: 5000 - 2000 = 3000.
  EXPECT_NE(Plain(view->GetNode("returnNum")).find("3000"), std::string::npos) << Plain(view->GetNode("returnNum"));
  // The pointer is kept across the coin change, so the check below covers a recolouring of this
  // same node without a new Flush.
  auto* cost = view->GetNode<engine::Text>("cxNeedGoldText");
  EXPECT_EQ(cost->GetTextColor(), (engine::Color3B{0xff, 0, 0}));
  // Exactly the price is enough: with 5000 coins against a cost of 5000 the text must turn green.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 5000);
  EXPECT_EQ(cost->GetTextColor(), (engine::Color3B{0, 0xff, 0})) << "a coin change draws the cost again";

  // No reply is pushed after this click, so the item still has four lit and two lost stars when
  // recovery is clicked next.
  ASSERT_TRUE(h.Click(view->GetNode("cxBtn")));
  ASSERT_TRUE(h.Click(view->GetNode("addStarsBtn")));
  h.Step(2);
  // Recovery asks first. The request leaves on the alert's OK button, whereas the quench button
  // sends at once.
  Alert* alert = page->GetRecoverAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  const std::string label = Plain(alert->GetNode("rich_alert_content"));
  EXPECT_NE(label.find("900" + RoleData::GetMoneyNameByRewardType(10)), std::string::npos) << label;
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step(2);
  const auto sent = h.Sent<CSEquipmentQianghua>();
  // Two in all: had the recovery button sent a request by itself, before the alert was confirmed,
  // there would be three.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].qianghua_type(), 1);
  EXPECT_EQ(sent[0].bool_use_gold(), 0);
  EXPECT_EQ(sent[0].series().code(), 11u);
  // Type 2 is the recovery and type 1 the quench. Recovery carries the gold flag although the gold
  // option was not chosen in this test.
  EXPECT_EQ(sent[1].qianghua_type(), 2);
  EXPECT_EQ(sent[1].bool_use_gold(), 1);
  EXPECT_EQ(sent[1].series().code(), 11u);
}

TEST_F(CuiXingPageTest, TheGoldOptionMakesTheChanceCertainAndRidesOnTheQuench) {
  // One lit star makes the next step number 2, and with no lost star the recovery button has to
  // stay hidden.
  WearStar(EquipIndex::Weapon, {1711, 11, 1, 0});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetSuccessBar());
  EXPECT_EQ(page->GetSuccessBar()->GetNumber(), 92);
  EXPECT_EQ(Plain(view->GetNode("returnNum")), "") << "step 2 has no failure cost";
  EXPECT_NE(Plain(view->GetNode("cxNeedGoldMessage")).find("100"), std::string::npos);
  EXPECT_FALSE(Shown(view, "addStarsBtn"));
  // The pane is a toggle: this click raises the shown chance from 92 to 100 and the later one
  // takes it back.
  ASSERT_TRUE(h.Click(view->GetNode("cxUseGoldPane")));
  EXPECT_TRUE(page->IsUseGold());
  EXPECT_TRUE(Shown(view, "cxNeedGoldSelectBg"));
  EXPECT_EQ(page->GetSuccessBar()->GetNumber(), 100);
  ASSERT_TRUE(h.Click(view->GetNode("cxBtn")));
  ASSERT_EQ(h.Sent<CSEquipmentQianghua>().size(), 1u);
  EXPECT_EQ(h.Sent<CSEquipmentQianghua>()[0].bool_use_gold(), 1);
  // Also shows that sending leaves the option on. Had the quench cleared it, this click would set
  // it again and the bar would read 100, not 92.
  ASSERT_TRUE(h.Click(view->GetNode("cxUseGoldPane")));
  EXPECT_EQ(page->GetSuccessBar()->GetNumber(), 92);
}

TEST_F(CuiXingPageTest, TheTopOfTheCapShowsMaxOrNotFullAndANegativeLostCountReadsZero) {
  struct Case {
    int stars, lost;
    std::string_view text;  // the maximum text, empty while a next star remains
    // Visible marks of any state, then those drawn as lost. With ten lit and two lost, the lit
    // stars cover the whole row, so no lost mark is left to draw, yet recovery is still offered.
    int marks, lost_marks;
    bool recover;
  };
  // Position 9 lost with 8 lit still shows the next star; only a full row ends the steps.
  const Case cases[] = {
      {10, 0, "CuiXingIsMax", 10, 0, false},  {8, 2, "", 10, 2, true},   {10, 2, "CuiXingNotFull", 10, 0, true},
      {10, -1, "CuiXingIsMax", 10, 0, false}, {3, -5, "", 10, 0, false}, {0, 0, "", 10, 0, false}};
  // Raised before each use, so the six cases wear codes 31 to 36 and each one puts a new item in
  // the weapon slot.
  std::uint32_t code = 30;
  EquipCuiXingPage* page = nullptr;
  for (const Case& c : cases) {
    WearStar(EquipIndex::Weapon, {1711, ++code, c.stars, c.lost});
    // The page is opened once, after the first weapon is worn. Later cases refresh that same page,
    // so they also check that nothing stays visible from the case before.
    if (!page) page = Open();
    else {
      view->Flush(TabIndex::equip_cuixing);
      h.Step(2);
    }
    ASSERT_TRUE(page);
    SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.lost) + " lost");
    const std::vector<int> states = StarStates(page);
    // Ten marks are expected in every case, even with no stars or a negative lost count. A count
    // of -5 must neither shorten the row nor offer recovery.
    EXPECT_EQ(static_cast<int>(states.size()), c.marks);
    EXPECT_EQ(std::count(states.begin(), states.end(), EquipCuiXingStarsCell::kLost), c.lost_marks);
    EXPECT_EQ(Shown(view, "addStarsBtn"), c.recover);
    // The maximum text takes the place of the cost pane and the next attributes: exactly one side
    // shows, depending on whether a next step remains.
    EXPECT_EQ(Shown(view, "cxMaxtText"), !c.text.empty());
    EXPECT_EQ(Shown(view, "cxNeedPane"), c.text.empty());
    EXPECT_EQ(page->GetNxtAttrList()->GetView()->IsVisible(), c.text.empty());
    if (!c.text.empty()) {
      EXPECT_EQ(Text("cxMaxtText"), Language::Text("EquipForge", c.text));
    }
    // With zero stars there are no current attributes, so the minimum text stands where their list
    // would be.
    EXPECT_EQ(Shown(view, "cxMinText"), c.stars == 0);
    EXPECT_EQ(page->GetCurAttrList()->GetView()->IsVisible(), c.stars > 0);
  }
}

TEST_F(CuiXingPageTest, ASuperSoulItemReadsTheSecondStarTableAndItsAttributeRowAtTypeMinus91) {
  // Row 4 follows from the item's type: 95 - 91 = 4. Two stars then give 100 x 2 + 4 = 204, and
  // the next level gives 304.
  WearStar(97, {1714, 41, 2, 0});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetSelectItem());
  EXPECT_EQ(page->GetSelectItem()->item_id, 1714);
  // Row 4 (type 95) gives attribute 1 at 100 x level + 4; step 3 costs three of item 2601.
  EXPECT_NE(Joined(page->GetCurAttrList()).find("204"), std::string::npos) << Joined(page->GetCurAttrList());
  EXPECT_NE(Joined(page->GetNxtAttrList()).find("304"), std::string::npos);
  EXPECT_EQ(Text("cxNeedGoldText"), "3");
  auto* pic = view->GetNode<engine::ImageView>("cxNeedGoldPic");
  EXPECT_DOUBLE_EQ(pic->GetScaleX(), 0.4);
  // The icon path is built from the configuration of item 2601, so it must follow the item that
  // pays for the step, not a coin picture.
  EXPECT_EQ(pic->GetPath(), ResPath::GetItem(ItemData::Config(2601)->icon));
  // The same seven stars cost 56000 for type 95 and 35000 for type 1, so the transfer price
  // depends on the type as well as the star count.
  EXPECT_EQ(EquipForgeData::GetStarTransferCost(95, 7)->count, 56000);
  EXPECT_EQ(EquipForgeData::GetStarTransferCost(1, 7)->count, 35000);
}

TEST_F(CuiXingPageTest, TheListPutsWornItemsFirstAndTakesBagItemsOnlyWithAReachedMinimumCircle) {
  BagStar({1711, 51});                       // minimum circle 0
  BagStar({1010, 52});                       // no circle condition: not offered here
  BagStar({1040, 53});                       // minimum circle 2
  WearStar(EquipIndex::Weapon, {1010, 54});  // worn items skip the check
  WearStar(97, {1714, 55});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetCxGrid());
  // Worn items lead even though the bag was filled first. Code 53 is missing because the role's
  // circle is still below 2.
  EXPECT_EQ(Codes(page->GetCxGrid()), (std::vector<std::uint32_t>{54, 55, 51}));
  // Reaching the minimum exactly is enough. The refresh adds 53 at the end, while 52 stays out
  // because it has no circle condition at all.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  view->Flush(TabIndex::equip_cuixing);
  h.Step(2);
  EXPECT_EQ(Codes(page->GetCxGrid()), (std::vector<std::uint32_t>{54, 55, 51, 53}));
  auto* worn = dynamic_cast<EquipCuiXingEqCell*>(page->GetCxGrid()->GetCell(0));
  // Cells count from 0, so index 2 is code 51, the first entry after the two worn ones.
  auto* bag = dynamic_cast<EquipCuiXingEqCell*>(page->GetCxGrid()->GetCell(2));
  ASSERT_TRUE(worn && bag);
  EXPECT_TRUE(worn->GetWornMark()->IsVisible());
  EXPECT_FALSE(bag->GetWornMark()->IsVisible());
  EXPECT_EQ(worn->GetName(), "cx_item_grid_cell_0");
}

TEST_F(CuiXingPageTest, AnItemThatLeftTheBagLeavesThePageOnTheFirstEntry) {
  // Different star counts, 2 and 3, let the check on lit marks below tell which of the two items
  // the page is drawing.
  BagStar({1711, 61, 2});
  BagStar({1712, 62, 3});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetCxGrid());
  ASSERT_TRUE(h.Click(page->GetCxGrid()->GetCell(1)));
  ASSERT_TRUE(page->GetSelectItem());
  EXPECT_EQ(page->GetSelectItem()->series->code(), 62u);
  // The selected item itself goes. The selection must fall back to the first entry without any
  // further click.
  DropFromBag(62);
  ASSERT_TRUE(page->GetSelectItem());
  EXPECT_EQ(page->GetSelectItem()->series->code(), 61u);
  EXPECT_EQ(page->GetCxGrid()->GetSelectIndex(), 0);
  const std::vector<int> states = StarStates(page);
  // Two lit marks belong to code 61. Three would mean that the row still showed the item that is
  // gone.
  EXPECT_EQ(std::count(states.begin(), states.end(), EquipCuiXingStarsCell::kLit), 2);
  ASSERT_TRUE(h.Click(view->GetNode("cxBtn")));
  ASSERT_EQ(h.Sent<CSEquipmentQianghua>().size(), 1u);
  EXPECT_EQ(h.Sent<CSEquipmentQianghua>()[0].series().code(), 61u) << "the gone item's serial is never sent";
  // With the last entry gone there is nothing to fall back on, so the selection becomes null and
  // the quench button hides.
  DropFromBag(61);
  EXPECT_FALSE(page->GetSelectItem());
  EXPECT_FALSE(Shown(view, "cxBtn"));
}

TEST_F(CuiXingPageTest, AChangedRecordOfTheSelectedItemRedrawsItsStarsAndKeepsTheOption) {
  WearStar(EquipIndex::Weapon, {1711, 71, 4});
  WearStar(EquipIndex::Helmet, {1712, 72, 1});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetCxGrid());
  ASSERT_TRUE(h.Click(page->GetCxGrid()->GetCell(1)));
  ASSERT_TRUE(h.Click(view->GetNode("cxUseGoldPane")));
  // Same serial code, one star more: an update of the selected record, not another item. The
  // selection must stay on the helmet and not jump to the weapon in the first cell.
  WearStar(EquipIndex::Helmet, {1712, 72, 2});
  ASSERT_TRUE(page->GetSelectItem());
  EXPECT_EQ(page->GetSelectItem()->series->code(), 72u);
  EXPECT_EQ(page->GetSelectItem()->strengthen_level, 2);
  EXPECT_TRUE(page->IsUseGold());
  EXPECT_EQ(page->GetSuccessBar()->GetNumber(), 100);
  const std::vector<int> states = StarStates(page);
  // Two is the new count. One would be the helmet's old record and four the weapon's.
  EXPECT_EQ(std::count(states.begin(), states.end(), EquipCuiXingStarsCell::kLit), 2);
}

TEST_F(CuiXingPageTest, TheSetWindowShowsTheActiveLevelInGreenOrTheFirstBonusInRed) {
  struct Case {
    std::vector<int> stars;  // slots 0-9; -1 leaves the slot empty
    std::string now, next;   // empty next: hidden
    bool green;
  };
  const std::string t = Language::Text("EquipForge", "CuiXingTaoName");
  // The values are the level, the number of slots that reach it and the size of the set.
  auto title = [&t](int lv, int n, int s) { return FormatText(t, lv, n, s); };
  // A level is active when all ten slots reach it. In the first case the lowest star is 5, so
  // level 5 has 10 of 10, and the slots with 6, 7, 9 and 6 give 4 of 10 for level 6. In the second
  // an empty slot leaves 9 of 10, so the first bonus level, 3, is shown in red with level 4 as the
  // next. In the third nothing follows level 20.
  const std::vector<Case> cases = {
      {{5, 5, 6, 7, 5, 9, 5, 5, 5, 6}, title(5, 10, 10), title(6, 4, 10), true},
      {{4, 4, 4, 4, 4, 4, 4, 4, 4, -1}, title(3, 9, 10), title(4, 9, 10), false},
      {{20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, title(20, 10, 10), "", true},
  };
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page);
  // The super-soul section waits for the open day of "role_hunji" (15).
  OtherData::Instance->open_server_day = 14;
  ASSERT_TRUE(h.Click(view->GetNode("cxTaoBtn")));
  EXPECT_EQ(Plain(view->GetNode("cxNowTaoName2")), "");
  ASSERT_TRUE(h.Click(view->GetNode("close_tao_window")));
  OtherData::Instance->open_server_day = 15;
  std::uint32_t code = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    for (int slot = 0; slot < 10; ++slot) {
      // The slot still holds the item from the case before, so it has to be taken off. Otherwise
      // the second case would keep a 6-star item in slot 9 and reach level 4 with all ten.
      if (c.stars[static_cast<std::size_t>(slot)] < 0) {
        SCTakeOffOneEquip off;
        // The message names the item by date and code, both copied from the worn one. An already
        // empty slot needs no message.
        if (ItemPtr worn = EquipData::Instance->GetGridData(slot)) {
          off.mutable_series()->set_date(worn->series->date());
          off.mutable_series()->set_code(worn->series->code());
          Push(off, 2);
        }
        continue;
      }
      WearStar(slot, {1301, ++code, c.stars[static_cast<std::size_t>(slot)]});
    }
    // Clicked after the gear is complete, since the titles are compared with the gear of this
    // case.
    ASSERT_TRUE(h.Click(view->GetNode("cxTaoBtn")));
    EXPECT_TRUE(Shown(view, "cuiXinTaoPane"));
    EXPECT_EQ(Plain(view->GetNode("cxNowTaoName")), c.now);
    EXPECT_EQ(FirstColour(view->GetNode("cxNowTaoName")),
              c.green ? (engine::Color3B{0, 0xff, 0}) : (engine::Color3B{0xff, 0, 0}));
    EXPECT_EQ(Shown(view, "cxNextTaoName"), !c.next.empty());
    if (!c.next.empty()) {
      EXPECT_EQ(Plain(view->GetNode("cxNextTaoName")), c.next);
    }
    EXPECT_FALSE(Plain(view->GetNode("cxNowTaoText")).empty());
    // Each set text lies in a scroll pane of its 220 x 130 box, as tall as the text, at its top.
    for (const char* name : {"cxNowTaoText", "cxNextTaoText"}) {
      // Both texts are checked in all three cases, including the last, where the title of the next
      // level is hidden.
      auto* text = view->GetNode<engine::RichText>(name);
      ASSERT_NE(text, nullptr);
      // The text sits in the inner container and that in the scroll view, hence the two steps up.
      // A text without a parent gives null and fails the next check.
      auto* pane = dynamic_cast<engine::ScrollView*>(text->GetParent() ? text->GetParent()->GetParent() : nullptr);
      ASSERT_NE(pane, nullptr) << name;
      EXPECT_EQ(pane->GetContentSize(), (engine::Size{220, 130})) << name;
      // The inner height is at least the box height: a text 90 high gives 130 and offset 0, one
      // 200 high gives 200 and offset 130 - 200 = -70. Within this loop the name h hides the
      // fixture's h, so clicks and steps belong outside it.
      const double h = std::max(130.0, text->GetLaidOutSize().height);
      EXPECT_DOUBLE_EQ(pane->GetInnerContainerSize().height, h) << name;
      EXPECT_DOUBLE_EQ(text->GetPosition().y, h) << name;
      EXPECT_DOUBLE_EQ(pane->GetInnerContainerPosition().y, 130 - h) << "scrolled to the top";
    }
    EXPECT_NE(Plain(view->GetNode("cxNowTaoName2")).find("(0/10)"), std::string::npos)
        << "nothing super-soul worn: the first bonus level with none reaching it";
    ASSERT_TRUE(h.Click(view->GetNode("close_tao_window")));
    EXPECT_FALSE(Shown(view, "cuiXinTaoPane"));
  }
}

TEST_F(CuiXingPageTest, ASevenStarWeaponTransfersOntoABlankItemOfItsFamilyAndTier) {
  WearStar(EquipIndex::Weapon, {1711, 81, 7, 0});
  // The packed values and the 3 are the helmet's own. They are looked for again in the preview, as
  // element_attribute1, jipin_attribute1 and quench_element_lv.
  BagStar({1712, 82, 0, 0, 0, Packed(9, 5), 0, 0, Packed(11, 7), 3});  // blank helmet, tier 20
  BagStar({1713, 83});                                                 // ring of tier 5
  BagStar({1715, 84});                                                 // weapon of tier 10
  BagStar({1714, 85});                                                 // super-soul
  BagStar({1711, 86, 0, 1});                                           // no stars, one lost
  BagStar({1712, 87, 2});                                              // starred helmet
  BagStar({1711, 88});                                                 // blank weapon, tier 20
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page && page->GetTabbar());
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  EXPECT_TRUE(Shown(view, "zyCuiXinPane"));
  EXPECT_FALSE(Shown(view, "eqCuiXinPane"));
  BaseGrid* grid = page->GetCxzyGrid();
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{81, 87})) << "sources carry stars";
  // One grid serves both picks. Once a source is chosen it changes from items with stars to the
  // targets that fit this source.
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  EXPECT_EQ(page->GetSource()->series->code(), 81u);
  // Codes 83 to 87 each fail one condition: the tier, the family, having a lost star or already
  // carrying stars. The helmet and the spare weapon remain.
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{82, 88}));
  EXPECT_FALSE(Shown(view, "cxzyNeedPane"));
  ASSERT_TRUE(h.Click(grid->GetCell(1)));
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  EXPECT_EQ(page->GetTarget()->series->code(), 82u) << "a second target replaces the first";
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{82, 88})) << "a target pick keeps the list";
  EXPECT_TRUE(Shown(view, "cxzyNeedPane"));
  EXPECT_EQ(Text("cxzyNeedGoldText"), "35000");
  // The preview joins both items: id and own attributes from the target, seven stars from the
  // source.
  const ItemDataWrapper* preview = page->GetZyCell(1)->GetItem();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->item_id, 1712);
  EXPECT_EQ(preview->strengthen_level, 7);
  EXPECT_EQ(preview->strengthen_loss_star_level, 0);
  EXPECT_EQ(preview->jipin_attribute1, Packed(11, 7));
  EXPECT_EQ(preview->element_attribute1, Packed(9, 5));
  EXPECT_EQ(preview->quench_element_lv, 3);

  ASSERT_TRUE(h.Click(view->GetNode("cxzyBtn")));
  const auto sent = h.Sent<CSEquipmentQianghuaTransmit>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].series_source().code(), 81u);
  EXPECT_EQ(sent[0].series_target().code(), 82u);

  // A result of 0 keeps the picks and plays no effect, so the player can try again. A result of 1
  // clears both and plays it once.
  SCEquipmentQianghuaTransmitResult refused;
  refused.set_qianghua_transmit(0);
  Push(refused);
  EXPECT_TRUE(page->GetTarget());
  EXPECT_EQ(page->GetEffectPlays(), 0);
  SCEquipmentQianghuaTransmitResult done;
  done.set_qianghua_transmit(1);
  Push(done);
  EXPECT_FALSE(page->GetSource());
  EXPECT_FALSE(page->GetTarget());
  EXPECT_FALSE(page->GetZyCell(1)->GetItem());
  EXPECT_FALSE(Shown(view, "cxzyNeedPane"));
  EXPECT_EQ(page->GetEffectPlays(), 1);
  // The grid is back to sources. Code 81 is still among them because the result message alone does
  // not change the items, and no item update was pushed.
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{81, 87}));
}

TEST_F(CuiXingPageTest, TheClearButtonsDropTheTargetOrBothAndABagChangeRebuildsTheListOnly) {
  // A worn helmet of its own kind keeps the bag ones from being offered as better equipment.
  WearStar(EquipIndex::Weapon, {1711, 91, 3});
  WearStar(EquipIndex::Helmet, {1712, 94});
  BagStar({1712, 92});
  BagStar({1711, 93});
  EquipCuiXingPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  BaseGrid* grid = page->GetCxzyGrid();
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  // Index 1 is the bag helmet 92, as the worn helmet 94 comes first among the targets.
  ASSERT_TRUE(h.Click(grid->GetCell(1)));
  ASSERT_TRUE(page->GetTarget());
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{94, 92, 93}));
  // The dropped weapon is a mere candidate, neither source nor target, so the grid loses a row
  // while both picks and the cost pane stay.
  DropFromBag(93);
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{94, 92}));
  EXPECT_TRUE(page->GetTarget()) << "a change notice keeps the picks";
  EXPECT_TRUE(Shown(view, "cxzyNeedPane"));
  ASSERT_TRUE(h.Click(view->GetNode("delectBtn2")));
  EXPECT_FALSE(page->GetTarget());
  EXPECT_FALSE(page->GetZyCell(1)->GetItem());
  EXPECT_TRUE(page->GetSource());
  EXPECT_FALSE(Shown(view, "cxzyNeedPane"));
  // The target is already cleared, so this removes the source as well, and the grid must return
  // from targets to the one item with stars.
  ASSERT_TRUE(h.Click(view->GetNode("delectBtn1")));
  EXPECT_FALSE(page->GetSource());
  EXPECT_FALSE(page->GetZyCell(2)->GetItem());
  EXPECT_EQ(Codes(grid), (std::vector<std::uint32_t>{91}));
  // With both picks gone the transfer button must do nothing: no request may leave without a
  // source and a target.
  ASSERT_TRUE(h.Click(view->GetNode("cxzyBtn")));
  EXPECT_TRUE(h.Sent<CSEquipmentQianghuaTransmit>().empty());
}

TEST_F(CuiXingPageTest, TheOpeningPopupLoopsItsEffectAndAnyTapClosesIt) {
  // This window is made directly and not through Open, so the fixture's view stays null and nodes
  // are read from the popup itself.
  auto popup = MakeView<EquipForgeCuiXingOpenView>();
  popup->Open();
  h.Step(8);
  ASSERT_TRUE(popup->IsOpen());
  ASSERT_TRUE(popup->GetEffect());
  EXPECT_TRUE(popup->GetEffect()->IsPlaying());
  // An endless effect does not end by itself, so it is the tap below that has to close the window.
  EXPECT_TRUE(popup->GetEffect()->IsEndless());
  EXPECT_NE(popup->GetEffect()->GetAnimationName().find("69"), std::string::npos)
      << popup->GetEffect()->GetAnimationName();
  ASSERT_TRUE(h.Click(popup->GetNode("effect")));
  h.Step(2);
  EXPECT_FALSE(popup->IsOpen());
}
