// The hub's rising-cost wheel page: its awards, stamps, rates and sums; one turn per click, the
// spin to the drawn award and the stop reported when the arrow halts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/time/time_ctrl.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

std::string WheelCfg() {
  std::string items;
  for (int i = 1; i <= 8; ++i) items += "{awards = {{type = 0, id = 1001, count = " + std::to_string(i) + "}}},";
  return "{act_name = 'n', end_time = 4102444800, config = {costNumList = {10, 20, 40}, "
         "goldRechargeScoreFactor = 100, goldRechargeFactorScore = 10, goldConsumeScoreFactor = 200, "
         "goldConsumeFactorScore = 5, itemList = {" +
         items + "}}}";
}

class RisingWheelPageTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    OpenActs({{ID::NEW_LUCK_TURN, 4}});
    Config(ID::NEW_LUCK_TURN, 4, WheelCfg());
    BsActData d;
    d.set_act_id(ID::NEW_LUCK_TURN);
    d.set_cmd_id(4);
    BsNewLuckTurnInfo* i = d.mutable_new_luck_turn()->mutable_info();
    i->set_charge_money(950);
    i->set_spend_money(450);
    i->set_used_score(50);
    for (int pos = 1; pos <= 8; ++pos) {
      BsPosState* s = i->add_state_t();
      s->set_pos(pos);
      s->set_state(pos == 1 || pos == 3 ? 1 : 0);
    }
    Data(d);
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::NEW_LUCK_TURN));
    h.Step(5);
    page = dynamic_cast<BackStageActNewLuckTurnPage*>(ctrl->GetView()->GetPage(ID::NEW_LUCK_TURN));
    ASSERT_TRUE(page);
  }
  std::string TextOf(std::string_view name) {
    auto* t = ctrl->GetView()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  std::vector<int> Opers() {
    std::vector<int> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r.has_oper_type() ? r.oper_type() : -1);
    return out;
  }
  void Res(int oper, int idx, std::optional<int> state, std::optional<std::int64_t> used) {
    BsActResult r;
    r.set_act_id(ID::NEW_LUCK_TURN);
    r.set_cmd_id(4);
    r.mutable_new_luck_turn()->set_oper_type(oper);
    r.mutable_new_luck_turn()->set_award_idx(idx);
    if (state) r.mutable_new_luck_turn()->set_state(*state);
    if (used) r.mutable_new_luck_turn()->set_used_score(*used);
    Result(r);
  }
  std::vector<bool> Stamps() {
    std::vector<bool> out;
    for (const auto& c : page->GetCells()) out.push_back(c->IsFetchedStampVisible());
    return out;
  }
  BackStageActNewLuckTurnPage* page = nullptr;
};

TEST_F(RisingWheelPageTest, TheWheelShowsItsAwardsStampsRatesAndSums) {
  ASSERT_EQ(page->GetCells().size(), 8u);
  for (const auto& c : page->GetCells()) {
    ASSERT_TRUE(c->GetItem()) << c->GetIndex();
    EXPECT_EQ(c->GetItem()->num, c->GetIndex());  // award i of the list at position i
  }
  EXPECT_EQ(Stamps(), (std::vector<bool>{true, false, true, false, false, false, false, false}));
  std::vector<std::int64_t> bars;
  for (const auto& b : page->GetBars()) bars.push_back(b->GetNumber());
  EXPECT_EQ(bars, (std::vector<std::int64_t>{100, 10, 200, 5}));
  EXPECT_EQ(TextOf("txt_new_luck_turn_1"), "950");
  EXPECT_EQ(TextOf("txt_new_luck_turn_2"), "450");
  EXPECT_EQ(TextOf("txt_new_luck_turn_3"), "40");  // two won: the third cost
  EXPECT_EQ(TextOf("txt_new_luck_turn_4"), "50");  // 9 x 10 + 2 x 5 - 50
  EXPECT_EQ(TextOf("txt_new_luck_turn_5"), "6");
  engine::Node* arrow = ctrl->GetView()->GetNode("img_newturn_rotate");
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->GetAnchorPoint(), (engine::Vec2{0.5, -0.65}));
  EXPECT_FALSE(ctrl->GetView()->GetNode("layout_newturn_cancel_animate")->IsVisible());
  ASSERT_TRUE(page->GetEffect());
}

TEST_F(RisingWheelPageTest, ATurnSpinsToTheDrawnAwardAndReportsTheStopThreeSecondsLater) {
  Opers();
  ASSERT_TRUE(h.Click("btn_newturn_rotate"));
  ASSERT_TRUE(h.Click("btn_newturn_rotate"));
  EXPECT_EQ(Opers(), (std::vector<int>{1, 1}));  // every click, unchecked

  // The drawn award: the points change at once, the cost and the awards left wait for the state.
  Res(1, 4, std::nullopt, 80);
  EXPECT_EQ(TextOf("txt_new_luck_turn_4"), "20");
  EXPECT_EQ(TextOf("txt_new_luck_turn_3"), "40");
  auto* start = ctrl->GetView()->GetNode<engine::Button>("btn_newturn_rotate");
  EXPECT_FALSE(start->IsEnabled());
  h.Advance(2.8);
  EXPECT_TRUE(Opers().empty());
  h.Advance(0.4);
  EXPECT_EQ(Opers(), std::vector<int>{2});
  EXPECT_TRUE(start->IsEnabled());
  const double r = std::fmod(ctrl->GetView()->GetNode("img_newturn_rotate")->GetRotation(), 360.0);
  EXPECT_NEAR(r < 0 ? r + 360 : r, 3 * 45.0, 0.01);

  // The state answer stamps that cell alone and moves the cost on.
  Res(2, 4, 1, std::nullopt);
  EXPECT_EQ(Stamps(), (std::vector<bool>{true, false, true, true, false, false, false, false}));
  EXPECT_EQ(TextOf("txt_new_luck_turn_3"), "40");  // beyond the list: the last cost
  EXPECT_EQ(TextOf("txt_new_luck_turn_5"), "5");

  // Closed: a click sends nothing, a spin under way still ends and frees the button.
  Res(1, 6, std::nullopt, 80);
  Entry(OT::DEL_ACT, ID::NEW_LUCK_TURN, 4);
  page->OnStartTurnClick();
  h.Advance(3.2);
  EXPECT_TRUE(Opers().empty());
}

TEST_F(RisingWheelPageTest, TheTimeLabelKeepsItsLastTextOnceTheActHasRunOut) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  std::string cfg = WheelCfg();
  cfg.replace(cfg.find("4102444800"), 10, std::to_string(now + 3));
  Config(ID::NEW_LUCK_TURN, 4, cfg);
  h.Advance(1.2);
  const std::string shown = TextOf("txt_new_luck_plate_time");
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(page->IsTimerRunning());
  h.Advance(4.5);
  EXPECT_FALSE(page->IsTimerRunning());
  EXPECT_FALSE(TextOf("txt_new_luck_plate_time").empty());
}

// The labour-day window's festival wheel: spend alone, awards placed by their showpos and stamped
// by their idx, and the go-spend button to the shop.
class FestivalWheelPageTest : public BackStageTest {};

TEST_F(FestivalWheelPageTest, PlacesByShowPosStampsByIdxAndSendsThePlayerToTheShop) {
  std::string items;
  const int showpos[] = {3, 1, 2, 8, 7, 6, 5, 4};
  for (int i = 0; i < 8; ++i)
    items += "{idx = " + std::to_string(11 + i) + ", showpos = " + std::to_string(showpos[i]) +
             ", awards = {{type = 0, id = 1001, count = " + std::to_string(i + 1) + "}}},";
  OpenActs({{ID::FESTIVAL_LUCK_TURN, 4}});
  Config(ID::FESTIVAL_LUCK_TURN, 4,
         "{act_name = 'f', end_time = 4102444800, config = {costNumList = {10, 20}, goldConsumeScoreFactor = 200, "
         "goldConsumeFactorScore = 5, itemList = {" +
             items + "}}}");
  BsActData d;
  d.set_act_id(ID::FESTIVAL_LUCK_TURN);
  d.set_cmd_id(4);
  BsNewLuckTurnInfo* i = d.mutable_new_luck_turn()->mutable_info();
  i->set_charge_money(5000);  // recharging gives no points here
  i->set_spend_money(450);
  BsPosState* won = i->add_state_t();
  won->set_pos(12);  // the award of idx 12 stands at position 1
  won->set_state(1);
  Data(d);
  BackStageLaberFestivalActView* laber = ctrl->GetLaberView();
  ASSERT_TRUE(laber);
  laber->Open(ID::FESTIVAL_LUCK_TURN);
  h.Step(6);
  auto* page = dynamic_cast<BackStageActFestivalNewLuckTurnPage*>(laber->GetPage(ID::FESTIVAL_LUCK_TURN));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCells().size(), 8u);
  std::vector<int> counts, stamped;
  for (const auto& c : page->GetCells()) {
    counts.push_back(c->GetItem() ? c->GetItem()->num : 0);
    if (c->IsFetchedStampVisible()) stamped.push_back(c->GetIndex());
  }
  EXPECT_EQ(counts, (std::vector<int>{2, 3, 1, 8, 7, 6, 5, 4}));
  EXPECT_EQ(stamped, std::vector<int>{1});
  std::vector<std::int64_t> bars;
  for (const auto& b : page->GetBars()) bars.push_back(b->GetNumber());
  EXPECT_EQ(bars, (std::vector<std::int64_t>{200, 5}));
  auto* points = laber->GetNode<engine::Text>("txt_new_luck_turn_4_festival");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->GetString(), "10");  // 2 spend steps x 5

  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click("btn_luck_turn_go_spend_festival"));
  h.Step(3);
  EXPECT_FALSE(laber->IsOpen());
  // The shop window is not built in this program: opening it logs that no window has its name.
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Shop) || cap.Contains("no window registered as [Shop]"));
}

}  // namespace
