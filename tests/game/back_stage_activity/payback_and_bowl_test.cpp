// The payback state sets and pages, and the treasure bowl's state set and page.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_payback_pages.h"
#include "game/back_stage_activity/back_stage_treasure_bowl_page.h"
#include "game/back_stage_activity/kinds/addup_payback_kind.h"
#include "game/back_stage_activity/kinds/customized_gift_kind.h"
#include "game/back_stage_activity/kinds/multi_payback_kind.h"
#include "game/back_stage_activity/kinds/treasure_bowl_kind.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Expected texts are looked up here under the same keys the pages use, so the tests keep passing
// when only the wording changes.
std::string Lang(std::string_view key) { return Language::Text("BackStageActivity", key); }
// For keys that hold several numbered texts. The value() call has no fallback text, so a missing
// entry can't pass for an empty one.
std::string LangAt(std::string_view key, int n) { return Language::Get("BackStageActivity", key, n).value(); }
// A rich text's markup as its segments show it: the colour marks gone.
std::string Plain(const std::string& markup) {
  // Needed wherever a formatted text is compared with what a node shows. For example
  // "{wordcolor;FFFF00;400}" becomes "400". The inner group stops at the first closing brace, so
  // only marks without another mark inside them are unwrapped.
  return std::regex_replace(markup, std::regex(R"(\{wordcolor;[0-9a-fA-F]+;([^}]*)\})"), "$1");
}
// Joins the segments in their order. A null pointer gives "", the same as a text without segments,
// so a check against "" should follow one that has already read real text from the same node.
std::string RichString(const engine::RichText* r) {
  std::string text;
  if (r)
    for (const auto& seg : r->GetElements()) text += seg.text;
  return text;
}

// Adds the hub's page and text lookups to the base fixture. The bowl tests derive from it and use
// the same helpers.
class BackStagePaybackTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // The frames stepped after Open let the hub build and show the tab before its index is read. An
  // ASSERT leaves only this helper, not the calling test, so a caller goes on after a failed open.
  void OpenHub(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
    ASSERT_EQ(Hub()->GetShowIndex(), tab);
  }
  template <class Page>
  Page* PageOf(int tab) {
    // Gives null when the tab holds a page of another type, which is why callers assert the
    // pointer before they use it.
    return dynamic_cast<Page*>(Hub()->GetPage(tab));
  }
  std::string RichOf(std::string_view name) { return RichString(Hub()->GetNode<engine::RichText>(name)); }
  std::string TextOf(std::string_view name) {
    auto* t = Hub()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // The data record for an add-up act carries just the summed money. The share is worked out on
  // the client from that sum and the configured stages.
  static BsActData Money(int act, std::int64_t money) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(7);
    d.mutable_addup_payback()->set_my_money(money);
    return d;
  }
  // The stages run from the highest threshold down, because the first reached one in list order
  // pays. With 3000 the 5000 stage is passed over and the 2000 stage pays 3000 * 0.15 = 450. The
  // end time lies far ahead, so the act doesn't run out during a test.
  static constexpr const char* kStagesHighFirst =
      "{act_name = 'p', end_time = 4102444800, config = {Awards = {"
      "{desc = '五千', rechargeLimitNum = 5000, awardFactor = 0.2},"
      "{desc = '两千', rechargeLimitNum = 2000, awardFactor = 0.15},"
      "{desc = '五百', rechargeLimitNum = 500, awardFactor = 0.075}}}}";
};

// ---- Add-up paybacks ----

TEST(BackStagePaybackCount, TheFirstReachedStageInListOrderPaysItsShareUnrounded) {
  // The same three stages in both orders show that the list order decides. A sum below the last
  // entry's threshold pays 0; otherwise the first entry whose threshold is reached pays. So 3000
  // gives 450 high first, while 6000 low first stops at the 500 stage and gives 600, not 1200.
  const std::vector<BsPaybackStage> high_first{{"", "", 5000, 0.2}, {"", "", 2000, 0.15}, {"", "", 500, 0.1}};
  const std::vector<BsPaybackStage> low_first{{"", "", 500, 0.1}, {"", "", 2000, 0.15}, {"", "", 5000, 0.2}};
  struct Case {
    const std::vector<BsPaybackStage>* stages;
    // No value stands for an act whose data record hasn't come, which must pay 0 like a sum that
    // is too small.
    std::optional<std::int64_t> money;
    double payback;
  };
  const Case cases[] = {
      {&high_first, 3000, 450},  {&high_first, 499, 0},          {&high_first, 500, 50},
      {&high_first, 5000, 1000}, {&high_first, std::nullopt, 0}, {&low_first, 3000, 0},  // below the last stage's 5000
      {&low_first, 6000, 600},
  };
  // On a failure the message shows the money, with -1 for none, and the first stage's threshold:
  // 5000 means the high-first list and 500 the low-first one.
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(BsAddupPaybackKind::PaybackCnt(c.money, *c.stages), c.payback)
        << (c.money ? *c.money : -1) << " over " << c.stages->front().rechargeLimitNum;
  // A missing stage list and an empty one both pay 0, so a caller needn't tell a closed act from
  // one configured without stages.
  EXPECT_EQ(BsAddupPaybackKind::PaybackCnt(3000, std::nullopt), 0);
  EXPECT_EQ(BsAddupPaybackKind::PaybackCnt(3000, std::vector<BsPaybackStage>{}), 0);

  // A threshold of 0 is reached by any sum from 0 up, so this stage isolates the text: 1234 * 0.15
  // has to read "185.1", with neither rounding to a whole number nor trailing zeros.
  const std::vector<BsPaybackStage> one{{"", "", 0, 0.15}};
  EXPECT_EQ(BsAddupPaybackPage::AmountText(BsAddupPaybackKind::PaybackCnt(1234, one)), "185.1");
  // In binary floating point 0.07 * 100 comes out slightly above 7, so the text must drop that
  // remainder and still keep the real half in 7.5.
  const std::pair<double, std::string> shares[] = {{0.15, "15"}, {0.07, "7"}, {0.075, "7.5"}, {0.2, "20"}, {0, "0"}};
  for (const auto& [f, text] : shares) EXPECT_EQ(BsAddupPaybackPage::PercentText(f), text) << f;
}

TEST_F(BackStagePaybackTest, TheSpendPaybackPageShowsItsStagesAsksForDataAndLeadsToTheShop) {
  OpenActs({{ID::ADDUP_SPEND_PAYBACK, 7}});
  Config(ID::ADDUP_SPEND_PAYBACK, 7, kStagesHighFirst);
  // The dot is already on with the configuration alone, before any sum is known.
  EXPECT_TRUE(data->Kind<BsAddupPaybackKind>().IsAddupSpendPaybackNeedRemind());
  // Takes out what was sent while the act opened, so the search below sees only what opening the
  // page sends.
  Requests();
  OpenHub(ID::ADDUP_SPEND_PAYBACK);
  EXPECT_EQ(TextOf("txt_s_stage_title_1"), "五千");
  EXPECT_EQ(TextOf("txt_s_stage_back_per_2"), "15%");
  EXPECT_EQ(TextOf("txt_s_stage_back_per_3"), "7.5%");
  // Opening the hub may send other requests as well, so this looks for one that matches in handle
  // type, act and cmd id instead of expecting an exact count.
  bool asked = false;
  for (const CSBackStageActivityReq& r : Requests())
    asked |= r.handle_type() == OT::ACT_DATA && r.act_id() == ID::ADDUP_SPEND_PAYBACK && r.cmd_id() == 7;
  EXPECT_TRUE(asked) << "every flush asks for the data";

  // 3000 misses the 5000 stage and reaches the 2000 one, so the page must show 3000 * 0.15 = 450.
  Data(Money(ID::ADDUP_SPEND_PAYBACK, 3000));
  EXPECT_EQ(data->Kind<BsAddupPaybackKind>().GetAddupSpendPaybackMoney(), 3000);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAddupSpendPayback), 1);
  EXPECT_EQ(RichOf("rich_my_addup_spend"), FormatText(Lang("SpendGiveMyMoney"), 3000));
  EXPECT_EQ(RichOf("rich_my_s_addup_back_cnt"), FormatText(Lang("AddChargePayback"), "450"));

  // The capture has to exist before the click, since the missing window is logged while the click
  // and the following frames are handled.
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(Hub()->GetNode("btn_yuanbao_spend_addup")));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  // The shop window is not built here: opening it logs that no window has its name.
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Shop) || cap.Contains("no window registered as [Shop]"));
}

TEST_F(BackStagePaybackTest, TheChargePaybackPageLeadsToRechargeAndKeepsTheSumAfterTheActCloses) {
  OpenActs({{ID::ADDUP_CHARGE_PAYBACK, 7}});
  Config(ID::ADDUP_CHARGE_PAYBACK, 7, kStagesHighFirst);
  OpenHub(ID::ADDUP_CHARGE_PAYBACK);
  EXPECT_EQ(TextOf("txt_stage_title_2"), "两千");
  // 2222 falls in the 2000 stage and pays 2222 * 0.15 = 333.3, so the page has to show the
  // fraction.
  Data(Money(ID::ADDUP_CHARGE_PAYBACK, 2222));
  EXPECT_EQ(RichOf("rich_my_addup_back_cnt"), FormatText(Lang("AddChargePayback"), "333.3"));
  auto* page = PageOf<SpringBackStageAddupChargePayPage>(ID::ADDUP_CHARGE_PAYBACK);
  ASSERT_TRUE(page);
  // The page keeps a timer while it is shown and the act is open.
  EXPECT_TRUE(page->IsTimerRunning());
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(Hub()->GetNode("btn_yuanbao_charge_addup")));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm) ||
              cap.Contains("no window registered as [ChargePlatForm]"));

  // Closing drops the stages but not the sum. With no stage left to match, the payback falls to 0
  // although 2222 is still stored, and the dot goes out.
  Entry(OT::DEL_ACT, ID::ADDUP_CHARGE_PAYBACK, 7);
  EXPECT_EQ(data->Kind<BsAddupPaybackKind>().GetAddupRechargePaybackMoney(), 2222);
  EXPECT_EQ(data->Kind<BsAddupPaybackKind>().GetAddupRechargePaybackCnt(), 0) << "the configuration is gone";
  EXPECT_FALSE(data->Kind<BsAddupPaybackKind>().IsAddupChargePaybackNeedRemind());
}

TEST_F(BackStagePaybackTest, TheSpringPaybackReadsZeroBeforeDataAndAfterTheActCloses) {
  OpenActs({{ID::SPRING_ADDUP_CHARGE_PAYBACK, 8}});
  Config(ID::SPRING_ADDUP_CHARGE_PAYBACK, 8, kStagesHighFirst);
  // The stages are there but no sum is, so the count is 0. The dot doesn't wait for the sum.
  EXPECT_EQ(data->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackCnt(), 0);
  EXPECT_TRUE(data->Kind<BsAddupPaybackKind>().IsSpringAddupChargePaybackNeedRemind());
  // 2000 is exactly the second stage's threshold, which counts as reached: 2000 * 0.15 = 300.
  Data(Money(ID::SPRING_ADDUP_CHARGE_PAYBACK, 2000));
  EXPECT_DOUBLE_EQ(data->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackCnt(), 300);
  Entry(OT::DEL_ACT, ID::SPRING_ADDUP_CHARGE_PAYBACK, 8);
  EXPECT_EQ(data->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackCnt(), 0);
  EXPECT_FALSE(data->Kind<BsAddupPaybackKind>().IsSpringAddupChargePaybackNeedRemind());
}

// ---- Multi-stage payback ----

TEST_F(BackStagePaybackTest, MultiStageStagesLeftStateAndClaims) {
  OpenActs({{ID::MULTI_STAGE_PAYBACK, 9}});
  Config(ID::MULTI_STAGE_PAYBACK, 9,
         "{act_name = 'm', act_desc = '多段返还', end_time = 4102444800, config = {Awards = {"
         "{desc = '一', awardFactor = 0.5}, {desc = '二', awardFactor = 0.3}, {desc = '三', awardFactor = 0.2},"
         "{desc = '四', awardFactor = 0.1}}}}");
  // Asserted before it is dereferenced, because the stage list exists only once the act has a
  // configuration.
  ASSERT_TRUE(data->Kind<BsMultiPaybackKind>().GetMultiPaybackData());
  ASSERT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackData()->size(), 4u);
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 3)
      << "3 until the first data record, whatever the stages";
  OpenHub(ID::MULTI_STAGE_PAYBACK);
  auto* page = PageOf<BackStageActMultiStagePayback>(ID::MULTI_STAGE_PAYBACK);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 4);
  // The tip shows the uses left, which are 3 here although the list has four rows, as no data
  // record has come yet.
  EXPECT_EQ(RichOf("rich_multi_payback_tip"), FormatText(LangAt("MultiPayback", 3), 3));
  EXPECT_EQ(RichOf("rich_multi_payback_desc"), "多段返还");

  // One use is spent, so four stages leave 4 - 1 = 3. Stage 1 arrives in state 2 and stage 2 in
  // state 1, while stages 3 and 4 get no state. The entry for stage 9 must be passed over without
  // touching the others.
  BsActData d;
  d.set_act_id(ID::MULTI_STAGE_PAYBACK);
  d.set_cmd_id(9);
  d.mutable_multi_payback()->set_count(1);
  for (const auto& [pos, state, money] : std::vector<std::tuple<int, int, std::int64_t>>{
           {1, 2, 600}, {2, 1, 333}, {9, 1, 1}}) {  // stage 9 does not exist
    BsMultiPaybackStageState* e = d.mutable_multi_payback()->add_info_list();
    e->set_pos(pos);
    e->set_state(state);
    e->set_money(money);
  }
  Data(d);
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 3);
  // Position 1 in the message is index 0 here. This reference is read before the next record or
  // answer is handled; the later checks fetch the list again.
  const std::vector<BsMultiPaybackStage>& stages = *data->Kind<BsMultiPaybackKind>().GetMultiPaybackData();
  // The rank follows the state: 0 for state 2, 2 for state 1, and 1 for a stage without a state.
  // The stages themselves stay in configuration order.
  EXPECT_EQ(stages[0].client_rank, 0);
  EXPECT_EQ(stages[1].client_rank, 2);
  EXPECT_EQ(stages[2].client_rank, 1);
  // Stage 2 alone is in state 1, and one such stage is enough to light the dot.
  EXPECT_TRUE(data->Kind<BsMultiPaybackKind>().IsMultiPaybackNeedRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActMultiPayback), 1);

  // Stage 2's row: money 333 at 0.3 pays 99 (rounded down); its claim sends the stage's idx.
  BaseRender* row = page->GetList()->GetItemAt(2);
  ASSERT_TRUE(row);
  EXPECT_EQ(RichString(dynamic_cast<engine::RichText*>(row->GetChildByName("txt_name_2"))),
            FormatText(LangAt("MultiPayback", 2), 2, 333, 99));
  // Emptied first, so that the single request counted below can only be the claim.
  Requests();
  ASSERT_TRUE(h.Click(row->GetChildByName("btn_get_reward")));
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_FALSE(sent[0].has_oper_type());

  // The answer's idx counts from 1, so idx 2 changes element 1. Moving it from state 1 to state 2
  // takes away the one stage that lit the dot.
  BsActResult r;
  r.set_act_id(ID::MULTI_STAGE_PAYBACK);
  r.set_cmd_id(9);
  r.mutable_idx_state()->set_idx(2);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackData()->at(1).state, 2);
  EXPECT_FALSE(data->Kind<BsMultiPaybackKind>().IsMultiPaybackNeedRemind());
  // Idx 5 lies one past the four stages. State 1 would light the dot if it were stored anywhere,
  // so a dark dot shows that the answer was dropped.
  r.mutable_idx_state()->set_idx(5);
  r.mutable_idx_state()->set_state(1);
  Result(r);  // no such stage
  EXPECT_FALSE(data->Kind<BsMultiPaybackKind>().IsMultiPaybackNeedRemind());

  // Seven uses against four stages would give 4 - 7 = -3, so the count has to stop at 0.
  d.mutable_multi_payback()->set_count(7);
  Data(d);
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 0) << "never below 0";

  // Eight stages, more than the list shows: every fill puts the list back at its first stage.
  std::string awards;
  for (int i = 1; i <= 8; ++i) awards += "{desc = 's" + std::to_string(i) + "', awardFactor = 0.1},";
  // The new configuration replaces the stages while the page stays open. The data record after it
  // refills the list, which then has eight rows.
  Config(ID::MULTI_STAGE_PAYBACK, 9, "{act_name = 'm', end_time = 4102444800, config = {Awards = {" + awards + "}}}");
  Data(d);
  ASSERT_EQ(page->GetList()->GetCount(), 8);
  engine::ListView* view = page->GetList()->GetView();
  ASSERT_TRUE(view);
  // The inner container's y is 0 with the last row at the bottom edge and negative when scrolled
  // up. A view 300 high over 800 of rows has its first row in place at 300 - 800 = -500.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  // Scrolls 100 away from the first stage. As top is below -100, the new position is still under 0
  // and so within the scroll range; the next record must bring it back.
  view->SetInnerContainerPosition({0, top + 100});
  Data(d);
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);

  // A configuration without stages keeps three stages to count from.
  Config(ID::MULTI_STAGE_PAYBACK, 9, "{act_name = 'm', end_time = 4102444800, config = {}}");
  // The list is present but empty, which differs from having no configuration at all.
  EXPECT_TRUE(data->Kind<BsMultiPaybackKind>().GetMultiPaybackData()->empty());
  d.mutable_multi_payback()->clear_info_list();
  // With nothing configured the count starts from 3, so one use leaves 3 - 1 = 2.
  d.mutable_multi_payback()->set_count(1);
  Data(d);
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 2);
}

// ---- Treasure bowl ----

class BackStageBowlTest : public BackStagePaybackTest {
 protected:
  // Three uses, two records kept, and one step for each use. The step is picked by the number of
  // uses already spent: with 1 used it is the second, which needs 500 recharged and costs 200. The
  // key awrads must stay spelled this way, since the steps are read under it.
  void OpenBowl() {
    OpenActs({{ID::JVBAO_PEN, 4}});
    Config(ID::JVBAO_PEN, 4,
           "{act_name = 'b', end_time = 4102444800, config = {maxCount = 3, saveCount = 2, awrads = {"
           "{needRechargeGoldNum = 100, costGoldNum = 50}, {needRechargeGoldNum = 500, costGoldNum = 200},"
           "{needRechargeGoldNum = 1000, costGoldNum = 400}}}}");
  }
  // Records take their cost from their place in the list, 10, 20, 30 and so on, which keeps them
  // distinct. Without names the message has no record entries.
  static BsActData Bowl(std::int64_t charge, int used, const std::vector<std::string>& names = {}) {
    BsActData d;
    d.set_act_id(ID::JVBAO_PEN);
    d.set_cmd_id(4);
    d.mutable_jvbao_pen()->set_charge_money(charge);
    d.mutable_jvbao_pen()->set_used_cnt(used);
    for (std::size_t i = 0; i < names.size(); ++i) {
      BsJvBaoRecord* r = d.mutable_jvbao_pen()->add_record_list();
      r->set_player_name(names[i]);
      r->set_cost_money(10 * static_cast<int>(i + 1));
      r->set_get_money(20);
    }
    return d;
  }
  // Changes only the role's attribute and sends no data record, so tests can tell a reaction to
  // gold from a reaction to new data.
  static void Gold(std::int64_t v) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, v); }
};

TEST_F(BackStageBowlTest, UsesLeftStepAndRecordsFollowTheData) {
  // Before the act has ever opened, the count reads 10, a default that the configured maxCount
  // replaces.
  EXPECT_EQ(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().rest_cnt, 10);
  OpenActs({{ID::JVBAO_PEN, 4}});
  Data(Bowl(100, 0, {"x"}));  // before the configuration: ignored
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().records);
  OpenBowl();
  // The uses come from maxCount, but there is no step until a data record says how many were
  // spent.
  EXPECT_EQ(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().rest_cnt, 3);
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().step);

  // One use spent leaves 3 - 1 = 2 and selects the second step. Records are kept newest first: a,
  // b, c arrive in that order, so c leads, b follows and a is dropped.
  Data(Bowl(600, 1, {"a", "b", "c"}));
  BsTreasureBowlKind::JvBaoPenView v = data->Kind<BsTreasureBowlKind>().GetJvBaoPenData();
  EXPECT_EQ(v.rest_cnt, 2);
  EXPECT_EQ(v.charge_money, 600);
  ASSERT_TRUE(v.step);
  EXPECT_EQ(v.step->costGoldNum, 200);
  ASSERT_TRUE(v.records);
  ASSERT_EQ(v.records->size(), 2u) << "saveCount 2 keeps the message's last two";
  EXPECT_EQ((*v.records)[0].player_name, "c");
  EXPECT_EQ((*v.records)[1].player_name, "b");
  // A further record goes in front of the kept ones instead of replacing them: c, b becomes d, c,
  // and b falls out at the limit of two.
  Data(Bowl(600, 1, {"d"}));
  EXPECT_EQ(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().records->front().player_name, "d");
  EXPECT_EQ(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().records->back().player_name, "c");

  // The recharge of 600 already covers the step's 500, so gold alone decides here. The step costs
  // 200, and 199 is one short.
  Gold(1000);
  EXPECT_TRUE(data->Kind<BsTreasureBowlKind>().IsJvBaoPenNeedRemind());
  Gold(199);
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().IsJvBaoPenNeedRemind());

  // All three uses are spent, so there is no fourth step, and no amount of gold may light the dot
  // again.
  Data(Bowl(5000, 3));
  v = data->Kind<BsTreasureBowlKind>().GetJvBaoPenData();
  EXPECT_EQ(v.rest_cnt, 0);
  EXPECT_FALSE(v.step);
  Gold(100000);
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().IsJvBaoPenNeedRemind());
  Data(Bowl(5000, 99));  // past the steps
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().step);
  // A negative count must not select anything before the first step.
  Data(Bowl(5000, -5));
  EXPECT_FALSE(data->Kind<BsTreasureBowlKind>().GetJvBaoPenData().step);

  // After closing, the count reads 0 and not the 10 seen before the first opening.
  Entry(OT::DEL_ACT, ID::JVBAO_PEN, 4);
  v = data->Kind<BsTreasureBowlKind>().GetJvBaoPenData();
  EXPECT_EQ(v.rest_cnt, 0);
  EXPECT_FALSE(v.records);
  EXPECT_EQ(v.charge_money, 0);
}

TEST_F(BackStageBowlTest, TheRechargeReasonComesBeforeTheGoldReason) {
  // The step needs 500 recharged and costs 200 gold; the cases vary the recharge and the gold
  // around these two limits.
  const BsJvBaoStep step{500, 200};
  const std::vector<BsJvBaoRec> none;
  struct Case {
    int rest;
    std::optional<BsJvBaoStep> step;
    std::int64_t charge, gold;
    bool cost_group;
    std::string reason;
  };
  // The reasons name what is still missing, not the limits: 500 - 100 = 400 of recharge and 200 -
  // 50 = 150 of gold.
  const std::string short_charge = FormatText(LangAt("JvBaoRichContents", 1), 400);
  const std::string short_gold = FormatText(LangAt("JvBaoRichContents", 2), 150);
  const Case cases[] = {
      {2, step, 100, 50, true, short_charge},  // short of both: the recharge only
      {2, step, 500, 50, true, short_gold},
      {2, step, 500, 200, true, ""},
      {2, std::nullopt, 0, 0, true, ""},  // no step: cost 0, need 0, no reason
      {0, step, 0, 0, false, ""},
  };
  // Compute takes the state and the gold as arguments and needs no open page, so the order of the
  // reasons can be checked apart from any drawing.
  for (const Case& c : cases) {
    const BackStageJvBaoPenPage::Shown s = BackStageJvBaoPenPage::Compute({c.rest, c.step, &none, c.charge}, c.gold);
    EXPECT_EQ(s.cost_group, c.cost_group) << c.charge << "/" << c.gold;
    EXPECT_EQ(s.reason, c.reason) << c.charge << "/" << c.gold;
  }
  const BackStageJvBaoPenPage::Shown no_step = BackStageJvBaoPenPage::Compute({2, std::nullopt, &none, 0}, 0);
  EXPECT_EQ(no_step.cost, 0);
  EXPECT_EQ(no_step.need_text, "0");
}

TEST_F(BackStageBowlTest, ThePageFollowsGoldWithoutNewDataAndSendsTheUse) {
  // Sets the gold before the page opens, so the amount the role starts with can't affect the
  // reasons below.
  Gold(0);
  OpenBowl();
  OpenHub(ID::JVBAO_PEN);
  auto* page = PageOf<BackStageJvBaoPenPage>(ID::JVBAO_PEN);
  ASSERT_TRUE(page && page->GetRestBar() && page->GetRecordList());
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 3);
  Data(Bowl(100, 1));
  // One use spent selects the step that needs 500, and 100 is recharged, so 400 is missing. The
  // node shows its segments without colour marks, hence Plain on the expected text.
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(LangAt("JvBaoRichContents", 1), 400)));
  EXPECT_FALSE(Hub()->GetNode("btn_jvbao_earn")->IsVisible());
  // The recharge is now met exactly, so the reason changes to the gold: the cost of 200 with none
  // in hand.
  Data(Bowl(500, 1));
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(LangAt("JvBaoRichContents", 2), 200)));
  EXPECT_EQ(TextOf("txt_jvbao_cost"), "200");
  // Exactly the cost is enough. The page has to redraw on the attribute change itself, clearing
  // the reason and showing the button.
  Gold(200);  // no new data record
  EXPECT_EQ(RichOf("rich_jvbao_reason"), "");
  ASSERT_TRUE(Hub()->GetNode("btn_jvbao_earn")->IsVisible());

  Requests();
  ASSERT_TRUE(h.Click(Hub()->GetNode("btn_jvbao_earn")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].act_id(), ID::JVBAO_PEN);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());

  // With the last use spent the bar reads 0 and the whole cost group is hidden.
  Data(Bowl(5000, 3));
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(Hub()->GetNode("layout_jvbao_cost")->IsVisible());

  Entry(OT::DEL_ACT, ID::JVBAO_PEN, 4);
  // Called directly and not by a click, so the check rests on the method's own handling of a
  // closed act and not on whether the button can still be hit.
  page->OnEarnMoneyClick();
  EXPECT_TRUE(Requests().empty()) << "nothing once the act has closed";
}

TEST_F(BackStageBowlTest, TheRechargeButtonOpensTheRechargeOverTheHubSendingNothing) {
  OpenBowl();
  OpenHub(ID::JVBAO_PEN);
  Data(Bowl(100, 1));
  // Clears what opening the hub and its page sent, so that the empty check after the click speaks
  // for the button alone.
  Requests();
  ASSERT_TRUE(h.Click(Hub()->GetNode("btn_jvbao_charge")));
  h.Step(3);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity)) << "the hub stays";
}

TEST_F(BackStageBowlTest, TheTimeLabelKeepsItsLastTextOnceTheActHasRunOut) {
  OpenBowl();
  OpenHub(ID::JVBAO_PEN);
  // Replaces the configuration while the page is open, moving the end to 3 seconds from now.
  Config(ID::JVBAO_PEN, 4,
         "{act_name = 'b', end_time = " + std::to_string(TimeCtrl::ServerNowSeconds() + 3) +
             ", config = {maxCount = 3, saveCount = 2, awrads = {{needRechargeGoldNum = 100, costGoldNum = 50}}}}");
  // The first advance stays inside the 3 seconds. The second brings the total to 5.7, past the
  // end, and the label must still hold a text.
  h.Advance(1.2);
  EXPECT_FALSE(TextOf("text_jvbao_rest_time").empty());
  h.Advance(4.5);
  EXPECT_FALSE(TextOf("text_jvbao_rest_time").empty());
}

TEST_F(BackStageBowlTest, RecordRowsColourOwnAndOtherNamesAndEscapeThem) {
  const std::string own = GameVoManager::Instance->GetMainRoleVo().name;
  ASSERT_FALSE(own.empty());
  // The main role's own name is recognised by comparison and gets the same colour as the rest of
  // the line; another name gets FFFF00.
  const std::string mine = JvBaoBackStageRecordRender::LineText({own, 50, 80});
  EXPECT_EQ(mine, FormatText(Lang("JvBaoTxt"), "CCCCCC", "CCCCCC", own, "CCCCCC", 50, 80));
  // A player chooses the name, so one that looks like markup must not act as a link. The raw form
  // may not occur in the line's markup, yet the row below has to show it letter for letter.
  const std::string other = JvBaoBackStageRecordRender::LineText({"{openlink;x}", 50, 80});
  EXPECT_NE(other.find("FFFF00"), std::string::npos);
  EXPECT_EQ(other.find("{openlink;x}"), std::string::npos) << "the name goes in as text";

  OpenBowl();
  OpenHub(ID::JVBAO_PEN);
  Data(Bowl(0, 0, {"{openlink;x}"}));
  auto* page = PageOf<BackStageJvBaoPenPage>(ID::JVBAO_PEN);
  ASSERT_EQ(page->GetRecordList()->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetRecordList()), 2) << "records start 2 inside the list";
  const std::string shown = RichString(
      dynamic_cast<engine::RichText*>(page->GetRecordList()->GetItemAt(1)->GetChildByName("rich_jvbao_record")));
  EXPECT_NE(shown.find("{openlink;x}"), std::string::npos) << shown;
}

// ---- Customized gift ----

TEST_F(BackStagePaybackTest, TheCustomizedGiftClosesOnceEveryGiftIsFetchedToItsLimit) {
  const std::string cfg =
      "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
      "{desc_name = 'a', needRechargeGoldNum = 60, limitNum = 1, awardItem = {type = 0, id = 1001, count = 1}},"
      "{desc_name = 'b', needRechargeGoldNum = 120, limitNum = 2, awardItem = {type = 0, id = 1002, count = 1}}}}}";
  // Run before each case, because a case that closes the act would leave the next one without it.
  auto open = [&] {
    OpenActs({{ID::CUSTOMIZED_GIFT, 8}});
    Config(ID::CUSTOMIZED_GIFT, 8, cfg);
  };
  auto data_of = [](const std::vector<std::pair<int, int>>& fetched) {
    BsActData d;
    d.set_act_id(ID::CUSTOMIZED_GIFT);
    d.set_cmd_id(8);
    // Creates the submessage even when no gift follows, so an empty list still arrives as
    // customized gift data.
    d.mutable_customized_gift();
    for (const auto& [pos, n] : fetched) {
      BsCustomizedGiftState* g = d.mutable_customized_gift()->add_gift_info();
      g->set_pos(pos);
      g->set_fetched_cnt(n);
    }
    return d;
  };
  struct Case {
    std::vector<std::pair<int, int>> fetched;  // gift position -> fetched count
    bool closes;
  };
  // The limits are 1 for gift 1 and 2 for gift 2. The act closes only when both are reached, so
  // one fetch of gift 2 isn't enough.
  const Case cases[] = {
      {{{1, 1}, {2, 2}}, true},
      {{{1, 1}, {2, 1}}, false},
      {{{1, 1}}, false},  // gift 2 without a state counts 0
      {{}, false},        // an empty list closes nothing
  };
  for (const Case& c : cases) {
    open();
    Data(data_of(c.fetched));
    EXPECT_EQ(!data->CheckActIsOpen(ID::CUSTOMIZED_GIFT), c.closes) << c.fetched.size();
  }

  // A fetch answer for a gift the server sent no state for starts it unpaid.
  open();
  Data(data_of({}));
  BsActResult r;
  r.set_act_id(ID::CUSTOMIZED_GIFT);
  r.set_cmd_id(8);
  // This answer carries a slot choice for gift 2, which has no state yet. The choice is stored
  // under its slot, so slot 1 reads option 3.
  r.mutable_customized_gift()->set_idx1(2);
  r.mutable_customized_gift()->set_oper_type(1);
  BsSlotChoice* choice = r.mutable_customized_gift()->add_info();
  choice->set_slot(1);
  choice->set_option(3);
  Result(r);
  ASSERT_TRUE(data->Kind<BsCustomizedGiftKind>().GetCustomizedGiftData());
  const BsCustomGiftState& two = data->Kind<BsCustomizedGiftKind>().GetCustomizedGiftData()->at(2);
  EXPECT_EQ(two.can_fetch_cnt, 0);
  EXPECT_EQ(two.extra_info.at(1), 3);
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().IsCustomizedGiftNeedRemind()) << "an unpaid gift lights nothing";
  r.mutable_customized_gift()->set_idx1(9);  // no such gift
  Result(r);
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().GetCustomizedGiftData()->count(9));
  // The other answer type sets the counts. One fetch open for gift 1 lights the dot, and since
  // neither gift has reached its limit the act stays open.
  r.mutable_customized_gift()->set_idx1(1);
  r.mutable_customized_gift()->set_oper_type(2);
  r.mutable_customized_gift()->set_can_fetch_cnt(1);
  r.mutable_customized_gift()->set_fetched_cnt(0);
  Result(r);
  EXPECT_TRUE(data->Kind<BsCustomizedGiftKind>().IsCustomizedGiftNeedRemind());
  EXPECT_TRUE(data->CheckActIsOpen(ID::CUSTOMIZED_GIFT));

  // Without a configuration nothing closes, whatever the states.
  Entry(OT::DEL_ACT, ID::CUSTOMIZED_GIFT, 8);
  // Opened again but given no configuration, so there are no gifts to have fetched, and that must
  // not count as all fetched.
  OpenActs({{ID::CUSTOMIZED_GIFT, 8}});
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().IsCustomizedGiftFetchedAll());
}

}  // namespace
