// The treasure-hunt window: the warehouse's count and its refusals, the result panel's special
// prizes and the open-server top bar.
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "engine/game_scene.h"
#include "explore.pb.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_view.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "scene.pb.h"
#include "time.pb.h"
#include "config/lang.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "game/tips/tips_ctrl.h"
#include "game/tips/item_tip.h"
#include "game/explore/explore_renders.h"
#include "game/explore/explore_treasure_page.h"
#include "config/config_manager.h"
#include "game/common/obj_attr.h"
#include "support/floated_texts.h"
#include "support/service_prompt.h"
#include "support/rich_plain.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "support/offered_windows.h"
#include "game/common/view_ptr.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/tips/tips_test_support.h"

namespace {

// Shared fixture for the tests of this window. The data lives in process-wide singletons, so the
// helpers set days, counts and pushed messages first and open the window last, and the page is
// then built from the state under test.
class ExploreViewTest : public InGameTest {
 protected:
  // Lifts the opening conditions, opens the window on the given tab and runs five frames before
  // fetching it. EXPECT is used because ASSERT needs a void function, so a failed open comes back
  // to the caller, and the tests assert the pointer before using it.
  ExploreView* Open(int tab) {
    test_support::OpenEveryWindow();
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Explore, tab));
    h.Step(5);
    return h.Window<ExploreView>(ViewName::Explore);
  }
  // The draw tab on a day of a new server, before the server-wide cap is reached.
  ExploreView* OpenOnANewServer(int day) {
    // The days and the dig count are set before Open. A combined day of 0 matters: on a merged
    // server the opening countdown does not run, even in the open-server state.
    OtherData::Instance->open_server_day = day;
    OtherData::Instance->combined_server_day = 0;
    ExploreData::Instance->SetGlobalDigCount(0);
    return Open(TabIndex::explore_treasure);
  }
  // A gift day with no seven-day row, the three packs in the given states.
  ExploreView* OpenOnGiftDay(std::initializer_list<int> states) {
    // Both days must be set before CheckSevenDayShowCfg, which picks the seven-day row from them.
    // With role day 30 no row remains, so the first sub-tab is free for the gift packs.
    OtherData::Instance->open_server_day = 5;
    OtherData::Instance->create_role_day = 30;
    ExploreData::Instance->CheckSevenDayShowCfg();
    SCActSpeicalGiftBagAllData all;
    auto* gift = all.add_act_speical_giftbag_data();
    gift->set_type(1);
    // One state per pack in pack order: 0 is not bought, 1 is bought. {0, 0, 0} offers pack 1, and
    // {1, 1, 1} leaves nothing to offer and hides the sub-tab.
    for (int state : states) gift->add_state_list(state);
    h.Push(all);
    h.Step(2);
    return Open(TabIndex::explore_treasure);
  }
  // A node that is missing or is no text reads as "", the same as an empty label, so a comparison
  // with "" does not tell the two apart.
  std::string Text(ExploreView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
  // A missing node counts as hidden. EXPECT_FALSE on this therefore accepts both a hidden node and
  // one that does not exist.
  bool Shown(ExploreView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // The shipped VIP-limit table with one field changed.
  static TablePtr VipLimits(const char* key, int value) {
    TablePtr shipped = NamedTables::Get("ClientVipLimitCfg");
    // Copies the whole JSON document before the field changes, so the table held by NamedTables
    // keeps its own values. Without a shipped table the copy starts as an empty object that holds
    // just the changed field.
    auto doc = std::make_shared<nlohmann::json>(shipped ? *shipped : nlohmann::json::object());
    (*doc)[key] = value;
    return doc;
  }
  // The VIP prompt's text without its markup, or "" when there is no prompt, so a failed match
  // prints an empty text rather than crashing on a null pointer.
  static std::string PromptText() {
    Alert* prompt = TipsCtrl::Instance->GetVipAlert();
    return prompt ? test_support::RichPlain(prompt->GetNode<engine::RichText>("rich_alert_content")) : "";
  }
  // Pushes a warehouse of n copies of item 1001 as the server would send it. Warehouse(0) sends an
  // empty list, which is how the tests reach the empty state.
  void Warehouse(int n) {
    SCWearHouseDataFrom house;
    for (int i = 0; i < n; ++i) {
      ItemRecord* r = house.add_storage_list();
      // Each item gets a serial of its own: the date is fixed at 3 and the codes run from 1 to n.
      // The use-all test relies on exactly these numbers and on their order.
      r->mutable_series()->set_date(3);
      r->mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r->set_item_id(1001);
      r->set_num(1);
    }
    h.Push(house);
    h.Step(2);
  }
};

// Goes from an empty warehouse to 37 items in one open window, so the refusals, the count text and
// the page layout are all checked on the same page.
TEST_F(ExploreViewTest, TheWarehouseCountsAgainstItsCapAndAnEmptyOneRefusesEveryButton) {
  ExploreView* v = Open(TabIndex::explore_storage);
  ASSERT_TRUE(v);
  Warehouse(0);
  // All four buttons are pressed before anything is checked. Each must take the click yet send
  // nothing and open nothing, and the refusal texts are counted together afterwards.
  for (const char* btn : {"btn_onekey_use", "btn_arrange", "btn_onekey_collect", "btn_recycled"})
    EXPECT_TRUE(h.Click(btn)) << btn;
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSBatchUsageReq>().empty());
  EXPECT_TRUE(h.Sent<CSMovetoBagReq>().empty());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  // Each refusal says why, the recycle button too (its cross-server refusal comes after).
  std::size_t nothing = 0;
  // Counts just the refusal text, so other floated errors do not disturb the result. Four buttons
  // with one text each make 4; a button that stayed silent would leave 3.
  for (const std::string& t : test_support::FloatedErrorTexts())
    if (t == Language::Text("XunBao", "NothingTips")) ++nothing;
  EXPECT_EQ(nothing, 4u);
  Warehouse(37);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_storage);
  h.Step(2);
  EXPECT_EQ(Text(v, "cap_text"), "37/200");
  // Pages of ten by four cells, five of them for the 200 places; the tail mark leaves on the last.
  BaseGrid* grid = v->GetStoragePage()->GetGrid();
  ASSERT_NE(grid, nullptr);
  // 200 places at 10 x 4 = 40 cells a page give 200 / 40 = 5 pages.
  EXPECT_EQ(grid->GetCellCount(), 200);
  EXPECT_EQ(grid->GetPageCount(), 5);
  // PlaceOf takes an index from 0 while pages count from 1: index 40 is the first cell after the
  // 40 of page 1, so it falls on page 2.
  EXPECT_EQ(grid->PlaceOf(40).page, 2) << "the 41st item opens the second page";
  EXPECT_TRUE(Shown(v, "tail_img"));
  // Goes to the last page and back to page 4, which shows that the tail mark follows each page
  // change and is not simply removed once.
  grid->ChangeToPage(5);
  EXPECT_FALSE(Shown(v, "tail_img"));
  grid->ChangeToPage(4);
  EXPECT_TRUE(Shown(v, "tail_img"));
}

// Below VIP 6 the warehouse's tip panel offers recharge: the recharge shop before the first
// charge's amount, the first-charge window's auto-pick tab after it; the explore window closes.
TEST_F(ExploreViewTest, TheWarehouseRechargeButtonLeadsByTheAmountChargedAndClosesTheWindow) {
  // Grade 0 is below the limit of 6, so the panel with the recharge button is there to be pressed.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  // Both windows are replaced by recorders before the button is pressed. They collect the tab
  // index of each open, so the test can tell which window was asked for and with which tab.
  tips_test::RecordingWindow shop(ViewName::ChargePlatForm);
  tips_test::RecordingWindow first(ViewName::ChargeFirst);
  struct Case {
    std::int64_t drawn;
    std::vector<int> shop, first;
  };
  // The recorders live through the whole loop, so each case lists every open up to then, not just
  // its own. The second case still expects the {0} that the first left in shop, and adds one open
  // of the first-charge window.
  const Case cases[] = {{0, {0}, {}}, {1000000, {0}, {TabIndex::charge_first_zidongshiqu}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, c.drawn);
    // The recharge button closes the window, so each case has to open it again.
    ASSERT_TRUE(Open(TabIndex::explore_storage));
    h.Advance(0.5);
    ASSERT_TRUE(h.Click("btn_goto_charge"));
    h.Step(2);
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Explore));
    EXPECT_EQ(shop.opened, c.shop);
    EXPECT_EQ(first.opened, c.first);
  }
}

// At VIP 6 the warehouse buttons do their work instead of leading to a recharge. Three items are
// enough to see the order of the serials and to double-tap a cell that is not the first.
TEST_F(ExploreViewTest, AVipWarehouseWithItemsUsesCollectsMovesAndRecycles) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 6);
  // Records the opens and flushes of the recycle window. Both are needed, because the tab arrives
  // with the open and the origin of the items with a flush.
  tips_test::RecordingWindow recycle(ViewName::Recycle);
  ExploreView* v = Open(TabIndex::explore_storage);
  ASSERT_TRUE(v);
  Warehouse(3);

  // Use all names every serial, then asks for the warehouse again.
  ASSERT_TRUE(h.Click("btn_onekey_use"));
  h.Step(2);
  // Sent returns what has gone out since the test began, not since the last look. That is why the
  // move requests are read below as one and then two, with [1] as the newer.
  const auto used = h.Sent<CSBatchUsageReq>();
  ASSERT_EQ(used.size(), 1u);
  ASSERT_EQ(used[0].equipid_list_size(), 3);
  // The serials must be the ones Warehouse made, in the same order: (3, 1), (3, 2), (3, 3).
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(used[0].equipid_list(i).date(), 3u);
    EXPECT_EQ(used[0].equipid_list(i).code(), static_cast<std::uint32_t>(i + 1));
  }
  // Collect all sends the empty serial; a double tap sends the cell's own.
  ASSERT_TRUE(h.Click("btn_onekey_collect"));
  h.Step(2);
  // A serial of date 0 and code 0 names no single item and stands for the whole warehouse, so
  // collecting all takes one message whatever the number of items.
  ASSERT_EQ(h.Sent<CSMovetoBagReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSMovetoBagReq>()[0].series().date(), 0u);
  EXPECT_EQ(h.Sent<CSMovetoBagReq>()[0].series().code(), 0u);
  BaseGrid* grid = v->GetStoragePage()->GetGrid();
  ASSERT_TRUE(grid);
  // The expected serial is read from the cell instead of being assumed to be (3, 2), so the check
  // holds whatever order the grid gives its items.
  const auto* second = grid->GetCell(1)->GetDataAs<ItemDataWrapper>();
  ASSERT_TRUE(second && second->series);
  // Two clicks on the same cell with no frame between them make the double tap. A Step or Advance
  // in between would put time between the taps.
  ASSERT_TRUE(h.Click(grid->GetCell(1)));
  ASSERT_TRUE(h.Click(grid->GetCell(1)));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSMovetoBagReq>().size(), 2u);
  EXPECT_EQ(h.Sent<CSMovetoBagReq>()[1].series().date(), second->series->date());
  EXPECT_EQ(h.Sent<CSMovetoBagReq>()[1].series().code(), second->series->code());

  // Recycling opens the recycle tab told where the items come from.
  h.Advance(0.5);
  ASSERT_TRUE(h.Click("btn_recycled"));
  h.Step(2);
  ASSERT_EQ(recycle.opened, (std::vector<int>{TabIndex::recycle_infopage}));
  // The flush parameters are searched as dumped text, so it does not matter how deep the origin
  // sits under "all". contains comes first because reading a missing key of a const JSON object is
  // undefined.
  bool from_explore = false;
  for (const auto& [tab, params] : recycle.flushes)
    from_explore |= tab == TabIndex::recycle_infopage && params.contains("all") &&
                    params["all"].dump().find("Explore") != std::string::npos;
  EXPECT_TRUE(from_explore);
}

// Follows the refusal of a player below the VIP limit: where the prompt leads, what its right
// button says, and which grade it names for a usable and for an unusable table value.
TEST_F(ExploreViewTest, TheWarehousePromptSendsThePlayerToTheServiceSceneAndTheTreasureNpc) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ScopedNamedTable limits("ClientVipLimitCfg");
  limits.Set(VipLimits("Storage", 12));
  ExploreView* v = Open(TabIndex::explore_storage);
  ASSERT_TRUE(v);
  // The warehouse must hold something. An empty one refuses with the nothing-there text before the
  // VIP prompt is reached.
  Warehouse(3);
  ASSERT_TRUE(h.Click("btn_arrange"));
  h.Step(2);
  test_support::ExpectPromptNamesServicePlace("n00099");
  // The right button bears the role texts' second open-close word, and only closes the prompt.
  EXPECT_EQ(TipsCtrl::Instance->GetVipAlert()->GetNode<engine::Button>("btn_alert_cancel")->GetTitleText(), "关闭");
  // The prompt asks for the grade the VIP-limit table names; a value that is no grade is
  // refused for the warehouse's own 16.
  EXPECT_EQ(PromptText().rfind("VIP12可使用", 0), 0u) << PromptText();
  // The first prompt is closed before the table changes, so the text read after the second click
  // belongs to a newly raised prompt and not to the one that named VIP 12.
  TipsCtrl::Instance->GetVipAlert()->Close();
  limits.Set(VipLimits("Storage", -3));
  ASSERT_TRUE(h.Click("btn_arrange"));
  h.Step(2);
  // rfind with position 0 can only match at the very start, so this tests that the text begins
  // with the grade. The table now says -3, which is no grade, and the prompt falls back to 16.
  EXPECT_EQ(PromptText().rfind("VIP16可使用", 0), 0u) << PromptText();
}

TEST_F(ExploreViewTest, TheResultPanelShowsOnlySpecialPrizesCentred) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  // is_special is left unset and reads as 0, so this result has a prize but nothing for the panel
  // to show.
  SCXunBaoResult plain;
  plain.add_item_kind_list()->set_item_id(1001);
  h.Push(plain);
  h.Step(2);
  EXPECT_FALSE(Shown(v, "layout_settle")) << "no special prize, no panel";

  SCXunBaoResult two;
  // One ordinary prize and two special ones: of ids 1001, 1015 and 1016 the grid must drop the
  // first and keep 2 entries.
  for (int id : {1001, 1015, 1016}) {
    auto* a = two.add_item_kind_list();
    a->set_item_id(id);
    a->set_is_special(id == 1001 ? 0 : 1);
  }
  h.Push(two);
  h.Step(2);
  ASSERT_TRUE(Shown(v, "layout_settle"));
  BaseGrid* grid = v->GetTreasurePage()->GetResultGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetDataList().size(), 2u) << "only the special prizes";
  // The row is ph->w wide and holds four cells, so two cells take half of it. The other half is
  // split between both sides, which puts the grid w / 4 to the right of the placeholder's x.
  const auto ph = v->GetPlaceholder("ph_award_back_grid");
  ASSERT_TRUE(ph);
  // Two of a row of four sit centred: a quarter of the width in from the left.
  EXPECT_DOUBLE_EQ(grid->GetView()->GetPosition().x, ph->x + ph->w / 4);
  EXPECT_EQ(v->GetTreasurePage()->GetSubTab(), 3) << "a result shows the records";
  ASSERT_TRUE(h.Click("btn_close_award_back"));
  EXPECT_FALSE(Shown(v, "layout_settle"));
}

// Checks the two lengths of the reveal run by looking shortly before and shortly after each end.
// Touch on the grid is the sign: it is off during the run and comes back when the run is over.
TEST_F(ExploreViewTest, TheRevealRunHoldsTheGridUntilItsLastCellAndScrollsALongResult) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  // Pushes a result of n special prizes. They are all special because ordinary ones never reach
  // the grid, and the number of cells decides how long the run lasts and whether it scrolls.
  auto draw = [&](int n) {
    SCXunBaoResult r;
    for (int i = 0; i < n; ++i) {
      auto* a = r.add_item_kind_list();
      a->set_item_id(1001);
      a->set_is_special(1);
    }
    h.Push(r);
    h.Step(2);
  };
  BaseGrid* grid = page->GetResultGrid();
  ASSERT_TRUE(grid && grid->GetView());
  draw(3);
  // Called directly, since no control of the window starts this animation. The times below are
  // counted from this call.
  page->PlayGetAwardEffec();
  EXPECT_FALSE(grid->GetView()->IsTouchEnabled());
  EXPECT_FALSE(page->IsRevealScrollPending()) << "a short result does not scroll";
  // 0.7 s is still inside the 0.8 s run and the next 0.2 s makes 0.9 s, just past it, so the end
  // is pinned to that gap.
  h.Advance(0.7);
  EXPECT_FALSE(grid->GetView()->IsTouchEnabled());
  h.Advance(0.2);
  EXPECT_TRUE(grid->GetView()->IsTouchEnabled()) << "0.8 s for fewer than ten";
  draw(12);
  page->PlayGetAwardEffec();
  EXPECT_TRUE(page->IsRevealScrollPending());
  // Twelve cells run for 2.9 s: at 2.8 s touch is still off, and 0.2 s later, at 3.0 s, it is
  // back. The scroll, due at 0.3 s, has long begun and is no longer pending.
  h.Advance(2.8);
  EXPECT_FALSE(grid->GetView()->IsTouchEnabled());
  EXPECT_FALSE(page->IsRevealScrollPending()) << "the scroll began 0.3 s in";
  h.Advance(0.2);
  EXPECT_TRUE(grid->GetView()->IsTouchEnabled()) << "2.9 s for more than ten";
}

// The same open-server state is looked at from two tabs, so a difference in the top bar can only
// come from the tab.
TEST_F(ExploreViewTest, TheOpenServerStateHidesTheTopBarOnTheDrawTabOnly) {
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  // The precondition of the test. Outside the open-server state a visible bar would say nothing
  // about the rule checked here.
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_treasure);
  h.Step(2);
  EXPECT_FALSE(Shown(v, "bag_info"));
  // Opening a window that is already open switches its tab, so v still points to the same window
  // afterwards.
  ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_storage);
  h.Step(3);
  EXPECT_TRUE(Shown(v, "bag_info"));
}

// Player names come from other people and are put into rich text, so a name that looks like a link
// tag has to arrive escaped. Other players' names are coloured FFFF00 and the player's own CCCCCC.
TEST_F(ExploreViewTest, AWorldRecordShowsAnotherPlayersMarkupLiterallyAndColoursNames) {
  const std::string own = RoleData::Instance->GetName();
  const std::string other = WorldRecordRender::Markup("{openlink;1;x}", 1001, 0);
  ASSERT_FALSE(other.empty());
  EXPECT_NE(other.find("FFFF00"), std::string::npos);
  // Two checks belong together: the raw tag must be gone, and its escaped form must be present.
  // The first alone would also pass if the name had simply been dropped.
  EXPECT_EQ(other.find("{openlink;1;x}"), std::string::npos) << "the name must not stay live markup";
  EXPECT_NE(other.find(RichTextUtil::Escape("{openlink;1;x}")), std::string::npos);
  EXPECT_NE(WorldRecordRender::Markup(own, 1001, 0).find("CCCCCC"), std::string::npos);
  EXPECT_TRUE(WorldRecordRender::Markup("p", 987654, 0).empty()) << "an item without config shows nothing";
}

// Follows two own records from the server message through the list to the item tip: the item's
// colour, the flag on a special prize, and the enchant value carried along to the tip.
TEST_F(ExploreViewTest, AnOwnRecordLineNamesTheItemInItsColourFlagsSpecialsAndShowsItsTip) {
  // An item whose colour carries an alpha byte, beside a shipped one of six digits (押镖令, 00ff00).
  const std::string path = "scripts/config/server/config/item/ItemClass/98001";
  // The colour 4279312947 is 0xFF112233: an alpha byte of FF in front of red 11, green 22 and blue
  // 33. The row must drop the alpha and show (0x11, 0x22, 0x33), the value expected below.
  ConfigManager::Instance->Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                         R"([{"id": 98001, "name": "宝珠", "type": 1, "color": 4279312947}])")));
  SCXunBaoRecord msg;
  msg.set_type(1);
  msg.set_record(1);
  msg.set_bool_add(1);
  // Just the second entry is special and carries the value 7, so the flag and the tip can each be
  // traced back to the right record.
  for (auto [id, special] : {std::pair{101, 0}, std::pair{98001, 1}}) {
    SCXunBaoRecord::Entry* e = msg.add_record_list();
    e->set_item_id(id);
    e->set_is_special(special);
    e->set_fumo_property(id == 98001 ? 7 : 0);
  }
  // The records arrive while the window is still closed. They must be kept in the data and listed
  // when the page is opened later.
  h.Push(msg);
  h.Step(3);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  page->SelectSubTab(3);
  h.Step(2);
  ASSERT_TRUE(Shown(v, "layout_dig_record"));
  ListView* list = page->GetMyRecordList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2);
  MyselfRecordRender* special = nullptr;
  // Rows are told apart by their text and not by their position, so the test does not depend on
  // whether the list puts the newest record first.
  for (BaseRender* cell : list->GetAllItems()) {
    auto* row = dynamic_cast<MyselfRecordRender*>(cell);
    ASSERT_TRUE(row);
    engine::Text* text = row->GetText();
    engine::Node* flag = row->GetFlag();
    ASSERT_TRUE(text && flag);
    const bool alpha = text->GetString() == "获得了宝珠";
    SCOPED_TRACE(text->GetString());
    EXPECT_TRUE(alpha || text->GetString() == "获得了押镖令");
    EXPECT_EQ(text->GetTextColor(), alpha ? (engine::Color3B{0x11, 0x22, 0x33}) : (engine::Color3B{0x00, 0xff, 0x00}));
    // The flag must match the row in both directions: visible on the special prize and hidden on
    // the ordinary one.
    EXPECT_EQ(flag->IsVisible(), alpha) << "only the special prize is flagged";
    if (alpha) special = row;
  }
  ASSERT_TRUE(special);
  ASSERT_TRUE(h.Click(special->GetText()));
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  auto* tip = h.Window<ItemTip>(ViewName::ItemTip);
  ASSERT_TRUE(tip);
  // The record gave only the id, the special mark and the value 7. The count of 1 and the unbound
  // state are filled in by the row when it builds the item for the tip.
  EXPECT_EQ(tip->GetItem().item_id, 98001);
  EXPECT_EQ(tip->GetItem().num, 1);
  EXPECT_EQ(tip->GetItem().is_bind, 0);
  EXPECT_EQ(tip->GetItem().fumo_property, 7);
  ViewManager::Instance->Close(ViewName::ItemTip);
  // Takes the added item out of the shared ConfigManager again, so that tests running after this
  // one do not find it.
  ConfigManager::Instance->Drop(path);
}

// The first sub-tab holds either the seven-day panel or the gift packs. With neither to show it
// has to hide, and the selection moves to the second, because a hidden tab cannot stay selected.
TEST_F(ExploreViewTest, WithoutASevenDayRowOrGiftTheFirstSubTabHidesAndTheSecondIsSelected) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  ASSERT_TRUE(page->GetSubTabbar());
  // Both conditions come from the fixture's role and server days. If either holds, the first
  // sub-tab has something to show, so the test is skipped instead of failing.
  if (ExploreData::Instance->GetExploreSevenDayShowCfg()) GTEST_SKIP() << "the fixture's role is in its seven days";
  if (ExploreTreasurePage::IsGiftDay()) GTEST_SKIP() << "the fixture's server is on a gift day";
  page->SelectSubTab(1);
  // The handler for the gift answer is called by hand to make the page judge the first sub-tab
  // anew, just after that tab was selected.
  page->OnGiftBagBack();
  EXPECT_EQ(page->GetSubTab(), 2);
  TabbarToggle* first = page->GetSubTabbar()->GetToggleByIndex(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(Shown(v, "layout_explore_time_award"));
  EXPECT_FALSE(Shown(v, "layout_dig_record"));
}

// Checks the two rules of the automatic turn: after the last page comes page 1, and a page change
// by the player starts the waiting time again.
TEST_F(ExploreViewTest, TheCarouselWrapsToItsFirstPageAndASwipeRestartsItsWait) {
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  BaseGrid* carousel = page->GetCarousel();
  ASSERT_TRUE(carousel);
  // With a single page a wrap could not be seen. The swipe below goes on to page 2 and the
  // automatic turn to page 3.
  ASSERT_GT(carousel->GetPageCount(), 1);
  carousel->ChangeToPage(carousel->GetPageCount());
  page->AutoScrollGird();
  EXPECT_EQ(carousel->GetCurPageIndex(), 1);
  EXPECT_TRUE(page->IsCarouselPending());
  // The automatic turn comes more than 6 s and at most 9 s after the last page change. The swipe
  // at 6 s restarts that wait: without it the turn would fall due within the next 3 s, and the
  // check 6 s later would already see page 3.
  h.Advance(6);
  carousel->ChangeToPage(2);  // a swipe
  h.Advance(6);
  EXPECT_EQ(carousel->GetCurPageIndex(), 2) << "the swipe delayed the turn";
  h.Advance(3);
  EXPECT_EQ(carousel->GetCurPageIndex(), 3);
}

// Ten keys are needed and none are held, so the draw asks whether to pay the rest in gold. Ticking
// the box ends the question for later draws, until the window is released.
TEST_F(ExploreViewTest, AShortDrawAsksForGoldUntilItsBoxIsTickedAndEnoughKeysSendAtOnce) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  ASSERT_TRUE(h.Click("btn_dig_2"));  // ten keys needed, none held
  h.Step(3);
  EXPECT_TRUE(h.Sent<CSXunbaoReq>().empty());
  Alert* alert = page->GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  // The default options cost 100 gold a key.
  const auto conf = GetServerTable("DmkjConf");
  ASSERT_TRUE(conf);
  // ParamRow counts from 1 and the JSON array from 0, hence the - 1. yb is the gold price of one
  // key: at 100 each, the ten missing keys make the 1000 that the question names.
  const int yb = (*conf)["DmParam"][ExploreTreasurePage::ParamRow() - 1][1]["yb"].get<int>();
  EXPECT_EQ(test_support::RichPlain(alert->GetNode<engine::RichText>("rich_alert_content")),
            FormatText(Language::Text("Explore", "AlertTip"), yb * 10, 10, 10));
  // The box must be ticked before the OK button, since OK closes the question. Ticking alone sends
  // nothing; the single request below comes from OK.
  ASSERT_TRUE(h.Click("layout_nolonger"));
  EXPECT_TRUE(page->IsNoLongerTips());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(3);
  ASSERT_EQ(h.Sent<CSXunbaoReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSXunbaoReq>()[0].type_index(), 2);
  // Calls the handler of the third draw directly. The request must go out at once with the
  // question left closed, making it the second in the sent list.
  page->OnClickDig(3);  // short again, but the box stops the question
  h.Step(2);
  EXPECT_FALSE(alert->IsOpen());
  ASSERT_EQ(h.Sent<CSXunbaoReq>().size(), 2u);
  EXPECT_EQ(h.Sent<CSXunbaoReq>()[1].type_index(), 3);
  // A release forgets the box.
  v->Close();
  // The window is released some time after it closes, and 10 s goes beyond that delay. page is
  // still read afterwards, so the page object has to outlive the release and come out of it with
  // the box forgotten.
  h.Advance(10);
  EXPECT_FALSE(page->IsNoLongerTips());
}

// Drives the count reward by setting the shared data directly and telling the page to redraw, so
// each state can be checked without real draws or server answers.
TEST_F(ExploreViewTest, TheCountRewardFetchesAtItsCountAndReadsFetchedOnceAllAreTaken) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  auto* fetch = v->GetNode<engine::Button>("btn_explore_time_fetch");
  ASSERT_TRUE(fetch);
  // Rows are asked for by an index from 1. Called without an index, the same function returns the
  // whole table, which is used below to get the number of rows.
  const auto first = ExploreData::GetExploreTimeAwardCfgByIdx(1);
  ASSERT_TRUE(first);
  const int need = (*first)["count"].get<int>();
  // The stored value is the index of the last reward taken. 0 means none yet, so row 1 is the next
  // one on offer.
  ExploreData::Instance->SetExploreTimeData(0);
  // One draw short and then exactly enough: the button must be off at need - 1 and on at need, so
  // reaching the count is sufficient.
  ExploreData::Instance->SetDigCount(need - 1);
  page->SetExploreTimeAwardInfo();
  EXPECT_FALSE(fetch->IsEnabled());
  ExploreData::Instance->SetDigCount(need);
  page->SetExploreTimeAwardInfo();
  EXPECT_TRUE(fetch->IsEnabled());
  page->OnFetchExploreTimeAward();
  h.Step(2);
  ASSERT_EQ(h.Sent<CSFetchExploreTimeAwardReq>().size(), 1u);
  const int rows = static_cast<int>(ExploreData::GetExploreTimeAwardCfgByIdx()->size());
  ExploreData::Instance->SetExploreTimeData(rows);
  // The count is set far above what is needed, so that the disabled button can only be due to all
  // rewards being taken.
  ExploreData::Instance->SetDigCount(100000);
  page->SetExploreTimeAwardInfo();
  EXPECT_FALSE(fetch->IsEnabled());
  EXPECT_EQ(fetch->GetTitleText(), Language::Text("Common", "YiLingQu"));
  // Once all rows are taken there is no next one, and the tip keeps to the last row instead of
  // reading past the table.
  const auto last = ExploreData::GetExploreTimeAwardCfgByIdx(rows);
  EXPECT_EQ(Text(v, "txt_explore_time_tip"),
            FormatText(Language::Text("Explore", "ExploreTimeAwardTip"), (*last)["count"].get<int>()));
}

// Checks the draws left for a step, which stop at 0, and the date on which the seven-day window
// ends.
TEST_F(ExploreViewTest, TheSevenDayPanelCountsWhatIsLeftAndShowsTheWindowsLastDate) {
  // The role day has to be set before CheckSevenDayShowCfg, which chooses the row for that day.
  // The assertion after it makes sure that there is one.
  OtherData::Instance->create_role_day = 3;
  ExploreData::Instance->CheckSevenDayShowCfg();
  ASSERT_TRUE(ExploreData::Instance->GetExploreSevenDayShowCfg());
  ExploreData::Instance->SetExploreSevenDayData(1, 12, {0, 0, 0, 0}, 0, 0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_treasure);
  h.Step(2);
  ListView* steps = v->GetTreasurePage()->GetSevenDayList();
  ASSERT_TRUE(steps);
  // The second step needs 30 draws.
  BaseRender* second = steps->GetItemAt(2);
  ASSERT_TRUE(second);
  auto* tip2 = dynamic_cast<engine::Text*>(second->FindDescendantByName("txt_tip2"));
  ASSERT_TRUE(tip2);
  // 12 of 30 draws are done, so 30 - 12 = 18 are left.
  EXPECT_EQ(tip2->GetString(), FormatText(Language::Text("Explore", "ExploreErrNum"), 18));
  ExploreData::Instance->SetExploreSevenDayData(1, 35, {0, 0, 0, 0}, 0, 0);
  // The row is redrawn by itself so that it reads the new count. With 35 draws, 30 - 35 would be
  // -5, but the text must stop at 0.
  second->Flush();
  EXPECT_EQ(tip2->GetString(), FormatText(Language::Text("Explore", "ExploreErrNum"), 0));
  // Role day 3 of a window ending on day 7: four days from today.
  const std::time_t t = static_cast<std::time_t>(TimeCtrl::Instance->GetNowZeroServerTime() + 4 * 86400);
  std::tm tm{};
  // The day is today's midnight plus 4 x 86400 s, as 7 - 3 = 4. tm_mon counts months from 0, which
  // is why 1 is added for the text.
  ASSERT_TRUE(localtime_r(&t, &tm));
  EXPECT_EQ(Text(v, "txt_explore_7day_1"),
            FormatText(Language::Text("Explore", "SevenDayTitle2"), tm.tm_mon + 1, tm.tm_mday));
}

// Puts a taken, a reached and an unreached step side by side in one list, then claims the reached
// one through a real press of its button.
TEST_F(ExploreViewTest, ASevenDayStepShowsItsButtonOnceReachedAndReadsTakenAfter) {
  OtherData::Instance->create_role_day = 3;
  ExploreData::Instance->CheckSevenDayShowCfg();
  ASSERT_TRUE(ExploreData::Instance->GetExploreSevenDayShowCfg());
  SCExploreSevenDayDataIss state;
  state.set_type(1);
  state.set_sevenday_explore_count(35);
  // The states go by step: 2 is taken, 1 is reached and can be claimed, 0 is not reached yet.
  for (int s : {2, 1, 0, 0}) state.add_sevenday_state_list(s);
  h.Push(state);
  h.Step(2);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_treasure);
  h.Step(2);
  ListView* steps = v->GetTreasurePage()->GetSevenDayList();
  ASSERT_TRUE(steps && steps->GetCount() >= 3);
  // List rows count from 1, so node(2, ...) looks inside the second step.
  auto node = [&](int row, const char* name) { return steps->GetItemAt(row)->FindDescendantByName(name); };
  // Row 1 taken: no button, the taken mark.
  EXPECT_FALSE(node(1, "btn_oper")->IsVisible());
  EXPECT_TRUE(node(1, "txt_tip3")->IsVisible());
  // Row 2 reached: an enabled button, the claim text in green.
  auto* oper = dynamic_cast<engine::Button*>(node(2, "btn_oper"));
  ASSERT_TRUE(oper && oper->IsVisible() && oper->IsEnabled());
  EXPECT_FALSE(node(2, "txt_tip3")->IsVisible());
  auto* tip2 = dynamic_cast<engine::Text*>(node(2, "txt_tip2"));
  ASSERT_TRUE(tip2);
  EXPECT_EQ(tip2->GetString(), "可领取");
  EXPECT_EQ(tip2->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  // Row 3 not reached: disabled.
  EXPECT_FALSE(dynamic_cast<engine::Button*>(node(3, "btn_oper"))->IsEnabled());
  // Pressing row 2's button claims row 2.
  const std::size_t sent = h.Sent<CSFetchExploreSevenDayAward>().size();
  // The list shows one row: a drag brings row 2 up into it before its button is pressed.
  const engine::Rect list = steps->GetView()->GetBoundingBoxInWorld();
  // The touch starts in the middle of the list's visible area, so the drag lands on the list
  // itself.
  const engine::Vec2 at{list.origin.x + list.size.width / 2, list.origin.y + list.size.height / 2};
  // The distance between the lower edge of row 1 and that of the button in row 2. Dragging up by
  // this much puts the button's lower edge where row 1 ended, which is inside the visible row.
  const double lift = steps->GetItemAt(1)->GetBoundingBoxInWorld().MinY() - oper->GetBoundingBoxInWorld().MinY();
  auto& input = engine::GameScene::Current()->Input();
  // All three events carry touch id 1, which makes them one drag. The press on the button must
  // wait until the drag has ended and the list has come to rest.
  input.TouchBegan(1, at);
  input.TouchMoved(1, {at.x, at.y + lift});
  input.TouchEnded(1, {at.x, at.y + lift});
  h.Advance(0.5);
  ASSERT_TRUE(h.Click(oper));
  h.Step();
  const auto claims = h.Sent<CSFetchExploreSevenDayAward>();
  // Compared with the number sent before the drag, so exactly one claim must come from the press
  // and none from the drag.
  ASSERT_EQ(claims.size(), sent + 1);
  EXPECT_EQ(claims.back().index(), 2);
}

// Day 2 lies between the opening days of the maps, so open and closed entries stand in one
// carousel, and the closed ones must say on which day they open.
TEST_F(ExploreViewTest, OnDayTwoTheLaterMapsAreClosedWithTheirOpeningDay) {
  OtherData::Instance->open_server_day = 2;
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  BaseGrid* carousel = v->GetTreasurePage()->GetCarousel();
  ASSERT_TRUE(carousel);
  ASSERT_EQ(carousel->GetDataList().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Grid cells count from 0, while list rows asked for with GetItemAt count from 1. Here 0 and 1
    // are the open maps and 2 and 3 the closed ones.
    auto* entry = dynamic_cast<NormalExploreMapItem*>(carousel->GetCell(i));
    ASSERT_TRUE(entry && entry->GetEnterButton()) << i;
    EXPECT_EQ(entry->GetEnterButton()->IsEnabled(), i < 2) << "rates 5 and 10 open, 20 and 30 on day 3";
  }
  auto* closed = dynamic_cast<engine::RichText*>(carousel->GetCell(2)->FindDescendantByName("txt_cond"));
  ASSERT_TRUE(closed);
  EXPECT_EQ(test_support::RichPlain(closed), FormatText(Language::Text("MagicCity", "Open_Days"), 3));
  // A normal entry always asks teleport 116 and closes the window.
  ListView* normal = v->GetTreasurePage()->GetMapList();
  ASSERT_TRUE(normal && normal->GetCount() == 4);
  auto* first = dynamic_cast<NormalExploreMapItem*>(normal->GetItemAt(1));
  ASSERT_TRUE(first);
  first->OnEnterMapClick();
  h.Step(2);
  ASSERT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), NormalExploreMapItem::kDefaultTele);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Explore));
}

// Builds one recycle row by itself from the page's template, so the row's data can be chosen
// freely instead of depending on the shipped table.
TEST_F(ExploreViewTest, ARecycleRowEnablesOnceTheBagHoldsTheItemHandedIn) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  const auto ph = v->GetPlaceholder("ph_recycle_list");
  ASSERT_TRUE(ph);
  auto row = engine::MakeRef<OpenRecycleItemRender>(ph->template_node);
  row->Build();
  // The row has to hang in the page's node tree, because a click can only reach a node that is
  // part of the scene.
  v->GetNode("layout_treasure_page")->AddChild(row, 50);
  ExploreExchangeEntry e;
  e.type = 7;
  // The additional braces make consume and award arrays of one object each, the same form the
  // shipped rows have when they are read as consume[0] and award[0].
  e.data = {{"id", 4},
            {"consume", {{{"type", 0}, {"id", 1001}, {"count", 1}}}},
            {"award", {{{"type", 0}, {"id", 1015}, {"count", 2}}}}};
  row->SetData(e);
  ASSERT_TRUE(row->GetButton());
  // The bag does not hold item 1001 yet, so the row starts disabled. Only the redraw after the
  // item is added may enable it.
  EXPECT_FALSE(row->GetButton()->IsEnabled());
  ItemDataWrapper item;
  item.item_id = 1001;
  item.num = 1;
  item.series = ItemSeries{1, 77};
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemData::Instance->AddOneItem(item, ItemGetType::OtherGetItem);
  row->Flush();
  EXPECT_TRUE(row->GetButton()->IsEnabled());
  ASSERT_TRUE(h.Click(row->GetButton()));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSIntegralExchangeBagReq>().size(), 1u);
  // The request names the row by the entry's type and the id inside its data: 7 and 4, values
  // chosen to differ so that a swap would show.
  EXPECT_EQ(h.Sent<CSIntegralExchangeBagReq>()[0].type_index(), 7);
  EXPECT_EQ(h.Sent<CSIntegralExchangeBagReq>()[0].index_id(), 4);
}

// The shipped recycle rows of a new server name the item handed in and what it brings.
TEST_F(ExploreViewTest, TheShippedRecycleRowsNameTheItemHandedInAndItsAward) {
  ExploreView* v = OpenOnANewServer(5);
  ASSERT_TRUE(v);
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  // The second sub-tab holds the recycle list, so it is selected and given two frames before the
  // rows are read.
  v->GetTreasurePage()->SelectSubTab(2);
  h.Step(2);
  ListView* list = v->GetTreasurePage()->GetRecycleList();
  ASSERT_TRUE(list);
  const std::vector<std::any>& rows = list->GetDataList();
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    const auto& e = std::any_cast<const ExploreExchangeEntry&>(rows[i - 1]);
    SCOPED_TRACE(e.data.dump());
    BaseRender* row = list->GetItemAt(i);
    ASSERT_TRUE(row);
    ASSERT_FALSE(e.data["consume"].empty()) << "a recycle row names the item handed in";
    ItemConfigPtr handed = ItemData::Config(e.data["consume"][0]["id"].get<int>());
    ItemConfigPtr award = ItemData::Config(e.data["award"][0]["id"].get<int>());
    ASSERT_TRUE(handed && award);
    auto* name = dynamic_cast<engine::RichText*>(row->FindDescendantByName("name"));
    auto* consume = dynamic_cast<engine::RichText*>(row->FindDescendantByName("consume"));
    ASSERT_TRUE(name && consume);
    EXPECT_EQ(test_support::RichPlain(name), handed->name);
    // The names of the two nodes mislead: "name" shows the item handed in, and "consume" shows the
    // award it brings. The award is searched for because that text holds more than the bare name.
    EXPECT_NE(test_support::RichPlain(consume).find(award->name), std::string::npos)
        << test_support::RichPlain(consume);
  }
}

// Buys the first of three packs and checks that the page offers the next one by itself once the
// server confirms.
TEST_F(ExploreViewTest, OnAGiftDayTheFirstSubTabOffersTheFirstUnboughtPackAndMovesOnAfterAPurchase) {
  ExploreView* v = OpenOnGiftDay({0, 0, 0});
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  EXPECT_EQ(page->GetSubTab(), 1);
  EXPECT_EQ(page->GetGiftIdx(), 1);
  EXPECT_TRUE(Shown(v, "layout_open_giftbag"));
  EXPECT_FALSE(Shown(v, "layout_explore_7day_show"));
  OpenGiftBagItem* cell = page->GetGiftCell();
  ASSERT_TRUE(cell && cell->GetButton());
  // The press only sends the request. The pack moves on when the answer arrives, which is pushed
  // below with state 1 for bought.
  ASSERT_TRUE(h.Click(cell->GetButton()));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSBuyActSpecialGiftBagReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSBuyActSpecialGiftBagReq>()[0].type(), 1);
  EXPECT_EQ(h.Sent<CSBuyActSpecialGiftBagReq>()[0].index(), 1);
  SCBuyActSpeicalGiftBagBack bought;
  bought.set_type(1);
  bought.set_index(1);
  bought.set_state(1);
  h.Push(bought);
  h.Step(3);
  EXPECT_EQ(page->GetGiftIdx(), 2);
  // The cell is the one fetched before the purchase. It must be refilled with pack 2, not just
  // have the page's index change beside it.
  const auto* shown = cell->GetDataAs<ExploreGiftRecord>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->idx, 2);
}

// Looks at the same page on a new server and then on a merged one. Both can be in the open-server
// state, but only the new server has an opening to count down to.
TEST_F(ExploreViewTest, TheOpeningCountdownRunsOnANewServerAndNeverOnAMergedOne) {
  ExploreView* v = OpenOnANewServer(1);
  ASSERT_TRUE(v);
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  ExploreTreasurePage* page = v->GetTreasurePage();
  EXPECT_TRUE(page->IsCountdownRunning());
  EXPECT_GT(page->GetErrTime(), 0);
  h.Advance(1.5);
  EXPECT_FALSE(Text(v, "txt_explore_cd").empty());
  v->Close();
  // Goes past the delay between closing and release, because the countdown must not go on ticking
  // for a window that has been taken down.
  h.Advance(10);
  EXPECT_FALSE(page->IsCountdownRunning()) << "the release stops it";

  OtherData::Instance->combined_server_day = 1;
  // The merged server's pool is set up for its first day before the window opens again, since the
  // draw tab takes its items from it.
  ExploreData::Instance->InitCombineServerItemList(1);
  v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  if (!ExploreData::Instance->IsOpenServerState()) GTEST_SKIP() << "the merge pool is closed on this fixture";
  EXPECT_FALSE(v->GetTreasurePage()->IsCountdownRunning());
  TabbarToggle* first = v->GetTreasurePage()->GetSubTabbar()->GetToggleByIndex(2);
  ASSERT_TRUE(first);
  // If the language table lacks this entry, "?" takes its place and the comparison fails with a
  // clear text instead of reading an empty optional.
  EXPECT_EQ(first->GetTitleText(), Language::Get("Explore", "TabGroup5", 2).value_or("?"));
}

// The pieces no control reaches: the reveal animation, the again-draw, the carousel's own turn
// to a page and the map entry no list makes.
TEST_F(ExploreViewTest, TheUnreachedPiecesRevealDrawTurnAndTeleport) {
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  SCXunBaoResult result;
  for (int id : {1001, 1015, 1016}) {
    auto* a = result.add_item_kind_list();
    a->set_item_id(id);
    a->set_is_special(1);
  }
  h.Push(result);
  h.Step(2);
  page->PlayGetAwardEffec();
  BaseRender* first = page->GetResultGrid()->GetCell(0);
  BaseRender* third = page->GetResultGrid()->GetCell(2);
  ASSERT_TRUE(first && third);
  // Checked before any time has passed: the cells are scaled to 0 at once, then grow one after
  // another.
  EXPECT_DOUBLE_EQ(third->GetScaleX(), 0) << "every cell starts hidden";
  h.Advance(1.5);
  EXPECT_DOUBLE_EQ(first->GetScaleX(), 1);
  EXPECT_DOUBLE_EQ(third->GetScaleX(), 1) << "the third waits 0.36 s, then grows and settles";

  // Draws again with the second draw type. The request goes out directly, without the gold
  // question that the second draw button raises when keys are short.
  page->OnExploreAgain(2);
  h.Step(2);
  ASSERT_FALSE(h.Sent<CSXunbaoReq>().empty());
  EXPECT_EQ(h.Sent<CSXunbaoReq>().back().type_index(), 2);

  page->BagRadioHandler(3);
  EXPECT_EQ(page->GetCarousel()->GetCurPageIndex(), 3);

  const auto ph = v->GetPlaceholder("ph_dig_map_list");
  ASSERT_TRUE(ph);
  auto entry = engine::MakeRef<OpenServerExploreMapItem>(ph->template_node);
  entry->Build();
  // The entry carries a teleport id of 61, which differs from the default, so the request below
  // shows which of the two is used.
  entry->SetData(nlohmann::json{{"cond", "累计寻宝50次"}, {"rate", 5}, {"teleId", 61}, {"title", "五倍秘境"}});
  auto* btn = dynamic_cast<engine::Button*>(entry->FindDescendantByName("btn_enter_map_1"));
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), "五倍秘境");
  entry->OnEnterMapClick();
  h.Step(2);
  ASSERT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), NormalExploreMapItem::kDefaultTele)
      << "its own teleport id is never read";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Explore));
}

// A currency prize comes without an item id, just with a type and an amount, and must be turned
// into the item that stands for this currency before the grid can show it.
TEST_F(ExploreViewTest, ACurrencyPrizeShowsAsItsVirtualItem) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  SCXunBaoResult result;
  auto* a = result.add_item_kind_list();
  a->set_item_id(0);
  a->set_type(4);  // diamonds
  a->set_num(88);
  a->set_is_special(1);
  h.Push(result);
  h.Step(2);
  BaseGrid* grid = v->GetTreasurePage()->GetResultGrid();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetDataList().size(), 1u);
  // any_cast on a pointer returns null when the stored type differs, so a wrong type becomes a
  // failed assertion instead of an exception.
  const auto* shown = std::any_cast<ItemDataWrapper>(&grid->GetDataList()[0]);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(ItemData::GetVirtualItemId(4).has_value());
  EXPECT_EQ(shown->item_id, *ItemData::GetVirtualItemId(4));
  EXPECT_EQ(shown->num, 88);
}

// It is still a gift day, but there is no pack left to offer, so the first sub-tab hides as it
// does on a day without gifts.
TEST_F(ExploreViewTest, OnAGiftDayWithEveryPackBoughtTheFirstSubTabHides) {
  ExploreView* v = OpenOnGiftDay({1, 1, 1});
  ASSERT_TRUE(v);
  ASSERT_TRUE(ExploreTreasurePage::IsGiftDay());
  ExploreTreasurePage* page = v->GetTreasurePage();
  page->SelectSubTab(1);
  page->OnGiftBagBack();
  EXPECT_EQ(page->GetSubTab(), 2);
  TabbarToggle* first = page->GetSubTabbar()->GetToggleByIndex(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_FALSE(Shown(v, "layout_open_giftbag"));
}

// Sets the server clock to just before the end of the phase and lets the countdown run out while
// the window is open.
TEST_F(ExploreViewTest, TheOpeningCountdownStopsAtZero) {
  // The first phase's last day, two seconds before midnight: two seconds are left.
  OtherData::Instance->open_server_day = 3;
  OtherData::Instance->combined_server_day = 0;
  ExploreData::Instance->SetGlobalDigCount(0);
  // An arbitrary moment. Taking off its own time of day gives that day's midnight, and adding
  // 86400 - 2 gives 23:59:58 of the same day.
  const std::int64_t base = 1700000000;
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(base);
  SCTimeAck ack;
  ack.set_server_time(base - (c.hour * 3600 + c.minute * 60 + c.second) + 86400 - 2);
  h.Push(ack);
  h.Step(2);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  ExploreTreasurePage* page = v->GetTreasurePage();
  // The end is measured from today's midnight and not from now: on the phase's last day it is one
  // full day, 86400 s. The clock stands at 86398, so 2 s remain.
  EXPECT_EQ(page->GetErrTime(), 86400);
  ASSERT_TRUE(page->IsCountdownRunning());
  // 3.5 s is longer than the 2 s left, so the countdown must have stopped itself and cleared its
  // label.
  h.Advance(3.5);
  EXPECT_FALSE(page->IsCountdownRunning());
  EXPECT_EQ(Text(v, "txt_explore_cd"), "");
}

// Feeds the page fetched indexes from both ends of the int range. The tip must keep to a row that
// exists, and a request may only go out while there is a next row.
TEST_F(ExploreViewTest, ACountRewardIndexAtEitherEndShowsARealRowAndAsksForNothingPastTheTop) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  auto* fetch = v->GetNode<engine::Button>("btn_explore_time_fetch");
  ASSERT_TRUE(page && fetch);
  const auto tip = [](int row) {
    return FormatText(Language::Text("Explore", "ExploreTimeAwardTip"),
                      (*ExploreData::GetExploreTimeAwardCfgByIdx(row))["count"].get<int>());
  };
  const int rows = static_cast<int>(ExploreData::GetExploreTimeAwardCfgByIdx()->size());
  // The draw count is as high as it can be, so it never holds a reward back and the stored index
  // alone decides the outcome.
  ExploreData::Instance->SetDigCount(INT_MAX);
  struct Case {
    int sent;
    int stored;     // a value below 0 is refused: the last good index stays
    int shown_row;  // the row whose count the tip shows
    bool can_fetch;
  };
  // The order matters, as a refused value leaves the one before it. INT_MIN is sent twice: after
  // INT_MAX it leaves INT_MAX stored, and after 0 it leaves 0.
  for (const Case& c : {Case{0, 0, 1, true}, Case{INT_MAX, INT_MAX, rows, false}, Case{INT_MIN, INT_MAX, rows, false},
                        Case{0, 0, 1, true}, Case{-1, 0, 1, true}, Case{INT_MIN, 0, 1, true}}) {
    SCExploreTimeAwardDataIss msg;
    msg.set_fetched_idx(c.sent);
    h.Push(msg);
    h.Step(2);
    page->SetExploreTimeAwardInfo();
    EXPECT_EQ(ExploreData::Instance->GetGetExploreTimeFetchedIdx(), c.stored) << c.sent;
    EXPECT_EQ(Text(v, "txt_explore_time_tip"), tip(c.shown_row)) << c.sent;
    EXPECT_EQ(fetch->IsEnabled(), c.can_fetch) << c.sent;
    // The sent list grows over the whole loop, so each case compares the number before and after
    // its own request.
    const std::size_t asked = h.Sent<CSFetchExploreTimeAwardReq>().size();
    page->OnFetchExploreTimeAward();
    h.Step();
    const std::size_t sent = h.Sent<CSFetchExploreTimeAwardReq>().size();
    EXPECT_EQ(sent, asked + (c.stored == INT_MAX ? 0 : 1)) << c.sent;
    // stored + 1 is worked out only when a request went out. For INT_MAX none may go out, and
    // adding 1 there would overflow a signed int.
    if (sent > asked) {
      EXPECT_EQ(h.Sent<CSFetchExploreTimeAwardReq>().back().fetch_idx(), c.stored + 1) << c.sent;
    }
  }
}

// The first weapon row: 50 points and one item 241 for item 251.
TEST_F(ExploreViewTest, AnExchangeRowNeedsItsPointsAndItemAndBelowItsVipLevelLeadsToTheChargeDays) {
  // Grade 0 is below the 13 set here, while the item and later the points are provided. The row
  // can then be enabled and the press still refused for the VIP level alone.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ScopedNamedTable limits("ClientVipLimitCfg");
  limits.Set(VipLimits("Exchange", 13));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemDataWrapper item;
  item.item_id = 241;
  item.num = 1;
  item.series = ItemSeries{1, 78};
  ItemData::Instance->AddOneItem(item, ItemGetType::OtherGetItem);
  // Records the opens of the charge-award window, which is where the prompt's OK button must lead
  // from here.
  ViewPtr<tips_test::RecordingWindow> award = MakeView<tips_test::RecordingWindow>(ViewName::ChargeAwardView);
  ExploreView* v = Open(TabIndex::explore_exchange);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<ExploreExchange*>(v->GetPage(TabIndex::explore_exchange));
  ASSERT_TRUE(page && page->GetList());
  // The group bar: the five named groups; picking the second lists its rows alone.
  ASSERT_TRUE(page->GetTabbar());
  ASSERT_EQ(page->GetTabbar()->GetCount(), 5);
  EXPECT_EQ(page->GetTabbar()->GetToggleByIndex(5)->GetNormalPath(), "res/xui/common/toggle_1_normal.png");
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggleByIndex(2)));
  h.Step(2);
  for (const std::any& row : page->GetList()->GetDataList())
    EXPECT_EQ(std::any_cast<const ExploreExchangeEntry&>(row).type, 2);
  // Without this check an empty list would pass the loop above, which then would have compared
  // nothing.
  EXPECT_FALSE(page->GetList()->GetDataList().empty());
  // Back to the first group, because the row with 50 points and item 241 is its first.
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggleByIndex(1)));
  h.Step(2);
  // Looks the button up anew on each call, so a pointer from before a flush is not used on rows
  // that may have been rebuilt.
  auto button = [&]() -> engine::Button* {
    BaseRender* cell = page->GetList()->GetItemAt(1);
    return cell ? dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn")) : nullptr;
  };
  // One point short and then exactly enough, with the item in the bag both times: 49 leaves the
  // button off and 50 turns it on.
  for (const auto& [points, enabled] : {std::pair{49, false}, std::pair{50, true}}) {
    ExploreData::Instance->SetScore(points);
    ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_exchange);
    h.Step(2);
    ASSERT_TRUE(button()) << points;
    EXPECT_EQ(button()->IsEnabled(), enabled) << points;
  }
  ASSERT_TRUE(h.Click(button()));
  h.Step(2);
  // The button is enabled by points and item alone. The VIP level is checked when it is pressed,
  // and then raises the prompt instead of sending.
  EXPECT_TRUE(h.Sent<CSIntegralExchangeBagReq>().empty()) << "below the exchange's VIP level nothing is sent";
  Alert* prompt = TipsCtrl::Instance->GetVipAlert();
  ASSERT_TRUE(prompt && prompt->IsOpen());
  EXPECT_EQ(PromptText().rfind("VIP13可使用", 0), 0u) << PromptText();
  // The right button only closes the prompt, and says so.
  ASSERT_NE(prompt->GetNode<engine::Button>("btn_alert_cancel"), nullptr);
  EXPECT_EQ(prompt->GetNode<engine::Button>("btn_alert_cancel")->GetTitleText(), "关闭");
  prompt->OnClickOk();
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargeFirst));
  ASSERT_EQ(award->opened.size(), 1u);
  ASSERT_EQ(award->flushes.size(), 1u);
  EXPECT_EQ(award->flushes[0].first, 0);
  // The inner braces hold one key and one value, so this is an object: {"sub_index": {"1": 2}}. It
  // tells the charge-award window which of its parts to show.
  EXPECT_EQ(award->flushes[0].second, nlohmann::json({{"sub_index", {{"1", 2}}}}));
  ViewManager::Instance->Close(ViewName::ChargeAwardView);
  h.Step(2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 99);
  ASSERT_TRUE(h.Click(button()));
  h.Step(2);
  // The earlier press sent nothing, so this is the first request of the test. It names group 1 and
  // row 1.
  ASSERT_EQ(h.Sent<CSIntegralExchangeBagReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSIntegralExchangeBagReq>()[0].type_index(), 1);
  EXPECT_EQ(h.Sent<CSIntegralExchangeBagReq>()[0].index_id(), 1);
}

// Every row of every group names its prize and, where it takes an item, the item it takes.
TEST_F(ExploreViewTest, EveryExchangeRowNamesItsPrizeAndWhatItTakes) {
  OtherData::Instance->open_server_day = 100;
  ExploreView* v = Open(TabIndex::explore_exchange);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<ExploreExchange*>(v->GetPage(TabIndex::explore_exchange));
  ASSERT_TRUE(page && page->GetList() && page->GetTabbar());
  for (int tab = 1; tab <= page->GetTabbar()->GetCount(); ++tab) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggleByIndex(tab)));
    h.Step(2);
    const std::vector<std::any>& rows = page->GetList()->GetDataList();
    ASSERT_FALSE(rows.empty());
    // The data vector counts from 0 and the list's rows from 1, so row i belongs to rows[i - 1].
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
      const auto& e = std::any_cast<const ExploreExchangeEntry&>(rows[i - 1]);
      SCOPED_TRACE(e.data.dump());
      BaseRender* row = page->GetList()->GetItemAt(i);
      ASSERT_TRUE(row);
      auto* name = dynamic_cast<engine::RichText*>(row->FindDescendantByName("rich_exchange_name"));
      auto* cost = dynamic_cast<engine::RichText*>(row->FindDescendantByName("rich_exchange_cost"));
      ASSERT_TRUE(name && cost);
      ItemConfigPtr prize = ItemData::Config(e.data["award"][0]["id"].get<int>());
      ASSERT_TRUE(prize);
      EXPECT_EQ(test_support::RichPlain(name), prize->name);
      // Some rows take points only and have no item to name. Their cost text is left unchecked,
      // but the prize was already compared.
      if (e.data["consume"].empty()) continue;
      ItemConfigPtr taken = ItemData::Config(e.data["consume"][0]["id"].get<int>());
      ASSERT_TRUE(taken);
      // The item name is searched for and not compared as a whole, since the cost text also
      // carries other parts, such as an amount.
      EXPECT_NE(test_support::RichPlain(cost).find(taken->name), std::string::npos) << test_support::RichPlain(cost);
    }
  }
}

// Both lists take their rows from the page's templates: exchange rows 4 apart, announcements 10.
TEST_F(ExploreViewTest, ExchangeRowsAndAnnouncementsAreLaidOutByTheirTemplates) {
  SCFullScaleInfo info;
  // Two announcements are needed, because the distance between rows can only be measured from one
  // row to the next.
  info.add_info_list("甲兑换了木剑");
  info.add_info_list("乙兑换了青铜剑");
  h.Push(info);
  h.Step(2);
  ExploreView* v = Open(TabIndex::explore_exchange);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<ExploreExchange*>(v->GetPage(TabIndex::explore_exchange));
  ASSERT_TRUE(page && page->GetList() && page->GetRecordList());
  struct Case {
    ListView* list;
    double w, h, gap;
  };
  for (const Case& c : {Case{page->GetList(), 480, 88, 4}, Case{page->GetRecordList(), 232, 40, 10}}) {
    SCOPED_TRACE(c.w);
    ASSERT_GE(c.list->GetCount(), 2);
    BaseRender* first = c.list->GetItemAt(1);
    BaseRender* second = c.list->GetItemAt(2);
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->GetContentSize().width, c.w);
    EXPECT_DOUBLE_EQ(first->GetContentSize().height, c.h);
    // The distance from row to row is the height plus the gap: 88 + 4 = 92 for the exchange rows
    // and 40 + 10 = 50 for the announcements. abs makes the check independent of the direction in
    // which y grows.
    EXPECT_DOUBLE_EQ(std::abs(first->GetPosition().y - second->GetPosition().y), c.h + c.gap);
  }
  // An exchange row holds its item cell at the template's icon place.
  BaseRender* row = page->GetList()->GetItemAt(1);
  engine::Node* icon = row->FindDescendantByName("icon");
  auto* cell = dynamic_cast<BaseCell*>(row->FindDescendantByName("exchange_cell"));
  ASSERT_TRUE(icon);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetPosition(), icon->GetPosition());
  // Positions are relative to the parent, so equal positions mean the same place only if both
  // nodes have the same parent.
  EXPECT_EQ(cell->GetParent(), icon->GetParent());
  auto* line =
      dynamic_cast<engine::RichText*>(page->GetRecordList()->GetItemAt(1)->FindDescendantByName("rich_record"));
  ASSERT_TRUE(line);
  EXPECT_EQ(test_support::RichPlain(line), "甲兑换了木剑");
}

// The window stands on the small frame, and what a player touches on each page lies inside it.
TEST_F(ExploreViewTest, EveryPageStandsOnTheSmallFrameWithItsControlsInside) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->GetNode("layout_common_back_m"));
  ASSERT_TRUE(v->GetNode("layout_common_frame_m"));
  EXPECT_FALSE(v->GetNode("layout_common_frame")) << "one frame, the small one";
  engine::Node* frame = v->GetNode("frame_window");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetContentSize(), (engine::Size{760, 520}));
  EXPECT_EQ(v->GetRootNode()->GetContentSize(), (engine::Size{760, 520})) << "no page is larger than the frame";
  const engine::Rect box = frame->GetBoundingBoxInWorld();
  // Half a unit of tolerance absorbs rounding. A failed ASSERT in here leaves only this lambda, so
  // the callers test the pointer themselves before they go on using it.
  auto inside = [&box](engine::Node* n, const std::string& what) {
    ASSERT_TRUE(n) << what;
    const engine::Rect r = n->GetBoundingBoxInWorld();
    EXPECT_TRUE(r.MinX() >= box.MinX() - 0.5 && r.MaxX() <= box.MaxX() + 0.5 && r.MinY() >= box.MinY() - 0.5 &&
                r.MaxY() <= box.MaxY() + 0.5)
        << what << " at " << r.MinX() << "," << r.MinY() << " to " << r.MaxX() << "," << r.MaxY() << " in "
        << box.MinX() << "," << box.MinY() << " to " << box.MaxX() << "," << box.MaxY();
  };
  // Cells of one page side by side, none over another.
  auto apart = [](const std::vector<engine::Node*>& cells, const std::string& what) {
    // Compares each pair once. Two cells collide only if their common area is larger than 0.5 in
    // both directions, so cells that merely touch along an edge pass.
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        const engine::Rect o = cells[i]->GetBoundingBoxInWorld().Intersect(cells[j]->GetBoundingBoxInWorld());
        EXPECT_TRUE(o.size.width <= 0.5 || o.size.height <= 0.5) << what << " " << i + 1 << " and " << j + 1;
      }
  };
  // Finds the nodes prefix1 to prefixN, checks each against the frame and returns those that
  // exist, ready for the overlap check.
  auto named = [&](const std::string& prefix, int n) {
    std::vector<engine::Node*> out;
    for (int i = 1; i <= n; ++i) {
      engine::Node* cell = v->GetRootNode()->FindDescendantByName(prefix + std::to_string(i));
      inside(cell, prefix + std::to_string(i));
      if (cell) out.push_back(cell);
    }
    return out;
  };

  for (const char* name : {"bag_info", "open_tips", "btn_xunBaoTips", "img_bg", "img_bg3", "layout_dig_record",
                           "layout_explore_time_award", "btn_explore_time_fetch", "layout_explore_7day_show",
                           "layout_open_welfare", "layout_dig_map", "btn_close_award_back", "img_settle_bg", "btn_sure",
                           "btn_close", "img_preview_bg", "btn_close_preview"})
    inside(v->GetNode(name), name);
  apart(named("btn_dig_", 3), "draw button");
  apart(named("label_cost_", 3), "cost label");
  apart(named("show_cell_", 17), "showcase cell");
  apart(named("open_cell_", 12), "pool cell");
  ASSERT_TRUE(v->GetTreasurePage()->GetSubTabbar());
  std::vector<engine::Node*> subs;
  for (const auto& t : v->GetTreasurePage()->GetSubTabbar()->GetRadioButton().GetToggleList()) {
    inside(t.get(), "sub-tab");
    // A hidden sub-tab must still lie inside the frame, but it may share its place with another,
    // so only visible ones go into the overlap check.
    if (t->IsVisible()) subs.push_back(t.get());
  }
  apart(subs, "sub-tab");

  v->ChangeToIndex(TabIndex::explore_storage);
  h.Step(5);
  for (const char* name : {"btn_onekey_use", "btn_arrange", "btn_onekey_collect", "btn_recycled", "btn_goto_charge",
                           "cap_text", "tail_img", "img_storage_bg"})
    inside(v->GetNode(name), name);
  BaseGrid* grid = v->GetStoragePage()->GetGrid();
  ASSERT_TRUE(grid);
  std::vector<engine::Node*> page;
  // Only the cells of the first page are measured. Grid cells count from 0, and the name in the
  // message counts from 1.
  for (int i = 0; i < ExploreStorage::kPageCells; ++i) {
    inside(grid->GetCell(i), "warehouse cell " + std::to_string(i + 1));
    if (grid->GetCell(i)) page.push_back(grid->GetCell(i));
  }
  apart(page, "warehouse cell");

  v->ChangeToIndex(TabIndex::explore_exchange);
  h.Step(5);
  auto* exchange = dynamic_cast<ExploreExchange*>(v->GetPage(TabIndex::explore_exchange));
  ASSERT_TRUE(exchange && exchange->GetList() && exchange->GetList()->GetItemAt(1));
  inside(exchange->GetList()->GetItemAt(1)->FindDescendantByName("btn"), "exchange button");
  inside(exchange->GetList()->GetItemAt(1)->FindDescendantByName("exchange_cell"), "exchange cell");
  inside(v->GetNode("txt_explore_exchange_score"), "points");
  std::vector<engine::Node*> groups;
  // A std::function, because the lambda calls itself and one stored in an auto variable could not
  // name itself in its own body.
  std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
    if (dynamic_cast<TabbarToggle*>(n)) groups.push_back(n);
    for (const auto& c : n->GetChildren()) walk(c.get());
  };
  walk(v->GetNode("layout_exchange_page"));
  // Pins the number of groups found, so the checks below cannot pass on an empty or incomplete
  // collection.
  ASSERT_EQ(groups.size(), 5u);
  for (engine::Node* g : groups) inside(g, "exchange group");
  apart(groups, "exchange group");
}

}  // namespace
