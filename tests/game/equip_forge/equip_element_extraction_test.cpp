// The forge window's hidden element tab, opened by its index: the candidates by re-roll count,
// the element lines with colour and maximum, the cost, the effects and the request. Shipped
// refining rows: tiers 1-19 need 20 re-rolls (activation one item 1716, element n costs n),
// tiers 20 and 26-40 need 30, 21 needs 100 and 22-25 need 200 (activation two, element n costs
// 2n, three entries).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/equip_forge/pages/equip_element_extraction_page.h"
#include "cuixing_fixture.h"

// The tests drive the hidden tab through this fixture: Open fills view, and Text, Shown and
// BtnTitle then read the window by node name. Those three dereference view without a null check,
// so a test has to call Open and assert its result before using them.
class ElementExtractionTest : public CuiXingTest {
 protected:
  // Keeps the window in view before asking for the page. The result is null when the window did
  // not open and also when the page under this index has another type, so one assertion on it
  // covers both.
  EquipElementExtractionPage* Open() {
    view = OpenTab(TabIndex::equip_element_extraction);
    return view ? dynamic_cast<EquipElementExtractionPage*>(view->GetPage(TabIndex::equip_element_extraction))
                : nullptr;
  }
  // Series codes in grid order, so a comparison checks the sorting as well as the filter. Rows
  // holding another entry type are skipped and would show up as missing codes.
  std::vector<std::uint32_t> Codes(EquipElementExtractionPage* page) {
    std::vector<std::uint32_t> out;
    for (const std::any& a : page->GetGrid()->GetDataList())
      if (const auto* e = std::any_cast<EquipClearEqEntry>(&a)) out.push_back(e->item.series->code());
    return out;
  }
  // A missing node and an empty text both read as "", so expecting "" alone does not prove that
  // the node exists.
  std::string Text(std::string_view name) {
    auto* t = view->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
  // A missing node counts as hidden. Expecting false therefore passes for a misspelt name too,
  // which is why the effect placeholder is checked in both states.
  bool Shown(std::string_view name) {
    engine::Node* n = view->GetNode(name);
    return n && n->IsVisible();
  }
  std::string BtnTitle() {
    auto* b = view->GetNode<engine::Button>("btn_extraction");
    return b ? b->GetTitleText() : "";
  }
  EquipForgeView* view = nullptr;
};

TEST_F(ElementExtractionTest, TheTabOpensByIndexOnlyAndListsBodyItemsThatReachTheirReRollCount) {
  // The second number is the series code and the fifth the re-roll count. The limit is inclusive:
  // 30 of 30 and 20 of 20 are listed, while 29 of 30 is not.
  WearStar(EquipIndex::Weapon, {1711, 11, 0, 0, 30});  // tier 20: needs 30
  BagStar({1712, 12, 0, 0, 29});                       // one short
  BagStar({1010, 13, 0, 0, 20});                       // tier 10: needs 20
  BagStar({1714, 14, 0, 0, 99});                       // super-soul: never
  BagStar({1041, 15});                                 // tier 41: no row, needs nothing
  EquipElementExtractionPage* page = Open();
  ASSERT_TRUE(page && view->GetTabbar());
  EXPECT_EQ(view->GetShowIndex(), TabIndex::equip_element_extraction);
  EXPECT_FALSE(
      view->GetTabbar()->GetToggle(EquipForgeView::PositionOf(TabIndex::equip_element_extraction))->IsVisible())
      << "the window never shows the element toggle, even on its own tab";
  // The worn weapon comes before the bag items. Code 12 is one re-roll short and code 14 is left
  // out despite its 99 re-rolls.
  EXPECT_EQ(Codes(page), (std::vector<std::uint32_t>{11, 13, 15}));
  auto* first = dynamic_cast<EquipClearEqCell*>(page->GetGrid()->GetCell(0));
  ASSERT_TRUE(first) << "the re-roll page's item cell";
  EXPECT_TRUE(first->IsWornMarkShown());
  EXPECT_TRUE(first->IsElementMarkShown()) << "no element yet";
  auto* bag = dynamic_cast<EquipClearEqCell*>(page->GetGrid()->GetCell(1));
  ASSERT_TRUE(bag);
  EXPECT_FALSE(bag->IsWornMarkShown());
  // Nothing was clicked, so this selection comes from opening the tab, which picks the first
  // entry.
  ASSERT_TRUE(page->GetSelectEq());
  EXPECT_EQ(page->GetSelectEq()->series->code(), 11u);
}

TEST_F(ElementExtractionTest, NoElementOffersActivationAndThreeElementsCostTheThirdEntry) {
  WearStar(EquipIndex::Weapon, {1711, 21, 0, 0, 40});
  // Packed takes the element type first and its value second. The third value, 500, is chosen to
  // lie outside every range.
  WearStar(EquipIndex::Helmet, {1712, 22, 0, 0, 70, Packed(187, 60), Packed(9, 120), Packed(188, 500)});
  EquipElementExtractionPage* page = Open();
  ASSERT_TRUE(page && page->GetSelectEq());
  EXPECT_EQ(BtnTitle(), Language::Get("EquipForge", "ElementBtnText", 1).value_or("?"));
  EXPECT_EQ(page->GetNeedItem()->id, 1716);
  // Without elements the price is the activation, two items for tier 20, and the bag holds none of
  // item 1716.
  EXPECT_EQ(Text("ee_need_text"), "0/2");
  EXPECT_TRUE(Shown("ee_effect_placeholder"));
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(page->GetEffect(n)->IsVisible());
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(page->GetLineCell(n)->IsVisible());

  // Grid cells count from 0, so this is the helmet, listed after the weapon.
  ASSERT_TRUE(h.Click(page->GetGrid()->GetCell(1)));
  EXPECT_FALSE(dynamic_cast<EquipClearEqCell*>(page->GetGrid()->GetCell(1))->IsElementMarkShown())
      << "the item carries elements";
  EXPECT_EQ(BtnTitle(), Language::Get("EquipForge", "ElementBtnText", 2).value_or("?"));
  // Three elements at tier 20 cost 2 x 3 = 6.
  EXPECT_EQ(Text("ee_need_text"), "0/6");
  EXPECT_FALSE(Shown("ee_effect_placeholder"));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(page->GetEffect(n)->IsVisible());
    // The first element decides the effect for all three places. The second element is of type 9,
    // which would give effect 101 if each place followed its own element.
    EXPECT_EQ(page->GetEffect(n)->GetAnimationName(), "effect_ui_103") << "the first element is of type 187";
  }
  EXPECT_DOUBLE_EQ(page->GetEffect(1)->GetRotation(), -120);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(page->GetLineCell(n)->IsVisible(), n <= 3) << n;
  // Re-roll count 70 sits in band 3 of the tier-20 row: type 187 at 60 is the second colour, max 200.
  const std::string line1 = Plain(page->GetLineCell(1)->GetText());
  EXPECT_NE(line1.find("(最大200)"), std::string::npos) << line1;
  EXPECT_NE(line1.find("60"), std::string::npos) << line1;
  EXPECT_EQ(page->GetLineCell(1)->GetText()->GetElements().front().color, (engine::Color3B{0x33, 0x99, 0xff}));
  EXPECT_TRUE(engine::OutlineOf(*page->GetLineCell(1)->GetText())) << "lines wear a ring";
  const std::string line3 = Plain(page->GetLineCell(3)->GetText());
  EXPECT_NE(line3.find("(最大0)"), std::string::npos) << "500 lies in no range: " << line3;
  EXPECT_EQ(page->GetLineCell(3)->GetText()->GetElements().front().color, (engine::Color3B{0xff, 0xff, 0xff}));

  ASSERT_TRUE(h.Click(view->GetNode("btn_extraction")));
  const auto sent = h.Sent<CSEquipmentClear>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].isusegold(), 0);
  // The request names the clicked helmet and not the weapon that was selected on opening.
  EXPECT_EQ(sent[0].series().code(), 22u);
  for (int lock : {sent[0].bool_lock_1(), sent[0].bool_lock_2(), sent[0].bool_lock_3(), sent[0].bool_lock_4(),
                   sent[0].bool_lock_5()})
    EXPECT_EQ(lock, 0);
}

TEST_F(ElementExtractionTest, ColourAndMaximumComeOnlyFromTheRangeThatHoldsTheValue) {
  struct Case {
    int type;
    double value;
    int smith_id;
    std::string colour;
    double max;
  };
  // Colour depends on type and value, the maximum also on the band: 187 at 60 keeps its colour in
  // bands 2, 3 and 9, while the maximum goes 150, 200 and 0 because band 9 has no range. A value
  // outside the ranges, or the unknown type 77, gives white and 0.
  const Case cases[] = {
      {187, 60, 2, "0x3399ff", 150}, {187, 60, 3, "0x3399ff", 200}, {187, 1, 1, "0x2eb82e", 80},
      {187, 500, 3, "0xffffff", 0},  {187, 60, 9, "0x3399ff", 0},   {77, 60, 1, "0xffffff", 0},
  };
  for (const Case& c : cases) {
    const auto [colour, max] = EquipElementExtractionCell::ColourAndMax(c.type, c.value, c.smith_id);
    EXPECT_EQ(colour, c.colour) << c.type << " " << c.value << " " << c.smith_id;
    EXPECT_EQ(max, c.max) << c.type << " " << c.value << " " << c.smith_id;
  }
  // The number ends the animation name, so 103 is the effect_ui_103 seen on the page.
  EXPECT_EQ(EquipElementExtractionPage::EffectOf(187), 103);
  EXPECT_EQ(EquipElementExtractionPage::EffectOf(9), 101);
}

TEST_F(ElementExtractionTest, AGoneSelectionFallsBackToTheFirstEntryAndAnItemWithoutACostEntryShowsNoCost) {
  BagStar({1010, 31, 0, 0, 25});
  // Three elements put this item on the last cost entry of its row, so one more element steps past
  // the end.
  BagStar({1711, 32, 0, 0, 40, Packed(9, 10), Packed(11, 10), Packed(9, 20)});
  EquipElementExtractionPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(page->GetGrid()->GetCell(1)));
  EXPECT_EQ(Text("ee_need_text"), "0/6");
  // A fourth element: the tier-20 row has three cost entries, so no cost may be shown.
  SCOneItemInfoChange four;
  *four.mutable_equip() = Record({1711, 32, 0, 0, 41, Packed(9, 10), Packed(11, 10), Packed(9, 20)});
  // Record is given three elements here; the fourth is set on the message itself.
  four.mutable_equip()->set_element_attribute4(Packed(11, 30));
  Push(four, 2);
  ASSERT_TRUE(page->GetSelectEq());
  // The selection is matched by series code, so it survives the replaced record while its data
  // changes from 40 re-rolls to 41.
  EXPECT_EQ(page->GetSelectEq()->series->code(), 32u);
  EXPECT_EQ(page->GetSelectEq()->smith_count, 41) << "the fresh record of the same item";
  EXPECT_TRUE(page->GetLineCell(4)->IsVisible());
  EXPECT_FALSE(page->GetNeedItem());
  EXPECT_EQ(Text("ee_need_text"), "");

  DropFromBag(32);
  ASSERT_TRUE(page->GetSelectEq());
  EXPECT_EQ(page->GetSelectEq()->series->code(), 31u);
  // The remaining item is of tier 10 and has no element, so its activation costs one.
  EXPECT_EQ(Text("ee_need_text"), "0/1");
  ASSERT_TRUE(h.Click(view->GetNode("btn_extraction")));
  ASSERT_EQ(h.Sent<CSEquipmentClear>().size(), 1u);
  // The click must send the fallback item; code 32 would mean the button still held the dropped
  // one.
  EXPECT_EQ(h.Sent<CSEquipmentClear>()[0].series().code(), 31u);
  // With the last candidate gone there is nothing to fall back to, so the selection empties and
  // the button hides.
  DropFromBag(31);
  EXPECT_FALSE(page->GetSelectEq());
  EXPECT_FALSE(Shown("btn_extraction"));
}
