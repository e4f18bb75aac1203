// The tips the bag's messages open: the shortage tip and its auto close, the magic-cave offer,
// the trial-equipment tip, the quick-use window and the warehouse moves of the item actions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/guild/guild_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/tips/bag_quick_use_view.h"
#include "game/tips/item_expriece_tip.h"
#include "game/tips/shortage_tips_views.h"
#include "game/tips/tips_ctrl.h"
#include "role.pb.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "tips_test_support.h"

namespace {

using tips_test::Plain;
using tips_test::RecordingWindow;

// Each helper pushes one server message and runs a few frames, so windows have opened, refreshed
// or closed by the time it returns.
class BagTipsTest : public InGameTest {
 protected:
  void SetUp() override {
    // The session has to exist before the bag list can be pushed into it.
    InGameTest::SetUp();
    // Two quick-use stacks (2005 of 5, 2001 of 2) and a weapon.
    SCRoleBagItemList list;
    AddRecord(list, 2005, 5, 1, 0);
    AddRecord(list, 1041, 1, 2, 1);
    AddRecord(list, 2001, 2, 3, 2);
    h.Push(list);
    h.Step(2);
  }
  static void AddRecord(SCRoleBagItemList& list, int item_id, int num, std::uint32_t code, int index) {
    ItemRecord* r = list.add_item_list();
    // A stack is identified by date and code together. ChangeNum and the delete message use the
    // same date 9, so changing it here alone would make them miss their stack.
    r->mutable_series()->set_date(9);
    r->mutable_series()->set_code(code);
    r->set_item_id(item_id);
    r->set_num(num);
    r->set_index(index);
  }
  // Type 0 means a bag item named by item_id; another type names a currency or fund, and item_id
  // is then 0.
  void Shortage(int item_type, int item_id, std::int64_t need) {
    SCItemsShortage msg;
    msg.mutable_notice()->set_item_type(item_type);
    msg.mutable_notice()->set_item_id(item_id);
    msg.mutable_notice()->set_consume_num(need);
    h.Push(msg);
    h.Step(3);
  }
  void ChangeNum(std::uint32_t code, int num) {
    SCItemChangeNum msg;
    msg.mutable_series()->set_date(9);
    msg.mutable_series()->set_code(code);
    // The new total, not a difference: ChangeNum(1, 4) takes the stack from 5 to 4.
    msg.set_num(num);
    h.Push(msg);
    h.Step(3);
  }
  void Attr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    // The attribute's new value, so callers that want an increase add it to the present one.
    a->set_value(value);
    h.Push(msg);
    h.Step(3);
  }
};

TEST_F(BagTipsTest, AMetNeedShowsTheDifferenceAndTheNextBagChangeClosesTheTip) {
  Shortage(0, 2005, 3);
  auto* tip = h.Window<ItemShortageTipsView>(ViewName::ShortageItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  // The line shows the absolute difference: 5 held against 3 needed gives 2, although nothing is
  // lacking.
  EXPECT_NE(Plain(tip->GetNode<engine::RichText>("rich_desc")).find("还差2"), std::string::npos);
  // A met need does not close the tip on opening; the test waits for a change in the bag.
  ChangeNum(1, 4);  // still 4 >= 3
  EXPECT_FALSE(tip->IsOpen());
}

TEST_F(BagTipsTest, OnlyTheTwelveCurrencyAttributesRunTheAutoCloseTest) {
  // The need is met from the start, so any test that runs closes the tip.
  Shortage(0, 2005, 3);
  auto* tip = h.Window<ItemShortageTipsView>(ViewName::ShortageItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  // Adding to the present value makes the change a real one, so the tip staying open shows that
  // this attribute does not run the test.
  Attr(OBJ_ATTR::ACTOR_COIN, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) + 77);
  EXPECT_TRUE(tip->IsOpen());
  Attr(OBJ_ATTR::ACTOR_BIND_GOLD, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD) + 5);
  EXPECT_FALSE(tip->IsOpen());
}

TEST_F(BagTipsTest, AnUnmetCurrencyNeedStaysOpenUntilTheAttributeCoversIt) {
  // Set directly and before the tip opens, so the need of 100 starts out unmet.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  const std::optional<int> key = RoleData::GetAttrKey(tagAwardType::qatBindMoney);
  // Confirms that the shortage type reads the attribute the messages below change; otherwise the
  // tip would be waiting on a different value.
  ASSERT_EQ(key, OBJ_ATTR::ACTOR_BIND_COIN);
  Shortage(tagAwardType::qatBindMoney, 0, 100);
  auto* tip = h.Window<ItemShortageTipsView>(ViewName::ShortageItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  Attr(OBJ_ATTR::ACTOR_BIND_COIN, 99);
  EXPECT_TRUE(tip->IsOpen());
  // Reaching the need exactly is enough to close: 99 stays short, 100 does not.
  Attr(OBJ_ATTR::ACTOR_BIND_COIN, 100);
  EXPECT_FALSE(tip->IsOpen());
}

// A guild-coin shortage counts the guild's funds, in its line and in its auto close.
TEST_F(BagTipsTest, AGuildCoinShortageCountsTheGuildsFunds) {
  // Written through the returned reference, with no message, so nothing reacts to the new funds by
  // itself.
  GuildData::Instance->GetGuildInfo().guild_bankroll = 200;
  Shortage(tagAwardType::qatGuildCoin, 0, 500);
  auto* tip = h.Window<ItemShortageTipsView>(ViewName::ShortageItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  const std::string line = Plain(tip->GetNode<engine::RichText>("rich_desc"));
  EXPECT_NE(line.find("还差300"), std::string::npos) << line;
  ChangeNum(1, 4);  // a change runs the close test: 200 is still short
  EXPECT_TRUE(tip->IsOpen());
  GuildData::Instance->GetGuildInfo().guild_bankroll = 500;
  // The potion count has no bearing on the need; the bag change only runs the close test again,
  // which now finds 500 against 500.
  ChangeNum(1, 3);
  EXPECT_FALSE(tip->IsOpen());
}

TEST_F(BagTipsTest, AnUnknownShortageOpensWithAnEmptyLineAndNoWays) {
  // The id has no item behind it. The tip must still open, with its list built but empty, and not
  // fail on the lookup.
  Shortage(0, 99999, 2);
  auto* tip = h.Window<ItemShortageTipsView>(ViewName::ShortageItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_EQ(Plain(tip->GetNode<engine::RichText>("rich_desc")), "");
  ASSERT_NE(tip->GetWayList(), nullptr);
  EXPECT_EQ(tip->GetWayList()->GetCount(), 0);
}

TEST_F(BagTipsTest, TheMagicCaveButtonSendsTheWholeOfferBack) {
  SCMagicCaveBuyData offer;
  offer.set_item_id(2005);
  offer.set_item_count(3);
  // Two price entries of different types, so that a reply carrying only the first, or the two
  // swapped, is noticed.
  for (auto [type, count] : {std::pair{10, 300}, std::pair{3, 50000}}) {
    auto* c = offer.add_consumables_data();
    c->set_type(type);
    c->set_count(count);
  }
  h.Push(offer);
  h.Step(3);
  auto* tip = h.Window<ItemMagicCaveTipsView>(ViewName::MagicCaveItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  ASSERT_NE(tip->GetOfferList(), nullptr);
  EXPECT_EQ(tip->GetOfferList()->GetCount(), 2);
  // Measures where the first row sits within the list, which the count alone would not show.
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(tip->GetOfferList()), 3) << "the first offer sits 3 inside the list";
  EXPECT_NE(Plain(tip->GetNode<engine::RichText>("txt_desc")).find("等级丹5"), std::string::npos);
  ASSERT_TRUE(h.Click("btn_getaward"));
  h.Step();
  const auto sent = h.Sent<CSMagicCaveBuyReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_id(), 2005);
  EXPECT_EQ(sent[0].item_count(), 3);
  // The size is asserted before entry 1 is read, as that index would be out of range in a shorter
  // reply.
  ASSERT_EQ(sent[0].consumables_data_size(), 2);
  EXPECT_EQ(sent[0].consumables_data(1).type(), 3);
  EXPECT_EQ(sent[0].consumables_data(1).count(), 50000);
  EXPECT_FALSE(tip->IsOpen());
}

TEST_F(BagTipsTest, TheTrialTipOpensOnceInTheFirstWeekAndLeadsToTheGiftPage) {
  // A recording window registered under the gift window's name, so the test can read which tab was
  // opened and what data was flushed to it.
  ViewPtr<RecordingWindow> gifts = MakeView<RecordingWindow>(ViewName::OpenServiceAcitivity);
  auto expire = [&](int item_id) {
    SCOneItemExpire msg;
    msg.set_item_id(item_id);
    h.Push(msg);
    h.Step(3);
  };
  auto* tip = h.Window<ItemExprieceTip>(ViewName::ItemExprieceTip);
  ASSERT_NE(tip, nullptr);
  // Day 8 is just past the first week. The refused expiry must not use up the one showing, because
  // the same item has to open the tip on day 7 below.
  OtherData::Instance->open_server_day = 8;
  expire(1309);
  EXPECT_FALSE(tip->IsOpen());
  OtherData::Instance->open_server_day = 7;
  // The open-server window opens only while one of its tabs is open that day.
  OpenServiceAcitivityData::Instance->SetAllActsOpenStateInfo();
  // The day is now right but the item is not one that opens the tip, and this refusal does not use
  // up the showing either.
  expire(1310);
  EXPECT_FALSE(tip->IsOpen());
  expire(1309);
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->GetData(), 1309);

  // Closing the tip is also what leads on to the gift page, so the recordings below come from this
  // click.
  ASSERT_TRUE(h.Click("btn_close"));
  h.Step(3);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_EQ(gifts->opened, std::vector<int>{TabIndex::openserviceacitivity_gift});
  // Keeps back() off an empty list.
  ASSERT_FALSE(gifts->flushes.empty());
  EXPECT_EQ(gifts->flushes.back().first, TabIndex::openserviceacitivity_gift);
  // Ladder 1 of the open-server table is first among those on offer.
  EXPECT_EQ(gifts->flushes.back().second["SelectData"]["key"], 1);

  expire(1301);  // a second expiry in the same run
  EXPECT_FALSE(tip->IsOpen());
}

TEST_F(BagTipsTest, QuickUseListsTheMarkedStacksAndUseAllSendsEachWhole) {
  BagQuickUseView* view = TipsCtrl::Instance->GetQuickUseView();
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step(3);
  ASSERT_TRUE(view->IsOpen());
  ASSERT_NE(view->GetList(), nullptr);
  // Three stacks are in the bag; the weapon is not marked for quick use and is left out.
  EXPECT_EQ(view->GetList()->GetCount(), 2);
  ASSERT_TRUE(h.Click("btn_all_use"));
  h.Step();
  std::map<std::uint32_t, int> used;  // serial code -> count sent
  // Counts are summed by serial code, so the order of requests does not matter, while a stack sent
  // twice would show as 10 in place of 5.
  for (const CSUseItemReq& r : h.Sent<CSUseItemReq>()) used[r.series().code()] += r.num();
  EXPECT_EQ(used, (std::map<std::uint32_t, int>{{1, 5}, {3, 2}}));
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(BagTipsTest, UsingTheLastQuickUseStackClosesTheWindow) {
  BagQuickUseView* view = TipsCtrl::Instance->GetQuickUseView();
  view->Open();
  h.Step(3);
  // One message serves both deletions; the date stays and only the code changes.
  SCDeleteOneItem del;
  del.mutable_series()->set_date(9);
  del.mutable_series()->set_code(1);
  h.Push(del);
  h.Step(3);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(view->GetList()->GetCount(), 1);
  // Code 3 is the other listed stack. Removing it empties the list, and the window closes although
  // the weapon is still in the bag.
  del.mutable_series()->set_code(3);
  h.Push(del);
  h.Step(3);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(BagTipsTest, TheWarehouseActionsMoveByTheirPages) {
  SCStorageList storage;
  storage.set_storage_id(0);
  StorageItemRecord* r = storage.add_storage_list();
  r->mutable_item()->mutable_series()->set_date(6);
  r->mutable_item()->mutable_series()->set_code(1);
  r->mutable_item()->set_item_id(1041);
  r->mutable_item()->set_num(1);
  // The record's own page, 3, is the one the request must carry, not the 0 set on the list as a
  // whole.
  r->set_storage_id(3);
  r->set_cell(51);
  h.Push(storage);
  h.Step(2);
  ItemDataWrapper stored;
  stored.item_id = 1041;
  // The wrapper holds no page, so the handler has to find it from the stored record with this
  // serial. Date 6 keeps it apart from the bag stack that also has code 1.
  stored.series = ItemSeries(6, 1);
  TipsCtrl::Instance->ItemHandler(EquipTip::HANDLE_TAKEOUT, stored, {}, EquipTip::FROM_STORAGE_ON_BAG_STORAGE);
  const auto out = h.Sent<CSMoveItemToBagFromStorage>();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].storage_id(), 3);

  const ItemDataWrapper potion = *ItemData::Instance->GetOneItem(2005);
  TipsCtrl::Instance->ItemHandler(EquipTip::HANDLE_INPUT, potion, {}, EquipTip::FROM_BAG_ON_BAG_STORAGE);
  const auto in = h.Sent<CSMoveItemToStorageFromBag>();
  // The target page depends on what the storage holds, so it is asked for here and not fixed. A
  // negative page means there is no room, and then no request may go out.
  const int page = BagData::Instance->GetServerEmptyStoragePage();
  if (page < 0) {
    EXPECT_TRUE(in.empty());
  } else {
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].storage_id(), page);
    EXPECT_EQ(in[0].item_series().code(), 1u);
  }

  TipsCtrl::Instance->ItemHandler(EquipTip::HANDLE_USE, potion, {}, EquipTip::FROM_BAG);
  // The same potion with another action and source yields a use request; the two moves before it
  // sent none.
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u);
}

}  // namespace
