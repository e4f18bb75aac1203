// The forge window's re-roll tab on the road's role with the shipped re-roll tables: weapons of
// tier 21 re-roll with stone 2281 (one per attribute), lock fees 500/1500/3000/5000, add costs
// 500/750/1500/3000/7500, libraries 1 (0-5 re-rolls) ... 6 (241 on); element extraction of tier
// 21 opens at 100 re-rolls. Four-symbol items (type 35) have their own row whose transfer costs
// 1, 1, 2, 2, 3 units of 2584.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text.h"
#include "equip.pb.h"
#include "forge_fixture.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/pages/equip_clear_page.h"
#include "game/other/other_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "support/offered_windows.h"

namespace {

struct Attr {
  int type;
  int value;
};

// A packed rare-attribute word: type, sign byte, magnitude.
std::uint32_t Pack(Attr a) {
  // Type 4 with -5 becomes magnitude 5, sign byte 1 and type 4, or 0x00050104. The magnitude must
  // fit 16 bits and the type 8: higher bits of the one are shifted out, those of the other spill
  // into the sign byte.
  const std::uint32_t magnitude = static_cast<std::uint32_t>(a.value < 0 ? -a.value : a.value);
  return (magnitude << 16) | (a.value < 0 ? 1u << 8 : 0u) | static_cast<std::uint32_t>(a.type);
}

// Date 5 goes into the serial, and the delete messages in the tests repeat it to match. Attributes
// past the fifth are ignored, and a line without an entry keeps the word 0.
ItemRecord Equip(int item_id, std::uint32_t code, const std::vector<Attr>& attrs, int smith_count = 0, int slot = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(5);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  r.set_deport_id(slot);
  r.set_smith_count(smith_count);
  // The record has five separately named fields, so member pointers let the loop fill line i + 1
  // from attrs[i].
  void (ItemRecord::*setters[])(std::uint32_t) = {&ItemRecord::set_jipin_attribute1, &ItemRecord::set_jipin_attribute2,
                                                  &ItemRecord::set_jipin_attribute3, &ItemRecord::set_jipin_attribute4,
                                                  &ItemRecord::set_jipin_attribute5};
  for (std::size_t i = 0; i < attrs.size() && i < 5; ++i) (r.*setters[i])(Pack(attrs[i]));
  return r;
}

// Joins the segments and drops their colours. Null gives an empty string, so a missing node shows
// up as a failed comparison and not as a crash.
std::string Plain(const engine::RichText* r) {
  std::string out;
  if (r)
    for (const engine::RichSegment& s : r->GetElements()) out += s.text;
  return out;
}

constexpr int kWeapon = 1121;        // tier 21
constexpr int kWeapon22 = 1122;      // tier 22
constexpr int kBracelet = 1123;      // tier 21
constexpr int kCircleWeapon = 1124;  // tier 21, needs circle 3
constexpr int kJade = 1125;          // four-symbol, tier 21
constexpr int kSoul = 1126;          // super-soul, tier 21
constexpr int kLowWeapon = 1127;     // tier 20, below every refining row
constexpr int kStone = 2281;
constexpr int kFullFill = 2583;

const std::vector<Attr> kThree = {{3, 20}, {4, 40}, {13, 10}};
const std::vector<Attr> kFive = {{3, 20}, {4, 40}, {13, 10}, {1, 100}, {15, 200}};

}  // namespace

// Drives the page the way a player would: items arrive as server messages, lines and buttons are
// clicked, and results are read back from node texts and from the messages sent. The view member
// is null until Open has run, and NodeText and Shown go through it, so a test opens the page
// first.
class EquipClearPageTest : public ForgeTest {
 protected:
  void SetUp() override {
    ForgeTest::SetUp();
    test_support::OpenEveryWindow();
    // Circle 0 and open day 1 are the low end of the gates: items that ask for a circle, the
    // four-symbol family (day 8) and the super-soul family (day 15) stay off the list until a test
    // raises the value.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    OtherData::Instance->open_server_day = 1;
  }
  void WearItem(const ItemRecord& r) {
    SCOneEquip msg;
    *msg.mutable_equip() = r;
    Push(msg, 2);
  }
  void BagItem(const ItemRecord& r) {
    SCAddOneItemToBag msg;
    *msg.mutable_equip() = r;
    Push(msg, 2);
    CloseCard();
  }
  // A better piece in the bag brings the quick-equip card over the window (now or a little later).
  void CloseCard() {
    // Does nothing while no card is open, which lets BagItem call it after an item and Open call
    // it again for a card that came late.
    if (XuiBaseView* card = ViewManager::Instance->GetView(ViewName::KeyEquip); card && card->IsOpen()) {
      card->Close();
      h.Step(2);
    }
  }
  // The frames between opening and reading give the page time to be built. Null comes back when
  // the window or the tab's page is not there, so callers assert on it before the first click. The
  // view is looked up again on each call, since some tests close and reopen the window.
  EquipClearPage* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_clear));
    h.Step(8);
    CloseCard();
    view = h.Window<EquipForgeView>(ViewName::Equipment);
    return view ? dynamic_cast<EquipClearPage*>(view->GetPage(TabIndex::equip_clear)) : nullptr;
  }
  void Transfer(EquipClearPage* page) {
    ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
    h.Step(2);
  }
  // The pointer form of any_cast gives null for other content, so cells that hold no entry are
  // passed over instead of throwing. The ids come back in grid order.
  std::vector<int> ListedIds(BaseGrid* grid) {
    std::vector<int> ids;
    for (const std::any& a : grid->GetDataList())
      if (const auto* e = std::any_cast<EquipClearEqEntry>(&a)) ids.push_back(e->item.item_id);
    return ids;
  }
  // The node may be plain or rich text, and the plain type is tried first. An absent node reads as
  // an empty string.
  std::string NodeText(std::string_view name) {
    if (auto* t = view->GetNode<engine::Text>(name)) return t->GetString();
    return Plain(view->GetNode<engine::RichText>(name));
  }
  bool Shown(std::string_view name) {
    engine::Node* n = view->GetNode(name);
    return n && n->IsVisible();
  }
  std::vector<std::string> TopRight() {
    std::vector<std::string> out;
    for (engine::RichText* r : SysMsgCtrl::Instance->GetTopRightTexts()) out.push_back(Plain(r));
    return out;
  }
  // Lines are numbered from 1. State 2 is locked and 0 open, and the same 2 goes into the lock
  // fields of the re-roll message.
  int Locked(EquipClearPage* page) {
    int n = 0;
    for (int i = 1; i <= EquipClearPage::kLines; ++i) n += page->GetLineCell(i)->GetIsLock() == 2 ? 1 : 0;
    return n;
  }
  EquipForgeView* view = nullptr;
};

TEST_F(EquipClearPageTest, LocksLeaveOneLineOpenAndTheFeeFollowsTheLockCount) {
  struct Case {
    std::vector<Attr> attrs;
    int allowed;
    std::string refusal;
    std::string fee;  // the money shown with every allowed line locked
  };
  const std::vector<Case> cases = {
      {kFive, 4, "最多只能锁定4条属性", "5000"},
      {{{3, 20}}, 0, "只有一条属性时无法锁定", ""},
      {kThree, 2, "最多只能锁定2条属性", "1500"},
  };
  std::uint32_t code = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs.size());
    // A new code each round replaces the weapon in slot 0, and the check on the selected code
    // below shows that the page holds this round's item and not the last one's.
    WearItem(Equip(kWeapon, ++code, c.attrs));
    EquipClearPage* page = Open();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GetSelectEq()->series->code(), code);
    // Lines are tapped from first to last, so the refusal falls on the last one: with five lines,
    // taps 1 to 4 lock and tap 5 brings the message. With a single line the first tap is already
    // refused.
    for (int i = 1; i <= static_cast<int>(c.attrs.size()); ++i) ASSERT_TRUE(h.Click(page->GetLineCell(i)));
    h.Step();
    EXPECT_EQ(Locked(page), c.allowed);
    for (int i = 1; i <= c.allowed; ++i) EXPECT_TRUE(page->GetLineCell(i)->IsLockIconShown()) << i;
    EXPECT_EQ(page->GetLineCell(static_cast<int>(c.attrs.size()))->GetIsLock(), 0) << "the refused line stays open";
    ASSERT_FALSE(TopRight().empty());
    EXPECT_EQ(TopRight().back(), c.refusal);
    // Four locks cost 5000 and two cost 1500, the fourth and second lock fees. Without a lock
    // there is no fee, and the pane hides.
    EXPECT_EQ(Shown("clear_moneyPane"), !c.fee.empty());
    if (!c.fee.empty()) {
      EXPECT_EQ(NodeText("clear_moneyText"), c.fee);
    }
    // A locked line opens again with a second tap.
    if (c.allowed > 0) {
      ASSERT_TRUE(h.Click(page->GetLineCell(1)));
      EXPECT_EQ(Locked(page), c.allowed - 1);
    }
    ViewManager::Instance->Close(ViewName::Equipment);
    h.Step(2);
  }
}

TEST_F(EquipClearPageTest, TheReRollSendsEachLinesLockInItsOwnField) {
  WearItem(Equip(kWeapon, 7, kFive));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(page->GetLineCell(2)));
  ASSERT_TRUE(h.Click(page->GetLineCell(5)));
  ASSERT_TRUE(h.Click(view->GetNode("clear_btn")));
  const auto sent = h.Sent<CSEquipmentClear>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].isusegold(), 0);
  EXPECT_EQ(sent[0].series().code(), 7u);
  EXPECT_EQ((std::vector<int>{sent[0].bool_lock_1(), sent[0].bool_lock_2(), sent[0].bool_lock_3(),
                              sent[0].bool_lock_4(), sent[0].bool_lock_5()}),
            (std::vector<int>{0, 2, 0, 0, 2}));
  // The server's answer is the changed record: the item stays selected with its locks.
  WearItem(Equip(kWeapon, 7, {{3, 25}, {4, 40}, {13, 12}, {1, 100}, {15, 200}}, 1));
  EXPECT_EQ(page->GetSelectEq()->smith_count, 1);
  EXPECT_EQ(page->GetLineCell(2)->GetIsLock(), 2);
  EXPECT_EQ(page->GetLineCell(5)->GetIsLock(), 2);
  EXPECT_NE(Plain(page->GetLineCell(1)->GetText()).find("25"), std::string::npos)
      << Plain(page->GetLineCell(1)->GetText());
  EXPECT_TRUE(engine::OutlineOf(*page->GetLineCell(1)->GetText())) << "attribute lines wear a ring";
}

TEST_F(EquipClearPageTest, TheGoldOptionPaysMissingStonesAndTravelsEvenWhenNoneAreMissing) {
  WearItem(Equip(kWeapon, 8, kThree));  // needs 3 stones
  AddToBag(kStone, 1, 900);
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  // One stone in the bag stands against three lines. With neither a lock nor the gold option there
  // is nothing to pay yet, so the money pane stays hidden.
  EXPECT_EQ(NodeText("clear_stoneText"), "1/3");
  EXPECT_FALSE(Shown("clear_moneyPane"));
  ASSERT_TRUE(h.Click(view->GetNode("xiLianNeedGoldBg")));
  EXPECT_TRUE(page->IsUseGold());
  EXPECT_TRUE(Shown("xiLianNeedGoldSelectBg"));
  EXPECT_EQ(NodeText("clear_moneyText"), "1000") << "two missing stones at 500";
  ASSERT_TRUE(h.Click(page->GetLineCell(1)));
  EXPECT_EQ(NodeText("clear_moneyText"), "1500") << "the one-lock fee on top";
  ASSERT_TRUE(h.Click(page->GetLineCell(1)));
  AddToBag(kStone, 5, 901);
  EXPECT_EQ(NodeText("clear_stoneText"), "6/3");
  EXPECT_FALSE(Shown("clear_moneyPane"));
  EXPECT_TRUE(page->IsUseGold()) << "the option survives item changes";
  ASSERT_TRUE(h.Click(view->GetNode("clear_btn")));
  ASSERT_EQ(h.Sent<CSEquipmentClear>().size(), 1u);
  EXPECT_EQ(h.Sent<CSEquipmentClear>()[0].isusegold(), 1);
}

TEST_F(EquipClearPageTest, AnItemWithoutRareAttributesOffersOnlyTheAddLine) {
  WearItem(Equip(kWeapon, 9, {}));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->GetLineCell(1)->IsVisible());
  EXPECT_TRUE(page->GetLineCell(1)->IsAddLine());
  EXPECT_TRUE(page->GetLineCell(1)->IsAddPaneShown());
  for (int i = 2; i <= 5; ++i) EXPECT_FALSE(page->GetLineCell(i)->IsVisible()) << i;
  EXPECT_EQ(NodeText("clear_stoneText"), "0/1");
  EXPECT_FALSE(Shown("clearNumText"));
  auto* btn = view->GetNode<engine::Button>("clear_btn");
  ASSERT_TRUE(btn && btn->IsVisible());
  EXPECT_FALSE(btn->IsEnabled());
}

TEST_F(EquipClearPageTest, TheAddLineAsksOnceItsBoxIsUntickedOrOpensThePerfectPane) {
  WearItem(Equip(kWeapon, 10, {{3, 20}}));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  // One attribute puts the add line at 2, and its price is the second add cost, 750.
  ASSERT_TRUE(page->GetLineCell(2)->IsAddLine());
  EXPECT_NE(Plain(page->GetLineCell(2)->GetText()).find("第2条"), std::string::npos);
  ASSERT_TRUE(h.Click(page->GetLineCell(2)));
  h.Step(2);
  Alert* alert = page->GetAddAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_TRUE(h.Sent<CSReqAddSupremeAttEquip>().empty());
  auto* label = alert->GetNode<engine::RichText>("rich_alert_content");
  EXPECT_NE(Plain(label).find("750"), std::string::npos) << Plain(label);
  // Ticking comes before OK: once the alert is answered there is no box left to tap, and the next
  // tap on the line depends on that choice.
  ASSERT_TRUE(h.Click(alert->GetNode("layout_nolonger")));
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSReqAddSupremeAttEquip>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqAddSupremeAttEquip>()[0].type(), 1);
  EXPECT_EQ(h.Sent<CSReqAddSupremeAttEquip>()[0].series().code(), 10u);
  // The ticked box sends the next one at once.
  ASSERT_TRUE(h.Click(page->GetLineCell(2)));
  EXPECT_EQ(h.Sent<CSReqAddSupremeAttEquip>().size(), 2u);
  EXPECT_FALSE(alert->IsOpen());
  // With the full-fill item in the bag the line offers the perfect pane instead.
  AddToBag(kFullFill, 1, 902);
  EXPECT_NE(Plain(page->GetLineCell(2)->GetText()).find("满值"), std::string::npos);
  ASSERT_TRUE(h.Click(page->GetLineCell(2)));
  EXPECT_TRUE(Shown("clear_perfectPane"));
  EXPECT_NE(NodeText("clear_perfectText1").find("极品开孔符"), std::string::npos);
  EXPECT_NE(NodeText("clear_perfectText2").find("750"), std::string::npos);
  // The second button sends type 2, where the alert's OK sent type 1, and closes the pane as it
  // does so.
  ASSERT_TRUE(h.Click(view->GetNode("perfectBtn2")));
  EXPECT_FALSE(Shown("clear_perfectPane"));
  ASSERT_EQ(h.Sent<CSReqAddSupremeAttEquip>().size(), 3u);
  EXPECT_EQ(h.Sent<CSReqAddSupremeAttEquip>()[2].type(), 2);
}

TEST_F(EquipClearPageTest, TheListFollowsTheFamilyGateTheCircleAndTheFirstTier) {
  // Six items cover the gates one by one. At day 7 and circle 0 the bracelet and the tier-22
  // weapon pass; day 8 lets in the jade, circle 3 the circle weapon and day 15 the soul item. The
  // tier-20 weapon is in none of the rows.
  WearItem(Equip(kLowWeapon, 20, {}, 0, 0));  // below the first tier, nothing to re-roll
  WearItem(Equip(kBracelet, 21, {}, 0, 4));
  BagItem(Equip(kCircleWeapon, 22, {{3, 5}}));
  BagItem(Equip(kJade, 23, {{1, 50}}));
  BagItem(Equip(kSoul, 24, {{9, 5}}));
  BagItem(Equip(kWeapon22, 25, {}));
  struct Case {
    int day;
    int circle;
    std::vector<int> ids;
  };
  const std::vector<Case> cases = {
      {7, 0, {kBracelet, kWeapon22}},
      {8, 0, {kBracelet, kJade, kWeapon22}},
      {8, 3, {kBracelet, kCircleWeapon, kJade, kWeapon22}},
      {15, 3, {kBracelet, kCircleWeapon, kJade, kSoul, kWeapon22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    OtherData::Instance->open_server_day = c.day;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    EquipClearPage* page = Open();
    ASSERT_TRUE(page);
    std::vector<int> ids = ListedIds(page->GetEqGrid()), want = c.ids;
    // The rows check which items are listed, not their order, so both sides are sorted.
    std::sort(ids.begin(), ids.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ids, want);
    ViewManager::Instance->Close(ViewName::Equipment);
    h.Step(2);
  }
  // The worn low weapon comes in once it carries a rare attribute.
  WearItem(Equip(kLowWeapon, 20, {{3, 2}}, 0, 0));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  // Worn in slot 0, it stands ahead of the bracelet in slot 4 and of the bag items.
  EXPECT_EQ(ListedIds(page->GetEqGrid()).front(), kLowWeapon);
  EXPECT_FALSE(dynamic_cast<EquipClearEqCell*>(page->GetEqGrid()->GetCell(0))->IsElementMarkShown());
  EXPECT_TRUE(dynamic_cast<EquipClearEqCell*>(page->GetEqGrid()->GetCell(0))->IsWornMarkShown());
}

TEST_F(EquipClearPageTest, MarksAndProgressFollowTheReRollCount) {
  // With 100 re-rolls required, a mark is earned for each full third: 32 gives none, 33 one, 66
  // two and 99 three.
  for (auto [s, marks] : std::vector<std::pair<int, int>>{{32, 0}, {33, 1}, {66, 2}, {99, 3}})
    EXPECT_EQ(EquipClearPage::MarkCount(s, 100), marks) << s;
  EXPECT_EQ(EquipClearPage::MarkCount(5, EquipClearPage::kNoElementCount), 0);
  struct Case {
    int smith_count;
    int marks;
    std::string progress;
  };
  // The remaining count runs to the first number of the next library: 66 lies in 61 to 120, the
  // next starts at 121, and 121 - 66 is 55. Likewise 6 - 5 is 1. At 300 the marks stop at 3,
  // although 300 holds nine thirds of 100.
  const std::vector<Case> cases = {
      {5, 0, "再洗炼1次提升属性上限"},    // last count of library 1
      {66, 2, "再洗炼55次提升属性上限"},  // library 4: 61-120
      {300, 3, "属性上限已达最高"},       // library 6, the last
  };
  std::uint32_t code = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smith_count);
    WearItem(Equip(kWeapon, ++code, kThree, c.smith_count));
    EquipClearPage* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetShownMarks(), c.marks);
    EXPECT_EQ(NodeText("clearNumText"), c.progress);
    ViewManager::Instance->Close(ViewName::Equipment);
    h.Step(2);
  }
}

TEST_F(EquipClearPageTest, ThePreviewListsTheTopLibrarysMaximaWithoutSkillLevels) {
  // The jade is gated until day 8; without this it would not be in cell 1 further down.
  OtherData::Instance->open_server_day = 8;
  BagItem(Equip(kJade, 40, {{1, 50}}));
  WearItem(Equip(kWeapon, 41, kThree));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(view->GetNode("yulangBtn")));
  EXPECT_TRUE(Shown("yulanPane"));
  std::string text = Plain(page->GetPreviewText());
  // Weapons roll 1, 3, 4, 13, 15 and the skill level 21 under library 6.
  for (const char* name : {"生命", "物攻下限", "物攻上限", "准确", "暴击率"})
    EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
  // Type 21 can roll on this weapon, yet the preview leaves it out.
  EXPECT_EQ(text.find("技能等级"), std::string::npos) << text;
  EXPECT_EQ(text.find("稀有属性"), std::string::npos) << "tier 21 has no special row: " << text;
  ASSERT_TRUE(h.Click(view->GetNode("yulang_closebtn")));
  EXPECT_FALSE(Shown("yulanPane"));
  // The four-symbol jade reads its own tables, special row included.
  ASSERT_TRUE(h.Click(page->GetEqGrid()->GetCell(1)));
  ASSERT_EQ(page->GetSelectEq()->item_id, kJade);
  ASSERT_TRUE(h.Click(view->GetNode("yulangBtn")));
  text = Plain(page->GetPreviewText());
  EXPECT_NE(text.find("青龙之力"), std::string::npos) << text;
  EXPECT_NE(text.find("物防下限"), std::string::npos) << text;
}

TEST_F(EquipClearPageTest, AnItemThatLeftTheBagLeavesThePageOnTheFirstEntry) {
  WearItem(Equip(kWeapon, 50, kThree));
  BagItem(Equip(kWeapon22, 51, kFive));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(ListedIds(page->GetEqGrid()), (std::vector<int>{kWeapon, kWeapon22}));
  ASSERT_TRUE(h.Click(page->GetEqGrid()->GetCell(1)));
  ASSERT_EQ(page->GetSelectEq()->series->code(), 51u);
  ASSERT_TRUE(h.Click(page->GetLineCell(3)));
  SCDeleteOneItem gone;
  gone.mutable_series()->set_date(5);
  gone.mutable_series()->set_code(51);
  Push(gone, 2);
  ASSERT_TRUE(page->GetSelectEq());
  EXPECT_EQ(page->GetSelectEq()->series->code(), 50u);
  EXPECT_EQ(page->GetEqGrid()->GetSelectIndex(), 0);
  EXPECT_EQ(Locked(page), 0);
  ASSERT_TRUE(h.Click(view->GetNode("clear_btn")));
  ASSERT_EQ(h.Sent<CSEquipmentClear>().size(), 1u);
  EXPECT_EQ(h.Sent<CSEquipmentClear>()[0].series().code(), 50u) << "never the serial that left";
}

TEST_F(EquipClearPageTest, TheTransferOffersTargetsOfTheSourcesTypeAndCostsItsNonNegativeLines) {
  OtherData::Instance->open_server_day = 8;
  WearItem(Equip(kWeapon, 60, {{3, 20}, {4, -5}, {13, 10}}));
  BagItem(Equip(kWeapon22, 61, {}));
  BagItem(Equip(kCircleWeapon, 62, {}));  // the role lacks the circle
  BagItem(Equip(kBracelet, 63, {{9, 4}}));
  BagItem(Equip(kJade, 64, {{1, 50}, {9, -3}, {18, 100}}));
  BagItem(Equip(kJade, 65, {{1, 10}}));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  Transfer(page);
  EXPECT_EQ(page->GetSubTab(), 2);
  BaseGrid* grid = page->GetMoveGrid();
  // With no source picked the grid lists items that carry attributes, so the blank 61 and 62 are
  // left out. The first click turns the same grid into a list of targets, which is why cell 0 is a
  // different item for the second click.
  EXPECT_EQ(ListedIds(grid), (std::vector<int>{kWeapon, kBracelet, kJade, kJade}));
  EXPECT_FALSE(Shown("clear_moveAttPane"));
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  EXPECT_EQ(ListedIds(grid), (std::vector<int>{kWeapon22})) << "same type, tier at least, not itself, circle met";
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  ASSERT_TRUE(page->GetTargetEq());
  EXPECT_TRUE(Shown("clear_moveAttPane"));
  const std::string source = NodeText("clear_moveOldText");
  EXPECT_NE(source.find("物攻下限"), std::string::npos) << source;
  EXPECT_EQ(source.find("物攻上限"), std::string::npos) << "the negative line stays: " << source;
  EXPECT_NE(NodeText("needMoveItemText").find("x1"), std::string::npos);
  // A blank target takes the lines without asking.
  ASSERT_TRUE(h.Click(view->GetNode("moveBtn")));
  ASSERT_EQ(h.Sent<CSClearEquipZy>().size(), 1u);
  EXPECT_EQ(h.Sent<CSClearEquipZy>()[0].series_source_clear().code(), 60u);
  EXPECT_EQ(h.Sent<CSClearEquipZy>()[0].series_target_clear().code(), 61u);
  // The event carries the outcome: 0 leaves both picks in place, 1 clears them, and the grid goes
  // back to its four sources.
  GlobalEventSystem::Fire(EquipForgeEventType::XiLianZhuanYi_Change, 0);
  EXPECT_TRUE(page->GetOldEq() && page->GetTargetEq()) << "only a success clears the picks";
  GlobalEventSystem::Fire(EquipForgeEventType::XiLianZhuanYi_Change, 1);
  EXPECT_FALSE(page->GetOldEq() || page->GetTargetEq());
  EXPECT_EQ(ListedIds(grid).size(), 4u);
  // Three jade lines, one negative: two lines at cost entry 2 (one unit), not entry 3 (two).
  ASSERT_TRUE(h.Click(grid->GetCell(2)));
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  ASSERT_EQ(page->GetTargetEq()->series->code(), 65u);
  const std::string jade = NodeText("clear_moveOldText");
  EXPECT_NE(jade.find("生命"), std::string::npos) << jade;
  EXPECT_NE(jade.find("伤害减免"), std::string::npos) << jade;
  EXPECT_EQ(jade.find("物防下限"), std::string::npos) << jade;
  EXPECT_NE(NodeText("needMoveItemText").find("极品转移符x1"), std::string::npos) << NodeText("needMoveItemText");
  // The target carries a line: the transfer asks first.
  ASSERT_TRUE(h.Click(view->GetNode("moveBtn")));
  h.Step(2);
  ASSERT_TRUE(page->GetMoveAlert() && page->GetMoveAlert()->IsOpen());
  // This is still the request from the first transfer: nothing more goes out before the alert is
  // confirmed.
  EXPECT_EQ(h.Sent<CSClearEquipZy>().size(), 1u);
  ASSERT_TRUE(h.Click(page->GetMoveAlert()->GetNode("btn_alert_ok")));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSClearEquipZy>().size(), 2u);
  EXPECT_EQ(h.Sent<CSClearEquipZy>()[1].series_target_clear().code(), 65u);
  // Clearing the source clears the target too.
  ASSERT_TRUE(h.Click(view->GetNode("moveDelectBtn1")));
  EXPECT_FALSE(page->GetOldEq() || page->GetTargetEq());
}

// Change notices on the transfer tab redraw the cost's colour, and drop a pick whose item left
// the bag, so its serial is never sent.
TEST_F(EquipClearPageTest, ChangeNoticesOnTheTransferTabRedrawTheCostAndDropAGonePick) {
  WearItem(Equip(kWeapon, 60, {{3, 20}, {13, 10}}));
  BagItem(Equip(kWeapon22, 61, {}));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  Transfer(page);
  BaseGrid* grid = page->GetMoveGrid();
  ASSERT_TRUE(h.Click(grid->GetCell(0)));  // the worn weapon
  ASSERT_TRUE(h.Click(grid->GetCell(0)));  // the bag's tier-22 weapon
  ASSERT_TRUE(page->GetTargetEq());
  // The first non-empty segment decides the colour. The fallback 1, 2, 3 is neither the red nor
  // the green expected below, so an absent text fails both checks.
  auto cost_colour = [this] {
    auto* cost = view->GetNode<engine::RichText>("needMoveItemText");
    if (cost)
      for (const engine::RichSegment& seg : cost->GetElements())
        if (!seg.text.empty()) return seg.color;
    return engine::Color3B{1, 2, 3};
  };
  // Two lines cost one unit of 2584 and the bag holds none, hence red. The single charm added
  // below covers the cost and turns it green without a click.
  EXPECT_EQ(cost_colour(), (engine::Color3B{0xff, 0, 0}));
  const std::vector<int> listed = ListedIds(grid);
  ItemRecord transfer = Equip(2584, 66, {});  // the transfer charm
  BagItem(transfer);
  EXPECT_EQ(cost_colour(), (engine::Color3B{0, 0xff, 0}));
  // Item 2584 lands in the bag, yet the target list is the same as before: the charm is no target,
  // and the picks survive the redraw.
  EXPECT_EQ(ListedIds(grid), listed);
  ASSERT_TRUE(page->GetTargetEq());

  SCDeleteOneItem gone;
  gone.mutable_series()->set_date(5);
  gone.mutable_series()->set_code(61);
  Push(gone, 2);
  // The deletion hits the target alone: the source keeps its pick, the attribute pane hides, and
  // the move button has no pair to send.
  ASSERT_TRUE(page->GetOldEq());
  EXPECT_EQ(page->GetOldEq()->series->code(), 60u);
  EXPECT_FALSE(page->GetTargetEq());
  EXPECT_FALSE(Shown("clear_moveAttPane"));
  ASSERT_TRUE(h.Click(view->GetNode("moveBtn")));
  EXPECT_TRUE(h.Sent<CSClearEquipZy>().empty());
}

TEST_F(EquipClearPageTest, AnAllNegativeSourceShowsTheCostPaneWithoutACostAndStillSends) {
  WearItem(Equip(kWeapon, 70, {{3, -2}, {4, -3}}));
  // The target has the source's item id but another code. Being itself is therefore judged by
  // serial and not by id, and as a blank item it takes the transfer without a confirmation.
  BagItem(Equip(kWeapon, 71, {}));
  EquipClearPage* page = Open();
  ASSERT_TRUE(page);
  Transfer(page);
  ASSERT_TRUE(h.Click(page->GetMoveGrid()->GetCell(0)));
  ASSERT_TRUE(h.Click(page->GetMoveGrid()->GetCell(0)));
  // With both lines negative no line counts towards the cost, so the cost text is empty while its
  // pane still shows, and the request goes out all the same.
  EXPECT_TRUE(Shown("clear_moveCostPane"));
  EXPECT_EQ(NodeText("needMoveItemText"), "");
  EXPECT_EQ(NodeText("clear_moveOldText"), "");
  ASSERT_TRUE(h.Click(view->GetNode("moveBtn")));
  EXPECT_EQ(h.Sent<CSClearEquipZy>().size(), 1u);
}
