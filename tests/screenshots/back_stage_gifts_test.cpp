// The hub's add-up login, lucky buy, customized gift, paid packs and pick-cell board with pushed
// data, the two choice windows opened directly, the worship tree with its award panel and the
// recharge rebate window.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"
#include "game/back_stage_activity/back_stage_worship_tree.h"
#include "game/role/role_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

std::string Cfg(const std::string& config) {
  return "{act_name = '活动', act_desc = '活动说明##第二行', " + RunningActEnd() + ", config = {" + config + "}}";
}
// A plain literal with no end time in it, so it can be a global constant; text that goes through
// Cfg needs the clock and is built inside functions.
const std::string kAwards = "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}";
std::string Option(int id, int money) {
  return "{type = 0, id = " + std::to_string(id) + ", count = 1, money = " + std::to_string(money) + "}";
}
// Read when a test opens the act, after the clock is known.
std::string GiftCfg() {
  // One fixed award and two groups to choose from, with three and two options. The groups differ
  // in length so that the choice window gets uneven rows.
  return Cfg("itemList = {{desc_name = '自选礼包', limitNum = 2, needRechargeGoldNum = 60, awardItem = " +
             Option(1001, 20) + ", otherItemList = {{" + Option(1002, 10) + ", " + Option(1003, 30) + ", " +
             Option(1001, 5) + "}, {" + Option(1002, 7) + ", " + Option(1003, 8) + "}}}}");
}

// Data and Open are made public here because OpenPickCell is a free function and calls them on the
// fixture from outside.
class BackStageGiftsShotTest : public BackStageActShotTest {
 public:
  using BackStageActShotTest::Data;
  using BackStageActShotTest::Open;

 protected:
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::BackStageActivity, act, name);
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
};

TEST_F(BackStageGiftsShotTest, TheAddupLogin) {
  Open(ID::ADDUP_LOGIN, Cfg("Awards = {{cond = 1, awards = " + kAwards + "}, {cond = 3, awards = " + kAwards +
                            "}, {cond = 7, awards = " + kAwards + "}}"));
  BsActData d;
  d.mutable_addup_login()->set_login_day(3);
  // Login day 3 reaches the conditions 1 and 3 but not 7, matching the states 2, 1 and 0. pos
  // counts the rows 1 to 3 and is not the cond value. The braced list compiles because its
  // elements are all std::pair<int, int>.
  for (const auto& [pos, state] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}}) {
    BsPosState* s = d.mutable_addup_login()->add_state_t();
    s->set_pos(pos);
    s->set_state(state);
  }
  Data(d, ID::ADDUP_LOGIN);
  Shoot(ID::ADDUP_LOGIN, "back_stage_addup_login");
}

TEST_F(BackStageGiftsShotTest, TheLuckyBuy) {
  Open(ID::LUCKY_BUY, Cfg("buyCost = {10, 20}, AwardTime = 86399, dailySpecialItems = " + kAwards +
                          ", dailyItems = {{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1},"
                          " {type = 0, id = 1003, count = 1}}}"));
  BsActData d;
  // Day 1 is the single list that dailyItems configures; another day needs another list.
  d.mutable_lucky_buy()->set_act_opened_day(1);
  d.mutable_lucky_buy()->set_all_buy_cnt(120);
  d.mutable_lucky_buy()->set_my_buy_cnt(3);
  Data(d, ID::LUCKY_BUY);
  Shoot(ID::LUCKY_BUY, "back_stage_lucky_buy");
}

TEST_F(BackStageGiftsShotTest, TheCustomizedGiftAndItsChoiceWindow) {
  Open(ID::CUSTOMIZED_GIFT, GiftCfg());
  BsActData d;
  BsCustomizedGiftState* g = d.mutable_customized_gift()->add_gift_info();
  g->set_pos(1);
  g->set_can_fetch_cnt(1);
  Data(d, ID::CUSTOMIZED_GIFT);
  Shoot(ID::CUSTOMIZED_GIFT, "back_stage_customized_gift");
  auto* win = h.Window<CustomizedGiftOperateView>(ViewName::CustomizedGiftOperView);
  ASSERT_TRUE(win);
  const BackStageActivityData* data = BackStageActivityCtrl::Instance->GetData();
  // front() on an empty container is undefined, so this relies on GiftCfg having supplied its one
  // gift. Rows takes the data and not a page, which is why the hub can be closed by now.
  win->SetCurData(BackStageCustomizedGiftPage::Rows(*data).front());
  ExpectWindowScreenshot(ViewName::CustomizedGiftOperView, std::nullopt, "back_stage_customized_gift_choice");
}

TEST_F(BackStageGiftsShotTest, ThePaidPacks) {
  // Money, Gold and Rewards run in parallel: the first pack pairs 6 with 60, the third 98 with
  // 980. The two goods acts get no Data call and are drawn from the config.
  const std::string packs =
      Cfg("Money = {6, 30, 98}, Gold = {60, 300, 980}, Rewards = {" + kAwards + ", " + kAwards + ", " + kAwards + "}");
  Open(ID::TIME_LIMIT_GOODS, packs);
  Shoot(ID::TIME_LIMIT_GOODS, "back_stage_limit_goods");
  Open(ID::TIME_LIMIT_GOODS_2, packs);
  Shoot(ID::TIME_LIMIT_GOODS_2, "back_stage_limit_goods_two");
  Open(ID::TIME_LIMIT_ONCE_CHARGE, Cfg("Awards = {{desc = '首档', Money = 6, Rewards = " + kAwards +
                                       "}, {desc = '二档', Money = 30, Rewards = " + kAwards + "}}"));
  BsActData d;
  // A state is pushed for tier 2 alone, so tier 1 is drawn without an entry.
  BsPosState* s = d.mutable_once_charge()->add_state_t();
  s->set_pos(2);
  s->set_state(1);
  Data(d, ID::TIME_LIMIT_ONCE_CHARGE);
  Shoot(ID::TIME_LIMIT_ONCE_CHARGE, "back_stage_once_charge");
}

// Declared early because both pick-cell tests call it before its body, which stands at the end of
// the namespace.
void OpenPickCell(BackStageGiftsShotTest& t, bool pending);

TEST_F(BackStageGiftsShotTest, ThePickCellSuperAwardChoice) {
  OpenPickCell(*this, true);
  ExpectWindowScreenshot(ViewName::SelectGoldenAntitheticGiftView, std::nullopt, "back_stage_golden_choice");
}

TEST_F(BackStageGiftsShotTest, ThePickCellBoard) {
  OpenPickCell(*this, false);
  Shoot(ID::GOLDEN_ANTITHETIC, "back_stage_golden_board");
}

TEST_F(BackStageGiftsShotTest, TheWorshipTreeAndItsAwardPanel) {
  std::string hanging;
  for (int i = 1; i <= 10; ++i) hanging += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = 1},";
  // Three empty lists come first so that the ten hanging items land in the fourth itemList entry;
  // taking one away would shift them to another entry.
  Open(ID::WORSHIP_TREE, Cfg("consume = {{{type = 0, id = 0, count = 100}}, {{type = 0, id = 0, count = 900}}},"
                             " gold = {10, 30, 60}, itemList = {{}, {}, {}, {" +
                             hanging + "}}"));
  BsActData d;
  BsWorshipTreeData* t = d.mutable_worship_tree_info();
  t->set_rest_time(3600);
  // Leaves out 4, so nine of the ten hanging items are listed and one is not.
  for (int i = 1; i <= 10; ++i)
    if (i != 4) t->add_shake_show(i);
  t->set_my_worship_cnt(12);
  t->set_my_shake_cnt(1);
  t->set_free_worship_cnt(1);
  for (int i = 0; i < 6; ++i) {
    BsWorshipTreeRow* r = t->add_record_list();
    r->set_player_name("神树玩家" + std::to_string(i));
    r->set_item_id(1001 + i % 3);
    r->set_num(i + 1);
    r->set_is_special(i == 2 ? 1 : 0);
  }
  Data(d, ID::WORSHIP_TREE);
  ExpectWindowScreenshot(ViewName::BackStageWorshipTree, std::nullopt, "back_stage_worship_tree");
  SCIssueBackStageActivity res;
  res.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
  res.mutable_act_op_result_list()->set_act_id(ID::WORSHIP_TREE);
  for (int i = 0; i < 6; ++i) {
    BsWorshipTreeRow* a = res.mutable_act_op_result_list()->mutable_worship_tree()->add_worship_get_awards();
    a->set_item_id(1001 + i % 3);
    a->set_num(i + 1);
    a->set_is_special(i == 0 ? 1 : 0);
  }
  // The awards have to arrive before OpenGetAwardsShow is called, since they are what the panel is
  // to show.
  Push(res);
  auto* win = h.Window<BackStageWorshipTreeView>(ViewName::BackStageWorshipTree);
  ASSERT_TRUE(win);
  win->OpenGetAwardsShow();
  ExpectWindowScreenshot(ViewName::BackStageWorshipTree, std::nullopt, "back_stage_worship_tree_awards");
}

TEST_F(BackStageGiftsShotTest, TheRechargeRebate) {
  // This window takes no act: the amount goes straight into the RoleData singleton before the
  // window is drawn.
  RoleData::Instance->real_charge_gold_today = 12340;
  ExpectWindowScreenshot(ViewName::RechargeRebateView, std::nullopt, "back_stage_recharge_rebate");
}

// Sets up the 36-cell board for both tests; pending alone decides whether the one super choice
// gets state 1 or 0. It does not open a window itself, so the callers pick which one to shoot.
void OpenPickCell(BackStageGiftsShotTest& t, bool pending) {
  std::string cells;
  for (int k = 1; k <= 36; ++k) cells += "{lib = 1, needEffect = 1},";
  t.Open(ID::GOLDEN_ANTITHETIC,
         Cfg("itemList = {" + cells + "}, normalItemList = {" + kAwards +
             "}, superItemList = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, "
             "count = 1}, {type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 9}},"
             " everyChoiceCost = 10, costAddStart = 3, everyChoiceAdd = 5, totalRefreshCost = 50,"
             " superRelation = {{result = {2, 4}}}, superAwardCost = 88"));
  BsActData d;
  BsGoldenAntitheticData* g = d.mutable_golden_antithetic();
  g->set_timenum(4);
  for (int k = 1; k <= 36; ++k) {
    BsGoldenAward* a = g->add_awardarr();
    a->set_pos(k);
    // k % 2 alternates the index between 2 and 1, within the two awards of kAwards, which is the
    // one list in normalItemList. State 1 falls on the multiples of 5, from 5 to 35, so on 7 cells
    // of 36.
    a->set_index(1 + k % 2);
    a->set_state(k % 5 == 0 ? 1 : 0);
  }
  BsGoldenSuperState* st = g->add_superstatearr();
  st->set_pos(1);
  st->set_state(pending ? 1 : 0);
  for (int k = 1; k <= 4; ++k) {
    BsGoldenSuperAward* a = g->add_superawardarr();
    a->set_pos(k);
    a->set_index(k);
  }
  t.Data(d, ID::GOLDEN_ANTITHETIC);
}

}  // namespace
