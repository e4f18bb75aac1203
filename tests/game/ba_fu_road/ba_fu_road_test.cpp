// The overlord road on the in-game client: the five state requests, what each answer stores and
// announces, the two red dots that count, and the window's tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ba_fu_road.pb.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "support/in_game_test.h"

namespace {

class BaFuRoadTest : public InGameTest {
 protected:
  BaFuRoadData& Data() { return *BaFuRoadData::Instance; }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // The road's requests since the start, as (message, field) pairs.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    const std::vector<int> ids = h.SentIds();
    const int shop = ProtocolPool::Instance->Register<CSBaFuFreeShopDataReq>();
    const int bag = ProtocolPool::Instance->Register<CSBaFuGiftBagOpReq>();
    const int explore = ProtocolPool::Instance->Register<CSBaFuExploreDataReq>();
    const int boss = ProtocolPool::Instance->Register<CSBaFuGodEquipBossOpReq>();
    std::size_t b = 0;
    const auto bosses = h.Sent<CSBaFuGodEquipBossOpReq>();
    for (int id : ids) {
      if (id == shop) out.push_back("shop");
      if (id == bag) out.push_back("bag");
      if (id == explore) out.push_back("explore");
      if (id == boss) out.push_back("boss" + std::to_string(b < bosses.size() ? bosses[b++].boss_type() : 0));
    }
    return out;
  }
  static SCBaFuGiftBagDataBack Bags(const std::vector<int>& states) {
    SCBaFuGiftBagDataBack msg;
    int idx = 0;
    for (int s : states) {
      BaFuBagState* e = msg.add_giftbag_state_list();
      e->set_giftbag_idx(++idx);
      e->set_giftbag_state(s);
    }
    return msg;
  }
};

TEST_F(BaFuRoadTest, LoginAndEachDayChangeSendTheFiveRequestsInOrder) {
  const std::vector<std::string> once = {"shop", "bag", "explore", "boss1", "boss2"};
  EXPECT_EQ(Requests(), once);
  const auto bag = h.Sent<CSBaFuGiftBagOpReq>();
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].op_type(), 0);
  EXPECT_EQ(bag[0].giftbag_idx(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Requests(), once);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Requests(), twice);
}

TEST_F(BaFuRoadTest, GiftBagsCountAsAllFetchedWhenNoneIsLeftAndLightTheirDotWhenOneWaits) {
  EXPECT_TRUE(Data().GetIsGetAllReward()) << "no bag yet";
  std::vector<std::string> order;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::BA_FU_GIFT_BAG_DATA_CHANGE, [&] {
    order.push_back(Data().GetBaFuGiftBagData().size() == 3 ? "event after store" : "event before store");
  });
  Push(Bags({2, 1, 0}));
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(order, (std::vector<std::string>{"event after store"}));
  EXPECT_FALSE(Data().GetIsGetAllReward());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuGiftBag), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::BaFuRoadView), 1);
  Push(Bags({2, 2, 2}));
  EXPECT_TRUE(Data().GetIsGetAllReward());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuGiftBag), 0);
  EXPECT_EQ(Data().GetBaFuGiftBagStateByIdx(2), 2);
  EXPECT_FALSE(Data().GetBaFuGiftBagStateByIdx(9));
}

TEST_F(BaFuRoadTest, TheExploreDotNeedsMoreThanTheOneDrawCost) {
  const std::int64_t cost = GetOverlordLotteryConfig().lotteryCost.at(0);
  EXPECT_EQ(cost, 100);
  for (auto [score, dot] : {std::pair<std::int64_t, int>{cost, 0}, {cost + 1, 1}, {0, 0}}) {
    SCBaFuExploreDataBack msg;
    msg.set_now_score(score);
    Push(msg);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuExplore), dot) << score;
  }
  // A draw's result stores the score and re-evaluates the dot too.
  SCBaFuExploreDrawResult draw;
  draw.set_now_score(cost + 50);
  BaFuPoolItem* e = draw.add_draw_result_item_list();
  e->set_reward_pool_idx(4);
  e->set_reward_idx(1);
  Push(draw);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuExplore), 1);
  EXPECT_EQ(Data().GetBaFuExploreLastResultIdx(), 4);
  Push(SCBaFuExploreDrawResult());
  EXPECT_EQ(Data().GetBaFuExploreLastResultIdx(), 0) << "an empty result";
}

TEST_F(BaFuRoadTest, ShownItemsNameTheirPoolsAwardsAndOnesWithoutARowAreLeftOut) {
  SCBaFuExploreDataBack msg;
  for (auto [pool, idx] : {std::pair{1, 2}, {11, 1}, {3, 9}, {10, 3}}) {
    BaFuPoolItem* e = msg.add_show_item_list();
    e->set_reward_pool_idx(pool);
    e->set_reward_idx(idx);
  }
  Push(msg);
  const std::vector<AwardRecord> awards = Data().GetBaFuExploreShowItemList();
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0].id, 1401);
  EXPECT_EQ(awards[1].type, 10);
}

TEST_F(BaFuRoadTest, BossCountersAreKeptPerTypeAndAFreeShopResultForAnUnknownGoodStillAnnounces) {
  SCBaFuGodEquipBossDataBack boss;
  boss.set_boss_type(1);
  boss.set_enter_num(2);
  boss.set_buy_num(1);
  Push(boss);
  boss.set_boss_type(2);
  boss.set_enter_num(5);
  Push(boss);
  ASSERT_TRUE(Data().GetBaFuGodEquipBossDataByType(1));
  EXPECT_EQ(Data().GetBaFuGodEquipBossDataByType(1)->enter_num, 2);
  EXPECT_EQ(Data().GetBaFuGodEquipBossDataByType(2)->enter_num, 5);
  EXPECT_FALSE(Data().GetBaFuGodEquipBossDataByType(3));

  SCBaFuFreeShopDataBack shop;
  shop.set_shop_idx(2);
  BaFuBagState* g = shop.add_giftbag_state_list();
  g->set_giftbag_idx(7);
  Push(shop);
  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::BA_FU_FREE_SHOP_DATA_CHANGE, [&] { ++heard; });
  SCBaFuFreeShopBuyResultBack result;
  result.set_giftbag_idx(99);
  result.set_giftbag_state(2);
  Push(result);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Data().GetBaFuFreeShopStateByIdx(7), 0);
  result.set_giftbag_idx(7);
  Push(result);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(Data().GetBaFuFreeShopStateByIdx(7), 2);
  EXPECT_EQ(Data().GetBaFuFreeShopIdx(), 2);
}

TEST_F(BaFuRoadTest, ASecondControllerLogsItsTextAndTakesTheInstance) {
  engine::logging::Capture cap;
  auto second = std::make_unique<BaFuRoadCtrl>();
  EXPECT_EQ(cap.ErrorsContaining("[BaFuRoadCtrl] Attemp to create a singleton twice !"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("[BaFuRoadData] Attemp to create a singleton twice !"), 1u);
  EXPECT_EQ(BaFuRoadCtrl::Instance, second.get());
}

// ---- the window ----

class BaFuRoadWindowTest : public BaFuRoadTest {
 protected:
  BaFuRoadView* Open() {
    BaFuRoadView* v = BaFuRoadCtrl::Instance->GetView();
    v->Open();
    h.Step(3);
    return v;
  }
  static bool TabShown(BaFuRoadView* v, int tab) {
    TabbarTwo* bar = v->GetTabbar().GetBar();
    TabbarToggle* t = bar ? bar->GetToggleByIndex(v->GetTabbar().PositionOf(tab)) : nullptr;
    return t && t->IsVisible();
  }
  static bool Dot(BaFuRoadView* v, int tab) {
    TabbarTwo* bar = v->GetTabbar().GetBar();
    TabbarToggle* t = bar ? bar->GetToggleByIndex(v->GetTabbar().PositionOf(tab)) : nullptr;
    return t && t->GetRemind();
  }
};

TEST_F(BaFuRoadWindowTest, WithABagLeftItOpensOnTheGiftBagsAndEveryBagFetchedMovesItToTheFreeShopForGood) {
  Push(Bags({2, 1, 0}));
  BaFuRoadView* v = Open();
  ASSERT_TRUE(v->IsLoaded());
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_gift_bag);
  EXPECT_TRUE(TabShown(v, TabIndex::ba_fu_gift_bag));
  ASSERT_TRUE(v->GetPage(TabIndex::ba_fu_gift_bag));
  // The reward panel of the explore tab stays hidden across tab switches.
  v->SelectTabCallback(TabIndex::ba_fu_explore);
  h.Step(3);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_explore);
  engine::Node* reward = v->GetNode("layout_ba_fu_explore_reward");
  ASSERT_TRUE(reward);
  EXPECT_FALSE(reward->IsVisible());
  reward->SetVisible(true);
  v->SelectTabCallback(TabIndex::ba_fu_free_shop);
  h.Step(2);
  v->SelectTabCallback(TabIndex::ba_fu_explore);
  h.Step(2);
  EXPECT_FALSE(reward->IsVisible()) << "hidden again by the switch";

  // A gift-bag answer with every bag fetched while open: the free shop, no gift-bag tab.
  Push(Bags({2, 2, 2}));
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_FALSE(TabShown(v, TabIndex::ba_fu_gift_bag));
  EXPECT_EQ(v->GetDefIndex(), TabIndex::ba_fu_free_shop);

  // A later day with a bag open again: after a release the tab is back, the default stays.
  v->Close();
  v->Release();
  h.Step();
  Push(Bags({2, 0, 2}));
  v = Open();
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_TRUE(TabShown(v, TabIndex::ba_fu_gift_bag));
  v->Close();
}

TEST_F(BaFuRoadWindowTest, BeforeAnyGiftBagAnswerItOpensOnTheFreeShopWithoutTheGiftBagTab) {
  BaFuRoadView* v = Open();
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_FALSE(TabShown(v, TabIndex::ba_fu_gift_bag));
  for (int tab : {TabIndex::ba_fu_free_shop, TabIndex::ba_fu_explore, TabIndex::ba_fu_god_equip_boss})
    EXPECT_TRUE(TabShown(v, tab)) << tab;
  v->Close();
}

TEST_F(BaFuRoadWindowTest, EachTabsDotFollowsItsReminderAndOtherNamesLeaveTheDots) {
  Push(Bags({1}));
  BaFuRoadView* v = Open();
  struct Case {
    std::string_view name;
    int tab;
  };
  for (Case c : {Case{RemindName::BaFuGiftBag, TabIndex::ba_fu_gift_bag},
                 Case{RemindName::BaFuFreeShop, TabIndex::ba_fu_free_shop},
                 Case{RemindName::BaFuExplore, TabIndex::ba_fu_explore},
                 Case{RemindName::BaFuGodEquipBoss, TabIndex::ba_fu_god_equip_boss}}) {
    EXPECT_EQ(BaFuRoadView::TabOfRemind(c.name), c.tab);
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(c.name), 1);
    EXPECT_TRUE(Dot(v, c.tab)) << c.name;
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("DailyCompare"), 0);
    EXPECT_TRUE(Dot(v, c.tab)) << "another name leaves " << c.name;
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(c.name), 0);
    EXPECT_FALSE(Dot(v, c.tab)) << c.name;
  }
  EXPECT_EQ(BaFuRoadView::TabOfRemind("DailyCompare"), 0);
  v->Close();
}

}  // namespace
