// The pet controller: the login requests, the red dots, the gift-pack answers, the adverts
// (online hours, role-level and recharge thresholds) and the gift-pack purchase step.
#include "game/pet/pet_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "engine/log.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/compose/compose_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/welfare/welfare_data.h"
#include "net/protocol_pool.h"
#include "pet.pb.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "pet_fixture.h"

namespace {

// Helpers that turn short argument lists into the messages and attribute changes the controller
// reacts to.
class PetCtrlTest : public PetTest {
 protected:
  PetCtrl& ctrl() { return *PetCtrl::Instance; }
  int Dot(std::string_view name) { return RemindManager::Instance->GetRemind(name); }
  // A full list of these (group, index, state).
  void Gifts(std::initializer_list<std::array<int, 3>> packs) {
    SCPetPrettyGiftInfoIss msg;
    for (const auto& [group, index, state] : packs) {
      auto* e = msg.add_gift_info_list();
      e->set_group(group);
      e->set_index(index);
      e->set_state(state);
    }
    h.Push(msg);
    h.Step();
  }
  // Sends a whole list holding a single pack, not a change to an earlier list.
  void Gift(int group, int index, int state) { Gifts({{group, index, state}}); }
  // The adverts opened by the online-hour run at each of these online seconds.
  std::vector<int> AdvertsAt(std::initializer_list<std::int64_t> seconds) {
    // Remembers how many adverts were already open, so the result holds just those opened by this
    // call. Two calls in one test therefore report separate runs.
    const std::size_t before = ctrl().GetOpenedAdverts().size();
    for (std::int64_t s : seconds) {
      // The online time is set as of the present moment, so the check that follows sees s itself.
      WelfareData::Instance->SetOnlineTime(s, Status::NowTime);
      ctrl().UpdatePetAdverts();
    }
    // The two iterators make the vector from the tail of the list. The cast gives the iterator
    // offset its signed type.
    return {ctrl().GetOpenedAdverts().begin() + static_cast<std::ptrdiff_t>(before), ctrl().GetOpenedAdverts().end()};
  }
  // A role that qualifies for the online-hour adverts: high enough in level and within the first
  // week. Tests call it before AdvertsAt takes its starting count, so an advert opened by the
  // level change itself is not reported.
  void AdvertRole() {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
    OtherData::Instance->open_server_day = 3;
  }
};

TEST_F(PetCtrlTest, LoginAsksInItsOrder) {
  // Reduces everything sent at login to the four pet requests while keeping the sending order. A
  // repeated request would add an element and fail the comparison, just as a swapped pair would.
  std::vector<int> ids;
  for (int id : h.SentIds())
    for (int want :
         {ProtocolPool::Instance->Register<CSGetPetReq>(), ProtocolPool::Instance->Register<CSGetCheapGiftReq>(),
          ProtocolPool::Instance->Register<CSPetPrettyGiftInfoReq>(),
          ProtocolPool::Instance->Register<CsGetPetSkinTimeReq>()})
      if (id == want) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{ProtocolPool::Instance->Register<CSGetPetReq>(),
                                   ProtocolPool::Instance->Register<CSGetCheapGiftReq>(),
                                   ProtocolPool::Instance->Register<CSPetPrettyGiftInfoReq>(),
                                   ProtocolPool::Instance->Register<CsGetPetSkinTimeReq>()}));
}

TEST_F(PetCtrlTest, TheLevelDotPaysTheNextTiersPriceOnATiersLastLevel) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // Level 10 is the last of tier 1, so the next level is charged at tier 2's price: one item is
  // too few and two are enough.
  Pet(1, 10);  // tier 2 costs 2 a level
  Items(1);
  EXPECT_EQ(Dot(RemindName::PetLvUp), 0);
  Items(2);
  EXPECT_EQ(Dot(RemindName::PetLvUp), 1) << "the bag change of item 3250 re-evaluated it";
  Pet(10, 100);
  EXPECT_EQ(Dot(RemindName::PetLvUp), 0) << "the top level";
  // The two items are still in the bag, so an ordinary level inside tier 1 lights the dot again.
  Pet(1, 9);
  EXPECT_EQ(Dot(RemindName::PetLvUp), 1);
  // Level and items would still allow the upgrade, so the role level alone accounts for the 0. The
  // dot is asked for explicitly after the drop.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 59);  // below givingHero
  RemindManager::Instance->DoRemind(RemindName::PetLvUp);
  EXPECT_EQ(Dot(RemindName::PetLvUp), 0);
  // The gold is far above the 100 that the first spirit level costs, so price cannot be what keeps
  // this dot dark.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 100000);
  EXPECT_EQ(Dot(RemindName::SpiritLvUp), 0) << "the spirit waits for level 100";
}

TEST_F(PetCtrlTest, TheSpiritDotPaysTheNextStepsPriceOnAStepsLastLevel) {
  Pet(10, 100);
  // At spirit level 10, the last of the first step, the next level already costs 200: 199 leaves
  // the dot dark and 200 lights it. In the same way level 20 needs 300, so 299 fails. Level 99
  // costs 1000, and at 100 there is nothing left to buy, whatever the gold.
  struct Case {
    int spirit_level;
    std::int64_t bind_gold;
    int dot;
  };
  // Steps of ten levels cost 100, 200, ... a level; the top is 100.
  const Case cases[] = {{0, 99, 0},   {0, 100, 1},  {5, 100, 1},   {10, 199, 0},    {10, 200, 1},
                        {11, 200, 1}, {20, 299, 0}, {99, 1000, 1}, {100, 100000, 0}};
  for (const Case& c : cases) {
    SCGetSpiritData msg;
    msg.set_spirit_level(c.spirit_level);
    h.Push(msg);
    h.Step();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, c.bind_gold);
    EXPECT_EQ(Dot(RemindName::SpiritLvUp), c.dot) << "spirit " << c.spirit_level << ", bind gold " << c.bind_gold;
  }
  // The loop ends at spirit level 100, where the dot is dark. Level 3 costs 100, which 150 covers,
  // and since the gold is set before the push, only the spirit answer can light the dot.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 150);
  SCGetSpiritData msg;
  msg.set_spirit_level(3);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(Dot(RemindName::SpiritLvUp), 1) << "the spirit answer re-evaluated it";
}

TEST_F(PetCtrlTest, SkinDotsAskForAPaidSkinNotYetActivatedWhileTheLeaseIsOffered) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 280);
  // A dot needs a skin whose can_active bit is set and whose active bit is not. Bit 3 (skin 4)
  // lights only the skin dot, while bit 1 (skin 2) is a lease skin and lights both. In the fifth
  // case 1 << 3 | 1 sets bits 3 and 0; skin 4 is already active, so skin 1 alone lights both dots.
  // On day 8 the lease is over and skin 2 lights neither.
  struct Case {
    int open_day;
    std::uint64_t active, can_active;
    int skin_dot, lease_dot;
  };
  // Skins 1 to 3 are the lease skins; skin n is bit n - 1.
  const Case cases[] = {{1, 0, 0, 0, 0},           {1, 0, 1 << 3, 1, 0},          {1, 0, 1 << 1, 1, 1},
                        {1, 1 << 1, 1 << 1, 0, 0}, {1, 1 << 3, 1 << 3 | 1, 1, 1}, {8, 0, 1 << 1, 0, 0}};
  for (const Case& c : cases) {
    // The day is written straight into the model ahead of the push, so that it is in place when
    // the answer is handled.
    OtherData::Instance->open_server_day = c.open_day;
    SCGetPetFashionData msg;
    msg.set_pet_skin_active_state(c.active);
    msg.set_pet_skin_can_active_state(c.can_active);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(Dot(RemindName::PetSkin), c.skin_dot) << "day " << c.open_day << " can " << c.can_active;
    EXPECT_EQ(Dot(RemindName::PetZuLin), c.lease_dot) << "day " << c.open_day << " can " << c.can_active;
  }
}

TEST_F(PetCtrlTest, AGroupPurchaseAsksItsOwnDotAndFiresWithItsPosition) {
  std::vector<std::pair<int, int>> fired;
  ScopedBinding b(GlobalEventSystem::Bind(PetEventType::PET_GIFT_DATA_CHANGE, [&](int g, int i) {
    fired.push_back({g, i});
  }));
  Gifts({{8, 1, 0}, {2, 1, 1}});
  // A full list concerns no single pack, so its event carries group 0 and index 0. A purchase
  // answer carries its own position.
  EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(Dot(RemindName::PetGift2), 1);
  SCBuyPetPrettyGiftIss buy;
  buy.set_group(8);
  buy.set_index(1);
  buy.set_state(1);
  h.Push(buy);
  h.Step();
  EXPECT_EQ(fired.back(), (std::pair<int, int>{8, 1}));
  EXPECT_EQ(Dot(RemindName::PetGift8), 1);
  buy.set_group(5);  // a group the list never named: nothing stored, still told
  h.Push(buy);
  h.Step();
  EXPECT_EQ(fired.back(), (std::pair<int, int>{5, 1}));
  // An unknown pack reads 0, the same as a listed pack that has not been bought.
  EXPECT_EQ(PetData::Instance->GetPetPrettyGiftState(5, 1), 0);
}

TEST_F(PetCtrlTest, AGroupPurchaseLooksAtNoOtherGroupsDot) {
  std::map<std::string, int> asked;
  // Replaces the checks of both dots with wrappers that count each question and then pass it to
  // the real check, so the dots keep their usual results.
  for (std::string_view name : {RemindName::PetGift2, RemindName::PetGift8})
    RemindManager::Instance->RegisterCheckRemind(
        [&asked](std::string_view n) {
          ++asked[std::string(n)];
          return PetCtrl::GetPrettyGiftRemind(n);
        },
        name);
  Gifts({{8, 1, 0}, {2, 1, 0}});
  // The list push may have asked for both dots, so the counts start again from the purchase.
  asked.clear();
  SCBuyPetPrettyGiftIss buy;
  buy.set_group(8);
  buy.set_index(1);
  buy.set_state(1);
  h.Push(buy);
  h.Step();
  EXPECT_EQ(asked[std::string(RemindName::PetGift8)], 1);
  // Looks up the key without inserting it, which shows that the dot was not asked for at all.
  EXPECT_EQ(asked.count(std::string(RemindName::PetGift2)), 0u);
}

TEST_F(PetCtrlTest, TheGodWeaponDotAsksForTheActivationCostBeforeTheFirstStep) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // The pair (0, 0) stands for a weapon not yet activated. The check is called directly in this
  // test, not read through a dot.
  ComposeData::Instance->SetComposeData(3, {0, 0});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 99);
  EXPECT_EQ(PetCtrl::CheckJiangYaoUpLv(), 0) << "activation costs 100, a star row at most 129";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 100);
  EXPECT_EQ(PetCtrl::CheckJiangYaoUpLv(), 1);
  // Twenty lies between the two star prices used below, 10 and 21, so with the currency fixed the
  // step alone decides the answer.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 20);
  ComposeData::Instance->SetComposeData(3, {1, 1});
  EXPECT_EQ(PetCtrl::CheckJiangYaoUpLv(), 1) << "the star row of (1, 1) costs 10";
  ComposeData::Instance->SetComposeData(3, {2, 2});
  EXPECT_EQ(PetCtrl::CheckJiangYaoUpLv(), 0) << "the star row of (2, 2) costs 21";
}

TEST_F(PetCtrlTest, OnlineHoursOpenTheAdvertsInTheirOrder) {
  AdvertRole();
  // The five adverts fall on the hours from 3600 to 18000. 3599 comes a second too early, and
  // 21600 finds all of them shown.
  EXPECT_EQ(AdvertsAt({3599, 3600, 7200, 10800, 14400, 18000, 21600}), (std::vector<int>{1, 2, 6, 5, 4}));
}

TEST_F(PetCtrlTest, ABoughtPackDropsItsAdvertAndTheLastHourShowsNothing) {
  AdvertRole();
  // With advert 1 dropped the rest move up an hour: 3600 opens advert 2, 14400 opens advert 4, and
  // 18000 has nothing left to open.
  Gift(1, 1, 2);
  EXPECT_EQ(AdvertsAt({3600, 7200, 10800, 14400, 18000}), (std::vector<int>{2, 6, 5, 4}));
}

TEST_F(PetCtrlTest, AMissedSecondStillOpensTheHoursAdvertOnce) {
  AdvertRole();
  // 3601 opens the advert that was due at 3600. After that one advert has been shown, so 3602 and
  // 7199 wait for the second hour at 7200.
  EXPECT_EQ(AdvertsAt({3599, 3601, 3602, 7199}), (std::vector<int>{1}));
  EXPECT_EQ(AdvertsAt({7200}), (std::vector<int>{2}));
}

TEST_F(PetCtrlTest, NoOnlineAdvertAfterTheFirstWeekInReviewOrSimpleMode) {
  AdvertRole();
  OtherData::Instance->open_server_day = 8;
  EXPECT_TRUE(AdvertsAt({3600}).empty()) << "day 8";
  // Each condition is undone before the next is tried, so only one stands in the way at a time.
  // The last check opens advert 1 at the same 3600 seconds, which shows that the blocked checks
  // did not use up that hour.
  OtherData::Instance->open_server_day = 3;
  Globals().IS_AUDIT_VERSION = true;
  EXPECT_TRUE(AdvertsAt({3600}).empty()) << "store review";
  Globals().IS_AUDIT_VERSION = false;
  MainuiCtrl::Instance->SetSimpleModel(true);
  EXPECT_TRUE(AdvertsAt({3600}).empty()) << "simple mode";
  MainuiCtrl::Instance->SetSimpleModel(false);
  EXPECT_EQ(AdvertsAt({3600}), (std::vector<int>{1}));
}

TEST_F(PetCtrlTest, LevelThresholdsStopAtTheFirstBoughtPack) {
  Gift(1, 1, 1);
  const std::size_t before = ctrl().GetOpenedAdverts().size();
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 299);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 315);  // reaches the levels of adverts 1 and 2
  EXPECT_EQ(ctrl().GetOpenedAdverts().size(), before) << "advert 1's pack is bought: neither opens";
  Gift(1, 1, 0);
  // Going back below the thresholds lets the climb to 315 cross them a second time, now with the
  // pack unbought.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 299);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 315);
  EXPECT_EQ(std::vector<int>(ctrl().GetOpenedAdverts().begin() + static_cast<std::ptrdiff_t>(before),
                             ctrl().GetOpenedAdverts().end()),
            (std::vector<int>{1, 2}));
}

TEST_F(PetCtrlTest, TheRechargeThresholdOpensAdvertOneEvenInSimpleMode) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  const std::size_t before = ctrl().GetOpenedAdverts().size();
  // Only the step from 999 to 1000 crosses the threshold (10 * 100). The later rise to 1500 starts
  // above it and opens nothing more.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 999);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1000);  // 10 yuan at 100 diamonds each
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1500);
  ASSERT_EQ(ctrl().GetOpenedAdverts().size(), before + 1);
  EXPECT_EQ(ctrl().GetOpenedAdverts().back(), 1);
  MainuiCtrl::Instance->SetSimpleModel(false);
}

TEST_F(PetCtrlTest, TheBuyAlertPaysRealMoneyPacksAndAsksForTheOthers) {
  PetCtrl::BuyGiftAlert(std::nullopt, 1);
  EXPECT_EQ(ctrl().GetBuyAlert(), nullptr) << "no row, no alert";

  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // The capture lasts for the whole test, so its counts add up. The recharge count staying at 1
  // further down proves that the zero-price pack started no second payment.
  engine::logging::Capture cap;
  PetCtrl::BuyGiftAlert(PetData::GetPrettyGiftItemCfg(1, 1), 1);
  Alert* alert = ctrl().GetBuyAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->zorder, 10000);
  EXPECT_FALSE(alert->is_any_click_close);
  EXPECT_EQ(alert->GetLableString(), "确定购买麻痹礼包吗？");
  alert->OnClickOk();
  // The alert is gone after these steps, so the local pointer must not be used past this point.
  // The parts below fetch the current alert again.
  h.Step(2);
  EXPECT_EQ(cap.Count("Recharge:"), 1u);
  EXPECT_TRUE(cap.Contains(" 30")) << "the pack's yuan";
  EXPECT_EQ(ctrl().GetBuyAlert(), nullptr) << "closed and deleted";

  std::optional<PetGiftPackCfg> free = PetData::GetPrettyGiftItemCfg(1, 1);
  // Edits a local copy of the row, leaving the table alone. A price of 0 ends in the error text
  // instead of a payment.
  free->costMoney = 0;
  PetCtrl::BuyGiftAlert(free, 1);
  ctrl().GetBuyAlert()->OnClickOk();
  h.Step(2);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值失败!!!");
  EXPECT_EQ(cap.Count("Recharge:"), 1u);

  // This pack is not priced in real money, so confirming it sends a purchase request to the server
  // and starts no recharge.
  PetCtrl::BuyGiftAlert(PetData::GetPrettyGiftItemCfg(3, 1), 1);
  ctrl().GetBuyAlert()->OnClickOk();
  h.Step(2);
  const auto sent = h.Sent<CSOperPetPrettyGiftReq>();
  // Exactly one request also shows that the two earlier confirmations sent none.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].group(), 3);
  EXPECT_EQ(sent[0].index(), 1);
}

}  // namespace
