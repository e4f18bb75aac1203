// The first-charge model and controller on the in-game client: the tier, extra, free and
// cumulative states from their messages, the queries other features ask, the red dots, the login
// and diamond queries, and the windows that open by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "charge_first.pb.h"
#include "pet.pb.h"
#include "engine/clock.h"
#include "game/charge/charge_first_adverts.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_first_data.h"
#include "game/charge/new_charge_first_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Tiers are numbered from 1 by their place in the list, so a list with one entry leaves tiers 2
// and 3 without any data. A day state is 0 for not reached, 1 for ready to fetch and 2 for
// fetched. The rest time is an end moment on the wall clock, not a length.
SCFirstChargeRewardDataBack Tiers(const std::vector<std::vector<int>>& tiers, std::int64_t rest = 0, int extra = 0) {
  SCFirstChargeRewardDataBack msg;
  int n = 0;
  for (const std::vector<int>& days : tiers) {
    FirstChargeTier* t = msg.add_get_reward_list();
    t->set_tier(++n);
    for (int d : days) t->add_day_states(d);
  }
  msg.set_rest_time(rest);
  msg.set_other_state(extra);
  return msg;
}

// Here the finish value counts the days reached and a day state of 1 already means fetched, unlike
// the tier lists, where 1 means ready to fetch.
SCNewFirstChargeInfo Free(int finish, const std::vector<int>& days) {
  SCNewFirstChargeInfo msg;
  msg.set_finish_time(finish);
  for (int d : days) msg.add_get_award_state_list(d);
  return msg;
}

class ChargeFirstModelTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  void TearDown() override {
    // The audit flag is global and outlives the fixture. Clearing it here covers a test that
    // leaves early through a failed assertion; otherwise the tests after it would run in audit
    // mode.
    Globals().IS_AUDIT_VERSION = false;
    InGameTest::TearDown();
  }
  ChargeFirstData& Data() { return *ChargeFirstData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // A name without a registered window counts as closed instead of being dereferenced.
  bool IsOpen(std::string_view view) {
    XuiBaseView* v = ViewManager::Instance->GetView(view);
    return v && v->IsOpen();
  }
  std::int64_t Now() { return engine::Clock::Current()->UnixSeconds(); }
};

TEST_F(ChargeFirstModelTest, LoginSendsTheFourRequestsInOrderAndDiamondsTheTwoQueries) {
  std::vector<int> ids = h.SentIds();
  // The ids come from registering the message types, so the test holds no protocol numbers.
  // Filtering the sent ids through this list ignores other login traffic but keeps order and
  // repeats, so a request sent twice would fail as well.
  const std::vector<int> order = {ProtocolPool::Instance->Register<CSFirstChargeGiftBagInformationReq>(),
                                  ProtocolPool::Instance->Register<CSNewFirstChargeReq>(),
                                  ProtocolPool::Instance->Register<CSAddChargePaperReq>(),
                                  ProtocolPool::Instance->Register<CSFirstChargeRewardDataReq>()};
  std::vector<int> seen;
  for (int id : ids)
    if (std::find(order.begin(), order.end(), id) != order.end()) seen.push_back(id);
  EXPECT_EQ(seen, order);
  EXPECT_EQ(h.Sent<CSFirstChargeGiftBagInformationReq>()[0].require_info(), 0);
  EXPECT_EQ(h.Sent<CSNewFirstChargeReq>()[0].index(), 0);
  // Each change of the diamonds, whether a rise or a fall, repeats both queries: one from login
  // and two from the loop make 3. The other login requests are not repeated.
  for (std::int64_t gold : {500, 100}) {  // up and down
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, gold);
    h.Step();
  }
  EXPECT_EQ(h.Sent<CSFirstChargeGiftBagInformationReq>().size(), 3u);
  EXPECT_EQ(h.Sent<CSNewFirstChargeReq>().size(), 3u);
  EXPECT_EQ(h.Sent<CSAddChargePaperReq>().size(), 1u);
}

TEST_F(ChargeFirstModelTest, BeforeTierDataTheIconIsClosedAndThePrivilegeOpen) {
  EXPECT_FALSE(Data().GetFirstChargeIconOpen());
  EXPECT_FALSE(FunOpenRules::Check(ViewName::ChargeFirst));
  EXPECT_TRUE(Data().GetPrivilegeIconOpen());
  EXPECT_TRUE(FunOpenRules::Check(ViewName::PrivilegeView));
  // Index 1 names both tier 1 and cumulative entry 1. While the tier has no list, the answer comes
  // from the cumulative entry, so it turns to 1 with the message below.
  EXPECT_EQ(Data().CheckIsGetGiftByIndex(1), 0);
  SCRewardChargeData cumulative;
  ChargeAwardState* e = cumulative.add_charge_data();
  e->set_idx(1);
  e->set_is_reward(1);
  Push(cumulative);
  EXPECT_EQ(Data().CheckIsGetGiftByIndex(1), 1) << "cumulative entry 1 while tier 1 has no list";
}

TEST_F(ChargeFirstModelTest, TheFirstUnfetchedCumulativeIndexLeavesOutTheLastEntry) {
  // Sends a complete cumulative list and returns the index that results. The map keeps the entries
  // in ascending order.
  const auto cumulative = [this](const std::map<int, int>& states) {
    SCRewardChargeData msg;
    for (const auto& [idx, reward] : states) {
      ChargeAwardState* e = msg.add_charge_data();
      e->set_idx(idx);
      e->set_is_reward(reward);
    }
    Push(msg);
    return Data().GetFirstUnfetchedTotalChargeIndex();
  };
  EXPECT_EQ(Data().GetFirstUnfetchedTotalChargeIndex(), 1) << "no list yet";
  EXPECT_EQ(cumulative({{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}), 3);
  // With entries 1 to 4 fetched only the fifth remains, and as the last entry it is passed over.
  // The search then ends without a find and answers 1, the same as with no list at all.
  EXPECT_EQ(cumulative({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 0}}), 1) << "the last entry does not count";
  EXPECT_EQ(Data().GetTotalChargeRewards().size(), 5u);
  SCFirstChargeInformation info;
  info.set_first_charge_rewards(7);
  Push(info);
  EXPECT_EQ(Data().GetFirstChargeRewardsTag(), 7);
}

TEST_F(ChargeFirstModelTest, TierStatesCountAsMadeOnlyWithAFetchedDay) {
  // Tier 1 has a fetched day, tier 2 a day to fetch and tier 3 neither. Tiers 1 and 2 both give
  // change 1, so the change value cannot tell them apart; the fetched check can.
  Push(Tiers({{2, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(Data().GetChangeData(1), 1);
  EXPECT_EQ(Data().CheckIsGetGiftByIndex(1), 1);
  EXPECT_EQ(Data().GetChangeData(2), 1);
  EXPECT_EQ(Data().CheckIsGetGiftByIndex(2), 0);
  EXPECT_EQ(Data().GetChangeData(3), 0);
  EXPECT_TRUE(Data().GetFirstChargeIconOpen());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeFirst), 1) << "a day to fetch";
  // Takes away tier 2's waiting day and leaves the rest alone. Tier 1 is still unfinished, yet the
  // dot goes out, because it needs a day in state 1.
  Push(Tiers({{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeFirst), 0);
}

TEST_F(ChargeFirstModelTest, WithEveryDayFetchedTheIconStaysOnlyWhileTheExtraCanBeFetched) {
  // With all nine days fetched, the extra state alone decides about the icon: 0 and 2 close it, 1
  // keeps it open. IsAllReward stays true for all three as long as the offer has time left.
  for (int extra : {0, 1, 2}) {
    Push(Tiers({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, Now() + 100, extra));
    EXPECT_EQ(Data().GetFirstChargeIconOpen(), extra == 1) << extra;
    EXPECT_EQ(Data().GetChangeData(4), extra);
    EXPECT_TRUE(Data().IsAllReward()) << extra;
  }
  // The end moment lies one second in the past, so the seconds left are negative instead of
  // stopping at 0.
  Push(Tiers({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, Now() - 1, 1));
  EXPECT_LT(Data().GetExtraLeftSeconds(), 0);
  EXPECT_FALSE(Data().IsAllReward()) << "the offer ran out while the extra could be fetched";
  // One day still waiting in the middle tier is enough to make the answer false.
  Push(Tiers({{2, 2, 2}, {2, 1, 2}, {2, 2, 2}}, Now() + 100, 0));
  EXPECT_FALSE(Data().IsAllReward());
}

TEST_F(ChargeFirstModelTest, BadTierListsAreReadOnlyAsFarAsTheTable) {
  // Two kinds of excess at once: five day states where the table has three days, and a tier 7 the
  // table does not know.
  SCFirstChargeRewardDataBack msg = Tiers({{1, 0, 0, 1, 1}});
  FirstChargeTier* stray = msg.add_get_reward_list();
  stray->set_tier(7);
  stray->add_day_states(1);
  Push(msg);
  EXPECT_EQ(Data().TierDays(1).size(), 3u) << "the table gives three days";
  EXPECT_TRUE(Data().TierDays(2).empty());
  // An empty message replaces the earlier data instead of merging with it; tier 1's days from the
  // push above must be gone.
  Push(SCFirstChargeRewardDataBack());
  EXPECT_FALSE(Data().GetFirstChargeIconOpen()) << "an empty list leaves every tier at 0";
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(Data().GetChangeData(t), 0);
}

TEST_F(ChargeFirstModelTest, TheAdvertOpensWhenTheLevelCrossesEighty) {
  ChargeFirstAdverts* advert = ChargeFirstCtrl::Instance->GetAdvertsView();
  ASSERT_TRUE(advert);
  struct Case {
    std::int64_t from, to;
    // The level must start below 80 and end at 80 or above. 79 to 81 and 79 to 80 cross it; 80 to
    // 81 starts on the line and opens nothing. The audit flag blocks even a real crossing.
    bool audit, opens;
  } cases[] = {{79, 81, false, true}, {80, 81, false, false}, {79, 80, false, true}, {79, 81, true, false}};
  // The first-charge state is not consulted: before any tier data, with a day to claim, and
  // with every tier fetched the level rule alone decides.
  const std::vector<std::vector<std::vector<int>>> states = {{}, {{1, 0, 0}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}};
  for (std::size_t s = 0; s < states.size(); ++s) {
    // The first round pushes nothing, so its cases run before any tier data has reached the
    // client.
    if (!states[s].empty()) Push(Tiers(states[s]));
    for (const Case& c : cases) {
      Globals().IS_AUDIT_VERSION = c.audit;
      RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.from);
      h.Step();
      // Setting the start level is itself a level change, and the previous case may have left the
      // advert open. Closing it here means that an open advert further down comes from the change
      // to the target level.
      advert->CloseVisible();
      h.Step();
      RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.to);
      h.Step();
      EXPECT_EQ(advert->IsOpen(), c.opens) << "state " << s << ": " << c.from << "->" << c.to << " audit " << c.audit;
      advert->CloseVisible();
      h.Step();
    }
  }
  Globals().IS_AUDIT_VERSION = false;
}

// A stand-in registered under the gift window's name takes the opening and the flush.
class PetGiftStandIn : public XuiBaseView {
 public:
  // Taking the gift window's view name lets the controller's opening reach this class.
  PetGiftStandIn() : XuiBaseView(ViewName::PetPrettyGift) {}
  nlohmann::json flushed;

 protected:
  // Keeps the last parameters, so that the test can look at what the opening passed along.
  void OnFlush(const nlohmann::json& params, int /*tab*/) override { flushed = params; }
};

TEST_F(ChargeFirstModelTest, ALifetimeOfExactlyNineThousandOpensThePetGift) {
  ViewPtr<PetGiftStandIn> gift = MakeView<PetGiftStandIn>();
  // 9001 comes before 9000 to show that the rule is equality and not a minimum. The matching value
  // is last, so the window is still open for the checks after the loop.
  for (std::int64_t lifetime : {8999, 9001, 9000}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, lifetime);
    h.Step();
    // The information message gives the controller its occasion to look at the lifetime recharge,
    // so it is sent again for each value.
    Push(SCFirstChargeInformation());
    h.Step();
    EXPECT_EQ(gift->IsOpen(), lifetime == 9000) << lifetime;
  }
  EXPECT_EQ(gift->GetShowIndex(), TabIndex::pet_pretty_gift_1);
  ASSERT_TRUE(gift->flushed.contains("show_skill_buy")) << gift->flushed.dump();
  EXPECT_EQ(gift->flushed["show_skill_buy"]["page"], 1);
  EXPECT_EQ(gift->flushed["show_skill_buy"]["index"], TabIndex::pet_pretty_gift_1);
  gift->Close();
  h.Step();
  // A first pack already done opens nothing.
  SCPetPrettyGiftInfoIss bought;
  PetPrettyGiftState* first = bought.add_gift_info_list();
  first->set_group(1);
  first->set_index(1);
  // The lifetime is still 9000 from the loop, so the pack's state of 2 is the one thing that holds
  // the window back this time.
  first->set_state(2);
  PetData::Instance->SetPetPrettyGiftData(bought);
  Push(SCFirstChargeInformation());
  EXPECT_FALSE(gift->IsOpen());
}

TEST_F(ChargeFirstModelTest, TheWindowOpensByItselfOnceOnTheFirstCumulativeList) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  h.Step();
  // The tier data has to arrive before the cumulative list. It opens the first-charge entry, and
  // without it the list would use up the automatic opening with no window shown.
  Push(Tiers({{1, 0, 0}}));
  Push(SCRewardChargeData());
  EXPECT_TRUE(IsOpen(ViewName::ChargeFirst));
  ViewManager::Instance->Close(ViewName::ChargeFirst);
  h.Step();
  Push(SCRewardChargeData());
  EXPECT_FALSE(IsOpen(ViewName::ChargeFirst)) << "once per controller";
}

TEST_F(ChargeFirstModelTest, ACumulativeListBeforeTheTiersSpendsTheAutomaticOpening) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  h.Step();
  // With no tier data the entry is closed and no window can appear, but the flag is set all the
  // same.
  Push(SCRewardChargeData());
  EXPECT_TRUE(ChargeFirstCtrl::Instance->IsShowChargeFirst());
  EXPECT_FALSE(IsOpen(ViewName::ChargeFirst));
  // Now the entry is open and the same list arrives again, yet nothing opens: the one chance went
  // with the first list.
  Push(Tiers({{1, 0, 0}}));
  Push(SCRewardChargeData());
  EXPECT_FALSE(IsOpen(ViewName::ChargeFirst));
}

TEST_F(ChargeFirstModelTest, FreeDaysLightTheDotOnlyUpToTheDaysReachedAndThree) {
  // A dot needs an unfetched day within the days reached, counted up to 3. Finish 2 with day 1
  // fetched leaves day 2, so 1. Finish 5 with three days fetched gives 0, because day 4 is outside
  // the limit.
  struct Case {
    int finish;
    std::vector<int> days;
    int dot;
  } cases[] = {{0, {0, 0, 0, 0}, 0}, {1, {0, 0, 0, 0}, 1}, {1, {1, 0, 0, 0}, 0},
               {2, {1, 0, 0, 0}, 1}, {5, {1, 1, 1, 0}, 0}, {5, {1, 1, 0, 0}, 1}};
  for (const Case& c : cases) {
    Push(Free(c.finish, c.days));
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::NewChargeFirst), c.dot) << c.finish;
  }
  // A list longer than the table's days is read only as far as the table.
  Push(Free(1, {1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(Data().GetNewFirstChargeAwardInfo().size(), static_cast<std::size_t>(ChargeFirstData::FreeDayCount()));
  // The trailing zeros lie beyond the table's days. They must not count as days still to fetch, so
  // the icon closes; the privilege entry stays open regardless.
  EXPECT_FALSE(Data().GetNewFirstChargeIconOpen());
  EXPECT_TRUE(Data().GetPrivilegeIconOpen());
}

// The first-charge information and the tier data each re-lay the HUD row of the first-charge icon.
TEST_F(ChargeFirstModelTest, TheInformationAndTheTierDataReLayTheFirstChargeIconsRow) {
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  const FunIconCfg* cfg = bar->GetIconCfgByViewName(ViewName::ChargeFirst);
  ASSERT_TRUE(cfg);
  // An area that was never laid has no entry in the counts and reads as 0, so the difference below
  // works for a first layout too.
  auto laid = [&] {
    auto it = bar->GetLayoutCounts().find(cfg->area);
    return it == bar->GetLayoutCounts().end() ? 0 : it->second;
  };
  const SCFirstChargeInformation info;
  const SCFirstChargeRewardDataBack tiers = Tiers({{1, 0, 0}});
  for (const google::protobuf::Message* msg :
       {static_cast<const google::protobuf::Message*>(&info), static_cast<const google::protobuf::Message*>(&tiers)}) {
    // Lets layouts already under way finish before the count is read, so that the increase belongs
    // to the message pushed next.
    h.Step(2);
    const int before = laid();
    Push(*msg);
    h.Step();
    // A lower bound is enough, since one message may lay the row more than once.
    EXPECT_GE(laid() - before, 1) << msg->GetTypeName();
  }
}

// The cumulative answer asks the welfare reminders again, and once tier 1 holds a fetched day it
// re-lays the HUD for the daily charge and the invest plan too.
TEST_F(ChargeFirstModelTest, TheCumulativeAnswerAsksTheWelfareDotsAndAfterTheFirstChargeReLaysTwoMoreIcons) {
  std::map<std::string, int> asked;
  // The checks count how often each reminder is asked and return 0, so they light nothing
  // themselves.
  for (std::string_view name : {ViewName::ChargeAwardView, ViewName::Gift648View})
    RemindManager::Instance->RegisterCheckRemind(
        [&asked](std::string_view n) {
          ++asked[std::string(n)];
          return 0;
        },
        name);
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  // Sums the counts over all areas, because the icons concerned need not share one row.
  auto laid = [&] {
    int n = 0;
    for (const auto& [area, count] : bar->GetLayoutCounts()) n += count;
    return n;
  };
  // Sets tier 1 and lets its own layouts settle, then measures what the cumulative list alone
  // causes. The same list goes out in both runs, so a difference between them can come only from
  // tier 1's state.
  auto relays = [&](const std::vector<int>& tier1) {
    Push(Tiers({tier1}));
    h.Step(2);
    asked.clear();
    const int before = laid();
    SCRewardChargeData msg;
    ChargeAwardState* e = msg.add_charge_data();
    e->set_idx(1);
    // Entry 1 is left unfetched on purpose: a 1 here could be taken for a made first charge, which
    // this test wants decided by tier 1.
    e->set_is_reward(0);
    Push(msg);
    h.Step();
    EXPECT_EQ(asked[std::string(ViewName::ChargeAwardView)], 1);
    EXPECT_EQ(asked[std::string(ViewName::Gift648View)], 1);
    return laid() - before;
  };
  // The layouts common to both runs cancel out in the subtraction below; what remains is what the
  // fetched day adds.
  const int unfetched = relays({1, 0, 0});
  ASSERT_EQ(Data().CheckIsGetGiftByIndex(1), 0);
  const int fetched = relays({2, 0, 0});
  ASSERT_EQ(Data().CheckIsGetGiftByIndex(1), 1);
  EXPECT_GE(fetched - unfetched, 2) << "the daily charge and the invest plan";
}

TEST_F(ChargeFirstModelTest, RewardRowsKeepTheRolesProfessionAndEmptyForWhatTheTableLacks) {
  ScopedNamedTable awards("FirstRechargeAwardCfg");
  // A small table with one tier and one day. Its three rewards are for profession 2, for no stated
  // profession and for profession 1, which is enough to exercise the filter.
  awards.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"autoOpenLevel": 80,
      "Recharge": {"1": {"gold": 500, "Awards": {"1": {"Rewards": [
          {"id": 2001, "count": 2, "job": 2}, {"id": 2073, "count": 1, "strong": 3, "label": 2},
          {"id": 2074, "count": 1, "job": 1, "fashion_cfg": [6, 1]}]}}}},
      "extraAward": [{"id": 901, "count": 1}]})")));
  // The profession is set before the rows are read because it selects them: with 1, item 2001 is
  // dropped, while 2073 without a job and 2074 with job 1 stay in table order.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  const auto [day1, gold] = ChargeFirstData::GetRewardCfg(1, 1);
  ASSERT_EQ(day1.size(), 2u);
  EXPECT_EQ(day1[0].item.item_id, 2073);
  EXPECT_EQ(day1[0].item.strengthen_level, 3);
  EXPECT_EQ(day1[0].label, 2);
  // The row has no bind field, and the item comes out unbound.
  EXPECT_EQ(day1[0].item.is_bind, 0);
  EXPECT_EQ(day1[1].item.item_id, 2074);
  EXPECT_EQ(day1[1].fashion_cfg, (std::pair{6, 1}));
  EXPECT_EQ(gold, 500);
  // Index 4 stands for the extra reward, which is read from its own list and has no gold of its
  // own, so the second value is 0.
  const auto [extra, none] = ChargeFirstData::GetRewardCfg(4, 1);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(none, 0);
  // A tier, a day or an index that the table lacks gives an empty list and 0 gold instead of an
  // error, so callers can ask without checking first.
  EXPECT_TRUE(ChargeFirstData::GetRewardCfg(3, 1).first.empty());
  EXPECT_EQ(ChargeFirstData::GetRewardCfg(3, 1).second, 0);
  EXPECT_TRUE(ChargeFirstData::GetRewardCfg(1, 2).first.empty());
  EXPECT_TRUE(ChargeFirstData::GetRewardCfg2(99).empty());
}

}  // namespace
