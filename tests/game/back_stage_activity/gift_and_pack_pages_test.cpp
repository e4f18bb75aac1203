// The customized gift (prices, value ratio, the first slot's option list, pay, fetch, the choice
// window) and the paid packs (pay through the channel, rest counts, once-charge states).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "game/back_stage_activity/back_stage_pack_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/customized_gift_kind.h"
#include "game/back_stage_activity/kinds/limit_goods_kind.h"
#include "game/back_stage_activity/kinds/time_limit_once_charge_kind.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"
#include "support/list_lead.h"
#include "support/scoped_named_table.h"
#include "support/pay_recorder.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Each page test opens acts, gives them a config, opens a page or window and pushes server data.
// It then checks what the player's action caused: requests are read through Opers, payments
// through the recorder in pay. Gift and pack rows come from the config, while the pushed data
// supplies their counts, states and choices.
class BackStageGiftPagesTest : public BackStagePayTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  template <class Page>
  Page* Open(int act) {
    // The page is looked up only after a few frames. A page of another class gives null through
    // the cast, so callers assert the result before using it.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    return dynamic_cast<Page*>(Hub()->GetPage(act));
  }
  // Reading the requests also empties them, so a second call returns only what was sent in
  // between. Tests call Requests() alone just before an action to drop the traffic of opening the
  // page.
  std::vector<CSBackStageActivityReq> Opers() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // The money field is the option's worth, which feeds the value ratio and the choice window's
  // total. It is not what the player pays; that comes from needRechargeGoldNum.
  static std::string Option(int id, int money) {
    return "{type = 0, id = " + std::to_string(id) + ", count = 1, money = " + std::to_string(money) + "}";
  }
  // Gift 1: 65 gold, main 20 + options 10/30/5 and a second slot of two options; gift 2: 30 gold,
  // one slot of three other options; gift 3: a price of 0.
  void OpenGift() {
    OpenActs({{ID::CUSTOMIZED_GIFT, 5}});
    // The numbers are picked to tell cases apart. A price of 65 does not divide evenly by the rate
    // of 10, so rounding shows. A limit of 2 lets gift 1 be used up by two fetches. Gifts 1 and 2
    // hold the same three item ids in their first slot but in a different order. The tags in the
    // first name show whether the title is escaped.
    Config(ID::CUSTOMIZED_GIFT, 5,
           "{act_name = 'g', act_desc = 'd', end_time = 4102444800, config = {itemList = {"
           "{desc_name = '<b>一</b>', limitNum = 2, needRechargeGoldNum = 65, awardItem = " +
               Option(1001, 20) + ", otherItemList = {{" + Option(1002, 10) + ", " + Option(1003, 30) + ", " +
               Option(1001, 5) + "}, {" + Option(1002, 7) + ", " + Option(1003, 8) +
               "}}},"
               "{desc_name = 'b', limitNum = 1, needRechargeGoldNum = 30, awardItem = " +
               Option(1003, 3) + ", otherItemList = {{" + Option(1003, 1) + ", " + Option(1002, 2) + ", " +
               Option(1001, 3) +
               "}}},"
               "{desc_name = 'c', limitNum = 1, needRechargeGoldNum = 0, awardItem = " +
               Option(1001, 1) + ", otherItemList = {{" + Option(1001, 1) + "}}}}}}");
  }
  // A gift that is not listed gets no state at all, which differs from a state of zeros.
  static BsActData GiftData(std::vector<std::tuple<int, int, int, int>> gifts) {  // pos, can fetch, fetched, choice
    BsActData d;
    d.set_act_id(ID::CUSTOMIZED_GIFT);
    for (const auto& [pos, can, fetched, choice] : gifts) {
      BsCustomizedGiftState* g = d.mutable_customized_gift()->add_gift_info();
      g->set_pos(pos);
      g->set_can_fetch_cnt(can);
      g->set_fetched_cnt(fetched);
      // A negative choice leaves the extra info empty, meaning nothing was stored. Otherwise the
      // choice is stored for slot 1 only, so slot 2 never has a stored one.
      if (choice >= 0) {
        BsSlotChoice* c = g->add_extra_info();
        c->set_slot(1);
        c->set_option(choice);
      }
    }
    return d;
  }
  // Rows count from 1. Fetch the cell again after pushing data, since the list may then show the
  // gift through another cell.
  BackStageCustomizedGiftRender* GiftCell(BackStageCustomizedGiftPage* page, int row) {
    return dynamic_cast<BackStageCustomizedGiftRender*>(page->GetList()->GetItemAt(row));
  }
  // Joins the text of all segments, without their styling. Tags that appear in the result were
  // therefore drawn as plain characters and not parsed. A missing node gives an empty string.
  static std::string Rich(const engine::Node& row, std::string_view name) {
    auto* r = dynamic_cast<engine::RichText*>(row.FindDescendantByName(name));
    std::string s;
    if (r)
      for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  // Expected strings are built from the same language table the game uses, so rewording a text
  // does not break the tests.
  static std::string Txt(int n) { return Language::Get("BackStageActivity", "CutomizedGiftTxts", n).value_or("?"); }
};

TEST(BackStageCustomGiftPrice, TheYuanPriceRoundsUpAndTheRatioDownAndNoPriceGivesZero) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  // The rate is replaced for this test only: 10 gold to one yuan. 65 gold is 6.5 yuan and becomes
  // 7, 648 becomes 65, and 60 divides evenly and stays 6.
  rate.Set(std::make_shared<const nlohmann::json>(10));
  EXPECT_EQ(BsCustomGiftPrice::Yuan(65), 7);
  EXPECT_EQ(BsCustomGiftPrice::Yuan(648), 65);
  EXPECT_EQ(BsCustomGiftPrice::Yuan(60), 6);
  EXPECT_EQ(BsCustomGiftPrice::Yuan(0), 0);
  EXPECT_EQ(BsCustomGiftPrice::Yuan(-5), 0);
  // (20 + 10) / 65 is 46.15 percent, cut to 46. Rounding down keeps the shown ratio from exceeding
  // the real one.
  EXPECT_EQ(BsCustomGiftPrice::Ratio(20, 10, 65), 46);
  EXPECT_EQ(BsCustomGiftPrice::Ratio(300, 200, 1000), 50);
  EXPECT_EQ(BsCustomGiftPrice::Ratio(300, 0, 1000), 30);
  // A price of 0 must return before the division.
  EXPECT_EQ(BsCustomGiftPrice::Ratio(20, 10, 0), 0);
  // The sum of these two values does not fit into 64 signed bits, so the calculation must not add
  // them as plain integers, and the result stops at a fixed ceiling.
  EXPECT_EQ(BsCustomGiftPrice::Ratio(INT64_MAX, INT64_MAX, 1), 9000000000000000);
  BsCustomGiftState s;
  EXPECT_EQ(BsCustomGiftPrice::FirstChoice(s), 1) << "no stored choice";
  // Options count from 1, so a stored 0 is no valid choice and falls back to the first option,
  // just like a missing entry.
  s.extra_info[1] = 0;
  EXPECT_EQ(BsCustomGiftPrice::FirstChoice(s), 1) << "a stored 0";
  s.extra_info[1] = 3;
  EXPECT_EQ(BsCustomGiftPrice::FirstChoice(s), 3);
}

// The server may leave a gift out of its list: a fetchable gift after the gap still lights the
// dot, where walking the numbers only up to the gap would hide it.
TEST_F(BackStageGiftPagesTest, AFetchableGiftPastAMissingOneLightsTheDotAndAResultFindsItsGift) {
  OpenGift();
  // Gift 2 is left out on purpose, and gift 3 has one fetch waiting.
  Data(GiftData({{1, 0, 0, -1}, {3, 1, 0, -1}}));
  EXPECT_TRUE(data->Kind<BsCustomizedGiftKind>().IsCustomizedGiftNeedRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageCustomizedGift), 1);
  // The gap stays but nothing is fetchable now, so the dot above came from gift 3's count and not
  // from the gap itself.
  Data(GiftData({{1, 0, 0, -1}, {3, 0, 0, -1}}));
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().IsCustomizedGiftNeedRemind());
  BsCustomizedGiftResult r;
  r.set_idx1(3);
  const BsCustomGiftState* three = data->Kind<BsCustomizedGiftKind>().GetOneCustomizedGiftData(r);
  ASSERT_TRUE(three);
  // Comparing addresses shows that the lookup returns the stored entry itself, found by gift
  // number. By place in the list, gift 3 would be the second entry.
  EXPECT_EQ(three, &data->Kind<BsCustomizedGiftKind>().GetCustomizedGiftData()->at(3));
  r.set_idx1(2);
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().GetOneCustomizedGiftData(r)) << "no state for gift 2";
  // After clearing, the same lookup must give null instead of reading a store that is gone.
  data->Kind<BsCustomizedGiftKind>().ClearCustomizedGiftData();
  r.set_idx1(3);
  EXPECT_FALSE(data->Kind<BsCustomizedGiftKind>().GetOneCustomizedGiftData(r)) << "no stored state";
}

TEST_F(BackStageGiftPagesTest, AGiftCellValuesItsChoicePaysItsPriceAndFetchesOnlyWhilePaid) {
  OpenGift();
  auto* page = Open<BackStageCustomizedGiftPage>(ID::CUSTOMIZED_GIFT);
  ASSERT_TRUE(page && page->GetList());
  // The config is already loaded here, yet the list stays empty until the first state arrives.
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "before data";
  Data(GiftData({{1, 0, 0, -1}, {2, 0, 0, 2}}));
  // Three rows although only two gifts have a state: gift 3 comes from the config alone.
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  auto* cell = GiftCell(page, 1);
  ASSERT_TRUE(cell);
  // Option 1 (10) counts: floor((20 + 10) / 65 × 100) = 46; the title is escaped.
  EXPECT_EQ(Rich(*cell, "txt_name"), "<b>一</b>   " + FormatText(Txt(2), 46));
  // The count is gift 1's limit of 2, with none fetched yet.
  EXPECT_EQ(Rich(*cell, "txt_need_name"), FormatText(Txt(1), 2));
  auto* btn = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn_get_reward"));
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), FormatText(Txt(3), 7)) << "65 gold at rate 10";
  EXPECT_EQ(cell->GetOptions()->GetCount(), 3);
  // Nothing is stored for gift 1, so the first option is selected by default. The ratio above uses
  // that same option.
  EXPECT_EQ(cell->GetOptions()->GetCurSelectIndex(), 1);
  // The chosen option's stamp is drawn above everything in its cell.
  BaseRender* chosen = cell->GetOptions()->GetItemAt(1);
  engine::Node* stamp = chosen ? chosen->FindDescendantByName("img_select_stamp") : nullptr;
  ASSERT_TRUE(stamp);
  EXPECT_TRUE(stamp->IsVisible());
  EXPECT_EQ(stamp->GetLocalZOrder(), CutomExtraCell::kSelectZ);
  for (const auto& c : chosen->GetChildren()) EXPECT_LE(c->GetLocalZOrder(), stamp->GetLocalZOrder());
  Requests();
  // Called directly and not by a press, so the refusal has to come from the method itself.
  cell->GetReward();
  EXPECT_TRUE(Opers().empty()) << "nothing paid to fetch";
  cell->GoCharge();
  ASSERT_EQ(pay->pays.size(), 1u);
  // The payment carries yuan, not gold, and must match the price printed on the button.
  EXPECT_EQ(pay->pays[0].amount_yuan, 7);
  EXPECT_EQ(pay->pays[0].server_id, 7);
  EXPECT_EQ(pay->pays[0].role_name, GameVoManager::Instance->GetMainRoleVo().name);
  EXPECT_EQ(pay->pays[0].role_id, GameVoManager::Instance->GetUserVo().GetNowRole());
  // A price of 0 floats the failure and pays nothing.
  GiftCell(page, 3)->GoCharge();
  // The count is still 1, so the payment above is the only one.
  EXPECT_EQ(pay->pays.size(), 1u);
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值失败!!!");
  EXPECT_EQ(dynamic_cast<engine::Button*>(GiftCell(page, 3)->FindDescendantByName("btn_get_reward"))->GetTitleText(),
            FormatText(Txt(3), 0));
  // The player's pick in the list sends the first slot's choice.
  cell->GetOptions()->SelectIndex(2);
  // Picking in the row's list sends at once, with no confirm step as in the choice window.
  auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  // The award index is the gift, the key is the slot and the value is the option. Operation 1
  // stores a choice; operation 2, further down, fetches the gift and carries no parameters.
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  ASSERT_EQ(sent[0].params_t_size(), 1);
  EXPECT_EQ(sent[0].params_t(0).key(), 1);
  EXPECT_EQ(sent[0].params_t(0).value(), 2);
  // Paid: the fetch goes out.
  Data(GiftData({{1, 1, 0, 2}, {2, 0, 0, 2}}));
  // The cell is taken again because the push refilled the list.
  cell = GiftCell(page, 1);
  EXPECT_EQ(cell->GetOptions()->GetCurSelectIndex(), 2);
  // Option 2 is now the stored choice and is worth 30: (20 + 30) / 65 is 76.9 percent, cut to 76.
  EXPECT_EQ(Rich(*cell, "txt_name"), "<b>一</b>   " + FormatText(Txt(2), 76));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageCustomizedGift), 1);
  Requests();
  cell->GetReward();
  sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].params_t_size(), 0);
}

TEST_F(BackStageGiftPagesTest, AReusedGiftCellOffersTheNewGiftsOptions) {
  OpenGift();
  auto* page = Open<BackStageCustomizedGiftPage>(ID::CUSTOMIZED_GIFT);
  ASSERT_TRUE(page);
  Data(GiftData({{1, 0, 0, 1}}));
  auto* cell = GiftCell(page, 1);
  ASSERT_TRUE(cell);
  // Confirms that the first cell starts on gift 1, so the later switch to gift 2 is a real change
  // of content.
  ASSERT_EQ(cell->ShownIdx(), 1);
  // Gift 1 used up: the first cell now shows gift 2 and must offer gift 2's options.
  Data(GiftData({{1, 0, 2, 1}}));
  // Two fetches reach gift 1's limit of 2, which moves it off the first row.
  cell = GiftCell(page, 1);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->ShownIdx(), 2);
  ASSERT_EQ(cell->GetOptions()->GetCount(), 3);
  std::vector<int> ids;
  // The list holds its entries as std::any, and the cast throws if a row is anything but an
  // ItemDataWrapper.
  for (const std::any& a : cell->GetOptions()->GetDataList()) ids.push_back(std::any_cast<ItemDataWrapper>(a).item_id);
  // Both gifts offer three options, so the count alone would not reveal leftovers. Gift 1's order
  // would be 1002, 1003, 1001.
  EXPECT_EQ(ids, (std::vector<int>{1003, 1002, 1001}));
  Requests();
  cell->GetOptions()->SelectIndex(3);
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  // The select handler must read the gift shown now. One that kept the gift from its first fill
  // would send 1.
  EXPECT_EQ(sent[0].award_index(), 2) << "the new gift's idx";
}

TEST_F(BackStageGiftPagesTest, TheChoiceWindowHidesMissingOptionsSumsTheSelectionAndSendsOnlyAPick) {
  OpenGift();
  Data(GiftData({{1, 0, 0, -1}}));
  auto* win = h.Window<CustomizedGiftOperateView>(ViewName::CustomizedGiftOperView);
  ASSERT_TRUE(win);
  // Built after the push, so the row already contains the state of gift 1, which has no stored
  // choice.
  BsCustomGiftRow row = BackStageCustomizedGiftPage::Rows(*data).front();
  // The window is given its row before it opens, and again before each later opening.
  win->SetCurData(row);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CustomizedGiftOperView));
  h.Step(5);
  ASSERT_TRUE(win->GetList());
  ASSERT_EQ(win->GetList()->GetCount(), 2);
  auto* slot2 = dynamic_cast<BackStageCustomizedGiftOperRender*>(win->GetList()->GetItemAt(2));
  ASSERT_TRUE(slot2);
  EXPECT_TRUE(slot2->GetOptionCell(1)->IsVisible());
  EXPECT_TRUE(slot2->GetOptionCell(2)->IsVisible());
  EXPECT_FALSE(slot2->GetOptionCell(3)->IsVisible()) << "two options";
  // The tip shows slot 1's first option as a preview only; it does not count as picked, so the
  // total stays 0.
  EXPECT_EQ(win->Total(), 0);
  ASSERT_TRUE(win->GetTip());
  EXPECT_TRUE(win->GetTip()->IsVisible()) << "slot 1 option 1 without a selection";
  EXPECT_EQ(win->GetTip()->GetItem().item_id, 1002);
  // A confirm with nothing selected sends nothing and closes.
  Requests();
  win->OnConfirm();
  h.Step(2);
  EXPECT_TRUE(Opers().empty());
  EXPECT_FALSE(win->IsOpen());
  win->SetCurData(row);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CustomizedGiftOperView));
  h.Step(5);
  // The window was closed and opened again, so the slot cells are looked up anew instead of
  // reusing the earlier pointers.
  slot2 = dynamic_cast<BackStageCustomizedGiftOperRender*>(win->GetList()->GetItemAt(2));
  auto* slot1 = dynamic_cast<BackStageCustomizedGiftOperRender*>(win->GetList()->GetItemAt(1));
  // Slot 2 is picked before slot 1, so that the order of the sent parameters can be told from the
  // order of the presses.
  slot2->OnOptionClick(2);
  slot1->OnOptionClick(3);
  slot2->OnOptionClick(3);  // no third option: nothing
  // Slot 2's second option is worth 8 and slot 1's third is worth 5. The gift's main award of 20
  // is left out of this total.
  EXPECT_EQ(win->Total(), 8 + 5);
  // Item 1001 is slot 1's third option. The ignored press on slot 2 came later and must not change
  // the tip.
  EXPECT_EQ(win->GetTip()->GetItem().item_id, 1001) << "the last pick";
  win->OnConfirm();
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  // The parameters follow the slot order, slot 1 and then slot 2, although slot 2 was picked
  // first.
  ASSERT_EQ(sent[0].params_t_size(), 2);
  EXPECT_EQ(sent[0].params_t(0).key(), 1);
  EXPECT_EQ(sent[0].params_t(0).value(), 3);
  EXPECT_EQ(sent[0].params_t(1).key(), 2);
  EXPECT_EQ(sent[0].params_t(1).value(), 2);
}

TEST_F(BackStageGiftPagesTest, AGiftRowsPayAndFetchButtonsAndTheChoiceWindowsCellsAndButtonsAnswerPresses) {
  OpenGift();
  auto* page = Open<BackStageCustomizedGiftPage>(ID::CUSTOMIZED_GIFT);
  ASSERT_TRUE(page && page->GetList());
  Data(GiftData({{1, 0, 0, -1}, {2, 0, 0, 2}}));
  BackStageCustomizedGiftRender* cell = GiftCell(page, 1);
  ASSERT_TRUE(cell);
  Requests();
  // Despite the similar names the two buttons do different things: btn_get_reward2 fetches, while
  // btn_get_reward pays.
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_get_reward2")));
  EXPECT_TRUE(Opers().empty()) << "nothing paid to fetch";
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_get_reward")));
  ASSERT_EQ(pay->pays.size(), 1u);
  EXPECT_EQ(pay->pays[0].amount_yuan, 7);
  // Gift 1 now has one fetch waiting and option 1 stored for its first slot. The choice window
  // part below starts from that stored choice.
  Data(GiftData({{1, 1, 0, 1}, {2, 0, 0, 2}}));
  cell = GiftCell(page, 1);
  Requests();
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_get_reward2")));
  std::vector<CSBackStageActivityReq> sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 2);

  // The choice window (the first slot's choice stored): a press on an option cell picks it,
  // confirm sends the choices, cancel nothing.
  auto* win = h.Window<CustomizedGiftOperateView>(ViewName::CustomizedGiftOperView);
  ASSERT_TRUE(win);
  const BsCustomGiftRow row = BackStageCustomizedGiftPage::Rows(*data).front();
  // Cancel runs first. Each round sets the row again, so the second also starts from the stored
  // choice and not from the cancelled pick.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirm" : "cancel");
    win->SetCurData(row);
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CustomizedGiftOperView));
    h.Step(5);
    ASSERT_TRUE(win->GetList());
    auto* slot2 = dynamic_cast<BackStageCustomizedGiftOperRender*>(win->GetList()->GetItemAt(2));
    ASSERT_TRUE(slot2);
    ASSERT_TRUE(h.Click(slot2->GetOptionCell(2)));
    // The stored option 1 of slot 1 is worth 10 and the pressed option 2 of slot 2 is worth 8,
    // together 18. A stored choice counts from the start, without a press.
    EXPECT_EQ(win->Total(), 10 + 8) << "the stored first-slot choice and the pick";
    Requests();
    ASSERT_TRUE(h.Click(confirm ? "btn_confirm" : "btn_cancel"));
    h.Step(3);
    EXPECT_FALSE(win->IsOpen());
    // Read after the window has closed, so a cancel that sent something while closing would be
    // caught as well.
    sent = Opers();
    if (!confirm) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].oper_type(), 1);
    // Slot 1 was not touched in this round, yet its stored choice goes out along with the new
    // pick.
    ASSERT_EQ(sent[0].params_t_size(), 2);
    EXPECT_EQ(sent[0].params_t(0).key(), 1);
    EXPECT_EQ(sent[0].params_t(0).value(), 1);
    EXPECT_EQ(sent[0].params_t(1).key(), 2);
    EXPECT_EQ(sent[0].params_t(1).value(), 2);
  }
}

// ---- Paid packs ----

TEST_F(BackStageGiftPagesTest, PacksPayTheirPriceAndShowTheRestCountWithTenBeforeData) {
  // Both pack acts share one config. Its second pack has a price of 0 to reach the failure path.
  OpenActs({{ID::TIME_LIMIT_GOODS, 2}, {ID::TIME_LIMIT_GOODS_2, 3}});
  const std::string cfg =
      "{act_name = 'p', end_time = 4102444800, config = {Money = {30, 0}, Gold = {300, 0}, Rewards = {"
      "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}},"
      "{{type = 0, id = 1001, count = 2}}}}}";
  Config(ID::TIME_LIMIT_GOODS, 2, cfg);
  Config(ID::TIME_LIMIT_GOODS_2, 3, cfg);
  // Before any data the rest count reads 10, but that default must not light the dot, which stays
  // at 0.
  EXPECT_EQ(data->Kind<BsLimitGoodsKind>().GetLimitGoodsRestCount(), 10);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActLimitGoods), 0);
  auto* page = Open<BackStageActLimitGoodsPage>(ID::TIME_LIMIT_GOODS);
  ASSERT_TRUE(page && page->GetList() && page->GetRestBar());
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 10);
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  auto* first = dynamic_cast<BackStageActLimitGoodsRender*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(first);
  int shown = 0;
  // Looks for up to five cells and counts just the visible ones, because cells that are not needed
  // may exist hidden.
  for (const char* n : {"item_cell_1", "item_cell_2", "item_cell_3", "item_cell_4", "item_cell_5"})
    if (engine::Node* c = first->FindDescendantByName(n); c && c->IsVisible()) ++shown;
  EXPECT_EQ(shown, 2) << "three awards show two";
  first->OnBuy();
  ASSERT_EQ(pay->pays.size(), 1u);
  // The Money value of 30 is paid as it stands, with no conversion from the Gold value of 300.
  EXPECT_EQ(pay->pays[0].amount_yuan, 30);
  dynamic_cast<BackStageActLimitGoodsRender*>(page->GetList()->GetItemAt(2))->OnBuy();
  EXPECT_EQ(pay->pays.size(), 1u) << "a price of 0";
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值失败!!!");
  // A missing name pays nothing either.
  const std::string name = GameVoManager::Instance->GetMainRoleVo().name;
  // The role data is a shared singleton, so the name is put back below. The check in between is an
  // EXPECT, which lets the test go on to the restore even when it fails.
  GameVoManager::Instance->GetMainRoleVo().name.clear();
  first->OnBuy();
  EXPECT_EQ(pay->pays.size(), 1u);
  GameVoManager::Instance->GetMainRoleVo().name = name;
  BsActData d;
  d.set_act_id(ID::TIME_LIMIT_GOODS);
  // A count of 0 sent by the server is a real answer and must not be taken for missing data, which
  // would show 10 again.
  d.mutable_rest_time()->set_rest_time(0);
  Data(d);
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActLimitGoods), 0);
  d.mutable_rest_time()->set_rest_time(3);
  Data(d);
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 3);
  // The dot needs a count from the server that is above 0.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActLimitGoods), 1);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
  auto* two = Open<BackStageActLimitGoodsTwo>(ID::TIME_LIMIT_GOODS_2);
  ASSERT_TRUE(two && two->GetList() && two->GetRestBar());
  EXPECT_EQ(two->GetList()->GetCount(), 2);
  // The second act still reads 10 after the first received 3, so the two counts are kept apart.
  EXPECT_EQ(two->GetRestBar()->GetNumber(), 10);
  // The second kind's rows pay their pack's price at a press too.
  const std::size_t paid = pay->pays.size();
  ASSERT_TRUE(h.Click(two->GetList()->GetItemAt(1)->FindDescendantByName("btn_buy")));
  // Compared with the count taken just before, so the earlier payments in this test do not matter.
  ASSERT_EQ(pay->pays.size(), paid + 1);
  EXPECT_EQ(pay->pays.back().amount_yuan, 30);
}

TEST_F(BackStageGiftPagesTest, EveryPackListStartsEachFillAtItsFirstPack) {
  std::string money, gold, rewards, once;
  // Ten packs make each list longer than its view. With fewer there might be nothing to scroll,
  // and the position check would pass without testing anything.
  for (int i = 1; i <= 10; ++i) {
    money += "30,";
    gold += "300,";
    rewards += "{{type = 0, id = 1001, count = 1}},";
    once += "{desc = 'p', Money = 6, Rewards = {{type = 0, id = 1001, count = 1}}},";
  }
  const std::string cfg = "{act_name = 'p', end_time = 4102444800, config = {Money = {" + money + "}, Gold = {" + gold +
                          "}, Rewards = {" + rewards + "}}}";
  OpenActs({{ID::TIME_LIMIT_GOODS, 2}, {ID::TIME_LIMIT_GOODS_2, 3}, {ID::TIME_LIMIT_ONCE_CHARGE, 4}});
  Config(ID::TIME_LIMIT_GOODS, 2, cfg);
  Config(ID::TIME_LIMIT_GOODS_2, 3, cfg);
  Config(ID::TIME_LIMIT_ONCE_CHARGE, 4, "{act_name = 'o', end_time = 4102444800, config = {Awards = {" + once + "}}}");
  // The across flag marks the list that scrolls sideways; the other two scroll up and down and
  // need a different start position.
  struct Case {
    int act;
    bool across;
  };
  for (const Case& c : {Case{ID::TIME_LIMIT_GOODS, true}, Case{ID::TIME_LIMIT_GOODS_2, false},
                        Case{ID::TIME_LIMIT_ONCE_CHARGE, false}}) {
    SCOPED_TRACE(c.act);
    // The three pages are handled through their common base, so one loop body serves them all.
    auto* page = Open<BsPackPage>(c.act);
    ASSERT_TRUE(page && page->GetList() && page->GetList()->GetView());
    ASSERT_EQ(page->GetList()->GetCount(), 10);
    engine::ListView* view = page->GetList()->GetView();
    BsActData d;
    d.set_act_id(c.act);
    d.mutable_rest_time()->set_rest_time(2);
    if (c.across) {
      // Content that overflows by more than 100 guarantees that the scroll to -100 below is a
      // position the list can really hold.
      ASSERT_LT(view->GetContentSize().width - view->GetInnerContainerSize().width, -100.0);
      view->SetInnerContainerPositionX(-100);
      Data(d);
      // Pushing data refills this list, and the refill must bring it back to its left edge at 0.
      EXPECT_NEAR(view->GetInnerContainerPositionX(), 0, 1e-6);
    } else {
      // The first pack of a vertical list is in view at the lowest inner position, not at 0. With
      // a view of 400 and an inner height of 1000, for example, the start is -600, and adding 100
      // scrolls down to -500.
      const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
      ASSERT_LT(top, -100.0);
      view->SetInnerContainerPosition({0, top + 100});
      // Here the refill is triggered by flushing the page directly, and the frames after it let
      // the list settle before its position is read.
      Hub()->Flush(c.act);
      h.Step(2);
      EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
    }
    // The hub is closed after each case so the next one opens its page afresh.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
  // The row of packs fills its placeholder and keeps room of 1 before its first pack.
  auto* page = Open<BackStageActLimitGoodsPage>(ID::TIME_LIMIT_GOODS);
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetView());
  const std::optional<XuiPlaceholder> ph = Hub()->GetPlaceholder("ph_shop_list");
  // The placeholder is looked up in the hub's layout and may be absent, so it is checked before
  // its width is read.
  ASSERT_TRUE(ph);
  EXPECT_DOUBLE_EQ(page->GetList()->GetView()->GetContentSize().width, ph->w);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetList()), 1) << "the first pack sits 1 inside the list";
}

TEST_F(BackStageGiftPagesTest, OnceChargeRowsPayInStateZeroClaimInOneAndAreDisabledInTwo) {
  OpenActs({{ID::TIME_LIMIT_ONCE_CHARGE, 4}});
  Config(ID::TIME_LIMIT_ONCE_CHARGE, 4,
         "{act_name = 'o', act_desc = 'x', end_time = 4102444800, config = {Awards = {"
         "{desc = 'a', Money = 6, Rewards = {{type = 0, id = 1001, count = 1}}},"
         "{desc = 'b', Money = 12, Rewards = {{type = 0, id = 1002, count = 1}}},"
         "{desc = 'c', Money = 30, Rewards = {{type = 0, id = 1003, count = 1}}}}}}");
  auto* page = Open<BackStageActTimeLimitOnceCharge>(ID::TIME_LIMIT_ONCE_CHARGE);
  ASSERT_TRUE(page && page->GetList());
  BsActData d;
  d.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
  // Positions count from 1 and states from 0, so row 1 gets state 0, row 2 state 1 and row 3 state
  // 2, one row for each case.
  for (int i = 0; i < 3; ++i) {
    BsPosState* s = d.mutable_once_charge()->add_state_t();
    s->set_pos(i + 1);
    s->set_state(i);
  }
  Data(d);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // Both helpers look the row up on each call, so no pointer is kept across a refill of the list.
  auto row = [&](int i) { return dynamic_cast<BackStageActTimeLimitOnceRender*>(page->GetList()->GetItemAt(i)); };
  auto button = [&](int i) { return dynamic_cast<engine::Button*>(row(i)->FindDescendantByName("btn_buy")); };
  ASSERT_TRUE(row(1) && button(1));
  EXPECT_EQ(button(1)->GetTitleText(), "￥ 6");
  Requests();
  ASSERT_TRUE(h.Click(button(1)));
  ASSERT_EQ(pay->pays.size(), 1u);
  EXPECT_EQ(pay->pays[0].amount_yuan, 6);
  // Reading here also empties the request list, so the single request expected after the next
  // press must come from row 2.
  EXPECT_TRUE(Opers().empty());
  ASSERT_TRUE(h.Click(button(2)));
  const auto sent = Opers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  // Unlike the gifts, which send 1 or 2, this claim leaves the operation type unset.
  EXPECT_FALSE(sent[0].has_oper_type());
  EXPECT_EQ(pay->pays.size(), 1u);
  EXPECT_FALSE(button(3)->IsEnabled());
  // The method is called directly, past the disabled button, to show that state 2 is refused in
  // the handler too.
  row(3)->OnBuy();
  EXPECT_TRUE(Opers().empty());
  EXPECT_EQ(pay->pays.size(), 1u);
  // The act's close drops the packs.
  Entry(OT::DEL_ACT, ID::TIME_LIMIT_ONCE_CHARGE, 4);
  // Once its act is deleted the kind returns null here, so callers have to check before using the
  // result.
  EXPECT_FALSE(data->Kind<BsTimeLimitOnceChargeKind>().GetTimeLimitOnceData());
}

}  // namespace
