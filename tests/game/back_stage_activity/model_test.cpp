// The model: the open list and its instances, the configuration text, the sets, the dispatch by
// kind, the daily recharge, the reminder table and the HUD icon predicates.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/back_stage_remind_rows.h"
#include "game/back_stage_activity/kinds/daily_charge_kind.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/common/remind_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/componment/mainui_icon.h"
#include "runtime/event_system.h"
#include "runtime/fun_open_rules.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;
using Kind = BackStageActivityData::BackStageActBigType;

// Adds nothing to BackStageTest; it gives these tests a suite name of their own, while the model
// and the server helpers come from the fixture.
class BackStageModelTest : public BackStageTest {};

// Reduces a list to its act ids in list order, so one comparison checks membership and ordering
// together.
std::vector<int> Ids(const std::vector<BsOpenAct>& list) {
  std::vector<int> out;
  for (const BsOpenAct& a : list) out.push_back(a.act_id);
  return out;
}

// The listener is bound before the empty list arrives, so a single recorded true also proves that
// an empty list announces nothing.
TEST_F(BackStageModelTest, TheOpenListAsksEachConfigurationInOrderAndAnnouncesTheFirework) {
  std::vector<bool> firework;
  ScopedBinding b(GlobalEventSystem::Bind(E::SPRING_FIREWORK_OPEN_STATE, [&](bool on) { firework.push_back(on); }));
  OpenActs({});
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(data->GetAllOpenActsList().empty());
  OpenActs({{ID::ACCUMULATE_RECHARGE, 3}, {ID::FIREWORK_RED_ENVELOP, 4}, {ID::DAILY_RECHARGE, 3}});
  // Requests hands over what was sent since it was last called. The three acts give three
  // ACT_CONFIG requests in the order of the list.
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sent[i].handle_type(), OT::ACT_CONFIG);
  EXPECT_EQ(sent[0].act_id(), ID::ACCUMULATE_RECHARGE);
  // The request carries the instance number from the open list, here the 4 paired with
  // FIREWORK_RED_ENVELOP.
  EXPECT_EQ(sent[1].cmd_id(), 4);
  EXPECT_EQ(sent[2].act_id(), ID::DAILY_RECHARGE);
  EXPECT_EQ(firework, std::vector<bool>{true});
  EXPECT_EQ(data->GetOneOpenActCmdID(ID::FIREWORK_RED_ENVELOP), 4);
  EXPECT_FALSE(data->GetOneOpenActCmdID(ID::WISH_WELL));
}

// An add of an act already open must not replace its instance, and an update must not open a
// closed act. Neither may send a request.
TEST_F(BackStageModelTest, AddOfAnOpenActAndUpdateOfAClosedOneAreIgnored) {
  OpenActs({{ID::WISH_WELL, 3}});
  // Drains the configuration request caused by the open list. Without this the emptiness check
  // below would see it and fail.
  Requests();
  int added = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::ADD_OPEN_ACT, [&] { ++added; }));
  // WISH_WELL is open as instance 3, so the add with 8 is dropped and the lookup below still gives
  // 3.
  Entry(OT::ADD_ACT, ID::WISH_WELL, 8);
  Entry(OT::UPDATE_CONFIG, ID::LUCKY_BUY, 3);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(data->GetOneOpenActCmdID(ID::WISH_WELL), 3);
  Entry(OT::ADD_ACT, ID::LUCKY_BUY, 5);
  EXPECT_EQ(ActsOf(OT::ACT_CONFIG), std::vector<int>{ID::LUCKY_BUY});
  // The event follows the next configuration, whichever act's, unparsable included.
  Config(ID::WISH_WELL, 3, "{oops");
  EXPECT_EQ(added, 1);
  // The add was already announced by the previous configuration, so a second one leaves the count
  // at 1.
  Config(ID::WISH_WELL, 3, "{}");
  EXPECT_EQ(added, 1);
  // For an act that is open, the same entry type asks for its configuration again.
  Entry(OT::UPDATE_CONFIG, ID::LUCKY_BUY, 5);
  EXPECT_EQ(ActsOf(OT::ACT_CONFIG), std::vector<int>{ID::LUCKY_BUY});
}

// The delete entry carries act id 0 and instance 7, so the instance number selects what closes.
// Three of the four acts share 7 and go together; LUCKY_BUY, on instance 2, stays.
TEST_F(BackStageModelTest, ClosingAnInstanceRemovesEveryActOfItAndFiresOnce) {
  OpenActs({{ID::WISH_WELL, 7}, {ID::LUCKY_BUY, 2}, {ID::ADDUP_LOGIN, 7}, {ID::YB_WHEEL, 7}});
  int closed = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [&] { ++closed; }));
  Entry(OT::DEL_ACT, 0, 7);
  EXPECT_EQ(Ids(data->GetAllOpenActsList()), std::vector<int>{ID::LUCKY_BUY});
  EXPECT_FALSE(data->CheckActIsOpen(ID::ADDUP_LOGIN));
  // One event covers all three closed acts, so a listener should refresh from the list and not
  // count events as acts.
  EXPECT_EQ(closed, 1);
  Entry(OT::DEL_ACT, ID::JVBAO_PEN, 1);  // not open: still fires
  EXPECT_EQ(closed, 2);
}

// Two acts are enough to tell the orders apart: keys 1 and 5 agree with the order by id, while 9
// and 5 reverse it.
TEST_F(BackStageModelTest, TheListSortsByActIdUntilBothCarryASortKey) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::SPEND_SCORE, 1}});
  EXPECT_EQ(Ids(data->GetAllOpenActsList()), (std::vector<int>{ID::WISH_WELL, ID::SPEND_SCORE}));
  Config(ID::WISH_WELL, 1, "{act_name = 'a', config = {sort_prio = 1}}");
  Config(ID::SPEND_SCORE, 1, "{act_name = 'b', config = {sort_prio = 5}}");
  EXPECT_EQ(Ids(data->GetAllOpenActsList()), (std::vector<int>{ID::WISH_WELL, ID::SPEND_SCORE}));
  // Raising sort_prio from 1 to 9 puts WISH_WELL after SPEND_SCORE with its 5, so the smaller key
  // comes first and a new configuration reorders a list already built.
  Config(ID::WISH_WELL, 1, "{act_name = 'a', config = {sort_prio = 9, show_effec = false, red_point = 0}}");
  EXPECT_EQ(Ids(data->GetAllOpenActsList()), (std::vector<int>{ID::SPEND_SCORE, ID::WISH_WELL}));
  const BsOpenAct& wish = data->GetAllOpenActsList()[1];
  EXPECT_EQ(wish.act_name, "a");
  EXPECT_FALSE(wish.show_effec);
  // red_point = 0 still reads as true, as it would in Lua, where only false and nil count as
  // false. The literal false given for show_effec does switch that flag off.
  EXPECT_TRUE(wish.red_point);
}

// The text uses Lua table syntax but is read as data. A text that cannot be read must leave the
// earlier record in place and start no follow-up request.
TEST_F(BackStageModelTest, TheConfigurationTextIsDataAndABadOneIsStoredNowhere) {
  OpenDailyRecharge();
  const BsActCfg* cfg = data->GetActCfgByActID(ID::DAILY_RECHARGE);
  ASSERT_TRUE(cfg);
  // A list without keys becomes a JSON array, so indexes start at 0: Gold[0] is 60 and Gold[1] is
  // 300.
  EXPECT_EQ(cfg->config["Gold"], nlohmann::json::array({60, 300}));
  // Storing a configuration is what triggers the request for the act's data. This call also drains
  // the queue for the emptiness check further down.
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::DAILY_RECHARGE});
  engine::logging::Capture log;
  // A name such as os.exit is not a literal, so the whole text is refused and logged once, and
  // nothing is run.
  Config(ID::DAILY_RECHARGE, 3, "{Gold = os.exit}");
  EXPECT_EQ(log.Count(BackStageActivityData::kUnparsableText), 1u);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(data->GetActCfgByActID(ID::DAILY_RECHARGE)->config["Gold"][1], 300);
  log.Clear();
  // A bare string or number is well formed but is no table. The result is empty without a log
  // line, unlike the unparsable text above.
  EXPECT_FALSE(BackStageActivityData::StrToTable("\"abc\""));
  EXPECT_FALSE(BackStageActivityData::StrToTable("5"));
  EXPECT_EQ(log.Lines().size(), 0u);
}

// Guards the shortcut for a text identical to the stored one: the parsed record may be kept, but
// the name, the sort key and the data request must still be applied each time.
TEST_F(BackStageModelTest, AnUnchangedConfigurationKeepsItsRecordAndStillRunsWhatFollowsIt) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::SPEND_SCORE, 1}});
  const std::string wish = "{act_name = 'a', end_time = 10, config = {sort_prio = 9, Gold = {60, 300}}}";
  Config(ID::WISH_WELL, 1, wish);
  Config(ID::SPEND_SCORE, 1, "{act_name = 'b', config = {sort_prio = 5}}");
  // Kept for comparing addresses later; the reads through it after the second open list also need
  // the record to have stayed where it was.
  const BsActCfg* first = data->GetActCfgByActID(ID::WISH_WELL);
  ASSERT_TRUE(first);
  Requests();
  // The open list again (its entries come back without names) and the same texts after it.
  OpenActs({{ID::WISH_WELL, 1}, {ID::SPEND_SCORE, 1}});
  EXPECT_EQ(ActsOf(OT::ACT_CONFIG), (std::vector<int>{ID::WISH_WELL, ID::SPEND_SCORE}));
  Config(ID::WISH_WELL, 1, wish);
  Config(ID::SPEND_SCORE, 1, "{act_name = 'b', config = {sort_prio = 5}}");
  EXPECT_EQ(data->GetActCfgByActID(ID::WISH_WELL), first) << "the record stands";
  EXPECT_EQ(first->config["Gold"][1], 300);
  EXPECT_EQ(first->end_time, 10);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::WISH_WELL, ID::SPEND_SCORE})) << "data asked again";
  // The fresh list entries have lost their keys, so they must be filled again from the unchanged
  // texts. With keys 9 and 5 SPEND_SCORE leads; left without keys, WISH_WELL would come first.
  ASSERT_EQ(Ids(data->GetAllOpenActsList()), (std::vector<int>{ID::SPEND_SCORE, ID::WISH_WELL}));
  EXPECT_EQ(data->GetAllOpenActsList()[1].act_name, "a");

  // Another text is read again; so is the same one once the act has closed and opened again.
  Config(ID::WISH_WELL, 1, "{act_name = 'c', config = {sort_prio = 1, Gold = {60, 900}}}");
  EXPECT_EQ(data->GetActCfgByActID(ID::WISH_WELL)->config["Gold"][1], 900);
  EXPECT_EQ(Ids(data->GetAllOpenActsList()), (std::vector<int>{ID::WISH_WELL, ID::SPEND_SCORE}));
  // Closing drops the record, so the shortcut must not treat the next text as already known. After
  // the act reopens, the original text has to be parsed again and gives 300.
  Entry(OT::DEL_ACT, ID::WISH_WELL, 1);
  EXPECT_FALSE(data->GetActCfgByActID(ID::WISH_WELL));
  Entry(OT::ADD_ACT, ID::WISH_WELL, 1);
  Config(ID::WISH_WELL, 1, wish);
  ASSERT_TRUE(data->GetActCfgByActID(ID::WISH_WELL));
  EXPECT_EQ(data->GetActCfgByActID(ID::WISH_WELL)->config["Gold"][1], 300);
}

TEST_F(BackStageModelTest, TheRemainingTimeCountsToTheEndAndIsEmptyWithoutARecord) {
  // Without a record the answer is an empty text and exactly 0 seconds.
  EXPECT_EQ(data->GetActRemainTimeStrByActId(ID::DAILY_RECHARGE), (std::pair<std::string, std::int64_t>{"", 0}));
  OpenActs({{ID::WISH_WELL, 1}});
  // An end time of 10 is long past. The text is empty here too, but the seconds go below zero and
  // are not clamped, which tells an ended act from one without a record.
  Config(ID::WISH_WELL, 1, "{end_time = 10}");
  const auto [text, seconds] = data->GetActRemainTimeStrByActId(ID::WISH_WELL);
  EXPECT_EQ(text, "");
  EXPECT_LT(seconds, 0);
  OpenDailyRecharge();
  EXPECT_FALSE(data->GetActRemainTimeStrByActId(ID::DAILY_RECHARGE).first.empty());
}

// Membership in a set and presence in a window's list are separate questions: an act can belong to
// a set and still be left out of its list.
TEST_F(BackStageModelTest, TheSetsDecideWhichWindowListsAnAct) {
  OpenActs({{ID::WISH_METEOR, 1},
            {ID::DRAGON_HAUL, 1},
            {ID::LABER_RANDOM_BOSS, 1},
            {ID::WORSHIP_TREE, 1},
            {ID::CHARGE_GIVE_GIFT, 1},
            {ID::ADDUP_LOGIN_GET_GIFT, 1}});
  EXPECT_TRUE(BackStageActivityData::IsNationalDayAct(ID::WISH_METEOR));
  // WISH_METEOR passes the national day predicate just above, yet only DRAGON_HAUL is listed.
  EXPECT_EQ(Ids(data->GetNationalDayActList().acts), std::vector<int>{ID::DRAGON_HAUL});
  // WORSHIP_TREE appears in none of the three lists checked here; the HUD test below finds it
  // under a view of its own.
  EXPECT_EQ(Ids(data->GetCommonShowActList().acts), (std::vector<int>{ID::LABER_RANDOM_BOSS, ID::CHARGE_GIVE_GIFT}));
  // act_to_idx counts from 1: CHARGE_GIVE_GIFT is the second listed act and maps to 2, while its
  // position in acts is 1.
  EXPECT_EQ(data->GetCommonShowActList().act_to_idx.at(ID::CHARGE_GIVE_GIFT), 2);
  EXPECT_EQ(Ids(data->GetSpringFestivalActList().acts), std::vector<int>{ID::ADDUP_LOGIN_GET_GIFT});
  // Writes straight into the kind's state through the returned reference. An opened_day of 2 with
  // standard_flag not set takes the act off the list, and setting the flag to 1 brings it back.
  // The list follows at the next call, without any event.
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = 2;
  EXPECT_EQ(Ids(data->GetCommonShowActList().acts), std::vector<int>{ID::LABER_RANDOM_BOSS});
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = 1;
  EXPECT_EQ(data->GetCommonShowActList().acts.size(), 2u);
}

TEST_F(BackStageModelTest, KindsAndRankingHelpers) {
  EXPECT_EQ(BackStageActivityData::GetBackStageActBigType(ID::EXP_SPORTS), Kind::SPORTS_TYPE);
  EXPECT_EQ(BackStageActivityData::GetBackStageActBigType(ID::SPEND_RANK), Kind::SPORTS_RANK);
  EXPECT_EQ(BackStageActivityData::GetBackStageActBigType(ID::LABER_WING_PROM), Kind::PROMOTE_ABILITY);
  EXPECT_EQ(BackStageActivityData::GetBackStageActBigType(ID::OLDUSERBACK_PROMOTE7), Kind::OLDUSERBACK_PROMOTE);
  EXPECT_EQ(BackStageActivityData::GetBackStageActBigType(ID::DAILY_RECHARGE), Kind::OTHER);
  EXPECT_EQ(BackStageActivityData::GetSportsRankType(ID::SOUL_STONE_SPORTS_RANK), 1);
  EXPECT_EQ(BackStageActivityData::GetSportsRankType(ID::GREATE_SPEND_RANK), 2);
  EXPECT_EQ(BackStageActivityData::GetSportsRankType(ID::INJECT_SPORTS_RANK_2), 3);
  // An act that is a sport but not a ranking has no rank type, so the answer is empty.
  EXPECT_FALSE(BackStageActivityData::GetSportsRankType(ID::EXP_SPORTS));
  EXPECT_EQ(BackStageActivityData::GetChargeOrSpendStr(ID::BLOOD_SPORTS_RANK_2), "充值");
  EXPECT_EQ(BackStageActivityData::GetChargeOrSpendStr(ID::SPEND_RANK), "消费");
  // A ranking by neither recharge nor spending gives an empty string, so the caller must cope with
  // a missing word.
  EXPECT_EQ(BackStageActivityData::GetChargeOrSpendStr(ID::EXP_SPORTS_RANK), "");
  EXPECT_TRUE(BackStageActivityData::IsDailySports(ID::DAILY_SOUL_STONE_SPORTS));
  EXPECT_FALSE(BackStageActivityData::IsDailySports(ID::SOUL_STONE_SPORTS));
  std::vector<int> list{1, 2, 3};
  // Asking to remove 5 of 3 elements empties the list and must not run past its end.
  BackStageActivityData::DelListOverFloodCnt(list, 5);
  EXPECT_TRUE(list.empty());
  list = {1, 2, 3};
  // This variant removes from the front: taking 2 from {1, 2, 3} leaves {3}.
  BackStageActivityData::DelListOverFloodCnt2(list, 2);
  EXPECT_EQ(list, std::vector<int>{3});
}

// The act id and the payload inside the message must agree. A mismatch changes no state and fires
// no event, and repeated mismatches for one act do not fill the log.
TEST_F(BackStageModelTest, DataOfAnotherKindIsDroppedAndLoggedOncePerAct) {
  OpenDailyRecharge();
  int events = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::DAILY_CHARGE_DATA_CHANGE, [&] { ++events; }));
  BsActData wrong;
  wrong.set_act_id(ID::DAILY_RECHARGE);
  // Puts a give_gift payload under the id of the daily recharge, which is the mismatch under test.
  wrong.mutable_give_gift()->set_opened_day(3);
  engine::logging::Capture log;
  Data(wrong);
  Data(wrong);
  EXPECT_EQ(log.Count("another kind"), 1u);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(data->Kind<BsDailyChargeKind>().GetDailyChargeData());
  // A rejected message does not block the act: the next one with the right payload is stored and
  // announced.
  Data(DailyData(1, 1));
  EXPECT_EQ(events, 1);
}

// Follows the tier through data, a claim and closing. Grades count from 1 into the configured Gold
// list of 60 and 300.
TEST_F(BackStageModelTest, DailyRechargeTiersAndTheirDot) {
  OpenDailyRecharge();
  Data(DailyData(2, 0));
  const auto& s = data->Kind<BsDailyChargeKind>().GetDailyChargeData();
  ASSERT_TRUE(s);
  // Grade 2 picks the second Gold entry, 300, and maxGrade equals the number of tiers.
  EXPECT_EQ(s->target_money, 300);
  EXPECT_EQ(s->awards.size(), 2u);
  EXPECT_EQ(s->maxGrade, 2);
  // Past the tiers: no target, no awards, no dot.
  Data(DailyData(3, 1));
  EXPECT_EQ(data->Kind<BsDailyChargeKind>().GetDailyChargeData()->target_money, 0);
  EXPECT_TRUE(data->Kind<BsDailyChargeKind>().GetDailyChargeData()->awards.empty());
  // State 1 raises the dot on a valid tier, as a later test shows with grade 1. Here grade 3 lies
  // beyond the two tiers, so the count must stay 0.
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageActDailyCharge), 0);
  // A claim's answer shows the server's new tier.
  BsActResult r;
  r.set_act_id(ID::DAILY_RECHARGE);
  r.set_cmd_id(3);
  r.mutable_daily_recharge()->set_grade(2);
  r.mutable_daily_recharge()->set_state(2);
  // The answer overwrites both values held: grade goes from 3 back to 2, and state from 1 to 2.
  Result(r);
  EXPECT_EQ(data->Kind<BsDailyChargeKind>().GetDailyChargeData()->grade, 2);
  EXPECT_EQ(data->Kind<BsDailyChargeKind>().GetDailyChargeData()->state, 2);
  // Closing clears the tier and the dot entry, and the model forgets the configuration.
  Entry(OT::DEL_ACT, ID::DAILY_RECHARGE, 3);
  EXPECT_FALSE(data->Kind<BsDailyChargeKind>().GetDailyChargeData());
  EXPECT_FALSE(data->GetActCfgByActID(ID::DAILY_RECHARGE));
  // The entry is erased, not set to false, so presence in the map means the act is being tracked.
  EXPECT_FALSE(data->GetRemindList().count(ID::DAILY_RECHARGE));
}

// A count needs the act open and its configuration stored. Until then, asking gives 0 and leaves
// no entry behind.
TEST_F(BackStageModelTest, AClosedOrUnconfiguredActCountsZeroAndLeavesTheList) {
  OpenActs({{ID::DAILY_RECHARGE, 3}});
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageActDailyCharge), 0);
  EXPECT_FALSE(data->GetRemindList().count(ID::DAILY_RECHARGE));
  Config(ID::DAILY_RECHARGE, 3, kDailyCfg);
  Data(DailyData(1, 1));
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageActDailyCharge), 1);
  EXPECT_TRUE(data->GetRemindList().at(ID::DAILY_RECHARGE));
}

// A new open list replaces the old one, so an act missing from it counts as closed even though no
// delete entry arrived.
TEST_F(BackStageModelTest, ASecondOpenListClosesTheActsItDropsAndTheirDotsGo) {
  OpenDailyRecharge();
  Data(DailyData(1, 1));
  // Reads the dot from RemindManager and not from the model, so the test also covers the push of
  // the new count when the act goes.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActDailyCharge), 1);
  int closed = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [&] { ++closed; }));
  OpenActs({{ID::WISH_WELL, 3}});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActDailyCharge), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(data->GetActCfgByActID(ID::DAILY_RECHARGE));  // records stay
  // The same list again drops nothing, so the close event does not repeat.
  OpenActs({{ID::WISH_WELL, 3}});
  EXPECT_EQ(closed, 1);
}

// Keeps the reminder tables and the list of unbuilt names in step, so that a name cannot be left
// without a check unnoticed.
TEST_F(BackStageModelTest, EveryReminderNameHasACheckOrStandsOnTheNotBuiltList) {
  const auto& pending = back_stage_reminds::kNotBuiltYet;
  auto on_list = [&](std::string_view n) { return std::find(pending.begin(), pending.end(), n) != pending.end(); };
  std::set<std::string_view> seen;
  // The acts' own rows name their reminders; the group kinds' acts are the lists below.
  for (const auto& [act_id, remind] : data->ActIDRemindNameMap()) {
    // Acts of the three grouped kinds share one check per kind and are verified by the rows
    // further down, so they are skipped here.
    if (BackStageActivityData::GetBackStageActBigType(act_id) != Kind::OTHER) continue;
    // insert reports false for a name already seen, so two acts sharing one reminder name fail
    // here. The lookup from name back to act depends on this.
    EXPECT_TRUE(seen.insert(remind).second) << remind;
    EXPECT_EQ(data->RemindNameActID(remind), act_id) << remind;
    const BsKindRow* set = data->GetActHandlers(act_id);
    const bool built = set && set->remind;
    // Inequality of the two flags means exactly one holds. Adding a check without taking its name
    // off the pending list fails, and so does removing the name without adding a check.
    EXPECT_NE(built, on_list(remind)) << remind << " (act " << act_id << ")";
  }
  struct Group {
    const std::array<BsRemindRow, 18>* rows;
  };
  // The check is looked up by kind and not by act, so registering one for a kind requires every
  // name of that kind's rows to leave the pending list together.
  auto groups = [&](const auto& rows, Kind kind) {
    for (const BsRemindRow& r : rows) {
      EXPECT_EQ(data->RemindNameActID(r.remind), r.act_id) << r.remind;
      const BsKindRow* g = data->GetGroupHandlers(kind);
      EXPECT_NE(g && g->remind, on_list(r.remind)) << r.remind;
    }
  };
  groups(back_stage_reminds::kRaceNames, Kind::SPORTS_TYPE);
  groups(back_stage_reminds::kPromoteNames, Kind::PROMOTE_ABILITY);
  groups(back_stage_reminds::kOldUserPromoteNames, Kind::OLDUSERBACK_PROMOTE);
  EXPECT_TRUE(data->TablesFixed());
}

TEST_F(BackStageModelTest, HudIconPredicatesAnswerTheUnlockCheck) {
  // One row opens its acts, sets the back player value and asks about a single view. Keeping one
  // view per row shows which entry an act does not raise as well as which it does.
  struct Case {
    std::vector<std::pair<int, int>> open;
    int backplayer;
    std::string_view view;
    bool shown;
  };
  // Several acts appear twice to pin both sides: WISH_METEOR raises its own view but not the
  // national day one, and OLDUSERBACK_LOGIN is shown for back player 1 but not for 2.
  const Case cases[] = {
      {{{ID::WISH_METEOR, 1}}, 0, ViewName::BackStageWishExplore, true},
      {{{ID::WISH_METEOR, 1}}, 0, ViewName::NationalDayActs, false},
      {{{ID::MOON_SIGNUP, 1}}, 0, ViewName::NationalDayActs, true},
      {{{ID::OLDUSERBACK_LOGIN, 1}}, 2, ViewName::OldUserBackView, false},
      {{{ID::OLDUSERBACK_LOGIN, 1}}, 1, ViewName::OldUserBackView, true},
      {{{ID::OLDUSERBACK_CALLBACK, 1}}, 2, ViewName::OldUserActiveView, true},
      {{{ID::WORSHIP_TREE, 1}}, 0, ViewName::BackStageWorshipTree, true},
      {{{ID::WORSHIP_TREE, 1}}, 0, ViewName::BackStageActivity, false},
      {{{ID::FESTIVAL_LOGIN, 1}}, 0, ViewName::LaberFestivalView, true},
      {{{ID::TREASURE_DROP2, 1}}, 0, ViewName::SpringFestival, true},
      {{{ID::TREASURE_DROP2, 1}}, 0, ViewName::BackStageFestivalActivityView, false},
      {{{ID::CHARGE_GIVE_GIFT, 1}}, 0, ViewName::BackStageActivity, true},
  };
  for (const Case& c : cases) {
    // Each call replaces the previous list, so the acts of one row cannot raise an icon in the
    // next.
    OpenActs(c.open);
    data->is_backplayer = c.backplayer;
    EXPECT_EQ(FunOpen::Instance->CheckFunOpen(c.view).ok, c.shown) << c.view << " " << c.open[0].first;
  }
  // CHARGE_GIVE_GIFT from the last row is still the only open act, so these lines show its effect
  // alone: opened_day 2 without the flag hides the hub icon, and flag 1 restores it.
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = 2;
  EXPECT_FALSE(data->IsMainuiActivityIconShow());
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = 1;
  EXPECT_TRUE(data->IsMainuiActivityIconShow());
}

TEST_F(BackStageModelTest, FirstChargePaybackAndThePickCellRecord) {
  OpenActs({{ID::FIRST_CHARGE_PAYBACK, 1}, {ID::GOLDEN_ANTITHETIC, 1}});
  // Before any data the state reads 0 and the act is shown, so missing data does not hide it.
  EXPECT_EQ(data->Kind<BsFirstChargePaybackKind>().GetFirstChargePaybackState(), 0);
  EXPECT_TRUE(data->Kind<BsFirstChargePaybackKind>().IsShowFirstChargePayback());
  BsActData d;
  d.set_act_id(ID::FIRST_CHARGE_PAYBACK);
  d.mutable_first_charge_payback()->set_fetch_state(2);
  Data(d);
  EXPECT_FALSE(data->Kind<BsFirstChargePaybackKind>().IsShowFirstChargePayback());
  // Fetch state 2 turns the show predicate off but does not take the act out of the common list;
  // the two are decided separately.
  EXPECT_EQ(data->GetCommonShowActList().act_to_idx.count(ID::FIRST_CHARGE_PAYBACK), 1u);

  BsActResult pick;
  pick.set_act_id(ID::GOLDEN_ANTITHETIC);
  pick.mutable_golden_antithetic()->set_type(1);
  pick.mutable_golden_antithetic()->set_timenum(9);
  Result(pick);  // before data: ignored
  EXPECT_FALSE(data->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData());
  BsActData g;
  g.set_act_id(ID::GOLDEN_ANTITHETIC);
  // Starts a record with timenum 1, an award at position 2, and a super state and super award at
  // position 1, so that each later result has something to change.
  auto* gd = g.mutable_golden_antithetic();
  gd->set_timenum(1);
  auto* a = gd->add_awardarr();
  a->set_pos(2);
  auto* st = gd->add_superstatearr();
  st->set_pos(1);
  auto* sa = gd->add_superawardarr();
  sa->set_pos(1);
  sa->set_index(4);
  Data(g);
  // Reuses the message ignored earlier, which still holds type 1 and timenum 9, and adds the
  // picked cell to it.
  auto* r = pick.mutable_golden_antithetic();
  r->set_classindex(2);
  r->set_posindex(5);
  r->set_state(1);
  auto* rs = r->add_superstatearr();
  rs->set_pos(1);
  rs->set_state(1);
  Result(pick);
  // A reference into the kind, held across the next result as well, so the later checks through it
  // see the record updated in place.
  const auto& rec = data->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->timeNum, 9);
  // classindex 2 chooses the award entry and posindex 5 becomes its index. The repeated
  // superstatearr entry sets the state at position 1 to 1.
  EXPECT_EQ(rec->awardArr.at(2).index, 5);
  EXPECT_EQ(rec->superStateArr.at(1), 1);
  BsActResult super;
  super.set_act_id(ID::GOLDEN_ANTITHETIC);
  auto* sr = super.mutable_golden_antithetic();
  // A type 3 result touches the super entries only. It carries timenum 50, yet the record must
  // keep the 9 from the pick.
  sr->set_type(3);
  sr->add_superawardarr()->set_pos(1);
  sr->mutable_superawardarr(0)->set_state(2);
  sr->set_superstateindex(1);
  sr->set_superstate(0);
  sr->set_timenum(50);
  Result(super);
  EXPECT_EQ(rec->superAwardArr.at(1).state, 2);
  // The message sets a state but no index for position 1, so the update is merged into the entry
  // and the earlier index 4 survives.
  EXPECT_EQ(rec->superAwardArr.at(1).index, 4);
  // Here the single superstateindex and superstate pair sets the value, taking position 1 from 1
  // back to 0.
  EXPECT_EQ(rec->superStateArr.at(1), 0);
  EXPECT_EQ(rec->timeNum, 9);
}

// One handler set serves every act of a grouped kind, so the act id passed to each call is all
// that tells the acts apart.
TEST_F(BackStageModelTest, GroupKindsRunTheirSharedSetWithTheActIdAndTheTablesStayFixed) {
  std::vector<std::string> calls;
  // Uses a separate model because sets can be registered only during construction, through this
  // callback. The handlers append to calls by reference, so the vector is declared before the
  // model.
  BackStageActivityData model([&](BackStageActivityData& d) {
    BsKindRow promote;
    promote.set = [&](const BsActData& a) { calls.push_back("set " + std::to_string(a.act_id())); };
    promote.remind = [&](int id) {
      calls.push_back("check " + std::to_string(id));
      return true;
    };
    promote.clear = [&](int id) { calls.push_back("clear " + std::to_string(id)); };
    d.RegisterGroupRow(Kind::PROMOTE_ABILITY, std::move(promote));
  });
  SCIssueBackStageActivity open;
  open.set_handle_type(OT::ALL_OPEN_ACTS);
  open.add_open_acts_list()->set_act_id(ID::LABER_WING_PROM);
  (*open.mutable_open_acts_rec_map())[ID::LABER_WING_PROM] = open.open_acts_list(0);
  model.SetOpenActsList(open);
  SCIssueBackStageActivity cfg;
  cfg.set_act_id(ID::LABER_WING_PROM);
  // The configuration has to come before the reminder question, since an act without one counts 0
  // and its check would not be reached.
  cfg.set_act_config("{act_name = 'wing'}");
  model.SetBackStageActCfg(cfg);
  BsActData d;
  d.set_act_id(ID::LABER_WING_PROM);
  model.SetBackStageActData(d);
  EXPECT_EQ(model.GetRemindNumByRemindName(RemindName::BackStageWingProm), 1);
  BsOpenActEntry del;
  del.set_act_id(ID::LABER_WING_PROM);
  model.DeleteAct(del);
  const std::string id = std::to_string(ID::LABER_WING_PROM);
  // Comparing the whole vector fixes the order and shows that each handler ran exactly once.
  EXPECT_EQ(calls, (std::vector<std::string>{"set " + id, "check " + id, "clear " + id}));

  // A set registered after construction replaces nothing: the act keeps its own check.
  bool late_ran = false;
  BsKindRow late;
  late.remind = [&late_ran](int) { return late_ran = true; };
  model.RegisterRow(ID::MOON_WORSHIP, std::move(late));
  const BsKindRow* kept = model.GetActHandlers(ID::MOON_WORSHIP);
  ASSERT_TRUE(kept);
  // Runs the check that was kept, if the act has one, so a replaced set would show itself by
  // turning late_ran true.
  if (kept->remind) kept->remind(ID::MOON_WORSHIP);
  EXPECT_FALSE(late_ran);
}

// Changing the kind's data does not change the open list, so the HUD icon follows only if the data
// message itself triggers a refresh.
TEST_F(BackStageModelTest, GiveGiftDataThatTakesTheActOffTheHubRelaysTheHudIcon) {
  OpenActs({{ID::CHARGE_GIVE_GIFT, 2}});
  h.Step(3);
  MainuiView* hud = MainuiCtrl::Instance->GetView();
  ASSERT_TRUE(hud && hud->GetIconbar());
  // Looks the icon up again on each call and treats a missing one as not shown, so the checks do
  // not depend on whether hiding removes the icon or just makes it invisible.
  auto shown = [&] {
    MainUiIcon* icon = hud->GetIconbar()->GetRemindIcon(RemindGroupName::BackStageActivity);
    return icon && icon->IsVisible();
  };
  EXPECT_TRUE(shown());
  BsActData d;
  d.set_act_id(ID::CHARGE_GIVE_GIFT);
  d.mutable_give_gift()->set_opened_day(2);
  // With the flag at 1 the act stays on the hub despite opened_day 2, so this first message must
  // leave the icon visible.
  d.mutable_give_gift()->set_standard_flag(1);
  Data(d);
  h.Step(3);
  EXPECT_TRUE(shown());
  // Only the flag changes between the two messages, so the icon's disappearance is due to it
  // alone.
  d.mutable_give_gift()->set_standard_flag(0);
  Data(d);
  h.Step(3);
  // The model's predicate is checked first: if it passes and the HUD check fails, the fault lies
  // in the relay and not in the rule.
  EXPECT_FALSE(data->IsMainuiActivityIconShow());
  EXPECT_FALSE(shown());
}

}  // namespace
