// The forge window, its strengthen page and the god-plate suit window, opened by name on the
// road's role with the shipped forge tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/equip_gemstone_page.h"
#include "game/equip_forge/equip_godplate_suit_view.h"
#include "game/equip_forge/cell/forge_sprite_attr_item.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/equip_forge/pages/eqp_forge_strength_page.h"
#include "game/role/role_data.h"
#include "game/super_member/super_member_data.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "game/unlimit_privcard/unlimit_privcard_view.h"
#include "forge_fixture.h"
#include "support/offered_windows.h"

namespace {

// Turns the attribute rows of a list into "name=value" strings. It reads the list's data and not
// the drawn cells, and a null list gives an empty result, so a size check also covers a list that
// was never made.
std::vector<std::string> Lines(ListView* list) {
  std::vector<std::string> out;
  if (!list) return out;
  for (const auto& row : list->GetDataList())
    if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) out.push_back(a->type_str + "=" + a->value_str);
  return out;
}

}  // namespace

// Every window is allowed before each test, so the tests deal with the forge window itself and not
// with the conditions for opening it.
class ForgeViewTest : public ForgeTest {
 protected:
  void SetUp() override {
    ForgeTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
  // The caller has to assert the window instead. The extra frames let the window and its page
  // finish building.
  EquipForgeView* Open(int tab = TabIndex::equip_strengthen) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab));
    h.Step(8);
    return h.Window<EquipForgeView>(ViewName::Equipment);
  }
  // Accepts a null window, so a failed Open ends in one assertion on the page.
  EqpForgeStrengthPage* Page(EquipForgeView* v) {
    return v ? dynamic_cast<EqpForgeStrengthPage*>(v->GetPage(TabIndex::equip_strengthen)) : nullptr;
  }
  // Lets the ring's hops run out.
  void Settle() { h.Advance(2); }
  // Counts since the start of the recording, so callers take a baseline first and compare against
  // it.
  std::size_t RaiseSounds() {
    return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, "res/audio/effect/30.mp3");
  }
};

TEST_F(ForgeViewTest, TheBarHidesElementExtractionAndTheGemsTabDropsTheFrame) {
  EquipForgeView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  Tabbar* bar = v->GetTabbar();
  // The hidden toggle is part of the count. Positions therefore do not shift when it is hidden,
  // and callers go through PositionOf to find a tab.
  EXPECT_EQ(bar->GetCount(), 8);
  EXPECT_FALSE(bar->GetToggle(EquipForgeView::PositionOf(TabIndex::equip_element_extraction))->IsVisible());
  // Toggles count from 1, and strengthen, the default tab, is the first.
  EXPECT_EQ(bar->GetCurSelectIndex(), 1);
  ASSERT_TRUE(h.Click(bar->GetToggle(EquipForgeView::PositionOf(TabIndex::equip_gemstone))));
  h.Step(8);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::equip_gemstone);
  EXPECT_EQ(v->title_path, ResPath::GetEquipForge("title1"));
  ASSERT_TRUE(v->GetNode("frame_window"));
  // The gems page replaces both the title and the frame. The way back is checked below because
  // both have to be restored on leaving it.
  EXPECT_FALSE(v->GetNode("frame_window")->IsVisible());
  auto* gems = dynamic_cast<EquipGemstonePage*>(v->GetPage(TabIndex::equip_gemstone));
  ASSERT_TRUE(gems);
  EXPECT_TRUE(gems->GetEqGrid()) << "the gems tab's layout reaches its page";
  ASSERT_TRUE(h.Click(bar->GetToggle(1)));
  h.Step(8);
  EXPECT_EQ(v->title_path, ResPath::GetEquipForge("title"));
  EXPECT_TRUE(v->GetNode("frame_window")->IsVisible());
}

TEST_F(ForgeViewTest, TabDotsFollowTheirRemindersAndTheGemsDotTheGemChecks) {
  SetLevel(150);
  Ring(2, Same(10, 0));
  Ring(3, Same(10, 0));
  // Only the god-plate stone is in the bag at opening, so exactly one of the two rings can rise
  // and the dots must differ.
  AddToBag(2074, 1, 1);  // the god-plate ring can rise
  EquipForgeView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  // Reads the toggle's own flag through the tab index, so the checks do not depend on the order of
  // the bar.
  auto dot = [v](int tab) { return v->GetTabbar()->GetToggle(EquipForgeView::PositionOf(tab))->GetRemind(); };
  EXPECT_TRUE(dot(TabIndex::equip_godplate)) << "the first load looks at every tab";
  EXPECT_FALSE(dot(TabIndex::equip_strengthen));
  EXPECT_FALSE(dot(TabIndex::equip_gemstone));
  AddToBag(2073, 1, 2);
  // The window is already open here, so this dot comes from the reminder's change and not from the
  // first load.
  EXPECT_TRUE(dot(TabIndex::equip_strengthen)) << "a reminder change sets its own tab";
  // A level-1 gem fits socket 1 of a worn tier-1 item.
  Wear(0, 1001, 3);
  AddToBag(2401, 1, 4);
  EXPECT_TRUE(dot(TabIndex::equip_gemstone));
  // Announces a gem count of 0 while a gem still fits. A dot that copied the count would go out
  // here.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::GemstoneUp), 0);
  EXPECT_TRUE(dot(TabIndex::equip_gemstone)) << "the gems dot comes from the gem checks, not the count";
}

// Every sheet a window names must load, or the window is not built.
TEST_F(ForgeViewTest, TheWindowsLoadTheirSheets) {
  EquipForgeView* v = Open();
  ASSERT_TRUE(v);
  // Only membership is checked for the forge window, so it may load further sheets and in any
  // order. The suit window below is compared as an exact list.
  for (std::string_view sheet : {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_forge.png",
                                 "res/xui/secretshop.png", "res/xui/unlimit_privcard.png"})
    EXPECT_NE(std::find(v->texture_path_list.begin(), v->texture_path_list.end(), sheet), v->texture_path_list.end())
        << sheet;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodplateSuitView));
  h.Step(8);
  auto* suit = h.Window<EquipGodplateSuitView>(ViewName::GodplateSuitView);
  ASSERT_TRUE(suit) << "a sheet failed to load";
  EXPECT_EQ(suit->texture_path_list,
            (std::vector<std::string>{"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_forge.png"}));
}

// No page makes the current-and-next line; a list host shows it here.
TEST_F(ForgeViewTest, TheCurrentAndNextLineReadsZeroAndNothingForMissingValues) {
  auto cell = engine::MakeRef<CurStrenEqpAttrItem>();
  // The cell is put straight under the UI root, which gives it frames to draw in without a page.
  XuiBaseView::GetUiRoot()->AddChild(cell, 500);
  // Joins the text of all segments, since name and value may be separate ones. A missing rich text
  // reads as "".
  auto plain = [](engine::RichText* r) {
    std::string out;
    if (r)
      for (const auto& seg : r->GetElements()) out += seg.text;
    return out;
  };
  // The two missing values are treated differently: no current value shows 0, while no next value
  // shows nothing at all.
  cell->SetData(CurStrenEqpAttrItem::Data{"攻击", std::nullopt, "12"});
  h.Step();
  EXPECT_EQ(plain(cell->GetCurText()), "攻击：0");
  EXPECT_EQ(plain(cell->GetNxtText()), "12");
  ASSERT_TRUE(cell->GetArrow());
  EXPECT_EQ(cell->GetArrow()->GetRotation(), 90);
  cell->SetData(CurStrenEqpAttrItem::Data{"攻击", "5", std::nullopt});
  h.Step();
  EXPECT_EQ(plain(cell->GetCurText()), "攻击：5");
  EXPECT_EQ(plain(cell->GetNxtText()), "");
  // Taken off the root again, as no window owns the cell and closing one would not remove it.
  cell->RemoveFromParent();
}

TEST_F(ForgeViewTest, APrivilegeCardDotSetsItsTabAndNeverClearsIt) {
  EquipForgeView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  // The card is looked up through the page's own jump key, so the test follows the table and not a
  // fixed card id.
  const int card = UnlimitPrivcardData::GetJumpCard(EqpForgeStrengthPage::kPrivcardJump)->card_id;
  TabbarToggle* tab = v->GetTabbar()->GetToggle(1);
  EXPECT_FALSE(tab->GetRemind());
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card, 1);
  h.Step(2);
  // The card raises two dots, one on the tab and one on the jump button. They part ways when the
  // card falls back to 0: the tab keeps its dot and the button loses it.
  EXPECT_TRUE(tab->GetRemind());
  EXPECT_TRUE(v->GetNode("jump_privcard_remind")->IsVisible());
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card, 0);
  h.Step(2);
  EXPECT_TRUE(tab->GetRemind()) << "a card falling to 0 leaves the dot";
  EXPECT_FALSE(v->GetNode("jump_privcard_remind")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("btn_jump_privcard")));
  h.Step(8);
  auto* cards = h.Window<UnlimitPrivcardView>(ViewName::UnlimitPrivcardView);
  ASSERT_TRUE(cards);
  // The jump opens the card window at the card it points to, not at its first entry.
  EXPECT_EQ(cards->GetSelectIndex(), 7);
}

TEST_F(ForgeViewTest, AFreshRingHoldsPositionZeroAndShowsTheGreySuitNumber) {
  // With all levels at 0 nothing counts as raised. The ring then marks position 0 itself and not
  // the one after it.
  Ring(2, Same(10, 0));
  EquipForgeView* v = Open();
  EqpForgeStrengthPage* page = Page(v);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetMarkedPos(), 0);
  EXPECT_EQ(page->GetMoveEqPosNum(), 0);
  EXPECT_EQ(EqpForgeStrengthPage::NextSlot(), 0);
  ASSERT_TRUE(page->GetSuitNumBar());
  // No suit is active, so the bar shows the first one to reach, level 5 on ten slots = 50, and
  // greys its digits to say so.
  EXPECT_EQ(page->GetSuitNumBar()->GetNumber(), 50);
  ASSERT_FALSE(page->GetSuitNumBar()->GetDigits().empty());
  EXPECT_TRUE(page->GetSuitNumBar()->GetDigits().front()->IsGrey());
  auto* cell = page->GetSlotCell(0);
  ASSERT_TRUE(cell && cell->GetLevelText());
  EXPECT_EQ(cell->GetLevelText()->GetString(), "+0");
  EXPECT_EQ(cell->GetName(), "stren_slot_0");
  // The next total raises position 0 (row 1: attribute 9 at 10 x level + 1).
  EXPECT_EQ(Lines(page->GetNxtAttrList()).size(), 1u);
  auto* cost = v->GetNode<engine::Text>("txt_stre_cost_2");
  ASSERT_TRUE(cost);
  // None of the one stone needed. The button effect follows the same comparison and comes on once
  // the text reads 1/1.
  EXPECT_EQ(cost->GetString(), "0/1");
  EXPECT_FALSE(page->IsBtnEffectOn());
  AddToBag(2073, 1, 1);
  EXPECT_EQ(cost->GetString(), "1/1") << "a bag change of the stone refreshes the cost";
  EXPECT_TRUE(page->IsBtnEffectOn());
  ASSERT_TRUE(h.Click(v->GetNode("btn_strengthen")));
  const auto sent = h.Sent<CSEqpForgeDataReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  // The request carries the marked position, here 0.
  EXPECT_EQ(sent[0].idx(), 0);
}

TEST_F(ForgeViewTest, ARaiseTurnsTheRingOnePlaceAndAnUnchangedAnswerOnlySounds) {
  std::vector<int> levels = Same(10, 0);
  // Slots 0 to 2 are raised, so the last raised is 2 and the mark stands on 3.
  levels[0] = levels[1] = levels[2] = 1;  // current 2
  Ring(2, levels);
  EquipForgeView* v = Open();
  EqpForgeStrengthPage* page = Page(v);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetMarkedPos(), 3);
  // Taken after the window has opened, so sounds from opening it do not count as a raise.
  const std::size_t sounds = RaiseSounds();
  levels[3] = 1;
  // The same ring with position 3 one level higher, as the server would answer a successful raise.
  Ring(2, levels);
  EXPECT_EQ(page->GetSuccessEffectPlays(), 1);
  EXPECT_EQ(RaiseSounds(), sounds + 1);
  // The ring turns over time. Marked position and cell places are read only after the hop has
  // ended.
  Settle();
  EXPECT_EQ(page->GetHopsTurned(), 1);
  // The offset returns to 0 once the hop is done, so the next raise starts from rest.
  EXPECT_EQ(page->GetMoveEqPosNum(), 0);
  EXPECT_EQ(page->GetMarkedPos(), 4);
  ASSERT_TRUE(page->GetSlotCell(4));
  auto ph = v->GetPlaceholder("ph_stren_cell_0");
  ASSERT_TRUE(ph);
  // Placeholder 0 is the marked place. The cells move through the places, so slot 4 now sits where
  // slot 3 was.
  EXPECT_EQ(page->GetSlotCell(4)->GetPosition().x, ph->x) << "the next slot sits at the marked place";
  EXPECT_EQ(page->GetSlotCell(4)->GetPosition().y, ph->y);
  EXPECT_EQ(page->GetSlotCell(3)->GetLevelText()->GetString(), "+1");

  // Sends identical levels. The sound plays for every answer, but effect and turn need a changed
  // level, so their counts stay at 1.
  Ring(2, levels);
  Settle();
  EXPECT_EQ(page->GetSuccessEffectPlays(), 1);
  EXPECT_EQ(page->GetHopsTurned(), 1);
  EXPECT_EQ(RaiseSounds(), sounds + 2);
}

TEST_F(ForgeViewTest, TheSuitPanelNamesTheNextSuitWithTheRingSum) {
  // The last slot stands at 5, which makes the first suit active, and the sum is 3 x 6 + 7 x 5 =
  // 53.
  std::vector<int> levels = {6, 6, 6, 5, 5, 5, 5, 5, 5, 5};
  Ring(2, levels);
  EquipForgeView* v = Open();
  EqpForgeStrengthPage* page = Page(v);
  ASSERT_TRUE(page && page->GetSuitNumBar());
  EXPECT_EQ(page->GetSuitNumBar()->GetNumber(), 50);
  // The same number 50 as on a fresh ring, but in colour, because the suit is now reached.
  EXPECT_FALSE(page->GetSuitNumBar()->GetDigits().front()->IsGrey());
  ASSERT_TRUE(h.Click(v->GetNode("taoZhuanBtnPane")));
  h.Step();
  EXPECT_TRUE(v->GetNode("layout_strengthenTao")->IsVisible());
  const std::string now = Plain(v->GetNode("nowTaoLvText"));
  const std::string next = Plain(v->GetNode("nextTaoLvText"));
  EXPECT_NE(now.find("50"), std::string::npos) << now;
  EXPECT_NE(next.find("100"), std::string::npos) << next;
  // Progress to the next suit is shown with the real sum of the ring, 53, and not with the 50 of
  // the active suit.
  EXPECT_NE(next.find("53/100"), std::string::npos) << next;
  ASSERT_TRUE(h.Click(v->GetNode("taoZhuanBtnPane")));
  h.Step();
  std::size_t layers = 0;
  // The dismiss layer is added beside the panel, under the same parent, so it is counted by name
  // among the panel's siblings.
  for (const auto& child : v->GetNode("layout_strengthenTao")->GetParent()->GetChildren())
    if (child->GetName() == "stren_tao_dismiss") ++layers;
  EXPECT_EQ(layers, 1u) << "a second opening adds no second dismiss layer";
}

TEST_F(ForgeViewTest, TheMemberShareCountsOnlyWhileTheMemberIsActive) {
  Ring(2, Same(10, 1));
  EquipForgeView* v = Open();
  EqpForgeStrengthPage* page = Page(v);
  ASSERT_TRUE(page && page->GetPowerBar());
  EXPECT_EQ(Lines(page->GetCurAttrList()).size(), 1u) << "the share of type 4 is left out";
  // Kept as the base for the comparison below, once the member share is added.
  const std::int64_t power = page->GetPowerBar()->GetNumber();
  EXPECT_FALSE(v->GetNode("attr_double")->IsVisible());
  SuperMemberData::Instance->SetSuperMemberActiveState(2, true);
  // The page is refreshed by hand after the state change, so the test checks what it draws and not
  // what triggers the redraw.
  v->Flush(TabIndex::equip_strengthen);
  h.Step(2);
  // The share adds a line to the current list and to the next list alike, so the two stay level
  // with each other.
  EXPECT_EQ(Lines(page->GetCurAttrList()).size(), 2u);
  EXPECT_EQ(Lines(page->GetNxtAttrList()).size(), 2u);
  EXPECT_TRUE(v->GetNode("attr_double")->IsVisible());
  EXPECT_GE(page->GetPowerBar()->GetNumber(), power);
}

TEST_F(ForgeViewTest, TheStrengthenLinesAndTheirArrowsStayInsideTheirPanelAndTheCostIconInItsSquare) {
  Ring(2, Same(10, 9));  // ten rings near the top of the table: the longest values
  SuperMemberData::Instance->SetSuperMemberActiveState(2, true);  // both lines of each list
  AddToBag(2073, 5, 1);
  EquipForgeView* v = Open();
  EqpForgeStrengthPage* page = Page(v);
  ASSERT_TRUE(page && page->GetCurAttrList() && page->GetNxtAttrList());
  // World boxes are used throughout, since rows, texts and arrows sit in different parents and
  // their local positions cannot be compared.
  const engine::Rect panel = v->GetNode("img_stre_attr_bg")->GetBoundingBoxInWorld();
  for (ListView* list : {page->GetCurAttrList(), page->GetNxtAttrList()}) {
    ASSERT_EQ(Lines(list).size(), 2u);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(Lines(list)[static_cast<std::size_t>(i - 1)]);
      // List items count from 1 while the strings from Lines count from 0, hence the shift by one
      // in the trace.
      BaseRender* row = list->GetItemAt(i);
      auto* rich = dynamic_cast<engine::RichText*>(row->FindDescendantByName("rich_txt"));
      ASSERT_TRUE(rich);
      const engine::Rect box = row->GetBoundingBoxInWorld();
      EXPECT_GE(box.MinX(), panel.MinX());
      EXPECT_EQ(rich->GetLineCount(), 1u) << "one line";
      // Finds the right edge of the text actually placed. The node's own box could be wider than
      // its text and would hide or fake an overflow.
      double right = 0;
      for (const engine::RichText::Placed& p : rich->GetPlaced()) right = std::max(right, p.rect.MaxX());
      const double text_end = rich->ConvertToWorldSpace({right, 0}).x;
      // The list's view cuts off what lies beyond it, so a text may be inside the panel and still
      // be clipped. The smaller of the two right edges is the limit.
      const engine::Rect clip = list->GetView()->GetBoundingBoxInWorld();
      EXPECT_LE(text_end, std::min(panel.MaxX(), clip.MaxX())) << "the text ends inside the panel and its column";
      engine::Node* up = row->FindDescendantByName("upPic");
      ASSERT_TRUE(up);
      // Only the next list shows arrows. There the arrow has to start behind the text and still
      // end inside the same limit; in the current list it stays hidden.
      if (list == page->GetNxtAttrList()) {
        ASSERT_TRUE(up->IsVisible());
        const engine::Rect arrow = up->GetBoundingBoxInWorld();
        EXPECT_GE(arrow.MinX(), text_end) << "the arrow follows the value";
        EXPECT_LE(arrow.MaxX(), std::min(panel.MaxX(), clip.MaxX()));
      } else {
        EXPECT_FALSE(up->IsVisible());
      }
    }
  }
  auto* cost = v->GetNode<engine::ImageView>("strengItemPic");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->GetPath(), ResPath::GetItem(ItemData::Config(2073)->icon));
  // The icon keeps the square of the layout whatever the size of the item picture.
  EXPECT_EQ(cost->GetContentSize(), (engine::Size{36, 36})) << "the layout's square";
}

TEST_F(ForgeViewTest, TheGodplateSuitWindowShowsTheActiveAndTheNextStep) {
  // One suit per 50 makes 120 / 50 = 2, so the active step is 100 and the next one 150.
  Ring(3, Same(10, 12));  // total 120: suit level 2
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodplateSuitView));
  h.Step(8);
  auto* v = h.Window<EquipGodplateSuitView>(ViewName::GodplateSuitView);
  ASSERT_TRUE(v);
  const std::string now = Plain(v->GetNode("rich_godplate_cur_title"));
  const std::string next = Plain(v->GetNode("rich_godplate_nxt_title"));
  EXPECT_NE(now.find("100"), std::string::npos) << now;
  EXPECT_NE(now.find(Language::Text("EquipForge", "Actived")), std::string::npos) << now;
  EXPECT_NE(next.find("150"), std::string::npos) << next;
  // The progress shows the plain total, 120, against the next step.
  EXPECT_NE(next.find("120/150"), std::string::npos) << next;
  EXPECT_FALSE(Lines(v->GetCurList()).empty());
}

// A special attribute type (21) draws name and value in its own colour in the two general line
// renders; the sprite-vein lines draw every type in the line's colours. Cells from the shipped
// strengthen line template.
TEST_F(ForgeViewTest, OnlyTheGeneralLinesColourASpecialAttribute) {
  EquipForgeView* v = Open();
  ASSERT_NE(v, nullptr);
  const std::optional<XuiPlaceholder> ph = v->GetPlaceholder("ph_stre_attr_item");
  ASSERT_TRUE(ph);
  // A reference into ph, which therefore has to stay alive for as long as the cells are built from
  // the row.
  const nlohmann::json& row = ph->template_node;
  // Converts the hex colours of the cell classes to the engine's type, so they can be compared
  // with the drawn segments.
  const auto colour = [](std::string_view hex) {
    const COLOR3B c = Str2C3b(hex);
    return engine::Color3B{c.r, c.g, c.b};
  };
  const engine::Color3B special = colour(ForgeAttrItem::kSpecialColour);
  // One row per line class: the colour its value normally has, and whether it gives a special
  // attribute its own colour.
  const struct {
    engine::RefPtr<ForgeAttrItem> cell;
    std::string_view value_colour;
    bool colours_special;
  } cases[] = {
      {engine::MakeRef<ForgeAttrItem>(row), ForgeAttrItem::kValueColour, true},
      {engine::MakeRef<ForgeNxtAttrItem>(row), ForgeNxtAttrItem::kNxtValueColour, true},
      {engine::MakeRef<ForgeSpriteAttrItem>(row), ForgeAttrItem::kValueColour, false},
      {engine::MakeRef<ForgeSpriteNxtAttrItem>(row), ForgeNxtAttrItem::kNxtValueColour, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell->Kind());
    XuiBaseView::GetUiRoot()->AddChild(c.cell, 500);
    // The same cell draws type 21 first and then type 1, so a special colour left over from the
    // first line would be caught by the second.
    for (const int type : {21, 1}) {
      SCOPED_TRACE(type);
      RoleData::AttrStr line;
      line.type = type;
      line.type_str = "属性";
      line.value_str = "5";
      c.cell->SetData(line);
      h.Step();
      const auto* rich = dynamic_cast<engine::RichText*>(c.cell->FindDescendantByName("rich_txt"));
      ASSERT_NE(rich, nullptr);
      // Collects the colours of real text only, as an empty or non-text segment would blur which
      // is first and which is last.
      std::vector<engine::Color3B> colours;
      for (const auto& seg : rich->GetElements())
        if (seg.kind == engine::RichSegment::Kind::Text && !seg.text.empty()) colours.push_back(seg.color);
      ASSERT_FALSE(colours.empty());
      const bool coloured = type == 21 && c.colours_special;
      // The first text segment belongs to the name and the last to the value. A special attribute
      // in a general line colours both alike; otherwise each has its own colour.
      EXPECT_EQ(colours.front(), coloured ? special : colour(ForgeAttrItem::kNameColour));
      EXPECT_EQ(colours.back(), coloured ? special : colour(c.value_colour));
    }
    c.cell->RemoveFromParent();
  }
}
