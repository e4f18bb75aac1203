// The discount shops: the three state sets, the limit-buy and treasure pages, the festival bag
// cells and the quick-buy window's back-stage purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_discount_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/discount_shop_kind.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/role/role_data.h"
#include "operate_activity.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Three goods; the festival's bands {0..3: 1, 4..15: 3}.
const std::string kShopCfg =
    "{act_name = 's', act_desc = '限时折扣', end_time = 4102444800, config = {itemList = {"
    "{needGoldNum = 10, preNeedGoldNum = 30, describe = 'a', limitNum = {{cond = {0, 3}, num = 1}, {cond = {4, 15}, "
    "num = 3}}, award = {{type = 0, id = 1001, count = 1}}},"
    "{needGoldNum = 20, preNeedGoldNum = 50, describe = 'b', limitNum = {{cond = {0, 3}, num = 1}, {cond = {4, 15}, "
    "num = 3}}, award = {{type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 2}}},"
    "{needGoldNum = 40, preNeedGoldNum = 80, describe = 'c', limitNum = {{cond = {0, 15}, num = 2}}, "
    "award = {{type = 0, id = 1003, count = 1}}}}}}";

// Goods stands for a shop's full list and Rest for the answer about one good. Both carry command
// 5, the same one that OpenShop and OpenAll open the acts with.
class BackStageDiscountTest : public BackStageTest {
 protected:
  // The goods keep the order of the pairs. That order matters for the festival bags, which are
  // looked up by their position in the list.
  static BsActData Goods(int act, std::vector<std::pair<int, int>> idx_rest) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(5);
    BsDiscountShopData* s = d.mutable_discount_shop();
    for (const auto& [idx, rest] : idx_rest) {
      BsDiscountGood* g = s->add_awar_info();
      g->set_idx(idx);
      g->set_rest_cnt(rest);
    }
    return d;
  }
  // For the two plain shops the rest is what can still be bought. For the festival it counts what
  // has been bought, so 0 there means an untouched bag.
  static BsActResult Rest(int act, int idx, int rest) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(5);
    r.mutable_idx_rest()->set_idx(idx);
    r.mutable_idx_rest()->set_rest_cnt(rest);
    return r;
  }
  void OpenShop(int act, const std::string& cfg = kShopCfg) {
    OpenActs({{act, 5}});
    Config(act, 5, cfg);
  }
  // The three shops open together.
  void OpenAll() {
    OpenActs({{ID::DISCOUNT_LIMIT_BUY, 5}, {ID::DISCOUNT_TREASURE, 5}, {ID::FESTIVAL_LIMIT_BUY, 5}});
    for (int act : {ID::DISCOUNT_LIMIT_BUY, ID::DISCOUNT_TREASURE, ID::FESTIVAL_LIMIT_BUY}) Config(act, 5, kShopCfg);
  }
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // The tab is the act id. The helper returns nothing because gtest's ASSERT macros need a void
  // function, and a failure here leaves the helper, not the calling test.
  void OpenHub(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
  }
};

// Works for the three kinds of goods, since it needs no more than an idx member. The order is
// kept, so comparing the result checks the sequence as well as the contents.
template <class List>
std::vector<int> Idxs(const List& list) {
  std::vector<int> out;
  for (const auto& g : list) out.push_back(g.idx);
  return out;
}

// Sends the same three records to each shop and compares what is listed: the plain shops drop a
// count of 0, while the festival keeps it.
TEST_F(BackStageDiscountTest, UsedUpGoodsLeaveThePlainShopsButStayAsFestivalBags) {
  OpenAll();
  // idx 9 names no good: no shop lists it.
  for (int act : {ID::DISCOUNT_LIMIT_BUY, ID::DISCOUNT_TREASURE, ID::FESTIVAL_LIMIT_BUY})
    Data(Goods(act, {{1, 0}, {2, 3}, {9, 1}}));
  ASSERT_TRUE(data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData());
  EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData()), std::vector<int>{2});
  ASSERT_TRUE(data->Kind<BsDiscountShopKind>().GetDiscountTreasureData());
  EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetDiscountTreasureData()), std::vector<int>{2});
  ASSERT_TRUE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData());
  // Good 1 with a count of 0 stays, because for a festival bag that means nothing bought yet.
  EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData()), (std::vector<int>{1, 2}));

  // The front good is configured entry 2, as good 1 was dropped. Its prices 20 and 50 come from
  // needGoldNum and preNeedGoldNum, and its count of 3 from the message.
  const BsDiscountLimitGood& g = data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData()->front();
  EXPECT_EQ(g.now_price, 20);
  EXPECT_EQ(g.old_price, 50);
  EXPECT_EQ(g.rest_cnt, 3);
  ASSERT_EQ(g.awards_t.size(), 2u);
  EXPECT_EQ(g.awards_t[1].item_id, 1003);
  const BsDiscountTreasureGood& t = data->Kind<BsDiscountShopKind>().GetDiscountTreasureData()->front();
  EXPECT_EQ(t.desc, "b");
  EXPECT_EQ(t.need_money, 20);
  // The argument is a 1-based position in the list, not an idx. The two happen to agree here
  // because the bags were sent as 1, 2.
  const BsFestivalGiftBag* bag = data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(1);
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->limitNum.size(), 2u);
  // The second band is cond = {4, 15} with num = 3, so both ends and the number are carried over
  // unchanged.
  EXPECT_EQ(bag->limitNum[1].lo, 4);
  EXPECT_EQ(bag->limitNum[1].hi, 15);
  EXPECT_EQ(bag->limitNum[1].num, 3);
  // Position 0 and position 3 lie outside the two listed bags, and both give null.
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(0));
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(3));
  // Closing the treasure drops its list alone.
  Entry(OT::DEL_ACT, ID::DISCOUNT_TREASURE, 5);
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetDiscountTreasureData());
  EXPECT_TRUE(data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData());
  EXPECT_TRUE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData());
}

// Runs one result per case against a fresh list of three goods, then compares the list and the
// number of events with the table.
TEST_F(BackStageDiscountTest, AResultRemovesOrUpdatesTheFirstMatchingGoodAndFiresOnlyWhatItChanged) {
  struct Case {
    int act;
    int idx, rest;
    std::vector<int> want;  // the listed idxs afterwards
    int dels, updates;
  };
  // A limit-buy result at 0 removes the good and fires a deletion, a higher count fires an update,
  // and idx 7, which isn't listed, does neither. The treasure changes its list but fires neither
  // of the limit-buy events. The festival keeps its good even at 0.
  const Case cases[] = {
      {ID::DISCOUNT_LIMIT_BUY, 2, 0, {1, 3}, 1, 0},    {ID::DISCOUNT_LIMIT_BUY, 2, 2, {1, 2, 3}, 0, 1},
      {ID::DISCOUNT_LIMIT_BUY, 7, 0, {1, 2, 3}, 0, 0}, {ID::DISCOUNT_TREASURE, 2, 0, {1, 3}, 0, 0},
      {ID::DISCOUNT_TREASURE, 2, 2, {1, 2, 3}, 0, 0},  {ID::FESTIVAL_LIMIT_BUY, 2, 0, {1, 2, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "act " << c.act << " idx " << c.idx << " rest " << c.rest);
    OpenShop(c.act);
    // Every case starts again from three goods with a count of 5, so a removal in one case doesn't
    // shorten the list of the next.
    Data(Goods(c.act, {{1, 5}, {2, 5}, {3, 5}}));
    int dels = 0, updates = 0, festival = 0, updated_rest = -1;
    // The handlers write to this iteration's locals by reference, so the bindings must not outlive
    // the loop body they are declared in.
    ScopedBinding del(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_DEL_ITEM, [&] { ++dels; }));
    ScopedBinding upd(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_UPDATE_ITEM, [&](const BsDiscountLimitGood& g) {
      ++updates;
      updated_rest = g.rest_cnt;
    }));
    // Adding up the idx checks the good and the number of events together: one event for bag 2
    // gives 2, and a second would give 4.
    ScopedBinding fes(GlobalEventSystem::Bind(E::FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM,
                                              [&](const BsFestivalGiftBag& b) { festival += b.idx; }));
    Result(Rest(c.act, c.idx, c.rest));
    if (c.act == ID::DISCOUNT_LIMIT_BUY) {
      EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData()), c.want);
    }
    if (c.act == ID::DISCOUNT_TREASURE) {
      EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetDiscountTreasureData()), c.want);
    }
    if (c.act == ID::FESTIVAL_LIMIT_BUY) {
      EXPECT_EQ(Idxs(*data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData()), c.want);
      // Position 2 holds idx 2 here because the goods were sent in the order 1, 2, 3. The bag
      // takes the count from the result, 0 included.
      EXPECT_EQ(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(2)->rest_cnt, c.rest);
      EXPECT_EQ(festival, 2);
    }
    EXPECT_EQ(dels, c.dels);
    EXPECT_EQ(updates, c.updates);
    // Without an update event updated_rest keeps its starting -1, so it is compared in the update
    // case alone.
    if (c.updates) {
      EXPECT_EQ(updated_rest, c.rest);
    }
    if (c.act == ID::DISCOUNT_TREASURE && c.rest > 0) {
      // This at() counts from 0, so 1 is the second good, whose idx is 2.
      EXPECT_EQ(data->Kind<BsDiscountShopKind>().GetDiscountTreasureData()->at(1).rest_cnt, 2);
    }
  }
}

// Each shop has its configuration but no goods list yet, so a result has nothing to change.
TEST_F(BackStageDiscountTest, AResultBeforeAnyDataChangesNothing) {
  for (int act : {ID::DISCOUNT_LIMIT_BUY, ID::DISCOUNT_TREASURE, ID::FESTIVAL_LIMIT_BUY}) {
    OpenShop(act);
    int fired = 0;
    ScopedBinding del(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_DEL_ITEM, [&] { ++fired; }));
    ScopedBinding fes(
        GlobalEventSystem::Bind(E::FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM, [&](const BsFestivalGiftBag&) { ++fired; }));
    // A count of 0 would remove good 1 from a filled limit-buy list and fire the deletion event.
    // Here there is no list, and nothing may fire.
    Result(Rest(act, 1, 0));
    EXPECT_EQ(fired, 0) << act;
  }
  // A result must not create a list either. All three stay absent, not empty.
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData());
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetDiscountTreasureData());
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData());
}

// Follows one number through four states: no data, a configuration without goods, one with three
// goods, and a closed act.
TEST_F(BackStageDiscountTest, TheFestivalBagCountIsAbsentThenEightThenTheConfiguredCountKeptAfterAClear) {
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitItemNum());
  // This configuration has no itemList. The record for good 1 then matches nothing, which leaves a
  // list that is present but empty, and the count falls back to 8.
  OpenShop(ID::FESTIVAL_LIMIT_BUY, "{act_name = 'f', end_time = 4102444800, config = {}}");
  Data(Goods(ID::FESTIVAL_LIMIT_BUY, {{1, 0}}));
  EXPECT_EQ(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitItemNum(), 8);
  ASSERT_TRUE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData());
  EXPECT_TRUE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData()->empty());

  Config(ID::FESTIVAL_LIMIT_BUY, 5, kShopCfg);
  Data(Goods(ID::FESTIVAL_LIMIT_BUY, {{1, 0}}));
  // The count is that of the configured goods, not of the listed bags: the message named one bag,
  // yet the answer is 3.
  EXPECT_EQ(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitItemNum(), 3);
  Entry(OT::DEL_ACT, ID::FESTIVAL_LIMIT_BUY, 5);
  // Closing the act drops the list but leaves the count at its last value, so the two must not be
  // expected to vanish together.
  EXPECT_EQ(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitItemNum(), 3);
  EXPECT_FALSE(data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData());
}

// Compares when each dot is worked out again: the plain shops react to a change of gold, the
// festival waits for a message of its own.
TEST_F(BackStageDiscountTest, PlainDotsFollowGoldAloneWhileTheFestivalDotWaitsForItsNextRecord) {
  // One gold below the price of good 2, so the single gold added later decides the plain dots.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 19);
  OpenAll();
  Data(Goods(ID::DISCOUNT_LIMIT_BUY, {{2, 1}}));
  Data(Goods(ID::DISCOUNT_TREASURE, {{2, 1}}));
  // Bag 1 (10 gold) is bought to its last band's 3; bag 2 (20 gold) once of 3.
  Data(Goods(ID::FESTIVAL_LIMIT_BUY, {{1, 3}, {2, 1}}));
  RemindManager* rm = RemindManager::Instance;
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageActDiscountLimitBuy), 0);
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageActDiscountTreasure), 0);
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageFestivalLimitBuy), 0) << "the affordable bag is at its last band";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 20);  // no server message
  // One step lets the change of gold reach the dots before they are read.
  h.Step();
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageActDiscountLimitBuy), 1);
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageActDiscountTreasure), 1);
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageFestivalLimitBuy), 0) << "not re-run on gold";
  // The rule itself already says yes: bag 2 costs 20, the purse holds 20, and one is bought where
  // the last band allows 3. The stored dot simply hasn't been worked out again.
  EXPECT_TRUE(data->Kind<BsDiscountShopKind>().IsFestivalDiscountLimitNeedRemind());
  // The count is the same 1 as before. The arrival of the record, not a new number, is what makes
  // the dot catch up.
  Result(Rest(ID::FESTIVAL_LIMIT_BUY, 2, 1));
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageFestivalLimitBuy), 1);
  // Three bought reaches the last band's number, so bag 2 stops counting although the gold is
  // still there. Bag 1 is already at its 3.
  Result(Rest(ID::FESTIVAL_LIMIT_BUY, 2, 3));
  EXPECT_EQ(rm->GetRemind(RemindName::BackStageFestivalLimitBuy), 0);
}

// Covers the three ways the page's grid can change: a first fill into an empty grid, a full refill
// after a removal, and a single cell redrawn in place.
TEST_F(BackStageDiscountTest, TheLimitBuyPageFillsOnItsFirstDataRefillsOnARemovalAndRedrawsOneCellOnAnUpdate) {
  OpenShop(ID::DISCOUNT_LIMIT_BUY);
  OpenHub(ID::DISCOUNT_LIMIT_BUY);
  auto* page = dynamic_cast<BackStageDiscountLimitBuyPage*>(Hub()->GetPage(ID::DISCOUNT_LIMIT_BUY));
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetCount(), 0);
  Data(Goods(ID::DISCOUNT_LIMIT_BUY, {{1, 5}, {2, 5}, {3, 5}}));
  h.Step(2);
  ASSERT_EQ(page->GetGrid()->GetCount(), 3) << "a page built before the data fills on its first data event";
  auto* desc = Hub()->GetNode<engine::RichText>("rich_dis_limit_buy_des");
  ASSERT_TRUE(desc);
  std::string shown;
  // Rich text is held as separate segments, so they are joined before the description is compared.
  for (const auto& seg : desc->GetElements()) shown += seg.text;
  EXPECT_EQ(shown, "限时折扣");

  // Keeps the cell pointers to compare after the update. Equal pointers show that the cells were
  // reused, which a refill need not do.
  const std::vector<BaseRender*> before = page->GetGrid()->GetAllItems();
  Result(Rest(ID::DISCOUNT_LIMIT_BUY, 2, 2));
  h.Step(2);
  EXPECT_EQ(page->GetGrid()->GetAllItems(), before);
  // This vector counts from 0, so before[1] shows good 2. Its neighbours keep their count of 5.
  EXPECT_EQ(before[1]->GetDataAs<BsDiscountLimitGood>()->rest_cnt, 2);
  EXPECT_EQ(before[0]->GetDataAs<BsDiscountLimitGood>()->rest_cnt, 5);
  EXPECT_EQ(before[2]->GetDataAs<BsDiscountLimitGood>()->rest_cnt, 5);

  Result(Rest(ID::DISCOUNT_LIMIT_BUY, 1, 0));
  h.Step(2);
  ASSERT_EQ(page->GetGrid()->GetCount(), 2);
  // GetItemAt counts from 1, unlike the vector above. With good 1 gone, the first cell now shows
  // good 2.
  EXPECT_EQ(page->GetGrid()->GetItemAt(1)->GetDataAs<BsDiscountLimitGood>()->idx, 2);
  // A later data record alone does not refill a grid that has goods.
  Data(Goods(ID::DISCOUNT_LIMIT_BUY, {{1, 5}, {2, 5}, {3, 5}}));
  h.Step(2);
  // The grid stays at two cells although the record lists three goods. A data event fills an empty
  // grid, while a removal event refills one that has goods.
  EXPECT_EQ(page->GetGrid()->GetCount(), 2);

  // Tearing the page down must release the grid and stop its timer, so that no later tick works on
  // a grid that is gone.
  page->DeleteMe();
  EXPECT_FALSE(page->GetGrid());
  EXPECT_FALSE(page->IsTimerRunning());
}

// Follows one purchase from the goods cell through the shared quick-buy window to the request,
// then repeats it with the act closed.
TEST_F(BackStageDiscountTest, AGoodsCellOpensTheQuickBuyWithItsEntryWhichBuysThroughTheBackStageRequest) {
  OpenShop(ID::DISCOUNT_LIMIT_BUY);
  // Good 3 alone is listed, so it sits in cell 1. Its idx and its position differ, which lets the
  // request below show which of them is sent.
  Data(Goods(ID::DISCOUNT_LIMIT_BUY, {{3, 2}}));
  OpenHub(ID::DISCOUNT_LIMIT_BUY);
  auto* page = dynamic_cast<BackStageDiscountLimitBuyPage*>(Hub()->GetPage(ID::DISCOUNT_LIMIT_BUY));
  ASSERT_TRUE(page && page->GetGrid() && page->GetGrid()->GetCount() == 1);
  auto* cell = dynamic_cast<BackStageDiscountLimitItemRender*>(page->GetGrid()->GetItemAt(1));
  ASSERT_TRUE(cell);
  Requests();
  // Calls the handler directly. The entry it hands to the window marks the offer as a back-stage
  // one and brings the two left as the limit.
  cell->OnBuy();
  h.Step(3);
  auto* quick = dynamic_cast<ActivityQuickBuyView*>(ViewManager::Instance->GetView(ViewName::QuickBuyTwo));
  ASSERT_TRUE(quick && quick->IsOpen());
  EXPECT_TRUE(quick->IsBackStageOffer());
  EXPECT_EQ(quick->GetRestCount(), 2);
  const nlohmann::json entry = BackStageDiscountLimitItemRender::QuickBuyEntry(
      data->Kind<BsDiscountShopKind>().GetDiscountLimitShopData()->front());
  EXPECT_EQ(entry["idx"], 3);
  EXPECT_EQ(entry["price"], 40);
  EXPECT_EQ(entry["old_price"], 80);
  // The same window can also buy through the operated activities, so the number of those requests
  // is noted first and must not grow.
  const std::size_t operated = h.Sent<CSOperateActivityReq>().size();
  ASSERT_TRUE(h.Click(quick->GetNode("btn_quick_buy")));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSOperateActivityReq>().size(), operated) << "not the operated request";
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].act_id(), ID::DISCOUNT_LIMIT_BUY);
  EXPECT_EQ(sent[0].cmd_id(), 5);
  // The award index is the good's idx, 3, not its cell number, 1.
  EXPECT_EQ(sent[0].award_index(), 3);

  // Once the act has closed, the window sends nothing.
  cell->OnBuy();
  h.Step(3);
  Entry(OT::DEL_ACT, ID::DISCOUNT_LIMIT_BUY, 5);
  h.Step(2);
  // The window may or may not still be open once the act is gone. If it is, its button is pressed
  // as well, and in both cases no request may go out.
  if (quick->IsOpen()) {
    h.Click(quick->GetNode("btn_quick_buy"));
    h.Step(2);
  }
  EXPECT_TRUE(Requests().empty());
}

TEST_F(BackStageDiscountTest, TheTreasurePageListsTheGoodsBuysByIdxAndShortensAfterASellOut) {
  OpenShop(ID::DISCOUNT_TREASURE);
  Data(Goods(ID::DISCOUNT_TREASURE, {{1, 1}, {3, 2}}));
  OpenHub(ID::DISCOUNT_TREASURE);
  auto* page = dynamic_cast<BackStageDiscountTreasurePage*>(Hub()->GetPage(ID::DISCOUNT_TREASURE));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetAllItems().size(), 2u);
  Requests();
  // The second row shows good 3, as good 2 was not sent. The expected award index is therefore 3
  // and not the row number 2.
  auto* second = dynamic_cast<BackStageDiscountTreasureRender*>(page->GetList()->GetAllItems()[1]);
  ASSERT_TRUE(second);
  ASSERT_TRUE(h.Click(second->FindDescendantByName("btn_get_consume")));
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 3);
  // A count of 0 removes good 1 from the treasure list, and the page drops the row, leaving good 3
  // in first place.
  Result(Rest(ID::DISCOUNT_TREASURE, 1, 0));
  h.Step(2);
  ASSERT_EQ(page->GetList()->GetAllItems().size(), 1u);
  EXPECT_EQ(page->GetList()->GetAllItems()[0]->GetDataAs<BsDiscountTreasureGood>()->idx, 3);
}

// Builds the two bag widgets on their own, without the page, and feeds them from the festival
// list.
TEST_F(BackStageDiscountTest, AShorterFestivalBagHidesTheCellsBeyondItsAwardsAndTheBagPictureFollowsItsPosition) {
  OpenShop(ID::FESTIVAL_LIMIT_BUY);
  // Good 2 is sent first, so position 1 is good 2 with two awards and position 2 is good 1 with
  // one.
  Data(Goods(ID::FESTIVAL_LIMIT_BUY, {{2, 0}, {1, 0}}));
  auto item = engine::MakeRef<FestivalDiscountGiftBagItem>();
  item->Build();
  item->SetData(*data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(1));  // two awards
  // Counts the visible cells rather than the existing ones, because cells stay in place and are
  // hidden when a bag has fewer awards.
  auto shown = [&] {
    int n = 0;
    for (const auto& c : item->Cells()) n += c->IsVisible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 2);
  // Reuses the same widget. The second cell, filled by the bag before, has to be hidden or it
  // would go on showing an award this bag lacks.
  item->SetData(*data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(2));  // one award
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(item->Cells()[0]->GetItem()->item_id, 1001);

  auto pic = engine::MakeRef<BackStageFestivalGiftBagRender>();
  pic->Build();
  // The index is set before the data. The bag in position 2 has idx 1, so a picture ending in 2
  // shows that the position picks it.
  pic->SetIndex(2);
  pic->SetData(*data->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(2));
  auto* img = dynamic_cast<engine::ImageView*>(pic->GetChildByName("gift_img"));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->GetPath(), "res/xui/painting/festival_gift_bg2.jpg");
}

}  // namespace
