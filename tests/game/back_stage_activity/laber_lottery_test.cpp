// The labour-day lottery: the board from the slots, the costs, the running light and its stop on
// the drawn cell, the skip toggle, the reset and the checked positions of slots and results.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/laber_lottery_kind.h"
#include "game/back_stage_activity/laber_festival_acts/laber_lottery_page.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using Page = LaberFestivalFuFeiPage4;

// The two lists are the prize pools: a slot with lib_idx 0 draws from the first, which has two
// items, and one with lib_idx 1 from the second, which has one.
const std::string kCfg =
    "{act_name = '抽奖', act_desc = '抽奖', end_time = 4102444800, config = {CostMoney = 50, RefreshCostMoney = 30, "
    "itemList = {{id = 1001, count = 1}, {id = 1002, count = 2}}, itemSpeicialList = {{id = 1003, count = 5, bind = "
    "1}}}}";

// Odd slots name prize 2 and even slots prize 1. Slot 3 asks for prize 2 of the second pool, which
// holds only one, so that cell has no item. Slots count from 1, so the default drawn_at of 0 marks
// none as drawn.
BsActData Board(int n, int drawn_at = 0) {
  BsActData d;
  d.set_act_id(ID::LABER_FUFEI_LOTTERY);
  d.set_cmd_id(3);
  // Touching the field makes it present even when n is 0, so an empty board still arrives as
  // lottery data.
  d.mutable_laber_lottery();
  for (int i = 1; i <= n; ++i) {
    BsLaberLotterySlot* s = d.mutable_laber_lottery()->add_lottery_info();
    s->set_pos(i);
    s->set_id(i % 2 + 1);
    s->set_lib_idx(i == 3 ? 1 : 0);
    s->set_state(i == drawn_at ? 1 : 0);
  }
  return d;
}

// at is the drawn cell, counted from 1. The pool is fixed at 0, and a test that needs another pool
// changes the message afterwards.
BsActResult Drawn(int at, int type = 1) {
  BsActResult r;
  r.set_act_id(ID::LABER_FUFEI_LOTTERY);
  r.set_cmd_id(3);
  BsLaberLotteryInfo* i = r.mutable_laber_lottery()->mutable_info();
  i->set_award_index(at);
  i->set_id(1);
  i->set_lib_idx(0);
  i->set_state(1);
  i->set_type(type);
  return r;
}

class LaberLotteryTest : public BackStageTest {
 protected:
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  // Act, configuration, board and diamonds are all in place before the window opens, so the page
  // is built from complete data. The 100 diamonds cover both the draw at 50 and the reset at 30.
  // The result is null if the page is missing or of another type.
  Page* Open(int slots) {
    OpenActs({{ID::LABER_FUFEI_LOTTERY, 3}});
    Config(ID::LABER_FUFEI_LOTTERY, 3, kCfg);
    Data(Board(slots));
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
    Laber()->Open(ID::LABER_FUFEI_LOTTERY);
    h.Step(6);
    return dynamic_cast<Page*>(Laber()->GetPage(ID::LABER_FUFEI_LOTTERY));
  }
  // Empties the request record as it reads, so each call reports only what was sent since the last
  // one. The codes are 1 for a draw, 2 for the end of the display and 3 for a reset.
  std::vector<int> Opers() {
    std::vector<int> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == ID::LABER_FUFEI_LOTTERY) out.push_back(r.oper_type());
    return out;
  }
};

TEST_F(LaberLotteryTest, FromSevenTheLightRunsTwoPassesAndStopsBeforeTheResultWhichLightsAMomentLater) {
  Page* page = Open(24);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCells().size(), 24u);
  // Slots name a prize by pool and position; one the pool lacks shows no item.
  ASSERT_TRUE(page->GetCells()[0]->GetItem() && page->GetCells()[1]->GetItem());
  EXPECT_EQ(page->GetCells()[0]->GetItem()->item_id, 1002);
  EXPECT_EQ(page->GetCells()[1]->GetItem()->item_id, 1001);
  EXPECT_FALSE(page->GetCells()[2]->GetItem());
  Requests();
  page->OnClickDraw();
  EXPECT_EQ(Opers(), std::vector<int>{1});
  ASSERT_TRUE(page->LightRunning());
  // Restarts the light from a known cell, since the draw picks a start the test does not control
  // and the expected sequence below needs a fixed one.
  page->StartLightRun(7);
  Result(Drawn(5));
  // The drawn cell turns grey at once, the lights still running.
  EXPECT_TRUE(page->GetCells()[4]->GetBg()->IsGrey() || page->GetCells()[4]->GetIcon()->IsGrey());
  std::vector<int> lit;
  // The limit of 200 steps makes a light that never stops fail the comparison instead of hanging
  // the test; the expected run needs far fewer.
  for (int i = 0; i < 200 && page->LightRunning(); ++i) {
    h.Advance(Page::kLightStep);
    // Several steps may leave the same cell lit, so a cell is recorded only when it changes, and
    // 0, no cell lit, is skipped.
    if (page->LitCell() && (lit.empty() || lit.back() != page->LitCell())) lit.push_back(page->LitCell());
  }
  std::vector<int> expect;
  // The start pass covers 7 to 24 (18 cells), the next the full board (24), and the last stops one
  // short of the result at 5 (4 cells), 46 in all.
  for (int p = 7; p <= 24; ++p) expect.push_back(p);
  for (int p = 1; p <= 24; ++p) expect.push_back(p);
  for (int p = 1; p <= 4; ++p) expect.push_back(p);
  EXPECT_EQ(lit, expect);
  EXPECT_EQ(page->LitCell(), 4);
  h.Advance(0.25);
  EXPECT_EQ(page->LitCell(), 5);
  ASSERT_TRUE(page->GetResultAnim());
  page->OnResultAnimEnd();
  EXPECT_EQ(Opers(), std::vector<int>{2});
}

TEST_F(LaberLotteryTest, SmallBoardsStartWithinTheirSlotsAnEmptyOneRunsNoLightAndNoTargetEndsTheRun) {
  // Five slots: a start never above 5, over many draws.
  Page* page = Open(5);
  ASSERT_TRUE(page);
  // The start differs from draw to draw, so a single one would prove little. Each press begins a
  // new run, and the first cell lit has to be one of the five.
  for (int i = 0; i < 40; ++i) {
    page->OnClickDraw();
    h.Advance(0.01);
    const int lit_after_one = [&] {
      h.Advance(Page::kLightStep);
      return page->LitCell();
    }();
    EXPECT_GE(lit_after_one, 1);
    EXPECT_LE(lit_after_one, 5);
  }
  // No result at all: the run ends after its third pass.
  for (int i = 0; i < 100 && page->LightRunning(); ++i) h.Advance(Page::kLightStep);
  EXPECT_FALSE(page->LightRunning());
  // The run that ends without a result leaves no cell lit.
  EXPECT_EQ(page->LitCell(), 0);
  // No slots: no timer.
  Data(Board(0));
  // Drops the forty draws recorded above, so the next check sees a single request.
  Requests();
  page->OnClickDraw();
  // An empty board stops only the light; the draw is still sent to the server.
  EXPECT_EQ(Opers(), std::vector<int>{1});
  EXPECT_FALSE(page->LightRunning());
}

TEST_F(LaberLotteryTest, SkippingShowsTheResultAtOnceAndBadPositionsChangeNothing) {
  Page* page = Open(24);
  ASSERT_TRUE(page);
  page->OnClickSkip();
  ASSERT_TRUE(page->IsSkip());
  Requests();
  page->OnClickDraw();
  EXPECT_EQ(Opers(), std::vector<int>{1});
  EXPECT_FALSE(page->LightRunning());
  Result(Drawn(9));
  EXPECT_EQ(page->LitCell(), 9);
  ASSERT_TRUE(page->GetResultAnim());
  page->OnResultAnimEnd();
  EXPECT_EQ(Opers(), std::vector<int>{2});
  // A result at 25, or of another pool, is ignored; so are slots past the board.
  Result(Drawn(25));
  BsActResult other = Drawn(2);
  // The configuration has pools 0 and 1 only, so 2 names no pool and the whole result must be
  // ignored, although its cell 2 is on the board.
  other.mutable_laber_lottery()->mutable_info()->set_lib_idx(2);
  Result(other);
  EXPECT_EQ(page->LitCell(), 9);
  // Index 1 is slot 2, the cell the rejected result pointed at.
  EXPECT_EQ((*data->Kind<BsLaberLotteryKind>().GetLaberFuFeiLotteryData())[1].state, 0);
  BsActData wide = Board(24);
  BsLaberLotterySlot* s = wide.mutable_laber_lottery()->add_lottery_info();
  s->set_pos(25);
  s->set_id(1);
  BsLaberLotterySlot* bad = wide.mutable_laber_lottery()->add_lottery_info();
  bad->set_pos(2);
  bad->set_lib_idx(7);
  Data(wide);
  // Both extra slots are refused: position 25 must not lengthen the board, and the second entry
  // for position 2 names an unknown pool.
  EXPECT_EQ(data->Kind<BsLaberLotteryKind>().GetLaberFuFeiLotteryData()->size(), 24u);
}

TEST_F(LaberLotteryTest, CostsFollowTheDiamondsTheResetAsksFirstAndTheDayCountdownReadsAhead) {
  Page* page = Open(24);
  ASSERT_TRUE(page);
  auto* draw = Laber()->GetNode<engine::Button>("btn_draw");
  auto* reset = Laber()->GetNode<engine::Button>("btn_reset");
  ASSERT_TRUE(draw && reset);
  EXPECT_EQ(Laber()->GetNode<engine::Text>("draw_cost")->GetString(), "50钻");
  EXPECT_EQ(Laber()->GetNode<engine::Text>("reset_cost")->GetString(), "30钻");
  EXPECT_TRUE(draw->IsEnabled());
  // 40 lies between the two costs, so the draw at 50 goes off while the reset at 30 stays on.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 40);
  h.Step();
  EXPECT_FALSE(draw->IsEnabled());
  EXPECT_TRUE(reset->IsEnabled());
  const std::string djs = Laber()->GetNode<engine::Text>("day_djs")->GetString();
  // Only the wording is compared, because the time in front of it depends on the clock.
  EXPECT_NE(djs.find("后重置"), std::string::npos);
  Requests();
  ASSERT_TRUE(h.Click(reset));
  ASSERT_TRUE(page->GetResetAlert());
  EXPECT_TRUE(Opers().empty());
  page->GetResetAlert()->OnClickOk();
  EXPECT_EQ(Opers(), std::vector<int>{3});
  // The page's deletion tells the server the display is over, the act open or closed.
  page->DeleteMe();
  EXPECT_EQ(Opers(), std::vector<int>{2});
  // The same page object is set up again after DeleteMe, so that call tears the page down without
  // freeing it.
  page->InitPage(Laber());
  Entry(OT::DEL_ACT, ID::LABER_FUFEI_LOTTERY, 3);
  // Clears what setting up and closing have sent, leaving the message of the second deletion
  // alone.
  Requests();
  page->DeleteMe();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].cmd_id(), 1) << "the default command id of a closed act";
}

TEST_F(LaberLotteryTest, ReleasingTheLabourWindowEndsTheDisplayEvenWhenTheLotteryTabWasNeverShown) {
  OpenActs({{ID::LABER_DAILY_SIGNUP, 2}, {ID::LABER_FUFEI_LOTTERY, 3}});
  Config(ID::LABER_DAILY_SIGNUP, 2, "{act_name = 's', end_time = 4102444800, config = {}}");
  Laber()->Open(ID::LABER_DAILY_SIGNUP);
  h.Step(6);
  ASSERT_TRUE(Laber()->IsOpen());
  ASSERT_NE(Laber()->GetShowIndex(), ID::LABER_FUFEI_LOTTERY);
  Laber()->Close();
  Requests();
  // Closing keeps the window's contents for release_delay_time; the extra second moves past that
  // delay so the release really happens.
  h.Advance(Laber()->release_delay_time + 1);
  h.Step(3);
  ASSERT_FALSE(Laber()->GetBtnList()) << "released";
  // The lottery page sends its end of display on release although its tab was never selected.
  EXPECT_EQ(Opers(), std::vector<int>{2});
}

}  // namespace
