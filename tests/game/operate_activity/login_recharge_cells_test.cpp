// The login-day tier, the online-time stage and the continuous recharge day rows: what a row
// shows of its state and what its button sends.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/res_path.h"
#include "game/operate_activity/kinds/addup_login_kind.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/kinds/login_send_gift_kind.h"
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Fixture shared by these tests. It hosts real cells on the UI root so that lookups, visibility
// and button clicks run against built nodes, and it supplies small builders for the records the
// cells draw. Requests sent by a button or handler are read back through Handles(), which keeps
// growing within a test.
class LoginRechargeCellTest : public OperateActTest {
 protected:
  // Hosted cells are detached before the base teardown runs, because the UI root is reached
  // through a static accessor and the cells would otherwise still hang there as children.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    OperateActTest::TearDown();
  }
  // Puts a cell on screen and builds it, so the caller may look up its child nodes and feed it
  // data right away. The reference kept in hosted_ lets TearDown detach the cell even when an
  // ASSERT leaves the test early.
  template <class Cell>
  engine::RefPtr<Cell> Place(engine::RefPtr<Cell> cell) {
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  // Gives n awards with distinct consecutive ids, so order and identity can be checked: Items(3)
  // holds 1001, 1002 and 1003. Zero gives an empty list.
  static std::vector<ItemDataWrapper> Items(int n) {
    std::vector<ItemDataWrapper> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].item_id = 1001 + i;
    return out;
  }
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = dynamic_cast<const engine::Text*>(row.FindDescendantByName(name));
    return t ? t->GetString() : "<none>";
  }
  // Only price, day and state vary between the cases; the online need stays at 60 and the stage
  // index at 1.
  static LoginSendGiftStage Stage(std::int64_t cost, int day, int state) {
    LoginSendGiftStage s;
    s.online = 60;
    s.cost_money = cost;
    s.idx = 1;
    s.day = day;
    s.state = state;
    return s;
  }
  // The target is fixed at 100, so the remaining need can be read off as 100 minus money. An empty
  // money means nothing was counted, which is not the same as a counted zero.
  static ContiChargeDay Day(int idx, std::optional<std::int64_t> money, int state) {
    ContiChargeDay d;
    d.idx = idx;
    d.need_num = 100;
    d.money = money;
    d.state = state;
    return d;
  }
  // A key without an entry becomes an empty string here instead of failing.
  static std::string Txt(std::string_view key, int n) { return Language::Get("OperateActivity", key, n).value_or(""); }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(LoginRechargeCellTest, ALoginDayTierShowsFiveAwardsItsNeedInColourAndClaims) {
  OperateActData d;
  d.set_act_id(ID::ADDUP_LOGIN);
  d.mutable_addup_login()->set_login_day(3);
  data->Kind<OpAddupLoginKind>().InitAddupLoginData(d);
  auto row = Place(engine::MakeRef<OperateActAddupLoginRender>());
  // The tier's index is 2, its need is 3 days and its state is 1. The need equals the 3 login days
  // loaded above, which is the boundary case for the colour, and the index should come back as the
  // award index of the claim.
  row->SetData(AddupLoginTier{2, 3, 1, Items(7)});
  int shown = 0;
  // Counts visible cells rather than existing ones: seven awards go in and five may show.
  for (const auto& c : row->GetCells()) shown += c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  const auto* need = dynamic_cast<engine::Text*>(row->FindDescendantByName("txt_need"));
  ASSERT_TRUE(need);
  EXPECT_EQ(need->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}))
      << "a need equal to the login days is met";
  auto* btn = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_claim"));
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsEnabled());
  ASSERT_TRUE(h.Click(btn));
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::ADDUP_LOGIN);
  EXPECT_EQ(Handles()[0].award_index(), 2);
  EXPECT_EQ(Handles()[0].oper_type(), 1);

  // Reuses the same row, so the need and btn pointers taken earlier must still be the live nodes:
  // SetData has to update them in place. A need of 4 against 3 login days turns red, and state 2
  // disables the button and changes its title.
  row->SetData(AddupLoginTier{2, 4, 2, Items(1)});
  EXPECT_EQ(need->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  EXPECT_FALSE(btn->IsEnabled());
  EXPECT_EQ(btn->GetTitleText(), Txt("FetchStateTexts", 2));
}

TEST_F(LoginRechargeCellTest, AMissedStageAsksItsPriceFirstAndACurrentOneSendsAtOnce) {
  Schedule(ID::LOGIN_SEND_GIFT,
           {{"openday", {1, 30}},
            {"Rewards",
             {{{{"online", 60}, {"goldGetConsumes", {{{"count", 30}}}}, {"awards", {{{"id", 1001}, {"count", 1}}}}}},
              {{{"online", 60}, {"awards", {{{"id", 1001}, {"count", 1}}}}}}}},
            {"showReward", {{{"id", 1001}}}}});
  Load(ID::LOGIN_SEND_GIFT);
  OperateActData d;
  d.set_act_id(ID::LOGIN_SEND_GIFT);
  d.mutable_login_send_gift()->set_cur_day(2);
  PushData(d);
  // The three stages below rest on this day: day 1 is past, day 2 is current and day 3 is still to
  // come. Stopping here keeps a failed load from showing up as wrong cell behaviour.
  ASSERT_EQ(data->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay(), 2);

  auto past = Place(engine::MakeRef<NatiDayOnlineAwardRender>());
  past->SetData(Stage(30, 1, 0));
  // Taken before the claim: handing the shared confirmation out clears its action.
  Alert* alert = data->GetAlertWnd();
  ASSERT_TRUE(alert);
  past->OnClaim();
  EXPECT_TRUE(Handles().empty()) << "a paid claim waits for the confirmation";
  // The price of the stage, 30, has to appear in the question put to the player.
  EXPECT_NE(alert->GetLableString().find("30"), std::string::npos) << alert->GetLableString();
  alert->OnClickOk();
  h.Step(2);
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].oper_type(), 2);
  EXPECT_EQ(Handles()[0].oper_time(), 1);

  auto now = Place(engine::MakeRef<NatiDayOnlineAwardRender>());
  // A free stage of the current day sends its request straight away with operation 1, where the
  // confirmed past stage used 2. It is the second entry because the earlier request is still in
  // the list.
  now->SetData(Stage(0, 2, 1));
  now->OnClaim();
  ASSERT_EQ(Handles().size(), 2u);
  EXPECT_EQ(Handles()[1].oper_type(), 1);

  auto later = Place(engine::MakeRef<NatiDayOnlineAwardRender>());
  later->SetData(Stage(0, 3, 0));
  EXPECT_EQ(Text(*later, "txt_state"), Txt("LoginSendGift", 3));
  const auto* bar = dynamic_cast<engine::LoadingBar*>(later->FindDescendantByName("prog_online"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetPercent(), 100);
  EXPECT_EQ(NatiDayOnlineAwardRender::BarPercent(30, 0), 100) << "no online need: a full bar";
  // 30 of 60 is half, so 50. The zero need above has no such ratio and is defined as full.
  EXPECT_EQ(NatiDayOnlineAwardRender::BarPercent(30, 60), 50);
}

// With the record at day 2, row 3 is the one being worked on. It needs 100 - 40 = 60; every other
// case changes one condition or the row itself and must give no need at all, rather than zero.
TEST_F(LoginRechargeCellTest, AContinuousRechargeDayNeedsOnlyOnItsCurrentDay) {
  ContiChargeState rec;
  rec.day = 2;
  rec.total_day = 5;
  struct Case {
    ContiChargeDay row;
    std::optional<std::int64_t> need;
  };
  const Case cases[] = {
      {Day(3, 40, 0), 60},
      {Day(3, std::nullopt, 0), std::nullopt},  // no money counted
      {Day(4, 40, 0), std::nullopt},            // not the current day
      {Day(3, 40, 1), std::nullopt},            // claimable
      {Day(2, 100, 0), std::nullopt},           // met
  };
  for (const Case& c : cases) EXPECT_EQ(ContiAddupChargeItem::NeedOf(&rec, c.row), c.need) << "day " << c.row.idx;
  // One award cell, 80 wide, is centred in the list width; three cells start at the left edge.
  EXPECT_EQ(ContiAddupChargeItem::StripX(1), (ContiAddupChargeItem::kListW - 80) / 2);
  EXPECT_EQ(ContiAddupChargeItem::StripX(3), 0);

  auto row = Place(engine::MakeRef<ContiAddupChargeItem>());
  row->SetData(Day(2, 100, 1));
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_claim")));
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::CONTINUOUS_ADDUP_CHARGE);
  EXPECT_EQ(Handles()[0].award_index(), 2);
  EXPECT_EQ(Handles()[0].oper_type(), 1);
}

// A plan day lists every award of the day, 5 apart: grid cells in the later variants, plain
// award cells in the first.
TEST_F(LoginRechargeCellTest, APlanDayListsAllItsAwards) {
  for (int variant : {1, 2, 3}) {
    auto row = Place(engine::MakeRef<NewContiAddupChargeItem>(variant));
    row->SetData(NewContiChargeDay{1, 1, 0, Items(6), std::nullopt});
    ListView* list = row->GetList();
    ASSERT_TRUE(list) << variant;
    EXPECT_EQ(list->GetCount(), 6) << "variant " << variant << ": no award of the day is dropped";
    ASSERT_TRUE(list->GetView());
    EXPECT_EQ(list->GetView()->GetItemsMargin(), 5);
    // The list counts its items from 1 while the award vector counts from 0, hence the i - 1 in
    // the lookup: item 1 carries id 1001.
    for (int i = 1; i <= 6; ++i) {
      auto* cell = dynamic_cast<BaseCell*>(list->GetItemAt(i));
      ASSERT_TRUE(cell && cell->GetItem()) << variant << " cell " << i;
      EXPECT_EQ(cell->GetItem()->item_id, Items(6)[static_cast<std::size_t>(i - 1)].item_id);
      EXPECT_STREQ(cell->Kind(), variant == 1 ? "OperateGiveGiftAwarRender" : "GridCell") << variant;
    }
    // The list pointer from the first SetData is used again, so the row must refill the same list.
    // Appending would give 8 here instead of 2.
    row->SetData(NewContiChargeDay{2, 1, 0, Items(2), std::nullopt});
    EXPECT_EQ(list->GetCount(), 2) << variant << ": the next day's awards replace them";
  }
}

TEST_F(LoginRechargeCellTest, APlanDayClaimsItsDayWithThePlanAsOperationAndShowsGridCells) {
  for (int variant : {2, 3}) {
    auto row = Place(engine::MakeRef<NewContiAddupChargeItem>(variant));
    // The record reads day 4, plan 2, state 1. Day and plan differ so that swapping them in the
    // request would be noticed.
    row->SetData(NewContiChargeDay{4, 2, 1, Items(2), std::nullopt});
    auto* award = row->GetList() ? row->GetList()->GetItemAt(1) : nullptr;
    EXPECT_TRUE(dynamic_cast<GridCell*>(award)) << "variant " << variant << ": award cells show a selection frame";
    // Requests pile up across the loop, so each variant is measured against the count before its
    // own click.
    const std::size_t before = Handles().size();
    ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_claim")));
    ASSERT_EQ(Handles().size(), before + 1);
    const CSOperateActivityReq r = Handles().back();
    EXPECT_EQ(r.act_id(), variant == 2 ? ID::CONTINUOUS_ADDUP_CHARGE_NEW2 : ID::CONTINUOUS_ADDUP_CHARGE_NEW3);
    EXPECT_EQ(r.cmd_id(), 0);
    EXPECT_EQ(r.award_index(), 4) << "the day";
    EXPECT_EQ(r.oper_type(), 2) << "the plan";
  }
}

// Drawn over the kept record: the day's money, the plan's target and the open-server day.
TEST_F(LoginRechargeCellTest, APlanDayRowDrawsTheNeedAndWaitLinesOfTheKeptRecord) {
  // Five day entries with one award each, which is what gives the plan its five rows.
  nlohmann::json per_day = nlohmann::json::array();
  for (int i = 0; i < 5; ++i) per_day.push_back({{{"type", 0}, {"id", 1001}, {"count", 1}, {"bind", 1}}});
  Schedule(ID::CONTINUOUS_ADDUP_CHARGE_NEW,
           {{"openday", {1, 30}}, {"Rewards", {{{"Gold", 600}, {"Awards", per_day}}}}});
  Load(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  OperateActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  d.mutable_new_conti_charge()->set_money(100);
  auto* p = d.mutable_new_conti_charge()->add_info_list();
  p->set_day(0);
  for (int i = 0; i < 5; ++i) p->add_state_t(0);
  PushData(d);
  const NewContiChargePlan* plan = data->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(1, 1);
  ASSERT_TRUE(plan && plan->awar_info.size() == 5u);

  // The open-server day is set before SetData, since the row works out its lines when it receives
  // the data.
  day = 13;
  auto first = Place(engine::MakeRef<NewContiAddupChargeItem>(1));
  first->SetData(plan->awar_info[0]);
  auto third = Place(engine::MakeRef<NewContiAddupChargeItem>(1));
  third->SetData(plan->awar_info[2]);
  // A missing node and a hidden one both count as not shown.
  const auto shown = [](const engine::Node& row, const char* name) {
    const engine::Node* n = row.FindDescendantByName(name);
    return n && n->IsVisible();
  };
  // Target 600 less the 100 already paid leaves 500. Day 1 is current, so row 3 waits 3 - 1 = 2
  // days and shows no need.
  EXPECT_EQ(Text(*first, "txt_need"), "今日还需充值500元宝");
  EXPECT_FALSE(shown(*first, "txt_wait"));
  EXPECT_EQ(Text(*third, "txt_wait"), "还差2天");
  EXPECT_FALSE(shown(*third, "txt_need"));

  // From the fourteenth open-server day the first variant counts every day up to the row.
  day = 14;
  // The data is set again so that the row redraws under the new day. Three days at 600 make 1800,
  // less the 100 paid gives 1700, and the need line takes the place of the wait line.
  third->SetData(plan->awar_info[2]);
  EXPECT_EQ(Text(*third, "txt_need"), "今日还需充值1700元宝");
  EXPECT_TRUE(shown(*third, "txt_need"));
  EXPECT_FALSE(shown(*third, "txt_wait"));
}

TEST_F(LoginRechargeCellTest, APlanDayNeedsOrWaitsByItsRule) {
  // Builds a plan whose rows are numbered from 1 and carry no reached count; the row under test is
  // passed separately.
  auto plan = [](std::int64_t gold, int day, int rows) {
    NewContiChargePlan p;
    p.gold = gold;
    p.day = day;
    for (int i = 1; i <= rows; ++i) p.awar_info.push_back(NewContiChargeDay{i, 1, 0, {}, std::nullopt});
    return p;
  };
  auto row = [](int idx, int state = 0, int reached = 0) { return NewContiChargeDay{idx, 1, state, {}, reached}; };
  using L = NewContiAddupChargeItem;
  // Before day 14: plan day 0, G 600, M 100.
  EXPECT_EQ(L::LinesOf(1, row(1), plan(600, 0, 5), 100, 13).need, 500);
  // 100 is below the target of 600, so the current day is the one after plan day 0, that is day 1,
  // and row 3 is two days off.
  EXPECT_EQ(L::LinesOf(1, row(3), plan(600, 0, 5), 100, 13).wait, 2);
  // Plan day 2, M at least G: day 2 is current, row 3 waits 1, nobody needs.
  EXPECT_EQ(L::LinesOf(1, row(3), plan(600, 2, 5), 600, 13).wait, 1);
  // The current day has its full 600, so nothing is left to ask for and the line is absent, not
  // zero.
  EXPECT_FALSE(L::LinesOf(1, row(2), plan(600, 2, 5), 600, 13).need);
  // From day 14: G 100, R 2.
  EXPECT_EQ(L::LinesOf(1, row(3, 0, 2), plan(100, 2, 5), 250, 14).need, 50);
  // Four days at 100 less the 250 paid leaves 150; row 3 above gets 300 - 250 = 50 in the same
  // way.
  EXPECT_EQ(L::LinesOf(1, row(4, 0, 2), plan(100, 2, 5), 250, 14).need, 150);
  // With only 30 paid the expected need is two targets less the payment: 200 - 30 = 170.
  EXPECT_EQ(L::LinesOf(1, row(3, 0, 2), plan(100, 2, 5), 30, 14).need, 170);
  EXPECT_FALSE(L::LinesOf(1, row(3, 0, 2), plan(100, 2, 5), 30, 14).wait);
  // Day 14 switches only the first variant.
  EXPECT_EQ(L::LinesOf(2, row(3, 0, 2), plan(100, 2, 5), 30, 14).need, 70) << "by the current day, not 170";
  // The same row and plan one day earlier ask for the current day alone: 100 - 30 = 70.
  EXPECT_EQ(L::LinesOf(1, row(3, 0, 2), plan(100, 2, 5), 30, 13).need, 70);
  // A plan without a usable target draws neither line.
  for (std::int64_t g : {0, -5}) {
    // Zero and a negative target are both tried, on the row that would otherwise be current and
    // show a need.
    const L::Lines l = L::LinesOf(1, row(1), plan(g, 0, 5), 100, 13);
    EXPECT_FALSE(l.need);
    EXPECT_FALSE(l.wait);
  }
}

}  // namespace

// A give-gift day box greys by the opened day of its own activity and stamps a fetched day.
TEST_F(LoginRechargeCellTest, AGiveGiftDayBoxGreysByItsOwnActivitysOpenedDay) {
  // The two activities get different opened days, so a box that read the other one's record would
  // flip the results for day 3.
  data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = 1;
  data->Kind<OpGiveGiftKind>().GetConsumeGiveOpenInfo().opened_day = 3;
  // The index is set before the cell is built and given its data, because it is the day the box
  // stands for; the state record does not carry one.
  auto box = [&](int act, int day, int state) {
    auto cell = engine::MakeRef<OperateGiveGiftFetchStateRender>(act);
    cell->SetIndex(day);
    Place(cell)->SetData(GiveGiftDayState{state});
    return cell;
  };
  auto grey = [](const engine::RefPtr<OperateGiveGiftFetchStateRender>& c) {
    const auto* img = dynamic_cast<const engine::ImageView*>(c->FindDescendantByName("img_box"));
    return img && img->IsGrey();
  };
  auto consume = box(ID::CONSUME_GIVE_GIFT, 3, 2);
  auto charge = box(ID::CHARGE_GIVE_GIFT, 3, 0);
  EXPECT_FALSE(grey(consume)) << "day 3 is open in the consume activity";
  EXPECT_TRUE(grey(charge)) << "the charge activity has only opened day 1";
  EXPECT_TRUE(consume->FindDescendantByName("img_stamp")->IsVisible());
  EXPECT_FALSE(charge->FindDescendantByName("img_stamp")->IsVisible());
  EXPECT_EQ(Text(*consume, "txt_day"), FormatText(Language::Text("Common", "DayText"), 3));
  // Day 4 lies past opened day 3, so the consume activity greys its boxes too.
  EXPECT_TRUE(grey(box(ID::CONSUME_GIVE_GIFT, 4, 0)));
}

// A login strip tile stamps only a fetched sign-in day, and keeps the icon of its first record.
TEST_F(LoginRechargeCellTest, ALoginTileStampsOnlyAFetchedSignInDay) {
  auto tile = Place(engine::MakeRef<SpringFestivalLoginAwardRender>());
  const auto* stamp = tile->FindDescendantByName("img_stamp");
  ASSERT_TRUE(stamp);
  tile->SetData(AddupLoginDay{.day = 2, .icon = 1001, .state = SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED});
  EXPECT_TRUE(stamp->IsVisible());
  const auto* day = dynamic_cast<const engine::ImageView*>(tile->FindDescendantByName("img_day"));
  ASSERT_TRUE(day);
  EXPECT_EQ(day->GetPath(), ResPath::GetWelfare("day_2"));
  const auto* icon = dynamic_cast<const engine::ImageView*>(tile->FindDescendantByName("img_icon"));
  ASSERT_TRUE(icon);
  // The path is copied now, as later records arrive with icon 1002 and the tile must still show
  // this one.
  const std::string first_icon = icon->GetPath();
  tile->SetData(AddupLoginDay{.day = 3, .icon = 1002, .state = SEVEN_DAYS_LOGIN_FETCH_STATE::CAN});
  EXPECT_FALSE(stamp->IsVisible());
  // The record does carry a fetched state_1, yet the stamp must stay hidden, while the day picture
  // still follows the new record.
  tile->SetData(ContinuousLoginDay{.day = 4, .icon = 1002, .state_1 = SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED});
  EXPECT_FALSE(stamp->IsVisible()) << "a continuous-login day has no state of its own";
  EXPECT_EQ(day->GetPath(), ResPath::GetWelfare("day_4"));
  EXPECT_EQ(icon->GetPath(), first_icon);
}
