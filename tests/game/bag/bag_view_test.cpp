// The bag window on the road's role: its tabs and gates, the flush routing to the pages, the
// bag page's grid, buttons and left panels.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/lang.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "bag.pb.h"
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
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "item.pb.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/service_prompt.h"

namespace {

std::string TopRightText() {
  std::string out;
  if (!SysMsgCtrl::Instance) return out;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

}  // namespace

class BagViewTest : public InGameTest {
 protected:
  BagView* OpenBag(int tab = TabIndex::bag_bag) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, tab));
    h.Step(4);
    BagView* view = h.Window<BagView>(ViewName::Bag);
    EXPECT_TRUE(view && view->IsOpen());
    return view;
  }
  void SetAttr(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }
  engine::Node* Toggle(BagView* view, int tab) {
    return view && view->GetTabbar() ? view->GetTabbar()->GetToggleByIndex(tab) : nullptr;
  }
  template <class T>
  T* Node(BagView* view, const char* name) {
    return view ? view->GetNode<T>(name) : nullptr;
  }
};

TEST_F(BagViewTest, OpeningOnTheWarehouseTabShowsItWithoutItsGate) {
  SetAttr(OBJ_ATTR::ACTOR_VIP_SILVER, 0);  // no privilege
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
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_bag);
  EXPECT_NE(TopRightText().find("白银特权"), std::string::npos) << TopRightText();
  // The privilege tip names the warehouse in the privilege's own words.
  ASSERT_NE(TipsCtrl::Instance, nullptr);
  ASSERT_NE(TipsCtrl::Instance->GetVipAlert(), nullptr);
  EXPECT_EQ(TipsCtrl::Instance->GetVipAlert()->GetLableString(), "开通白银特权即可随时使用{color;00ff00;随身仓库}");
}

TEST_F(BagViewTest, CrossServerTabClickPutsTheBarOnTheBagTabAndKeepsThePage) {
  BagView* view = OpenBag(TabIndex::bag_compose);
  ASSERT_NE(view, nullptr);
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_decompose)));
  h.Step(3);
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_compose);
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), TabIndex::bag_bag);
  EXPECT_FALSE(test_support::FloatedErrorTexts().empty());
}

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
  ASSERT_NE(view->GetAlertWindow(), nullptr);
  EXPECT_TRUE(view->GetAlertWindow()->IsOpen());

  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 10000);
  view->GetAlertWindow()->Close();
  h.Step();
  ASSERT_TRUE(h.Click(Toggle(view, TabIndex::bag_consign)));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::bag_consign);
  EXPECT_FALSE(view->GetNode("frame_window")->IsVisible());
}

TEST_F(BagViewTest, MissingOrZeroExchangeRateCountsAsNoRecharge) {
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1000000);
  TablePtr saved = NamedTables::Get("GameMoneyExchangeRate");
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
  ItemData::Instance->SetDataList({});
  h.Step(2);
  const nlohmann::json* pending = view->GetPendingFlush(TabIndex::bag_bag);
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(pending->contains("baglist_change"));
  const nlohmann::json& change = (*pending)["baglist_change"];
  ASSERT_TRUE(change.contains("999")) << change.dump();
  EXPECT_EQ(change["999"]["change_type"], ITEM_CHANGE_TYPE::LIST);
}

TEST_F(BagViewTest, TheRecyclePromptSendsThePlayerToTheServiceSceneAndItsNpc) {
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
  for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 3}, Case{3, 4}, Case{6, 4}}) {
    SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    page->ShowLeftLayout("exp_ball");
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(view->GetNode("layout_jingyanzhu_txt_" + std::to_string(i))->IsVisible(), i <= c.rows)
          << "vip " << c.vip << " row " << i;
  }
  EXPECT_EQ(Node<engine::Text>(view, "lbl_exp_3_2")->GetString(), "25,000,000");
  EXPECT_EQ(page->GetExpBallSelect(), 1);
  ASSERT_TRUE(h.Click(view->GetNode("layout_jingyanzhu_txt_3")));
  EXPECT_EQ(page->GetExpBallSelect(), 3);
}

TEST_F(BagViewTest, UseAllCountsThreeTwoOneZeroThenTakesClicksAgain) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  auto* btn = Node<engine::Button>(view, "btn_onekey_use");
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(h.Click(btn));
  std::vector<std::string> titles{btn->GetTitleText()};
  for (int s = 0; s < 4; ++s) {
    h.Advance(1.0);
    titles.push_back(btn->GetTitleText());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"冷却中(3)", "冷却中(2)", "冷却中(1)", "冷却中(0)", "一键使用"}));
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
  EXPECT_TRUE(grid->IsOpenCell(59));
  EXPECT_FALSE(grid->IsOpenCell(60));
  const std::string want = std::to_string(ItemData::Instance->GetItemTotalNum()) + "/60";
  EXPECT_EQ(Node<engine::Text>(view, "bagCellNumText")->GetString(), want);
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 70);
  h.Step(3);
  EXPECT_TRUE(grid->IsOpenCell(69));
}

TEST_F(BagViewTest, UseAllSendsOneRequestPerAcceptedClick) {
  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  auto* btn = Node<engine::Button>(view, "btn_onekey_use");
  ASSERT_TRUE(h.Click(btn));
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
  view->release_delay_time = 0;
  view->Close();
  h.Step(3);
  view = OpenBag();
  btn = Node<engine::Button>(view, "btn_cleanup");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->GetTitleText(), "整理");
  ASSERT_TRUE(h.Click(btn));  // the stored end has not passed: ignored
  EXPECT_EQ(btn->GetTitleText(), "整理");
  h.Advance(4.5);
  ASSERT_TRUE(h.Click(btn));
  EXPECT_EQ(btn->GetTitleText(), "整理(5)");
}

TEST_F(BagViewTest, BuyPrefillsTheQuantityByItem) {
  struct Case {
    int item_id, pre;
  };
  for (const Case& c : {Case{2101, 100}, Case{2395, 10}, Case{2001, 50}, Case{1001, 50}})
    EXPECT_EQ(BagPageData::PreBuyNum(c.item_id), c.pre) << c.item_id;

  BagView* view = OpenBag();
  ASSERT_NE(view, nullptr);
  view->Flush(TabIndex::bag_bag, "change_shop");
  h.Step(2);
  ListView* list = view->GetBagPage()->GetShopList();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->GetCount(), 3);
  BaseRender* row = list->GetItemAt(1);
  ASSERT_TRUE(h.Click(FindNamed(row, "btn_bag_buy")));
  h.Step(3);
  auto* buy = h.Window<NpcBuyView>(ViewName::NpcBuy);
  ASSERT_TRUE(buy && buy->IsOpen());
  EXPECT_EQ(buy->GetNode<engine::EditBox>("edit_buy_num")->GetText(), "50");
  ASSERT_TRUE(h.Click(buy->GetNode("btn_buy")));
  const auto sent = h.Sent<CSBuyNpcShopReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_num(), 50);
}

// The grid refreshes only the cells whose record changed: after each change every cell still
// shows what the bag holds at its slot.
TEST_F(BagViewTest, TheGridFollowsEveryChangeOfTheBagCellByCell) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  // Five stacks with gaps between their cells.
  std::vector<ItemDataWrapper> stacks;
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    h.Step(3);
    const std::map<int, ItemPtr>& items = ItemData::Instance->GetBagItemDataList();
    for (int i = 0; i < grid->GetCellCount(); ++i) {
      const auto* shown = grid->GetCell(i)->GetDataAs<ItemDataWrapper>();
      auto it = items.find(i);
      ASSERT_EQ(shown != nullptr, it != items.end()) << "cell " << i;
      if (!shown) continue;
      EXPECT_EQ(shown->series, it->second->series) << "cell " << i;
      EXPECT_EQ(shown->num, it->second->num) << "cell " << i;
      auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(i));
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->GetItem()->num, it->second->num) << "cell " << i;
    }
  }
}
