// The boss treasure, rotate panel and login-send gift on a test host: their states, red dots and
// timers, and the pages' sends. The boss treasure's countdown end asks for data at most once a
// second and never sends the paid refresh; only a confirmed refresh does, once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/boss_treasure_kind.h"
#include "game/back_stage_activity/kinds/login_send_gift_kind.h"
#include "game/back_stage_activity/kinds/rotate_panel_kind.h"
#include "game/back_stage_activity/national_day_acts/nati_boss_treasure_page.h"
#include "game/back_stage_activity/national_day_acts/nati_login_send_gift_page.h"
#include "game/back_stage_activity/national_day_acts/nati_rotate_panel_page.h"
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/back_stage_activity/national_day_acts/quick_buy_rocket_material.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/label_text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rotate_panel_award_result_wnd.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "item.pb.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "time.pb.h"
#include "support/page_host.h"
#include "support/rich_plain.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// These tests build server payloads with small helpers, feed them through the fixture into the act
// models, and compare the models, the open pages and the requests that come out. Control runs in a
// circle: a click or a timer queues a request, the test plays the answer as a result or a new
// record, and the page redraws from the model. An act is opened and configured before its data,
// because early data is dropped or kept in part. Role, bag and red-dot state live in shared
// singletons, so tests that depend on them set them first. Requests are emptied before a step
// whose sends are counted.
constexpr int kBossEntry = 70;
constexpr int kRotateEntry = 71;
constexpr int kLoginEntry = 72;

// The code is part of the record's series, so two records with the same item id and different
// codes are separate entries whose numbers add up.
ItemDataWrapper BagItem(int id, int num, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

class NationalPeripheryStatesTest : public BackStageTest {
 protected:
  ViewPtr<PageHost> Host(TabPage& page, int entry) { return OpenPageHost(h, page, entry, "backstage_activity_ui_cfg"); }
  // Operations of an act sent since the last call, as their oper_type.
  std::vector<int> Opers(int act_id) {
    std::vector<int> out;
    // Reading the requests also consumes them, including those of other acts and types that the
    // filter skips. A test that needs several views of the same sends must keep the list itself.
    for (const CSBackStageActivityReq& r : Requests())
      if (r.act_id() == act_id && r.handle_type() == OT::ACT_HANDLE) out.push_back(r.oper_type());
    return out;
  }

  // ---- Boss treasure ----
  static constexpr const char* kBossCfg =
      "{act_name = 'b', act_desc = '首领宝藏', end_time = 4102444800, config = {drawNum = 4, firstRefreshCost = 20,"
      " refreshCostAdd = 5, ItemList = {"
      "{id = 1001, count = 1, bind = 0, discpriceType = -1, buyNumLimit = 2, consume = {{id = 1002, count = 3}}},"
      "{id = 1002, count = 2, bind = 0, discpriceType = -1, buyNumLimit = 1, consume = {{id = 1003, count = 2}}},"
      "{id = 1003, count = 1, bind = 0, discpriceType = 3, buyNumLimit = 0, consume = {{id = 0, count = 500}}}}}}";
  // Each pair is a good's index in the configured ItemList and the number already bought. The
  // pairs keep their order, and hand is the count of paid refreshes that drives the price.
  static BsActData Boss(int refr_cd, int hand, std::vector<std::pair<int, int>> items) {
    BsActData d;
    d.set_act_id(ID::BOSS_TREASURE);
    d.set_cmd_id(5);
    d.mutable_boss_treasure()->set_refr_cd(refr_cd);
    d.mutable_boss_treasure()->set_hand_refr_cnt(hand);
    for (const auto& [index, count] : items) {
      BsBossTreasureItem* i = d.mutable_boss_treasure()->add_items_info();
      i->set_index(index);
      i->set_count(count);
    }
    return d;
  }

  // ---- Rotate panel ----
  static std::string RotateCfg(int per, int add_base) {
    std::string items;
    // The count equals the prize number, while the item ids cycle through three values: prize 8 is
    // item 1003, prize 9 is 1001 and prize 10 is 1002.
    for (int i = 1; i <= 10; ++i)
      items += "{type = 0, id = " + std::to_string(1000 + (i % 3) + 1) + ", count = " + std::to_string(i) + "},";
    // add_base is the number of refreshes after which the price rises a step, and per is the money
    // needed for one turn. Either may be 0 to test the division.
    return "{act_name = 'r', act_desc = '转盘', end_time = 4102444800, config = {firstRefreshCost = 10,"
           " refreshCostAdd = 10, addMoneyCount = " +
           std::to_string(add_base) + ", everyCountNeedGold = " + std::to_string(per) + ", ItemList = {" + items +
           "}}}";
  }
  // Sectors in shown order: sector p holds prize 11 - p.
  static BsActData Rotate(std::int64_t money, int used, int refr, std::vector<int> states = {}) {
    BsActData d;
    d.set_act_id(ID::ROTATE_PANEL_AWARD);
    d.set_cmd_id(6);
    BsRotatePanelData* r = d.mutable_rotate_panel();
    r->set_my_money(money);
    r->set_use_cnt(used);
    r->set_refr_cnt(refr);
    // The order is reversed so that a prize number and its sector differ: prize 10 lies at sector
    // 1 and prize 7 at sector 4. A mix-up of the two then fails a check.
    for (int p = 1; p <= 10; ++p) {
      BsRotatePanelSector* s = r->add_item_list();
      s->set_idx(11 - p);
      // States are given by sector, not by prize, and a short list leaves the remaining sectors at
      // 0. A 1 in tenth place therefore marks prize 1.
      s->set_state(p <= static_cast<int>(states.size()) ? states[static_cast<std::size_t>(p - 1)] : 0);
      (*r->mutable_itemidx_to_showidx())[11 - p] = p;
    }
    return d;
  }
  // idx is a prize number, not a sector. In these tests oper 1 grants a turn, 2 takes a single
  // prize and 4 fetches all, where the prizes come in the list instead of idx.
  void RotateResult(int oper, int idx, int used, int state, int pop, std::vector<int> all = {}) {
    BsActResult r;
    r.set_act_id(ID::ROTATE_PANEL_AWARD);
    r.set_cmd_id(6);
    BsRotatePanelResult* x = r.mutable_rotate_panel();
    x->set_oper_type(oper);
    x->set_idx(idx);
    x->set_use_cnt(used);
    x->set_state(state);
    x->set_pop_flag(pop);
    for (int i : all) x->add_awar_idx_t(i);
    Result(r);
  }

  // ---- Login-send gift: `days` days of two awards at 1800 and 3600 online seconds ----
  static std::string LoginCfg(int days) {
    std::string rewards, shows;
    // The first award's price grows with the day and the second stays at 50, so day 3 costs 30 and
    // 50. A price text thus tells which award was asked for.
    for (int d = 1; d <= days; ++d) {
      rewards += "{{online = 1800, goldGetConsumes = {{type = 0, id = 0, count = " + std::to_string(10 * d) +
                 "}}, awards = {{type = 0, id = 1001, count = 1}}},"
                 " {online = 3600, goldGetConsumes = {{type = 0, id = 0, count = 50}}, awards = {{type = 0, id = 1002, "
                 "count = 1}}}},";
      shows += "{id = 1001},";
    }
    return "{act_name = 'g', act_desc = '登录送礼', end_time = 4102444800, config = {Rewards = {" + rewards +
           "}, showReward = {" + shows + "}}}";
  }
  // The place in the list is the day number, starting at day 1. Each entry holds that day's online
  // seconds and one state per award: 0 not reached or not bought, 1 claimable, 2 fetched.
  static BsActData Login(int cur_day, std::vector<std::pair<std::int64_t, std::vector<int>>> days) {
    BsActData d;
    d.set_act_id(ID::LOGIN_SEND_GIFT);
    d.set_cmd_id(8);
    d.mutable_login_send_gift()->set_cur_day(cur_day);
    for (const auto& [online, states] : days) {
      BsLoginSendDay* day = d.mutable_login_send_gift()->add_award_info();
      day->set_online_time(online);
      for (int s : states) day->add_state_t(s);
    }
    return d;
  }
  // Counts the data requests of one act and consumes the whole queue in doing so, just as Opers
  // does.
  int DataAsks(int act_id) {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.act_id() == act_id && r.handle_type() == OT::ACT_DATA) ++n;
    return n;
  }
};

// ---- Boss treasure ----

TEST_F(NationalPeripheryStatesTest, TheBossTreasureStockPricesAndFragmentFollowTheConfiguration) {
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCost(), 10) << "before any payload";
  OpenActs({{ID::BOSS_TREASURE, 5}});
  // Before the configuration only the countdown and the paid count are kept.
  Data(Boss(30, 3, {{1, 0}}));
  // The goods of the early payload are dropped, since there is no configured list to match their
  // indexes against.
  EXPECT_FALSE(data->Kind<BsBossTreasureKind>().GetBossTreasureItemsData());
  // With no goods held, the fragment id falls back to this fixed value, and item 1002 does not
  // count as the fragment yet.
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureBosssuipianId(), 1981);
  EXPECT_FALSE(data->Kind<BsBossTreasureKind>().IsBosssuipianItem(1002));
  // The payload's seconds are turned into an end time on arrival, so a reader compares it with the
  // current time and needs no counter of its own.
  EXPECT_DOUBLE_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCD(), Status::NowTime + 30);
  Config(ID::BOSS_TREASURE, 5, kBossCfg);
  // The order of items_info is the shown order; an index without a configured good is dropped.
  Data(Boss(30, 3, {{2, 1}, {9, 0}, {1, 2}, {3, 4}}));
  ASSERT_TRUE(data->Kind<BsBossTreasureKind>().GetBossTreasureItemsData());
  std::vector<int> order;
  for (const auto& e : *data->Kind<BsBossTreasureKind>().GetBossTreasureItemsData()) order.push_back(e.index);
  // Index 9 has no configured good and leaves no gap: 2, 9, 1, 3 becomes 2, 1, 3.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCost(), 35);  // 20 + 3 x 5
  // The last good priced in an item names the fragment.
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureBosssuipianId(), 1002);
  // The search follows the shown order 2, 1, 3. Good 2 costs item 1003, good 1 costs item 1002 and
  // good 3 costs money, so 1002 is the last item price. Configuration order would have given 1003.
  EXPECT_TRUE(ctrl->IsBosssuipianItem(1002));
  EXPECT_FALSE(ctrl->IsBosssuipianItem(1003));
}

TEST_F(NationalPeripheryStatesTest, TheBossTreasureDotNeedsABuyableGoodThePlayerCanPay) {
  OpenActs({{ID::BOSS_TREASURE, 5}});
  Config(ID::BOSS_TREASURE, 5, kBossCfg);
  // The purse attribute is looked up from price type 3, the type of good 3, so the test changes
  // the very attribute that the good is paid from.
  const std::optional<int> money = ShopData::GetMoneyObjAttrIndex(3);
  ASSERT_TRUE(money);
  // Purse and bag are shared state. Both are emptied here, so that a good cannot look payable
  // because of something left over.
  RoleData::Instance->SetAttr(*money, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 20);
  ItemData::Instance->SetDataList({});
  auto dot = [&] { return RemindManager::Instance->GetRemind(RemindName::BackStageActBossTreasure); };
  // Good 1 is sold out (2 of 2); good 2 costs two of the fragment 1003.
  Data(Boss(30, 0, {{1, 2}, {2, 0}}));
  EXPECT_FALSE(data->Kind<BsBossTreasureKind>().IsBossTreasureNeedRemind());
  ItemData::Instance->AddOneItem(BagItem(1003, 1, 1), 0);
  h.Step(2);
  EXPECT_FALSE(data->Kind<BsBossTreasureKind>().IsBossTreasureNeedRemind()) << "one fragment of two";
  EXPECT_EQ(dot(), 0);
  // A second record with another code brings the total to 1 + 1 = 2, which is the price of good 2.
  ItemData::Instance->AddOneItem(BagItem(1003, 1, 2), 0);
  h.Step(2);
  EXPECT_TRUE(data->Kind<BsBossTreasureKind>().IsBossTreasureNeedRemind());
  EXPECT_EQ(dot(), 1) << "a bag change of the fragment re-checks the dot";
  // A money good without a limit counts once the purse holds its price.
  ItemData::Instance->SetDataList({});
  Data(Boss(30, 0, {{3, 7}}));
  EXPECT_FALSE(data->Kind<BsBossTreasureKind>().IsBossTreasureNeedRemind());
  // Good 3 has a limit of 0, which means unlimited, so the 7 already bought do not block it. Its
  // price is 500, and exactly 500 is enough.
  RoleData::Instance->SetAttr(*money, 500);
  EXPECT_TRUE(data->Kind<BsBossTreasureKind>().IsBossTreasureNeedRemind());
}

TEST_F(NationalPeripheryStatesTest, TheBossCountdownEndAsksForTheRefreshOnceASecondUntilANewCountdown) {
  OpenActs({{ID::BOSS_TREASURE, 5}});
  Config(ID::BOSS_TREASURE, 5, kBossCfg);
  Data(Boss(3, 3, {{1, 2}, {2, 1}, {3, 0}}));
  NatiBackStageBossTreasurePage page;
  ViewPtr<PageHost> host = Host(page, kBossEntry);
  ASSERT_TRUE(page.GetGrid());
  // Drops whatever opening the page sent, so the silence checked next belongs to the running
  // countdown.
  Requests();
  // The countdown lasts 3 seconds, so half a second is left here.
  h.Advance(2.5);
  EXPECT_TRUE(Opers(ID::BOSS_TREASURE).empty()) << "the countdown still runs";
  EXPECT_NE(host->GetNode<engine::Text>("txt_refresh_time")->GetString().find("后刷新"), std::string::npos);
  // Past the end: one refresh (award 1, oper 2) in each client second, the page's timer and
  // extra ticks on every frame together.
  const double end = data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCD();
  // Requests are counted under the whole second in which they went out, because the limit is per
  // clock second and not per second since the previous request.
  std::map<std::int64_t, int> refreshes_in_second;
  // Five seconds of frames, starting about half a second before the end, leave some four and a
  // half seconds in which the page may ask.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    h.Step();
    // The extra calls make three or so chances to ask in one frame. The limit must therefore sit
    // in the asking itself and not in the pace of the timer.
    page.FlushTime();
    page.FlushTime();
    for (const CSBackStageActivityReq& r : Requests()) {
      if (r.act_id() != ID::BOSS_TREASURE || r.handle_type() != OT::ACT_HANDLE) continue;
      EXPECT_GT(Status::NowTime, end) << "not before the end";
      EXPECT_EQ(r.cmd_id(), 5);
      EXPECT_EQ(r.award_index(), 1);
      // The countdown's end sends a handle request with award 1 and operation 2. The confirmed
      // button press further down carries the same operation number.
      EXPECT_EQ(r.oper_type(), 2);
      ++refreshes_in_second[static_cast<std::int64_t>(std::floor(Status::NowTime))];
    }
  }
  // The countdown ended in the first second of the loop; the four whole seconds after it ask.
  EXPECT_GE(refreshes_in_second.size(), 4u);
  // More than one request in a second means the limit leaks. A second that never asked has no
  // entry, which is why the number of seconds is checked first.
  for (const auto& [second, n] : refreshes_in_second) EXPECT_EQ(n, 1) << "second " << second;
  // A new countdown stops the asking.
  Data(Boss(60, 3, {{1, 2}, {2, 1}, {3, 0}}));
  Requests();
  // Three seconds are far inside the new 60, so any request here would come from the old
  // countdown.
  h.Advance(3);
  EXPECT_TRUE(Opers(ID::BOSS_TREASURE).empty());
  // A negative countdown is refused with one line: no countdown runs, nothing is asked.
  {
    // The capture covers these two payloads alone. Both are refused, with -1 and with -5, but the
    // message may appear just once.
    engine::logging::Capture cap;
    Data(Boss(-1, 3, {{1, 2}, {2, 1}, {3, 0}}));
    Data(Boss(-5, 3, {{1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(cap.Count("negative refresh countdown"), 1u);
  }
  // A refused countdown leaves the end time at the present moment. That alone would look like a
  // countdown that has just ended, so the silence below shows that the page tells the two apart.
  EXPECT_DOUBLE_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCD(), Status::NowTime);
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureRefrCost(), 35) << "the rest of the payload stands";
  Requests();
  h.Advance(3);
  EXPECT_TRUE(Opers(ID::BOSS_TREASURE).empty());
  EXPECT_EQ(DataAsks(ID::BOSS_TREASURE), 0);
  // The refresh button asks first; a cancel sends nothing, an OK sends exactly one refresh.
  ASSERT_TRUE(h.Click("btn_refresh"));
  // The press opens the confirmation; nothing is sent until its OK, so the frames here are for the
  // alert to come up.
  h.Step(2);
  ASSERT_TRUE(page.GetRefreshAlert());
  // The price in the question is 20 + 3 x 5 = 35, taken from the paid count of the payload whose
  // countdown was refused.
  EXPECT_EQ(page.GetRefreshAlert()->GetLableString(),
            FormatText(Language::Text("CombineServerActivity", "Refresh_Tips"), 35));
  EXPECT_TRUE(Opers(ID::BOSS_TREASURE).empty());
  page.GetRefreshAlert()->OnClickCancel();
  h.Step(2);
  EXPECT_TRUE(Opers(ID::BOSS_TREASURE).empty());
  // Asked a second time through the handler. The cancel before it must not have used up or broken
  // the alert.
  page.OnClickRefresh();
  h.Step(2);
  page.GetRefreshAlert()->OnClickOk();
  h.Step(2);
  // One entry proves a single send. The countdown was shown to be silent above, so the request can
  // be put down to the OK.
  EXPECT_EQ(Opers(ID::BOSS_TREASURE), (std::vector<int>{2}));
  // Closed: nothing goes out.
  Entry(OT::DEL_ACT, ID::BOSS_TREASURE, 5);
  h.Advance(120);
  page.OnClickRefresh();
  h.Step(2);
  // The question can still be answered after the act has closed. It is the send behind the OK that
  // must not go out.
  page.GetRefreshAlert()->OnClickOk();
  h.Step(2);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(NationalPeripheryStatesTest, TheBossPurseAndFragmentLabelsFollowTheRoleAndTheBag) {
  OpenActs({{ID::BOSS_TREASURE, 5}});
  Config(ID::BOSS_TREASURE, 5, kBossCfg);
  ItemData::Instance->SetDataList({});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 20);
  Data(Boss(600, 0, {{1, 0}}));
  NatiBackStageBossTreasurePage page;
  ViewPtr<PageHost> host = Host(page, kBossEntry);
  auto label = [&](const char* name) {
    auto* t = host->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("<none>");
  };
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 120);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 30);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 7);
  // The attributes change after the page has opened, so these labels can be right only if the page
  // follows role changes.
  h.Step(1);
  EXPECT_EQ(label("label_yb_num"), "120");
  EXPECT_EQ(label("label_bind_yb_num"), "30");
  EXPECT_EQ(label("label_coin_num"), "7");
  // Good 1 is the one good shown and costs item 1002, so that is the fragment here. Asking the
  // model keeps the test in step with the configuration.
  const int fragment = data->Kind<BsBossTreasureKind>().GetBossTreasureBosssuipianId();
  ItemData::Instance->AddOneItem(BagItem(fragment, 3, 1), 0);
  h.Step(2);
  EXPECT_EQ(label("label_boss_sp_num"), "3");
  // The act's description at 24 in yellow, and its remaining time after the common prefix.
  auto* desc = host->GetNode<engine::RichText>("rich_desc");
  // Guards the front() calls below, which need at least one element.
  ASSERT_TRUE(desc && !desc->GetElements().empty());
  EXPECT_EQ(test_support::RichPlain(desc), "首领宝藏");
  EXPECT_EQ(desc->GetElements().front().font_size, 24);
  EXPECT_EQ(desc->GetElements().front().color,
            (engine::Color3B{COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b}));
  // The expected time is taken from the same model function the label relies on. The check that it
  // is not empty matters, since the prefix alone would otherwise pass as a right answer.
  const std::string left = data->GetActRemainTimeStrByActId(ID::BOSS_TREASURE).first;
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(label("txt_rest_time"), LabelText("Common", "RemainTime") + left);
}

TEST_F(NationalPeripheryStatesTest, TheBossGridKeepsItsBuiltSizeAndGreysSoldOutGoods) {
  OpenActs({{ID::BOSS_TREASURE, 5}});
  Config(ID::BOSS_TREASURE, 5, kBossCfg);
  // The same good appears twice with different counts, and each entry keeps its own cell: cell 0
  // has 2 of 2 bought, cell 1 is good 2, and cell 2 is good 1 again with 1 of 2.
  Data(Boss(600, 0, {{1, 2}, {2, 0}, {1, 1}}));
  NatiBackStageBossTreasurePage page;
  ViewPtr<PageHost> host = Host(page, kBossEntry);
  ASSERT_TRUE(page.GetGrid());
  // The grid makes whole pages of 3 x 2: four cells are one page, nine are two.
  EXPECT_EQ(page.GetGrid()->GetCellCount(), 6);
  // Swaps the 11 characters of the drawNum setting for ones of equal length. The position is found
  // in a second copy of the same text, so it fits the first.
  Config(ID::BOSS_TREASURE, 5,
         std::string(kBossCfg).replace(std::string(kBossCfg).find("drawNum = 4"), 11, "drawNum = 9"));
  Data(Boss(600, 0, {{1, 2}, {2, 0}, {1, 1}}));
  EXPECT_EQ(data->Kind<BsBossTreasureKind>().GetBossTreasureShowItemNum(), 9);
  // The model already says 9, but an open page does not rebuild its grid; both stand side by side
  // until the page is built anew.
  EXPECT_EQ(page.GetGrid()->GetCellCount(), 6) << "built with the count of its moment";
  {
    NatiBackStageBossTreasurePage later;
    ViewPtr<PageHost> later_host = Host(later, kBossEntry);
    ASSERT_TRUE(later.GetGrid());
    // Nine goods need two pages of six, so 2 x 6 = 12 cells.
    EXPECT_EQ(later.GetGrid()->GetCellCount(), 12) << "a page built now takes the new count";
  }
  // Grid cells count from 0, unlike list rows, which count from 1.
  auto buy_btn = [&](int i) {
    auto* cell = dynamic_cast<BackStageBossTreasureRender*>(page.GetGrid()->GetCell(i));
    return cell ? dynamic_cast<engine::Button*>(cell->Part("buyBtn")) : nullptr;
  };
  ASSERT_TRUE(buy_btn(0) && buy_btn(2));
  EXPECT_FALSE(buy_btn(0)->IsEnabled()) << "2 of 2 bought";
  EXPECT_TRUE(buy_btn(2)->IsEnabled()) << "1 of 2 bought";
  // A sold-out good floats the sold-out text and sends nothing; a live one asks, then buys its index.
  Requests();
  // The button is disabled, so the handler is called directly to reach its own sold-out check.
  dynamic_cast<BackStageBossTreasureRender*>(page.GetGrid()->GetCell(0))->OnClickBuy();
  h.Step(2);
  EXPECT_TRUE(Requests().empty());
  // The shared confirmation, taken before the good sets its OK (taking it drops the OK).
  Alert* ask = data->GetAlertWnd();
  ASSERT_TRUE(buy_btn(1));
  // Cell 1 holds good 2, which has nothing bought yet and is therefore open to buy.
  ASSERT_TRUE(h.Click(buy_btn(1)));
  h.Step(2);
  ASSERT_TRUE(ask && ask->IsOpen());
  EXPECT_NE(ask->GetLableString().find("×2"), std::string::npos) << ask->GetLableString();
  ask->OnClickOk();
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The request names the good's index from the payload, and operation 1 stands for a purchase
  // where 2 was the refresh.
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

// ---- Rocket material ----

TEST_F(NationalPeripheryStatesTest, ARocketExchangeRowOpensTheMaterialWindowOnItsCostItem) {
  OpenActs({{ID::BUILD_ROCKET, 6}});
  Config(ID::BUILD_ROCKET, 6,
         "{act_name = '火箭', end_time = 4102444800, config = {withdraw = 100, build = 3, consume = 50, fuel = 2,"
         " exchangeCfg = {{consume = {{type = 0, id = 1002, count = 2}}, value = 4},"
         " {consume = {{type = 0, id = 1003, count = 3}}}},"
         " buildCfg = {{needBuild = 10, needFuel = 5, needTime = 120, minMoney = 7}}}}");
  // This test goes through the real view and not a page host, because the row opens another window
  // through the view manager.
  NationalDayActsView* view = ctrl->GetNationalView();
  ASSERT_TRUE(view);
  view->Open(ID::BUILD_ROCKET);
  h.Step(6);
  auto* page = dynamic_cast<NatiBackStageBuildRocketPage*>(view->GetPage(ID::BUILD_ROCKET));
  ASSERT_TRUE(page);
  // The exchange list belongs to one of the page's tabs, so that tab is pressed before the list is
  // read.
  ASSERT_TRUE(h.Click(view->GetNode("btn_buildrocket3")));
  h.Step();
  ASSERT_TRUE(page->GetExchangeList());
  ASSERT_EQ(page->GetExchangeList()->GetCount(), 2);
  BaseRender* row = page->GetExchangeList()->GetItemAt(2);
  ASSERT_TRUE(row);
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_1")));
  h.Step(3);
  // The row hands out no pointer to the window it opens, so the window is fetched by its
  // registered name and cast to its type.
  auto* win = dynamic_cast<QuickBuyRocketMaterial*>(ViewManager::Instance->GetView(ViewName::QuickBuyRocketMaterial));
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->IsOpen());
  // SetItemId takes a row position and turns it into the item of that row's cost: row 1 costs item
  // 1002 and row 2 costs 1003.
  EXPECT_EQ(win->GetItemId(), 1003) << "the second row's cost";
  ASSERT_TRUE(win->GetCell() && win->GetCell()->GetItem());
  EXPECT_EQ(win->GetCell()->GetItem()->item_id, 1003);
  // A row position outside the exchange list shows no item.
  win->SetItemId(9);
  // With two rows, position 9 finds nothing. The id goes to 0 and the cell is emptied, so the item
  // shown before does not linger.
  EXPECT_EQ(win->GetItemId(), 0);
  EXPECT_FALSE(win->GetCell()->GetItem());
}

// ---- Rotate panel ----

TEST_F(NationalPeripheryStatesTest, TheRotateTurnsTextAndRefreshPriceFollowMoneyAndSteps) {
  OpenActs({{ID::ROTATE_PANEL_AWARD, 6}});
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(100, 3));
  // Picks one of the act's numbered texts and fills in one value: text 1 takes the turns left,
  // text 2 the money still missing.
  auto text = [](int n, std::int64_t v) {
    return FormatText(*Language::Get("BackStageActivity", "RotatePanelAward", n), v);
  };
  struct Case {
    std::int64_t money;
    int used;
    int turns;
    std::string tip;
  };
  // Turns are the whole hundreds of money less the turns used: 350 gives 3 - 2 = 1, and 300 with 3
  // used gives 0. The next turn then needs 400, so 100 is missing at 300 and 70 at 330.
  for (const Case& c : {Case{350, 2, 1, text(1, 1)}, Case{300, 3, 0, text(2, 100)}, Case{330, 3, 0, text(2, 70)}}) {
    Data(Rotate(c.money, c.used, 0));
    EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelCanRotateCnt(), c.turns) << c.money;
    EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelTipTxt(), c.tip) << c.money;
    EXPECT_EQ(data->Kind<BsRotatePanelKind>().IsRotatePanelAwardNeedRemind(), c.turns > 0) << c.money;
  }
  // The price starts at 10 and rises by 10 after every third refresh: 0 to 2 cost 10, 3 to 5 cost
  // 20, and 6 costs 30.
  for (const auto& [refr, price] : std::vector<std::pair<int, int>>{{0, 10}, {2, 10}, {3, 20}, {5, 20}, {6, 30}}) {
    Data(Rotate(300, 3, refr));
    EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelRefreNeedMoney(), price) << refr;
  }
  // Divisors of 0: no turn and the first price.
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(0, 0));
  Data(Rotate(900, 0, 7));
  // Nine hundred of money would be plenty, but a turn price of 0 yields no turn and no red dot
  // instead of a division by zero.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelCanRotateCnt(), 0);
  EXPECT_FALSE(data->Kind<BsRotatePanelKind>().IsRotatePanelAwardNeedRemind());
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelRefreNeedMoney(), 10);
}

TEST_F(NationalPeripheryStatesTest, TheRotateStateIgnoresEarlyDataAndPositionsOutsideTheSectors) {
  OpenActs({{ID::ROTATE_PANEL_AWARD, 6}});
  Data(Rotate(500, 0, 0));
  EXPECT_FALSE(data->Kind<BsRotatePanelKind>().rotate_panel_award_data) << "data before the configuration";
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(100, 3));
  Data(Rotate(500, 0, 0));
  ASSERT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo().size(), 10u);
  // The list is in sector order, so entry 0 is sector 1, which holds prize 10.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo()[0].idx, 10);
  int begun = 0;
  std::vector<RotatePanelResult> results;
  // The handlers write to begun and results by reference. The bindings are declared after both, so
  // they are released before the variables go away.
  ScopedBinding b1(
      GlobalEventSystem::Bind(BackStageActivityEventType::ROTATE_PANEL_AWARD_BEGIN_ROTATE, [&] { ++begun; }));
  ScopedBinding b2(GlobalEventSystem::Bind(BackStageActivityEventType::ROTATE_PANEL_RESULT_BACK,
                                           [&](const RotatePanelResult& r) { results.push_back(r); }));
  RotateResult(1, 7, 1, 0, 0);  // prize 7 sits at sector 4
  EXPECT_EQ(begun, 1);
  // The target is stored as a sector: prize 7 goes through the map to 11 - 7 = 4.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelTurnTargetIdx(), 4);
  // The used count in the result is applied too: 500 pays for 5 turns, and one is gone.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelCanRotateCnt(), 4);
  // A prize whose position lies outside the sectors moves nothing and changes no sector.
  BsActData bad = Rotate(500, 1, 0);
  (*bad.mutable_rotate_panel()->mutable_itemidx_to_showidx())[3] = 11;
  // This record sends prize 3 to position 11, one past the last of the ten sectors.
  Data(bad);
  data->Kind<BsRotatePanelKind>().SetRotatePanelAwardTargetIdx(3);
  // The target still points at sector 4 from the granted turn. A bad position is ignored and does
  // not reset it.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelTurnTargetIdx(), 4);
  RotateResult(2, 3, 1, 1, 1);
  // The result for prize 3 is swallowed whole: no event for the page and no changed state.
  EXPECT_TRUE(results.empty());
  for (const auto& p : data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo()) EXPECT_EQ(p.state, 0) << p.idx;
  // A proper prize under the same record still works, which shows that the bad entry spoils just
  // itself.
  RotateResult(2, 7, 1, 1, 1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].position, std::optional<int>(4));
  // Sector 4 is entry 3, since the list counts from 0.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo()[3].state, 1);
  // The act's close keeps the state as it was.
  Entry(OT::DEL_ACT, ID::ROTATE_PANEL_AWARD, 6);
  EXPECT_TRUE(data->Kind<BsRotatePanelKind>().rotate_panel_award_data);
  ASSERT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo().size(), 10u);
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo()[3].state, 1);
  // The turns stay at 5 - 1 = 4 as well, so closing the act clears neither the sectors nor the
  // counts.
  EXPECT_EQ(data->Kind<BsRotatePanelKind>().GetRotatePanelCanRotateCnt(), 4);
}

TEST_F(NationalPeripheryStatesTest, TheRotatePagesTipNamesTheMoneyStillMissingForTheNextTurn) {
  OpenActs({{ID::ROTATE_PANEL_AWARD, 6}});
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(1000, 3));
  Data(Rotate(0, 0, 0));
  NatiBackStageRotatePanelAwardPage page;
  ViewPtr<PageHost> host = Host(page, kRotateEntry);
  struct Case {
    std::int64_t money;
    int used;
    std::string tip;
  };
  // A turn costs 1000. With 2300 and 2 used, the third turn needs 3000, so 700 is missing; with
  // 3000 and 3 used the fourth needs 4000, so 1000 is missing; 3500 with 2 used leaves one turn.
  // The texts are spelled out, so a wrong choice of language entry fails too.
  for (const Case& c : {Case{2300, 2, "再充值700元宝可转动一次"}, Case{3000, 3, "再充值1000元宝可转动一次"},
                        Case{3500, 2, "剩余转动次数：1"}}) {
    Data(Rotate(c.money, c.used, 0));
    h.Step(2);
    EXPECT_EQ(test_support::RichPlain(host->GetNode<engine::RichText>("rich_get_cnt_tip")), c.tip) << c.money;
  }
}

TEST_F(NationalPeripheryStatesTest, TheRotatePageSpinsToItsSectorAndShowsResultsAsTheFlagSays) {
  // Sector 4 lies three steps of 36 degrees from the first, at 108. Without the animation the
  // turns and the offset passed in are ignored.
  EXPECT_DOUBLE_EQ(NatiBackStageRotatePanelAwardPage::TargetAngle(4, false, 7, 20), 108);
  for (int k : {5, 8})
    for (int j : {-20, 20}) {
      // With the animation, whole turns are added along with a small offset. At both ends of the
      // offset the pointer stays within 6 degrees of the middle, well inside a sector that reaches
      // 18 to each side.
      const double a = NatiBackStageRotatePanelAwardPage::TargetAngle(4, true, k, j);
      EXPECT_NEAR(a, 108 + 360.0 * k, 6.0 + 1e-9);
    }
  OpenActs({{ID::ROTATE_PANEL_AWARD, 6}});
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(100, 3));
  // Four refreshes put the price at its second step, 20, and the last state marks sector 10 as
  // taken.
  Data(Rotate(500, 0, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  NatiBackStageRotatePanelAwardPage page;
  ViewPtr<PageHost> host = Host(page, kRotateEntry);
  ASSERT_TRUE(page.GetCell(1) && page.GetCell(10));
  // Cell 1 is sector 1, so its item must be that of prize 10 and not of prize 1.
  EXPECT_EQ(page.GetCell(1)->GetItem()->item_id,
            data->Kind<BsRotatePanelKind>().GetRotatePanelOneAwardCfg(10)->item_id);
  // A flag that was not created counts the same as a hidden one, since the page need not make one
  // for an untaken sector.
  auto taken = [&](int pos) {
    engine::Node* flag = page.GetCell(pos)->GetChildByName("rotate_taken_flag");
    return flag && flag->IsVisible();
  };
  EXPECT_TRUE(taken(10));
  EXPECT_FALSE(taken(1));
  EXPECT_EQ(host->GetNode<engine::Text>("txt_tota_refre_cost")->GetString(),
            FormatText(Language::Text("BackStageActivity", "JvBaoYBNum"), 20));
  // With the animation off two presses within a second send one turn.
  Requests();
  page.OnCancelAnimateClick();
  ASSERT_TRUE(page.IsCancelAnimate());
  page.OnStartTurnClick();
  // Half a second after the first press the second is dropped. A further 0.6 makes 1.1 seconds
  // since the first, and the next press goes through.
  h.Advance(0.5);
  page.OnStartTurnClick();
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{1}));
  h.Advance(0.6);
  page.OnStartTurnClick();
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{1}));
  // The granted turn spins to sector 4 and takes the prize when the pointer stops.
  RotateResult(1, 7, 1, 0, 0);
  h.Advance(1.0);
  // With the animation off the pointer stands at exactly 108, without added turns or offset, hence
  // the tight tolerance.
  EXPECT_NEAR(host->GetNode("btn_rotate")->GetRotation(), 108, 1e-6);
  // The page takes the prize by itself once the pointer stands; no press was made for this
  // operation 2.
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{2}));
  // A fetch-all with flag 1 shows its prizes and greys nothing.
  RotateResult(4, 0, 1, 1, 1, {9, 8, 99});
  ASSERT_TRUE(page.GetResultWnd());
  EXPECT_TRUE(page.GetResultWnd()->IsOpen());
  // Three prizes came in, but number 99 is not configured and is left out. The order of the other
  // two is kept.
  ASSERT_EQ(page.GetResultWnd()->GetData().size(), 2u);
  EXPECT_EQ(page.GetResultWnd()->GetData()[0].item_id,
            data->Kind<BsRotatePanelKind>().GetRotatePanelOneAwardCfg(9)->item_id);
  // Prizes 9 and 8 lie at sectors 2 and 3, the places that would have been greyed.
  EXPECT_FALSE(taken(2));
  EXPECT_FALSE(taken(3));
  page.GetResultWnd()->Close();
  h.Step(2);
  // A single prize with flag 2 shows it without greying; flag 1 greys its sector.
  RotateResult(2, 8, 1, 1, 2);
  EXPECT_TRUE(page.GetResultWnd()->IsOpen());
  ASSERT_EQ(page.GetResultWnd()->GetData().size(), 1u);
  // Prize 8 is at sector 3, and the window shows it while the sector stays open.
  EXPECT_FALSE(taken(3));
  RotateResult(2, 6, 1, 1, 1);
  // Prize 6 is at 11 - 6 = 5, so it is the flag that makes the difference to the result before.
  EXPECT_TRUE(taken(5));
  // The refresh asks with its price; OK sends oper_type 3.
  page.GetResultWnd()->Close();  // the result window lies over the page
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_refre_panel"));
  h.Step(2);
  ASSERT_TRUE(page.GetRefreshAlert());
  page.GetRefreshAlert()->OnClickOk();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_fetch_rotate__all"));
  // The confirmed refresh comes first as 3 and the fetch-all follows as 4. The latter needs no
  // confirmation.
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{3, 4}));
}

TEST_F(NationalPeripheryStatesTest, TheAnimatedSpinTakesFiveSecondsThenTakesThePrizeAndFreesTheButton) {
  OpenActs({{ID::ROTATE_PANEL_AWARD, 6}});
  Config(ID::ROTATE_PANEL_AWARD, 6, RotateCfg(100, 3));
  Data(Rotate(500, 0, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  NatiBackStageRotatePanelAwardPage page;
  ViewPtr<PageHost> host = Host(page, kRotateEntry);
  engine::Node* pointer = host->GetNode("btn_rotate");
  ASSERT_TRUE(pointer);
  Requests();
  // The pointer is itself the start button, so it has to be locked while it turns and released
  // afterwards.
  ASSERT_TRUE(h.Click(pointer));
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{1}));
  RotateResult(1, 7, 1, 0, 0);
  // While the pointer turns, a press on it sends nothing and the prize is not yet taken.
  h.Advance(4.0);
  // Whether the click lands is deliberately not checked, since the press is meant to have no
  // effect. The empty request list is what counts.
  h.Click(pointer);
  EXPECT_TRUE(Opers(ID::ROTATE_PANEL_AWARD).empty());
  // This brings the spin to 5.5 seconds, just past its five. Operation 2 appearing now and not at
  // 4 seconds shows that the prize waits for the stop.
  h.Advance(1.5);
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{2}));
  // Removes the whole turns, leaving the place on the wheel where the pointer rests.
  const double at = std::fmod(pointer->GetRotation(), 360.0);
  EXPECT_NEAR(at, 108, 6.0 + 1e-6) << "five to eight turns onto sector 4";
  // The least rotation is five full turns less the largest offset: 108 + 1800 - 6 = 1902 degrees.
  EXPECT_GE(pointer->GetRotation(), 108 + 360.0 * 5 - 6.0 - 1e-6);
  // The stopped pointer takes the next turn's press again.
  ASSERT_TRUE(h.Click(pointer));
  EXPECT_EQ(Opers(ID::ROTATE_PANEL_AWARD), (std::vector<int>{1}));
}

TEST_F(NationalPeripheryStatesTest, TheRotateResultWindowShowsAtMostTenPrizesAndItsOkCloses) {
  ViewPtr<RotatePanelAwardResultWnd> win = MakeView<RotatePanelAwardResultWnd>();
  std::vector<ItemDataWrapper> prizes;
  // The number equals the place in the list, so the last shown entry tells which ten of the twelve
  // were kept.
  for (int i = 1; i <= 12; ++i) {
    ItemDataWrapper w;
    w.item_id = 1000 + (i % 3) + 1;
    w.num = i;
    prizes.push_back(w);
  }
  // The data is set before the window opens and must survive until the grid is built.
  win->SetData(prizes);
  win->Open();
  h.Step(3);
  ASSERT_TRUE(win->IsOpen());
  ASSERT_TRUE(win->GetGrid());
  EXPECT_EQ(win->GetGrid()->GetCount(), 10);
  // The surplus is cut from the stored data as well as from the grid, so both report ten.
  ASSERT_EQ(win->GetData().size(), 10u);
  EXPECT_EQ(win->GetData().back().num, 10) << "the first ten, in order";
  // A later, shorter list replaces the shown one.
  win->SetData({prizes[2]});
  // The window is still open here, so the grid has to shrink at once from ten cells to one.
  EXPECT_EQ(win->GetGrid()->GetCount(), 1);
  ASSERT_TRUE(h.Click(win->GetNode("btn_rotate_result_ok")));
  h.Step(2);
  EXPECT_FALSE(win->IsOpen());
}

// ---- Login-send gift ----

TEST_F(NationalPeripheryStatesTest, TheLoginGiftGridPagesFiveDaysAndFlagsEarlierUnfetchedDays) {
  OpenActs({{ID::LOGIN_SEND_GIFT, 8}});
  Config(ID::LOGIN_SEND_GIFT, 8, LoginCfg(12));
  std::vector<std::pair<std::int64_t, std::vector<int>>> days;
  // At 4000 seconds both awards, at 1800 and 3600, are reached, and state 2 marks them fetched.
  for (int d = 1; d <= 7; ++d) days.push_back({4000, {2, 2}});
  days[2] = {4000, {2, 0}};  // day 3 still has one to buy
  // Day 7 is today, with 100 seconds online and neither award reached, so it gives no reason for a
  // dot.
  days[6] = {100, {0, 0}};
  Data(Login(7, days));
  h.Step(2);
  auto dot = [&] { return RemindManager::Instance->GetRemind(RemindName::BackStageActLoginSendGift); };
  EXPECT_EQ(dot(), 1) << "day 3 not fetched";
  EXPECT_TRUE(data->Kind<BsLoginSendGiftKind>().IsLoginSendGiftNeedRemind());
  EXPECT_TRUE(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftOneDayIsRemind(3));
  EXPECT_FALSE(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftOneDayIsRemind(2));
  // Day 3 is the one day with something left, so the first and the last page to flag are both page
  // 1, which holds days 1 to 5.
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftMinMaxRemindPage(), (std::pair<int, int>{1, 1}));
  NatiBackStageLoginSendGiftPage page;
  ViewPtr<PageHost> host = Host(page, kLoginEntry);
  ASSERT_TRUE(page.GetDayGrid());
  // Twelve days fill three pages of five, and the last page keeps three empty cells.
  EXPECT_EQ(page.GetDayGrid()->GetCellCount(), 15);
  EXPECT_EQ(page.GetDayGrid()->GetDataList().size(), 12u);
  EXPECT_EQ(page.GetDayGrid()->GetPageCount(), 3);
  // The page opens on today: day 7 is index 6 counted from 0 and lies on page 2, which holds days
  // 6 to 10.
  EXPECT_EQ(page.GetDayGrid()->GetSelectIndex(), 6);
  EXPECT_EQ(page.GetCurPage(), 2);
  EXPECT_EQ(page.GetSelectedDay(), 7);
  // The day cells: the flag on day 3 only, the stamp on a day with every award fetched, the
  // day's picture, and one item icon however often the cell is drawn.
  auto node = [&](int day, const char* name) {
    BaseRender* c = page.GetDayGrid()->GetCell(day - 1);
    return c ? c->FindDescendantByName(name) : nullptr;
  };
  ASSERT_TRUE(node(2, "img_remind_flag") && node(3, "img_remind_flag") && node(1, "img_stamp") && node(3, "img_stamp"));
  EXPECT_TRUE(node(3, "img_remind_flag")->IsVisible());
  EXPECT_FALSE(node(2, "img_remind_flag")->IsVisible());
  EXPECT_TRUE(node(1, "img_stamp")->IsVisible());
  EXPECT_FALSE(node(3, "img_stamp")->IsVisible());
  auto* picture = dynamic_cast<engine::ImageView*>(node(1, "img_day"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetPath(), ResPath::GetWelfare("day_1"));
  BaseRender* first = page.GetDayGrid()->GetCell(0);
  // Gives the cell its own data again to force a second draw, which would add another icon if the
  // old one were not reused or removed.
  first->SetData(first->data);
  // A std::function is used because the lambda calls itself to walk the whole tree below the cell.
  std::function<int(const engine::Node&)> icons = [&](const engine::Node& n) {
    int k = n.GetName() == "img_award_icon" ? 1 : 0;
    for (const auto& c : n.GetChildren()) k += icons(*c);
    return k;
  };
  EXPECT_EQ(icons(*first), 1);
  // Today's first award: the bar at the online share, the button off until the award is reached.
  ASSERT_TRUE(page.GetAwardList() && page.GetAwardList()->GetItemAt(1));
  BaseRender* today = page.GetAwardList()->GetItemAt(1);
  auto* bar = dynamic_cast<engine::LoadingBar*>(today->FindDescendantByName("prog9_count_down"));
  ASSERT_TRUE(bar);
  // The online time runs on while the test steps: a second's share of the bar at most.
  EXPECT_NEAR(bar->GetPercent(), data->Kind<BsLoginSendGiftKind>().GetOnlineTime() / 1800 * 100, 100.0 / 1800);
  EXPECT_GT(bar->GetPercent(), 0);
  auto* fetch = dynamic_cast<engine::Button*>(today->FindDescendantByName("btn_fetch"));
  ASSERT_TRUE(fetch);
  EXPECT_FALSE(fetch->IsEnabled()) << "state 0";
  // An earlier day's fetched award says so.
  page.SelectRewardList(page.GetDayGrid()->GetCell(0));
  ASSERT_TRUE(page.GetAwardList()->GetItemAt(1));
  auto* got = dynamic_cast<engine::Text*>(page.GetAwardList()->GetItemAt(1)->FindDescendantByName("lbl_get_state"));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->GetString(), *Language::Get("BackStageActivity", "LoginSendGift", 2));
  // Back to today, which also brings the arrows' flags into question again from page 2.
  page.SelectRewardList(page.GetDayGrid()->GetCell(6));
  EXPECT_TRUE(host->GetNode("img_remind_flag_lef")->IsVisible()) << "day 3 lies on page 1";
  EXPECT_FALSE(host->GetNode("img_remind_flag_rig")->IsVisible());
  page.OnClickMoveLeftHandler();
  EXPECT_EQ(page.GetCurPage(), 1);
  // Day 3's page is now the shown one, so it no longer lies to the left and the arrow needs no
  // flag.
  EXPECT_FALSE(host->GetNode("img_remind_flag_lef")->IsVisible());
  EXPECT_FALSE(host->GetNode("btn_left")->IsVisible());
  // Buying day 3's missed award asks with its price; OK buys with the day as oper_time.
  page.SelectRewardList(page.GetDayGrid()->GetCell(2));
  ASSERT_EQ(page.GetAwardList()->GetCount(), 2);
  auto* row = dynamic_cast<BackStageNatiDayOnlineRender*>(page.GetAwardList()->GetItemAt(2));
  ASSERT_TRUE(row);
  Requests();
  row->OnFetchAward();
  h.Step(2);
  ASSERT_TRUE(row->GetAlert() && row->GetAlert()->IsOpen());
  // The second award costs 50 on each day, so the price shows that row 2 was asked about and not
  // row 1, which costs 30 on day 3.
  EXPECT_EQ(row->GetAlert()->GetLableString(), FormatText(*Language::Get("BackStageActivity", "LoginSendGift", 1), 50));
  EXPECT_TRUE(Requests().empty());
  row->GetAlert()->OnClickOk();
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // Operation 2 buys a missed award, in contrast to the free claim, which sends 1.
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].oper_time(), 3);
  EXPECT_EQ(sent[0].award_index(), 2);
  // Every earlier award fetched and today's not reached: the dot goes.
  days[2] = {4000, {2, 2}};
  Data(Login(7, days));
  h.Step(2);
  // The unreached awards of day 7 remain, but they alone do not light the dot.
  EXPECT_EQ(dot(), 0);
}

TEST_F(NationalPeripheryStatesTest, TheLoginGiftArrowsPageTheDaysARowsButtonBuysAndTodaysCountdownRuns) {
  OpenActs({{ID::LOGIN_SEND_GIFT, 8}});
  Config(ID::LOGIN_SEND_GIFT, 8, LoginCfg(12));
  std::vector<std::pair<std::int64_t, std::vector<int>>> days(7, {4000, {2, 2}});
  days[2] = {4000, {2, 0}};
  days[6] = {100, {0, 0}};
  Data(Login(7, days));
  NatiBackStageLoginSendGiftPage page;
  ViewPtr<PageHost> host = Host(page, kLoginEntry);
  ASSERT_TRUE(page.GetDayGrid());
  ASSERT_EQ(page.GetCurPage(), 2);

  // Today's first award counts down its online time each second.
  auto state_text = [&](int row) {
    BaseRender* r = page.GetAwardList() ? page.GetAwardList()->GetItemAt(row) : nullptr;
    auto* t = r ? dynamic_cast<engine::Text*>(r->FindDescendantByName("lbl_get_state")) : nullptr;
    // Gives a readable text when the list, the row or the label is absent.
    return t ? t->GetString() : "<none>";
  };
  const std::string before = state_text(1);
  h.AdvanceConnected(3);
  // The rest is read right before the comparison so that both sides refer to the same moment. It
  // began at 1800 - 100 = 1700 and must have dropped.
  const std::int64_t rest = data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftAwards(7).front().rest_time;
  EXPECT_LT(rest, 1700);
  EXPECT_EQ(state_text(1), TimeUtil::FormatSecond(static_cast<double>(rest), 3));
  // The change from the earlier text proves that the open row is redrawn by the timer and not just
  // computed right in the model.
  EXPECT_NE(state_text(1), before);

  // The arrows page to the end and back; each hides on its last page.
  ASSERT_TRUE(h.Click("btn_right"));
  EXPECT_EQ(page.GetCurPage(), 3);
  EXPECT_FALSE(host->GetNode("btn_right")->IsVisible());
  // Two presses lead from page 3 over page 2 to page 1.
  ASSERT_TRUE(h.Click("btn_left"));
  ASSERT_TRUE(h.Click("btn_left"));
  EXPECT_EQ(page.GetCurPage(), 1);
  EXPECT_FALSE(host->GetNode("btn_left")->IsVisible());

  // Day 3's missed award: its button asks the price, OK buys it.
  page.SelectRewardList(page.GetDayGrid()->GetCell(2));
  auto* row = dynamic_cast<BackStageNatiDayOnlineRender*>(page.GetAwardList()->GetItemAt(2));
  ASSERT_TRUE(row);
  Requests();
  // Here the row's real button and the alert's real OK are pressed, so the wiring of both is
  // covered and not just their handlers.
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_fetch")));
  h.Step(2);
  ASSERT_TRUE(row->GetAlert() && row->GetAlert()->IsOpen());
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].oper_time(), 3);
  EXPECT_EQ(sent[0].award_index(), 2);
}

TEST_F(NationalPeripheryStatesTest, TheOnlineTimerAsksOncePerAwardReachedAndStopsWhenAllAreReached) {
  OpenActs({{ID::LOGIN_SEND_GIFT, 8}});
  Config(ID::LOGIN_SEND_GIFT, 8, LoginCfg(3));
  // From 1700 seconds the first award is 100 seconds away.
  Data(Login(1, {{1700, {0, 0}}}));
  EXPECT_TRUE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns());
  Requests();
  // After 95 seconds the time is 1795, still short. Ten more make 1805, and the one request falls
  // in between.
  h.AdvanceConnected(95);
  EXPECT_EQ(DataAsks(ID::LOGIN_SEND_GIFT), 0);
  h.AdvanceConnected(10);
  EXPECT_EQ(DataAsks(ID::LOGIN_SEND_GIFT), 1) << "1800 s reached";
  // The answer still reports the award unreached: it asks no more.
  Data(Login(1, {{1805, {0, 0}}}));
  EXPECT_NEAR(data->Kind<BsLoginSendGiftKind>().GetOnlineTime(), 1805, 0.5) << "the reported time";
  // The time runs on to about 1835 with the award still in state 0. Asking on every tick past 1800
  // would show here; the next threshold is 3600.
  h.AdvanceConnected(30);
  EXPECT_EQ(DataAsks(ID::LOGIN_SEND_GIFT), 0);
  // Both reached: the timer stops; a later message with one to reach starts one timer again.
  Data(Login(1, {{3700, {1, 1}}}));
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(1)->awar_info[1].state, 1);
  // Leaves the timer a couple of seconds to tick and find nothing left to reach.
  h.AdvanceConnected(2);
  EXPECT_FALSE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns());
  Data(Login(2, {{3700, {2, 2}}, {10, {0, 0}}}));
  EXPECT_TRUE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns());
  // The same record again while the timer is already running must leave it running.
  Data(Login(2, {{3700, {2, 2}}, {10, {0, 0}}}));
  EXPECT_TRUE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns());
  // A day whose awards are all fetched is itself set to state 2.
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(1)->state, 2);
  // Negative online times leave the model's time as it was.
  h.AdvanceConnected(20);
  Data(Login(2, {{-1, {2, 2}}, {-1, {0, 0}}}));
  // The model falls back to the 10 seconds of the last valid report, not to the 30 it had counted
  // up to, and the -1 is not taken over.
  EXPECT_NEAR(data->Kind<BsLoginSendGiftKind>().GetOnlineTime(), 10, 0.5);
  // A current day beyond the configured days: no record, no timer, no request.
  Entry(OT::DEL_ACT, ID::LOGIN_SEND_GIFT, 8);
  EXPECT_FALSE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns()) << "closing stops it";
  OpenActs({{ID::LOGIN_SEND_GIFT, 8}});
  Config(ID::LOGIN_SEND_GIFT, 8, LoginCfg(3));
  // The current day is 5, but three days are configured and reported. The time is 0 everywhere, so
  // a timer would have awards to wait for if the day existed.
  Data(Login(5, {{0, {2, 0}}, {0, {0, 0}}, {0, {0, 0}}}));
  EXPECT_FALSE(data->Kind<BsLoginSendGiftKind>().LoginSendTimerRuns());
  EXPECT_FALSE(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(5));
  // Day 1 still has an unfetched award, so page 1 is flagged even though the current day has no
  // record.
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftMinMaxRemindPage(), (std::pair<int, int>{1, 1}));
  Requests();
  // The tick is called by hand, as no timer runs, and has to cope with the missing day itself.
  data->Kind<BsLoginSendGiftKind>().UpdateLoginSendOnlineAwarInfo();
  EXPECT_EQ(DataAsks(ID::LOGIN_SEND_GIFT), 0);
}

TEST_F(NationalPeripheryStatesTest, ALaterReportedDayClaimsAndAResultSettlesItsDay) {
  OpenActs({{ID::LOGIN_SEND_GIFT, 8}});
  Config(ID::LOGIN_SEND_GIFT, 8, LoginCfg(6));
  // Today is day 2, yet day 3 is reported too, with its first award in state 1. The award's state
  // decides here, not whether the day has come.
  Data(Login(2, {{4000, {2, 2}}, {2000, {1, 0}}, {0, {1, 0}}}));
  NatiBackStageLoginSendGiftPage page;
  ViewPtr<PageHost> host = Host(page, kLoginEntry);
  page.SelectRewardList(page.GetDayGrid()->GetCell(2));
  auto* row = dynamic_cast<BackStageNatiDayOnlineRender*>(page.GetAwardList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_TRUE(dynamic_cast<engine::Button*>(row->Part("btn_fetch"))->IsEnabled());
  EXPECT_EQ(dynamic_cast<engine::Text*>(row->Part("lbl_get_state"))->GetString(),
            *Language::Get("BackStageActivity", "LoginSendGift", 3));
  Requests();
  row->OnFetchAward();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // Operation 1 is the free claim. It goes out at once, with no confirmation, unlike a purchase.
  EXPECT_EQ(sent[0].oper_type(), 1);
  // A day never reported keeps its button off.
  page.SelectRewardList(page.GetDayGrid()->GetCell(4));
  // Day 5 is configured but lies beyond the three reported days, so there is no state to enable
  // the button.
  row = dynamic_cast<BackStageNatiDayOnlineRender*>(page.GetAwardList()->GetItemAt(1));
  EXPECT_FALSE(dynamic_cast<engine::Button*>(row->Part("btn_fetch"))->IsEnabled());
  // Results: a bad award index changes nothing; the second fetched award settles day 2.
  BsActResult r;
  r.set_act_id(ID::LOGIN_SEND_GIFT);
  r.mutable_login_send_gift()->set_day(2);
  r.mutable_login_send_gift()->set_awar_idx(3);
  r.mutable_login_send_gift()->set_state(2);
  Result(r);
  // Each day has two awards, so index 3 is out of range and must neither settle the day nor touch
  // an award.
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(2)->state, 0);
  // The same result is sent again with valid indexes. Day 2 had states 1 and 0, and it is settled
  // once both have become 2.
  for (int idx : {1, 2}) {
    r.mutable_login_send_gift()->set_awar_idx(idx);
    Result(r);
  }
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(2)->state, 2);
  EXPECT_EQ(data->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(2)->awar_info[0].client_rank, 0);
}

}  // namespace
