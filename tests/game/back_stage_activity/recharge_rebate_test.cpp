// The recharge rebate window: the day's recharge in yuan, the rows of the open act or of the
// client table, each row's state against the day's recharge, its rate and the divine-gift flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/recharge_rebate_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/god_gift/god_gift_data.h"
#include "game/role/role_data.h"
#include "support/scoped_named_table.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Each row gives its range twice: rmbRange in yuan for the label and cond in diamonds for the
// comparison, ten to the yuan, so 100 to 499 yuan is 1000 to 4990. The last row leaves out
// rebateRate to exercise the default.
const char* kActCfg =
    "{act_name = 'r', end_time = 4102444800, config = {rebateAwards = {"
    "{rmbRange = {1, 99}, cond = {10, 990}, rebateRate = 0.05},"
    " {rmbRange = {100, 499}, cond = {1000, 4990}, rebateRate = 0.25},"
    " {rmbRange = {500, 99999}, cond = {5000, 999990}}}}}";

// Opens the real window for a chosen recharge of the day and reads its rows back as short state
// strings.
class BackStageRebateTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    // Fixes the exchange rate at 10 diamonds to the yuan, so the expected amounts do not depend on
    // the shipped table.
    rate_.Set(std::make_shared<const nlohmann::json>(10));
  }
  // The day's recharge is set first and an open window is closed, so each call shows a window
  // opened with the new amount. Use the returned pointer and drop the one from an earlier call.
  RechargeRebateView* Open(std::int64_t today) {
    RoleData::Instance->real_charge_gold_today = today;
    ViewManager::Instance->Close(ViewName::RechargeRebateView);
    h.Step(2);
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::RechargeRebateView));
    h.Step(5);
    return h.Window<RechargeRebateView>(ViewName::RechargeRebateView);
  }
  // Looks at direct children only. A text inside the rebate panel has to be read through
  // Panel(row), as rebate_num is.
  static std::string TextOf(const engine::Node& row, std::string_view name) {
    const auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name));
    return t ? t->GetString() : "<none>";
  }
  static bool Shown(const engine::Node& row, std::string_view name) {
    const engine::Node* n = row.GetChildByName(name);
    return n && n->IsVisible();
  }
  // Dereferences without a check, so the row must have a layout_rebate child.
  static const engine::Node& Panel(const engine::Node& row) { return *row.GetChildByName("layout_rebate"); }
  // 'n' not reached, 'c' current, 'p' passed; '?' for a row showing none or more than one.
  static char State(const engine::Node& row) {
    const bool n = Shown(row, "text_1"), p = Shown(row, "text_2"), c = Shown(row, "layout_rebate");
    if (n + p + c != 1) return '?';
    return n ? 'n' : p ? 'p' : 'c';
  }
  // One letter per row from top to bottom: "pcn" means the first is passed, the second current and
  // the third not reached.
  std::string States(RechargeRebateView* v) {
    std::string s;
    for (BaseRender* r : v->GetList()->GetAllItems()) s += State(*r);
    return s;
  }
  ScopedNamedTable rate_{"GameMoneyExchangeRate"};
};

// An upper bound of 99999 or more reads as open-ended, which is why 150000 gives the same label,
// while 499 prints both ends. A missing rate counts as 1, the full amount.
TEST(BackStageRebateRules, RangeLabelsAndTheMissingRate) {
  EXPECT_EQ(RechargeRebateCell::RangeLabel({{"rmbRange", {500, 99999}}}), "500元以上");
  EXPECT_EQ(RechargeRebateCell::RangeLabel({{"rmbRange", {500, 150000}}}), "500元以上");
  EXPECT_EQ(RechargeRebateCell::RangeLabel({{"rmbRange", {100, 499}}}), "100-499元");
  EXPECT_DOUBLE_EQ(RechargeRebateCell::Rate({{"rebateRate", 0.1}}), 0.1);
  EXPECT_DOUBLE_EQ(RechargeRebateCell::Rate(nlohmann::json::object()), 1);
}

TEST_F(BackStageRebateTest, RowsOfTheOpenActFollowTheDaysRechargeWithTheirRatesAndRebates) {
  OpenActs({{ID::RECHARGE_REBATE, 5}});
  Config(ID::RECHARGE_REBATE, 5, kActCfg);
  RechargeRebateView* v = Open(1234);
  ASSERT_TRUE(v && v->GetList());
  auto* top = v->GetNode<engine::Text>("today_charge_num");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetString(), "123元");
  ASSERT_EQ(v->GetList()->GetCount(), 3);
  // 1234 lies above the first row's 990, inside 1000 to 4990 and below 5000.
  EXPECT_EQ(States(v), "pcn");
  BaseRender* passed = v->GetList()->GetItemAt(1);
  BaseRender* current = v->GetList()->GetItemAt(2);
  BaseRender* ahead = v->GetList()->GetItemAt(3);
  EXPECT_TRUE(Shown(*passed, "img_state"));
  EXPECT_TRUE(Shown(*current, "img_state"));
  EXPECT_FALSE(Shown(*ahead, "img_state"));
  // The rebate is 1234 * 0.25 = 308.5, counted in diamonds and not in yuan.
  EXPECT_EQ(TextOf(Panel(*current), "rebate_num"), "308.5") << "a quarter, not rounded";
  EXPECT_EQ(TextOf(*ahead, "text_1"), "还差376元") << "(5000 - 1234) / 10 rounded down";
  EXPECT_EQ(TextOf(*current, "charge_rmb_text"), "100-499元");
  EXPECT_EQ(TextOf(*ahead, "charge_rmb_text"), "500元以上");
  auto* cell = dynamic_cast<RechargeRebateCell*>(current);
  ASSERT_TRUE(cell);
  // The bar shows the rate as a whole percentage: 0.25 becomes 25.
  EXPECT_EQ(cell->GetRateBar()->GetNumber(), 25);
  EXPECT_EQ(dynamic_cast<RechargeRebateCell*>(ahead)->GetRateBar()->GetNumber(), 100) << "no rate counts as 1";
  const engine::Node* percent = current->GetChildByName("img_percent");
  ASSERT_TRUE(percent);
  // The percent sign is placed after the measured width of the number, so it moves along when the
  // rate has more digits.
  EXPECT_DOUBLE_EQ(percent->GetPosition().x, RechargeRebateCell::kNumX + cell->GetRateBar()->GetContentSize().width +
                                                 RechargeRebateCell::kPercentGap);

  // A recharge on either bound makes the row current; none leaves every row ahead with its yuan.
  for (std::int64_t bound : {1000, 4990}) {
    v = Open(bound);
    EXPECT_EQ(States(v), "pcn") << bound;
  }
  // With nothing recharged the first row still lacks 10 / 10 = 1 yuan and the third 5000 / 10 =
  // 500.
  v = Open(0);
  EXPECT_EQ(States(v), "nnn");
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(1), "text_1"), "还差1元");
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(3), "text_1"), "还差500元");
  EXPECT_EQ(v->GetNode<engine::Text>("today_charge_num")->GetString(), "0元");
}

TEST_F(BackStageRebateTest, WithoutTheActOrItsConfigurationTheTableRowsShowAndEveryOpeningSetsTheGiftFlag) {
  ASSERT_TRUE(GodGiftData::Instance);
  // The flag is cleared before opening, so finding it true afterwards proves that this opening set
  // it.
  GodGiftData::Instance->can_update_state = false;
  RechargeRebateView* v = Open(12340);
  ASSERT_TRUE(v && v->GetList());
  EXPECT_TRUE(GodGiftData::Instance->can_update_state);
  ASSERT_EQ(v->GetList()->GetCount(), 3) << "the shipped table";
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(1), "charge_rmb_text"), "1-99元");
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(3), "charge_rmb_text"), "500元以上");

  // Open but not configured yet: still the table.
  OpenActs({{ID::RECHARGE_REBATE, 5}});
  GodGiftData::Instance->can_update_state = false;
  v = Open(12340);
  EXPECT_TRUE(GodGiftData::Instance->can_update_state);
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(1), "charge_rmb_text"), "1-99元");
  Config(ID::RECHARGE_REBATE, 5, kActCfg);
  v = Open(12340);
  // 12340 is past 990 and 4990 and falls in 5000 to 999990. The table rows give "pcn" for the same
  // amount, so the state string tells which source is in use.
  EXPECT_EQ(States(v), "ppc") << "the act's rows";
  // Closed again: the table, though the act's configuration is still held.
  Entry(OT::DEL_ACT, ID::RECHARGE_REBATE, 5);
  v = Open(12340);
  EXPECT_EQ(TextOf(*v->GetList()->GetItemAt(2), "charge_rmb_text"), "100-499元");
  EXPECT_EQ(States(v), "pcn") << "12340 diamonds is 123.4 yuan against the table's bounds";
}

}  // namespace
