// The invest plan's award rows on their own and in the plan's window on a host: which fetch
// buttons show and open by the plan's state, the day since purchase, the VIP grade and the battle
// power; the VIP part; the first two awards that fit the role.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/view_ptr.h"
#include "game/investplan/cell/invest_plan_cells.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "investplan.pb.h"
#include "support/cell_host.h"

namespace {

// Checks the plan's award rows twice: as single cells placed on a host, then inside the opened
// window. For the single cells, the plan state goes straight into InvestPlanData, and the server
// day, VIP grade and battle power are set before a cell gets its row, because the cell's buttons
// depend on all of them. One helper reduces a button and its fetched mark to a word that the case
// tables compare. The window part works through messages instead: a pushed answer refreshes rows
// already shown, and clicks are judged by the requests they send.
AwardRecord Award(int id, std::optional<int> sex = std::nullopt) {
  AwardRecord a;
  a.type = 0;
  a.id = id;
  a.count = 1;
  a.sex = sex;
  return a;
}

class InvestPlanCellsTest : public CellHostTest {
 protected:
  // Replaces the whole plan state. Each list holds one state per row, entry 0 for row 1, and 2
  // means fetched; a row past the end of its list counts as not fetched, so {2} marks row 1 alone.
  void Plan(int state, int buy_day, std::vector<int> days = {}, std::vector<int> vips = {},
            std::vector<int> powers = {}) {
    InvestPlanState s;
    s.state = state;
    s.buyDay = buy_day;
    s.dayGift = std::move(days);
    s.vipGift = std::move(vips);
    s.fightGift = std::move(powers);
    InvestPlanData::Instance->SetData(s);
  }
  // Null when the child is absent or is not a button. State checks for that, while callers that
  // use the result directly rely on the button being there.
  static engine::Button* Btn(engine::Node* at, const char* name) {
    return dynamic_cast<engine::Button*>(at->GetChildByName(name));
  }
  // "hidden", "fetched", "on" or "off" for a button and its fetched mark.
  static std::string State(engine::Node* at, const char* btn, const char* pic) {
    // The mark is looked at before the button, so "fetched" says nothing about whether the hidden
    // button is enabled. "missing" and "both" match no expected word, so an absent node or a
    // double display fails the comparison.
    engine::Button* b = Btn(at, btn);
    engine::Node* p = at->GetChildByName(pic);
    if (!b || !p) return "missing";
    if (p->IsVisible()) return b->IsVisible() ? "both" : "fetched";
    if (!b->IsVisible()) return "hidden";
    return b->IsEnabled() ? "on" : "off";
  }
  engine::RefPtr<InvestPlanDayCell> Day(const InvestPlanDayRow& row) {
    auto cell = Place(engine::MakeRef<InvestPlanDayCell>(), row.index);
    cell->SetData(row);
    return cell;
  }
  engine::RefPtr<InvestPlanFightCell> Fight(const InvestPlanFightRow& row) {
    auto cell = Place(engine::MakeRef<InvestPlanFightCell>(), row.index);
    cell->SetData(row);
    return cell;
  }
  // Without a grade the row's vip stays unset, which is what hides the VIP part; with one, the
  // part gets that grade and a single award.
  static InvestPlanDayRow DayRow(int index, std::optional<int> vip) {
    InvestPlanDayRow r;
    r.index = index;
    r.dayAwards = {Award(2001)};
    if (vip) r.vip = std::make_pair(*vip, std::vector<AwardRecord>{Award(2073)});
    return r;
  }
};

TEST_F(InvestPlanCellsTest, DayRowsOpenByTheDaysSincePurchaseAndTheVipGrade) {
  struct Case {
    const char* what;
    int state;
    int buy_day;
    int today;
    int vip_grade;
    std::vector<int> days;
    std::vector<int> vips;
    std::vector<std::string> day_btn;  // rows 1..3
    std::vector<std::string> vip_btn;  // rows 1..3, all with a VIP award of grade 2
  };
  // The day of purchase counts as day 1: bought on 10 and seen on 11 gives 11 - 10 + 1 = 2 open
  // rows. VIP buttons ignore the day, so with grade 2 on day 10 all three are on while only the
  // first day button is. A fetched entry keeps its mark even when the state goes back to 0.
  const std::vector<Case> cases = {
      {"not bought", 0, 0, 30, 9, {}, {}, {"off", "off", "off"}, {"off", "off", "off"}},
      {"bought on 10, seen on 11", 1, 10, 11, 0, {}, {}, {"on", "on", "off"}, {"off", "off", "off"}},
      {"the grade equal to the need", 1, 10, 10, 2, {}, {}, {"on", "off", "off"}, {"on", "on", "on"}},
      {"fetched awards", 1, 10, 20, 2, {2, 0, 2}, {0, 2}, {"fetched", "on", "fetched"}, {"on", "fetched", "on"}},
      {"fetched, then unbought", 0, 10, 20, 2, {2}, {2}, {"fetched", "off", "off"}, {"fetched", "off", "off"}},
  };
  for (const Case& c : cases) {
    OtherData::Instance->open_server_day = c.today;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip_grade);
    Plan(c.state, c.buy_day, c.days, c.vips);
    for (int i = 1; i <= 3; ++i) {
      auto cell = Day(DayRow(i, 2));
      EXPECT_EQ(State(cell.get(), "btn1", "getPic1"), c.day_btn[static_cast<std::size_t>(i) - 1]) << c.what << " " << i;
      engine::Node* pane = cell->GetChildByName("vipPane");
      ASSERT_TRUE(pane && pane->IsVisible());
      EXPECT_EQ(State(pane, "btn2", "getPic2"), c.vip_btn[static_cast<std::size_t>(i) - 1]) << c.what << " " << i;
      // State stops at the visible mark, so the enabled flag of the hidden button needs its own
      // check.
      if (c.day_btn[static_cast<std::size_t>(i) - 1] == "fetched") {
        EXPECT_TRUE(Btn(cell.get(), "btn1")->IsEnabled()) << "a fetched award's button is reset";
      }
    }
  }
  // The headings, and no VIP part for a day without a VIP row.
  auto cell = Day(DayRow(4, std::nullopt));
  EXPECT_FALSE(cell->GetChildByName("vipPane")->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(cell->GetChildByName("dayText"))->GetString(), "第4天返还");
  auto with_vip = Day(DayRow(1, 3));
  auto* vip_text = dynamic_cast<engine::Text*>(with_vip->GetChildByName("vipPane")->GetChildByName("vipText"));
  ASSERT_TRUE(vip_text);
  EXPECT_EQ(vip_text->GetString(), "VIP3额外领取");
}

TEST_F(InvestPlanCellsTest, PowerRowsOpenAtTheirPowerAndShowTheFirstTwoAwardsThatFit) {
  // The role's own sex is read rather than assumed, so the first award below misses the role
  // whichever sex it has.
  const int sex = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX));
  InvestPlanFightRow row;
  row.index = 1;
  row.power = 50000;
  // The first award is for the other sex: the next two are shown.
  row.award = {Award(2001, sex == 0 ? 1 : 0), Award(2002), Award(2003), Award(2004)};
  struct Case {
    int state;
    std::int64_t power;
    std::vector<int> fetched;
    std::string btn;
  };
  // The need is inclusive: 49999 stays off and 50000 opens. Power alone is not enough without a
  // purchase, as 999999 with state 0 shows, and a fetched entry shows its mark even with state 0
  // and power 0.
  const std::vector<Case> cases = {{0, 999999, {}, "off"},
                                   {1, 49999, {}, "off"},
                                   {1, 50000, {}, "on"},
                                   {1, 50000, {2}, "fetched"},
                                   {0, 0, {2}, "fetched"}};
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, c.power);
    Plan(c.state, 1, {}, {}, c.fetched);
    auto cell = Fight(row);
    EXPECT_EQ(State(cell.get(), "btn", "getPic"), c.btn) << c.state << " " << c.power;
  }
  // The last case is still in force here, unbought and with power 0, so the number and the awards
  // must show without the row being open.
  auto cell = Fight(row);
  EXPECT_EQ(dynamic_cast<engine::Text*>(cell->GetChildByName("fightNum"))->GetString(), "50000");
  engine::Node* pane = cell->GetChildByName("itemPane");
  ASSERT_TRUE(pane);
  auto* first = dynamic_cast<BaseCell*>(pane->GetChildByName("award_1"));
  auto* second = dynamic_cast<BaseCell*>(pane->GetChildByName("award_2"));
  ASSERT_TRUE(first && second && first->GetItem() && second->GetItem());
  EXPECT_EQ(first->GetItem()->item_id, 2002);
  EXPECT_EQ(second->GetItem()->item_id, 2003);
}

TEST_F(InvestPlanCellsTest, ThePlanWindowOnAHostListsTheTableAndFollowsTheBuyState) {
  ViewPtr<InvestPlanView> view = MakeView<InvestPlanView>();
  // Taken before opening, so that only the query sent by the opening itself is counted.
  const std::size_t asked = h.Sent<CSGetInvestPlanReq>().size();
  view->Open();
  h.Step(3);
  ASSERT_TRUE(view->IsLoaded());
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().size(), asked + 1);
  ASSERT_TRUE(view->GetDayList() && view->GetFightList());
  EXPECT_EQ(view->GetDayList()->GetAllItems().size(), 7u);
  EXPECT_EQ(view->GetFightList()->GetAllItems().size(), 4u);
  EXPECT_EQ(view->GetNode<engine::Text>("needGold")->GetString(), "1000");
  EXPECT_TRUE(view->GetNode("buyBtn")->IsVisible());
  EXPECT_FALSE(view->GetNode("buyPic")->IsVisible());
  ASSERT_TRUE(h.Click(view->GetNode("buyBtn")));
  // Buying uses the same request message as the query on opening, with type 1 to tell it apart.
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 1);

  // Set before the push, because the rows work out their buttons when the answer refreshes them: 2
  // - 1 + 1 = 2 rows are due, so row 2 is on.
  OtherData::Instance->open_server_day = 2;
  SCGetInvestPlanGiftResp msg;
  msg.set_state(1);
  msg.set_buyday(1);
  h.Push(msg);
  h.Step();
  EXPECT_FALSE(view->GetNode("buyBtn")->IsVisible());
  EXPECT_TRUE(view->GetNode("buyPic")->IsVisible());
  // The item list counts from 0 and the plan's index from 1, so item 1 is day 2 and its claim
  // carries index 2.
  BaseRender* day2 = view->GetDayList()->GetAllItems()[1];
  EXPECT_EQ(State(day2, "btn1", "getPic1"), "on") << "the rows refresh in place";
  ASSERT_TRUE(h.Click(day2->GetChildByName("btn1")));
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 1);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), 2);

  // A row's VIP gift and a power row's gift claim their own kinds, with the row's index.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 15);
  // Grade and power are set far above the needs, so the buttons checked below depend only on the
  // purchase and the fetched lists.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 999'999'999);
  // The same answer again makes the shown rows read the new grade and power.
  h.Push(msg);
  h.Step();
  BaseRender* vip_row = nullptr;
  // Takes the first day row whose VIP part is visible, so no day number is fixed here; the claim
  // is compared with the index in that row's own data.
  for (BaseRender* row : view->GetDayList()->GetAllItems())
    if (engine::Node* pane = row->GetChildByName("vipPane"); !vip_row && pane && pane->IsVisible()) vip_row = row;
  ASSERT_NE(vip_row, nullptr) << "a day row carries a VIP gift";
  engine::Node* vip_pane = vip_row->GetChildByName("vipPane");
  ASSERT_EQ(State(vip_pane, "btn2", "getPic2"), "on");
  ASSERT_TRUE(h.Click(vip_pane->GetChildByName("btn2")));
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 2);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), vip_row->GetDataAs<InvestPlanDayRow>()->index);
  BaseRender* power_row = view->GetFightList()->GetAllItems()[2];
  ASSERT_EQ(State(power_row, "btn", "getPic"), "on");
  ASSERT_TRUE(h.Click(power_row->GetChildByName("btn")));
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 3);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), power_row->GetDataAs<InvestPlanFightRow>()->index);
  view->Close();
}

}  // namespace
