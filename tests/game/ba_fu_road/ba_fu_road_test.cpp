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
#include "game/ba_fu_road/page/ba_fu_gift_bag_page.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/login/agent_pay.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/role/try_on_fashion.h"
#include "game/role/wardrobe_show.h"
#include "engine/widgets.h"
#include "support/floated_texts.h"
#include "support/scoped_named_table.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "support/in_game_test.h"
#include "support/pay_checks.h"

namespace {

// Feeds server messages into a logged-in client and reads back what the client stored and sent.
// The window and gift-bag page fixtures further down derive from it, so a change to its helpers
// reaches their tests too.
class BaFuRoadTest : public InGameTest {
 protected:
  BaFuRoadData& Data() { return *BaFuRoadData::Instance; }
  // The step after the push gives the client a turn to handle the message, so a test can check the
  // result on the next line.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // The road's requests since the start, as (message, field) pairs.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    const std::vector<int> ids = h.SentIds();
    // Register serves as a lookup here: the id it gives for a message type is compared with the
    // ids the client sent.
    const int shop = ProtocolPool::Instance->Register<CSBaFuFreeShopDataReq>();
    const int bag = ProtocolPool::Instance->Register<CSBaFuGiftBagOpReq>();
    const int explore = ProtocolPool::Instance->Register<CSBaFuExploreDataReq>();
    const int boss = ProtocolPool::Instance->Register<CSBaFuGodEquipBossOpReq>();
    // SentIds tells only which message went out, not its fields, so the boss types come from a
    // second, typed list. The cursor b pairs the nth boss id with the nth boss message, which
    // needs both lists in sending order. If the typed list ran short, the entry would read "boss0"
    // and fail the comparison instead of reading past the end.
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
  // Builds a gift-bag answer from states alone, numbering the bags from 1: {2, 1, 0} makes bag 1
  // fetched (2), bag 2 waiting to be fetched (1) and bag 3 still to be paid for (0).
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
  // Four message types make five requests, because the boss request goes out once for each of its
  // two types.
  const std::vector<std::string> once = {"shop", "bag", "explore", "boss1", "boss2"};
  EXPECT_EQ(Requests(), once);
  const auto bag = h.Sent<CSBaFuGiftBagOpReq>();
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].op_type(), 0);
  EXPECT_EQ(bag[0].giftbag_idx(), 0);
  // The role info event is fired again by hand after login. The list must stay as it was, so a
  // repeat of this event may not start a second round.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Requests(), once);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // Requests() reads the whole history and consumes nothing, so after the day change the expected
  // list is the login round followed by the same round again.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Requests(), twice);
}

TEST_F(BaFuRoadTest, GiftBagsCountAsAllFetchedWhenNoneIsLeftAndLightTheirDotWhenOneWaits) {
  // An empty bag list counts as everything fetched. The window relies on this to leave the
  // gift-bag tab out before an answer has come.
  EXPECT_TRUE(Data().GetIsGetAllReward()) << "no bag yet";
  std::vector<std::string> order;
  // The listener looks at the stored data from inside the event: it sees three bags only if the
  // answer was stored before the event was fired. Comparing the whole list afterwards also proves
  // that the event fired exactly once.
  auto handle = GlobalEventSystem::Bind(WelfareEventType::BA_FU_GIFT_BAG_DATA_CHANGE, [&] {
    order.push_back(Data().GetBaFuGiftBagData().size() == 3 ? "event after store" : "event before store");
  });
  Push(Bags({2, 1, 0}));
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(order, (std::vector<std::string>{"event after store"}));
  EXPECT_FALSE(Data().GetIsGetAllReward());
  // Bag 2 has state 1, so the gift-bag reminder is 1 and its window group is raised to 1 as well.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuGiftBag), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::BaFuRoadView), 1);
  Push(Bags({2, 2, 2}));
  EXPECT_TRUE(Data().GetIsGetAllReward());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuGiftBag), 0);
  EXPECT_EQ(Data().GetBaFuGiftBagStateByIdx(2), 2);
  // No bag has index 9, and asking for it must give a false result instead of failing.
  EXPECT_FALSE(Data().GetBaFuGiftBagStateByIdx(9));
}

TEST_F(BaFuRoadTest, TheExploreDotNeedsMoreThanTheOneDrawCost) {
  const std::int64_t cost = GetOverlordLotteryConfig().lotteryCost.at(0);
  // Pins the configured price of one draw, so the scores tried below are 100, 101 and 0.
  EXPECT_EQ(cost, 100);
  // The dot is re-evaluated before the explore events fire, so their listeners read it.
  int heard_dot = -1;
  // Both listeners write to heard_dot, whose starting value of -1 matches neither expected dot, so
  // a listener that never ran would be noticed. They capture that local by reference, which is why
  // the handles are kept and unbound before the test ends.
  auto handles = {
      GlobalEventSystem::Bind(WelfareEventType::BA_FU_EXPLORE_DATA_CHANGE,
                              [&] { heard_dot = RemindManager::Instance->GetRemind(RemindName::BaFuExplore); }),
      GlobalEventSystem::Bind(WelfareEventType::BA_FU_EXPLORE_DRAW_RESULT,
                              [&] { heard_dot = RemindManager::Instance->GetRemind(RemindName::BaFuExplore); })};
  // The comparison is strict: a score of 100 equals the cost and leaves the dot at 0, while 101
  // lights it. The last case, 0, turns it off again, so the draw result below starts from an unlit
  // dot.
  for (auto [score, dot] : {std::pair<std::int64_t, int>{cost, 0}, {cost + 1, 1}, {0, 0}}) {
    SCBaFuExploreDataBack msg;
    msg.set_now_score(score);
    Push(msg);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuExplore), dot) << score;
    EXPECT_EQ(heard_dot, dot) << score;
  }
  // A draw's result stores the score and re-evaluates the dot too.
  SCBaFuExploreDrawResult draw;
  // 150 is above the cost of 100, so the draw result has to light the dot that the previous score
  // of 0 left off.
  draw.set_now_score(cost + 50);
  BaFuPoolItem* e = draw.add_draw_result_item_list();
  e->set_reward_pool_idx(4);
  e->set_reward_idx(1);
  Push(draw);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BaFuExplore), 1);
  EXPECT_EQ(heard_dot, 1);
  for (EventHandle handle : handles) GlobalEventSystem::UnBind(handle);
  // The last result index is the pool index of the drawn item, 4, and not its reward index, 1.
  EXPECT_EQ(Data().GetBaFuExploreLastResultIdx(), 4);
  // A result without items resets the index to 0; the 4 from the earlier draw must not linger.
  Push(SCBaFuExploreDrawResult());
  EXPECT_EQ(Data().GetBaFuExploreLastResultIdx(), 0) << "an empty result";
}

TEST_F(BaFuRoadTest, ShownItemsNameTheirPoolsAwardsAndOnesWithoutARowAreLeftOut) {
  SCBaFuExploreDataBack msg;
  // Four pool and reward pairs go in and two awards come out. Pairs that find no row are skipped
  // without leaving a gap, so a position in the result need not match the position in the message.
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
  // The same message object is reused, so buy_num stays 1 for the second type while the type and
  // the entry count change. Type 1 must still report its own 2 entries after type 2 has stored 5.
  boss.set_boss_type(2);
  boss.set_enter_num(5);
  Push(boss);
  // Guards the dereference on the next line: the lookup gives an empty result for a type that has
  // had no answer, as the check on type 3 shows.
  ASSERT_TRUE(Data().GetBaFuGodEquipBossDataByType(1));
  EXPECT_EQ(Data().GetBaFuGodEquipBossDataByType(1)->enter_num, 2);
  EXPECT_EQ(Data().GetBaFuGodEquipBossDataByType(2)->enter_num, 5);
  EXPECT_FALSE(Data().GetBaFuGodEquipBossDataByType(3));

  SCBaFuFreeShopDataBack shop;
  shop.set_shop_idx(2);
  BaFuBagState* g = shop.add_giftbag_state_list();
  // Only the index is set, so the good's state is the protobuf default of 0. That is the value the
  // check after the unknown good expects to find unchanged.
  g->set_giftbag_idx(7);
  Push(shop);
  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::BA_FU_FREE_SHOP_DATA_CHANGE, [&] { ++heard; });
  SCBaFuFreeShopBuyResultBack result;
  // Good 99 is not in the stored shop. The result must change no stored good, yet listeners are
  // still told once.
  result.set_giftbag_idx(99);
  result.set_giftbag_state(2);
  Push(result);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Data().GetBaFuFreeShopStateByIdx(7), 0);
  // Only the index changes, so the state of 2 set earlier now reaches good 7. The shop index of 2
  // from the first answer has to survive both buy results.
  result.set_giftbag_idx(7);
  Push(result);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(Data().GetBaFuFreeShopStateByIdx(7), 2);
  EXPECT_EQ(Data().GetBaFuFreeShopIdx(), 2);
}

TEST_F(BaFuRoadTest, ASecondControllerLogsItsTextAndTakesTheInstance) {
  // The capture has to exist before the second controller is built, since both messages are logged
  // during that construction. The one constructor call logs for the controller and for its data,
  // so building a controller builds its data object too.
  engine::logging::Capture cap;
  auto second = std::make_unique<BaFuRoadCtrl>();
  EXPECT_EQ(cap.ErrorsContaining("[BaFuRoadCtrl] Attemp to create a singleton twice !"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("[BaFuRoadData] Attemp to create a singleton twice !"), 1u);
  EXPECT_EQ(BaFuRoadCtrl::Instance, second.get());
}

// ---- the window ----

class BaFuRoadWindowTest : public BaFuRoadTest {
 protected:
  // Opens the controller's own view and steps three times, so loading is finished before a test
  // reads tabs or pages. Data that should decide the first tab has to be pushed before this call.
  BaFuRoadView* Open() {
    BaFuRoadView* v = BaFuRoadCtrl::Instance->GetView();
    v->Open();
    h.Step(3);
    return v;
  }
  // PositionOf turns a tab index into the button's position in the bar. A missing bar or button
  // counts as not shown, so a false result covers both a hidden tab and an absent one.
  static bool TabShown(BaFuRoadView* v, int tab) {
    TabbarTwo* bar = v->GetTabbar().GetBar();
    TabbarToggle* t = bar ? bar->GetToggleByIndex(v->GetTabbar().PositionOf(tab)) : nullptr;
    return t && t->IsVisible();
  }
  // Uses the same lookup as TabShown, and a missing button reads as no dot. A check that a dot is
  // off therefore says more after the same dot has been seen on.
  static bool Dot(BaFuRoadView* v, int tab) {
    TabbarTwo* bar = v->GetTabbar().GetBar();
    TabbarToggle* t = bar ? bar->GetToggleByIndex(v->GetTabbar().PositionOf(tab)) : nullptr;
    return t && t->GetRemind();
  }
};

TEST_F(BaFuRoadWindowTest, WithABagLeftItOpensOnTheGiftBagsAndEveryBagFetchedMovesItToTheFreeShopForGood) {
  // Pushed before the window opens: bags 2 and 3 are not yet fetched, so the window has a reason
  // to start on the gift bags.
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
  engine::Node* reward = v->GetNode("layout_explore_reward");
  ASSERT_TRUE(reward);
  EXPECT_FALSE(reward->IsVisible());
  // The test shows the panel itself so that the following tab switches have something to hide.
  // Without this line the last check would pass on a panel that had simply stayed hidden.
  reward->SetVisible(true);
  v->SelectTabCallback(TabIndex::ba_fu_free_shop);
  h.Step(2);
  v->SelectTabCallback(TabIndex::ba_fu_explore);
  h.Step(2);
  EXPECT_FALSE(reward->IsVisible()) << "hidden again by the switch";

  // A gift-bag answer with every bag fetched while open: the free shop, no gift-bag tab.
  Push(Bags({2, 2, 2}));
  h.Step(2);
  // The explore tab was showing when the answer came, so the data alone has to move the window; no
  // tab was clicked.
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_FALSE(TabShown(v, TabIndex::ba_fu_gift_bag));
  // The default tab changes along with the shown one. It is what a later opening starts from.
  EXPECT_EQ(v->GetDefIndex(), TabIndex::ba_fu_free_shop);

  // A later day with a bag open again: after a release the tab is back, the default stays.
  v->Close();
  // Closing alone would not show whether the tab bar is built again. After the release the next
  // opening loads the window anew, so the gift-bag tab can return for the bag in state 0, while
  // the changed default still opens the free shop.
  v->Release();
  h.Step();
  Push(Bags({2, 0, 2}));
  v = Open();
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_TRUE(TabShown(v, TabIndex::ba_fu_gift_bag));
  v->Close();
}

TEST_F(BaFuRoadWindowTest, BeforeAnyGiftBagAnswerItOpensOnTheFreeShopWithoutTheGiftBagTab) {
  // Nothing is pushed first. The empty bag list counts as all fetched, so the window takes the
  // same course as when every bag has been collected.
  BaFuRoadView* v = Open();
  EXPECT_EQ(v->GetShowIndex(), TabIndex::ba_fu_free_shop);
  EXPECT_FALSE(TabShown(v, TabIndex::ba_fu_gift_bag));
  for (int tab : {TabIndex::ba_fu_free_shop, TabIndex::ba_fu_explore, TabIndex::ba_fu_god_equip_boss})
    EXPECT_TRUE(TabShown(v, tab)) << tab;
  v->Close();
}

TEST_F(BaFuRoadWindowTest, EachTabsDotFollowsItsReminderAndOtherNamesLeaveTheDots) {
  // One waiting bag keeps the gift-bag tab in the bar, so its dot can be tested like the others.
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
    // The reminder event is fired directly with a chosen value, so the dot can be tested without
    // data that would raise the reminder.
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(c.name), 1);
    EXPECT_TRUE(Dot(v, c.tab)) << c.name;
    // The foreign name carries the value 0 on purpose: a handler that ignored the name would
    // switch the lit dot off here.
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("DailyCompare"), 0);
    EXPECT_TRUE(Dot(v, c.tab)) << "another name leaves " << c.name;
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(c.name), 0);
    EXPECT_FALSE(Dot(v, c.tab)) << c.name;
  }
  // A name that belongs to no tab of this window maps to 0.
  EXPECT_EQ(BaFuRoadView::TabOfRemind("DailyCompare"), 0);
  v->Close();
}

// ---- the gift-bag page ----

class BaFuGiftBagPageTest : public BaFuRoadWindowTest {
 protected:
  // The result is null when the page has not been built or is of another type, so tests assert it
  // before use.
  BaFuGiftBagPage* Page(BaFuRoadView* v) {
    return dynamic_cast<BaFuGiftBagPage*>(v->GetPage(TabIndex::ba_fu_gift_bag));
  }
  // A node that cannot be found counts as not shown.
  static bool Shown(BaFuRoadView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
};

TEST_F(BaFuGiftBagPageTest, ThePagePicksTheFirstBagNotYetFetchedInTableOrder) {
  struct Case {
    std::vector<int> states;
    int pick;
  };
  // The pick is a position counted from 1, with 0 for nothing left to pick. Both states below 2
  // qualify and table order decides: {2, 1, 0} gives 2, {2, 2, 0} gives 3, and {1, 2, 2} gives 1.
  for (const Case& c :
       {Case{{0, 0, 0}, 1}, Case{{2, 1, 0}, 2}, Case{{2, 2, 0}, 3}, Case{{2, 2, 2}, 0}, Case{{1, 2, 2}, 1}}) {
    std::vector<BaFuGiftBagItem> items;
    // The rows stay empty because the states alone decide the pick.
    for (int s : c.states) items.push_back({OverlordGiftRow{}, s});
    EXPECT_EQ(BaFuGiftBagPage::FirstToPick(items), c.pick) << ::testing::PrintToString(c.states);
  }
  Push(Bags({2, 1, 0}));
  BaFuRoadView* v = Open();
  BaFuGiftBagPage* page = Page(v);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetPicked());
  EXPECT_EQ(page->GetPicked()->row.idx, 2);
  // The list's selection also counts from 1, so it agrees with the row index of the picked bag.
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 2);
  v->Close();
}

TEST_F(BaFuGiftBagPageTest, EachStateShowsItsButtonAndAFetchedBagIsGreyedWithItsMark) {
  Push(Bags({2, 1, 0}));
  BaFuRoadView* v = Open();
  BaFuGiftBagPage* page = Page(v);
  ASSERT_TRUE(page && page->GetList());
  struct Case {
    int position;
    bool charge, get;
  };
  // The positions follow the pushed states: bag 1 is fetched and offers no button, bag 2 waits and
  // offers the fetch button, and bag 3 is unpaid and offers the charge button.
  for (Case c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}}) {
    page->GetList()->SelectIndex(c.position);
    EXPECT_EQ(Shown(v, "btn_charge"), c.charge) << c.position;
    EXPECT_EQ(Shown(v, "btn_get_award"), c.get) << c.position;
    ASSERT_TRUE(page->GetPriceBar());
    // The configuration is indexed from 0 and the list from 1, hence the subtraction: position 3
    // reads the price in element 2.
    EXPECT_EQ(page->GetPriceBar()->GetNumber(), GetOverlordGiftConfig()[static_cast<std::size_t>(c.position - 1)].rmb);
  }
  BaseRender* fetched = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(fetched);
  engine::Node* mark = fetched->FindDescendantByName("img_get");
  engine::Node* dot = fetched->FindDescendantByName("img_remind");
  ASSERT_TRUE(mark && dot);
  EXPECT_TRUE(mark->IsVisible());
  EXPECT_FALSE(dot->IsVisible());
  auto* icon = dynamic_cast<engine::ImageView*>(fetched->FindDescendantByName("icon"));
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsGrey());
  // Bag 2 is in state 1, so its cell carries the dot that the fetched bag's cell must not show.
  engine::Node* waiting_dot = page->GetList()->GetItemAt(2)->FindDescendantByName("img_remind");
  EXPECT_TRUE(waiting_dot && waiting_dot->IsVisible());

  // Fetching asks for the picked bag; the answer moves the pick on.
  page->GetList()->SelectIndex(2);
  ASSERT_TRUE(h.Click(v->GetNode("btn_get_award")));
  // The login round already sent one gift-bag request, so this check alone proves little. The last
  // request is the one that counts: op type 1 with bag 2, where the login request had op type 0
  // and index 0.
  ASSERT_FALSE(h.Sent<CSBaFuGiftBagOpReq>().empty());
  EXPECT_EQ(h.Sent<CSBaFuGiftBagOpReq>().back().op_type(), 1);
  EXPECT_EQ(h.Sent<CSBaFuGiftBagOpReq>().back().giftbag_idx(), 2);
  Push(Bags({2, 2, 0}));
  ASSERT_TRUE(page->GetPicked());
  // With bag 2 now fetched, the first bag still open is 3. The selection must move without a
  // click.
  EXPECT_EQ(page->GetPicked()->row.idx, 3);
  v->Close();
}

TEST_F(BaFuGiftBagPageTest, PreviewsTryTheLookOnBySexLowerAMountAndReuseOneTitleSprite) {
  ScopedNamedTable titles("HeadTitleConfig");
  // The title row is in place before the window opens, because bag 1 is picked at once and its
  // preview looks up the effect.
  titles.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([{"id": 1, "effectId": 53}])")));
  Push(Bags({0, 0, 0}));
  BaFuRoadView* v = Open();
  BaFuGiftBagPage* page = Page(v);
  ASSERT_TRUE(page && page->GetDisplay());
  RoleDisplay* display = page->GetDisplay();

  // Bag 1 previews a title: one sprite over the model, the model left as it is.
  const int body = display->GetModelId();
  ASSERT_TRUE(page->GetTitleEffect());
  engine::AnimSprite* sprite = page->GetTitleEffect();
  EXPECT_TRUE(sprite->IsVisible());
  EXPECT_EQ(display->GetModelId(), body);

  // Bag 2 tries clothes on, by the role's sex; the title hides.
  std::vector<int> bodies;
  // The sex is set before the bag is selected, since the clothes model is looked up by it.
  for (int sex : {0, 1}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, sex);
    page->GetList()->SelectIndex(2);
    bodies.push_back(display->GetModelId());
    EXPECT_FALSE(sprite->IsVisible()) << sex;
    EXPECT_EQ(display->GetPosition().y, display->GetOrigin().y) << sex;
  }
  EXPECT_EQ(bodies[0], *WardrobeShowModelForRole(FASHION_TYPE::Clothes, 1, 0));
  EXPECT_EQ(bodies[1], *WardrobeShowModelForRole(FASHION_TYPE::Clothes, 1, 1));
  // If the wardrobe gave both sexes the same model, a page that ignored the sex would pass the two
  // checks above; this one rules that out.
  EXPECT_NE(bodies[0], bodies[1]);

  // Bag 3 a mount: lower down.
  page->GetList()->SelectIndex(3);
  EXPECT_EQ(display->GetParts().mount, *WardrobeShowModel(FASHION_TYPE::Mount, 1));
  // The mount preview sits kTryOnMountDrop below the display's origin. The offset is measured from
  // the origin, so repeated selections must not add up.
  EXPECT_DOUBLE_EQ(display->GetPosition().y, display->GetOrigin().y - kTryOnMountDrop);

  // Back to the title: the same sprite shows again, the display back at its origin.
  page->GetList()->SelectIndex(1);
  // Comparing the pointers shows that the sprite was hidden and shown again, not replaced by a
  // second one.
  EXPECT_EQ(page->GetTitleEffect(), sprite);
  EXPECT_TRUE(sprite->IsVisible());
  EXPECT_DOUBLE_EQ(display->GetPosition().y, display->GetOrigin().y);
  v->Close();
}

TEST_F(BaFuGiftBagPageTest, PayingPaysThePickedBagsPriceAndFloatsTheFailureWithoutTheServerId) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // Bag 1 is fetched, so bag 2 is picked. The price paid must therefore come from the picked row
  // and not from the first row of the table.
  Push(Bags({2, 0, 0}));
  BaFuRoadView* v = Open();
  BaFuGiftBagPage* page = Page(v);
  ASSERT_TRUE(page && page->GetPicked());
  // The first action pays through a real click on the button, while the second calls the page's
  // handler directly. The price is read before either action runs.
  test_support::ExpectPaysThenRefusesWithoutServer(
      h, page->GetPicked()->row.rmb, [&] { ASSERT_TRUE(h.Click(v->GetNode("btn_charge"))); },
      [&] { page->ClickCharge(); });
  v->Close();
}

}  // namespace
