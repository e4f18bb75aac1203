// Races, rankings, the new rankings and the boss activities as the model keeps them.
#include <gtest/gtest.h>

#include <array>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/back_stage_activity/kinds/new_rank_kind.h"
#include "game/back_stage_activity/kinds/rich_man_kind.h"
#include "game/back_stage_activity/kinds/sports_kind.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"
#include "game/back_stage_activity/kinds/world_cup_boss_kind.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/zone_scope.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace FS = STANDARD_SPROTS_FETCH_STATE;

// Four tiers in order: one claim, five claims, three claims, and maxCount = -1 for no limit. Only
// the first carries mailReward; the tests below show it as the tier that is left out of the dot
// and that holds the top name.
constexpr const char* kRaceCfg =
    "{act_name = '经验竞赛', end_time = 4102444800, config = {Awards = {"
    "{maxCount = 1, desc = 'top', icon = 1, mailReward = 1, awards = {{type = 0, id = 1001, count = 1}}},"
    "{maxCount = 5, desc = 't2', awards = {{type = 0, id = 1001, count = 2}}},"
    "{maxCount = 3, desc = 't3', awards = {{type = 0, id = 1002, count = 1}}},"
    "{maxCount = -1, desc = 't4', awards = {{type = 0, id = 1003, count = 1}}}}}}";

// Builds one server record for instance 4, the instance OpenRace opens. Each tier is {position,
// state, places left} with positions counted from 1. A tier left out of the list gets no entry at
// all, which the tests use to see what the model does with a gap.
BsActData Race(std::int64_t value, std::vector<std::array<int, 3>> tiers, std::string top1 = "",
               int act = ID::EXP_SPORTS) {
  BsActData d;
  d.set_act_id(act);
  d.set_cmd_id(4);
  BsSportsTypeData* s = d.mutable_sports_type();
  s->set_value(value);
  for (const auto& [pos, state, rest] : tiers) {
    BsSportsAwarInfo* e = s->add_awar_info();
    e->set_pos(pos);
    e->set_state(state);
    e->set_rest_cnt(rest);
  }
  s->set_top1_role_id(top1.empty() ? 0 : 77);
  s->set_top1_name(top1);
  return d;
}

class BackStageSportsStateTest : public BackStageTest {
 protected:
  void OpenRace() {
    OpenActs({{ID::EXP_SPORTS, 4},
              {ID::EXP_SPORTS_RANK, 4},
              {ID::NEW_CHARGE_RANK, 4},
              {ID::WORLD_CUP_BOSS, 4},
              {ID::BOSS_ATK_INCOME, 4}});
    Config(ID::EXP_SPORTS, 4, kRaceCfg);
  }
  // With no state for the activity the result is an empty vector, so a comparison fails as a plain
  // mismatch instead of reading through a null pointer.
  std::vector<int> States(int act = ID::EXP_SPORTS) {
    std::vector<int> out;
    if (const BsSportsState* s = data->Kind<BsSportsKind>().GetStandardSportsDataByActId(act))
      for (const BsSportsTier& t : s->awards_info) out.push_back(t.state);
    return out;
  }
};

TEST_F(BackStageSportsStateTest, TierStatesFollowPlacesAndTheDotSkipsTheFirstTier) {
  OpenRace();
  // Only the first tier claimable: no dot. A tier without an entry reads NO_CNT when limited.
  Data(Race(500, {{1, FS::CAN_FETCH, 1}, {2, FS::NOT_COMPLETE, 4}}));
  // Tiers 3 and 4 have no entry here. Tier 3 is limited to 3 and has no places on record, so it
  // reads NO_CNT; tier 4 has maxCount -1, so places do not count and it reads NOT_COMPLETE.
  EXPECT_EQ(States(), (std::vector<int>{FS::CAN_FETCH, FS::NOT_COMPLETE, FS::NO_CNT, FS::NOT_COMPLETE}));
  EXPECT_FALSE(data->Kind<BsSportsKind>().IsStandardSportsNeedRemindByActId(ID::EXP_SPORTS));
  // Fetched but no places left reads NO_CNT; the unlimited tier keeps the server's state.
  Data(Race(600, {{2, FS::CAN_FETCH, 2}, {3, FS::HAVE_FETCHED, 0}, {4, FS::HAVE_FETCHED, 0}}));
  // Tier 1 has no entry this time and still reads CAN_FETCH: a tier the record leaves out keeps
  // what the first record gave it. Tier 3 was sent as HAVE_FETCHED with 0 places and turns into
  // NO_CNT; tier 4 with the same values stays HAVE_FETCHED.
  EXPECT_EQ(States(), (std::vector<int>{FS::CAN_FETCH, FS::CAN_FETCH, FS::NO_CNT, FS::HAVE_FETCHED}));
  EXPECT_TRUE(data->Kind<BsSportsKind>().IsStandardSportsNeedRemindByActId(ID::EXP_SPORTS));
  EXPECT_EQ(data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS)->value, 600);
  // Bad positions and negative places change nothing / read 0.
  Data(Race(600, {{0, FS::CAN_FETCH, 9}, {9, FS::CAN_FETCH, 9}, {2, FS::CAN_FETCH, -5}}));
  // Positions 0 and 9 lie outside 1 to 4 and are dropped. For tier 2 the -5 is stored as 0, and a
  // limited tier with 0 places reads NO_CNT even though the server sent CAN_FETCH.
  EXPECT_EQ(States()[1], FS::NO_CNT);
  EXPECT_EQ(data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS)->awards_info[1].rest_cnt, 0);
}

TEST_F(BackStageSportsStateTest, ASecondDataKeepsTextsAndAwardsButTakesTheTopOneHolder) {
  OpenRace();
  Data(Race(1, {}, ""));
  const BsSportsTier& top = data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS)->awards_info[0];
  // top1_name is optional. The first tier has one even when nobody holds the place, and then it is
  // empty; the second tier has none at all, so a reader must test for presence first.
  ASSERT_TRUE(top.top1_name);
  EXPECT_EQ(*top.top1_name, "");
  EXPECT_FALSE(data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS)->awards_info[1].top1_name);
  // This configuration has one tier and another text. The state was already built from the first
  // one, so the four tiers and the text 'top' must survive the next data.
  Config(ID::EXP_SPORTS, 4, "{act_name = 'x', config = {Awards = {{maxCount = 1, desc = 'changed', mailReward = 1}}}}");
  // The byte ff cannot occur in UTF-8. The escape ends before 名, which is not a hexadecimal digit,
  // so the string is that one byte followed by the character. The model swaps the byte for U+FFFD,
  // the three bytes EF BF BD.
  Data(Race(2, {}, std::string("\xff名")));
  const BsSportsState* s = data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS);
  EXPECT_EQ(s->awards_info.size(), 4u);
  EXPECT_EQ(s->awards_info[0].desc, "top");
  EXPECT_EQ(*s->awards_info[0].top1_name, "\xEF\xBF\xBD名");  // made valid UTF-8
  ASSERT_EQ(s->awards_info[1].awards.size(), 1u);
  // Closing drops the state; data without a configuration stores nothing.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::EXP_SPORTS, 4);
  EXPECT_FALSE(data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS));
}

TEST_F(BackStageSportsStateTest, IconNumbersAndAttributeNames) {
  struct Case {
    int act;
    int icon;
  };
  for (const Case& c : {Case{ID::INJECT_SPORTS_RANK_2, 1}, Case{ID::DIAMOND_SPORTS_RANK_2, 16},
                        Case{ID::SOUL_STONE_SPORTS_RANK_2, 16}, Case{ID::DIAMOND_SPORTS, 6},
                        Case{ID::SEALBEAD_SPORTS, 5}, Case{ID::NEW_CHARGE_RANK, 9}, Case{ID::WISH_WELL, 1}})
    EXPECT_EQ(BsSportsKind::GetSportsAndRankIconIDByActID(c.act), c.icon) << c.act;
  EXPECT_FALSE(BsSportsKind::GetAttrNameByActID(ID::EXP_SPORTS_RANK));
  EXPECT_FALSE(BsSportsKind::GetAttrNameByActID(ID::RECHARGE_RANK));
  EXPECT_EQ(BsSportsKind::GetAttrNameByActID(ID::DAILY_EXP_SPORTS), "经验");
  EXPECT_EQ(BsSportsKind::GetAttrNameByActID(ID::SOUL_STONE_SPORTS_RANK_2), "魂石");
}

TEST_F(BackStageSportsStateTest, RankingTiersAreBuiltOnceAndTheStandingKeepsAbsentFields) {
  OpenActs({{ID::RECHARGE_RANK, 6}});
  Config(ID::RECHARGE_RANK, 6,
         "{act_name = 'r', config = {Awards = {{desc = 'a', cond = {1, 3}, needMinValue = 100, rankDes = '1-3'},"
         "{desc = 'b', cond = {4, 10}, needRechargeValue = 50}}}}");
  // The second configuration is for the same instance and must not rebuild the tiers: the table
  // below still has the two tiers of the first, not the single tier 'new'.
  Config(ID::RECHARGE_RANK, 6, "{act_name = 'r', config = {Awards = {{desc = 'new'}}}}");
  const std::vector<BsRankTier>* tiers = data->Kind<BsSportsRankKind>().GetSportsRankCfgByActID(ID::RECHARGE_RANK);
  ASSERT_TRUE(tiers);
  ASSERT_EQ(tiers->size(), 2u);
  EXPECT_EQ((*tiers)[0].need_min_value, 100);
  // Each tier gives only one of the two minimums, and a field stays empty where its key is
  // missing. Missing is not zero: the first tier asks for 100 and has no minimum charge.
  EXPECT_FALSE((*tiers)[0].need_min_charge);
  EXPECT_EQ((*tiers)[0].rank_des, "1-3");
  EXPECT_FALSE((*tiers)[1].need_min_value);
  EXPECT_FALSE((*tiers)[1].rank_des);
  EXPECT_EQ(data->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 0);
  EXPECT_FALSE(data->Kind<BsSportsRankKind>().GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK));
  BsActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  d.mutable_sports_rank()->set_my_rank(3);
  d.mutable_sports_rank()->set_cur_money(900);
  Data(d);
  // Clearing takes the fields out of the message instead of setting them to 0. The second record
  // then leaves the money at 900, but the rank goes from 3 to 0: only the money is kept when
  // absent.
  d.mutable_sports_rank()->clear_cur_money();
  d.mutable_sports_rank()->clear_my_rank();
  Data(d);
  EXPECT_EQ(data->Kind<BsSportsRankKind>().GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK), 900);
  EXPECT_EQ(data->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 0);
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::RECHARGE_RANK, 6);
  EXPECT_FALSE(data->Kind<BsSportsRankKind>().GetSportsRankCfgByActID(ID::RECHARGE_RANK));
  EXPECT_FALSE(data->Kind<BsSportsRankKind>().GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK));
}

TEST_F(BackStageSportsStateTest, NewChargeRankFetchStatesDriveTheDot) {
  OpenActs({{ID::NEW_CHARGE_RANK, 4}});
  BsActData d;
  d.set_act_id(ID::NEW_CHARGE_RANK);
  d.mutable_new_rank()->set_my_fetch_state(1);
  Data(d);  // before the configuration: ignored
  // Nothing was stored, so the same record has to be sent again after the configuration; the loop
  // below does that.
  EXPECT_FALSE(data->Kind<BsNewRankKind>().GetNewChargeRankData());
  Config(ID::NEW_CHARGE_RANK, 4,
         "{act_name = 'n', config = {exAward = {desc = 'sp', awards = {{type = 0, id = 1001, count = 1}}},"
         "Awards = {{desc = 'r1', cond = {1, 1}, awards = {{type = 0, id = 1002, count = 1}}}}}}");
  ASSERT_TRUE(data->Kind<BsNewRankKind>().GetNewChargeRankAwards());
  EXPECT_EQ(data->Kind<BsNewRankKind>().GetNewChargeRankAwards()->spec_des, "sp");
  EXPECT_EQ(data->Kind<BsNewRankKind>().GetNewChargeRankAwards()->rank_awards.at(0).act_id, ID::NEW_CHARGE_RANK);
  // Pairs of fetch state and expected dot. Only state 1 lights it, and going on to 2 puts it out
  // again, so the dot follows each new record.
  for (const auto& [state, dot] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}}) {
    d.mutable_new_rank()->set_my_fetch_state(state);
    Data(d);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActNewChargeRank), dot) << state;
  }
  // A claim's answer runs the data setter and fires the data event.
  int fired = 0;
  // The callback holds a reference to fired, so the binding must go first. It is declared after
  // the counter, and locals are destroyed in reverse order.
  ScopedBinding b(GlobalEventSystem::Bind(BackStageActivityEventType::NEW_CHARGE_RANK_DATA, [&] { ++fired; }));
  BsActResult r;
  r.set_act_id(ID::NEW_CHARGE_RANK);
  r.mutable_new_rank()->set_my_fetch_state(2);
  r.mutable_new_rank()->set_my_rank(3);
  Result(r);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data->Kind<BsNewRankKind>().GetNewChargeRankData()->my_rank, 3);
}

class BackStageBossStateTest : public BackStageTest {
 protected:
  void At(int seconds_of_day) {
    SCServerTime t;
    t.set_server_time(kMonday + seconds_of_day);
    h.Push(t);
    h.Step();
  }
  // The end is given in seconds after kMonday, the same origin At uses, so the time left is
  // end_offset minus the second passed to At. The list of times is pasted in as configuration text
  // and defaults to 10:00 and 20:00.
  void BossCfg(std::int64_t end_offset, const char* times = "{36000, 72000}") {
    Config(ID::BOSS_ATK_INCOME, 4,
           "{act_name = 'b', end_time = " + std::to_string(kMonday + end_offset) +
               ", config = {BossList = {{desc = 'd', mob_time_list = " + times +
               ", boss = {{monsterId = 999999}}, awards = {{type = 0, id = 1001, count = 1}}}}}}");
  }
  // A multiple of 86400, so it is midnight in UTC and a second of the day can be added directly.
  static constexpr std::int64_t kMonday = 1'799'020'800;
  // Times of day depend on the zone, so each test runs in UTC; elsewhere 14 * 3600 would not read
  // as 14:00.
  const test_support::ZoneScope zone_{"UTC"};
};

TEST_F(BackStageBossStateTest, TheNextAppearanceFollowsTheClockAndTheActsEnd) {
  OpenActs({{ID::BOSS_ATK_INCOME, 4}});
  auto item = [](int n) { return Language::Get("BackStageActivity", "BossAtkIncomeRefrTime", n).value(); };
  const std::vector<int> times{36000, 72000};
  BossCfg(3 * 86400);
  At(14 * 3600);
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&times),
            item(1) + FormatText(item(2), TimeUtil::FormatSecond2Str(72000, 2)));
  At(22 * 3600);
  // At 22:00 both times have passed, so the answer wraps to the first time of the list, 10:00,
  // with item 3 in place of item 2.
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&times),
            item(1) + FormatText(item(3), TimeUtil::FormatSecond2Str(36000, 2)));
  BossCfg(22 * 3600 + 86400);  // exactly one day left
  // The end lies at 22:00 the next day and the clock is at 22:00, so 86400 seconds are left. The
  // 10:00 appearance would still fall before the end, yet with exactly one day left item 4 is
  // shown already.
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&times), item(1) + item(4));
  const std::vector<int> none;
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&none), item(1) + item(4));
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(nullptr), "");
  std::optional<std::vector<BsBossIncomeRow>> rows = data->Kind<BsBossIncomeKind>().GetBossAtkIncomeData();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, "");  // an unknown monster
  EXPECT_EQ(rows->front().mob_time_list, times);
}

TEST_F(BackStageBossStateTest, TheDefendCityNamesItsNextRefreshFromItsOwnEndAndItsBossRows) {
  OpenActs({{ID::DEFEND_CITY, 4}, {ID::BOSS_ATK_INCOME, 4}});
  auto item = [](int n) { return Language::Get("BackStageActivity", "BossAtkIncomeRefrTime", n).value(); };
  const std::vector<int> times{9 * 3600, 12 * 3600};
  auto defend = [this](std::int64_t end_offset) {
    Config(ID::DEFEND_CITY, 4,
           "{act_name = 'c', end_time = " + std::to_string(kMonday + end_offset) +
               ", config = {BossList = {{desc = '守城', mob_time_list = {32400, 43200}, boss = {{monsterId = 1003}}},"
               " {desc = '无名', boss = {{monsterId = 999999}}}}}}");
  };
  BossCfg(0);  // the boss income has ended: its end must not count for the defend city
  defend(3 * 86400);
  struct Case {
    int now;
    std::string want;
  };
  const Case cases[] = {
      {10 * 3600, item(1) + FormatText(item(2), TimeUtil::FormatSecond2Str(12 * 3600, 2))},
      {13 * 3600, item(1) + FormatText(item(3), TimeUtil::FormatSecond2Str(9 * 3600, 2))},
  };
  for (const Case& c : cases) {
    At(c.now);
    EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetDefendCityRefreshTime(&times), c.want) << c.now;
  }
  // The clock still stands at 13:00 from the last case above, so a case added after that one would
  // change the time left here.
  defend(13 * 3600 + 86400);  // one day left at 13:00
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetDefendCityRefreshTime(&times), item(1) + item(4));
  EXPECT_EQ(data->Kind<BsBossIncomeKind>().GetDefendCityRefreshTime(nullptr), "");

  const std::optional<std::vector<BsBossIncomeRow>> rows = data->Kind<BsBossIncomeKind>().GetDefendCityData();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ(rows->at(0).mob_time_list, times);
  const TablePtr m = BossData::GetMosterCfg(1003);
  ASSERT_TRUE(m);
  EXPECT_EQ(rows->at(0).name, m->value("name", std::string()));
  const std::int64_t icon = m->value("icon", std::int64_t{0});
  // Name and icon are read from the monster table, so the test follows its content. An icon of 0
  // or less is replaced by 1, and the row without a known monster gets 1 as well.
  EXPECT_EQ(rows->at(0).icon, icon > 0 ? icon : 1);
  EXPECT_EQ(rows->at(1).name, "");
  EXPECT_EQ(rows->at(1).icon, 1);
  Entry(OT::DEL_ACT, ID::DEFEND_CITY, 4);
  EXPECT_FALSE(data->Kind<BsBossIncomeKind>().GetDefendCityData());
}

// Lap 2 is named by both groups. The later group replaces the lap's cells as a whole instead of
// adding to them, so cells 3, 7 and 9 remain only in lap 1.
TEST_F(BackStageBossStateTest, ARichManLapNamedByALaterGroupKeepsOnlyThatGroupsCells) {
  OpenActs({{ID::RICH_MAN, 4}});
  Config(ID::RICH_MAN, 4,
         "{act_name = 'r', config = {maxCircleNum = 5, AwardsList = {"
         "{circleList = {1, 2}, awards = {{award = {type = 0, id = 1001, count = 1}, idxList = {3, 7}},"
         " {award = {type = 0, id = 1002, count = 2}, idxList = {9}}}},"
         "{circleList = {2}, awards = {{award = {type = 0, id = 1003, count = 1}, idxList = {4}}}}}}}");
  EXPECT_EQ(data->Kind<BsRichManKind>().richman_max_circle, 5);
  const BsRichManShowAwards& laps = data->Kind<BsRichManKind>().richman_showaward_cfg_map;
  ASSERT_EQ(laps.size(), 2u);
  ASSERT_EQ(laps.at(1).size(), 3u);
  EXPECT_EQ(laps.at(1).at(3)->item_id, 1001);
  EXPECT_EQ(laps.at(1).at(3), laps.at(1).at(7)) << "cells that share an award share its item";
  EXPECT_EQ(laps.at(1).at(9)->num, 2);
  ASSERT_EQ(laps.at(2).size(), 1u) << "lap 2 keeps only the later group's cell";
  EXPECT_EQ(laps.at(2).at(4)->item_id, 1003);

  Config(ID::RICH_MAN, 4, "{act_name = 'r', config = {}}");  // an empty configuration changes nothing
  EXPECT_EQ(data->Kind<BsRichManKind>().richman_showaward_cfg_map.size(), 2u);
  EXPECT_EQ(data->Kind<BsRichManKind>().richman_max_circle, 5);
}

TEST_F(BackStageBossStateTest, WorldCupGoodsCountsTheDotAndAReopenedInstanceBuildsAgain) {
  OpenActs({{ID::WORLD_CUP_BOSS, 4}});
  Config(ID::WORLD_CUP_BOSS, 4,
         "{act_name = 'w', config = {itemList = {{consumes = {{type = 3, id = 0, count = 50}},"
         " awards = {{type = 0, id = 1001, count = 2}}}, {consumes = {{type = 3, id = 0, count = 80}},"
         " awards = {{type = 0, id = 1002, count = 1}}}}}}");
  BsActData d;
  d.set_act_id(ID::WORLD_CUP_BOSS);
  d.mutable_world_cup_boss()->set_scene_id(-1);
  BsWorldCupGoods* g = d.mutable_world_cup_boss()->add_items_info();
  g->set_pos(1);
  g->set_rest_cnt(1);
  Data(d);
  ASSERT_TRUE(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData());
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->at(1).rest_cnt, 1);
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->at(2).rest_cnt, 3);  // missing index: 3
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->at(2).consume_count, 80);
  // The record named scene -1. The info then exists without a scene name, so a reader has to check
  // the name and not only the info.
  EXPECT_FALSE(data->Kind<BsWorldCupBossKind>().GetWorldCupBossRefrSceneInfo()->name);
  d.mutable_world_cup_boss()->clear_items_info();
  Data(d);
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->at(2).rest_cnt, 3);
  // Indexes 1 and 2 exist, 7 does not. After the three results both goods have 0 left and the dot
  // is out, and a size of 2 shows that index 7 created no entry.
  for (int idx : {1, 2, 7}) {
    BsActResult r;
    r.set_act_id(ID::WORLD_CUP_BOSS);
    r.mutable_idx_rest()->set_idx(idx);
    r.mutable_idx_rest()->set_rest_cnt(0);
    Result(r);
  }
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActWorldCupBoss), 0);
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->size(), 2u);
  // The next instance sells other goods.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::WORLD_CUP_BOSS, 4);
  EXPECT_FALSE(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData());
  // The closing above dropped the goods, so instance 5 builds its table from its own
  // configuration: one goods at price 9 instead of two at 50 and 80.
  OpenActs({{ID::WORLD_CUP_BOSS, 5}});
  Config(ID::WORLD_CUP_BOSS, 5,
         "{act_name = 'w', config = {itemList = {{consumes = {{type = 3, id = 0, count = 9}},"
         " awards = {{type = 0, id = 1003, count = 1}}}}}}");
  Data(d);
  ASSERT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->size(), 1u);
  EXPECT_EQ(data->Kind<BsWorldCupBossKind>().GetWorldCupBossData()->at(1).award.item_id, 1003);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActWorldCupBoss), 1);
}

}  // namespace
