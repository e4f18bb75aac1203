// The sprite-vein, god-plate and bless tabs of the forge window, opened by name on the road's
// role with the shipped forge and bless tables (sprite rows cost one 2352 a level up to 10;
// the bless track, 12 stars a step over four steps, costs `step` units of 2075 a star, rates
// 5000, 2550, 9000 ... for stars 1, 2, 3 ..., the sure raise from star 7 on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose.pb.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/equip_godplate_suit_view.h"
#include "game/equip_forge/pages/bless_page.h"
#include "game/equip_forge/pages/forge_page_kit.h"
#include "game/equip_forge/pages/godplate_page.h"
#include "game/equip_forge/pages/sprite_vein_page.h"
#include "game/bag/small_gift_data.h"
#include "game/compose/cell/compose_shop_cells.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/super_member/super_member_data.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "game/unlimit_privcard/unlimit_privcard_view.h"
#include "forge_fixture.h"
#include "other.pb.h"
#include "support/offered_windows.h"

namespace {

// Joins the text of the segments in order, so a test can search a line that is split into several
// coloured parts. A null node or one of another type fails the cast and gives an empty string.
std::string RichString(engine::Node* n) {
  std::string out;
  if (auto* t = dynamic_cast<engine::RichText*>(n))
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

// A null view or a name that finds no text node gives "<missing name>" instead of an empty string,
// so a test that expects "" cannot pass on a node that is not there.
std::string TextOf(EquipForgeView* v, std::string_view name) {
  auto* t = v ? v->GetNode<engine::Text>(name) : nullptr;
  return t ? t->GetString() : "<missing " + std::string(name) + ">";
}

// A null view and an unknown name both count as hidden. A false result therefore does not prove
// that the node exists; a true one does.
bool Shown(EquipForgeView* v, std::string_view name) {
  engine::Node* n = v ? v->GetNode(name) : nullptr;
  return n && n->IsVisible();
}

}  // namespace

// Common ground of the three tab fixtures. A test pushes a server report (Ring or Bless), opens
// the tab, then reads nodes by name through the view and state through the page object. Further
// reports go to the page while it is open, which is how the tests check that it redraws without
// being opened again.
class PlatePagesTest : public ForgeTest {
 protected:
  void SetUp() override {
    ForgeTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Uses EXPECT because gtest's ASSERT macros return void and this method has a result. After a
  // failed open the test goes on, and the pointer may be null; TextOf, Shown and PageOf accept
  // that.
  EquipForgeView* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab));
    h.Step(8);
    return h.Window<EquipForgeView>(ViewName::Equipment);
  }
  // Gives null both for a null view and for a tab that holds another page type, so one
  // ASSERT_TRUE(page) in the test covers the two cases before the page is used.
  template <class Page>
  Page* PageOf(EquipForgeView* v, int tab) {
    return v ? dynamic_cast<Page*>(v->GetPage(tab)) : nullptr;
  }
  // This is a running total, not the count since the last call. Tests note it before the step of
  // interest and compare against that number plus the plays they expect.
  std::size_t RaiseSounds() {
    return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, "res/audio/effect/30.mp3");
  }
};

// ---- sprite vein ----

class SpriteVeinPageTest : public PlatePagesTest {
 protected:
  // Position 14 at `first`, the other eleven at `rest`.
  void Sprite(int first, int rest = 0) {
    // Element i goes to position 14 + i, so index 0 is position 14 and index 3 is position 17.
    // Sprite(3, 2) puts position 14 at level 3 and position 17 at level 2.
    std::vector<int> levels(12, rest);
    levels[0] = first;
    Ring(1, levels, 14);
  }
  // Stars are numbered from 1, and a star is lit when it is not grey. A star that the page does
  // not have is left out of the count.
  static int LitStars(EqpSpritePage* page) {
    int lit = 0;
    for (int i = 1; i <= EqpSpritePage::kStars; ++i)
      if (page->GetStar(i) && !page->GetStar(i)->IsGrey()) ++lit;
    return lit;
  }
};

TEST_F(SpriteVeinPageTest, StarsCaptionAndStepFollowTheLevel) {
  struct Case {
    int lv;
    int lit;
    const char* caption;
    const char* step_star;
  };
  // Ten levels make a step, and a full step is still shown as the old one. Level 10 is step 1 with
  // ten stars and offers the step raise; level 11 is step 2 with (11 - 1) % 10 + 1 = 1 star. Level
  // 0 is step 1 with no star.
  const Case cases[] = {{0, 0, "Up", "1阶0星"}, {10, 10, "UpStep", "1阶10星"}, {11, 1, "Up", "2阶1星"}};
  Sprite(0);
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  auto* page = PageOf<EqpSpritePage>(v, TabIndex::equip_sprite);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetSelectPos(), 14);
  ASSERT_TRUE(page->GetCell(14) && page->GetCell(14)->IsSelect());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    // The page was opened once at level 0, so each case also checks that a report redraws the open
    // page.
    Sprite(c.lv);
    EXPECT_EQ(LitStars(page), c.lit);
    auto* btn = v->GetNode<engine::Button>("btn_sprv_uplv");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->GetTitleText(), Language::Text("Common", c.caption));
    const std::string name = RichString(v->GetNode("rich_spri_item_name"));
    // The rich line holds the slot's name beside the step and star, so both parts are searched for
    // instead of comparing the whole line.
    EXPECT_NE(name.find(c.step_star), std::string::npos) << name;
    EXPECT_NE(name.find(*Language::GetByKey("Common", "EquipSlotName", "14")), std::string::npos) << name;
    // The note has text at level 0 and must be empty at the two higher levels.
    EXPECT_EQ(TextOf(v, "txt_sprite_vein_notactive").empty(), c.lv != 0);
    ASSERT_TRUE(page->GetCurAttrList() && page->GetNxtAttrList());
    EXPECT_EQ(page->GetCurAttrList()->GetCount(), c.lv == 0 ? 0 : 1) << "level 0 has an empty row";
    EXPECT_EQ(page->GetNxtAttrList()->GetCount(), 1);
  }
}

TEST_F(SpriteVeinPageTest, TheRaiseSendsTheChosenPositionAndEveryReportPlaysTheEffect) {
  Sprite(3, 2);
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  auto* page = PageOf<EqpSpritePage>(v, TabIndex::equip_sprite);
  ASSERT_TRUE(page && page->GetCell(17));
  EXPECT_EQ(page->GetEffectPlays(), 0) << "opening plays nothing";
  ASSERT_TRUE(h.Click(page->GetCell(17)));
  EXPECT_EQ(page->GetSelectPos(), 17);
  EXPECT_TRUE(page->GetCell(17)->IsSelect());
  EXPECT_FALSE(page->GetCell(14)->IsSelect());
  ASSERT_TRUE(h.Click(v->GetNode("btn_sprv_uplv")));
  // Sent returns what has gone out so far, so a size of 1 also shows that neither opening the tab
  // nor picking the cell sent a request of this type.
  auto sent = h.Sent<CSEqpForgeDataReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].idx(), 17);

  // A report that raised another position still plays the effect over the picture.
  Sprite(4, 2);
  // Position 14 went from 3 to 4 while the chosen position 17 stayed at 2. The effect plays all
  // the same, and the selection does not jump to the raised position.
  EXPECT_EQ(page->GetEffectPlays(), 1);
  EXPECT_EQ(page->GetSelectPos(), 17);

  // Coming back to the tab keeps the position and does not redraw by itself.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_strengthen));
  h.Step(4);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_sprite));
  h.Step(4);
  // The page pointer from the first opening is still in use here, so the page object and its
  // selection have to outlive a change of tab. The play count staying at 1 shows that the return
  // was not taken for a new report.
  EXPECT_EQ(page->GetSelectPos(), 17);
  EXPECT_TRUE(page->GetCell(17)->IsSelect());
  EXPECT_EQ(page->GetEffectPlays(), 1);
}

TEST_F(SpriteVeinPageTest, APositionWithoutAnEntryCannotBeChosen) {
  Ring(1, std::vector<int>(3, 1), 14);  // positions 14-16 only
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  auto* page = PageOf<EqpSpritePage>(v, TabIndex::equip_sprite);
  ASSERT_TRUE(page && page->GetCell(20));
  // The click itself must land on the cell; what is refused is the selection, which stays on
  // position 14 because position 20 has no level in the report.
  ASSERT_TRUE(h.Click(page->GetCell(20)));
  EXPECT_EQ(page->GetSelectPos(), 14);
  EXPECT_FALSE(page->GetCell(20)->IsSelect());
}

TEST_F(SpriteVeinPageTest, ThePageTakesTheFirstReportWhenItOpenedWithoutOne) {
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  auto* page = PageOf<EqpSpritePage>(v, TabIndex::equip_sprite);
  ASSERT_TRUE(page && page->GetCell(14));
  // The tab was opened before any ring was pushed. The cell already exists but is not chosen; the
  // first report has to make the selection as well as light the stars.
  EXPECT_FALSE(page->GetCell(14)->IsSelect());
  Sprite(10);
  EXPECT_TRUE(page->GetCell(14)->IsSelect());
  EXPECT_EQ(LitStars(page), 10);
}

TEST_F(SpriteVeinPageTest, TheLastLevelHidesTheCostAndReadsMaxLevel) {
  Sprite(20);
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  ASSERT_TRUE(PageOf<EqpSpritePage>(v, TabIndex::equip_sprite));
  EXPECT_FALSE(Shown(v, "upcontainer_4"));
  EXPECT_EQ(TextOf(v, "txt_sprv_cost_1"), Language::Text("Common", "MaxLevel"));
  EXPECT_EQ(TextOf(v, "txt_sprite_vein_lvfull"), Language::Text("Common", "AlreadyTopLv"));
  // Going back one level on the open page shows that the full state is undone: the cost container
  // returns, the cost text is a count again and the full note is emptied. The last raise costs
  // two, hence "0/2" with none held.
  Sprite(19);
  EXPECT_TRUE(Shown(v, "upcontainer_4"));
  EXPECT_EQ(TextOf(v, "txt_sprv_cost_1"), "0/2");
  EXPECT_EQ(TextOf(v, "txt_sprite_vein_lvfull"), "");
}

TEST_F(SpriteVeinPageTest, ABagChangeMovesTheCellDotsButNotTheCost) {
  SetLevel(80);  // below the reminders' level: the cells' own dots still show
  Sprite(0);
  Wear(14, 2701, 1);
  EquipForgeView* v = Open(TabIndex::equip_sprite);
  auto* page = PageOf<EqpSpritePage>(v, TabIndex::equip_sprite);
  ASSERT_TRUE(page && page->GetCell(14) && page->GetCell(15));
  EXPECT_EQ(TextOf(v, "txt_sprv_cost_1"), "0/1");
  EXPECT_FALSE(page->GetCell(14)->GetRemind()->IsVisible());
  // A position with a worn piece shows the item's icon; position 15 wears nothing and shows its
  // own background picture.
  EXPECT_EQ(page->GetCell(14)->GetIcon()->GetPath(), ResPath::GetItem(2701));
  EXPECT_EQ(page->GetCell(15)->GetIcon()->GetPath(), ResPath::GetEquipBg("equip_ta_15"));
  // Three 2352 cover the one that the raise costs, so the dot of position 14 comes on. The same
  // stones would pay for position 15, but its dot also needs a worn piece.
  AddToBag(2352, 3, 5);
  EXPECT_TRUE(page->GetCell(14)->GetRemind()->IsVisible());
  EXPECT_FALSE(page->GetCell(15)->GetRemind()->IsVisible()) << "nothing worn there";
  EXPECT_EQ(TextOf(v, "txt_sprv_cost_1"), "0/1") << "the panel waits for its own events";
  // The tab's reminder stays at 0 at role level 80 although a cell dot is on: the two are decided
  // separately.
  EXPECT_EQ(forge().GetRemindByRemindName("EqSpriteVein"), 0);
  const std::string name = RichString(v->GetNode("rich_spri_item_name"));
  // With a piece worn, the line carries the item's name; the first test, which wears nothing,
  // finds the slot's name there.
  EXPECT_NE(name.find(ItemData::Config(2701)->name), std::string::npos) << name;
}

// ---- god plate ----

class GodPlatePageTest : public PlatePagesTest {
 protected:
  EqpForgeGodPlatePage* OpenPage() {
    view_ = Open(TabIndex::equip_godplate);
    return PageOf<EqpForgeGodPlatePage>(view_, TabIndex::equip_godplate);
  }
  // Null until OpenPage has run. Tests read nodes through it and page state through the returned
  // pointer, so OpenPage comes before either; the fixture does not own the view.
  EquipForgeView* view_ = nullptr;
};

TEST_F(GodPlatePageTest, AFreshRingShowsTheNoteTotalZeroAndNoLine) {
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page && page->GetLvNumBar());
  EXPECT_TRUE(Shown(view_, "txt_godplate_not_active"));
  EXPECT_EQ(page->GetLvNumBar()->GetNumber(), 0);
  for (int key = 1; key <= 10; ++key) {
    ASSERT_TRUE(page->GetLine(key)) << key;
    EXPECT_FALSE(page->GetLine(key)->IsVisible()) << key;
  }
  EXPECT_EQ(TextOf(view_, "txt_godp_cost_1"), "0/1");
  EXPECT_FALSE(page->IsBtnEffectOn());
  ASSERT_TRUE(h.Click(view_->GetNode("btn_godp_uplv")));
  auto sent = h.Sent<CSEqpForgeDataReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 3);
  // Ring slots count from 0, and on a ring of equal levels the first slot is the one to raise
  // next, so the request names slot 0. Its type 3 is the one that Ring(3, ...) reports under.
  EXPECT_EQ(sent[0].idx(), 0);
}

TEST_F(GodPlatePageTest, LinesAndMarkersFollowTheCurrentSlot) {
  struct Case {
    std::vector<int> levels;
    std::vector<int> lit_lines;
    int next_marker;
    std::vector<int> raised;
  };
  const Case cases[] = {
      {{3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, {1, 2, 3, 4}, 5, {0, 1, 2, 3, 4}},
      {Same(10, 3), {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}},
      {{4, 4, 4, 4, 3, 3, 3, 3, 3, 3}, {1, 2, 3}, 4, {0, 1, 2, 3}},
  };
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.levels));
    Ring(3, c.levels);
    for (int key = 1; key <= 10; ++key) {
      const bool lit = std::find(c.lit_lines.begin(), c.lit_lines.end(), key) != c.lit_lines.end();
      EXPECT_EQ(page->GetLine(key)->IsVisible(), lit) << "line " << key;
    }
    for (int pos = 0; pos < 10; ++pos) {
      ForgeGodPlateSlotCell* cell = page->GetSlotCell(pos);
      ASSERT_TRUE(cell && cell->GetNextFlag() && cell->GetRaisedFlag());
      EXPECT_EQ(cell->GetNextFlag()->IsVisible(), pos == c.next_marker) << "next marker " << pos;
      const bool raised = std::find(c.raised.begin(), c.raised.end(), pos) != c.raised.end();
      EXPECT_EQ(cell->GetRaisedFlag()->IsVisible(), raised) << "raised marker " << pos;
      EXPECT_EQ(cell->GetLevelText()->GetString(), "+" + std::to_string(c.levels[static_cast<std::size_t>(pos)]));
    }
    EXPECT_FALSE(Shown(view_, "txt_godplate_not_active"));
  }
}

TEST_F(GodPlatePageTest, ThePowerCarriesTheSuitOfTheTotal) {
  struct Case {
    std::vector<int> levels;
    int suit;
  };
  // Ten slots at 15 make a total of 150, and one of them at 14 makes 149. The two cases sit on
  // either side of the border between suit 2 and suit 3.
  std::vector<int> l149 = Same(10, 15);
  l149[9] = 14;
  const Case cases[] = {{l149, 2}, {Same(10, 15), 3}};
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page && page->GetPowerBar());
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suit);
    Ring(3, c.levels);
    EXPECT_EQ(forge().GetGodplateSuitLv(), c.suit);
    std::vector<CfgAttr> slots;
    // Builds the expected power from the tables: the attributes of each slot at its level are
    // added up. The ring counts slots from 0 and the property lookup from 1, hence pos + 1.
    for (int pos = 0; pos < 10; ++pos)
      slots = CommonDataManager::AddAttr(slots, EquipForgeData::GetLvPropertyAttrs(3, pos + 1, c.levels[pos]));
    auto power = [&](int suit) {
      return static_cast<std::int64_t>(
          EquipData::Instance->GetFightNumByAttrs(prof, CommonDataManager::ToAttrRecords(CommonDataManager::AddAttr(
                                                            slots, EquipForgeData::GetSuitPropertyAttrs(3, suit)))));
    };
    // Without a difference between neighbouring suits the comparison below would also pass with
    // the wrong suit, so this has to hold first.
    ASSERT_NE(power(c.suit), power(c.suit - 1));
    EXPECT_EQ(page->GetPowerBar()->GetNumber(), power(c.suit));
  }
}

TEST_F(GodPlatePageTest, EveryAnswerPlaysTheEffectAtTheCurrentSlotAndTheSound) {
  Ring(3, {2, 2, 1, 1, 1, 1, 1, 1, 1, 1});
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page);
  const std::size_t sounds = RaiseSounds();
  Ring(3, {2, 2, 2, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(page->GetEffectPlays(), 1);
  // Slot 2 was the one to raise when the answer came. With that answer applied the next is slot 3,
  // so the effect belongs to the slot just raised and not to the one that follows.
  EXPECT_EQ(page->GetEffectPos(), 2);
  h.Advance(2);  // past the sound's repeat interval
  Ring(3, {2, 2, 2, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(page->GetEffectPlays(), 2) << "an unchanged answer plays too";
  EXPECT_EQ(RaiseSounds(), sounds + 2);
}

TEST_F(GodPlatePageTest, TheStoneRefreshesTheWholePageAndTheTopHidesTheCost) {
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(view_, "txt_soldout"));
  // One stone covers the cost of one: the text becomes "1/1" and the button's effect comes on
  // without another ring report.
  AddToBag(2074, 1, 3);
  EXPECT_EQ(TextOf(view_, "txt_godp_cost_1"), "1/1");
  EXPECT_TRUE(page->IsBtnEffectOn());
  ShopData::Instance->SetShopQuickBuyItem(QuicklyBuyType::Type_8, {QuickBuyItem{501, 2074, 1, {{10, 10}}, 0, 0, {}}});
  // The quick-buy change needs a step before it shows. The list then has its one row, and the
  // sold-out note goes.
  h.Step();
  EXPECT_FALSE(Shown(view_, "txt_soldout"));
  ASSERT_TRUE(page->GetShopList());
  EXPECT_EQ(page->GetShopList()->GetCount(), 1);

  Ring(3, Same(10, 20));
  EXPECT_FALSE(Shown(view_, "upcontainer_2"));
  EXPECT_TRUE(Shown(view_, "godp_maxt_text"));
  EXPECT_EQ(TextOf(view_, "txt_godp_cost_1"), Language::Text("Common", "MaxLevel"));
  EXPECT_EQ(TextOf(view_, "txt_full_2"), Language::Text("Common", "MaxLevel"));
  EXPECT_FALSE(page->IsBtnEffectOn());
  EXPECT_EQ(page->GetNxtAttrList()->GetCount(), 0) << "nothing after the top";
}

// The bless page behaves differently: there a full bag reload does refresh the panel, as its own
// refresh test shows.
TEST_F(GodPlatePageTest, AFullBagReloadHoldingTheStoneLeavesThePageAsItWas) {
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TextOf(view_, "txt_godp_cost_1"), "0/1");
  SCRoleBagItemList reload;
  ItemRecord* r = reload.add_item_list();
  r->mutable_series()->set_date(7);
  r->mutable_series()->set_code(3);
  r->set_item_id(EqpForgeGodPlatePage::kCostItem);
  r->set_num(1);
  Push(reload, 2);
  // Shows that the stone did reach the bag, so the unchanged "0/1" below means the page did not
  // redraw, not that the message was lost.
  ASSERT_EQ(ForgePageKit::BagCount(EqpForgeGodPlatePage::kCostItem), 1);
  EXPECT_EQ(TextOf(view_, "txt_godp_cost_1"), "0/1") << "a reload names no item: the page waits";
  EXPECT_FALSE(page->IsBtnEffectOn());
}

TEST_F(GodPlatePageTest, TheSuitAndCardButtonsOpenTheirWindowsAndTheMarkFollowsItsOwnMember) {
  Ring(3, Same(10, 1));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(view_->GetNode("btn_godp_suit")));
  h.Step(8);
  auto* suit = h.Window<EquipGodplateSuitView>(ViewName::GodplateSuitView);
  ASSERT_TRUE(suit);
  EXPECT_TRUE(suit->IsOpen());
  ViewManager::Instance->Close(ViewName::GodplateSuitView);
  h.Step(2);

  ASSERT_TRUE(h.Click(view_->GetNode("btn_godp_jump_privcard")));
  h.Step(8);
  auto* cards = h.Window<UnlimitPrivcardView>(ViewName::UnlimitPrivcardView);
  ASSERT_TRUE(cards);
  EXPECT_TRUE(cards->IsOpen());
  EXPECT_EQ(cards->GetSelectIndex(), UnlimitPrivcardData::GetJumpCard(8)->index);
  // If cards 7 and 8 had the same index, the check above could not tell which of them the button
  // asked for.
  EXPECT_NE(UnlimitPrivcardData::GetJumpCard(8)->index, UnlimitPrivcardData::GetJumpCard(7)->index);
  ViewManager::Instance->Close(ViewName::UnlimitPrivcardView);
  h.Step(2);

  struct Case {
    int member_type;
    bool shown;
  };
  // One of the two member types is active at a time. The mark must follow type 3, and type 2 alone
  // must not light it.
  for (const Case& c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.member_type);
    SuperMemberData::Instance->SetSuperMemberActiveState(2, c.member_type == 2);
    SuperMemberData::Instance->SetSuperMemberActiveState(3, c.member_type == 3);
    // The member state is written straight into the data, so the page is told to redraw before the
    // mark is read.
    view_->Flush(TabIndex::equip_godplate);
    h.Step(2);
    EXPECT_EQ(Shown(view_, "godp_attr_double"), c.shown);
  }
}

// Runs the god-plate page with an edited small-gift table. The named tables are shared between
// tests, so the shipped one is kept in SetUp and put back in TearDown.
class GodPlateGiftTest : public GodPlatePageTest {
 protected:
  void SetUp() override {
    GodPlatePageTest::SetUp();
    shipped_ = NamedTables::Get(SmallGiftData::kTable);
    ASSERT_TRUE(shipped_);
  }
  void TearDown() override {
    NamedTables::Set(SmallGiftData::kTable, shipped_);
    GodPlatePageTest::TearDown();
  }
  // Edits a copy, so the shipped table stays as it was for the restore. Just the two fields
  // change; the packs, names and prices remain the shipped ones that the row checks below rely on.
  void GiftTable(bool is_delete, int openday) {
    nlohmann::json t = *shipped_;
    t["isDelete"] = is_delete;
    t["openday"] = openday;
    NamedTables::Set(SmallGiftData::kTable, std::make_shared<const nlohmann::json>(std::move(t)));
  }
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    Push(msg);
  }
  TablePtr shipped_;
};

TEST_F(GodPlateGiftTest, TheOfferIsListedFromItsOpenDayAndTheAdvertShowsBefore) {
  // The offer opens on day 5. Day 4 is the last day before: the pane is there, the list is empty
  // and the advert fills it. On day 5 the row replaces the advert.
  GiftTable(false, 5);
  Day(4);
  Ring(3, Same(10, 0));
  EqpForgeGodPlatePage* page = OpenPage();
  ASSERT_TRUE(page && page->GetGiftList());
  EXPECT_TRUE(Shown(view_, "smallGiftPane"));
  EXPECT_EQ(page->GetGiftList()->GetCount(), 0);
  EXPECT_TRUE(Shown(view_, "smallGiftGuanGao"));
  Day(5);
  view_->Flush(TabIndex::equip_godplate);
  h.Step(2);
  ASSERT_EQ(page->GetGiftList()->GetCount(), 1);
  // The pointer form of any_cast gives null when the entry holds another type, so the ASSERT can
  // report it instead of an exception ending the test. Data entries count from 0, while GetItemAt
  // numbers the same row 1.
  const auto* offer = std::any_cast<SmallGiftEntry>(&page->GetGiftList()->GetDataList()[0]);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->type, SmallGiftType::Type_5);
  EXPECT_FALSE(Shown(view_, "smallGiftGuanGao"));
  // The shipped offer's row is drawn: the first pack of the table, its item named from the bag's table.
  auto* row = dynamic_cast<ComposeShopGiftItemRender*>(page->GetGiftList()->GetItemAt(1));
  ASSERT_TRUE(row && row->GetChildByName("body"));
  EXPECT_TRUE(row->GetChildByName("body")->IsVisible());
  EXPECT_EQ(row->GetNameText()->GetString(), "神铸石礼包");
  EXPECT_EQ(row->GetPriceText()->GetString(), "88");
  EXPECT_EQ(row->GetOldPriceText()->GetString(), "300");
  ASSERT_TRUE(row->GetItemCell()->GetItem());
  EXPECT_EQ(row->GetItemCell()->GetItem()->item_id, 2395);

  // The delete flag wins over the open day: it is still day 5, but the whole pane goes, not just
  // the row.
  GiftTable(true, 5);
  view_->Flush(TabIndex::equip_godplate);
  h.Step(2);
  EXPECT_FALSE(Shown(view_, "smallGiftPane"));
}

// ---- bless ----

class BlessPageTest : public PlatePagesTest {
 protected:
  // Sends a report with a single track. Type 10 is the bless track, the same type that the page
  // puts in its request; another type stands for a track the bless page does not own.
  void Bless(int step, int star, int type = 10) {
    SCComposeDataInfoIss msg;
    ComposeTrack* t = msg.add_data_list();
    t->set_type(type);
    t->set_step(step);
    t->set_star(star);
    Push(msg);
  }
  EqpBlessPage* OpenPage() {
    view_ = Open(TabIndex::equip_bless);
    return PageOf<EqpBlessPage>(view_, TabIndex::equip_bless);
  }
  int LitStars(EqpBlessPage* page) {
    int lit = 0;
    for (int i = 1; i <= EqpBlessPage::kStars; ++i)
      if (page->GetStar(i) && !page->GetStar(i)->IsGrey()) ++lit;
    return lit;
  }
  EquipForgeView* view_ = nullptr;
};

// Rates are parts of 10000, so 2550 / 100 gives 25.5. Zeros at the end are dropped (25.5%, not
// 25.50%), while 5 keeps both decimals as 0.05%.
TEST(BlessRateText, WholeRatesDropTheDecimals) {
  const std::pair<std::int64_t, const char*> cases[] = {{5000, "50%"},   {2550, "25.5%"}, {2555, "25.55%"},
                                                        {10000, "100%"}, {5, "0.05%"},    {0, "0%"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(EqpBlessPage::RateText(rate), text) << rate;
}

TEST_F(BlessPageTest, TheFirstStarCostsTheActivationRowAtFullRate) {
  Bless(1, 0);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TextOf(view_, "txt_bless_cost_1"), "0/3") << "the step-1 activation row";
  EXPECT_EQ(TextOf(view_, "txt_bl_suc_rate"), "100%");
  EXPECT_FALSE(Shown(view_, "useGoldPane"));
  EXPECT_EQ(LitStars(page), 0);
  EXPECT_TRUE(Shown(view_, "upcontainer_3"));
  EXPECT_FALSE(Shown(view_, "txt_full_3"));
  ASSERT_TRUE(page->GetWayList() && page->GetShopList());
  EXPECT_EQ(page->GetWayList()->GetCount(), 3) << "the ways to get the bless item";
  EXPECT_EQ(page->GetShopList()->GetCount(), 0);
  ShopData::Instance->SetShopQuickBuyItem(QuicklyBuyType::Type_1, {QuickBuyItem{601, 2075, 1, {{20, 10}}, 5, 2, {}}});
  h.Step();
  EXPECT_EQ(page->GetShopList()->GetCount(), 1);
  // The explanation line is the artifact texts' bless entry, in its grey.
  const auto* interp = view_->GetNode<engine::RichText>("rich_bless_interp");
  ASSERT_NE(interp, nullptr);
  std::string said;
  // The text may be split into several segments, so they are joined for the comparison and the
  // colour is checked on each one.
  for (const engine::RichSegment& seg : interp->GetElements()) {
    said += seg.text;
    EXPECT_EQ(seg.color, (engine::Color3B{0xa8, 0xa5, 0x8b}));
  }
  EXPECT_EQ(said, "祝福武器可提升幸运值，幸运值越高，武器的幸运属性越高。");
}

TEST_F(BlessPageTest, TheRateAndCostComeFromTheCurrentStarsRow) {
  struct Case {
    int step, star;
    const char* rate;
    const char* cost;
    int lit;
  };
  // The cost equals the step, so step 3 asks for three. The rate belongs to the row of the star
  // already held: star 2 shows its 2550 as 25.5%.
  const Case cases[] = {{1, 1, "50%", "0/1", 1}, {1, 2, "25.5%", "0/1", 2}, {3, 12, "45%", "0/3", 12}};
  Bless(1, 0);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + "," + std::to_string(c.star));
    Bless(c.step, c.star);
    EXPECT_EQ(TextOf(view_, "txt_bl_suc_rate"), c.rate);
    EXPECT_EQ(TextOf(view_, "txt_bless_cost_1"), c.cost);
    EXPECT_EQ(LitStars(page), c.lit);
    ASSERT_TRUE(page->GetStarBar());
    EXPECT_EQ(page->GetStarBar()->GetNumber(), c.star);
  }
  // (3, 12) leads to (4, 1): the next row exists, so the cost shows.
  EXPECT_TRUE(Shown(view_, "upcontainer_3"));
  AddToBag(2075, 3, 9);
  EXPECT_EQ(TextOf(view_, "txt_bless_cost_1"), "3/3") << "a change of the bless item refreshes";
  EXPECT_TRUE(page->IsBtnEffectOn());
}

TEST_F(BlessPageTest, AnUnchangedStarPlaysTheFailureAndARaiseTheSuccess) {
  Bless(1, 3);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  const std::size_t sounds = RaiseSounds();
  Bless(1, 4);
  EXPECT_EQ(page->GetLastEffect(), EqpBlessPage::kSuccessEffect);
  EXPECT_EQ(RaiseSounds(), sounds + 1);
  h.Advance(2);  // past the sound's repeat interval: a failure would be heard now
  Bless(1, 4);
  EXPECT_EQ(page->GetLastEffect(), EqpBlessPage::kFailEffect);
  // The track type is 5, so its step 2 and star 5 must not be read as a bless raise. The bless
  // star is still 4, which counts as unchanged and plays the failure again.
  Bless(2, 5, 5);  // another track's answer leaves the bless star as it was
  EXPECT_EQ(page->GetLastEffect(), EqpBlessPage::kFailEffect);
  // One success and two failures make three plays, but just the success has a sound.
  EXPECT_EQ(page->GetEffectPlays(), 3);
  EXPECT_EQ(RaiseSounds(), sounds + 1);
}

TEST_F(BlessPageTest, TheSureRaiseShowsFullRateSendsOneKeyAndDropsOnARowWithoutIt) {
  Bless(1, 7);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(view_, "useGoldPane"));
  EXPECT_EQ(TextOf(view_, "bl_needGoldText"), "27");
  EXPECT_FALSE(Shown(view_, "needPane3"));
  // Star 7 has the sure raise on offer, but until it is picked the row's own rate is shown. The
  // click then turns 70% into 100% and opens the extra cost pane.
  const std::string plain = TextOf(view_, "txt_bl_suc_rate");
  EXPECT_EQ(plain, "70%");
  ASSERT_TRUE(h.Click(view_->GetNode("needGoldBg")));
  EXPECT_TRUE(page->IsGoldSelect());
  EXPECT_TRUE(Shown(view_, "needGoldSelectBg"));
  EXPECT_TRUE(Shown(view_, "needPane3"));
  EXPECT_EQ(TextOf(view_, "txt_bl_suc_rate"), "100%");
  ASSERT_TRUE(h.Click(view_->GetNode("btn_bless_uplv")));
  auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 10);
  // The sure raise travels in the onekey field; the diamond field stays 0.
  EXPECT_EQ(sent[0].onekey(), 1);
  EXPECT_EQ(sent[0].is_use_diamond(), 0);

  // The row of star 2 has no sure raise, so the choice made at star 7 must be dropped with the
  // pane. If it stayed set, the next request would still carry onekey 1.
  Bless(1, 2);
  EXPECT_FALSE(page->IsGoldSelect());
  EXPECT_FALSE(Shown(view_, "useGoldPane"));
  EXPECT_FALSE(Shown(view_, "needPane3"));
  EXPECT_EQ(TextOf(view_, "txt_bl_suc_rate"), "25.5%");
  ASSERT_TRUE(h.Click(view_->GetNode("btn_bless_uplv")));
  sent = h.Sent<CSComposeUpReq>();
  // Sent still includes the first request, so the new one is at index 1.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].onekey(), 0);
}

TEST_F(BlessPageTest, TheTopHidesTheCostAndStillSends) {
  // Star 12 of step 4 is the end of the track, with no next row to take a cost from.
  Bless(4, 12);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(view_, "upcontainer_3"));
  EXPECT_TRUE(Shown(view_, "txt_full_3"));
  EXPECT_EQ(TextOf(view_, "txt_bless_cost_1"), Language::Text("Compose", "Top_level"));
  EXPECT_EQ(TextOf(view_, "txt_bl_suc_rate"), "100%");
  EXPECT_FALSE(page->IsBtnEffectOn());
  // The page does not hold the request back at the top; the button sends there as it does on any
  // other star.
  ASSERT_TRUE(h.Click(view_->GetNode("btn_bless_uplv")));
  EXPECT_EQ(h.Sent<CSComposeUpReq>().size(), 1u);
}

TEST_F(BlessPageTest, OnlyAFullReloadOrTheBlessItemRefreshes) {
  Bless(1, 1);
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  // Opening may already have refreshed the page, so the counts below are taken relative to this
  // one.
  const int before = page->GetRefreshCount();
  AddToBag(2073, 1, 4);
  EXPECT_EQ(page->GetRefreshCount(), before);
  AddToBag(2075, 1, 5);
  EXPECT_EQ(page->GetRefreshCount(), before + 1);
  // Even an empty reload counts, since it stands for the whole bag and the held number may have
  // changed.
  Push(SCRoleBagItemList{});
  EXPECT_EQ(page->GetRefreshCount(), before + 2);
}

TEST_F(BlessPageTest, NothingShowsBeforeTheFirstComposeData) {
  EqpBlessPage* page = OpenPage();
  ASSERT_TRUE(page);
  // No compose data was pushed before the opening, so the page must not have refreshed even once
  // and the cost container stays hidden.
  EXPECT_EQ(page->GetRefreshCount(), 0);
  EXPECT_FALSE(Shown(view_, "upcontainer_3"));
}
