// The open-server model as the server's pushes drive it: which tabs show on which day, the
// change event, the calendar dates, and the races', gifts', bosses', tiers', investment's and
// offers' state. Tables are the shipped small set (OpenServerDay 7, the treasure hunt's first
// period ending on day 3).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "runtime/fun_open_rules.h"
#include "game/common/view_name.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/open_server_page_host.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"
#include "time.pb.h"

namespace {
namespace T = TabIndex;
// The server's default opening moment. The date test below reads it back as 1 May 2024, 09:30 in
// UTC, so server day N is simply N May in the expected dates.
constexpr std::int64_t kOpenUtc = test_support::kOpenServerUtc;
}  // namespace

// Tests push server messages through the harness `h`, step it so they are handled, then read the
// model back. Message order matters because the model keeps state between pushes: a test that
// calls `Day` again still holds the rewards, ranks and gifts pushed before.
class OpenServerModelTest : public InGameTest {
 protected:
  // Looks the instance up on each call instead of holding a reference, because `WithFreshModel`
  // can change which model is current during a test.
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }

  // A server-age push: the day number and the open time (the client re-decides its tabs).
  void Day(int day, std::int64_t open = kOpenUtc) { test_support::PushOpenServerDay(h, day, open); }
  // Moves the server's clock without pushing a new day number. Tests that depend on both must set
  // each one, with `Day` for the age and `Clock` for the time of day.
  void Clock(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // An empty result means the tab has no opening window at all, which differs from a tab whose
  // window has passed.
  std::optional<OpenDayWindow> Window(int tab) { return Data().GetTabbarOpenTime(tab); }
  // A model of its own for the test's body; the controller's is the instance again after.
  template <class F>
  void WithFreshModel(F&& body) {
    // Saved before the second model exists, since building or destroying a model may change the
    // shared pointer. A failed ASSERT in the body returns from that lambda alone, so the restore
    // after it still runs.
    OpenServiceAcitivityData* kept = OpenServiceAcitivityData::Instance;
    {
      // The inner braces matter: the temporary model is destroyed first and the pointer put back
      // afterwards, so nothing its destructor does to the instance can undo the restore.
      OpenServiceAcitivityData fresh;
      body(fresh);
    }
    OpenServiceAcitivityData::Instance = kept;
  }

  // Calendar dates are worked out in local time, so the zone is pinned for the whole test body;
  // otherwise the expected days and midnights would depend on the machine running the tests.
  const test_support::ZoneScope zone_{"UTC"};
};

// The window is chosen by the current day: on day 3 the hunt still reports its first period, 1-3,
// and on day 4 it reports 4-7. The tab therefore stays open across the switch, while fashion,
// which also ends on day 3, closes.
TEST_F(OpenServerModelTest, TabWindowsFollowTheDayAndTheTreasureHuntSwitchesPeriodAfterItsFirstEnd) {
  Day(3);
  EXPECT_EQ(Window(T::openserviceacitivity_xunbao), (OpenDayWindow{1, 3}));
  EXPECT_EQ(Window(T::openserveract_redbag_rain), (OpenDayWindow{2, 7}));
  EXPECT_EQ(Window(T::openserviceacitivity_fashion), (OpenDayWindow{1, 3}));
  EXPECT_EQ(Window(T::openserviceacitivity_boss), (OpenDayWindow{1, 7}));
  EXPECT_FALSE(Window(T::openserviceacitivity_add_explore));
  // The fallback is the opposite of the expected answer, so a tab that was never decided fails the
  // check instead of passing by accident. The fashion check on day 4 uses `true` for the same
  // reason.
  EXPECT_TRUE(Data().GetOneActOpenState(T::openserviceacitivity_xunbao).value_or(false));
  Day(4);
  EXPECT_EQ(Window(T::openserviceacitivity_xunbao), (OpenDayWindow{4, 7}));
  EXPECT_TRUE(Data().GetOneActOpenState(T::openserviceacitivity_xunbao).value_or(false));
  EXPECT_FALSE(Data().GetOneActOpenState(T::openserviceacitivity_fashion).value_or(true));
}

TEST_F(OpenServerModelTest, ARaceShowsOnItsLastDayNotTheNextAndTheGiftTabNeverShowsOrCounts) {
  // The pet race runs days 1-3.
  Day(3);
  EXPECT_EQ(Data().GetOneActOpenState(T::openserveract_pet_ath), true);
  // Comparing the optional itself with `false` demands a decided, closed tab; an empty optional
  // would not be equal.
  EXPECT_EQ(Data().GetOneActOpenState(T::openserviceacitivity_gift), false);
  EXPECT_EQ(Data().GetRemindNumByType("OpenServiceGift"), 0);
  Day(4);
  EXPECT_EQ(Data().GetOneActOpenState(T::openserveract_pet_ath), false);
  EXPECT_EQ(Data().GetRemindNumByType("OpenServerPetAth"), 0);
}

TEST_F(OpenServerModelTest, RedDotsCountOnlyOnAnOpenTab) {
  Day(3);
  // Two pet rewards can be fetched while the pet race runs.
  SCOpenServerRaceStandardAwardInfo pet;
  pet.set_act_id(OPEN_ATHLETICS_TYPE::Pet);
  // Both rewards have copies left and are fetchable, so each adds one to the count and the dot
  // shows 2.
  for (int idx : {1, 2}) {
    OpenServerStandardInfo* s = pet.mutable_act_data()->add_standard_info();
    s->set_idx(idx);
    s->set_rest_cnt(5);
    s->set_state(OPEN_ATHLETICS_FETCH_STATE::CAN_FETCH);
  }
  h.Push(pet);
  h.Step();
  EXPECT_EQ(Data().GetRemindNumByType("OpenServerPetAth"), 2);
  // The investment counts while its tip flag is up or something is claimable today.
  ASSERT_EQ(Data().GetOneActOpenState(T::openserviceacitivity_charge_invest), true);
  // No investment data has been pushed here, so this 1 comes from the tip flag alone. Clearing the
  // flag brings it to 0 because nothing is claimable either.
  EXPECT_EQ(Data().GetRemindNumByType("OpenServiceChargeInvest"), 1);
  Data().SetOpenServerChargeInvestTip(0);
  EXPECT_EQ(Data().GetRemindNumByType("OpenServiceChargeInvest"), 0);
  // Names without a tab, or whose tab no pass decides, never count.
  EXPECT_EQ(Data().GetRemindNumByType("OpenServiceBoss"), 0);
  EXPECT_EQ(Data().GetRemindNumByType("OpenServiceCharge"), 0);
  // The race over, its claimable rewards no longer count.
  Day(4);
  // No new race message arrives before this check. The same count that gave 2 on day 3 gives 0
  // because the day closed the tab.
  EXPECT_EQ(Data().GetRemindNumByType("OpenServerPetAth"), 0);
}

TEST_F(OpenServerModelTest, TheGuildSiegeTabShowsFromDayOneUntilAFirstWinnerIsNamed) {
  Day(1);
  EXPECT_EQ(Data().GetOneActOpenState(T::openserviceacitivity_lc_zb), true);  // its siege is on day 3
  std::vector<std::map<int, bool>> changes;
  // Bound after `Day(1)`, so the opening changes of that push are not recorded and the list holds
  // just what the winner message causes.
  ScopedBinding b(GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_ACT_OPEN_CHANGE,
                                          [&](const std::map<int, bool>& c) { changes.push_back(c); }));
  SCSbkFirstWinGuildIss won;
  won.set_guild_name("\xff\xfe guild");  // not UTF-8: kept valid
  h.Push(won);
  h.Step();
  EXPECT_EQ(Data().GetOneActOpenState(T::openserviceacitivity_lc_zb), false);
  ASSERT_EQ(changes.size(), 1u);
  // The event carries the tabs whose state changed, not the full set: one entry here, against 15
  // on a model's first pass.
  EXPECT_EQ(changes[0], (std::map<int, bool>{{T::openserviceacitivity_lc_zb, false}}));
  // Each of the two invalid bytes is replaced by its own U+FFFD, encoded as EF BF BD, and the
  // readable rest of the name is kept.
  EXPECT_EQ(Data().GetSbkFirstWinGuild(), "\xef\xbf\xbd\xef\xbf\xbd guild");
}

TEST_F(OpenServerModelTest, TheFirstPassReportsEveryTabAndAnUnchangedPassNeitherFiresNorRefreshesTheIcon) {
  // A fresh model (the controller's was decided at login): the pass is the model's own.
  WithFreshModel([&](OpenServiceAcitivityData& fresh) {
    std::vector<std::map<int, bool>> changes;
    ScopedBinding b(GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_ACT_OPEN_CHANGE,
                                            [&](const std::map<int, bool>& c) { changes.push_back(c); }));
    // The day is written straight into the data instead of pushed, because a push would make the
    // client decide the tabs itself. This way the explicit call below is the pass being counted.
    OtherData::Instance->open_server_day = 3;
    int icon_asks = 0;
    // The rule doubles as a probe: it is asked when the icon row is laid, so a rising count shows
    // that a refresh took place.
    FunOpenRules::Set(ViewName::OpenServiceAcitivity, [&] {
      ++icon_asks;
      return true;
    });
    // Lets any refresh already pending run out before the counter is zeroed, so later asks can be
    // put down to the pass under test.
    h.Step(2);
    icon_asks = 0;
    fresh.SetAllActsOpenStateInfo();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].size(), 15u);
    EXPECT_EQ(changes[0].at(T::openserviceacitivity_gift), false);  // false ones too
    EXPECT_EQ(changes[0].at(T::openserviceacitivity_boss), true);
    h.Step(2);
    EXPECT_GT(icon_asks, 0) << "the icon row is laid again";
    icon_asks = 0;
    // Same day, same answers: the second pass compares with the stored states, finds no
    // difference, and so sends no event and requests no icon refresh.
    fresh.SetAllActsOpenStateInfo();
    h.Step(2);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(icon_asks, 0);
  });
}

TEST_F(OpenServerModelTest, NoTabShowsBeforeTheServerSaysItsAge) {
  WithFreshModel([&](OpenServiceAcitivityData& fresh) {
    EXPECT_TRUE(fresh.GetIsAllTabNoVisible());
    // Day 0 stands for an age not yet known. A pass run at that point still decides the tabs, but
    // as closed.
    OtherData::Instance->open_server_day = 0;
    fresh.SetAllActsOpenStateInfo();
    EXPECT_TRUE(fresh.GetIsAllTabNoVisible());
    // The guild siege tab is the telling case, since it opens as early as day 1 with no winner
    // named; day 0 must still keep it shut.
    EXPECT_EQ(fresh.GetOneActOpenState(T::openserviceacitivity_lc_zb), false);
  });
}

TEST_F(OpenServerModelTest, ActivityDatesAreLocalCalendarDaysOfTheOpenDay) {
  Day(3);
  // The date is the open day plus the day number less one: day 3 of a server opened on 1 May is 3
  // May.
  const auto dates = Data().GetActivityTime(T::openserveract_soulbead_ath);  // the soul-bead race: days 3-6
  ASSERT_TRUE(dates);
  EXPECT_EQ((std::vector<int>{dates->first.year, dates->first.month, dates->first.day}),
            (std::vector<int>{2024, 5, 3}));
  const auto rank = Data().GetActivityTime(T::openserviceacitivity_lc_zb);  // days 3-7
  ASSERT_TRUE(rank);
  EXPECT_EQ((std::vector<int>{rank->first.day, rank->second.year, rank->second.month, rank->second.day}),
            (std::vector<int>{3, 2024, 5, 7}));
  // A tab without dates gives an empty optional, so callers must test the result before reading a
  // date from it.
  EXPECT_FALSE(Data().GetActivityTime(T::openserviceacitivity_allsrv_consume));
  const DateTable base = OpenServiceAcitivityData::GetDateTable(kOpenUtc);
  EXPECT_EQ((std::vector<int>{base.day, base.hour, base.min}), (std::vector<int>{1, 9, 30}));
}

TEST_F(OpenServerModelTest, DayOneStartsAtTheDevicesMidnightInItsOwnZone) {
  // POSIX zone strings count hours west of Greenwich, so `CST-8` means eight hours ahead of UTC,
  // not behind.
  const test_support::ZoneScope cst("CST-8");
  Day(1, 1714577400);  // 2024-05-01 23:30 in UTC+8
  // Local midnight of 1 May in UTC+8 is 16:00 UTC on 30 April: 1714521600 - 28800 = 1714492800.
  // The UTC case below gets 1714521600 from nearly the same opening moment.
  EXPECT_EQ(Data().GetOpenSerTimeWithZeroClock(), 1714492800);
  const test_support::ZoneScope utc("UTC");
  Day(1, 1714577401);  // a second later is 15:30 of the same day in UTC
  EXPECT_EQ(Data().GetOpenSerTimeWithZeroClock(), 1714521600);
}

// ---- races and ranks ----

TEST_F(OpenServerModelTest, RaceResultsAdjustLimitedRewardsAndRankByTheServersState) {
  // Three rewards cover the ways a pushed state is stored: unlimited, limited and used up, and
  // limited with copies left. The limit itself is not in the message, so a remaining count of 0
  // means different things for rewards 1 and 2.
  SCOpenServerRaceStandardAwardInfo msg;
  msg.set_act_id(OPEN_ATHLETICS_TYPE::Pet);
  msg.mutable_act_data()->set_pos(2);
  auto add = [&](int idx, int rest, int state) {
    OpenServerStandardInfo* s = msg.mutable_act_data()->add_standard_info();
    s->set_idx(idx);
    s->set_rest_cnt(rest);
    s->set_state(state);
  };
  add(1, 0, 1);  // unlimited: the server's state whatever is left
  add(2, 0, 2);  // limited, none left: no copies, ranked as fetched
  add(3, 4, 3);
  h.Push(msg);
  h.Step();
  const std::vector<AthleticReward>* list = Data().GetOpenSerOneAthleticData(OPEN_ATHLETICS_TYPE::Pet);
  ASSERT_TRUE(list && list->size() == 3u);
  EXPECT_EQ((*list)[0].state, 1);
  EXPECT_EQ((*list)[1].state, OPEN_ATHLETICS_FETCH_STATE::NO_CNT);
  EXPECT_EQ((*list)[1].rank_l, 1);
  EXPECT_EQ(Data().GetOpenServerAthleticMyLv(OPEN_ATHLETICS_TYPE::Pet).pos, 2);
  // State 1 ranks highest at 3, state 0 follows with 2, and states 2 and 3 share the lowest rank,
  // 1.
  const std::vector<std::pair<int, int>> ranks = {{0, 2}, {1, 3}, {2, 1}, {3, 1}};
  for (const auto& [state, rank] : ranks) EXPECT_EQ(OpenServiceAcitivityData::RankOfState(state), rank) << state;

  // Outside 1..7: nothing stored, nothing fired.
  int fired = 0;
  ScopedBinding b(
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_LEVEL_ATHLETIC, [&](int) { ++fired; }));
  // The message keeps its valid rewards and changes only the id, so the id alone causes the
  // rejection. The values 8 and 0 sit just outside each end of the accepted range.
  msg.set_act_id(8);
  h.Push(msg);
  msg.set_act_id(0);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Data().GetOpenSerOneAthleticData(8), nullptr);
}

// Position 2 selects the second gift, not yet finished. The largest int lies past the three gifts,
// so the lookup holds at the third and sets the finished flag instead of indexing beyond the list.
TEST_F(OpenServerModelTest, ARaceGiftPastTheLadderShowsItsLastGiftAsFinished) {
  SCOpenServerRaceStandardGiftBack gift;
  gift.set_act_id(OPEN_ATHLETICS_TYPE::Wing);
  gift.set_pos(2);
  h.Push(gift);
  h.Step();
  auto g = Data().GetOpenSerAthleticGiftCfg(OPEN_ATHLETICS_TYPE::Wing);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->first.sItemName, "翅膀竞技礼包二");
  EXPECT_FALSE(g->second);
  gift.set_pos(2147483647);
  h.Push(gift);
  h.Step();
  g = Data().GetOpenSerAthleticGiftCfg(OPEN_ATHLETICS_TYPE::Wing);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->first.sItemName, "翅膀竞技礼包三");
  EXPECT_TRUE(g->second);
}

TEST_F(OpenServerModelTest, SpendRankNamesStopAtTheFirstMissingRankAndItsTimeRunsToItsLastDay) {
  SCOpenSerSpendRandkDataIss msg;
  msg.set_type(1);
  for (int r = 1; r <= 6; ++r) {
    OpenServerSpendName* n = msg.mutable_rank_list_info()->add_name_list();
    n->set_rank(r);
    n->set_name("p" + std::to_string(r));
  }
  h.Push(msg);
  h.Step();
  // The request is for ranks 4 to 10 but six names exist, so the walk stops at 7 and returns
  // three. A range whose first rank is already missing gives an empty optional, not an empty list.
  const auto names = Data().GetSpendRankNameList(1, {4, 10});
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<SpendRankName>{{4, "p4"}, {5, "p5"}, {6, "p6"}}));
  EXPECT_FALSE(Data().GetSpendRankNameList(1, {7, 10}));

  Day(7);
  // Midnight of 1 May plus six days and twelve hours is noon on 7 May. The ranking ends at the
  // following midnight, which leaves 12 * 3600 = 43200 seconds.
  Clock(1714521600 + 6 * 86400 + 12 * 3600);  // noon of day 7
  EXPECT_EQ(Data().GetSpendRankRemainTimeStr(1).second, 43200);
  Day(8);
  EXPECT_FALSE(Data().GetSpendRankRemainTimeStr(1).second);
}

TEST_F(OpenServerModelTest, RankAwardRowsKeepTableOrderAndTheRechargeRankKeepsOnlyWhatFitsTheRole) {
  ScopedNamedTable cfg("OpenServerCfg");
  // Works on a copy of the loaded table, so the other keys keep their shipped values and the
  // shared document is not edited in place.
  nlohmann::json doc = *OpenServiceAcitivityData::OpenServerCfg();
  doc["RechargeRank"] = nlohmann::json::parse(R"({"needMinValue": 500, "Awards": [
      {"desc": "first", "awards": [{"type": 0, "id": 11, "count": 1, "job": 0, "sex": 1},
                                   {"type": 0, "id": 12, "count": 2, "job": 2},
                                   {"type": 0, "id": 13, "count": 3, "job": 3},
                                   {"type": 0, "id": 14, "count": 4, "sex": 0}]},
      {"desc": "second", "awards": [{"type": 0, "id": 15, "count": 5, "bind": 1}]}]})");
  doc["ConsumeRank2"]["Awards"] = nlohmann::json::parse(
      R"([{"desc": "a", "type": 2, "cond": 3, "awards": [{"type": 0, "id": 16, "count": 1, "job": 3}]}])");
  cfg.Set(std::make_shared<const nlohmann::json>(std::move(doc)));
  // The role's profession and sex must be set before the configuration is read, because awards are
  // filtered while the rows are built.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);

  const OpenSerRankAwardCfg recharge = OpenServiceAcitivityData::GetRechangeRankCfg();
  EXPECT_EQ(recharge.needMinValue, 500);
  ASSERT_EQ(recharge.rows.size(), 2u);
  EXPECT_EQ(recharge.rows[0].desc, "first");
  // The rows written above hold no icon, so this value is supplied by the reader and not by the
  // row.
  EXPECT_EQ(recharge.rows[0].icon, 9);
  std::vector<int> ids;
  // Award 12 names no sex and still fits, so a missing field does not restrict. Award 14 names no
  // job but asks for sex 0, so it is dropped for this role.
  for (const AwardRecord& a : recharge.rows[0].award) ids.push_back(a.id.value_or(0));
  // Job 0 with the role's sex fits; job 2 fits profession 2; job 3 and the other sex do not.
  EXPECT_EQ(ids, (std::vector<int>{11, 12}));
  EXPECT_EQ(recharge.rows[1].award.at(0).bind, 1);

  // The spend ranking shows its awards whoever the role is, with its row type and condition.
  const OpenSerRankAwardCfg spend = OpenServiceAcitivityData::GetSpendRankCfg(2);
  ASSERT_EQ(spend.rows.size(), 1u);
  EXPECT_EQ(spend.rows[0].type, 2);
  EXPECT_EQ(spend.rows[0].cond, 3);
  // The one award asks for job 3 while the role has profession 2. It survives because this ranking
  // does not filter by role.
  EXPECT_EQ(spend.rows[0].award.size(), 1u);
  EXPECT_TRUE(OpenServiceAcitivityData::GetSpendRankCfg(4).rows.empty());
  EXPECT_TRUE(OpenServiceAcitivityData::GetSpendRankCfg(0).rows.empty());
}

// Keys are boss ids written as text. The key `x` is no number and is left out even though it has a
// buff list, giving three rows. `is_show` follows whether a killer is known, not the buffs: boss
// 30 has one but stays hidden.
TEST_F(OpenServerModelTest, TheBossBuffRankingListsBossesByIdWithTheirLastKillers) {
  ScopedNamedTable buffs("DailyBossBuffConfig");
  buffs.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"BossList": {
      "30": {"buffList": [901]}, "10": {"buffList": []}, "20": {"buffList": [903]}, "x": {"buffList": [1]}}})")));
  BossData::Instance->SetBossDataRankingInfo({{20, "killer"}});
  const auto [rows, count] = OpenServiceAcitivityData::GetBossRanking();
  ASSERT_EQ(count, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].boss_id, 10);
  EXPECT_EQ(rows[1].boss_id, 20);
  EXPECT_EQ(rows[2].boss_id, 30);
  EXPECT_FALSE(rows[0].is_show);
  EXPECT_TRUE(rows[1].is_show);
  EXPECT_EQ(rows[1].role_kill_name, "killer");
  EXPECT_EQ(rows[2].role_kill_name, "");
}

TEST_F(OpenServerModelTest, AChargeRankOfAnotherTypeChangesNothing) {
  SCOpenSerCharSpendDataIss msg;
  msg.set_type(2);
  msg.set_my_rank(3);
  msg.set_my_money(999);
  h.Push(msg);
  h.Step();
  // The rank stays at its initial 0 after a type 2 message. Sending the same message with type 1
  // then stores it, which shows that the type alone decides.
  EXPECT_EQ(Data().GetChanrgeConsumeRankData(T::openserviceacitivity_charge_rank).my_rank, 0);
  msg.set_type(1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(Data().GetChanrgeConsumeRankData(T::openserviceacitivity_charge_rank).my_money, 999);
}

// ---- gifts, bosses, tiers ----

class OpenServerGiftModelTest : public OpenServerModelTest {
 protected:
  // Sends one ladder's progress: `index` is the gift the player has reached and `state` tells
  // whether that gift is already bought.
  void Gift(int type, int index, int state) {
    SCGetOpenServerGift msg;
    OpenServerBuyInfoGroup* g = msg.add_buy_info_group();
    g->set_gift_type(type);
    g->set_index(index);
    g->set_state(state);
    h.Push(msg);
    h.Step();
  }
  // Flattens a ladder's bought flags in entry order, so a test can compare them at once. An
  // unknown type yields an empty list.
  std::vector<int> Bought(int type) {
    std::vector<int> out;
    for (const OpenServerGiftGroup& g : Data().GetAllGiftData())
      if (g.gift_type == type)
        for (const OpenServerGiftEntry& e : g.entries) out.push_back(e.getReward);
    return out;
  }
};

// Gifts before the pushed index count as bought, and the indexed one only when its state is 1.
// Index 3 with state 0 gives 1, 1, 0; with state 1 it gives 1, 1, 1. The finished ladder then
// loses its list position, so ladder 3 moves from third to second.
TEST_F(OpenServerGiftModelTest, TheNextGiftMarksTheOnesBeforeItAndTheLastBoughtDropsTheLadder) {
  Day(3);
  Gift(2, 1, 0);
  EXPECT_EQ(Bought(2), (std::vector<int>{0, 0, 0}));
  Gift(2, 3, 0);
  EXPECT_EQ(Bought(2), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Data().GetIndexByType(2), 2);
  EXPECT_EQ(Data().GetCanGiftDataByType(2).position, 3);
  Gift(2, 3, 1);
  EXPECT_EQ(Bought(2), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Data().GetIndexByType(2), 0);
  EXPECT_EQ(Data().GetIndexByType(3), 2) << "ladder 3 moves up the list";
  EXPECT_FALSE(Data().GetCanGiftDataByType(2).can);
}

TEST_F(OpenServerGiftModelTest, ServerPositionsBeyondALadderMarkOnlyTheLadder) {
  Day(3);
  // Every gift lies before this index, so all three are marked even though the state is 0. With -5
  // no gift lies before or at the index, so none is marked despite state 1.
  Gift(1, 2147483647, 0);
  EXPECT_EQ(Bought(1), (std::vector<int>{1, 1, 1}));
  Gift(3, -5, 1);
  EXPECT_EQ(Bought(3), (std::vector<int>{0, 0}));
  Gift(9, 2, 1);  // no such ladder
  EXPECT_EQ(Data().GetAllGiftData().size(), 3u);
}

// Position 0 means the ladder is not in the list. Ladder 3 is absent on day 2 and takes third
// place on day 3, without any gift message in between.
TEST_F(OpenServerGiftModelTest, ALadderWaitsForItsOpenDay) {
  Day(2);
  EXPECT_EQ(Data().GetIndexByType(3), 0);
  Day(3);
  EXPECT_EQ(Data().GetIndexByType(3), 3);
}

TEST_F(OpenServerGiftModelTest, KillMasksMarkBossesAndGroupsSortByTheirMarks) {
  SCGetBossMsg msg;
  BossGroupInfo* a = msg.add_boss_group();
  a->set_group_index(1);
  // The mask is read from its lowest bit, one bit per boss: 5 is binary 101, so the first and
  // third of the four bosses are marked as killed.
  a->set_mark(5);
  a->set_get_mark(2);
  a->set_get_extramark(2);
  h.Push(msg);
  h.Step();
  const auto& groups = Data().GetBossInfo();
  ASSERT_EQ(groups.size(), 2u);
  // Group 2 has no message yet: unreached groups first, both-fetched last.
  EXPECT_EQ(groups[0].index, 2);
  EXPECT_EQ(groups[1].index, 1);
  std::vector<int> kills;
  for (const XQTHBoss& b : groups[1].boss_info) kills.push_back(b.is_kill);
  EXPECT_EQ(kills, (std::vector<int>{1, 0, 1, 0}));

  // The message still holds group 1, so this push describes both groups. Group 2's mask has all 32
  // bits set, far more than a group has bosses, and group 77 matches no configured group and must
  // not add one.
  BossGroupInfo* b = msg.add_boss_group();
  b->set_group_index(2);
  b->set_mark(0xFFFFFFFFu);
  b->set_get_mark(2);
  b->set_get_extramark(1);
  BossGroupInfo* stray = msg.add_boss_group();
  stray->set_group_index(77);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(Data().GetBossInfo()[0].index, 2) << "marks (2, 1) before (2, 2)";
  EXPECT_EQ(Data().GetBossInfo()[0].rank, 1);
  EXPECT_EQ(Data().FindCurPageBossData(), nullptr) << "both rewards' first marks fetched";
}

// Sorting goes by state in the order 1, 0, 2. Tiers 1, 2 and 3 arrive with states 2, 1 and 0, so
// the list reads 2, 3, 1. Before any message a tier's state is 0.
TEST_F(OpenServerGiftModelTest, ChargeTiersListClaimableThenUnreachedThenFetched) {
  EXPECT_EQ(Data().GetChargeRewardState(1), 0);
  SCOpenServerChargeReward msg;
  msg.set_charge_money(600);
  for (const auto& [pos, state] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}}) {
    OpenServerPosState* s = msg.add_reward_state();
    s->set_pos(pos);
    s->set_state(state);
  }
  h.Push(msg);
  h.Step();
  std::vector<int> order;
  for (const RewardTier& t : Data().GetChargeRewardData()) order.push_back(t.pos);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Data().GetChargeRewardState(2), 1);
  EXPECT_EQ(Data().GetChargeMoney(), 600);
  // The treasure bowl writes the same amount; the later message wins.
  SCOpenServerJvBaoPen bowl;
  bowl.set_charge_money(42);
  h.Push(bowl);
  h.Step();
  EXPECT_EQ(Data().GetChargeMoney(), 42);
}

// ---- investment and offers ----

TEST_F(OpenServerModelTest, InvestmentReturnsCountFromThePeriodsFirstDayAndClaimsByDays) {
  Day(3);
  SCOpenServiceChargeInvestDataBack msg;
  // Periods are matched by their place in the list, so an empty entry for period 1 has to come
  // first; without it the data below would be taken as period 1's.
  msg.add_charge_invest_data_list()->add_arr();                              // period 1: nothing
  OpenServerInvestOption* o = msg.add_charge_invest_data_list()->add_arr();  // period 2 (days 3-9)
  o->set_is_invest(1);
  o->set_already_get_days(1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(Data().GetOpenServerChargeInvestShouYiByDay(2), 0);
  // Day 3 is the first day of period 2, so it yields one day's 10 and day 4 yields 20; day 2 lies
  // before the period and yields 0.
  EXPECT_EQ(Data().GetOpenServerChargeInvestShouYiByDay(3), 10);
  EXPECT_EQ(Data().GetOpenServerChargeInvestShouYiByDay(4), 20);
  // One day has been claimed, which covers day 3 but not day 4. The claimed amount is therefore 10
  // for day 3 and 0 for day 4.
  EXPECT_EQ(Data().GetOpenServerChargeInvestHaveShouYiByDay(3), 10);
  EXPECT_EQ(Data().GetOpenServerChargeInvestHaveShouYiByDay(4), 0);
  EXPECT_EQ(Data().GetOpenServerChargeInvestGuoQiDay(), 1);
  EXPECT_EQ(Data().GetOpenServerChargeInvestLastLingQuDay(), 9);
  // An option whose deposit is not above 0 shows rate 0.
  const std::vector<InvestCfgPeriod> periods = OpenServiceAcitivityData::InvestPeriods();
  ASSERT_GE(periods.size(), 2u);
  EXPECT_EQ(OpenServiceAcitivityData::InvestRate(periods[1], 1), 0);
  EXPECT_EQ(OpenServiceAcitivityData::InvestRate(periods[0], 0), 70);
}

// The day number stays at 7 for both checks, so the clock alone ends the offers. Seven full days
// after 1 May's midnight is 8 May 00:00: one second earlier they are open, at that moment they are
// closed.
TEST_F(OpenServerModelTest, TheOffersRunToTheEndOfTheLastOpenDay) {
  Day(7);
  const std::int64_t midnight = 1714521600;
  Clock(midnight + 7 * 86400 - 1);
  EXPECT_TRUE(OpenServiceAcitivityData::CheckOpenXQTH());
  Clock(midnight + 7 * 86400);
  EXPECT_FALSE(OpenServiceAcitivityData::CheckOpenXQTH());
}

TEST_F(OpenServerModelTest, ExchangeCoinsAreWholeQuotientsLessWhatWasSpent) {
  SCOpenSerItemExchangeData msg;
  msg.mutable_exchangedata()->set_totalcharge(2500);
  msg.mutable_exchangedata()->set_boss_jifen(55);
  msg.mutable_exchangedata()->set_has_use(12);
  h.Push(msg);
  h.Step();
  // Recharge and boss points are each turned into coins and added, 30 in total. Spending is
  // subtracted only for the remainder: 30 - 12 = 18.
  EXPECT_EQ(Data().GetExchangeTotals().total_jifen, 30);
  EXPECT_EQ(Data().GetExchangeTotals().left_jifen, 18);
}
