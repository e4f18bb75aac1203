// The boss-coin shop: the goods list made from shop 3's answer, the reminders and the quick
// card, and the window's tabs, hints, refresh time, earnings and purchase.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "combine_server.pb.h"
#include "config/config_manager.h"
#include "config/server_tables.h"
#include "engine/anim_sprite.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/combine_server/combine_server_data.h"
#include "game/equip/equip_event_type.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/mohunmibao_event.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/mohunmibao/mo_hun_mi_bao_view.h"
#include "game/other/other_data.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Shop 3 of the shipped tables: grids 1-4 from library 1, 5-8 from 2, 9-14 from 3. Library 1:
// 2073 (type 3, 100 of coin 1, 3 places), 2074 (type 3, 200, 2), 1021 (type 2, 300, 1), 2075
// (type 4, 500 of coin 2, 1); library 2: 2080 (type 3), 2349 (type 4, no places), 1015 (type 2),
// 2281 (type 3, not reminded); library 3: 2352 and 2353 (type 4), 2103 and 2102 (type 3).
// The server's slots start at kSlot + 1, apart from the grid numbers, so a buy that named the grid
// position would show.
constexpr int kSlot = 40;

// Each pair is the entry's index within its grid's library and the number already bought. The
// position in the list decides the grid, so the same index means different goods at different
// positions.
SCcommonShopData Shop(const std::vector<std::pair<int, int>>& entries, int shop_id = 3) {
  SCcommonShopData msg;
  CommonShopData* d = msg.mutable_shopdata();
  d->set_shopid(shop_id);
  d->set_shopsubidx(1);
  for (const auto& [idx, bought] : entries) {
    CommonShopItem* i = d->add_itemlist();
    i->set_shopidx(idx);
    i->set_mybuynum(bought);
    // The size is read after the entry was added, so the first slot is 41, the second 42 and so
    // on.
    i->set_index(kSlot + d->itemlist_size());
  }
  return msg;
}

// The indices run 1, 2, 3, 4 and start over. Entry 5 therefore takes index 1 of library 2, which
// is 2080, and entry 9 takes index 1 of library 3, which is 2352. Nothing is bought yet.
std::vector<std::pair<int, int>> Fourteen() {
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < 14; ++i) e.push_back({i % 4 + 1, 0});
  return e;
}

// Builds a good without the server or the tables, for tests that call the reminder and hint rules
// directly. Only the fields set here matter to them; places is the purchase limit, so 0 means
// nothing can be bought.
MoHunMiBaoGood Good(int type, int places, int need_show = 1, int price = 10) {
  MoHunMiBaoGood g;
  g.cfg.addItem.id = 2073;
  g.cfg.itemType = type;
  g.cfg.buyNumLimit = places;
  g.cfg.needShow = need_show;
  g.cfg.delItem = {46, price};
  return g;
}

class MoHunMiBaoShopTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal assertion in the base set-up only leaves that function, so it has to be checked
    // before the game objects are used.
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 5;
    bind_ = ScopedBinding(
        GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [this](int v) { fired_.push_back(v); }));
  }
  // Delivers the shop answer and runs two steps, so the list, the events and an open window have
  // caught up when the test reads them.
  void Push(const SCcommonShopData& msg) {
    h.Push(msg);
    h.Step(2);
  }
  void Attr(int key, std::int64_t value) {
    SCMainRoleAttrChange change;
    auto* a = change.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(change);
    h.Step();
  }
  MoHunMiBaoCtrl& ctrl() { return *MoHunMiBaoCtrl::Instance; }
  // The check is not fatal and the pointer may come back null, so callers assert on it before
  // going on. Without a tab the window is opened with no index at all.
  MoHunMiBaoView* Open(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::MoHunMiBaoView, tab);
    h.Step(2);
    MoHunMiBaoView* v = ctrl().GetView();
    EXPECT_TRUE(v && v->IsOpen());
    return v;
  }
  // Turns the server slots back into places 1 to 14 by taking off kSlot, so a test can name the
  // goods shown by their position in the server's answer.
  std::vector<int> GoodIds(MoHunMiBaoView* v) {
    std::vector<int> ids;
    for (const std::any& a : v->GetGoodsGrid()->GetDataList())
      ids.push_back(std::any_cast<MoHunMiBaoGood>(a).userdata.index - kSlot);
    return ids;
  }
  std::vector<int> fired_;
  // Declared after fired_ and so destroyed first, which means the callback can't write to a vector
  // that is gone.
  ScopedBinding bind_;
};

TEST_F(MoHunMiBaoShopTest, TheWornListAndTheFirstLevelChangeOfAnUnlockedShopAskForItsData) {
  bool locked = true;
  // The check holds a reference to the local flag, so changing the flag later unlocks the shop
  // without registering again.
  ViewManager::Instance->RegisterCheckFunOpen([&locked](std::string_view view, std::optional<int>) {
    ViewManager::FunOpenAnswer a;
    a.ok = !(locked && view == ViewName::MoHunMiBaoView);
    return a;
  });
  // Counts both requests that must go out together. Refreshes of other shops are left out, and as
  // the sent list only grows, results are compared with an earlier count.
  auto asked = [this] {
    std::size_t shop3 = 0;
    for (const CSShopCommonRefresh& r : h.Sent<CSShopCommonRefresh>())
      if (r.shopid() == 3) ++shop3;
    return std::pair{shop3, h.Sent<CSGetDaliyAwardAttrReq>().size()};
  };
  auto worn = [this](bool full) {
    EquipChange c;
    c.full_list = full;
    GlobalEventSystem::Fire(EquipEventType::DATA_CHANGE, c);
    h.Step();
  };
  // Locked: the worn list asks nothing and forgets an earlier request.
  auto before = asked();
  worn(true);
  Attr(OBJ_ATTR::CREATURE_LEVEL, 261);
  // The level change after the locked worn list asks nothing either, so being locked holds back
  // both triggers.
  EXPECT_EQ(asked(), before);
  // Unlocked: the first level change asks once, later ones do not.
  locked = false;
  Attr(OBJ_ATTR::CREATURE_LEVEL, 262);
  EXPECT_EQ(asked(), (std::pair{before.first + 1, before.second + 1}));
  Attr(OBJ_ATTR::CREATURE_LEVEL, 263);
  EXPECT_EQ(asked(), (std::pair{before.first + 1, before.second + 1}));
  // One slot's change asks nothing; the whole worn list asks again.
  worn(false);
  EXPECT_EQ(asked(), (std::pair{before.first + 1, before.second + 1}));
  worn(true);
  // Two more than at the start: one from the first level change after unlocking and one from this
  // full worn list.
  EXPECT_EQ(asked(), (std::pair{before.first + 2, before.second + 2}));
  // On a cross server nothing is asked.
  Globals().IS_ON_CROSSSERVER = true;
  worn(true);
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_EQ(asked(), (std::pair{before.first + 2, before.second + 2}));
}

TEST_F(MoHunMiBaoShopTest, FourteenEntriesGiveTwelveGoodsAndAnotherShopChangesNothing) {
  Push(Shop(Fourteen()));
  ASSERT_EQ(ctrl().GetShowShopList().size(), 12u);
  EXPECT_EQ(ctrl().GetShowShopList()[0].cfg.addItem.id, 2073);
  EXPECT_EQ(ctrl().GetShowShopList()[8].cfg.addItem.id, 2352);
  // The single value shows that one answer raises the event once, with 1 as its argument.
  EXPECT_EQ(fired_, std::vector<int>{1});
  Push(Shop({{1, 0}}, 5));
  EXPECT_EQ(ctrl().GetShowShopList().size(), 12u);
  EXPECT_EQ(fired_, std::vector<int>{1});
  // A grid whose library lacks the index is skipped and the later goods move forward.
  Push(Shop({{1, 0}, {9, 0}, {3, 0}}));
  ASSERT_EQ(ctrl().GetShowShopList().size(), 2u);
  EXPECT_EQ(ctrl().GetShowShopList()[1].cfg.addItem.id, 1021);
  EXPECT_EQ(ctrl().GetShowShopList()[1].userdata.index, kSlot + 3) << "a buy names the server's slot";
  // A negative slot names nothing a buy could reach: that good is left out.
  SCcommonShopData bad = Shop({{1, 0}, {2, 0}});
  bad.mutable_shopdata()->mutable_itemlist(0)->set_index(-1);
  Push(bad);
  // Only the entry with slot -1 is dropped, so 2074 from grid 2 becomes the first good.
  ASSERT_EQ(ctrl().GetShowShopList().size(), 1u);
  EXPECT_EQ(ctrl().GetShowShopList()[0].cfg.addItem.id, 2074);
}

// A good whose item the tables lack keeps its place: its cell stays empty and the later goods
// stay on their tabs.
TEST_F(MoHunMiBaoShopTest, AGoodOfAnUnknownItemKeepsItsPlace) {
  const std::string path = "scripts/config/server/config/" + std::string(MoHunMiBaoCtrl::kGoodsLib);
  TablePtr shipped = GetServerRecord(MoHunMiBaoCtrl::kGoodsLib);
  ASSERT_TRUE(shipped);
  // The shipped table is shared and read-only, so the change is made on a copy that takes its
  // place in the config manager.
  nlohmann::json lib = *shipped;
  lib["lib"][0][1]["addItem"]["id"] = 999999;  // library 1, entry 2
  ConfigManager::Instance->Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::array({lib})));
  // Dropping the changed table in a destructor also works when a fatal assertion leaves the test
  // early, so later tests don't see item 999999.
  struct Restore {
    std::string path;
    ~Restore() { ConfigManager::Instance->Drop(path); }
  } restore{path};
  std::vector<std::pair<int, int>> e = Fourteen();
  e[1].first = 2;
  Push(Shop(e));
  ASSERT_EQ(ctrl().GetShowShopList().size(), 12u);
  EXPECT_EQ(ctrl().GetShowShopList()[1].cfg.addItem.id, 999999);
  EXPECT_EQ(ctrl().GetShowShopList()[4].cfg.addItem.id, 2080) << "place 5 opens the second tab";
  MoHunMiBaoView* v = Open(1);
  ASSERT_TRUE(v && v->GetGoodsGrid());
  EXPECT_EQ(GoodIds(v), (std::vector<int>{1, 2, 3, 4}));
  // Grid cells count from 1, whereas the list above counts from 0: name(2) belongs to the good at
  // index 1.
  auto name = [&](int at) {
    auto* t = dynamic_cast<engine::Text*>(v->GetGoodsGrid()->GetItemAt(at)->FindDescendantByName("lbl_item_name"));
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(name(2), "") << "no item config: the cell draws nothing";
  EXPECT_NE(name(3), "");
  v->Close();
  h.Step(2);
  v = Open(2);
  // Had the unknown item been left out, the second tab would have started at place 6.
  EXPECT_EQ(GoodIds(v), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(MoHunMiBaoShopTest, TheFirstServerDayRemindsOnlyTheFirstEightGoods) {
  // Every good but the ninth (2352, type 4) is bought out.
  std::vector<std::pair<int, int>> e;
  // 99 bought is beyond any limit here, so resetting one count leaves exactly that good to remind
  // of.
  for (int i = 0; i < 12; ++i) e.push_back({i % 4 + 1, 99});
  e[8].second = 0;
  OtherData::Instance->open_server_day = 1;
  Push(Shop(e));
  EXPECT_EQ(ctrl().MoHunMiBaoRemind[1], 0);
  EXPECT_FALSE(ctrl().curShowItem);
  OtherData::Instance->open_server_day = 2;
  // The same answer is pushed again so that the reminder is worked out anew with the second day.
  Push(Shop(e));
  EXPECT_EQ(ctrl().MoHunMiBaoRemind[1], 1);
  // This is the place in the list, not the server's slot, which would be 49.
  EXPECT_EQ(ctrl().curShowItemIndex, 9);
}

TEST_F(MoHunMiBaoShopTest, TheCurrentGoodIsTheFirstRemindedOfTheBestKindAndIsClearedWhenNoneIs) {
  // Numbers the goods from 1, as the list is set by hand and no server answer gives them a slot.
  auto list = [](std::vector<MoHunMiBaoGood> goods) {
    for (std::size_t i = 0; i < goods.size(); ++i) goods[i].userdata.index = static_cast<int>(i) + 1;
    return goods;
  };
  // Places 2 (type 3) and 5 (type 4): the type-4 good.
  ctrl().showShopList = list({Good(3, 0), Good(3, 1), Good(2, 0), Good(3, 0), Good(4, 1)});
  ctrl().CheckItemsRemind();
  // Place 2 can be bought too and comes earlier, but type 4 ranks above type 3, so the kind
  // decides before the position does.
  EXPECT_EQ(ctrl().curShowItemIndex, 5);
  EXPECT_EQ(ctrl().MoHunMiBaoRemind[1], 1);
  EXPECT_EQ(ctrl().MoHunMiBaoRemind[2], 1);
  // needShow other than 1 is never reminded; nothing left to remind clears the current good.
  ctrl().showShopList = list({Good(3, 1, 0), Good(4, 1, 2), Good(4, 0)});
  ctrl().CheckItemsRemind();
  EXPECT_FALSE(ctrl().curShowItem);
  EXPECT_FALSE(ctrl().curShowItemIndex);
  EXPECT_EQ(ctrl().MoHunMiBaoRemind[1] + ctrl().MoHunMiBaoRemind[2] + ctrl().MoHunMiBaoRemind[3], 0);
}

TEST_F(MoHunMiBaoShopTest, SimpleModeRaisesNeitherBubbleNorCardAndAnOpenShopFiresTheBubbleOnly) {
  // In this mode the answer is still taken in, but neither the event nor the quick card may follow
  // from it.
  MainuiCtrl::Instance->SetSimpleModel(true);
  Push(Shop(Fourteen()));
  EXPECT_TRUE(fired_.empty());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::KeyMoHunMiBaoView));
  MainuiCtrl::Instance->SetSimpleModel(false);
  MoHunMiBaoView* v = Open();
  ASSERT_TRUE(v);
  // Forgets what was recorded up to here, so the next check sees only what the answer raises while
  // the window is open.
  fired_.clear();
  Push(Shop(Fourteen()));
  EXPECT_EQ(fired_, std::vector<int>{1});
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::KeyMoHunMiBaoView));
  v->Close();
  h.Step(2);
  Push(Shop(Fourteen()));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::KeyMoHunMiBaoView)) << "a closed shop offers the card";
}

TEST_F(MoHunMiBaoShopTest, TheWindowRerendersFromTheRebuiltListAndIndexThreeShowsGoodsNineToTwelve) {
  MoHunMiBaoView* v = Open();
  ASSERT_TRUE(v && v->GetGoodsGrid());
  EXPECT_EQ(v->GetGoodsGrid()->GetCount(), 0) << "before the first answer";
  // The window is already open when the answer comes, so the four goods show that it redraws
  // without being opened again.
  Push(Shop(Fourteen()));
  EXPECT_EQ(GoodIds(v), (std::vector<int>{1, 2, 3, 4}));
  v->Close();
  h.Step(2);
  v = Open(3);
  // The opening index is multiplied by ten for the tab: 3 becomes 30, and the fallback to the
  // first tab gives 10.
  EXPECT_EQ(v->GetCurIndex(), 30);
  EXPECT_EQ(GoodIds(v), (std::vector<int>{9, 10, 11, 12}));
  v->Close();
  h.Step(2);
  v = Open(7);
  EXPECT_EQ(v->GetCurIndex(), 10) << "an index outside 1-3 opens the first tab";
}

TEST(MoHunMiBaoHints, TheBuyHintSitsOverTheFirstAffordableGoodWithPlacesLeft) {
  // The second good is the cheapest but has no places left. With 100 in hand the third is the
  // first to qualify, and with 50 only the fourth does. With 10 only the sold-out one is
  // affordable, so there is no hint.
  std::vector<MoHunMiBaoGood> goods = {Good(3, 1, 1, 500), Good(3, 0, 1, 10), Good(3, 1, 1, 100), Good(3, 1, 1, 50)};
  EXPECT_EQ(MoHunMiBaoView::BuyHintX(goods, 100), 565);
  // The positions lie 240 apart per column: 85 for the first good, 565 for the third (85 + 2 *
  // 240) and 805 for the fourth.
  EXPECT_EQ(MoHunMiBaoView::BuyHintX(goods, 50), 805);
  EXPECT_FALSE(MoHunMiBaoView::BuyHintX(goods, 10));
  // The hint is meant for levels 300 to 350, with both ends included.
  EXPECT_FALSE(MoHunMiBaoView::HintLevel(299));
  EXPECT_TRUE(MoHunMiBaoView::HintLevel(300));
  EXPECT_TRUE(MoHunMiBaoView::HintLevel(350));
  EXPECT_FALSE(MoHunMiBaoView::HintLevel(351));
}

TEST_F(MoHunMiBaoShopTest, ALevelThreeHundredRoleSeesTheBuyHintAt565AndLevel351None) {
  Push(Shop(Fourteen()));
  Attr(OBJ_ATTR::CREATURE_LEVEL, 300);
  Attr(OBJ_ATTR::BOSSCOIN1, 300);  // covers 2073 (100) first
  MoHunMiBaoView* v = Open();
  ASSERT_TRUE(v);
  engine::Node* hint = v->GetNode("layout_btn_tips");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->IsVisible());
  EXPECT_EQ(hint->GetPosition().x, 85);
  v->Close();
  h.Step(2);
  // Only the third good's 300 is covered once the first two are bought out.
  std::vector<std::pair<int, int>> e = Fourteen();
  // The limits are 3 for 2073 and 2 for 2074, so these counts use both up. The third good costs
  // 300, exactly what the role holds.
  e[0].second = 3;
  e[1].second = 2;
  Push(Shop(e));
  v = Open();
  // The node found at the first opening is read again, so the test relies on the window keeping
  // its nodes while closed.
  EXPECT_TRUE(hint->IsVisible());
  EXPECT_EQ(hint->GetPosition().x, 565);
  v->Close();
  h.Step(2);
  Attr(OBJ_ATTR::CREATURE_LEVEL, 351);
  v = Open();
  EXPECT_FALSE(v->GetNode("layout_btn_tips")->IsVisible());
  EXPECT_FALSE(v->GetNode("layout_tips")->IsVisible());
}

TEST(MoHunMiBaoRefresh, TheNextRefreshIsOneMinutePastTheNextHour) {
  auto local = [](int hour, int minute) {
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 0;
    tm.tm_mday = 10;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // -1 lets mktime work out daylight saving itself, so the hour stays the one asked for in
    // whatever time zone the test runs.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
  };
  EXPECT_EQ(MoHunMiBaoView::RefreshText(local(14, 30)), "下次刷新时间：15:01");
  // Past 23 the hour wraps to 0, and it is written without a leading zero while the minute keeps
  // two digits.
  EXPECT_EQ(MoHunMiBaoView::RefreshText(local(23, 30)), "下次刷新时间：0:01");
}

TEST(MoHunMiBaoEarnings, ACapOfZeroOrLessIsAnEmptyBar) {
  EXPECT_EQ(MoHunMiBaoView::EarnPercent(50, 200), 25);
  // A cap of 0 has to be caught before dividing, and a negative cap must not give a negative bar.
  EXPECT_EQ(MoHunMiBaoView::EarnPercent(50, 0), 0);
  EXPECT_EQ(MoHunMiBaoView::EarnPercent(50, -3), 0);
}

TEST_F(MoHunMiBaoShopTest, BuySendsTheServersSlotAndAGoodWithoutPlacesIsExchangedAndDisabled) {
  Push(Shop(Fourteen()));
  MoHunMiBaoView* v = Open(2);
  ASSERT_TRUE(v && v->GetGoodsGrid()->GetCount() == 4);
  // Place 6 is 2349 with no purchases allowed.
  BaseRender* none = v->GetGoodsGrid()->GetItemAt(2);
  auto* none_btn = dynamic_cast<engine::Button*>(none->FindDescendantByName("btn_buy"));
  ASSERT_NE(none_btn, nullptr);
  EXPECT_EQ(none_btn->GetTitleText(), "已兑换");
  EXPECT_FALSE(none_btn->IsEnabled());
  BaseRender* first = v->GetGoodsGrid()->GetItemAt(1);
  ASSERT_TRUE(h.Click(first->FindDescendantByName("btn_buy")));
  h.Step();
  const auto sent = h.Sent<CSShopCommonBuy>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].shopid(), 3);
  EXPECT_EQ(sent[0].shopidx(), kSlot + 5) << "the server's slot, not the grid position";
  EXPECT_EQ(sent[0].num(), 1);
}

TEST_F(MoHunMiBaoShopTest, OnlyAGoodBetterThanTheWornPieceGlowsAndEveryNameIsOutlined) {
  Push(Shop(Fourteen()));
  MoHunMiBaoView* v = Open(1);
  ASSERT_TRUE(v && v->GetGoodsGrid()->GetCount() == 4);
  auto glow = [&](int at) {
    return dynamic_cast<engine::AnimSprite*>(v->GetGoodsGrid()->GetItemAt(at)->FindDescendantByName("buy_effect"));
  };
  // Place 3 is the ring 1021, which beats the empty ring slot; place 1 is a stone.
  ASSERT_NE(glow(3), nullptr);
  EXPECT_TRUE(glow(3)->IsVisible());
  EXPECT_DOUBLE_EQ(glow(3)->GetScaleX(), 0.89);
  EXPECT_DOUBLE_EQ(glow(3)->GetScaleY(), 0.92);
  EXPECT_EQ(glow(3)->GetParent(), v->GetGoodsGrid()->GetItemAt(3)->FindDescendantByName("btn_buy"));
  ASSERT_NE(glow(1), nullptr);
  EXPECT_FALSE(glow(1)->IsVisible());
  for (int at = 1; at <= 4; ++at) {
    auto* name = dynamic_cast<engine::Text*>(v->GetGoodsGrid()->GetItemAt(at)->FindDescendantByName("lbl_item_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->HasOutline()) << name->GetString();
  }
}

TEST_F(MoHunMiBaoShopTest, TheBossPanelListsTheBossesOpenByTodaysDay) {
  // The second argument is the day: one boss is open on day 4 and a second joins on day 5. A first
  // argument with no bosses gives an empty list.
  EXPECT_EQ(MoHunMiBaoView::BossesOf(2, 4).size(), 1u);
  EXPECT_EQ(MoHunMiBaoView::BossesOf(2, 5).size(), 2u);
  EXPECT_TRUE(MoHunMiBaoView::BossesOf(9, 5).empty());
}

// Goods are priced in every coin, so every coin's panel names bosses that give it and says so.
TEST_F(MoHunMiBaoShopTest, EveryCoinsPanelListsItsBossesAndItsTip) {
  const char* coin_names[] = {"血魔值", "真魔值", "幻魔值", "玄魔值"};
  // Set before the window opens, as the bosses listed depend on the day; on day 9 every coin has
  // two.
  OtherData::Instance->open_server_day = 9;
  Push(Shop(Fourteen()));
  MoHunMiBaoView* v = Open(1);
  ASSERT_TRUE(v && v->GetBossGrid());
  for (int coin = 1; coin <= 4; ++coin) {
    ASSERT_TRUE(h.Click(v->GetNode("btn_add_" + std::to_string(coin))));
    h.Step();
    EXPECT_TRUE(v->GetNode("layout_boss_tips")->IsVisible());
    EXPECT_EQ(v->GetBossGrid()->GetCount(), 2) << "coin " << coin;
    const std::string tip = test_support::RichPlain(v->GetNode<engine::RichText>("boss_desc"));
    // The full tip is put in the failure message because its wording differs per coin and only the
    // coin's name is looked for.
    EXPECT_NE(tip.find(coin_names[coin - 1]), std::string::npos) << "coin " << coin << ": " << tip;
    v->GetNode("layout_boss_tips")->SetVisible(false);  // as a tap beside the panel does
  }
}

// The coin panel dims the shop behind it; a boss's underlined link teleports and closes the shop.
TEST_F(MoHunMiBaoShopTest, TheCoinPanelDimsTheShopAndABossLinkTeleportsAndClosesIt) {
  Push(Shop(Fourteen()));
  MoHunMiBaoView* v = Open(1);
  ASSERT_TRUE(v && v->GetBossGrid());
  ASSERT_TRUE(h.Click(v->GetNode("btn_add_1")));
  h.Step();
  auto* dim = v->GetNode<engine::Layout>("layout_touch_1");
  ASSERT_TRUE(dim && dim->IsVisible());
  EXPECT_EQ(dim->GetBackGroundColorType(), engine::Layout::BackGroundColorType::Solid);
  EXPECT_EQ(dim->GetBackGroundColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(dim->GetBackGroundColorOpacity(), 50);
  // A tap on the dim layer beside the panel.
  const engine::Vec2 beside = dim->ConvertToWorldSpace({dim->GetContentSize().width - 20, 20});
  h.TapAt(beside);
  h.Step();
  EXPECT_FALSE(v->GetNode("layout_boss_tips")->IsVisible()) << "a tap on the dim layer hides the panel";
  // The tap has hidden the panel, so it must be opened again before a boss link can be clicked.
  ASSERT_TRUE(h.Click(v->GetNode("btn_add_1")));
  h.Step();
  BaseRender* boss = v->GetBossGrid()->GetItemAt(1);
  ASSERT_NE(boss, nullptr);
  auto* go = dynamic_cast<engine::Text*>(boss->FindDescendantByName("go"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetString(), "前往");
  EXPECT_TRUE(go->IsUnderline());
  // Counted before the click so that teleport requests sent earlier can't be mistaken for this
  // one.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(go));
  h.Step(2);
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().tele_id(), 9101);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(MoHunMiBaoShopTest, ASelectedGoodIsFramedOnItsBackgroundAndTheSoldOutStampCoversTheItem) {
  Push(Shop(Fourteen()));
  MoHunMiBaoView* v = Open(2);
  ASSERT_TRUE(v && v->GetGoodsGrid()->GetCount() == 4);
  BaseRender* first = v->GetGoodsGrid()->GetItemAt(1);
  ASSERT_TRUE(h.Click(first));
  h.Step();
  ASSERT_TRUE(first->IsSelect());
  auto* frame = dynamic_cast<engine::ImageView*>(first->GetSelectEffect());
  ASSERT_NE(frame, nullptr);
  engine::Node* bg = first->FindDescendantByName("img9_bg");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(frame->GetPath(), ResPath::GetCommon("cell_select_bg_2"));
  // The frame takes the size of the cell's background and is its child, so it lines up with it
  // whatever the cell's own size is.
  EXPECT_EQ(frame->GetContentSize().width, bg->GetContentSize().width);
  EXPECT_EQ(frame->GetContentSize().height, bg->GetContentSize().height);
  EXPECT_EQ(frame->GetParent(), bg) << "drawn right over the background";
  // Place 6 (2349) has no places: its stamp draws after the item cell.
  BaseRender* sold = v->GetGoodsGrid()->GetItemAt(2);
  ASSERT_TRUE(sold->FindDescendantByName("img_hasBuy")->IsVisible());
  std::vector<std::string> order;
  engine::VisitInDrawOrder(sold, [&](engine::Node* n) { order.push_back(n->GetName()); });
  // A name that is not found gives the length of the list. That would count as drawn last, so the
  // item cell is checked to be in the list before the two positions are compared.
  auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  ASSERT_LT(at("MohunMiBao"), static_cast<long>(order.size()));
  EXPECT_GT(at("img_hasBuy"), at("MohunMiBao"));
}

TEST_F(MoHunMiBaoShopTest, APriceInTheThirdCoinTurnsGreenOnceItsHoldingReachesIt) {
  Push(Shop(Fourteen()));
  // One short of the price of 300, so the next change lands exactly on the boundary, which already
  // counts as enough.
  Attr(OBJ_ATTR::BOSSCOIN3, 299);
  MoHunMiBaoView* v = Open(3);
  ASSERT_TRUE(v && v->GetGoodsGrid()->GetCount() == 4);
  // Place 9 is 2352 at 300 of the third coin.
  auto* price = dynamic_cast<engine::Text*>(v->GetGoodsGrid()->GetItemAt(1)->FindDescendantByName("needMoney"));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->GetString(), "300");
  const engine::Color3B red{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  EXPECT_EQ(price->GetTextColor(), red);
  Attr(OBJ_ATTR::BOSSCOIN3, 300);
  // The same text node is read again without reopening the window, so the colour has to follow the
  // change of the role's holding while the shop is open.
  EXPECT_EQ(price->GetTextColor(), green);
  Attr(OBJ_ATTR::BOSSCOIN1, 0);
  EXPECT_EQ(price->GetTextColor(), green) << "another coin changes nothing";
}

}  // namespace
