// The open-server controller: its handlers' order, its requests at login and on each day
// counter, the rank-change timers, the boss tracker and the fashion confirmation; the window's
// tab bar as open states change; the pages' selection and display rules.
#include <gtest/gtest.h>

#include <functional>
#include <google/protobuf/descriptor.h>
#include <set>
#include <string>
#include <vector>

#include "core/scene_event_type.h"
#include "engine/list_view.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/boss_event_type.h"
#include "game/events/other_event_type.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_view.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "browse.pb.h"
#include "level_refine.pb.h"
#include "msg_options.pb.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "config/config_manager.h"
#include "game/common/language.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "runtime/fun_open_rules.h"
#include "scene.pb.h"
#include "game/common/obj_attr.h"
#include "game/role/role_display.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/open_server_page_host.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/stand_in_window.h"
#include "support/zone_scope.h"

namespace {
namespace T = TabIndex;
namespace E = OpenServerActivityEventType;
// The open time that the page host helper also sends, so dates and countdowns computed here agree
// with the days it pushes.
constexpr std::int64_t kOpenUtc = test_support::kOpenServerUtc;
}  // namespace

// Fixture over the game's own controller and data singletons. The zone is held at UTC so that day
// limits and printed dates don't depend on the machine.
class OpenServerCtrlTest : public InGameTest {
 protected:
  OpenServiceAcitivityCtrl& Ctrl() { return *OpenServiceAcitivityCtrl::Instance; }
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }
  // The merge count defaults to 0, a server never merged; a test of merged servers passes its own
  // count.
  void Day(int day, int merged = 0) { test_support::PushOpenServerDay(h, day, kOpenUtc, merged); }
  // With no tab given the window chooses the first open one itself. With a tab given it may still
  // move off it, so tests check GetShowIndex. The three steps let the load and the first draw
  // finish.
  OpenServiceAcitivityView* OpenWindow(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, tab);
    h.Step(3);
    return h.Window<OpenServiceAcitivityView>(ViewName::OpenServiceAcitivity);
  }
  // Sends the change event with a map from tab to open state, without touching the model. It tests
  // how the window reacts; the model would still call such a tab open.
  void Fire(const std::map<int, bool>& changes) {
    GlobalEventSystem::Fire(E::OPENSERVER_ACT_OPEN_CHANGE, changes);
    h.Step(2);
  }
  const test_support::ZoneScope zone_{"UTC"};
};

// ---- handlers ----

TEST_F(OpenServerCtrlTest, EveryHandlerStoresBeforeItsListenersHearAndIdsStayInTheBlock) {
  // Each row: a message, the event it fires and what the listener must already read.
  struct Row {
    std::string name;
    std::function<void()> push;
    std::function<void(std::function<void()>)> listen;  // binds the row's event to the check
    // Runs inside the listener, at the moment the event is heard. Checked after the push, it would
    // pass even if the handler fired first and stored later.
    std::function<bool()> stored;
  };
  // Holds the binding of the current row. Clearing the list unbinds it, which matters because
  // several messages share one event and an earlier row's check would otherwise run again.
  std::vector<ScopedBinding> bindings;
  // Turns an event id into a function that binds a check to it. The inner lambda accepts any
  // arguments, since the events carry different ones and the check needs none of them.
  auto on = [&bindings](const auto& id) {
    return [&bindings, &id](std::function<void()> check) {
      bindings.emplace_back(GlobalEventSystem::Bind(id, [check](auto&&...) { check(); }));
    };
  };
  // The message is copied into the function it returns, so every field has to be set before the
  // row is built; a change made afterwards would not be sent.
  auto push = [this](auto msg) { return [this, msg] { h.Push(msg); }; };
  SCGetOpenServerGift gift;
  auto* g = gift.add_buy_info_group();
  g->set_gift_type(1);
  g->set_index(2);
  SCOpenServerRaceStandardAwardInfo race;
  race.set_act_id(1);
  race.mutable_act_data()->set_my_stage(7);
  SCOpenServerRaceStandardGiftBack race_gift;
  race_gift.set_act_id(3);
  race_gift.set_pos(2);
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(2);
  rank.set_my_rank(5);
  SCOpenServerGuildRedPack pack;
  auto* p = pack.add_datalist();
  p->set_pos(2);
  p->set_guild_name("g");
  SCOpenServiceChargeInvestDataBack invest;
  invest.set_today_can_get_num(30);
  SCOpenServerXunBaoReward xunbao;
  xunbao.set_xunbao_count(9);
  SCOpenServerJvBaoPen bowl;
  bowl.set_used_cnt(2);
  SCOpenSerBossScoreExchData score;
  score.set_score_count(11);
  SCOpenSerAllSerConsumeDataIss consume_all;
  consume_all.set_all_ser_consume_cnt(77);
  SCOpenSerCharSpendDataIss spend;
  spend.set_type(1);
  spend.set_my_money(5);
  SCOpenSerSpendRandkDataIss spend_rank;
  spend_rank.set_type(2);
  spend_rank.mutable_rank_list_info()->set_my_rank(4);
  SCGetBossMsg boss;
  auto* bg = boss.add_boss_group();
  bg->set_group_index(1);
  bg->set_mark(1);
  SCXQTHBossDetail detail;
  detail.mutable_bossdetail()->set_groupindex(2);
  SCOpenServerChargeReward charge;
  charge.set_charge_money(321);
  SCOpenSerConsumeData consume;
  consume.set_gold(88);
  SCOpenSerUpdataConsumeData consume_one;
  consume_one.set_index(2);
  consume_one.set_state(2);
  SCOpenSerBuyItemOneData buy_one;
  buy_one.set_index(3);
  buy_one.set_num(4);
  SCOpenSerItemExchange exchange;
  exchange.mutable_exchangedata()->set_totalcharge(1000);
  // The total charged, 1000, is expected to read as 10 exchange points, so this row checks a
  // derived amount as well as the stored count of item 1.
  exchange.set_item_idx(1);
  exchange.set_item_num(6);
  SCOpenSerRebateData rebate;
  rebate.set_gold(12);
  SCXQTHGiftBagDataIss bags;
  auto* slot = bags.mutable_xqth_gift_bag_info()->add_slots();
  slot->set_idx(1);
  slot->set_index(3);
  SCXQTHBuyGiftBagBackIss bag_back;
  bag_back.mutable_one()->set_idx(2);
  bag_back.mutable_one()->set_index(2);

  std::vector<Row> rows = {
      {"gift", push(gift), on(E::OPENSERVER_GIFT_GIRD_BACK),
       [&] { return Data().GetCanGiftDataByType(1).position == 2; }},
      {"race", push(race), on(E::OPENSERVER_LEVEL_ATHLETIC),
       [&] { return Data().GetOpenServerAthleticMyLv(1).my_state == 7; }},
      {"race gift", push(race_gift), on(E::OPENSERVER_XQTH_GIFT_BAG_DATA),
       [&] { return Data().GetOpenServerAthleticMyLv(3).pos == 2; }},
      {"daily rank", push(rank), on(E::OPENSERVER_ATHLETIC_RANK_DATA),
       [&] { return Data().GetAthleticMyRankInfo(2).rank == 5; }},
      {"red pack", push(pack), on(E::OPENSERVER_GUILD_RED_PACK),
       [&] { return Ctrl().GetGuildRedPackNames() && Ctrl().GetGuildRedPackNames()->at(2) == "g"; }},
      {"invest", push(invest), on(E::OPENSERVER_CHARGE_INVEST_CHANGE),
       [&] { return Data().GetOpenServerChargeInvestGoldNum().first == 30; }},
      {"xunbao", push(xunbao), on(E::OPENSERVER_XUNBAO_CHARGE), [&] { return Data().GetXunBaoMoney() == 9; }},
      {"bowl", push(bowl), on(E::OPENSERVER_JVBAOPEN), [&] { return Data().GetJvBaoUsedCnt() == 2; }},
      {"score", push(score), on(E::BossScoreExchData), [&] { return Data().GetBossScoreCount() == 11; }},
      {"all consume", push(consume_all), on(E::ALL_SER_CONSUME_GIFT_DATA),
       [&] { return Data().GetOpenSerAllSerMoneyInfo().first == 77; }},
      {"charge rank", push(spend), on(E::OPENSERVER_CHARGE_RANK),
       [&] { return Data().GetChanrgeConsumeRankData(T::openserviceacitivity_charge_rank).my_money == 5; }},
      {"spend rank", push(spend_rank), on(E::OPENSERVER_CONSUME_RANK),
       [&] { return Data().GetSpendRankDataByType(2).my_rank == 4; }},
      {"boss", push(boss), on(E::OPENSERVER_NATIONAL_BOSS_DATA),
       [&] { return Ctrl().CheckBossState(1, 1) == 1 || Ctrl().CheckBossState(2, 1) == 1; }},
      {"detail", push(detail), on(E::OPENSERVER_XQTH_BOSS_DETAIL),
       [&] { return Ctrl().GetBossDetail() && Ctrl().GetBossDetail()->groupIndex == 2; }},
      {"charge", push(charge), on(E::OPENSERVER_ADDUP_CHARGE), [&] { return Data().GetChargeMoney() == 321; }},
      {"consume", push(consume), on(E::OPENSERVER_CONSUME_CHARGE), [&] { return Data().GetConsumeNum() == 88; }},
      {"consume one", push(consume_one), on(E::OPENSERVER_CONSUME_CHARGE),
       [&] { return Data().GetConsumeState(2) == 2; }},
      {"buy one", push(buy_one), on(E::OPENSERVER_BUYITEM_CHARGE), [&] { return Data().GetBuyItem(3) == 4; }},
      {"exchange", push(exchange), on(E::OPENSERVER_EXCHANGE_CHARGE),
       [&] { return Data().GetExchangeData(1) == 6 && Data().GetExchangeTotals().total_jifen == 10; }},
      {"rebate", push(rebate), on(E::OPENSERVER_REBATE_CHARGE), [&] { return Data().GetRechargeNum() == 12; }},
      {"bags", push(bags), on(E::OPENSERVER_XQTH_GIFT_BAG_DATA), [&] { return Data().GetXQTHOneGiftBagData(1) == 3; }},
      {"bag back", push(bag_back), on(E::OPENSERVER_XQTH_GIFT_BAG_DATA),
       [&] { return Data().GetXQTHOneGiftBagData(2) == 2; }},
  };
  for (Row& r : rows) {
    bindings.clear();
    int heard = 0;
    bool stored_first = true;
    r.listen([&] {
      ++heard;
      // Keeps a failure once it has happened: an event may be heard more than once, and a later
      // hearing with fresh state must not cover an earlier one with old state.
      stored_first = stored_first && r.stored();
    });
    r.push();
    h.Step();
    EXPECT_GE(heard, 1) << r.name;
    EXPECT_TRUE(stored_first) << r.name << ": the listener read the old state";
  }

  // Every message of the file has an id of its block, none twice.
  const google::protobuf::FileDescriptor* file = SCGetOpenServerGift::descriptor()->file();
  std::set<int> ids;
  int server = 0, requests = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const google::protobuf::Descriptor* d = file->message_type(i);
    // Types without an id, such as the entries nested in other messages, are never sent on their
    // own and are skipped.
    if (!d->options().HasExtension(msg_id)) continue;
    const int id = d->options().GetExtension(msg_id);
    // The insertion reports false for an id already in the set, which is how two messages sharing
    // an id are caught. The range check then keeps each within 31000 to 31099.
    EXPECT_TRUE(ids.insert(id).second) << d->name();
    EXPECT_GE(id, 31000) << d->name();
    EXPECT_LE(id, 31099) << d->name();
    (d->name().rfind("SC", 0) == 0 ? server : requests) += 1;
  }
  // The names split the ids by direction: those starting with SC come from the server, the rest
  // are requests. The 32 server messages match the row count that the next test demands.
  EXPECT_EQ(server, 32);
  EXPECT_EQ(requests, 37);
}

TEST_F(OpenServerCtrlTest, EveryHandlerRunsItsStepsInItsRowsOrder) {
  // The day is pushed before anything listens, so the tabs it opens settle first and their steps
  // don't appear in the first row's trace.
  Day(3);
  // The trace of one message: its side steps and the events it fires, in order. The model is
  // checked at the first of them.
  std::vector<std::string> trace;
  // The check of the row being run, or nothing for a message that keeps no state. The observer
  // lambda reads it by reference, so assigning it in the loop is enough to switch rows.
  std::function<bool()> stored;
  bool stored_first = true;
  auto note = [&](const std::string& step) {
    // Looks at the model only when the trace is still empty, at the row's first step. If the model
    // is already written there, every later step of that message sees it as well.
    if (trace.empty() && stored) stored_first = stored();
    trace.push_back(step);
  };
  // The observer reports the steps that are not events: tab updates, reminders, page flushes and
  // icon updates. It refers to locals of this test, so it has to be removed before they go out of
  // scope.
  Ctrl().SetStepObserver(note);
  std::vector<ScopedBinding> bindings;
  // Adds each event to the same trace under the prefix "event", so that side steps and events can
  // be compared as one ordered list.
  auto bind = [&](const auto& id, const char* name) {
    bindings.emplace_back(
        GlobalEventSystem::Bind(id, [&note, name](auto&&...) { note(std::string("event ") + name); }));
  };
  bind(E::OPENSERVER_ACT_OPEN_CHANGE, "OPEN_CHANGE");
  bind(E::OPENSERVER_ATHLETIC_RANK_CHANGE, "ATHLETIC_RANK_CHANGE");
  bind(E::OPENSERVER_GIFT_GIRD_BACK, "GIFT_GIRD_BACK");
  bind(E::OPENSERVER_LEVEL_ATHLETIC, "LEVEL_ATHLETIC");
  bind(E::OPENSERVER_XQTH_GIFT_BAG_DATA, "XQTH_GIFT_BAG_DATA");
  bind(E::OPENSERVER_ATHLETIC_RANK_DATA, "ATHLETIC_RANK_DATA");
  bind(E::OPENSERVER_GUILD_RED_PACK, "GUILD_RED_PACK");
  bind(E::OPENSERVER_CHARGE_INVEST_CHANGE, "CHARGE_INVEST_CHANGE");
  bind(E::OPENSERVER_XUNBAO_CHARGE, "XUNBAO_CHARGE");
  bind(E::OPENSERVER_JVBAOPEN, "JVBAOPEN");
  bind(E::BossScoreExchData, "BossScoreExchData");
  bind(E::ALL_SER_CONSUME_GIFT_DATA, "ALL_SER_CONSUME_GIFT_DATA");
  bind(E::OPENSERVER_CHARGE_RANK, "CHARGE_RANK");
  bind(E::OPENSERVER_CONSUME_RANK, "CONSUME_RANK");
  bind(E::OPENSERVER_NATIONAL_BOSS_DATA, "NATIONAL_BOSS_DATA");
  bind(E::OPENSERVER_XQTH_BOSS_DETAIL, "XQTH_BOSS_DETAIL");
  bind(E::OPENSERVER_ADDUP_CHARGE, "ADDUP_CHARGE");
  bind(E::OPENSERVER_CONSUME_CHARGE, "CONSUME_CHARGE");
  bind(E::OPENSERVER_BUYITEM_CHARGE, "BUYITEM_CHARGE");
  bind(E::OPENSERVER_EXCHANGE_CHARGE, "EXCHANGE_CHARGE");
  bind(E::OPENSERVER_REBATE_CHARGE, "REBATE_CHARGE");
  const auto tab = [](int t) { return "tab " + std::to_string(t); };
  const std::string icon_open = "icon " + std::string(ViewName::OpenServiceAcitivity);
  const std::string icon_offers = "icon " + std::string(ViewName::XinQuTeHuiView);

  struct Row {
    std::string name;
    std::function<void()> push;
    // The exact expected trace. An empty list is a real demand too: the message must cause no step
    // at all during its own push.
    std::vector<std::string> steps;
    std::function<bool()> stored;  // nothing for a message that keeps nothing
  };
  auto push = [this](auto msg) { return [this, msg] { h.Push(msg); }; };
  SCGetOpenServerGift gift;
  auto* g = gift.add_buy_info_group();
  g->set_gift_type(1);
  g->set_index(2);
  SCOpenServerRaceStandardAwardInfo race;
  // Race 2 is used here because its dot is the attack race's. The earlier listener test sends race
  // 1, whose dot is not checked.
  race.set_act_id(2);
  race.mutable_act_data()->set_my_stage(7);
  SCOpenServerRaceStandardGiftBack race_gift;
  race_gift.set_act_id(3);
  race_gift.set_pos(2);
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(2);
  rank.set_my_rank(5);
  SCOpenSerAthleticRankChangeIss change;
  // Type 4 is not zero, so the change is delayed and not dropped. Its event must stay out of its
  // own row and appear after the loop.
  change.set_ty(4);
  SCSbkFirstWinGuildIss guild;
  guild.set_guild_name("first");
  SCOpenServerGuildRedPack pack;
  auto* p = pack.add_datalist();
  p->set_pos(2);
  p->set_guild_name("g");
  SCOpenServiceChargeInvestDataBack invest;
  invest.set_today_can_get_num(30);
  SCOpenSerFashionDataIss fashion;
  fashion.set_login_day(2);
  SCOpenServerXunBaoReward xunbao;
  xunbao.set_xunbao_count(9);
  SCGetOpenServerXunBaoReward xunbao_one;
  xunbao_one.set_reward_pos(1);
  xunbao_one.set_state(2);
  SCOpenServerJvBaoPen bowl;
  bowl.set_used_cnt(2);
  SCOpenSerBossScoreExchData score;
  score.set_score_count(11);
  SCOpenSerAllSerConsumeDataIss consume_all;
  consume_all.set_all_ser_consume_cnt(77);
  SCOpenSerAllSerConsumeGetAwardIss consume_all_one;
  consume_all_one.set_awar_pos(1);
  consume_all_one.set_awar_state(2);
  SCOpenSerCharSpendDataIss spend;
  spend.set_type(1);
  spend.set_my_money(5);
  SCOpenSerSpendRandkDataIss spend_rank;
  spend_rank.set_type(2);
  spend_rank.mutable_rank_list_info()->set_my_rank(4);
  SCGetBossMsg boss;
  auto* bg = boss.add_boss_group();
  bg->set_group_index(1);
  bg->set_mark(1);
  SCXQTHBossDetail detail;
  detail.mutable_bossdetail()->set_groupindex(2);
  SCTrackBoss track;
  // Type 1 is a track answer that moves nothing, so its row expects no step and has no stored
  // state.
  track.mutable_bossdata()->set_type(1);
  SCOpenServerChargeReward charge;
  charge.set_charge_money(321);
  SCGetOpenServerChargeReward charge_one;
  charge_one.set_reward_pos(1);
  charge_one.set_state(2);
  SCOpenSerConsumeData consume;
  consume.set_gold(88);
  SCOpenSerUpdataConsumeData consume_one;
  consume_one.set_index(2);
  consume_one.set_state(2);
  SCOpenSerBuyItemData buy;
  auto* n = buy.add_num_list();
  n->set_pos(5);
  n->set_count(2);
  SCOpenSerBuyItemOneData buy_one;
  buy_one.set_index(3);
  buy_one.set_num(4);
  SCOpenSerItemExchangeData exchange_all;
  auto* x = exchange_all.mutable_exchangedata()->add_itemexchange_info_t();
  x->set_pos(2);
  x->set_count(3);
  SCOpenSerItemExchange exchange;
  exchange.mutable_exchangedata()->set_totalcharge(1000);
  exchange.set_item_idx(1);
  exchange.set_item_num(6);
  SCOpenSerRebateData rebate;
  rebate.set_gold(12);
  auto* rg = rebate.add_data_info();
  rg->set_group(1);
  auto* rs = rg->add_state();
  rs->set_pos(2);
  // Position 2 of group 1 starts at state 0. The single-change message below moves it to 1, so the
  // check there can't pass on what the full answer left behind.
  rs->set_state(0);
  SCOpenSerRebateDataChange rebate_one;
  rebate_one.set_index1(1);
  rebate_one.set_index2(2);
  rebate_one.set_state(1);
  SCXQTHGiftBagDataIss bags;
  auto* slot = bags.mutable_xqth_gift_bag_info()->add_slots();
  slot->set_idx(1);
  slot->set_index(3);
  SCXQTHBuyGiftBagBackIss bag_back;
  bag_back.mutable_one()->set_idx(2);
  bag_back.mutable_one()->set_index(2);

  namespace R = RemindName;
  // The rows run in order against one model and build on each other: "rebate" creates the group
  // that "rebate one" changes, and a tab that a row opens or closes is already in that state for
  // the rows after it. Moving a row can therefore change another row's expected steps.
  const std::vector<Row> rows = {
      {"gift",
       push(gift),
       {tab(T::openserviceacitivity_gift), "event GIFT_GIRD_BACK", icon_open},
       [&] { return Data().GetCanGiftDataByType(1).position == 2; }},
      {"race",
       push(race),
       {"remind " + std::string(R::OpenServerAtkAth), "event LEVEL_ATHLETIC"},
       [&] { return Data().GetOpenServerAthleticMyLv(2).my_state == 7; }},
      {"race gift",
       push(race_gift),
       {"event XQTH_GIFT_BAG_DATA"},
       [&] { return Data().GetOpenServerAthleticMyLv(3).pos == 2; }},
      {"daily rank",
       push(rank),
       {"event ATHLETIC_RANK_DATA"},
       [&] { return Data().GetAthleticMyRankInfo(2).rank == 5; }},
      {"rank change", push(change), {}, nullptr},
      // The siege tab open on day 3 closes once a guild has won it.
      {"first win",
       push(guild),
       {tab(T::openserviceacitivity_lc_zb), "event OPEN_CHANGE", icon_open},
       [&] { return Data().GetSbkFirstWinGuild() == "first"; }},
      {"red pack",
       push(pack),
       {"event GUILD_RED_PACK"},
       [&] { return Ctrl().GetGuildRedPackNames() && Ctrl().GetGuildRedPackNames()->at(2) == "g"; }},
      {"invest",
       push(invest),
       {"remind " + std::string(R::OpenServiceChargeInvest), "event CHARGE_INVEST_CHANGE"},
       [&] { return Data().GetOpenServerChargeInvestGoldNum().first == 30; }},
      {"fashion",
       push(fashion),
       {"flush " + std::to_string(T::openserviceacitivity_fashion), "remind " + std::string(R::OpenServiceFashion),
        tab(T::openserviceacitivity_fashion)},
       [&] { return Data().GetOpenSerFashionData().login_day == 2; }},
      {"xunbao",
       push(xunbao),
       {"event XUNBAO_CHARGE", "remind " + std::string(R::OpenServiceXunBao)},
       [&] { return Data().GetXunBaoMoney() == 9; }},
      {"xunbao one", push(xunbao_one), {"event XUNBAO_CHARGE", "remind " + std::string(R::OpenServiceXunBao)}, nullptr},
      {"bowl",
       push(bowl),
       // The bowl's tab opens with its first data.
       {tab(T::openserviceacitivity_jvbao_pen), "event OPEN_CHANGE", icon_open, "event JVBAOPEN",
        "remind " + std::string(R::OpenServiceJvBaoPen)},
       [&] { return Data().GetJvBaoUsedCnt() == 2; }},
      {"score", push(score), {"event BossScoreExchData"}, [&] { return Data().GetBossScoreCount() == 11; }},
      {"all consume",
       push(consume_all),
       {"event ALL_SER_CONSUME_GIFT_DATA", "remind " + std::string(R::OpenServiceAllSerConsume)},
       [&] { return Data().GetOpenSerAllSerMoneyInfo().first == 77; }},
      {"all consume one",
       push(consume_all_one),
       {"event ALL_SER_CONSUME_GIFT_DATA", "remind " + std::string(R::OpenServiceAllSerConsume)},
       nullptr},
      {"charge rank",
       push(spend),
       {"event CHARGE_RANK"},
       [&] { return Data().GetChanrgeConsumeRankData(T::openserviceacitivity_charge_rank).my_money == 5; }},
      {"spend rank",
       push(spend_rank),
       {"event CONSUME_RANK"},
       [&] { return Data().GetSpendRankDataByType(2).my_rank == 4; }},
      {"boss",
       push(boss),
       {"event NATIONAL_BOSS_DATA", "remind " + std::string(R::XinQuTeHuiBoss), icon_offers},
       [&] { return Ctrl().CheckBossState(1, 1) == 1 || Ctrl().CheckBossState(2, 1) == 1; }},
      {"detail",
       push(detail),
       {"event XQTH_BOSS_DETAIL"},
       [&] { return Ctrl().GetBossDetail() && Ctrl().GetBossDetail()->groupIndex == 2; }},
      {"track of another type", push(track), {}, nullptr},
      {"charge",
       push(charge),
       {"event ADDUP_CHARGE", "remind " + std::string(R::XinQuTeHuiRecharge), icon_offers},
       [&] { return Data().GetChargeMoney() == 321; }},
      {"charge one",
       push(charge_one),
       {"event ADDUP_CHARGE", "remind " + std::string(R::XinQuTeHuiRecharge), icon_offers},
       [&] { return Data().GetChargeRewardState(1) == 2; }},
      {"consume",
       push(consume),
       {"event CONSUME_CHARGE", "remind " + std::string(R::XinQuTeHuiConsume)},
       [&] { return Data().GetConsumeNum() == 88; }},
      {"consume one",
       push(consume_one),
       {"event CONSUME_CHARGE", "remind " + std::string(R::XinQuTeHuiConsume)},
       [&] { return Data().GetConsumeState(2) == 2; }},
      {"buy", push(buy), {"event BUYITEM_CHARGE"}, [&] { return Data().GetBuyItem(5) == 2; }},
      {"buy one", push(buy_one), {"event BUYITEM_CHARGE"}, [&] { return Data().GetBuyItem(3) == 4; }},
      {"exchange all",
       push(exchange_all),
       {"event EXCHANGE_CHARGE", "remind " + std::string(R::XinQuTeHuiExchange)},
       [&] { return Data().GetExchangeData(2) == 3; }},
      {"exchange",
       push(exchange),
       {"event EXCHANGE_CHARGE", "remind " + std::string(R::XinQuTeHuiExchange)},
       [&] { return Data().GetExchangeData(1) == 6 && Data().GetExchangeTotals().total_jifen == 10; }},
      {"rebate",
       push(rebate),
       {"event REBATE_CHARGE", "remind " + std::string(R::XinQuTeHuiRebate)},
       [&] { return Data().GetRechargeNum() == 12; }},
      {"rebate one",
       push(rebate_one),
       {"event REBATE_CHARGE", "remind " + std::string(R::XinQuTeHuiRebate)},
       [&] {
         // The group pointer and the position are both tested before the state is read, so a
         // change that was not stored fails the check instead of throwing from at().
         const RebateGroup* grp = Data().GetRebateGiftData(1);
         return grp && grp->state.count(2) && grp->state.at(2) == 1;
       }},
      {"bags", push(bags), {"event XQTH_GIFT_BAG_DATA"}, [&] { return Data().GetXQTHOneGiftBagData(1) == 3; }},
      {"bag back", push(bag_back), {"event XQTH_GIFT_BAG_DATA"}, [&] { return Data().GetXQTHOneGiftBagData(2) == 2; }},
  };
  for (const Row& r : rows) {
    // The trace, the check and the flag are all reset before the push, because the observer acts
    // on them as soon as the handler runs.
    trace.clear();
    stored = r.stored;
    stored_first = true;
    r.push();
    h.Step();
    EXPECT_EQ(trace, r.steps) << r.name;
    EXPECT_TRUE(stored_first) << r.name << ": a step ran before the model was written";
  }
  // The rank change's event comes on its own, later.
  trace.clear();
  // The loop only stepped frames and never advanced the clock by a full delay, so the change
  // pushed in its row is still waiting. One second is enough to let it fire, and it must be the
  // single entry.
  h.Advance(1);
  EXPECT_EQ(trace, std::vector<std::string>{"event ATHLETIC_RANK_CHANGE"});
  // The observer holds references to this test's locals, while the controller lives on into the
  // teardown.
  Ctrl().SetStepObserver(nullptr);
  EXPECT_EQ(rows.size(), 32u) << "one row per server message";
}

TEST_F(OpenServerCtrlTest, RequestSendersSendTheirDefaults) {
  // Each sender is called with no arguments, so the checks below pin down the default values a
  // caller gets by leaving them out.
  Ctrl().GetOpenServerFashionData();
  Ctrl().BuyOpenSerRaceStandardGiftReq();
  Ctrl().CSBuyXQTHGiftReq();
  const auto fashion = h.Sent<CSGetOpenServerFashionData>();
  ASSERT_FALSE(fashion.empty());
  EXPECT_EQ(fashion.back().oper_type(), 0);
  // The award position is absent from the message and not sent as 0, so the server can tell "none
  // given" from a position. Passing (1, 2) then fills the field with 2.
  EXPECT_FALSE(fashion.back().has_awar_pos());
  Ctrl().GetOpenServerFashionData(1, 2);
  EXPECT_EQ(h.Sent<CSGetOpenServerFashionData>().back().awar_pos(), 2);
  EXPECT_EQ(h.Sent<CSBuyOpenSerRaceStandardGiftReq>().back().pos(), 1);
  EXPECT_EQ(h.Sent<::CSBuyXQTHGiftReq>().back().idx(), 1);
}

TEST_F(OpenServerCtrlTest, TwoRankChangesFireEachWithItsOwnTypeAndATrackAnswerOfAnotherTypeDoesNothing) {
  std::vector<int> fired;
  ScopedBinding b(GlobalEventSystem::Bind(E::OPENSERVER_ATHLETIC_RANK_CHANGE, [&](int ty) { fired.push_back(ty); }));
  SCOpenSerAthleticRankChangeIss first;
  first.set_ty(3);
  h.Push(first);
  h.Step();
  // The changes start 0.3 seconds apart. After 0.6 more, the first has waited about 0.9 and fired,
  // the second 0.6 and has not; 0.4 later the second is due as well. A timer shared by both would
  // lose type 3 or delay it.
  h.Advance(0.3);
  SCOpenSerAthleticRankChangeIss second;
  second.set_ty(5);
  h.Push(second);
  h.Step();
  h.Advance(0.6);
  EXPECT_EQ(fired, std::vector<int>{3});
  h.Advance(0.4);
  EXPECT_EQ(fired, (std::vector<int>{3, 5}));
  EXPECT_TRUE(Ctrl().GetOpenSerAthleticRankRemind());
}

TEST_F(OpenServerCtrlTest, PendingRankChangesDieWithTheController) {
  std::vector<int> fired;
  ScopedBinding b(GlobalEventSystem::Bind(E::OPENSERVER_ATHLETIC_RANK_CHANGE, [&](int ty) { fired.push_back(ty); }));
  // Building a second controller takes over both singleton pointers, the controller's and the
  // data's. They are kept here so that the game's own can be put back once the second one is gone.
  OpenServiceAcitivityCtrl* kept = OpenServiceAcitivityCtrl::Instance;
  OpenServiceAcitivityData* kept_data = OpenServiceAcitivityData::Instance;
  {
    // A controller of its own (it replaces the game's while it lives).
    OpenServiceAcitivityCtrl own;
    SCOpenSerAthleticRankChangeIss change;
    change.set_ty(4);
    // The handler is called on the local controller itself, so the pending timer is surely its
    // own. Half a second later the change is still waiting when the block ends and the controller
    // is destroyed.
    own.OnOpenSerAthleticRankChangeIss(change);
    h.Advance(0.5);
  }
  // Restored before the clock moves on, since anything that runs during the advance or the
  // teardown reaches the controller through these pointers.
  OpenServiceAcitivityCtrl::Instance = kept;
  OpenServiceAcitivityData::Instance = kept_data;
  h.Advance(1);
  EXPECT_TRUE(fired.empty());
}

TEST_F(OpenServerCtrlTest, ARankChangeOfTypeZeroRaisesNothing) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::OPENSERVER_ATHLETIC_RANK_CHANGE, [&](int) { ++fired; }));
  SCOpenSerAthleticRankChangeIss change;
  // Type 0 stands for no change: it starts no timer and leaves the reminder flag down, where any
  // other type used in these tests raises both.
  change.set_ty(0);
  h.Push(change);
  h.Step();
  h.Advance(1);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(Ctrl().GetOpenSerAthleticRankRemind());
}

TEST_F(OpenServerCtrlTest, ABossTrackOfTypeZeroStopsAutoFightAndWalksTheRoleToFightItsMonster) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  ASSERT_TRUE(role);
  // (track type, walks to fight): only type 0 moves the role.
  for (auto [type, walks] : {std::pair{1, false}, std::pair{0, true}}) {
    // Both passes start from the same state, auto-fight on and no path. Otherwise the second pass
    // could read a result the first one left.
    role->SetIsAutoFight(true);
    role->ClearPathInfo();
    SCTrackBoss track;
    OpenServerBossTrack* b = track.mutable_bossdata();
    b->set_type(type);
    b->set_sceneid(Scene::Instance->GetSceneId());
    // The boss stands two cells from the role in the same scene, so the walk needs no scene change
    // and the move's end action can be read after one step.
    b->set_bossx(role->GetLogicPos().x + 2);
    b->set_bossy(role->GetLogicPos().y);
    b->set_monsterid(4001);
    h.Push(track);
    h.Step();
    // For type 1 auto-fight stays on and no move is set. For type 0 auto-fight is off during the
    // walk, and the end action, which carries monster 4001, starts the fight on arrival.
    EXPECT_EQ(role->GetIsAutoFight(), !walks) << type;
    EXPECT_EQ(role->GetMoveEndType(), walks ? MoveEndType::FightByMonsterIdAutoFight : MoveEndType::None) << type;
    EXPECT_EQ(role->GetMoveEndTarget(), walks ? 4001 : 0) << type;
  }
}

// ---- day and login requests ----

TEST_F(OpenServerCtrlTest, TheFirstDayPushAfterLoginAsksTheBossesAgainAndTheGiftsOnlyOnANeverMergedServer) {
  // Login sent one boss request; the day push sends the second.
  const std::size_t bosses = h.Sent<CSGetBossMsgReq>().size();
  const std::size_t gifts = h.Sent<::CSGetOpenServerGiftReq>().size();
  Day(3);
  EXPECT_EQ(h.Sent<CSGetBossMsgReq>().size(), bosses + 1);
  EXPECT_GE(bosses, 1u);
  EXPECT_EQ(h.Sent<::CSGetOpenServerGiftReq>().size(), gifts + 1);
  EXPECT_TRUE(h.Sent<CSReqOpenServerCharge>().size() <= 1u) << "only the login's";
  EXPECT_TRUE(h.Sent<CSGetOpenServerAllSerConsumeData>().empty());
  // Day 3: the daily ranks are open, each type asked once; the open races 1-5 asked.
  EXPECT_EQ(h.Sent<CSOpenSerDailyAthleticRankReq>().size(), 8u);
  std::vector<int> races;
  for (const auto& r : h.Sent<CSOpenSerRaceStandardReq>()) races.push_back(r.act_type());
  EXPECT_EQ(races, (std::vector<int>{1, 2, 3, 4, 5}));
  // A merge count of 2 stops the gift request, so the count stays where day 3 left it.
  Day(4, 2);
  EXPECT_EQ(h.Sent<::CSGetOpenServerGiftReq>().size(), gifts + 1) << "a merged server";
}

// ---- the boss tracker and the fashion confirmation ----

TEST_F(OpenServerCtrlTest, ASceneOfLivingLinkedBossesOpensTheTrackerOncePerBossAndAKilledOneClosesIt) {
  test_support::OpenEveryWindow();
  Day(3);
  int opened = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::OpenTrackBossView, [&] { ++opened; }));
  // Group 2's bosses link to scene 2; two of them alive.
  SCGetBossMsg msg;
  auto* g = msg.add_boss_group();
  g->set_group_index(2);
  // A set bit marks a killed boss. 0b0101 sets two of the group's four bits and leaves two bosses
  // alive, which is why the tracker event is expected twice.
  g->set_mark(0b0101);
  h.Push(msg);
  h.Step();
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(2);
  EXPECT_EQ(opened, 2);
  XinQuTeHuiTrackBossView* tracker = Ctrl().GetTrackBossView();
  ASSERT_TRUE(tracker);
  EXPECT_TRUE(tracker->IsOpen());
  EXPECT_EQ(tracker->GetTrackedSceneId(), 2);
  // The same scene again: nothing more.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(2);
  EXPECT_EQ(opened, 2);
  // Every boss of scene 2 killed, and another scene change there.
  g->set_mark(0xF);
  h.Push(msg);
  h.Step();
  // Passes through another scene first, because a second arrival in the scene already handled does
  // nothing. Coming back to scene 2 makes the controller look at its bosses again.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 7, 0);
  h.Step(2);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(2);
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(tracker->IsOpen());
}

TEST_F(OpenServerCtrlTest, ATeleportLinkTracksAtOnceHereAndWaitsForItsTeleportElsewhere) {
  test_support::OpenEveryWindow();
  Day(3);
  ASSERT_TRUE(Scene::Instance);
  const int here = Scene::Instance->GetSceneId();
  int opened = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BossEventType::OpenTrackBossView, [&] { ++opened; }));
  // Counts the track requests sent so far. The count tells "nothing more was sent" apart from "the
  // last one looked right", which reading the last request alone could not.
  auto tracks = [&] { return h.Sent<CSTrackBossReq>().size(); };

  // A link of the current scene: the tracker opens and one track goes out, then it is forgotten.
  Ctrl().SetXinQuTeHuiTrackBoss({"btn", 11, 3001, here});
  h.Step(2);
  ASSERT_EQ(tracks(), 1u);
  EXPECT_EQ(h.Sent<CSTrackBossReq>().back().type(), 0);
  EXPECT_EQ(h.Sent<CSTrackBossReq>().back().sceneid(), here);
  EXPECT_EQ(h.Sent<CSTrackBossReq>().back().monsterid(), 3001);
  // (It opened; with no living boss of its own scene it lets itself go again.)
  EXPECT_EQ(opened, 1);
  Ctrl().CheackIsOpenXinQuTeHuiTrackBoss(11);
  EXPECT_EQ(tracks(), 1u) << "the link was forgotten";

  // A link of another scene waits: only its own teleport tracks, and keeps the link.
  Ctrl().SetXinQuTeHuiTrackBoss({"btn", 12, 3002, here + 1000});
  h.Step();
  EXPECT_EQ(tracks(), 1u);
  Ctrl().CheackIsOpenXinQuTeHuiTrackBoss(12);
  ASSERT_EQ(tracks(), 2u);
  EXPECT_EQ(h.Sent<CSTrackBossReq>().back().sceneid(), here + 1000);
  EXPECT_EQ(h.Sent<CSTrackBossReq>().back().monsterid(), 3002);
  EXPECT_EQ(opened, 2);
  Ctrl().CheackIsOpenXinQuTeHuiTrackBoss(12);
  EXPECT_EQ(tracks(), 3u) << "kept after tracking";
  // Another teleport forgets it.
  Ctrl().CheackIsOpenXinQuTeHuiTrackBoss(99);
  Ctrl().CheackIsOpenXinQuTeHuiTrackBoss(12);
  EXPECT_EQ(tracks(), 3u);
}

TEST_F(OpenServerCtrlTest, RoleChangesReEvaluateTheirRacesAndMoneyDots) {
  std::vector<std::string> steps;
  Ctrl().SetStepObserver([&](const std::string& s) { steps.push_back(s); });
  // Each changed attribute with the exact dots it must re-evaluate, in order. Level and circle
  // both feed the pet race, gold feeds two money dots, and the VIP grade feeds none, which shows
  // that unrelated changes pass through.
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {OBJ_ATTR::CREATURE_LEVEL, {"remind " + std::string(RemindName::OpenServerPetAth)}},
      {OBJ_ATTR::ACTOR_CIRCLE, {"remind " + std::string(RemindName::OpenServerPetAth)}},
      {OBJ_ATTR::ACTOR_SWING_EXP, {"remind " + std::string(RemindName::OpenServerWingAth)}},
      {OBJ_ATTR::ACTOR_GOLD,
       {"remind " + std::string(RemindName::OpenServiceCharge),
        "remind " + std::string(RemindName::OpenServiceJvBaoPen)}},
      {OBJ_ATTR::ACTOR_VIP_GRADE, {}},
  };
  for (const auto& [key, want] : cases) {
    // Cleared for each key, so a dot raised by one attribute can't be counted for the next.
    steps.clear();
    Ctrl().RoleDataChangeCallback(key, 2, 1);
    EXPECT_EQ(steps, want) << key;
  }
  Ctrl().SetStepObserver(nullptr);
}

// The second purchase must replace both the text and the action of the open dialog.
TEST_F(OpenServerCtrlTest, BuyingFashionTwiceReusesOneConfirmationWithTheSecondTextAndAction) {
  Ctrl().BuyFashion(300, 1, 2);
  Alert* first = Ctrl().GetFashionAlert();
  ASSERT_TRUE(first);
  Ctrl().BuyFashion(900, 2, 0);
  // The same dialog object serves both calls. Confirming must then send the second call's values,
  // operation 2 at position 0; the first call's 1 and 2 would mean that the old action was kept.
  EXPECT_EQ(Ctrl().GetFashionAlert(), first);
  EXPECT_NE(first->GetLableString().find("900"), std::string::npos);
  h.Step(2);
  first->OnClickOk();
  h.Step();
  const auto sent = h.Sent<CSGetOpenServerFashionData>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().oper_type(), 2);
  EXPECT_EQ(sent.back().awar_pos(), 0);
}

// ---- the window's tabs ----

TEST_F(OpenServerCtrlTest, HidingTheShownTabMovesToTheFirstOpenOneAndHidingTheLastClosesTheWindow) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_boss);
  ASSERT_TRUE(view && view->IsOpen());
  ASSERT_TRUE(view->GetTabbar());
  // The boss tab is asked for and is open on day 3, so the window stays on it. The gift tab has a
  // toggle, but it remains hidden.
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_boss);
  EXPECT_FALSE(view->GetTabbar()->GetToggle(T::openserviceacitivity_gift)->IsVisible());
  // A tab without a toggle changes no toggle.
  Fire({{T::openserviceacitivity_jvbao_pen, false}});
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_boss);
  // The shown tab closes: the first open one of the list (the investment) shows.
  Fire({{T::openserviceacitivity_boss, false}});
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_charge_invest);
  EXPECT_FALSE(view->GetTabbar()->GetToggle(T::openserviceacitivity_boss)->IsVisible());
  // A tab that is not shown closing changes only its toggle.
  Fire({{T::openserveract_pet_ath, false}});
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_charge_invest);
  // No tab left.
  OtherData::Instance->open_server_day = 0;
  // Recomputes the open state of every tab from the day just written, with no day message
  // involved. On day 0 no tab is open, so the window has nowhere to move and closes itself.
  Data().SetAllActsOpenStateInfo();
  h.Step(2);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(OpenServerCtrlTest, HidingEverythingHidesTheLoadedPagesAndEveryToggleOfTheList) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserveract_pet_ath);
  ASSERT_TRUE(view && view->IsOpen() && view->GetTabbar());
  // The race page's own pane, loaded because its tab is shown. It is checked as visible first, so
  // that the hiding below has something to hide.
  engine::Node* race = view->GetNode("layout_lev_ahletic");
  ASSERT_TRUE(race && race->IsVisible());
  ASSERT_TRUE(view->GetTabbar()->GetToggle(T::openserviceacitivity_boss)->IsVisible());
  view->SetAllNoVisible();
  EXPECT_FALSE(race->IsVisible());
  for (int tab : OpenServiceAcitivityData::GetTabIndexList()) {
    // Some tabs of the list have no toggle on the bar, the treasure bowl among them, so a null
    // result is normal here and is passed over.
    if (TabbarToggle* t = view->GetTabbar()->GetToggle(tab)) {
      EXPECT_FALSE(t->IsVisible()) << tab;
    }
  }
}

TEST_F(OpenServerCtrlTest, TheWindowClosesAtOnceWhenNoTabIsOpen) {
  test_support::OpenEveryWindow();
  OtherData::Instance->open_server_day = 0;
  Data().SetAllActsOpenStateInfo();
  OpenServiceAcitivityView* view = OpenWindow();
  ASSERT_TRUE(view);
  // The view object exists after the opening, but it has closed itself before building a tab bar,
  // so GetTabbar gives null.
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->GetTabbar());
}

// ---- pages ----

TEST_F(OpenServerCtrlTest, TheGiftPageSelectsByListPositionAndZeroSelectsNothing) {
  test_support::OpenEveryWindow();
  Day(3);
  // The gift tab never shows on the bar: the window moves off it, and a later call shows it.
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_gift);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_charge_invest);
  // Switching by hand skips the choice made at opening, which moved the window from the gift tab
  // to the investment tab.
  view->ChangeToIndex(T::openserviceacitivity_gift);
  h.Step(3);
  auto* page = dynamic_cast<OpenServiceAcitivityGiftPage*>(view->GetPage(T::openserviceacitivity_gift));
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 3);
  // The selection the page starts with. Key 0 must leave it alone, and key 3 must too until its
  // short delay is over.
  const int before = page->GetSelectedPosition();
  view->Flush(T::openserviceacitivity_gift, "SelectData", nlohmann::json{{"key", 0}});
  h.Step(2);
  h.Advance(0.2);
  EXPECT_EQ(page->GetSelectedPosition(), before);
  view->Flush(T::openserviceacitivity_gift, "SelectData", nlohmann::json{{"key", 3}});
  h.Step(2);
  EXPECT_EQ(page->GetSelectedPosition(), before) << "the selection waits a moment";
  // The selection is applied after a delay longer than the two steps above and no longer than 0.2
  // seconds. The same wait was given to key 0, so its lack of effect is not just a check made too
  // early.
  h.Advance(0.2);
  EXPECT_EQ(page->GetSelectedPosition(), 3);
  // The buy button asks for the selected ladder's next gift.
  ASSERT_TRUE(h.Click(view->GetNode("btn_buy_gift")));
  const auto buys = h.Sent<CSBuyOpenServerGiftReq>();
  ASSERT_FALSE(buys.empty());
  // The type is the selected list position, 3, and the index is 1, the first gift of that ladder,
  // as nothing has been bought from it.
  EXPECT_EQ(buys.back().type(), 3);
  EXPECT_EQ(buys.back().index(), 1);
}

TEST_F(OpenServerCtrlTest, InvestmentSubTabsGreyByPeriodAndAPeriodNotBegunIsRefused) {
  test_support::OpenEveryWindow();
  Day(3);
  // Period 2 needs 1000 recharged; 600 are. Option 1 of period 1 was deposited into.
  SCOpenServiceChargeInvestDataBack data;
  auto* p1 = data.add_charge_invest_data_list();
  // The first option is invested in and the second is not, so period 1 later shows both titles of
  // a shut deposit.
  p1->add_arr()->set_is_invest(1);
  p1->add_arr();
  auto* p2 = data.add_charge_invest_data_list();
  p2->set_today_charge_num(600);
  h.Push(data);
  h.Step();
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_charge_invest);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceChargeInvestPage*>(view->GetPage(T::openserviceacitivity_charge_invest));
  ASSERT_TRUE(page && page->GetSubBar() && page->GetList());
  // Periods begin on days 1, 3 and 5: on day 3 a flush selects the latest begun.
  EXPECT_EQ(page->GetPeriod(), 2);
  TabbarTwo* bar = page->GetSubBar();
  ASSERT_EQ(bar->GetCount(), 3);
  // Brightness marks whether a period has begun: on day 3 the periods from days 1 and 3 are drawn
  // at 255, and the one from day 5 at 128.
  EXPECT_EQ(bar->GetToggle(1)->GetColor().r, 255);
  EXPECT_EQ(bar->GetToggle(2)->GetColor().r, 255);
  EXPECT_EQ(bar->GetToggle(3)->GetColor().r, 128);
  EXPECT_EQ(bar->GetToggle(3)->GetNormalPath(), ResPath::GetCommon("toggle_2"));
  ASSERT_TRUE(h.Click(bar->GetToggle(3)));
  // The refused touch must leave the page and the bar in step: the period stays 2 and the bar's
  // mark goes back to 2, while a message tells the player why.
  EXPECT_EQ(page->GetPeriod(), 2) << "a period not begun is refused";
  EXPECT_EQ(bar->GetCurSelectIndex(), 2);
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "该期投资尚未开启");

  // Period 2 begins today: the deposit stays open while the recharge is short, without its dot.
  Accordion* list = page->GetList();
  ASSERT_EQ(list->GetGroupCount(), 2);
  auto* row = dynamic_cast<ChargeInvestBtnCell*>(list->GetGroupItem(1));
  ASSERT_TRUE(row);
  const ChargeInvestOptionRow* r = row->GetDataAs<ChargeInvestOptionRow>();
  ASSERT_TRUE(r);
  // The remaining recharge is the needed 1000 less the 600 already made.
  EXPECT_EQ(r->needRecharge, 400);
  EXPECT_EQ(r->shouyi_rate, 28) << "10 + 20 + ... + 70 = 280 over 1000";
  auto* deposit = dynamic_cast<engine::Button*>(row->FindNode("invest_btn"));
  ASSERT_TRUE(deposit);
  // A short recharge doesn't disable the button; it hides the dot and shows the text with what is
  // still needed, so the touch further down can still send its request.
  EXPECT_TRUE(deposit->IsEnabled());
  EXPECT_FALSE(row->FindNode("invest_cunru_tips")->IsVisible());
  EXPECT_FALSE(dynamic_cast<engine::Text*>(row->FindNode("invest_txt_need"))->GetString().empty());
  // The group row opens onto its returns, one child a day.
  list->SetExpand(1, true);
  h.Step();
  ASSERT_TRUE(list->GetChildItem(1, 1));
  // Each day shows its title, its two amounts and its two rates from the option's table row.
  auto child = [&](int day, const char* node) {
    auto* cell = dynamic_cast<ChargeInvestBtnCell*>(list->GetChildItem(1, day));
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindNode(node)) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(child(1, "invest_child_name"), "第一天返还");
  EXPECT_EQ(child(1, "invest_child_gold"), "5+5");
  EXPECT_EQ(child(7, "invest_child_name"), "第七天返还");
  // Day 7 returns 70, shown as two halves of 35, as day 1's 10 is shown as 5+5. Each half is 3.5
  // percent of 1000, and the rate is cut to a whole 3.
  EXPECT_EQ(child(7, "invest_child_gold"), "35+35");
  EXPECT_EQ(child(7, "invest_child_rate"), "返还3%+3%");
  ASSERT_TRUE(h.Click(deposit));
  ASSERT_FALSE(h.Sent<CSGetOpenServiceChargeInvestReq>().empty());
  EXPECT_EQ(h.Sent<CSGetOpenServiceChargeInvestReq>().back().type(), 1);

  // Back on period 1, begun before today: every deposit is shut, titled by whether it was made.
  ASSERT_TRUE(h.Click(bar->GetToggle(1)));
  EXPECT_EQ(page->GetPeriod(), 1);
  // Also checks that the option's button is disabled, so each title comparison below covers both
  // the text and the shut state.
  auto title = [&](int option) {
    auto* cell = dynamic_cast<ChargeInvestBtnCell*>(list->GetGroupItem(option));
    auto* b = cell ? dynamic_cast<engine::Button*>(cell->FindNode("invest_btn")) : nullptr;
    EXPECT_TRUE(b && !b->IsEnabled()) << option;
    return b ? b->GetTitleText() : std::string();
  };
  // Option 1 was invested in and reads as deposited. Option 2 was not, and its period began before
  // today, so it reads as expired.
  EXPECT_EQ(title(1), "已存入");
  EXPECT_EQ(title(2), "已过期");
}

TEST_F(OpenServerCtrlTest, InvestmentFetchesWhatTodayGivesAndSumsUpTheReturnsLeft) {
  test_support::OpenEveryWindow();
  // Option 1 of period 1 (100 a day over days 1 to 7) is invested in.
  auto push = [&](bool invested, std::int64_t today, std::int64_t other) {
    SCOpenServiceChargeInvestDataBack data;
    auto* p1 = data.add_charge_invest_data_list();
    p1->add_arr()->set_is_invest(invested ? 1 : 0);
    data.set_today_can_get_num(today);
    data.set_other_can_get_num(other);
    h.Push(data);
    h.Step(2);
  };
  Day(3);
  push(true, 300, 100);
  // Sets the new mark by hand, so that the check after the opening shows the page clearing it.
  OpenServiceAcitivityData::Instance->SetOpenServerChargeInvestTip(1);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_charge_invest);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(OpenServiceAcitivityData::Instance->GetOpenServerChargeInvestTip(), 0) << "viewing clears the new mark";
  auto summary = [&] { return test_support::RichPlain(view->GetNode<engine::RichText>("invest_rich_summary")); };
  auto shown = [&](const char* name) { return view->GetNode(name)->IsVisible(); };
  EXPECT_EQ(view->GetNode<engine::Text>("invest_txt_today")->GetString(), "300钻石");
  EXPECT_EQ(view->GetNode<engine::Text>("invest_txt_other")->GetString(), "100钻石");
  EXPECT_TRUE(shown("invest_btn_fetch"));
  EXPECT_TRUE(shown("invest_lingqu_tips"));
  // Seven days at 100 make 700. Less the 300 of today and the 100 from other days, 300 are left,
  // and days 4, 5, 6 and 7 are the four days still to come.
  EXPECT_EQ(summary(), "总收益：700  剩余：300  还可领取4天") << "700 in all, 400 to fetch, days 4 to 7 left";
  ASSERT_TRUE(h.Click(view->GetNode("invest_btn_fetch")));
  ASSERT_FALSE(h.Sent<CSGetOpenServiceChargeInvestReq>().empty());
  // Type -1 asks for everything that can be fetched, while a deposit sends the positive number of
  // its option.
  EXPECT_EQ(h.Sent<CSGetOpenServiceChargeInvestReq>().back().type(), -1);
  // On the last return day, and with nothing invested, the summary says so; nothing to fetch hides the button.
  Day(7);
  push(true, 0, 0);
  // With nothing to fetch the whole 700 counts as left, and since day 7 is the last return day the
  // text names it so instead of counting days.
  EXPECT_EQ(summary(), "总收益：700  剩余：700  今日为最后领取日");
  EXPECT_FALSE(shown("invest_btn_fetch"));
  EXPECT_FALSE(shown("invest_lingqu_tips"));
  push(false, 0, 0);
  EXPECT_EQ(summary(), "总收益：0  剩余：0");
}

TEST_F(OpenServerCtrlTest, TheReturnListMarksEachDayByWhatIsDueAndLeft) {
  Day(3);
  // Option 1 of period 1 (100 a day from day 1), two days received; nothing from period 2.
  SCOpenServiceChargeInvestDataBack data;
  auto* p1 = data.add_charge_invest_data_list();
  auto* o = p1->add_arr();
  o->set_is_invest(1);
  o->set_already_get_days(2);
  h.Push(data);
  h.Step();
  const auto rows = OpenServiceChargeInvestPage::ReturnRows();
  // One row for each of the seven days of the single investment. Period 2 adds nothing to them, as
  // it is not in the answer.
  ASSERT_EQ(rows.size(), 7u);
  struct Want {
    int day, state;
    bool red;
  };
  // Days 1 and 2 were received, state 5. Day 3 is today and can be fetched, state 2. Days 4 and 7
  // are still to come, state 4, and are drawn in red.
  for (const Want& w : {Want{1, 5, false}, Want{2, 5, false}, Want{3, 2, false}, Want{4, 4, true}, Want{7, 4, true}}) {
    const ChargeInvestDayRow& r = rows[static_cast<std::size_t>(w.day - 1)];
    EXPECT_EQ(r.state, w.state) << "day " << w.day;
    EXPECT_EQ(r.red, w.red) << "day " << w.day;
  }
  // Index 2 is day 3: its full return of 100 is there to fetch.
  EXPECT_EQ(rows[2].all_shouyi, 100);
  EXPECT_EQ(rows[2].haveNum, 100);
  // The last day with nothing due is lost, not "still to come".
  Day(7);
  SCOpenServiceChargeInvestDataBack none;
  // An empty answer replaces the earlier investment, so on day 7 nothing is due and the last row
  // turns to state 1.
  h.Push(none);
  h.Step();
  const auto last = OpenServiceChargeInvestPage::ReturnRows();
  ASSERT_EQ(last.size(), 7u);
  EXPECT_EQ(last[6].state, 1);
  EXPECT_TRUE(last[6].red);
  // The pop-up draws them.
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::OpenServiceChargeInvestAwardTips);
  h.Step(3);
  auto* tips = h.Window<XuiBaseView>(ViewName::OpenServiceChargeInvestAwardTips);
  ASSERT_TRUE(tips && tips->IsOpen());
  engine::Node* pane = tips->GetNode("layout_invest_award_tips");
  ASSERT_TRUE(pane);
  EXPECT_TRUE(pane->FindDescendantByName("invest_day_7"));
  // A new answer while it is open redraws the days.
  auto state7 = [&] {
    engine::Node* row = pane->FindDescendantByName("invest_day_7");
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName("invest_day_state")) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(state7(), *Language::Get("OpenServiceAcitivity", "StateText", 1));
  h.Push(data);
  h.Step();
  const int now7 = OpenServiceChargeInvestPage::ReturnRows()[6].state;
  // Makes sure that the expected text differs from the one already on screen. If the state were
  // still 1, the last comparison would pass without any redraw.
  ASSERT_NE(now7, 1);
  EXPECT_EQ(state7(), *Language::Get("OpenServiceAcitivity", "StateText", now7));
}

TEST_F(OpenServerCtrlTest, TheDailyRankListsEveryRankOfItsBandsAndShowsTheFirstHolderAsAModel) {
  test_support::OpenEveryWindow();
  Day(3);
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(OPENSERVER_DAILY_RANK_TYPE::GodPlate);
  rank.set_my_value(25);
  auto* top = rank.add_rank_list_info();
  // Rank 3 is the single holder. Ranks 1 and 2 stay empty, so the page has to search for its top
  // player instead of taking the first row.
  top->set_rank(3);
  top->set_name("\xe7\x8e\x8b<b>");
  top->set_role_id(77);
  h.Push(rank);
  h.Step();
  // Bands (first rank, ranks covered) (1, 1), (2, 2), (4, 7): ten rows, 4-10 alike.
  const auto rows = OpenServiceAthleticRankPage::Rows(OPENSERVER_DAILY_RANK_TYPE::GodPlate);
  ASSERT_EQ(rows.size(), 10u);
  // Rows count from 0: rows 1 and 2 are ranks 2 and 3 of the second band and share a condition,
  // and rows 3 and 9 are ranks 4 and 10 of the third. Rows 2 and 3 lie on either side of a band's
  // edge and must differ.
  EXPECT_EQ(rows[1].rankCondDesc, rows[2].rankCondDesc);
  EXPECT_EQ(rows[3].rankCondDesc, rows[9].rankCondDesc);
  EXPECT_NE(rows[2].rankCondDesc, rows[3].rankCondDesc);
  EXPECT_FALSE(rows[0].rank_info);
  ASSERT_TRUE(rows[2].rank_info);
  EXPECT_EQ(OpenServiceAthleticRankPage::TopRank(rows), 3) << "the first held rank is the top";

  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
  ASSERT_TRUE(page && page->GetRoleDisplay());
  EXPECT_EQ(page->GetRankType(), OPENSERVER_DAILY_RANK_TYPE::GodPlate);
  auto text = [&](const char* name) { return view->GetNode<engine::Text>(name)->GetString(); };
  // The name holds "<b>" and must appear unchanged, so a player's name is shown as plain text and
  // not read as markup.
  EXPECT_EQ(text("rank_txt_top_name"), "\xe7\x8e\x8b<b>");
  EXPECT_EQ(text("rank_txt_top_pos"), "第3名");
  EXPECT_EQ(text("rank_txt_my_value"), "25") << "god plate values are shown bare";
  // The message sets no rank for the player, which reads as not ranked, though the player's value
  // is still shown.
  EXPECT_EQ(text("rank_txt_my_rank"), "未上榜");
  EXPECT_FALSE(view->GetNode("rank_img_default")->IsVisible());
  // The ranking itself has no look for the player, so opening the page asks for the top holder's
  // offline record; the model id arrives with that answer.
  ASSERT_FALSE(h.Sent<CSGetOutLinePlayerInfo>().empty());
  // The offline record dresses the model.
  SCOutlineRoleEquipList answer;
  answer.mutable_vo()->set_name("\xe7\x8e\x8b<b>");
  auto* attr = answer.mutable_vo()->add_attrs();
  attr->set_key(OBJ_ATTR::ENTITY_MODEL_ID);
  attr->set_value(1001);
  h.Push(answer);
  h.Step(2);
  EXPECT_EQ(page->GetRoleDisplay()->GetModelId(), 1001);

  // A ranking nobody holds shows the default picture and no model.
  rank.clear_rank_list_info();
  h.Push(rank);
  h.Step(2);
  EXPECT_TRUE(view->GetNode("rank_img_default")->IsVisible());
  EXPECT_EQ(text("rank_txt_top_pos"), "虚位以待");
}

TEST_F(OpenServerCtrlTest, RankValuesOfStagedRankingsReadAsStageAndLevelAndAJumpSelectsItsSubTab) {
  using P = std::pair<std::int64_t, std::int64_t>;
  EXPECT_EQ(OpenServiceAthleticRankPage::StageAndLevel(0), (P{0, 0}));
  // Ten levels make a stage and both count from 1, so 10 is still stage 1 at level 10 and 11 is
  // the first level of stage 2. 25 is two full stages plus 5, stage 3 at level 5. Zero stands
  // apart as stage 0, level 0.
  EXPECT_EQ(OpenServiceAthleticRankPage::StageAndLevel(10), (P{1, 10}));
  EXPECT_EQ(OpenServiceAthleticRankPage::StageAndLevel(11), (P{2, 1}));
  EXPECT_EQ(OpenServiceAthleticRankPage::StageAndLevel(25), (P{3, 5}));
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
  ASSERT_TRUE(page);
  // The index is a position on the sub-tab bar, and position 5 holds the pet ranking. The jump
  // must change the page's type and also ask the server for that ranking.
  view->Flush(T::openserviceacitivity_athletic_rank, "jump_tab_index", nlohmann::json{{"index", 5}});
  h.Step(2);
  EXPECT_EQ(page->GetRankType(), OPENSERVER_DAILY_RANK_TYPE::Pet);
  EXPECT_EQ(h.Sent<CSOpenSerDailyAthleticRankReq>().back().act_type(), OPENSERVER_DAILY_RANK_TYPE::Pet);
}

TEST_F(OpenServerCtrlTest, DailyRankSubTabsOutsideTheirDaysHideAndTheFirstShownIsAsked) {
  // Positions 1 to 8 run days [1,7] [2,7] [1,7] [4,7] [5,7] [6,7] [7,7] [7,7].
  struct Case {
    int day;
    std::vector<int> shown;
    int selected_type;
  };
  namespace R = OPENSERVER_DAILY_RANK_TYPE;
  // Day 1 falls within the ranges of positions 1 and 3 alone, and day 5 within those of 1 to 5. On
  // day 8 every range has ended, so nothing is shown, yet the page still holds a type, WuHun, and
  // asks for it.
  for (const Case& c : {Case{1, {1, 3}, R::GodPlate}, Case{5, {1, 2, 3, 4, 5}, R::GodPlate}, Case{8, {}, R::WuHun}}) {
    SCOPED_TRACE(c.day);
    Day(c.day);
    OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
    ASSERT_TRUE(view);
    auto* page = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
    ASSERT_TRUE(page && page->GetSubBar());
    std::vector<int> shown;
    for (int pos = 1; pos <= page->GetSubBar()->GetCount(); ++pos)
      if (page->GetSubBar()->GetToggle(pos)->IsVisible()) shown.push_back(pos);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(page->GetSubBar()->GetToggle(2)->GetNormalPath(), ResPath::GetCommon("toggle_2_normal"));
    EXPECT_EQ(page->GetRankType(), c.selected_type);
    ASSERT_FALSE(h.Sent<CSOpenSerDailyAthleticRankReq>().empty());
    EXPECT_EQ(h.Sent<CSOpenSerDailyAthleticRankReq>().back().act_type(), c.selected_type);
    // Closing and waiting past the release delay makes the next case load the page anew, so its
    // first sub-tab is chosen for the new day and not carried over.
    view->Close();
    h.Advance(6);
  }
}

TEST_F(OpenServerCtrlTest, DailyRankShowsStagesEveryBandAwardAndTheTimeToItsLastMidnight) {
  test_support::OpenEveryWindow();
  // The elf ranking's first band gives five awards.
  const std::string path = "scripts/config/server/config/activityconfig/OpenServer/OpenServerDailyRankConfig";
  TablePtr shipped = OpenServiceAcitivityData::GetServerCfg("OpenServerDailyRankConfig");
  ASSERT_TRUE(shipped && shipped->is_array());
  nlohmann::json table = *shipped;
  // Entry 0 is the elf ranking and its first reward is the first band. Three awards are added to
  // the copy, and the size check makes sure there were two before, as the five cells counted later
  // depend on it.
  nlohmann::json& awards = table[0]["Rewards"][0]["awards"];
  for (int id : {2002, 2003, 2004}) awards.push_back({{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}});
  ASSERT_EQ(awards.size(), 5u);
  ConfigManager::Instance->cfg_list[path] =
      ConfigManager::CfgRecord{std::make_shared<const nlohmann::json>(nlohmann::json::array({table})), 0};
  // Removes the override in its destructor, which also runs when a failed ASSERT leaves the test
  // early. Declared after the table is set, it can't erase anything the test still needs.
  struct Restore {
    std::string path;
    ~Restore() { ConfigManager::Instance->cfg_list.erase(path); }
  } restore{path};

  Day(7);
  // Cuts the open time down to the start of its UTC day, because ranking days are counted from
  // midnight and not from the hour the server opened.
  constexpr std::int64_t kMidnight = kOpenUtc - kOpenUtc % 86400;
  SCServerTime clock;
  // Day 7 begins six days after the first midnight. Adding 23 hours leaves 3600 seconds to its
  // end, the time checked near the end of the test.
  clock.set_server_time(kMidnight + 6 * 86400 + 23 * 3600);  // day 7, 23:00
  h.Push(clock);
  h.Step();
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
  ASSERT_TRUE(page && page->GetSubBar());
  ASSERT_TRUE(h.Click(page->GetSubBar()->GetToggle(3)));
  EXPECT_EQ(page->GetRankType(), OPENSERVER_DAILY_RANK_TYPE::Elf);
  EXPECT_EQ(h.Sent<CSOpenSerDailyAthleticRankReq>().back().act_type(), OPENSERVER_DAILY_RANK_TYPE::Elf);
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(OPENSERVER_DAILY_RANK_TYPE::Elf);
  rank.set_my_value(25);
  rank.set_my_rank(4);
  h.Push(rank);
  h.Step(2);
  auto text = [&](const char* name) { return view->GetNode<engine::Text>(name)->GetString(); };
  // 25 reads as stage 3, level 5, where the god plate ranking shows the same number bare.
  EXPECT_EQ(text("rank_txt_my_value"), FormatText(*Language::Get("OpenServiceAcitivity", "StageAndLv", 3), 3, 5));
  EXPECT_EQ(text("rank_txt_my_rank"), FormatText(Language::Text("OpenServiceAcitivity", "MyRank"), 4));
  // Every award of the band shows, not only what fits beside the name.
  auto* row =
      dynamic_cast<OpenSevrAthleticRankItem*>(view->GetNode("layout_ahletic_rank")->FindDescendantByName("rank_row_1"));
  ASSERT_TRUE(row && row->GetCells());
  EXPECT_EQ(row->GetCells()->GetCount(), 5);
  // Each answer shows the list from its top again.
  auto* rows =
      dynamic_cast<engine::ScrollView*>(view->GetNode("layout_ahletic_rank")->FindDescendantByName("rank_list"));
  ASSERT_TRUE(rows);
  rows->JumpToTop();
  const engine::Vec2 top = rows->GetInnerContainerPosition();
  rows->JumpToBottom();
  // Shows that the list is long enough to scroll. If top and bottom were the same place, the check
  // after the next answer would pass without any reset.
  ASSERT_NE(rows->GetInnerContainerPosition().y, top.y);
  h.Push(rank);
  h.Step(2);
  EXPECT_EQ(rows->GetInnerContainerPosition().y, top.y);
  // The last day at 23:00 has an hour left; past the last day the ranking reads ended.
  EXPECT_EQ(text("rank_txt_time"), TimeUtil::FormatSecond2Str(3600, 1));
  Day(8);
  // The time text is renewed by a timer, so a little over one second is given for it to notice the
  // new day.
  h.Advance(1.1);
  EXPECT_EQ(text("rank_txt_time"), "已结束");
}

TEST_F(OpenServerCtrlTest, ADailyRankSubTabBeforeItsFirstDayRefusesATouchWithThatDay) {
  Day(1);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
  ASSERT_TRUE(page && page->GetSubBar());
  // Shown by hand: the bar hides it on day 1, yet its gate still answers a touch.
  page->GetSubBar()->SetToggleVisible(2, true);
  // The count before the touch. A refused sub-tab must neither change the page's type nor ask the
  // server for the ranking.
  const std::size_t asked = h.Sent<CSOpenSerDailyAthleticRankReq>().size();
  ASSERT_TRUE(h.Click(page->GetSubBar()->GetToggle(2)));
  EXPECT_EQ(page->GetRankType(), OPENSERVER_DAILY_RANK_TYPE::GodPlate);
  EXPECT_EQ(h.Sent<CSOpenSerDailyAthleticRankReq>().size(), asked);
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  // The message names day 2, the first day of position 2, so the text comes from that sub-tab's
  // own range.
  EXPECT_EQ(floated.back(), "开服第2天开启");
}

TEST_F(OpenServerCtrlTest, ARankDisplayAnswerAfterTheWindowLetGoTouchesNothing) {
  test_support::OpenEveryWindow();
  Day(3);
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(OPENSERVER_DAILY_RANK_TYPE::GodPlate);
  auto* top = rank.add_rank_list_info();
  top->set_rank(1);
  top->set_name("\xe7\x8e\x8b<b>");
  top->set_role_id(77);
  h.Push(rank);
  h.Step();
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_athletic_rank);
  ASSERT_TRUE(view && view->IsOpen());
  // The top player's display was asked of the browse service.
  EXPECT_FALSE(h.Sent<CSGetOutLinePlayerInfo>().empty());
  view->Close();
  h.Advance(6);  // released: the display's nodes are gone
  SCOutlineRoleEquipList answer;
  answer.mutable_vo()->set_name("\xe7\x8e\x8b<b>");
  auto* attr = answer.mutable_vo()->add_attrs();
  attr->set_key(OBJ_ATTR::ENTITY_MODEL_ID);
  attr->set_value(1001);
  h.Push(answer);
  h.Step(3);  // under the address checker a write to a released display fails here
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(OpenServerCtrlTest, TheEntryRuleAnswersWhetherEveryTabIsClosed) {
  // The unlock row negates the rule's flag: the HUD entry shows while some tab is open.
  Day(3);
  // False here means that the entry is shown, since the rule asks whether everything is closed.
  EXPECT_FALSE(FunOpenRules::Check(ViewName::OpenServiceAcitivity));
  OtherData::Instance->open_server_day = 0;
  Data().SetAllActsOpenStateInfo();
  EXPECT_TRUE(FunOpenRules::Check(ViewName::OpenServiceAcitivity));
}

TEST_F(OpenServerCtrlTest, TheHudIconOpensTheWindowOnItsFirstOpenTab) {
  Day(3);
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::OpenServiceAcitivity));
  ASSERT_TRUE(h.Click("icon_OpenServiceAcitivity"));
  h.Step(3);
  auto* view = h.Window<OpenServiceAcitivityView>(ViewName::OpenServiceAcitivity);
  ASSERT_TRUE(view && view->IsOpen());
  // Opening by the icon passes no tab, so the window takes the first open one in its list, which
  // on day 3 is the investment.
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_charge_invest);
}

TEST_F(OpenServerCtrlTest, ARaceToggleShowsThatRacesRewardsAndItsFetchAsksTheServer) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow();
  ASSERT_TRUE(view && view->IsOpen());
  // Touches the toggle by its node path, the way a player would, so the tab change runs through
  // the bar and not through a direct call.
  ASSERT_TRUE(h.Click("tabbar/toggle_3"));
  h.Step(3);
  EXPECT_EQ(view->GetShowIndex(), T::openserveract_pet_ath);
  const auto asked = h.Sent<CSOpenSerRaceStandardReq>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().act_type(), OPEN_ATHLETICS_TYPE::Pet);
  SCOpenServerRaceStandardAwardInfo info;
  info.set_act_id(OPEN_ATHLETICS_TYPE::Pet);
  auto* s = info.mutable_act_data()->add_standard_info();
  // Tier 2 is claimable with three left, while the other tiers have no entry in the answer. That
  // makes it the one tier that must move to the top.
  s->set_idx(2);
  s->set_rest_cnt(3);
  s->set_state(1);
  h.Push(info);
  h.Step(3);
  auto* page = dynamic_cast<OpenServiceLevelAthleticPage*>(view->GetPage(T::openserveract_pet_ath));
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 3);
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first && first->GetDataAs<AthleticReward>());
  EXPECT_EQ(first->GetDataAs<AthleticReward>()->idx, 2);
  EXPECT_EQ(first->GetDataAs<AthleticReward>()->state, 1);
  // Rows are named by their place in the list and not by their tier: ath_award_1 holds tier 2
  // here. The claim must send the tier, so index 2 is expected although the first row was touched.
  EXPECT_EQ(first->GetName(), "ath_award_1");
  EXPECT_TRUE(first->IsVisibleInTree());
  ASSERT_TRUE(h.Click("ath_award_1/ath_btn_fetch"));
  const auto fetch = h.Sent<CSOpenSerRaceStandardAwardReq>();
  ASSERT_EQ(fetch.size(), 1u);
  EXPECT_EQ(fetch[0].index(), 2) << "the claimable tier sorts first";
}

TEST_F(OpenServerCtrlTest, TheRaceGiftListsItsAwardsTheBuyNamesItsRaceAndStepAndTheGoButtonOpensRefining) {
  test_support::OpenEveryWindow();
  Day(3);
  // Level refining open: a band above the role's level with refinings left.
  ScopedNamedTable refining("LevelRefiningConfig");
  // One band covers levels 1 to 99, with two refinings of five levels each, and is open from day 1
  // to day 7. The role at level 12 with none used still has both to go on day 3.
  refining.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json{{"OpenDay", {1, 7}},
                     {"LevelRefining",
                      {{{"cond", {1, 99}},
                        {"maxLevel", 100},
                        {"Refining",
                         {{{"addlevel", 5}, {"consume", {{"type", 3}, {"count", 100}}}},
                          {{"addlevel", 5}, {"consume", {{"type", 3}, {"count", 200}}}}}}}}}}));
  SCRefineLevelUpBack refine;
  RefineBand* band = refine.add_level_list();
  band->set_band(1);
  band->set_has_level_index(0);
  // The level is set before the answer is pushed, because whether refining is open depends on the
  // role's level as well as on the server's bands.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 12);
  h.Push(refine);
  h.Step(2);
  ASSERT_TRUE(LevelRefineCtrl::Instance && LevelRefineCtrl::Instance->GetLevelUpFunIsOpen());
  OpenServiceAcitivityView* view = OpenWindow(T::openserveract_wing_ath);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceLevelAthleticPage*>(view->GetPage(T::openserveract_wing_ath));
  ASSERT_TRUE(page && page->GetGiftList());
  const auto gift = OpenServiceAcitivityData::Instance->GetOpenSerAthleticGiftCfg(OPEN_ATHLETICS_TYPE::Wing);
  ASSERT_TRUE(gift && !gift->first.awards.empty());
  // The list shows one cell for each award of the current gift, so the expected count comes from
  // the table and not from a fixed number.
  EXPECT_EQ(page->GetGiftList()->GetCount(), static_cast<int>(gift->first.awards.size()));
  EXPECT_TRUE(dynamic_cast<GridCell*>(page->GetGiftList()->GetItemAt(1)));
  const std::size_t before = h.Sent<CSBuyOpenSerRaceStandardGiftReq>().size();
  ASSERT_TRUE(h.Click(view->GetNode("btn_athletic_buy")));
  const auto buys = h.Sent<CSBuyOpenSerRaceStandardGiftReq>();
  ASSERT_EQ(buys.size(), before + 1);
  EXPECT_EQ(buys.back().act_id(), OPEN_ATHLETICS_TYPE::Wing);
  // The position bought is the one the model holds for this race, so the button can't ask for a
  // step other than the one shown.
  EXPECT_EQ(buys.back().pos(),
            OpenServiceAcitivityData::Instance->GetOpenServerAthleticMyLv(OPEN_ATHLETICS_TYPE::Wing).pos);
  auto* go = view->GetNode<engine::Button>("btn_go_level_up");
  ASSERT_TRUE(go);
  EXPECT_EQ(go->GetTitleText(), Language::Get("OpenServiceAcitivity", "RefineState", 1).value_or("?"));
  ASSERT_TRUE(h.Click(go));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::LevelRefineView));
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(OpenServerCtrlTest, TheRacePageFollowsItsRaceGiftPanelJumpAndLevelText) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserveract_wing_ath);
  ASSERT_TRUE(view && view->IsOpen());
  ASSERT_EQ(view->GetShowIndex(), T::openserveract_wing_ath);
  auto* page = dynamic_cast<OpenServiceLevelAthleticPage*>(view->GetPage(T::openserveract_wing_ath));
  ASSERT_TRUE(page);
  auto shown = [&](const char* name) { return view->GetNode(name)->IsVisible(); };
  auto title = [&](const char* name) { return view->GetNode<engine::Button>(name)->GetTitleText(); };
  EXPECT_TRUE(shown("btn_athletic_buy"));
  EXPECT_FALSE(shown("ath_second_panel"));
  EXPECT_EQ(title("btn_jump"), "翅膀争锋");
  // Level refining is not open to a new role: the button says so and takes no touch.
  EXPECT_EQ(title("btn_go_level_up"), "未开启");
  EXPECT_FALSE(view->GetNode<engine::Button>("btn_go_level_up")->IsEnabled());
  // One past the last gift: the last stays shown, the buy button gives way to the stamp.
  SCOpenServerRaceStandardGiftBack sold;
  sold.set_act_id(OPEN_ATHLETICS_TYPE::Wing);
  // With three gifts in the race, position 4 means that all have been bought. The page must not
  // look up a fourth.
  sold.set_pos(4);
  h.Push(sold);
  h.Step(2);
  EXPECT_FALSE(shown("btn_athletic_buy"));
  EXPECT_TRUE(shown("ath_img_sold"));
  EXPECT_FALSE(view->GetNode<engine::Text>("ath_txt_gift_name")->GetString().empty());
  // A gift answer for another race leaves the shown one alone.
  SCOpenServerRaceStandardGiftBack other;
  other.set_act_id(OPEN_ATHLETICS_TYPE::Attack);
  other.set_pos(1);
  h.Push(other);
  h.Step(2);
  EXPECT_TRUE(shown("ath_img_sold"));
  // The wing race shows the bare stage; the seal-bead race stage and level.
  SCOpenServerRaceStandardAwardInfo wing;
  wing.set_act_id(OPEN_ATHLETICS_TYPE::Wing);
  wing.mutable_act_data()->set_my_stage(4);
  wing.mutable_act_data()->set_my_star(7);
  h.Push(wing);
  h.Step(2);
  EXPECT_EQ(view->GetNode<engine::Text>("ath_txt_lv")->GetString(), "4");
  view->ChangeToIndex(T::openserveract_soulbead_ath);
  h.Step(3);
  // The seal-bead answer is a copy of the wing one with the same stage 4 and star 7, so the
  // different text comes from the race alone.
  SCOpenServerRaceStandardAwardInfo bead = wing;
  bead.set_act_id(OPEN_ATHLETICS_TYPE::SoulBead);
  h.Push(bead);
  h.Step(2);
  EXPECT_EQ(view->GetNode<engine::Text>("ath_txt_lv")->GetString(), "4阶7段");

  // The level race has no gift: its own panel stands there; its jump opens the pet ranking.
  ASSERT_TRUE(h.Click("tabbar/toggle_3"));
  h.Step(3);
  ASSERT_EQ(view->GetShowIndex(), T::openserveract_pet_ath);
  EXPECT_FALSE(shown("ath_gift_bg"));
  EXPECT_FALSE(shown("btn_athletic_buy"));
  EXPECT_TRUE(shown("ath_second_panel"));
  EXPECT_EQ(title("btn_jump"), "等级争锋");
  ASSERT_TRUE(h.Click(view->GetNode("btn_jump")));
  h.Step(3);
  EXPECT_EQ(view->GetShowIndex(), T::openserviceacitivity_athletic_rank);
  auto* rank = dynamic_cast<OpenServiceAthleticRankPage*>(view->GetPage(T::openserviceacitivity_athletic_rank));
  // The jump crosses from one page to another and also picks the sub-tab there; opening the
  // ranking on its default type would not be enough.
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->GetRankType(), OPENSERVER_DAILY_RANK_TYPE::Pet);
  // Every race has its jump row.
  for (int type = 1; type <= 7; ++type) EXPECT_TRUE(OpenServiceLevelAthleticPage::JumpRow(type)) << type;
  EXPECT_FALSE(OpenServiceLevelAthleticPage::JumpRow(8));
}

namespace {
// A window holding one single-race page on its own layout entry (no window lists these pages).
class SingleRaceHost : public XuiBaseView {
 public:
  // The page is held by reference, so whoever builds the host must keep the page alive until the
  // host has been released.
  SingleRaceHost(int entry, TabPage& page) : page_(page) {
    // Loading in place lets the page be set up during the opening, without waiting for a load in
    // the background.
    is_async_load = false;
    // Entry 7 is common to the three pages, and the second entry is the page's own layout. Both
    // have to be loaded before LoadCallBack, as InitPage takes its nodes from this window.
    config_tab = {XuiConfigEntry{"openserviceacitivity_ui_cfg", 7, {0}},
                  XuiConfigEntry{"openserviceacitivity_ui_cfg", entry, {0}}};
  }
  void LoadCallBack(int, int) override { page_.InitPage(this); }
  void OnFlush(const nlohmann::json& param_t, int) override { page_.UpdateData(param_t); }
  // Lets the page drop its controls while the window goes. The page object itself stays with the
  // test case that owns it.
  void ReleaseCallBack() override { page_.DeleteMe(); }

 private:
  TabPage& page_;
};
}  // namespace

TEST_F(OpenServerCtrlTest, ASingleRacePageShowsItsRaceAndAsksForItOnAFullFlush) {
  Day(3);
  struct Case {
    std::unique_ptr<OpenServiceSingleAthleticPage> page;
    int entry;
    int type;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<OpenServiceDiamondAthleticPage>(), 8, OPEN_ATHLETICS_TYPE::Attack});
  cases.push_back({std::make_unique<OpenServiceSealbeadAthleticPage>(), 9, OPEN_ATHLETICS_TYPE::NobelTitle});
  cases.push_back({std::make_unique<OpenServiceWingAthleticPage>(), 10, OPEN_ATHLETICS_TYPE::Wing});
  for (Case& c : cases) {
    ViewPtr<SingleRaceHost> host = MakeView<SingleRaceHost>(c.entry, *c.page);
    host->Open();
    h.Step(3);
    ASSERT_TRUE(c.page->GetList()) << c.type;
    EXPECT_EQ(c.page->GetList()->GetCount(), 3) << c.type;
    // A flush without a key counts as a full one and asks for the race. The later flush under the
    // key "other" must redraw without asking, so the request count is compared and not just its
    // last entry.
    host->Flush();
    h.Step(2);
    const auto asked = h.Sent<CSGetOpenServerAthleticAwardInfoReq>();
    ASSERT_FALSE(asked.empty()) << c.type;
    EXPECT_EQ(asked.back().act_type(), c.type);
    host->Flush(0, "other", nlohmann::json::object());
    h.Step(2);
    EXPECT_EQ(h.Sent<CSGetOpenServerAthleticAwardInfoReq>().size(), asked.size()) << "only a full flush asks";
    // The host goes before the next page is tried and before the cases are destroyed, since its
    // release still calls into the page it refers to.
    host.reset();
    h.Step(2);
  }
}

TEST_F(OpenServerCtrlTest, TheGuildSiegeShowsItsDateAndThreeAwardRows) {
  test_support::OpenEveryWindow();
  Day(1);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_lc_zb);
  ASSERT_TRUE(view && view->IsOpen());
  ASSERT_EQ(view->GetShowIndex(), T::openserviceacitivity_lc_zb);
  // The siege begins on day 3 of a server opened on 1 May.
  EXPECT_EQ(view->GetNode<engine::Text>("txt_time_lczb")->GetString(), "开启时间：2024年5月3日");
  auto* page = dynamic_cast<OpenServiceAcitivityLcZbPage*>(view->GetPage(T::openserviceacitivity_lc_zb));
  ASSERT_TRUE(page);
  const auto lists = Data().GetGCData();
  for (int k = 1; k <= 3; ++k) {
    OpenSerGuildFightAward* row = page->GetAwardRow(k);
    ASSERT_TRUE(row) << k;
    // At most three cells exist in a row, and awards that don't become items are not counted.
    // Cells beyond that number have to be hidden.
    const std::size_t n =
        std::min<std::size_t>(3, ItemData::AwardsToItems(lists[static_cast<std::size_t>(k - 1)]).size());
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(row->GetCells()[j]->IsVisible(), j < n) << k << "/" << j;
  }
  // Only the boss page leads out of the window; the siege page just tells.
  EXPECT_FALSE(view->GetNode("lczb_btn_go"));
}

using test_support::StandInWindow;

TEST_F(OpenServerCtrlTest, TheLinkTabsLeadToTheirPlaceAndCloseTheWindow) {
  test_support::OpenEveryWindow();
  Day(3);
  // Plain windows registered under the target names. They record how often they were opened and on
  // which tab, so the links are tested without the real windows.
  ViewPtr<StandInWindow> siege = MakeView<StandInWindow>(ViewName::WangChengZhengBa);
  ViewPtr<StandInWindow> explore = MakeView<StandInWindow>(ViewName::Explore);
  ViewPtr<StandInWindow> shop = MakeView<StandInWindow>(ViewName::Shop);
  const struct {
    int tab;
    const char* layout;
    const char* button;
    StandInWindow* target;  // nothing: the boss arrival teleports
    int target_tab;         // 0: any
  } cases[] = {{T::openserviceacitivity_boss, nullptr, "boss_btn_go", nullptr, 0},
               {T::openserviceacitivity_guild_pack, nullptr, "guildpack_btn_go", siege.get(), 0},
               {T::openserviceacitivity_xunbao, nullptr, "xunbao_btn_go", explore.get(), 0},
               {T::openserviceacitivity_fashion, "layout_limit_fashion", "btn_go", shop.get(), 4}};
  for (const auto& c : cases) {
    OpenServiceAcitivityView* view = OpenWindow(c.tab);
    ASSERT_TRUE(view && view->IsOpen()) << c.button;
    ASSERT_EQ(view->GetShowIndex(), c.tab) << c.button;
    // Taken before the click, since the boss case adds one teleport and the other cases must add
    // none.
    const std::size_t teleports = h.Sent<CSCommonSwitchTransmitScene>().size();
    // The fashion button has the plain name "btn_go", so it is looked up inside its own layout.
    // The other names are searched for in the whole window.
    engine::Node* layout = c.layout ? view->GetNode(c.layout) : nullptr;
    engine::Node* button = layout ? layout->FindDescendantByName(c.button) : view->GetNode(c.button);
    ASSERT_TRUE(h.Click(button)) << c.button;
    h.Step(2);
    EXPECT_FALSE(view->IsOpen()) << c.button;
    if (c.target) {
      EXPECT_EQ(c.target->opened, 1) << c.button;
      if (c.target_tab) {
        EXPECT_EQ(c.target->GetShowIndex(), c.target_tab) << c.button;
      }
      EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), teleports) << c.button;
    } else {
      const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
      ASSERT_EQ(sent.size(), teleports + 1);
      // The boss link opens no window but asks the server for teleport 2, and the window closes
      // all the same.
      EXPECT_EQ(sent.back().tele_id(), 2);
    }
  }
}

TEST_F(OpenServerCtrlTest, TheRedBagRainTabShowsItsDatesAndItsExplanation) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserveract_redbag_rain);
  ASSERT_TRUE(view && view->IsOpen());
  ASSERT_EQ(view->GetShowIndex(), T::openserveract_redbag_rain);
  const auto dates = OpenServiceAcitivityData::Instance->GetActivityTime(T::openserveract_redbag_rain);
  ASSERT_TRUE(dates);
  // The first date is the event's start and the second its end. The expected text is built from
  // the same model call, so the check is on the formatting and on the right tab being asked.
  const auto& [a, b] = *dates;
  EXPECT_EQ(view->GetNode<engine::Text>("txt_time")->GetString(),
            FormatText(Language::Text("DiamondsRecovery", "DiamondsTimeText"), a.year, a.month, a.day, b.year, b.month,
                       b.day));
  EXPECT_EQ(test_support::RichPlain(view->GetNode<engine::RichText>("rich_interp")),
            *Language::Get("OpenServiceAcitivity", "RedBagRainExplain"));
}

TEST_F(OpenServerCtrlTest, TheBossArrivalShowsTheFirstFourAwardsThatFitTheRole) {
  test_support::OpenEveryWindow();
  ScopedNamedTable cfg("OpenServerCfg");
  nlohmann::json doc = *OpenServiceAcitivityData::OpenServerCfg();
  nlohmann::json rewards = nlohmann::json::array();
  for (int id : {2001, 2002, 2003, 2004, 2005, 2006})
    rewards.push_back({{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}});
  // The second award fits no role, so it must be passed over and its place filled by the next, not
  // left blank.
  rewards[1]["job"] = 99;  // for no role's profession
  rewards[1]["sex"] = -1;
  doc["BossArrives"]["Rewards"] = rewards;
  cfg.Set(std::make_shared<const nlohmann::json>(std::move(doc)));
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_boss);
  ASSERT_TRUE(view && view->IsOpen());
  std::vector<int> shown;
  // Looks at six cells although four are expected, so that a fifth award would be noticed. Of the
  // six, 2002 is left out for its profession, and 2006 would be the fifth fit and is cut off.
  for (int k = 1; k <= 6; ++k) {
    auto* cell = dynamic_cast<BaseCell*>(
        view->GetRootNode()->FindDescendantByName("layout_boss_arrive_cell_" + std::to_string(k)));
    if (cell && cell->IsVisible() && cell->GetItem()) shown.push_back(cell->GetItem()->item_id);
  }
  EXPECT_EQ(shown, (std::vector<int>{2001, 2003, 2004, 2005}));
}

TEST_F(OpenServerCtrlTest, TheGuildPacketsShowTheirDayAmountAndTheGuildTheServerNamesByPosition) {
  test_support::OpenEveryWindow();
  Day(3);
  OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_guild_pack);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_FALSE(h.Sent<CSReqGetOpenServerGuildRedPack>().empty()) << "the tab asks for the names";
  auto name_of = [&](int row) {
    engine::Node* cell = view->GetRootNode()->FindDescendantByName("guild_pack_" + std::to_string(row));
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName("guildpack_txt_name")) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(name_of(1), "") << "before the server's list the layout's text stays";
  // A name, an empty name and no third entry.
  SCOpenServerGuildRedPack pack;
  auto* first = pack.add_datalist();
  first->set_pos(1);
  first->set_guild_name("沙城");
  // The second entry has a position and no name, and a third is never sent. Both must show the
  // same placeholder, as the server may leave a packet's guild out in either way.
  pack.add_datalist()->set_pos(2);
  h.Push(pack);
  h.Step(2);
  const struct {
    const char* day;
    const char* amount;
    const char* guild;
  } rows[] = {
      {"开服第三天", "1000钻石", "沙城"}, {"开服第四天", "2000钻石", "暂无"}, {"开服第五天", "3000钻石", "暂无"}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const std::string row = "guild_pack_" + std::to_string(i + 1);
    engine::Node* cell = view->GetRootNode()->FindDescendantByName(row);
    ASSERT_TRUE(cell) << row;
    auto text = [&](const char* name) {
      auto* t = dynamic_cast<engine::Text*>(cell->FindDescendantByName(name));
      return t ? t->GetString() : std::string("<none>");
    };
    EXPECT_EQ(text("guildpack_txt_day"), rows[i].day) << row;
    EXPECT_EQ(text("guildpack_txt_count"), rows[i].amount) << row;
    EXPECT_EQ(text("guildpack_txt_name"), rows[i].guild) << row;
  }
}

TEST_F(OpenServerCtrlTest, TheTreasureHuntShowsTwelvePrizesAndItsSecondPeriodsHeaderAfterTheFirstEnds) {
  test_support::OpenEveryWindow();
  // (day, header): the first period ends on day 3.
  for (auto [day, second] : {std::pair{3, false}, std::pair{4, true}}) {
    Day(day);
    OpenServiceAcitivityView* view = OpenWindow(T::openserviceacitivity_xunbao);
    ASSERT_TRUE(view && view->IsOpen()) << day;
    ASSERT_EQ(view->GetShowIndex(), T::openserviceacitivity_xunbao) << day;
    int shown = 0;
    // Goes one past the expected twelve, so that a thirteenth visible cell would make the count
    // wrong.
    for (int k = 1; k <= 13; ++k)
      if (engine::Node* cell = view->GetRootNode()->FindDescendantByName("layout_xunbao_cell_" + std::to_string(k));
          cell && cell->IsVisible())
        ++shown;
    EXPECT_EQ(shown, 12) << day;
    auto* header = view->GetNode<engine::ImageView>("xunbao_banner");
    ASSERT_TRUE(header);
    // The header is told apart by its picture's path: the one for the second period contains
    // "words_20". Day 3 still belongs to the first period and must not show it, while day 4 must.
    EXPECT_EQ(header->GetPath().find("words_20") != std::string::npos, second) << header->GetPath();
    view->Close();
    h.Advance(6);  // released, so the next opening loads the page again
  }
}
