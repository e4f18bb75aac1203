// The bag window on the road's role: its tabs and gates, the flush routing to the pages, the
// bag page's grid, buttons and left panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/lang.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "bag.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_page_data.h"
#include "game/bag/npc_buy_view.h"
#include "game/common/base_cell.h"
#include "game/bag/compose/compose_pages.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/find_node.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/item_tip.h"
#include "game/tips/tips_ctrl.h"
#include "item.pb.h"
#include "game/common/language.h"
#include "game/common/view_ptr.h"
#include "game/tips/tips_test_support.h"
#include "equip.pb.h"
#include "scene.pb.h"
#include "runtime/event_system.h"
#include "game/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/bag/storage/storage_views.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/service_prompt.h"

namespace {

// Joins the segments of all floating texts with no separator, so callers search it for a phrase.
// Without the message controller the result is empty.
std::string TopRightText() {
  std::string out;
  if (!SysMsgCtrl::Instance) return out;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

}  // namespace

// Opens the real bag window in a running game and finds its parts by name. The helpers return null
// when something is missing, so a test can stop with an assertion of its own.
class BagViewTest : public InGameTest {
 protected:
  // The frames stepped after opening let the window finish loading and flushing. The checks here
  // do not stop the test, so the result can still be null and callers must test it.
  BagView* OpenBag(int tab = TabIndex::bag_bag) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, tab));
    h.Step(4);
    BagView* view = h.Window<BagView>(ViewName::Bag);
    EXPECT_TRUE(view && view->IsOpen());
    return view;
  }
  void SetAttr(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }
  // The bag with its shop pane shown: the shop's list, or null.
  ListView* OpenShop() {
    BagView* view = OpenBag();
    if (!view) return nullptr;
    view->Flush(TabIndex::bag_bag, "change_shop");
    h.Step(2);
    return view->GetBagPage()->GetShopList();
  }
  // A shop row's buy button pressed: the buying window it opened, or null.
  NpcBuyView* PressBuy(BaseRender* row) {
    if (!h.Click(FindNamed(row, "btn_bag_buy"))) return nullptr;
    h.Step(3);
    auto* buy = h.Window<NpcBuyView>(ViewName::NpcBuy);
    return buy && buy->IsOpen() ? buy : nullptr;
  }
  engine::Node* Toggle(BagView* view, int tab) {
    return view && view->GetTabbar() ? view->GetTabbar()->GetToggleByIndex(tab) : nullptr;
  }
  // False also when the toggle is missing, so a check for a dark dot means something only if the
  // window and its bar exist.
  bool Dot(BagView* view, int tab) {
    auto* toggle = dynamic_cast<TabbarToggle*>(Toggle(view, tab));
    return toggle && toggle->GetRemind();
  }
  template <class T>
  T* Node(BagView* view, const char* name) {
    return view ? view->GetNode<T>(name) : nullptr;
  }
};

TEST_F(BagViewTest, OpeningOnTheWarehouseTabShowsItWithoutItsGate) {
  SetAttr(OBJ_ATTR::ACTOR_VIP_SILVER, 0);  // no privilege
  // Opening the window directly on a tab skips the gate that a click on the same tab has to pass.
  BagView* view = OpenBag(TabIndex::bag_storage);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_storage);
  engine::Node* storage = view->GetNode("layout_storage");
  ASSERT_NE(storage, nullptr);
  EXPECT_TRUE(storage->IsVisible());
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_storage);
  EXPECT_TRUE(view->GetNode("frame_window")->IsVisible());

  // A click on the same gate from the bag tab is refused: the bar stays, the tip floats.
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_bag)));
  h.Step(3);
  ASSERT_EQ(view->GetShowIndex(), TabIndex::bag_bag);
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_storage)));
  h.Step(3);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_bag);
  // Both the page and the bar are checked: a refused click must not leave the bar on a tab whose
  // page is not shown.
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_bag);
  EXPECT_NE(TopRightText().find("白银特权"), std::string::npos) << TopRightText();
  // The privilege tip names the warehouse in the privilege's own words.
  ASSERT_NE(TipsCtrl::Instance, nullptr);
  ASSERT_NE(TipsCtrl::Instance->GetVipAlert(), nullptr);
  EXPECT_EQ(TipsCtrl::Instance->GetVipAlert()->GetLableString(), "开通白银特权即可随时使用随身仓库");
}

TEST_F(BagViewTest, CrossServerTabClickPutsTheBarOnTheBagTabAndKeepsThePage) {
  BagView* view = OpenBag(TabIndex::bag_compose);
  ASSERT_NE(view, nullptr);
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_decompose)));
  h.Step(3);
  Globals().IS_ON_CROSSSERVER = false;
  // The refused click leaves the compose page in place, but the bar jumps to the bag tab, so the
  // two differ on purpose of this check.
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_compose);
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_bag);
  EXPECT_FALSE(test_support::FloatedErrorTexts().empty());
}

// At 100 diamonds a yuan, 9990 is 99.9 yuan and stays out, while 10000 is exactly 100 yuan and
// gets in.
TEST_F(BagViewTest, MarketGateComparesYuanAtTheExchangeRate) {
  struct Case {
    std::int64_t drawn;  // diamonds; 100 a yuan
    bool entered;
  };
  for (const Case& c : {Case{9990, false}, Case{10000, true}, Case{25000, true}}) {
    SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, c.drawn);
    EXPECT_EQ(BagView::IsConsignChargeEnough(), c.entered) << c.drawn;
  }
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 9990);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_consign)));
  h.Step(3);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_bag);
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_bag);
  // The refusal opens the window's own alert, and both page and bar stay on the bag tab.
  ASSERT_NE(view->GetAlertWindow(), nullptr);
  EXPECT_TRUE(view->GetAlertWindow()->IsOpen());

  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 10000);
  // The alert from the refusal is closed before the same tab is clicked again with enough
  // recharged.
  view->GetAlertWindow()->Close();
  h.Step();
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_consign)));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_consign);
  // The market tab hides the common window frame, which the warehouse tab keeps.
  EXPECT_FALSE(view->GetNode("frame_window")->IsVisible());
}

// The market's way in from other windows, the flush key, passes the tab's recharge gate.
TEST_F(BagViewTest, TheMarketFlushKeyPassesTheRechargeGate) {
  for (const auto& [drawn, entered] : {std::pair{9990, false}, std::pair{10000, true}}) {
    SCOPED_TRACE(drawn);
    SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, drawn);
    BagView* view = OpenBag();
    ASSERT_NE(view, nullptr);
    ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "link_bag_consign");
    h.Step(4);
    EXPECT_EQ(view->GetShowIndex(), entered ? TabIndex::bag_consign : TabIndex::bag_bag);
    const bool alert = view->GetAlertWindow() && view->GetAlertWindow()->IsOpen();
    EXPECT_EQ(alert, !entered);
    if (alert) view->GetAlertWindow()->Close();
    // The window is closed at the end of each pass, so the second one starts again from the bag
    // tab.
    view->Close();
    h.Step(3);
  }
}

TEST_F(BagViewTest, MissingOrZeroExchangeRateCountsAsNoRecharge) {
  // One million diamonds would be far above the limit at the normal rate, so only the rate can
  // make the check fail.
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1000000);
  // The named table is shared by all tests, so the original is kept and put back. The last check
  // proves that it works again.
  TablePtr saved = NamedTables::Get("GameMoneyExchangeRate");
  // The first entry is a rate of 0, which must not be divided by; the second is a null pointer,
  // the missing table.
  for (TablePtr rate : {TablePtr(std::make_shared<const nlohmann::json>(0)), TablePtr()}) {
    NamedTables::Set("GameMoneyExchangeRate", rate);
    EXPECT_FALSE(BagView::IsConsignChargeEnough());
  }
  NamedTables::Set("GameMoneyExchangeRate", saved);
  EXPECT_TRUE(BagView::IsConsignChargeEnough());
}

TEST_F(BagViewTest, FlushKeysReachOnlyTheFlushedTabsPage) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BagPage* page = view->GetBagPage();
  ASSERT_NE(page, nullptr);
  // Index 0 is not the bag tab's index, so the key does not reach the bag page and the shop stays
  // closed.
  view->Flush(0, "change_shop");
  h.Step(2);
  EXPECT_FALSE(page->IsShopOpen());
  view->Flush(TabIndex::bag_bag, "change_shop");
  h.Step(2);
  EXPECT_TRUE(page->IsShopOpen());
  EXPECT_TRUE(view->GetNode("layout_bag_shop")->IsVisible());
  // The shop button and the touch layer close it again.
  ASSERT_TRUE(h.Click(view->GetNode("btn_shop_return")));
  EXPECT_FALSE(page->IsShopOpen());
}

TEST_F(BagViewTest, BagChangeWithoutIndexMergesUnder999) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  view->CloseVisible();  // flushes wait while closed
  // Replacing the whole list reports a change without a cell index. With the window closed, the
  // flush stays pending and can be read back.
  ItemData::Instance->SetDataList({});
  h.Step(2);
  const nlohmann::json* pending = view->GetPendingFlush(TabIndex::bag_bag);
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(pending->contains("baglist_change"));
  const nlohmann::json& change = (*pending)["baglist_change"];
  // A change without an index is stored under key 999 in place of a cell number, and the entry
  // keeps its change type.
  ASSERT_TRUE(change.contains("999")) << change.dump();
  EXPECT_EQ(change["999"]["change_type"], ITEM_CHANGE_TYPE::LIST);
}

TEST_F(BagViewTest, TheRecyclePromptSendsThePlayerToTheServiceSceneAndItsNpc) {
  // The grade is set to 0 before opening so that the prompt does not depend on the role's recorded
  // VIP grade.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(h.Click(view->GetNode("btn_huishou")));
  h.Step(2);
  test_support::ExpectPromptNamesServicePlace("n00045");
}

TEST_F(BagViewTest, ExperienceBallRowsShowByVipAndOfferTheirExperience) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BagPage* page = view->GetBagPage();
  struct Case {
    int vip;
    int rows;
  };
  // Two rows show without VIP, a third from grade 1 and the fourth from grade 3. Grade 6 shows
  // that the count stays at four.
  for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 3}, Case{3, 4}, Case{6, 4}}) {
    SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    // The panel is shown again on each pass, so its rows are laid out for the grade just set.
    page->ShowLeftLayout("exp_ball");
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(view->GetNode("layout_jingyanzhu_txt_" + std::to_string(i))->IsVisible(), i <= c.rows)
          << "vip " << c.vip << " row " << i;
  }
  EXPECT_EQ(Node<engine::Text>(view, "lbl_exp_3_2")->GetString(), "25,000,000");
  // The first row is chosen by default; clicking a visible row moves the choice.
  EXPECT_EQ(page->GetExpBallSelect(), 1);
  ASSERT_TRUE(h.Click(view->GetNode("layout_jingyanzhu_txt_3")));
  EXPECT_EQ(page->GetExpBallSelect(), 3);
}

TEST_F(BagViewTest, TheGetButtonClaimsTheChosenRowForTheBallInThePanelAndNothingWithoutOne) {
  // Grade 5 shows all four rows, so both rows clicked below can be chosen.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 5);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  view->GetBagPage()->ShowLeftLayout("exp_ball");
  ASSERT_TRUE(h.Click(view->GetNode("btn_get_jingyan")));  // the cell holds no ball
  EXPECT_TRUE(h.Sent<CSUseSpecialItemReq>().empty());

  ItemRecord r;
  r.mutable_series()->set_date(9);
  r.mutable_series()->set_code(44);
  r.set_item_id(2305);
  r.set_num(1);
  r.set_index(0);
  ItemData::Instance->SetDataList({ItemData::FromRecord(r)});
  ASSERT_TRUE(ItemData::GetIsExpButtle(2305));
  // The bag controller's ball use opens the panel on that ball.
  view->Flush(TabIndex::bag_bag, "left_layout", nlohmann::json{{"item_id", 2305}, {"kind", "exp_ball"}});
  h.Step(2);
  ASSERT_TRUE(view->GetNode("layout_jingyanzhu")->IsVisible());
  for (int row : {1, 3}) {
    ASSERT_TRUE(h.Click(view->GetNode("layout_jingyanzhu_txt_" + std::to_string(row))));
    ASSERT_TRUE(h.Click(view->GetNode("btn_get_jingyan")));
    const auto sent = h.Sent<CSUseSpecialItemReq>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().req_id(), 2);
    // The row number travels as the reward type, and the serial 9/44 identifies the ball to be
    // used up.
    EXPECT_EQ(sent.back().reward_type(), row);
    EXPECT_EQ(sent.back().item_guid().date(), 9u);
    EXPECT_EQ(sent.back().item_guid().code(), 44u);
  }
  // Two claims make two requests, so the first click on the empty panel added none.
  EXPECT_EQ(h.Sent<CSUseSpecialItemReq>().size(), 2u);
}

TEST_F(BagViewTest, UseAllCountsThreeTwoOneZeroThenTakesClicksAgain) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  auto* btn = Node<engine::Button>(view, "btn_onekey_use");
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(h.Click(btn));
  // The title right after the click is the first entry, so the five titles cover seconds 0 to 4.
  std::vector<std::string> titles{btn->GetTitleText()};
  for (int s = 0; s < 4; ++s) {
    h.Advance(1.0);
    titles.push_back(btn->GetTitleText());
  }
  // The count also shows 0 for a full second, so the button is free again after four seconds and
  // not after three.
  EXPECT_EQ(titles, (std::vector<std::string>{"冷却中(3)", "冷却中(2)", "冷却中(1)", "冷却中(0)", "一键使用"}));
  // The counter rests at -1, since 0 is still a step of the countdown.
  EXPECT_EQ(view->GetBagPage()->GetUseAllCounter(), -1);
  ASSERT_TRUE(h.Click(btn));
  EXPECT_EQ(btn->GetTitleText(), "冷却中(3)");
}

TEST_F(BagViewTest, GridNamesItsCellsAndCountsOccupiedCells) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BaseGrid* grid = view->GetBagPage()->GetGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCell(0)->GetName(), "bag_grid_cell_0");
  // Cell indexes start at 0: with 60 cells open, 59 is the last open one and 60 the first closed
  // one.
  EXPECT_TRUE(grid->IsOpenCell(59));
  EXPECT_FALSE(grid->IsOpenCell(60));
  const std::string want = std::to_string(ItemData::Instance->GetItemTotalNum()) + "/60";
  EXPECT_EQ(Node<engine::Text>(view, "bagCellNumText")->GetString(), want);
  // The count is raised while the window is open; the grid must open the new cells without being
  // reopened.
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 70);
  h.Step(3);
  EXPECT_TRUE(grid->IsOpenCell(69));
}

TEST_F(BagViewTest, UseAllSendsOneRequestPerAcceptedClick) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  auto* btn = Node<engine::Button>(view, "btn_onekey_use");
  ASSERT_TRUE(h.Click(btn));
  // Only the first of two clicks in a row reaches the server; the second falls into the countdown.
  ASSERT_TRUE(h.Click(btn));  // counting: ignored
  EXPECT_EQ(h.Sent<CSUseAllItemOnceReq>().size(), 1u);
}

TEST_F(BagViewTest, CleanupCooldownOutlivesTheWindowAndAReloadShowsThePlainTitle) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  auto* btn = Node<engine::Button>(view, "btn_cleanup");
  ASSERT_TRUE(h.Click(btn));
  EXPECT_EQ(btn->GetTitleText(), "整理(5)");
  h.Advance(1.0);
  EXPECT_EQ(btn->GetTitleText(), "整理(4)");
  // With no release delay, closing destroys the window instead of keeping it for reuse. The next
  // opening builds new widgets, so both the view and the button must be fetched again.
  view->release_delay_time = 0;
  view->Close();
  h.Step(3);
  view = OpenBag();
  btn = Node<engine::Button>(view, "btn_cleanup");
  ASSERT_NE(btn, nullptr);
  // The countdown title belongs to the old button, while the end of the cooldown is kept outside
  // the window. The new button thus looks ready and still ignores the click.
  EXPECT_EQ(btn->GetTitleText(), "整理");
  ASSERT_TRUE(h.Click(btn));  // the stored end has not passed: ignored
  EXPECT_EQ(btn->GetTitleText(), "整理");
  // 1.0 + 4.5 = 5.5 seconds since the first click, past the five-second cooldown, so this click is
  // accepted and starts a new count.
  h.Advance(4.5);
  ASSERT_TRUE(h.Click(btn));
  EXPECT_EQ(btn->GetTitleText(), "整理(5)");
}

TEST_F(BagViewTest, BuyPrefillsTheQuantityByItem) {
  struct Case {
    int item_id, pre;
  };
  // 2101 and 2395 have amounts of their own; the other two get the common 50.
  for (const Case& c : {Case{2101, 100}, Case{2395, 10}, Case{2001, 50}, Case{1001, 50}})
    EXPECT_EQ(BagPageData::PreBuyNum(c.item_id), c.pre) << c.item_id;

  ListView* list = OpenShop();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->GetCount(), 3);
  // List rows are counted from 1, so this is the first row. Its prefilled 50 is sent as it stands,
  // because nothing is typed into the box.
  NpcBuyView* buy = PressBuy(list->GetItemAt(1));
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->GetNode<engine::EditBox>("edit_buy_num")->GetText(), "50");
  ASSERT_TRUE(h.Click(buy->GetNode("btn_buy")));
  const auto sent = h.Sent<CSBuyNpcShopReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_num(), 50);
}

// A purchase's answer trims the limited list once its count reaches the row's limit (2002: 2);
// the page keeps showing its fixed selection.
TEST_F(BagViewTest, ABuysAnswerTrimsTheLimitedListAndThePageKeepsItsRows) {
  OtherData::Instance->open_server_day = 3;
  ListView* list = OpenShop();
  ASSERT_NE(list, nullptr);
  // Reads the item ids from the rendered rows, so it shows what the player sees and not what the
  // model holds.
  auto rows = [&] {
    std::vector<int> ids;
    for (int i = 1; i <= list->GetCount(); ++i)
      if (auto* row = dynamic_cast<BagShopItemRender*>(list->GetItemAt(i)); row && row->GetCell()->GetItem())
        ids.push_back(row->GetCell()->GetItem()->item_id);
    return ids;
  };
  // Tells whether 2002 is still in the model's limited list.
  auto limited = [] {
    std::vector<int> ids;
    for (const BagShopItem& s : BagCtrl::Instance->Bag().GetBagNpcData()) ids.push_back(s.itemId);
    return std::find(ids.begin(), ids.end(), 2002) != ids.end();
  };
  SCBagShopLimitTime times;
  BagShopBuyTime* t = times.add_item_list();
  t->set_item_id(2002);
  // A bought count of 0 puts 2002 below its limit whatever was there before, so it is surely on
  // sale at the start.
  t->set_buy_time(0);
  h.Push(times);
  h.Step(3);
  ASSERT_TRUE(limited());
  const std::vector<int> before = rows();
  const auto at = std::find(before.begin(), before.end(), 2002);
  ASSERT_NE(at, before.end());
  // The position in the vector starts at 0 and the list rows at 1, hence the + 1.
  NpcBuyView* buy = PressBuy(list->GetItemAt(static_cast<int>(at - before.begin()) + 1));
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(h.Click(buy->GetNode("btn_buy")));
  const auto sent = h.Sent<CSBuyNpcShopReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_id(), 2002);
  auto answer = [this](int buy_time) {
    SCBagShopSingleLimitTime msg;
    msg.set_item_id(2002);
    msg.set_buy_time(buy_time);
    h.Push(msg);
    h.Step(3);
  };
  // One purchase is below the limit of 2 and keeps the item; the second reaches it. The click
  // alone changes nothing in the list, only the server's answer does.
  answer(1);
  EXPECT_TRUE(limited());
  answer(2);
  EXPECT_FALSE(limited());
  // The rows on screen are the same as before, although the model's list has lost 2002.
  EXPECT_EQ(rows(), before);
}

// A shop row's item is not in the bag: a tap on an experience ball opens its buying tip, on
// any other item the plain tip that offers no action.
TEST_F(BagViewTest, AShopRowsCellOpensThePlainTipUnlessItSellsAnExperienceBall) {
  ListView* list = OpenShop();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->GetCount(), 3);
  // Makes sure the plain branch ran at least once; a shop selling nothing but experience balls
  // would otherwise pass without testing it.
  bool saw_plain = false;
  for (int i = 1; i <= list->GetCount(); ++i) {
    auto* row = dynamic_cast<BagShopItemRender*>(list->GetItemAt(i));
    ASSERT_TRUE(row && row->GetCell() && row->GetCell()->GetItem()) << i;
    const int item_id = row->GetCell()->GetItem()->item_id;
    SCOPED_TRACE(item_id);
    ASSERT_TRUE(h.Click(row->GetCell()));
    h.Step(3);
    ItemTip* tip = h.Window<ItemTip>(ViewName::ItemTip);
    ASSERT_TRUE(tip && tip->IsOpen());
    ASSERT_NE(tip->GetCell()->GetItem(), nullptr);
    EXPECT_EQ(tip->GetCell()->GetItem()->item_id, item_id);
    if (ItemData::GetIsExpButtle(item_id)) {
      EXPECT_EQ(tip->GetSource(), EquipTip::FROM_BAG_ON_BUY);
    } else {
      saw_plain = true;
      EXPECT_EQ(tip->GetSource(), EquipTip::FROM_NORMAL);
      EXPECT_TRUE(tip->GetActions().empty());
      EXPECT_FALSE(tip->GetNode("btn_item_action_1")->IsVisible());
    }
    // The tip window is shared by all rows, so it is closed before the next tap to show that each
    // tap opens it again.
    tip->Close();
    h.Step(2);
  }
  EXPECT_TRUE(saw_plain);
}

namespace {
// Unlike a bare record, this one also carries its bag cell, which decides where the grid shows it.
// The codes must differ, as the date is 5 for all.
ItemDataWrapper Stack(int item_id, int cell, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(5);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  r.set_index(cell);
  return ItemData::FromRecord(r);
}
}  // namespace

// A tap on a closed cell offers to open it up to that cell; a tap on an item opens its bag tip
// once the double-tap time has passed; a double tap puts equipment on and uses anything else.
TEST_F(BagViewTest, CellTapsOpenTheCellDialogOrTheTipAndADoubleTapEquipsOrUses) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  ItemData::Instance->SetDataList({Stack(1041, 0, 1), Stack(2005, 1, 2)});
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BaseGrid* grid = view->GetBagPage()->GetGrid();
  ASSERT_NE(grid, nullptr);
  // Cell 63 is beyond the 60 open ones and may lie on another page, so the grid is turned to that
  // page before the tap.
  grid->ChangeToPage(grid->PlaceOf(63).page);
  h.Advance(0.5);
  ASSERT_TRUE(h.Click(grid->GetCell(63)));
  h.Step(3);
  auto* dialog = h.Window<BagCkOpenCellView>(StorageViews::OpenCell);
  ASSERT_TRUE(dialog && dialog->IsOpen());
  EXPECT_EQ(dialog->type, BagCkOpenCellView::kBag);
  // The dialog takes a number counted from 1: index 63 is the 64th cell, the last one to be
  // opened.
  EXPECT_EQ(dialog->cell_id, 64);
  dialog->Close();
  grid->ChangeToPage(1);
  h.Advance(0.5);

  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  // A single tap acts only after the double-tap time has run out, because until then a second tap
  // could still follow.
  h.Advance(BaseGrid::kDoubleTapSeconds + 0.1);
  ItemTip* tip = h.Window<ItemTip>(ViewName::ItemTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_EQ(tip->GetSource(), EquipTip::FROM_BAG);
  EXPECT_EQ(tip->GetCell()->GetItem()->item_id, 1041);
  tip->Close();
  h.Step(2);

  const struct {
    int cell, item_id;
    bool equips;
  } cases[] = {{0, 1041, true}, {1, 2005, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_id);
    // Requests pile up over the whole test, so each case compares with the counts taken just
    // before its taps.
    const std::size_t worn = h.Sent<CSTakeOnEquip>().size(), used = h.Sent<CSUseItemReq>().size();
    ASSERT_TRUE(h.Click(grid->GetCell(c.cell)));
    ASSERT_TRUE(h.Click(grid->GetCell(c.cell)));
    h.Advance(BaseGrid::kDoubleTapSeconds + 0.1);
    EXPECT_EQ(h.Sent<CSTakeOnEquip>().size(), worn + (c.equips ? 1 : 0));
    EXPECT_EQ(h.Sent<CSUseItemReq>().size(), used + (c.equips ? 0 : 1));
    const std::uint32_t code =
        c.equips ? h.Sent<CSTakeOnEquip>().back().series().code() : h.Sent<CSUseItemReq>().back().series().code();
    // The stacks were given code cell + 1, so the serial proves that the tapped item was sent.
    EXPECT_EQ(code, static_cast<std::uint32_t>(c.cell + 1));
    EXPECT_FALSE(tip->IsOpen()) << "the double tap's action drops the pending tip";
  }
}

// A filter tab shows its group of the bag.
TEST_F(BagViewTest, EachFilterTabShowsItsGroupOfTheBag) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  ItemData::Instance->SetDataList({Stack(1041, 0, 1), Stack(2005, 1, 2), Stack(401, 2, 3), Stack(2305, 3, 4)});
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BagPage* page = view->GetBagPage();
  for (int filter = 1; filter <= 6; ++filter) {
    SCOPED_TRACE(filter);
    ASSERT_TRUE(h.Click(page->GetFilterBar()->GetToggleByIndex(filter)));
    h.Step(2);
    EXPECT_EQ(page->GetFilter(), filter);
    std::vector<int> shown, want;
    for (int i = 0; i < page->GetGrid()->GetCellCount(); ++i)
      if (const auto* item = page->GetGrid()->GetCell(i)->GetDataAs<ItemDataWrapper>()) shown.push_back(item->item_id);
    // The expected ids come from the data model's own filter, so this checks the grid against the
    // model and leaves the grouping itself to the model's tests.
    for (const auto& [cell, item] : BagData::Instance->GetBagShowData(filter)) want.push_back(item->item_id);
    // Both lists are sorted first, as only the content of a page matters here and not the order of
    // its cells.
    std::sort(shown.begin(), shown.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want);
  }
}

// The four tabs with red dots follow their reminders.
TEST_F(BagViewTest, TheFourTabDotsFollowTheirReminders) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  const struct {
    std::string_view name;
    int tab;
  } dots[] = {{RemindName::EquipCompose, TabIndex::bag_compose},
              {RemindName::GuardCompose, TabIndex::bag_compose_guard},
              {RemindName::JuXinTai, TabIndex::bag_bag},
              {RemindName::GoldEquipCompose, TabIndex::bag_goldEqCompose}};
  for (const auto& d : dots) {
    SCOPED_TRACE(std::string(d.name));
    // A count of 2 lights the dot and 0 puts it out, which also leaves each dot dark for the check
    // after the loop.
    for (int count : {2, 0}) {
      // The event is fired directly, so the dots are tested without the reminders' own conditions.
      GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(d.name), count);
      EXPECT_EQ(Dot(view, d.tab), count > 0);
    }
  }
  // Another reminder lights none of them.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("RoleLvUp"), 3);
  for (const auto& d : dots) EXPECT_FALSE(Dot(view, d.tab)) << d.name;
}

// The bag page's JuXinTai mark shows exactly while that red dot counts above 0.
TEST_F(BagViewTest, TheJuXinTaiMarkFollowsItsRedDot) {
  auto count = std::make_shared<int>(0);  // the check outlives the test body
  // Replaces the reminder's condition with a number the test controls. The lambda holds the shared
  // pointer by value, so the number lives as long as the registration.
  RemindManager::Instance->RegisterCheckRemind([count](std::string_view) { return *count; }, RemindName::JuXinTai);
  // Runs the reminder before the window opens, so the mark starts from a known 0.
  RemindManager::Instance->DoRemind(RemindName::JuXinTai);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  engine::Node* mark = view->GetNode("juXinTaiTips");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->IsVisible());
  // Going from 3 to 0 and back to 1 covers both hiding and showing again, and ends with the mark
  // visible for the last check.
  for (int n : {3, 0, 1}) {
    *count = n;
    RemindManager::Instance->DoRemind(RemindName::JuXinTai);
    EXPECT_EQ(mark->IsVisible(), n > 0) << n;
  }
  // Another red dot leaves it alone.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::EquipCompose), 0);
  EXPECT_TRUE(mark->IsVisible());
}

// The warehouse's privilege prompt: its left button leads to the VIP privileges, its right one
// closes the bag and takes the player to the warehouse keeper.
TEST_F(BagViewTest, TheWarehousePromptLeadsToTheVipPrivilegesOrToTheWarehouseKeeper) {
  SetAttr(OBJ_ATTR::ACTOR_VIP_SILVER, 0);
  // Stands in for the VIP window under its name and records the tabs it is opened on, so the jump
  // can be checked without the real window.
  ViewPtr<tips_test::RecordingWindow> vip = MakeView<tips_test::RecordingWindow>(ViewName::Vip);
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    BagView* view = OpenBag();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_storage)));
    h.Step(2);
    Alert* prompt = TipsCtrl::Instance->GetVipAlert();
    ASSERT_TRUE(prompt && prompt->IsOpen());
    // The privilege list's first text, naming the warehouse.
    EXPECT_EQ(test_support::RichPlain(prompt->GetNode<engine::RichText>("rich_alert_content")),
              "开通白银特权即可随时使用随身仓库");
    EXPECT_EQ(prompt->GetNode<engine::Button>("btn_alert_cancel")->GetTitleText(),
              Language::Text("Bag", "StorageVipbtnRight"));
    // Taken after the prompt opens and before the button is pressed, so any teleport counted later
    // comes from that button.
    const std::size_t teleports = h.Sent<CSCommonSwitchTransmitScene>().size();
    // The left button is the prompt's OK and the right one its cancel, which here has an action of
    // its own and does more than close the prompt.
    if (left) prompt->OnClickOk();
    else prompt->OnClickCancel();
    h.Step(2);
    if (left) {
      ASSERT_EQ(vip->opened, std::vector<int>{TabIndex::vip_TeQuan});
      EXPECT_TRUE(view->IsOpen());
      // The left button must not move the player; the bag stays open behind the VIP window.
      EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), teleports);
      ViewManager::Instance->Close(ViewName::Vip);
    } else {
      EXPECT_FALSE(view->IsOpen());
      ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), teleports + 1);
      EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), 72);
    }
    h.Step(2);
  }
}

// The grid refreshes only the cells whose record changed: after each change every cell still
// shows what the bag holds at its slot.
TEST_F(BagViewTest, TheGridFollowsEveryChangeOfTheBagCellByCell) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  // Five stacks with gaps between their cells.
  std::vector<ItemDataWrapper> stacks;
  // The empty cells between the stacks would reveal a refresh that takes a position in the list
  // for a cell index.
  for (int cell : {0, 1, 2, 5, 9}) {
    ItemRecord r;
    r.mutable_series()->set_date(3);
    r.mutable_series()->set_code(static_cast<std::uint32_t>(cell + 1));
    r.set_item_id(cell % 2 ? 1001 : 2001);
    r.set_num(2);
    r.set_index(cell);
    stacks.push_back(ItemData::FromRecord(r));
  }
  ItemData::Instance->SetDataList(stacks);
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  BaseGrid* grid = view->GetBagPage()->GetGrid();
  ASSERT_NE(grid, nullptr);
  // The codes are cell + 1, so these are the stacks in cell 0 and cell 9, the two ends of the
  // filled range.
  const ItemSeries first(3, 1);
  const ItemSeries last(3, 10);
  struct Case {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"one stack's count", [&] { ItemData::Instance->BagItemNumChange(first, 7); }},
      {"two counts in one frame",
       [&] {
         ItemData::Instance->BagItemNumChange(first, 3);
         ItemData::Instance->BagItemNumChange(last, 9);
       }},
      {"a stack leaves", [&] { ItemData::Instance->DeleteOneItem(last); }},
  };
  // The cases build on each other: the stack that leaves in the last one was changed to 9 just
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    h.Step(3);
    const std::map<int, ItemPtr>& items = ItemData::Instance->GetBagItemDataList();
    for (int i = 0; i < grid->GetCellCount(); ++i) {
      const auto* shown = grid->GetCell(i)->GetDataAs<ItemDataWrapper>();
      auto it = items.find(i);
      // Checked in both directions: a filled slot must show an item, and an emptied one, such as
      // cell 9 after the removal, must show none.
      ASSERT_EQ(shown != nullptr, it != items.end()) << "cell " << i;
      if (!shown) continue;
      EXPECT_EQ(shown->series, it->second->series) << "cell " << i;
      EXPECT_EQ(shown->num, it->second->num) << "cell " << i;
      auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(i));
      ASSERT_NE(cell, nullptr);
      // The cell keeps an item of its own besides the grid's data, and both must carry the new
      // count.
      EXPECT_EQ(cell->GetItem()->num, it->second->num) << "cell " << i;
    }
  }
}
