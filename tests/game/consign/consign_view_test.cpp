// The market's windows: the bag's market tab with its three sub-tabs, the buy page's filters,
// orders and purchase, the sell page's own listings, the records page and the listing dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag.pb.h"
#include "consign.pb.h"
#include "role.pb.h"
#include "engine/text.h"
#include "game/bag/bag_view.h"
#include "game/bag/item_data.h"
#include "core/game_math.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "game/common/accordion.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_data.h"
#include "game/consign/consign_filter_cfg.h"
#include "game/consign/consign_main_page.h"
#include "game/consign/consign_sell_view.h"
#include "game/consign/consign_view.h"
#include "game/consign/page/consign_buy_item_page.h"
#include "game/consign/page/consign_my_item_page.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Every market listing shares the series date 60, so the code alone tells listings apart. The
// handle is 9000 + code: code 1 gives 9001, the value the purchase and take-back tests expect. The
// price is for the whole stack, and remain is in seconds.
ConsignListing Listing(std::uint32_t code, int item_id, std::int64_t remain, std::int64_t price = 100, int num = 1) {
  ConsignListing l;
  l.mutable_item_data()->mutable_series()->set_date(60);
  l.mutable_item_data()->mutable_series()->set_code(code);
  l.mutable_item_data()->set_item_id(item_id);
  l.mutable_item_data()->set_num(num);
  l.set_item_price(price);
  l.set_item_handle(9000 + code);
  l.set_remain_time(remain);
  l.set_seller_name("卖家");
  return l;
}

// Builds the client's own form of a listing directly, so the sort can be tested without a message
// or a window. stdItem is whatever the config lookup yields, which is how the quality test gets a
// row without a config.
ConsignListingInfo Info(std::uint32_t code, int item_id, std::int64_t price) {
  ConsignListingInfo l;
  l.item_data.series = ItemSeries(60, code);
  l.item_data.item_id = item_id;
  l.item_data.num = 1;
  l.item_data.stdItem = ItemData::Config(item_id);
  l.item_price = price;
  return l;
}

// Reduces a list to its series codes so an order can be compared in one line. A listing without a
// series gives 0, which shows as a mismatch instead of a null dereference.
std::vector<std::uint32_t> Codes(const std::vector<ConsignListingInfo>& list) {
  std::vector<std::uint32_t> out;
  for (const auto& l : list) out.push_back(l.item_data.series ? l.item_data.series->code() : 0);
  return out;
}

// Holds the helpers that play the server's answers and open the market in either container. Those
// that return a pointer report failures with EXPECT, because ASSERT works only in void functions,
// so a test must check the pointer itself.
class ConsignViewTest : public InGameTest {
 protected:
  // A fatal failure in the base SetUp returns only from that function, so it is checked here
  // before anything else relies on the game being up.
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
  }
  void Search(const std::vector<ConsignListing>& list) {
    SCSearchConsignItems msg;
    for (const auto& l : list) *msg.add_item_list() = l;
    h.Push(msg);
    h.Step(2);
  }
  // A new answer replaces the earlier own listings instead of adding to them; the listing dialog
  // test goes from ten down to one this way.
  void Mine(const std::vector<ConsignListing>& list) {
    SCGetMyConsignItems msg;
    for (const auto& l : list) *msg.add_item_list() = l;
    h.Push(msg);
    h.Step(2);
  }
  ConsignMainPage* OpenMarketTab() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_consign));
    h.Step(4);
    BagView* bag = h.Window<BagView>(ViewName::Bag);
    // The cast gives null when the page under this index is of another type, so the result is null
    // both for a missing bag and for a wrong page.
    return bag ? dynamic_cast<ConsignMainPage*>(bag->GetPage(TabIndex::bag_consign)) : nullptr;
  }
  ConsignView* OpenMarketWindow() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Consign));
    h.Step(4);
    ConsignView* view = ConsignCtrl::Instance->GetView();
    EXPECT_TRUE(view && view->IsOpen());
    return view;
  }
  // Sets the coin through the attribute change message, the way a running game learns of it, so
  // windows bound to the attribute are told as well.
  void Coin(std::int64_t n) {
    SCMainRoleAttrChange change;
    auto* a = change.add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_COIN);
    a->set_value(n);
    h.Push(change);
    h.Step();
  }
  // The sell tab of the market showing these own listings.
  ConsignMyItemPage* SellTab(const std::vector<ConsignListing>& mine) {
    ConsignMainPage* page = OpenMarketTab();
    if (!page) return nullptr;
    Mine(mine);
    EXPECT_TRUE(h.Click("consign_tabbar/toggle_2"));
    h.Step(2);
    auto* sell = dynamic_cast<ConsignMyItemPage*>(page->GetPage(2));
    // Callers index the cells straight away, so the page is handed out only when the grid holds
    // exactly the listings pushed. Otherwise null stops the test at its first ASSERT.
    const bool shown =
        sell && sell->GetListingGrid() && sell->GetListingGrid()->GetCount() == static_cast<int>(mine.size());
    EXPECT_TRUE(shown);
    return shown ? sell : nullptr;
  }
  // Sub-page numbers follow the toggles and start at 1: 1 is buying, 2 the own listings on sale, 3
  // the records.
  ConsignBuyItemPage* Buy(ConsignMainPage* p) { return dynamic_cast<ConsignBuyItemPage*>(p->GetPage(1)); }
  XuiBaseView* Bag() { return h.Window<XuiBaseView>(ViewName::Bag); }
  // A missing window or node counts as not shown. A check that something is hidden therefore
  // proves little alone; the tests also check the same node as shown at another moment, which
  // catches a renamed node.
  bool Shown(const char* node) {
    engine::Node* n = Bag() ? Bag()->GetNode(node) : nullptr;
    return n && n->IsVisible();
  }
  std::string CellText(BaseRender* cell, const char* node) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(node)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(ConsignViewTest, EverySubTabAsksOwnListingsTheBuyTabAlsoSearchesAndOnlyItsLayoutShows) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown("layout_buy_item"));
  EXPECT_FALSE(Shown("layout_consign_item"));
  EXPECT_FALSE(Shown("layout_consign_record"));
  // Opening the tab already sends requests, so these counts are baselines and the checks below
  // compare only what each switch adds.
  const std::size_t mine = h.Sent<CSGetMyConsignItemsReq>().size();
  const std::size_t search = h.Sent<CSSearchConsignItemsReq>().size();
  EXPECT_GE(search, 1u) << "the first flush of the buy tab searches";
  ASSERT_TRUE(h.Click("consign_tabbar/toggle_2"));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine + 1);
  // The search count must stay as it was here, while the own listings are asked for once more.
  EXPECT_EQ(h.Sent<CSSearchConsignItemsReq>().size(), search);
  EXPECT_TRUE(Shown("layout_consign_item"));
  EXPECT_FALSE(Shown("layout_buy_item"));
  ASSERT_TRUE(h.Click("consign_tabbar/toggle_3"));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine + 2);
  EXPECT_TRUE(Shown("layout_consign_record"));
  ASSERT_TRUE(h.Click("consign_tabbar/toggle_1"));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine + 3);
  // Three switches have added three own-listing requests but only one search, the one for coming
  // back to the buy tab.
  EXPECT_EQ(h.Sent<CSSearchConsignItemsReq>().size(), search + 1);
}

TEST_F(ConsignViewTest, TheSearchMatchesLiterallyAndOnlyWhenItsButtonIsPressed) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  // 5004 is "烈火剑法(100%)".
  Search({Listing(1, 5001, 3600), Listing(2, 5004, 3600), Listing(3, 5005, 3600)});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetGrid());
  EXPECT_EQ(buy->GetGrid()->GetCount(), 3);
  auto* edit = dynamic_cast<engine::EditBox*>(Bag()->GetRootNode()->FindDescendantByName("edit_search"));
  ASSERT_NE(edit, nullptr);
  // In a pattern search a lone "(" would be an unfinished group. Taken literally it is in two of
  // the three names.
  edit->SetText("(");
  h.Step();
  EXPECT_EQ(buy->GetGrid()->GetCount(), 3) << "typing alone changes nothing";
  ASSERT_TRUE(h.Click("btn_consign_search_1"));
  h.Step();
  EXPECT_EQ(buy->GetGrid()->GetCount(), 2) << "烈火剑法(100%) and 转生丹(小)";
  // Each text holds a character that is special in patterns, and each is literally in just one of
  // the three names. The count is read without a step in between, so the filter must be applied
  // within the click.
  for (const char* text : {"%", "(100%)", "剑法("}) {
    edit->SetText(text);
    ASSERT_TRUE(h.Click("btn_consign_search_1"));
    EXPECT_EQ(buy->GetGrid()->GetCount(), 1) << text;
  }
  // As a pattern this would mean a digit and find the 100 in 烈火剑法(100%). As plain text no name
  // contains it, so the grid must be empty.
  edit->SetText("%d");
  ASSERT_TRUE(h.Click("btn_consign_search_1"));
  EXPECT_EQ(buy->GetGrid()->GetCount(), 0);
  edit->SetText("");
  ASSERT_TRUE(h.Click("btn_consign_search_1"));
  EXPECT_EQ(buy->GetGrid()->GetCount(), 3) << "an empty box drops the name filter";
}

TEST_F(ConsignViewTest, TheSortButtonOffersTheOrdersAndAChosenOneReordersTheGrid) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  // The prices are chosen so that the orders differ: by item id descending the codes run 3, 2, 1,
  // by price descending 2, 3, 1 (300, 120, 50).
  Search({Listing(1, 5001, 3600, 50), Listing(2, 5002, 3600, 300), Listing(3, 5003, 3600, 120)});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetGrid() && buy->GetOrderList());
  // Reads the codes from the cells, not from the page's data, so it checks the order the player
  // sees. Cells are counted from 1.
  auto codes = [&] {
    std::vector<std::uint32_t> out;
    for (int i = 1; i <= buy->GetGrid()->GetCount(); ++i) {
      const auto* l = buy->GetGrid()->GetItemAt(i)->GetDataAs<ConsignListingInfo>();
      out.push_back(l && l->item_data.series ? l->item_data.series->code() : 0);
    }
    return out;
  };
  EXPECT_EQ(codes(), (std::vector<std::uint32_t>{3, 2, 1})) << "before a choice, the highest item id first";
  EXPECT_FALSE(Shown("layout_consign_order"));
  ASSERT_TRUE(h.Click("btn_cost_order"));
  h.Step();
  ASSERT_TRUE(Shown("layout_consign_order"));
  // The second option is order 2, price descending, and choosing it also closes the options.
  ASSERT_TRUE(h.Click(buy->GetOrderList()->GetItemAt(2)));
  h.Step();
  // The node is fetched once and read again at the end, where its unchanged text shows that
  // closing by the modal kept the earlier choice.
  auto* tip = dynamic_cast<engine::Text*>(Bag()->GetNode("txt_consign_order_tip"));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->GetString(), "价格从高到低");
  EXPECT_EQ(Bag()->GetNode("img_consign_order")->GetScaleY(), -1) << "an even order turns the arrow";
  EXPECT_FALSE(Shown("layout_consign_order"));
  EXPECT_EQ(codes(), (std::vector<std::uint32_t>{2, 3, 1}));
  // The modal behind the options closes them with nothing chosen.
  ASSERT_TRUE(h.Click("btn_cost_order"));
  h.Step();
  ASSERT_TRUE(Shown("layout_consign_order"));
  ASSERT_TRUE(h.Click("layout_touch_modal_1"));
  h.Step();
  EXPECT_FALSE(Shown("layout_consign_order"));
  EXPECT_EQ(tip->GetString(), "价格从高到低");
}

TEST_F(ConsignViewTest, FiveOrdersWithListingsWithoutConfigLastByQuality) {
  // 5001 quality 2, 5002 quality 3, 5003 quality 4; 999999 has no config.
  const std::vector<ConsignListingInfo> list = {Info(1, 5002, 30), Info(2, 999999, 10), Info(3, 5001, 50),
                                                Info(4, 5003, 20)};
  // Code 2 is the listing without a config. It leads order 0 through its high id and order 1
  // through its low price, so the missing config counts only in the quality orders. There it is
  // last both times, which is why order 4 is not simply order 3 reversed.
  struct Case {
    int order;
    std::vector<std::uint32_t> codes;
  };
  const Case cases[] = {{0, {2, 4, 1, 3}},  // item id descending
                        {1, {2, 4, 1, 3}},  // price 10 20 30 50
                        {2, {3, 1, 4, 2}},
                        {3, {3, 1, 4, 2}},   // quality 2 3 4, no config last
                        {4, {4, 1, 3, 2}}};  // quality 4 3 2, no config last
  for (const Case& c : cases) {
    // The sort works in place, so each case starts from a fresh copy; otherwise one order would
    // begin from the result of the one before.
    std::vector<ConsignListingInfo> l = list;
    ConsignBuyItemPage::SortListings(l, c.order);
    EXPECT_EQ(Codes(l), c.codes) << "order " << c.order;
  }
}

TEST_F(ConsignViewTest, AStackShowsItsPriceAndUnitPriceAndABuyAsksThenSendsSerialAndHandle) {
  // A quality colour of eight digits: the name keeps its first six, the confirmation all of them.
  auto long_colour = std::make_shared<ItemConfig>(*ItemData::Config(5003));
  long_colour->color = 0xff9c00aau;
  ItemData::Instance->item_config_list[5003] = long_colour;
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  // A count of 0 would make the unit price 7 / 0, so this listing covers the guard against that
  // division.
  ConsignListing zero = Listing(2, 5001, 3600, 7, 0);
  Search({Listing(1, 5003, 3600, 10, 3), zero});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetGrid() && buy->GetGrid()->GetCount() == 2);
  BaseRender* cell = buy->GetGrid()->GetItemAt(1);  // 5003 sorts first (item id descending)
  EXPECT_EQ(CellText(cell, "txt_price"), "10");
  // On the buy page this node carries the unit price, whatever its name says: 10 for 3 pieces is
  // shown as 3, the fraction dropped.
  EXPECT_EQ(CellText(cell, "txt_remain_time"), "3");
  EXPECT_EQ(CellText(buy->GetGrid()->GetItemAt(2), "txt_remain_time"), "7") << "a count of 0 shows the whole price";
  auto* name = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("rich_txt_item_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(test_support::RichPlain(name), "紫金戒指");
  ASSERT_FALSE(name->GetElements().empty());
  // Of ff9c00aa only ff, 9c and 00 go into the colour; the last two digits are left out of the
  // cell's name.
  EXPECT_EQ(name->GetElements()[0].color, (engine::Color3B{0xff, 0x9c, 0x00}));
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_buy")));
  h.Step(2);
  ASSERT_TRUE(buy->GetAlert() && buy->GetAlert()->IsOpen());
  const std::string asked = buy->GetAlert()->GetLableString();
  // The confirmation carries all eight digits in its markup. The next check strips the markup and
  // compares the sentence the player reads.
  EXPECT_NE(asked.find("{color;ff9c00aa;紫金戒指}"), std::string::npos) << asked;
  EXPECT_EQ(test_support::MarkupPlain(asked), "确定花费10金币购买紫金戒指x3吗？") << "the whole price and the count";
  // Pressing the buy button only asks; the request may leave only after the confirmation's OK.
  EXPECT_TRUE(h.Sent<CSBuyConsignItemReq>().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step();
  const auto sent = h.Sent<CSBuyConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The request names the listing twice over, by its series (60, 1) and by its handle 9000 + 1.
  EXPECT_EQ(sent[0].item_series().date(), 60u);
  EXPECT_EQ(sent[0].item_series().code(), 1u);
  EXPECT_EQ(sent[0].item_handle(), 9001);
}

TEST_F(ConsignViewTest, AListingWithinThirtySecondsGoesAtTheNextTwentySecondRebuild) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  // Both listings are the same item, so only the remaining time can make one of them go.
  Search({Listing(1, 5001, 45), Listing(2, 5001, 3600)});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetGrid());
  EXPECT_EQ(buy->GetGrid()->GetCount(), 2);
  // The clock alone does not remove a listing: at 28 seconds it is already under the limit of
  // thirty but stays until the grid is next rebuilt.
  h.Advance(17);  // 28 s left, but no rebuild yet
  EXPECT_EQ(buy->GetGrid()->GetCount(), 2);
  // About 21 seconds have now passed, so the rebuild has run with some 24 seconds left on the
  // first listing, and only the one of 3600 seconds remains.
  h.Advance(4);  // the 20-second rebuild
  EXPECT_EQ(buy->GetGrid()->GetCount(), 1);
}

TEST_F(ConsignViewTest, TheGroupRowReappliesItsChosenChild) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  Search({Listing(1, 5001, 3600), Listing(2, 5003, 3600), Listing(3, 5004, 3600)});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetTree());
  Accordion* tree = buy->GetTree();
  tree->SetSelectChildIndex(2, 4);  // 部位 / 戒指
  EXPECT_EQ(buy->consignType, 4);
  EXPECT_EQ(buy->GetGrid()->GetCount(), 1);
  // Moving to the other group resets the type to 0 and brings all three listings back, so the
  // filter seen after the next click can only come from that click.
  tree->SetSelectChildIndex(1, 1);  // 全部
  EXPECT_EQ(buy->consignType, 0);
  EXPECT_EQ(buy->GetGrid()->GetCount(), 3);
  // The click names no child. The group still remembers child 4 from before, so type 4 and its
  // single ring come back.
  ASSERT_TRUE(h.Click(tree->GetGroupItem(2)));
  h.Step();
  EXPECT_EQ(buy->consignType, 4);
  EXPECT_EQ(buy->GetGrid()->GetCount(), 1);
}

// The category tree is the shipped table's: a changed table changes the tree, and a row
// without its number is left out.
TEST_F(ConsignViewTest, TheCategoryTreeIsTheTablesGroupsAndChildren) {
  // Kept so that the shared table can be put back at the end for the tests that follow.
  const TablePtr shipped = NamedTables::Get(kConsignFilterTable);
  ASSERT_TRUE(shipped && shipped->is_array() && shipped->size() == 4u);
  nlohmann::json changed = *shipped;
  // JSON arrays count from 0 and the tree from 1, so child [3] of entry [1] is the tree's group 2,
  // child 4.
  changed[1]["child"][3]["name"] = "指环";
  changed[1]["child"].push_back({{"consignType", 31}, {"name", "新部位"}});
  // The table now has five rows but the tree must still show four groups, as this row has no
  // number.
  changed.push_back({{"name", "无编号"}});
  // The table is replaced before the tab opens, because the tree takes its rows from it when it is
  // built.
  NamedTables::Set(kConsignFilterTable, std::make_shared<const nlohmann::json>(changed));
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  Search({Listing(1, 5001, 3600)});
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetTree());
  Accordion* tree = buy->GetTree();
  EXPECT_EQ(tree->GetGroupCount(), 4);
  tree->SetSelectChildIndex(2, 4);
  h.Step();
  AccordionItemRender* ring = tree->GetChildItem(2, 4);
  ASSERT_NE(ring, nullptr);
  auto* title = dynamic_cast<engine::Text*>(ring->GetChildByName("filter_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetString(), "指环");
  // The added row comes after the fourteen shipped children, so it is number 15 and must set its
  // own type, 31, not its position.
  tree->SetSelectChildIndex(2, 15);
  EXPECT_EQ(buy->consignType, 31);
  NamedTables::Set(kConsignFilterTable, shipped);
}

TEST_F(ConsignViewTest, EveryFilterRowHoldsAHiddenFlagTwentyFromItsTopRightCorner) {
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  ConsignBuyItemPage* buy = Buy(page);
  ASSERT_TRUE(buy && buy->GetTree());
  // One group row and one child row are checked, as both kinds must carry the flag.
  for (AccordionItemRender* row : {buy->GetTree()->GetGroupItem(2), buy->GetTree()->GetChildItem(1, 1)}) {
    ASSERT_NE(row, nullptr);
    auto* flag = dynamic_cast<engine::ImageView*>(row->GetChildByName("filter_remind_flag"));
    ASSERT_NE(flag, nullptr) << row->GetName();
    EXPECT_FALSE(flag->IsVisible()) << row->GetName();
    EXPECT_EQ(flag->GetPath(), ResPath::GetMainui("remind_flag")) << row->GetName();
    const engine::Size s = row->GetContentSize();
    // The position is measured back from the row's far corner: a row of 200 by 50 would hold its
    // flag at (180, 30).
    EXPECT_EQ(flag->GetPosition(), (engine::Vec2{s.width - 20, s.height - 20})) << row->GetName();
  }
}

TEST_F(ConsignViewTest, AnExpiredOwnListingShowsTimeOutAndIsTakenBackWithOperationOne) {
  // A remaining time of 0 makes the first listing expired, while the second still runs. The grid
  // keeps the order of the answer, so they are cells 1 and 2.
  ConsignMyItemPage* sell = SellTab({Listing(1, 5001, 0, 100, 1), Listing(2, 5003, 3600, 10, 3)});
  ASSERT_TRUE(sell);
  BaseRender* expired = sell->GetListingGrid()->GetItemAt(1);
  BaseRender* running = sell->GetListingGrid()->GetItemAt(2);
  EXPECT_EQ(CellText(expired, "txt_remain_time"), "已过期");
  // The first price is for one piece, 10 / 3 shown as 3; the second is for the whole stack.
  EXPECT_EQ(CellText(running, "txt_sell_price"), "3");
  EXPECT_EQ(CellText(running, "txt_sell_price_2"), "10");
  ASSERT_TRUE(h.Click(expired->FindDescendantByName("btn_remove")));
  ASSERT_TRUE(h.Click(running->FindDescendantByName("btn_remove")));
  h.Step();
  const auto sent = h.Sent<CSCancelConsignItemReq>();
  ASSERT_EQ(sent.size(), 2u);
  // The same button sends operation 1 for an expired listing and 0 for a running one, so the
  // cell's state decides the operation.
  EXPECT_EQ(sent[0].operation(), 1);
  EXPECT_EQ(sent[0].item_handle(), 9001);
  EXPECT_EQ(sent[1].operation(), 0);
}

TEST_F(ConsignViewTest, ATappedOwnListingIsFramedRoundItsBackgroundAboveIt) {
  ConsignMyItemPage* sell = SellTab({Listing(1, 5001, 3600, 100, 1), Listing(2, 5003, 3600, 10, 3)});
  ASSERT_TRUE(sell);
  // Checks the frame against the cell's background. World boxes are compared because the two nodes
  // may have different parents. With equal centres, a frame 15 wider and 18 taller stands out by
  // 7.5 at the left and right and by 9 at the top and bottom.
  auto frame_of = [](BaseRender* cell) {
    engine::Node* bg = cell->FindDescendantByName("img9_bg");
    auto* frame = dynamic_cast<engine::ImageView*>(cell->GetSelectEffect());
    EXPECT_TRUE(bg && frame);
    if (!bg || !frame) return;
    EXPECT_TRUE(frame->IsVisible());
    EXPECT_EQ(frame->GetPath(), ResPath::GetCommon("img9_173"));
    EXPECT_EQ(frame->GetContentSize().width, bg->GetContentSize().width + 15);
    EXPECT_EQ(frame->GetContentSize().height, bg->GetContentSize().height + 18);
    const engine::Rect f = frame->GetBoundingBoxInWorld(), b = bg->GetBoundingBoxInWorld();
    EXPECT_DOUBLE_EQ(f.MinX() + f.size.width / 2, b.MinX() + b.size.width / 2);
    EXPECT_DOUBLE_EQ(f.MinY() + f.size.height / 2, b.MinY() + b.size.height / 2);
    EXPECT_EQ(frame->GetLocalZOrder(), 999);
  };
  BaseRender* second = sell->GetListingGrid()->GetItemAt(2);
  // The tap lands on a text inside the cell, not on the cell itself, and must still select it.
  ASSERT_TRUE(h.Click(second->FindDescendantByName("txt_item_name")));
  h.Step();
  ASSERT_TRUE(second->IsSelect());
  frame_of(second);

  // Selected before it is built, a cell draws the frame once its background exists.
  const std::optional<XuiPlaceholder> tpl = Bag()->GetPlaceholder("ph_stall_item");
  ASSERT_TRUE(tpl);
  // Made straight from the page's own cell template, without a grid, so that selecting can come
  // before building.
  auto early = engine::MakeRef<ConsignRender>(tpl->template_node);
  early->SetSelect(true);
  // The frame takes its size from the background, which does not exist before Build, so the
  // selection is only remembered here.
  EXPECT_FALSE(early->GetSelectEffect());
  early->Build();
  frame_of(early.get());
}

TEST_F(ConsignViewTest, TheRecordsPageListsEveryDealOfTheFirstListBeforeTheSecond) {
  SCConsignAllRecordIss all;
  auto deal = [](ConsignRecordList* l, int type, std::int64_t t, const char* name) {
    ConsignRecord* r = l->add_records();
    r->set_type(type);
    r->set_deal_time(t);
    r->set_name(name);
    r->mutable_item_data()->set_item_id(5001);
    r->mutable_item_data()->set_num(2);
  };
  // The list of type 2 is added first and holds the latest deal, 900. Since 100 and 50 must still
  // come before it, neither arrival nor time across the lists can explain the expected order, only
  // the list's type.
  auto* two = all.add_record_list();
  two->set_type(2);
  deal(two, 2, 900, "晚");
  auto* one = all.add_record_list();
  one->set_type(1);
  // A player name that looks like a link in rich text, used below to see that it is not treated as
  // one.
  deal(one, 1, 100, "{openlink;1}");
  deal(one, 1, 50, "早");
  h.Push(all);
  h.Step();
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  auto* records = dynamic_cast<ConsignRecordPage*>(page->GetPage(3));
  ASSERT_TRUE(records && records->GetList());
  const auto list = ConsignRecordPage::Records();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].deal_time, 100);
  EXPECT_EQ(list[1].deal_time, 50);
  EXPECT_EQ(list[2].deal_time, 900);
  EXPECT_EQ(records->GetList()->GetCount(), 3);
  // Another player's name shows literally.
  const std::string text = ConsignRecordRender::RecordText(list[0]);
  // The braces and the semicolon each get a backslash (doubled here for the C++ literal).
  // Unescaped, the name would be read as markup.
  EXPECT_NE(text.find("\\{openlink\\;1\\}"), std::string::npos) << text;
}

// Needs no game or window, so it uses no fixture. The upper bound is the largest signed 32-bit
// number: 2147483647 passes and 2147483648 does not. The leading space, the trailing letter and
// the decimal point show that the whole text must be digits, not just its start.
TEST(ConsignSellPrice, OnlyDigitsFromOneToTheLargestPriceAreAPrice) {
  EXPECT_EQ(ConsignSellView::ParsePrice("120"), 120);
  EXPECT_EQ(ConsignSellView::ParsePrice("2147483647"), 2147483647);
  for (const char* bad : {"", "0", "-5", "12a", " 12", "2147483648", "99999999999", "1.5"})
    EXPECT_FALSE(ConsignSellView::ParsePrice(bad)) << bad;
  // The tax is a tenth of the price: 120 gives 12.
  EXPECT_EQ(ConsignSellView::Tax(120), 12);
}

TEST_F(ConsignViewTest, TheListingDialogRefusesZeroEmptyAndTheEleventhListingAndSends120) {
  ItemDataWrapper item;
  item.item_id = 5001;
  item.num = 1;
  // The date 50 differs from the 60 of the market listings, so the request checked at the end can
  // only have taken its series from this bag item.
  item.series = ItemSeries(50, 1);
  ConsignCtrl::Instance->OpenSellView(item);
  h.Step(2);
  ConsignSellView* dialog = ConsignCtrl::Instance->GetSellView();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  auto* edit = dialog->GetNode<engine::EditBox>("edit_sell_price");
  ASSERT_NE(edit, nullptr);
  for (const char* bad : {"", "0"}) {
    edit->SetText(bad);
    ASSERT_TRUE(h.Click("btn_sell_ok"));
    h.Step();
    EXPECT_TRUE(h.Sent<CSConsignItemReq>().empty()) << bad;
  }
  std::vector<ConsignListing> ten;
  // The codes run from 101 to 110, ten different listings, which fills the limit.
  for (std::uint32_t i = 1; i <= 10; ++i) ten.push_back(Listing(100 + i, 5001, 3600));
  Mine(ten);
  edit->SetText("120");
  ASSERT_TRUE(h.Click("btn_sell_ok"));
  h.Step();
  EXPECT_TRUE(h.Sent<CSConsignItemReq>().empty()) << "the eleventh listing";
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  // The refusal must name the limit, so the last floated text has to contain 10.
  EXPECT_NE(floated.back().find("10"), std::string::npos);
  // The own listings fall to one. The dialog is still open with 120 in its box, so the same button
  // now sends without the price being typed again.
  Mine({Listing(101, 5001, 3600)});
  ASSERT_TRUE(h.Click("btn_sell_ok"));
  h.Step();
  const auto sent = h.Sent<CSConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_price(), 120);
  EXPECT_EQ(sent[0].item_series().date(), 50u);
  EXPECT_EQ(sent[0].item_series().code(), 1u);
  EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ConsignViewTest, TheMarketWindowShowsItsCoinsAsAPlainNumber) {
  Coin(1234567);
  ConsignView* view = OpenMarketWindow();
  ASSERT_TRUE(view);
  auto* gold = view->GetNode<engine::Text>("txt_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetString(), "1234567");
  // The window is closed first, so the coin text read next belongs to the bag's tab and not to a
  // market window still open.
  view->Close();
  h.Step(2);
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  auto* tab_gold = Bag()->GetNode<engine::Text>("txt_gold");
  ASSERT_NE(tab_gold, nullptr);
  EXPECT_NE(tab_gold->GetString(), "1234567") << "the bag tab formats it";
}

TEST_F(ConsignViewTest, ABagChangeRedrawsTheSellGridOnlyWhileTheSellTabIsSelected) {
  SCRoleBagItemList bag;
  for (std::uint32_t code : {1u, 2u}) {
    ItemRecord* r = bag.add_item_list();
    r->mutable_series()->set_date(50);
    r->mutable_series()->set_code(code);
    r->set_item_id(5001);
    r->set_num(1);
  }
  h.Push(bag);
  h.Step(2);
  // Guards the test's premise: both bag items must count as sellable, or the grid sizes below
  // would mean nothing.
  ASSERT_EQ(ConsignData::GetBagCanSellItem().size(), 2u);
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  auto* sell = dynamic_cast<ConsignMyItemPage*>(page->GetPage(TabIndex::consign_my_item));
  ASSERT_TRUE(sell && sell->GetBagGrid());
  ASSERT_TRUE(h.Click("consign_tabbar/toggle_2"));
  h.Step(2);
  ASSERT_EQ(sell->GetBagGrid()->GetDataList().size(), 2u);
  // Plays the server's removal of one bag item. The date 50 must match the bag items' series, or
  // nothing would be removed.
  auto remove = [&](std::uint32_t code) {
    SCDeleteOneItem del;
    del.mutable_series()->set_date(50);
    del.mutable_series()->set_code(code);
    h.Push(del);
    h.Step(2);
  };
  remove(1);
  EXPECT_EQ(sell->GetBagGrid()->GetDataList().size(), 1u) << "the listed item leaves the grid";
  ASSERT_TRUE(h.Click("consign_tabbar/toggle_1"));
  h.Step(2);
  // Counted only after the switch to the buy tab, because the switch itself sends requests.
  const std::size_t mine = h.Sent<CSGetMyConsignItemsReq>().size();
  const std::size_t search = h.Sent<CSSearchConsignItemsReq>().size();
  remove(2);
  // The bag is now empty, yet the hidden grid keeps its one old entry.
  EXPECT_EQ(sell->GetBagGrid()->GetDataList().size(), 1u) << "the buy tab redraws nothing";
  EXPECT_EQ(h.Sent<CSGetMyConsignItemsReq>().size(), mine);
  EXPECT_EQ(h.Sent<CSSearchConsignItemsReq>().size(), search);
}

TEST_F(ConsignViewTest, BothContainersFollowTheCoinWhileTheyAreOpen) {
  // The tab opens with 5 coins, so the later text can only come from the change made while it is
  // open.
  Coin(5);
  ConsignMainPage* page = OpenMarketTab();
  ASSERT_NE(page, nullptr);
  auto* tab_gold = Bag()->GetNode<engine::Text>("txt_gold");
  ASSERT_NE(tab_gold, nullptr);
  Coin(1234567);
  EXPECT_EQ(tab_gold->GetString(), GameMath::FormatNum(1234567));
  // Makes sure the two amounts format differently; otherwise the check above would also pass on a
  // text never updated.
  EXPECT_NE(tab_gold->GetString(), GameMath::FormatNum(5));
  Bag()->Close();
  h.Step(2);
  ConsignView* view = OpenMarketWindow();
  ASSERT_TRUE(view);
  auto* gold = view->GetNode<engine::Text>("txt_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetString(), "1234567");
  Coin(7654321);
  EXPECT_EQ(gold->GetString(), "7654321");
}

// A window of the test's own with the one node the own-listings page builds in: no window of
// the game places that page.
class MineHostView : public XuiBaseView {
 public:
  static constexpr const char* kTable = "consign_mine_host";
  MineHostView() : XuiBaseView("ConsignMineHost") {
    is_async_load = false;
    config_tab = {XuiConfigEntry{kTable, 1, {0}}};
  }
};

TEST_F(ConsignViewTest, TheOwnListingsPageFillsItsListOnlyOnAFlushOfAll) {
  // The config manager's key is the full path, while the window's own entry gives only the table
  // name.
  const std::string table = std::string("scripts/gameui/config/") + MineHostView::kTable;
  ConfigManager::Instance->Put(
      table, std::make_shared<const nlohmann::json>(nlohmann::json::array(
                 {{{"x", 0},
                   {"y", 0},
                   {"w", 500},
                   {"h", 400},
                   {"node", {{"type", "layout"}, {"name", "layout_my_consign"}, {"w", 500}, {"h", 400}}}}})));
  auto host = MakeView<MineHostView>();
  host->Open();
  h.Step(2);
  ASSERT_TRUE(host->IsOpen());
  Mine({Listing(1, 5001, 3600, 100, 1), Listing(2, 5003, 7200, 10, 3)});
  ConsignMineItemPage page;
  page.InitPage(host.get());
  ASSERT_TRUE(page.GetList());
  // Data without the key "all" must leave the list empty, although two own listings have already
  // arrived.
  page.UpdateData(nlohmann::json{{"type", 1}});
  EXPECT_EQ(page.GetList()->GetCount(), 0) << "only a flush of all fills it";
  // The presence of the key "all" is what counts; its value may be an empty object.
  page.UpdateData(nlohmann::json{{"all", nlohmann::json::object()}});
  h.Step();
  ASSERT_EQ(page.GetList()->GetCount(), 2);
  const auto* second = page.GetList()->GetItemAt(2)->GetDataAs<ConsignListingInfo>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->item_price, 10);
  // A later change of the own listings waits for the next flush: the page binds no event.
  Mine({Listing(1, 5001, 3600, 100, 1)});
  EXPECT_EQ(page.GetList()->GetCount(), 2);
  page.UpdateData(nlohmann::json{{"all", nlohmann::json::object()}});
  EXPECT_EQ(page.GetList()->GetCount(), 1);
  // Drops the list, after which the same page object can be initialised again, as the next step
  // does.
  page.DeleteMe();
  EXPECT_FALSE(page.GetList());
  // A window without the node: the page builds nothing and a flush changes nothing.
  page.InitPage(Bag());
  EXPECT_FALSE(page.GetList());
  page.UpdateData(nlohmann::json{{"all", nlohmann::json::object()}});
  host->Close();
  // Removes the test's table once the window built from it is closed.
  ConfigManager::Instance->Drop(table);
}

TEST_F(ConsignViewTest, AChoiceCellShowsItsEntrysNameAndNoHighlight) {
  ListView list;
  const nlohmann::json tpl = {{"type", "layout"},
                              {"w", 200},
                              {"h", 44},
                              {"children", {{{"type", "text"}, {"name", "lbl_choice_name"}, {"text", "x"}}}}};
  list.Create(
      XuiBaseView::GetUiRoot(), 100, 100, 220, 200,
      [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<ChoiceRender>(tpl)); }, ListView::Direction::Vertical,
      500);
  list.SetDataList(std::vector<ConsignChoiceEntry>{{0, "全部", "levels"}, {50, "50级", "levels"}});
  h.Step();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(CellText(list.GetItemAt(2), "lbl_choice_name"), "50级");
  ASSERT_TRUE(h.Click(list.GetItemAt(2)));
  EXPECT_TRUE(list.GetItemAt(2)->IsSelect());
  // The cell does become selected; only the frame drawn for a selection is absent.
  EXPECT_EQ(list.GetItemAt(2)->GetSelectEffect(), nullptr);
  // The list was hung on the shared UI root, so its view is taken off before the test ends.
  list.GetView()->RemoveFromParent();
}

}  // namespace
