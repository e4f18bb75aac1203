// The pick-cell draw: the price rule, the board's places, the open cells' effects, the pending
// super-award choice and its window, and what goes out (nothing once the act has closed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "core/stage_consts.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/floated_texts.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using Page = OperActGoldenAntithetic;
using Cell = OperActGoldenAntitheticCell;

// The tables are small enough to trace by hand. Library 1 holds 1001 and then 1002; the super
// awards are 1001, 1002, 1003 and 1001 again with a count of 4. Choice 1 offers super awards 2 and
// 4, and choice 2 offers 1 and 3.
std::string BoardCfg() {
  // Cell 1 loops its highlight once opened, cell 2 does not.
  std::string items;
  for (int k = 1; k <= 36; ++k) items += "{lib = 1, needEffect = " + std::string(k == 1 ? "1" : "0") + "},";
  return "{act_name = 'g', act_desc = 'd', end_time = 4102444800, config = {itemList = {" + items +
         "}, normalItemList = {{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}},"
         " superItemList = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1},"
         " {type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 4}},"
         " everyChoiceCost = 10, costAddStart = 3, everyChoiceAdd = 5, totalRefreshCost = 50,"
         " superRelation = {{result = {2, 4}}, {result = {1, 3}}}, superAwardCost = 88}}";
}

class BackStageGoldenTest : public BackStageTest {
 protected:
  void OpenPick() {
    OpenActs({{ID::GOLDEN_ANTITHETIC, 7}});
    Config(ID::GOLDEN_ANTITHETIC, 7, BoardCfg());
  }
  // Builds a full record of 36 cells, two choices and four super awards. Cells and choices count
  // from 1, so 0 for opened_cell or pending marks none. Each cell takes award 1 of its library,
  // which is item 1001.
  static BsActData Board(int time_num, int opened_cell = 0, int pending = 0) {
    BsActData d;
    d.set_act_id(ID::GOLDEN_ANTITHETIC);
    d.set_cmd_id(7);
    BsGoldenAntitheticData* g = d.mutable_golden_antithetic();
    g->set_timenum(time_num);
    for (int k = 1; k <= 36; ++k) {
      BsGoldenAward* a = g->add_awardarr();
      a->set_pos(k);
      a->set_index(1);
      a->set_state(k == opened_cell ? 1 : 0);
    }
    for (int k = 1; k <= 2; ++k) {
      BsGoldenSuperState* s = g->add_superstatearr();
      s->set_pos(k);
      s->set_state(k == pending ? 1 : 0);
    }
    for (int k = 1; k <= 4; ++k) {
      BsGoldenSuperAward* a = g->add_superawardarr();
      a->set_pos(k);
      a->set_index(k);
    }
    return d;
  }
  // Builds the answer to a pick. The cell number goes into classindex, and time_num replaces the
  // pick count that the price is worked out from.
  static BsActResult Pick(int cell, int time_num) {
    BsActResult r;
    r.set_act_id(ID::GOLDEN_ANTITHETIC);
    BsGoldenAntitheticResult* g = r.mutable_golden_antithetic();
    g->set_type(1);
    g->set_timenum(time_num);
    g->set_classindex(cell);
    g->set_posindex(2);
    g->set_state(1);
    return r;
  }
  Page* OpenPage() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::GOLDEN_ANTITHETIC));
    h.Step(5);
    return dynamic_cast<Page*>(ctrl->GetView()->GetPage(ID::GOLDEN_ANTITHETIC));
  }
  // Gives null while the view does not exist. A closed view can still be returned, so tests also
  // ask IsOpen.
  SelectGoldenAntitheticGiftView* Choice() {
    return dynamic_cast<SelectGoldenAntitheticGiftView*>(
        ViewManager::Instance->GetView(ViewName::SelectGoldenAntitheticGiftView));
  }
  // Takes everything sent since the last call and keeps the operations on this act. The requests
  // it filters out are used up as well, so each call covers just the steps since the one before.
  std::vector<CSBackStageActivityReq> Ops() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == BACK_STAGE_OPERATE_TYPE::ACT_HANDLE && r.act_id() == ID::GOLDEN_ANTITHETIC)
        out.push_back(r);
    return out;
  }
  std::string RichOf(std::string_view n) {
    auto* r = ctrl->GetView()->GetNode<engine::RichText>(n);
    if (!r) return "<none>";
    std::string s;
    for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
};

TEST(BackStageGoldenRules, ThePriceRisesAfterTheBasePicksAndTheBoardStandsInSixRowsFromTheTop) {
  const std::vector<std::int64_t> want{10, 10, 10, 15, 20};
  // The arguments are the base price, the pick count at which the rise starts, the step and the
  // picks made so far. The third pick made already counts as one step: 10 + 5 = 15, and the fourth
  // gives 10 + 2 * 5 = 20.
  for (int t = 0; t < 5; ++t) EXPECT_EQ(Page::PickPrice(10, 3, 5, t), want[t]) << t;
  EXPECT_EQ(Page::PickPrice(10, 3, -5, 9), 10) << "never below the base price";
  // The extreme inputs give about 4.29 billion steps of about 2.15 billion each, roughly 9.22e18.
  // That is above the expected cap of 9000000000000000000, so the price must stop there.
  EXPECT_EQ(Page::PickPrice(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX), 9000000000000000000) << "no overflow";
  // Cells run left to right, six to a row, 65 apart both ways. Cell 7 starts the second row at 300
  // - 65 = 235, and cell 36 ends the sixth at x 30 + 5 * 65 = 355 and y 300 - 5 * 65 = -25.
  const struct {
    int k;
    double x, y;
  } places[] = {{1, 30, 300}, {6, 355, 300}, {7, 30, 235}, {36, 355, -25}};
  for (const auto& p : places) {
    EXPECT_DOUBLE_EQ(Page::CellPos(p.k).x, p.x) << p.k;
    EXPECT_DOUBLE_EQ(Page::CellPos(p.k).y, p.y) << p.k;
  }
}

// Checks what the page shows, then calls its handlers directly, first with the act open and then
// after its removal.
TEST_F(BackStageGoldenTest, TheBoardShowsItsCellsPricesAndSendsPicksAndResetsOnlyWhileOpen) {
  OpenPick();
  Data(Board(3));
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  for (int k : {1, 7, 36}) {
    Cell* c = page->GetCell(k);
    ASSERT_TRUE(c) << k;
    EXPECT_EQ(c->GetName(), "golden_cell_" + std::to_string(k));
    EXPECT_DOUBLE_EQ(c->GetPosition().x, Page::CellPos(k).x);
    EXPECT_DOUBLE_EQ(c->GetScaleX(), 0.8);
    ASSERT_TRUE(c->GetItemCell()->GetItem()) << "award 1 of library 1";
    EXPECT_EQ(c->GetItemCell()->GetItem()->item_id, 1001);
  }
  ASSERT_TRUE(page->GetSuperCell(3) && page->GetSuperCell(3)->GetItemCell()->GetItem());
  EXPECT_EQ(page->GetSuperCell(3)->GetItemCell()->GetItem()->item_id, 1003);
  // Three picks made reach costAddStart, so the next one costs 10 + 5 = 15.
  EXPECT_NE(RichOf("rich_golden_antithetic_price").find("15"), std::string::npos) << "timeNum 3";
  EXPECT_NE(RichOf("rich_golden_antithetic_reset").find("50"), std::string::npos);
  // The time left after the shipped prefix, which brings its own colon.
  const std::string time = RichOf("rich_golden_antithetic_time");
  EXPECT_EQ(time.rfind("剩余时间：", 0), 0u) << time;
  EXPECT_EQ(time.find("：:"), std::string::npos) << time;

  Requests();
  page->OnClickBtn();
  // A reset costs money, so this handler just opens the confirmation, whose text names the price
  // of 50. The request leaves in OkCallBack, after the pick's.
  page->OnClickResetBtn();
  ASSERT_TRUE(page->GetResetAlert() && page->GetResetAlert()->IsOpen());
  EXPECT_NE(page->GetResetAlert()->GetLableString().find("50"), std::string::npos);
  page->OkCallBack();
  std::vector<CSBackStageActivityReq> ops = Ops();
  ASSERT_EQ(ops.size(), 2u);
  // An award_index of 1 is a pick and 2 is a reset. The pick carries the act's number 7 as cmd_id,
  // taken from the opened entry.
  EXPECT_EQ(ops[0].award_index(), 1);
  EXPECT_FALSE(ops[0].has_oper_type());
  EXPECT_EQ(ops[0].oper_time(), 1);
  EXPECT_EQ(ops[0].cmd_id(), 7);
  EXPECT_EQ(ops[1].award_index(), 2);

  // A closed act sends nothing, whatever the page still shows.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::GOLDEN_ANTITHETIC, 7);
  page->OnClickBtn();
  page->OkCallBack();
  EXPECT_TRUE(Ops().empty());
}

// A flash marks a change from closed to open that the page has seen between two flushes. At the
// first flush there is no earlier state to compare, so an open cell goes straight to its loop.
TEST_F(BackStageGoldenTest, ACellOpenedBetweenFlushesFlashesThenLoopsAndOneOpenAtFirstLoopsAtOnce) {
  OpenPick();
  Data(Board(0, /*opened_cell=*/1));
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  Cell* first = page->GetCell(1);
  EXPECT_FALSE(first->FlashPlaying()) << "open at its first flush: no flash";
  EXPECT_TRUE(first->GetLoopEffect()->IsVisible());
  EXPECT_TRUE(first->GetItemCell()->GetIcon()->IsGrey());
  Cell* second = page->GetCell(2);
  EXPECT_FALSE(second->GetLoopEffect()->IsVisible());
  EXPECT_FALSE(second->GetItemCell()->GetIcon()->IsGrey());

  // Cell 2 (no highlight) and, on a new board, cell 1 open between flushes.
  Result(Pick(2, 1));
  EXPECT_TRUE(second->FlashPlaying());
  EXPECT_TRUE(second->GetFlashEffect()->IsVisible());
  // The test reports the end of the animation itself, so it need not wait for the effect to play
  // out.
  second->EffPlayEnd(second->GetFlashEffect(), AnimateEventType::Stop);
  EXPECT_FALSE(second->GetFlashEffect()->IsVisible());
  EXPECT_FALSE(second->GetLoopEffect()->IsVisible()) << "needEffect 0: no loop";

  // A board with every cell closed takes cell 1 back to its start and hides the loop. The next
  // pick is then a real change from closed to open.
  Data(Board(0));
  EXPECT_FALSE(first->GetLoopEffect()->IsVisible());
  Result(Pick(1, 1));
  EXPECT_TRUE(first->FlashPlaying());
  EXPECT_FALSE(first->GetLoopEffect()->IsVisible()) << "the loop waits for the flash";
  first->EffPlayEnd(first->GetFlashEffect(), AnimateEventType::Stop);
  EXPECT_FALSE(first->FlashPlaying());
  EXPECT_TRUE(first->GetLoopEffect()->IsVisible());
  // Another flush of the opened cell loops without flashing again.
  page->FlushPageView();
  EXPECT_FALSE(first->FlashPlaying());
  EXPECT_TRUE(first->GetLoopEffect()->IsVisible());
}

// While a choice is pending, pick and reset are refused with a message before anything is sent,
// and the confirmation does not even open.
TEST_F(BackStageGoldenTest, APendingChoiceOpensTheWindowAtOnceAndBlocksPickAndReset) {
  OpenPick();
  Data(Board(2, 0, /*pending=*/2));
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  h.Step(3);
  SelectGoldenAntitheticGiftView* choice = Choice();
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->IsOpen()) << "pending when the page opens";
  EXPECT_TRUE(page->HasPendingChoice());
  Requests();
  page->OnClickBtn();
  page->OnClickResetBtn();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FALSE(page->GetResetAlert()->IsOpen());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "请先领取超级大奖");

  // Choice 2 offers super awards 1 and 3, in the relation's order.
  ASSERT_TRUE(choice->GetChoiceCell(1) && choice->GetChoiceCell(2));
  ASSERT_TRUE(choice->GetChoiceCell(1)->GetItemCell()->GetItem());
  EXPECT_EQ(choice->GetChoiceCell(1)->GetItemCell()->GetItem()->item_id, 1001);
  EXPECT_EQ(choice->GetChoiceCell(2)->GetItemCell()->GetItem()->item_id, 1003);
  EXPECT_FALSE(choice->GetChoiceCell(1)->GetSelectBg()->IsVisible());

  choice->OnClickOneBtn();
  EXPECT_TRUE(Ops().empty()) << "nothing selected";
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "请选择一个超级大奖");
  // Selecting a second cell replaces the first selection, so one background is lit at a time.
  choice->OnSelectItem(1);
  choice->OnSelectItem(2);
  EXPECT_FALSE(choice->GetChoiceCell(1)->GetSelectBg()->IsVisible());
  EXPECT_TRUE(choice->GetChoiceCell(2)->GetSelectBg()->IsVisible());
  choice->OnClickOneBtn();
  std::vector<CSBackStageActivityReq> ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  // The operation is 3, oper_type names the pending choice and an oper_time of 1 takes a single
  // award. dindan_id carries 3, the award's own number, not the 2 of the selected cell.
  EXPECT_EQ(ops[0].award_index(), 3);
  EXPECT_EQ(ops[0].oper_type(), 2) << "the pending choice";
  EXPECT_EQ(ops[0].oper_time(), 1);
  EXPECT_EQ(ops[0].dindan_id(), 3) << "super award 3";
  h.Step(3);
  EXPECT_FALSE(choice->IsOpen());
  // Sending closes the window and sets the selection back to 0, so the next opening starts with
  // nothing chosen.
  EXPECT_EQ(choice->GetSelected(), 0);

  ViewManager::Instance->Open(ViewName::SelectGoldenAntitheticGiftView);
  h.Step(3);
  choice->OnSelectItem(1);
  choice->OnClickAllBtn();
  ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  // An oper_time of 2 asks for both offered awards in one request.
  EXPECT_EQ(ops[0].oper_time(), 2);
  EXPECT_EQ(ops[0].dindan_id(), 1) << "whichever cell is selected";
}

// Goes through the real buttons instead of the handlers, so it also fails if a button is not bound
// or cannot be pressed.
TEST_F(BackStageGoldenTest, ThePickResetAndChoiceButtonsSendTheirOperationsWhenPressed) {
  OpenPick();
  Data(Board(3));
  ASSERT_TRUE(OpenPage());
  Requests();
  ASSERT_TRUE(h.Click("btn_golden_antithetic_pick"));
  ASSERT_TRUE(h.Click("btn_golden_antithetic_reset"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> ops = Ops();
  ASSERT_EQ(ops.size(), 1u) << "the reset waits for its confirmation";
  EXPECT_EQ(ops[0].award_index(), 1);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].award_index(), 2);
  EXPECT_FALSE(ops[0].has_oper_type());

  // A pending choice: a tap on a choice cell selects it; the all button takes both offered awards.
  Data(Board(3, 0, /*pending=*/2));
  h.Step(3);
  SelectGoldenAntitheticGiftView* choice = Choice();
  ASSERT_TRUE(choice && choice->IsOpen());
  ASSERT_TRUE(h.Click(choice->GetChoiceCell(2)));
  EXPECT_TRUE(choice->GetChoiceCell(2)->GetSelectBg()->IsVisible());
  Requests();
  ASSERT_TRUE(h.Click("btn_golden_choice_all"));
  ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].award_index(), 3);
  EXPECT_EQ(ops[0].oper_type(), 2);
  EXPECT_EQ(ops[0].oper_time(), 2);
  // Cell 2 is selected here, yet the request still carries 1: taking both awards ignores the
  // selection.
  EXPECT_EQ(ops[0].dindan_id(), 1);
  h.Step(3);
  EXPECT_FALSE(choice->IsOpen());
}

// An answer that points outside the board or the choices must be dropped whole, including the
// parts of it that are valid.
TEST_F(BackStageGoldenTest, AResultForACellOrChoiceOutsideTheRecordChangesNothing) {
  OpenPick();
  Data(Board(4, 0, 1));
  // Copied by value, because the kind's own record is what the following results might change.
  const BsGoldenAntitheticState before = *data->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData();
  for (int cell : {0, 37, -1}) {
    BsActResult r = Pick(cell, 99);
    // State entry 1 is valid and comes with state 0, while the record has choice 1 pending at
    // state 1. Had the answer been taken in part, the comparison of superStateArr would show it,
    // and 99 would replace the pick count of 4.
    r.mutable_golden_antithetic()->add_superstatearr()->set_pos(1);
    Result(r);
  }
  BsActResult super;
  super.set_act_id(ID::GOLDEN_ANTITHETIC);
  super.mutable_golden_antithetic()->set_type(3);
  // The record has two choices, so 9 names none, and the valid award entry added below must not be
  // applied either.
  super.mutable_golden_antithetic()->set_superstateindex(9);
  BsGoldenSuperAward* a = super.mutable_golden_antithetic()->add_superawardarr();
  a->set_pos(1);
  a->set_state(1);
  Result(super);
  const BsGoldenAntitheticState& after = *data->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData();
  EXPECT_EQ(after.timeNum, 4);
  EXPECT_EQ(after.superStateArr, before.superStateArr);
  EXPECT_EQ(after.superAwardArr.at(1).state, 0);
}

}  // namespace
