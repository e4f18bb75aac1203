// The god-equipment model and window on the road's role: the worn count and suit level, the
// day gate, the upgrade tab's panel and request, the exchange and decompose tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "engine/text.h"
#include "equip.pb.h"
#include "equip_god.pb.h"
#include "config/config_manager.h"
#include "game/common/rich_text_util.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_god/equip_god_ctrl.h"
#include "game/equip_god/equip_god_data.h"
#include "game/equip_god/equip_god_decompose_page.h"
#include "game/equip_god/equip_god_exchange_page.h"
#include "game/equip_god/equip_god_uplv_page.h"
#include "game/equip_god/equip_god_view.h"
#include "game/equip_god/suit_tip.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/common/obj_attr.h"
#include "item.pb.h"
#include "item_process.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

using json = nlohmann::json;

// Colours of a cost text: green when the held number covers the cost, as with 3 of 3, and red when
// it falls short, as with 1 of 2.
constexpr engine::Color3B kGreen{1, 226, 6};
constexpr engine::Color3B kRed{243, 0, 0};

// Suit levels of the shipped pieces: 1621 and 1631 level 3, 1622 level 4, 1623 level 5.
ItemRecord Worn(int slot, int item_id, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(40);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  // The slot that the piece is worn in travels in the deport id.
  r.set_deport_id(slot);
  return r;
}

// Date 41 keeps bag serials apart from worn ones, which use 40, so a bag item and a worn piece may
// share a code without being taken for each other.
ItemRecord Bag(int item_id, std::uint32_t code, int num) {
  ItemRecord r;
  r.mutable_series()->set_date(41);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(num);
  return r;
}

}  // namespace

// Drives the model and window with server messages: a test pushes worn pieces or bag items, opens
// a tab, then reads the nodes. UpLv, Text and Node look the window up on each call and use it
// directly, so Open has to come first.
class EquipGodTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // Day 10 lies between two gates of the day test: suit level 3 is open (day 8) and level 4 is
    // not (day 22). Tests that need another day set it before opening the window.
    OtherData::Instance->open_server_day = 10;
  }
  // Sends the whole worn list, which replaces the one before: pushing nine pieces after ten leaves
  // nine. Changes to one piece go through SCOneEquip or SCDelOneEquip instead.
  void Wear(const std::vector<ItemRecord>& items) {
    SCEquipList msg;
    for (const ItemRecord& r : items) *msg.add_equip_list() = r;
    h.Push(msg);
    h.Step(2);
  }
  void PushBag(const std::vector<ItemRecord>& items) {
    SCRoleBagItemList msg;
    for (const ItemRecord& r : items) *msg.add_item_list() = r;
    h.Push(msg);
    h.Step(2);
  }
  // Uses EXPECT because a method with a result cannot hold gtest's ASSERT macros. A window that is
  // missing or closed is recorded as a failure, and the pointer is returned all the same.
  EquipGodView* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::EquipGodView, tab));
    h.Step(3);
    auto* view = h.Window<EquipGodView>(ViewName::EquipGodView);
    EXPECT_TRUE(view && view->IsOpen());
    return view;
  }
  // Valid once the window is open and its upgrade page exists; neither the window nor the cast is
  // checked here.
  EquipGodUpLvPage& UpLv() {
    return *dynamic_cast<EquipGodUpLvPage*>(
        h.Window<EquipGodView>(ViewName::EquipGodView)->GetPage(TabIndex::equip_god_uplv));
  }
  engine::Text* Text(const char* name) {
    return h.Window<EquipGodView>(ViewName::EquipGodView)->GetNode<engine::Text>(name);
  }
  engine::Node* Node(const char* name) { return h.Window<EquipGodView>(ViewName::EquipGodView)->GetNode(name); }
};

TEST_F(EquipGodTest, SuitInfoCountsLevelsOnlyForAFullSuit) {
  EquipGodData& data = *EquipGodData::Instance;
  EXPECT_EQ(data.suit_need_num, 10);
  EXPECT_EQ(data.GetSuitInfo(), (GodSuitInfo{1, 2, 0, 0}));

  std::vector<ItemRecord> ten = {Worn(38, 1621, 1), Worn(39, 1631, 2), Worn(40, 1622, 3)};
  for (int slot = 41; slot <= 47; ++slot) ten.push_back(Worn(slot, 1623, static_cast<std::uint32_t>(slot)));
  Wear(ten);
  EXPECT_EQ(data.GetWearNum(), 10);
  // The lowest piece sets the level: two pieces are at 3, so the suit is at 3 and the next level
  // is 4. Ten are worn, and eight of them reach level 4: the one 1622 and the seven 1623.
  EXPECT_EQ(data.GetSuitInfo(), (GodSuitInfo{3, 4, 10, 8}));

  // Nine pieces: level 1 whatever they are, and the next level counts from 2.
  ten.pop_back();
  Wear(ten);
  EXPECT_EQ(data.GetSuitInfo(), (GodSuitInfo{1, 2, 9, 9}));
}

TEST_F(EquipGodTest, TakingOffLowersTheCountAndReplacingKeepsIt) {
  // The piece in slot 0 is ordinary equipment and must not count, so three worn pieces give 2.
  Wear({Worn(38, 1621, 1), Worn(39, 1631, 2), Worn(0, 1001, 3)});
  EquipGodData& data = *EquipGodData::Instance;
  EXPECT_EQ(data.GetWearNum(), 2);
  SCOneEquip replaced;
  *replaced.mutable_equip() = Worn(38, 1622, 4);
  h.Push(replaced);
  h.Step(2);
  EXPECT_EQ(data.GetWearNum(), 2);
  // Taking off names the piece by serial and not by slot: date 40 and code 2 belong to the piece
  // in slot 39.
  SCDelOneEquip off;
  off.mutable_series()->set_date(40);
  off.mutable_series()->set_code(2);
  h.Push(off);
  h.Step(2);
  EXPECT_EQ(data.GetWearNum(), 1);
  // The same message as for replacing, but slot 45 was empty, so this time the count goes up.
  SCOneEquip put_on;
  *put_on.mutable_equip() = Worn(45, 1623, 5);
  h.Push(put_on);
  h.Step(2);
  EXPECT_EQ(data.GetWearNum(), 2);
}

TEST_F(EquipGodTest, SuitLevelDayGate) {
  struct Case {
    int suit_lv;
    int day;
    bool open;
  };
  // Levels 4 and 3 are tested on the last closed day and the first open one. Level 1 and level 6,
  // which is above the top level 5, are open from day 1.
  for (const Case& c : {Case{4, 21, false}, Case{4, 22, true}, Case{3, 7, false}, Case{3, 8, true}, Case{1, 1, true},
                        Case{6, 1, true}}) {
    OtherData::Instance->open_server_day = c.day;
    EXPECT_EQ(EquipGodData::IsSuitLvOpen(c.suit_lv), c.open) << "level " << c.suit_lv << " day " << c.day;
  }
}

// Ten pieces of suit level 4 or more: the suit is at level 4, which opens on day 22. The page
// decides the button once, when it is set up.
std::vector<ItemRecord> TenOfLevelFour() {
  // The lowest piece decides: one at level 4 holds the suit there although the other nine are at
  // level 5.
  std::vector<ItemRecord> ten = {Worn(38, 1622, 1)};
  for (int slot = 39; slot <= 47; ++slot) ten.push_back(Worn(slot, 1623, static_cast<std::uint32_t>(slot)));
  return ten;
}

TEST_F(EquipGodTest, TheSuitButtonWaitsForTheDayOfTheSuitsLevel) {
  Wear(TenOfLevelFour());
  // The day 21 below proves something for level 4 alone, so the level is pinned first.
  ASSERT_EQ(EquipGodData::Instance->GetSuitInfo().cur_lv, 4);
  OtherData::Instance->open_server_day = 21;
  Open(TabIndex::equip_god_uplv);
  ASSERT_TRUE(Node("btn_god_suit"));
  EXPECT_FALSE(Node("btn_god_suit")->IsVisible());
}

TEST_F(EquipGodTest, TheSuitButtonOpensTheOwnSuitTip) {
  Wear(TenOfLevelFour());
  OtherData::Instance->open_server_day = 22;
  Open(TabIndex::equip_god_uplv);
  ASSERT_TRUE(Node("btn_god_suit"));
  EXPECT_TRUE(Node("btn_god_suit")->IsVisible());
  ASSERT_TRUE(h.Click(Node("btn_god_suit")));
  h.Step(3);
  auto* tip = h.Window<SuitTip>(ViewName::SuitTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  const SuitTipTexts want = MakeOwnSuitTipTexts();
  // Passes the expected markup through the rich-text parser into a scratch node, so both sides are
  // compared as plain text without colour tags.
  auto plain = [](const std::string& markup) {
    auto scratch = engine::MakeRef<engine::RichText>();
    RichTextUtil::ParseRichText(scratch.get(), markup, 20);
    return test_support::RichPlain(scratch.get());
  };
  EXPECT_EQ(test_support::RichPlain(tip->GetNode<engine::RichText>("rich_suit_cur")), plain(want.cur));
  EXPECT_EQ(test_support::RichPlain(tip->GetNode<engine::RichText>("rich_suit_nxt")), plain(want.nxt));
  // Two empty texts would also be equal, so the expected one must have content.
  EXPECT_FALSE(plain(want.cur).empty());
}

TEST_F(EquipGodTest, SuitAttributesEndAtTheTopLevel) {
  ASSERT_EQ(EquipGodData::GetSuitNeedNum(), 10);
  ASSERT_TRUE(EquipGodData::GetSuitAttrCfg(10, 5));
  EXPECT_EQ(EquipGodData::GetSuitAttrCfg(10, 5)->size(), 2u);
  EXPECT_FALSE(EquipGodData::GetSuitAttrCfg(9, 1)) << "no leaf for nine pieces";
  struct Case {
    int level;
    bool full;
  };
  // A level counts as full when the table has no row for it. That holds above the top (6) and also
  // for 0 and -1, and the attribute list is empty in exactly those cases.
  for (const Case c : {Case{1, false}, Case{5, false}, Case{6, true}, Case{0, true}, Case{-1, true}}) {
    EXPECT_EQ(EquipGodData::IsSuitLvFull(c.level), c.full) << "level " << c.level;
    EXPECT_EQ(EquipGodData::GetLvPropertyAttrs(c.level).empty(), c.full) << "level " << c.level;
  }
  // The tip of a suit below the top shows the next level.
  const SuitTipTexts texts = MakeOwnSuitTipTexts();
  EXPECT_NE(texts.nxt, RichTextUtil::Escape(Language::Text("Common", "AlreadyTopLv")));
}

// The shipped suit table names no profession; this one does, and has no level 2.
TEST_F(EquipGodTest, SuitAttributesKeepTheRecordsOfTheRolesOwnProfession) {
  const std::string path = "scripts/config/server/config/" + std::string(EquipGodData::kSuitTable);
  // Kept so that the last line of the test can put it back; the config manager is shared with the
  // tests that run later.
  const TablePtr shipped = ConfigManager::Instance->GetServerConfig(EquipGodData::kSuitTable);
  ASSERT_TRUE(shipped);
  ConfigManager::Instance->Put(path, std::make_shared<const json>(json::parse(R"([{"10": {"1": [
      {"type": 9, "value": 100}, {"type": 11, "value": 50, "job": 1}, {"type": 12, "value": 70, "job": 2}]}}])")));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);

  const std::optional<std::vector<CfgAttr>> all = EquipGodData::GetSuitAttrCfg(10, 1);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 3u) << "the table's leaf keeps every profession";
  // With profession 1, the record marked job 2 is dropped. The record without a job belongs to
  // every profession and stays, so types 9 and 11 remain.
  const std::vector<CfgAttr> own = EquipGodData::GetLvPropertyAttrs(1);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].type, 9);
  EXPECT_EQ(own[1].type, 11);
  const std::vector<RoleData::AttrStr> lines = EquipGodData::GetLvPropertyAttrStrList(1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].type, 11);

  AttrColours colours;
  colours.type_str_color = "edd9b2";
  const std::string rich = EquipGodData::GetEquipAttrRichStr(*all, colours);
  EXPECT_EQ(rich, RoleData::FormatAttrContent({{9, 100}, {11, 50}}, colours));
  // The unfiltered list must give another string; otherwise the equality above would not show that
  // the filter ran.
  EXPECT_NE(rich, RoleData::FormatAttrContent(CommonDataManager::ToAttrRecords(*all), colours));
  // The same list now gives types 9 and 12: the profession is read at the time of the call and not
  // kept with the attributes.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  EXPECT_EQ(EquipGodData::GetEquipAttrRichStr(*all, colours),
            RoleData::FormatAttrContent({{9, 100}, {12, 70}}, colours));

  // Level 1 is the top here: the tip shows the top-level text in place of a next level.
  EXPECT_FALSE(EquipGodData::IsSuitLvFull(1));
  EXPECT_TRUE(EquipGodData::IsSuitLvFull(2));
  EXPECT_EQ(MakeOwnSuitTipTexts().nxt, RichTextUtil::Escape(Language::Text("Common", "AlreadyTopLv")));
  ConfigManager::Instance->Put(path, shipped);
}

TEST_F(EquipGodTest, UpgradePanelFollowsTheChainAndTheDayGate) {
  // Three 2080 cover the cost of the 1621 exactly but fall short of the five that the 1622 asks
  // for, and one 2349 is half of its second cost. One bag thus gives both colours.
  PushBag({Bag(2080, 1, 3), Bag(2349, 2, 1)});
  Wear({Worn(38, 1621, 1), Worn(39, 1622, 2), Worn(40, 1623, 3)});
  Open(TabIndex::equip_god_uplv);
  ASSERT_TRUE(UpLv().GetCurPiece());
  EXPECT_EQ(UpLv().GetCurPiece()->item_id, 1621);  // the first worn slot

  // One consume: no second cost; 3 held of 3 is green.
  EXPECT_TRUE(Node("btn_god_uplv")->IsVisible());
  EXPECT_FALSE(Node("layout_god_cost2")->IsVisible());
  EXPECT_EQ(Text("txt_god_cost1")->GetString(), "3/3");
  EXPECT_EQ(Text("txt_god_cost1")->GetTextColor(), kGreen);

  // Two consumes: both costs, the second red (1 of 2).
  ASSERT_TRUE(h.Click(UpLv().GetSlotCell(39)));
  h.Step();
  EXPECT_EQ(UpLv().GetCurPiece()->item_id, 1622);
  EXPECT_TRUE(Node("layout_god_cost2")->IsVisible());
  EXPECT_EQ(Text("txt_god_cost1")->GetString(), "3/5");
  EXPECT_EQ(Text("txt_god_cost2")->GetString(), "1/2");
  EXPECT_EQ(Text("txt_god_cost2")->GetTextColor(), kRed);

  // The next piece's day is ahead: the top grade and no button.
  ASSERT_TRUE(h.Click(UpLv().GetSlotCell(40)));
  h.Step();
  EXPECT_FALSE(Node("btn_god_uplv")->IsVisible());
  // A next piece whose day has not come reads the same as a piece at the top: no button, the
  // top-grade text in the first cost and nothing in the second.
  EXPECT_EQ(Text("txt_god_cost1")->GetString(), Language::Text("Common", "MaxGrade"));
  EXPECT_EQ(Text("txt_god_cost2")->GetString(), "");

  // An empty slot keeps the current piece.
  ASSERT_TRUE(h.Click(UpLv().GetSlotCell(41)));
  h.Step();
  EXPECT_EQ(UpLv().GetCurPiece()->item_id, 1623);
}

TEST_F(EquipGodTest, APieceWhoseNextHasNoRowShowsTheTopGrade) {
  ScopedNamedTable rows("CommonEquipUpgradeConfig");
  // The only row leads from 1621 to 1622, and 1622 has none of its own. The worn 1621 has its row
  // and its cost, yet the panel shows the top grade because the piece it leads to is not in the
  // table.
  rows.Set(std::make_shared<const json>(
      json::parse(R"([{"item_id": 1621, "newEquipId": 1622, "consumes": [{"id": 2080, "count": 1}]}])")));
  Wear({Worn(38, 1621, 1)});
  Open(TabIndex::equip_god_uplv);
  EXPECT_FALSE(Node("btn_god_uplv")->IsVisible());
  EXPECT_EQ(Text("txt_god_cost1")->GetString(), Language::Text("Common", "MaxGrade"));
}

TEST_F(EquipGodTest, AReplacedPieceInAnotherSlotBecomesTheCurrentOne) {
  Wear({Worn(38, 1621, 1), Worn(45, 1631, 2)});
  Open(TabIndex::equip_god_uplv);
  EXPECT_EQ(UpLv().GetSelectedSlot(), 38);
  SCOneEquip replaced;
  *replaced.mutable_equip() = Worn(45, 1622, 3);
  h.Push(replaced);
  h.Step(2);
  ASSERT_TRUE(UpLv().GetCurPiece());
  EXPECT_EQ(UpLv().GetCurPiece()->item_id, 1622);
  EXPECT_EQ(UpLv().GetSelectedSlot(), 45);
  EXPECT_EQ(Text("txt_god_name")->GetString(), ItemData::Config(1622)->name);
}

TEST_F(EquipGodTest, TheButtonSendsTheWornSerialAndTheAnswerIsAnnounced) {
  Wear({Worn(38, 1621, 7)});
  Open(TabIndex::equip_god_uplv);
  ASSERT_TRUE(h.Click(Node("btn_god_uplv")));
  h.Step();
  const auto sent = h.Sent<CSUpLevelEquipGod>();
  ASSERT_EQ(sent.size(), 1u);
  // Date 40 and code 7 are the serial of the worn piece, so the request names the piece itself and
  // not its slot or item id.
  EXPECT_EQ(sent[0].series().date(), 40u);
  EXPECT_EQ(sent[0].series().code(), 7u);

  std::vector<std::pair<bool, ItemSeries>> heard;
  // The handler writes to heard by reference. The binding is declared after the vector and so is
  // destroyed before it, which leaves no handler bound to a dead list.
  ScopedBinding b(GlobalEventSystem::Bind(OtherEventType::EQUIP_UP_STEIP_BOOL,
                                          [&](bool ok, const ItemSeries& s) { heard.emplace_back(ok, s); }));
  SCUplevelGodEquipResult result;
  result.set_bool_success(true);
  result.mutable_new_equip_series()->set_date(40);
  result.mutable_new_equip_series()->set_code(8);
  h.Push(result);
  h.Step(2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].first);
  // The event passes on the serial from the answer (code 8), not that of the piece that was sent
  // (code 7).
  EXPECT_EQ(heard[0].second, ItemSeries(40, 8));
}

TEST_F(EquipGodTest, OnlyTheTwoCostItemsRefreshThePanel) {
  PushBag({Bag(1501, 3, 2), Bag(2080, 4, 2)});
  Wear({Worn(38, 1621, 1)});
  Open(TabIndex::equip_god_uplv);
  const int before = UpLv().GetPanelRefreshCount();
  // The message names a stack by serial and carries its new total, not a difference: 3 for code 4
  // turns two 2080 into three.
  auto change = [&](std::uint32_t code, int num) {
    SCItemChangeNum msg;
    msg.mutable_series()->set_date(41);
    msg.mutable_series()->set_code(code);
    msg.set_num(num);
    h.Push(msg);
    h.Step(2);
  };
  change(3, 1);  // 1501
  EXPECT_EQ(UpLv().GetPanelRefreshCount(), before);
  change(4, 3);  // 2080
  // Asks for at least one more refresh and leaves open how many a change may cause. The cost text
  // below shows that the new number was read.
  EXPECT_GT(UpLv().GetPanelRefreshCount(), before);
  EXPECT_EQ(Text("txt_god_cost1")->GetString(), "3/3");
}

TEST_F(EquipGodTest, ExchangeListsHiddenRecipesAndColoursTheCost) {
  // The one recipe asks for level 900 and circle 9: the bag pages would hide it.
  PushBag({Bag(2080, 1, 3)});
  EquipGodView* view = Open(TabIndex::equip_god_exchange);
  auto* page = dynamic_cast<EquipGodExchangePage*>(view->GetPage(TabIndex::equip_god_exchange));
  ASSERT_TRUE(page && page->GetList().size() == 1u);
  auto* cell = dynamic_cast<EquipGodExchangeItem*>(page->GetGrid()->GetCell(0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetCostText()->GetString(), "3");
  EXPECT_EQ(cell->GetCostText()->GetTextColor(), kGreen);
  EXPECT_EQ(Text("txt_god_exchange_have")->GetString(), "3");

  // Drops the stack from 3 to 2, one short of the cost. The cell fetched earlier is read again, so
  // the open list has to recolour its row in place.
  SCItemChangeNum less;
  less.mutable_series()->set_date(41);
  less.mutable_series()->set_code(1);
  less.set_num(2);
  h.Push(less);
  h.Step(2);
  EXPECT_EQ(cell->GetCostText()->GetTextColor(), kRed);
  EXPECT_EQ(Text("txt_god_exchange_have")->GetString(), "2");

  ASSERT_TRUE(h.Click(cell->GetButton()));
  h.Step();
  const auto sent = h.Sent<CSComposeEquipGem>();
  ASSERT_EQ(sent.size(), 1u);
  // Compares the five request fields as one vector, so a failure prints them together. The first
  // is the compose type, 5.
  EXPECT_EQ(std::vector<int>({sent[0].compose_type(), sent[0].compose_index(), sent[0].item_index(), sent[0].item_id(),
                              sent[0].num()}),
            (std::vector<int>{5, 1, 1, 1621, 0}));
}

TEST_F(EquipGodTest, ALinkRowOpensItsPlaceClosesTheWindowAndSendsNothing) {
  ScopedNamedTable recipes("EquipSynthesisConfig");
  json doc = json::array();
  // Four empty groups go in first so that the recipes land in the fifth, which matches the compose
  // type 5 sent in the exchange test.
  for (int t = 1; t <= 4; ++t) doc.push_back(json::array());
  doc.push_back(json::parse(R"([{"name": "x", "id": [1621], "synthesis": [[
      {"awardId": 9999, "level": [1, 999], "consume": [{"type": 0, "id": 2080, "count": 1}]},
      {"awardId": 1631, "level": [1, 999], "wndId": 604, "consume": [{"type": 0, "id": 2080, "count": 1}]}]]}])"));
  recipes.Set(std::make_shared<const json>(doc));
  // Runs the compose controller's role-info handler after the table is swapped and before the page
  // opens; the page then lists the two test recipes.
  ComposeItemCtrl::Instance->OnRecvMainRoleInfo();
  EquipGodView* view = Open(TabIndex::equip_god_exchange);
  auto* page = dynamic_cast<EquipGodExchangePage*>(view->GetPage(TabIndex::equip_god_exchange));
  ASSERT_TRUE(page && page->GetList().size() == 2u);
  auto* plain = dynamic_cast<EquipGodExchangeItem*>(page->GetGrid()->GetCell(0));
  auto* link = dynamic_cast<EquipGodExchangeItem*>(page->GetGrid()->GetCell(1));
  ASSERT_TRUE(plain && link);
  // An id without config names the id, in the cell and the detail part.
  EXPECT_EQ(plain->GetNameText()->GetString(), "没有这个道具id=9999");
  // The detail part shows the first row without a click, so it carries the same text as that cell.
  EXPECT_EQ(Text("txt_god_exchange_name")->GetString(), "没有这个道具id=9999");
  // The recipe with a window id is a link: it shows a hint in place of the cost, and its button
  // has another title.
  EXPECT_TRUE(link->GetHintText()->IsVisible());
  EXPECT_FALSE(link->GetCostText()->IsVisible());
  EXPECT_EQ(link->GetButton()->GetTitleText(), Language::Get("EquipGod", "BtnTxts", 2).value_or("?"));

  ASSERT_TRUE(h.Click(link->GetButton()));
  h.Step(3);
  // Nothing is composed on this path. The click closes this window and opens the recycle window
  // instead.
  EXPECT_TRUE(h.Sent<CSComposeEquipGem>().empty());
  EXPECT_FALSE(view->IsOpen());
  auto* recycle = h.Window<XuiBaseView>(ViewName::Recycle);
  EXPECT_TRUE(recycle && recycle->IsOpen());
}

TEST_F(EquipGodTest, DecomposeListsTypeSevenWhateverTheCircleAndShowsTheFirstYield) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);  // 3708 asks for circles 5 to 9
  PushBag({Bag(1631, 1, 2)});
  EquipGodView* view = Open(TabIndex::equip_god_decompose);
  auto* page = dynamic_cast<EquipGodDecomposePage*>(view->GetPage(TabIndex::equip_god_decompose));
  ASSERT_TRUE(page);
  std::vector<int> ids;
  for (const RecycleEntry* e : page->GetList()) ids.push_back(e->item_id);
  // The bag holds 1631 alone, so 3708 is listed without being owned, and although the role's
  // circle 0 is below what it asks for.
  EXPECT_EQ(ids, (std::vector<int>{1631, 3708}));
  ASSERT_EQ(page->GetSelectedItemId(), 1631);
  ASSERT_TRUE(page->GetOutputCell()->GetItem());
  EXPECT_EQ(page->GetOutputCell()->GetItem()->item_id, 2080);  // of two yields, the first
  EXPECT_EQ(page->GetOutputCell()->GetItem()->is_bind, 0);

  // Sends the entry that the page selected by itself; no row was clicked before.
  ASSERT_TRUE(h.Click(Node("btn_god_decompose")));
  h.Step();
  const auto sent = h.Sent<CSRecycleItem>();
  ASSERT_EQ(sent.size(), 1u);
  // Type 7 is the recycle type that this tab lists, followed by the selected item and mode 1.
  EXPECT_EQ(std::vector<int>({sent[0].recycle_type(), sent[0].item_id(), sent[0].mode()}),
            (std::vector<int>{7, 1631, 1}));
}
