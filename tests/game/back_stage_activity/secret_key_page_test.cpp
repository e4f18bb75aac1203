// The secret-key treasure: its configuration, the draw with a key or a bought one, the chosen
// number and its reset at a flush, the drawn numbers and events, and the secret-award rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_secret_key_page.h"
#include "game/back_stage_activity/kinds/secret_key_treasure_kind.h"
#include "engine/widgets.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Runs the secret-key treasure from its configuration text to the buttons of its page. Open
// configures the act, Data delivers the counters made by Keys, and OpenPage brings up the window
// so that draws, keypad, small windows and grid can be worked. Oprs collects the operate requests
// sent since the last look, which tells a draw that went out from one that waits for the buy
// dialog. The kind keeps the number pool, the award lists and the events; closing the act clears
// these except for the events.
const std::string kAward = "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}}";
// Key prices start at 100 and rise by 50 for each one bought. Both lines and the secret award for
// 2 lines carry two awards, which lets a test see where just the first is kept. kAward has to be
// defined above, as both strings are built at start-up in the order written.
const std::string kCfg =
    "{act_name = 'k', end_time = 4102444800, config = {firstBuyCountCost = 100, preCountAddCost = 50, "
    "ChoiceNumCostScore = 30, eventList = {{eventType = 2, eventNum = 1000}, {eventType = 1, eventNum = 50}}, "
    "lineList = {{awards = " +
    kAward + "}, {awards = " + kAward + "}}, exLineAwards = {{lineNum = 2, awards = " + kAward + "}}}}";

class BackStageSecretKeyTest : public BackStageTest {
 protected:
  void Open() {
    OpenActs({{ID::SECRET_KEY_TREASURE, 6}});
    Config(ID::SECRET_KEY_TREASURE, 6, kCfg);
  }
  // Keys left are got less used, so Keys(3, 3, 2, 1) has none left, two bought and buying allowed.
  // rest_score is fixed at 90, above the 30 configured for a chosen number.
  static BsActData Keys(int got, int used, int bought, int can_buy, std::int64_t money = 0) {
    BsActData d;
    d.set_act_id(ID::SECRET_KEY_TREASURE);
    BsSecretKeyData* k = d.mutable_secret_key();
    k->set_get_cnt(got);
    k->set_used_cnt(used);
    k->set_buy_cnt(bought);
    k->set_can_buy(can_buy);
    k->set_cost_money(money);
    k->set_rest_score(90);
    return d;
  }
  // Uses EXPECT because a failing ASSERT returns without a value and cannot stand in a function
  // that returns one. The cast gives null if the page is absent or of another type, so callers
  // check it.
  BackStageActSecretKeyTreasure* OpenPage() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::SECRET_KEY_TREASURE));
    h.Step(5);
    return dynamic_cast<BackStageActSecretKeyTreasure*>(ctrl->GetView()->GetPage(ID::SECRET_KEY_TREASURE));
  }
  // A missing node gives a marker text, so it cannot be taken for an empty label.
  std::string Text(std::string_view name) {
    auto* t = ctrl->GetView()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  void TouchAt(engine::Vec2 at) { h.TapAt(at); }
  // Takes all gathered requests and keeps the operate ones; the others of that batch are gone
  // afterwards.
  std::vector<CSBackStageActivityReq> Oprs() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
};

TEST_F(BackStageSecretKeyTest, TheConfigurationBuildsThePoolLinesSecretAwardsAndEvents) {
  Open();
  ASSERT_TRUE(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyTreasureCfg());
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyTreasureCfg()->first_buy_cost, 100);
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyTreasureCfg()->per_buy_add_cost, 50);
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyTreasureCfg()->chose_num_cost, 30);
  ASSERT_TRUE(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool());
  // The pool exists from the configuration on, before a record has arrived, with the numbers 1 to
  // 49.
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool()->size(), 49u);
  ASSERT_TRUE(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAwardData());
  ASSERT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAwardData()->size(), 2u);
  EXPECT_EQ((*data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAwardData())[0].award.size(), 1u)
      << "a line shows its first award";
  ASSERT_TRUE(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAchieveData());
  ASSERT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAchieveData()->size(), 1u);
  const BsSecretKeyLine& secret = (*data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAchieveData())[0];
  // The secret award keeps both awards, where the line above kept one.
  EXPECT_EQ(secret.award.size(), 2u);
  EXPECT_EQ(secret.line_num, 2);
  EXPECT_EQ(secret.str, FormatText(Language::Text("BackStageActivity", "SecretKeyTreasureLineAchieve"), 2));
  ASSERT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEventData().size(), 2u);
  // Events keep the configured order, so slot 0 is the one of type 2, and its type picks the text
  // that 1000 is put into.
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEventData()[0].text,
            FormatText(Language::Get("BackStageActivity", "SecretKeyTreasureEventStr", 2).value_or("?"), 1000));
  // Spending 999 does not reach an event of 1000; 1000 does.
  Data(Keys(2, 5, 0, 0, 999));
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEventData()[0].state, 0);
  Data(Keys(2, 5, 0, 0, 1000));
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEventData()[0].state, 1);
}

TEST_F(BackStageSecretKeyTest, ADrawWithoutKeysAsksThePriceOfTheNextKeyAndAFlushForgetsTheChosenNumber) {
  Open();
  Data(Keys(3, 3, 2, 1));
  BackStageActSecretKeyTreasure* page = OpenPage();
  ASSERT_TRUE(page);
  // Drops the requests sent while opening, so the lists below hold the draw's own.
  Requests();
  // No key left, buying allowed: the dialog at 100 + 2 × 50, then {1, oper 1, oper_time 0}.
  page->OnChouQuNum();
  h.Step(2);
  EXPECT_TRUE(Oprs().empty());
  ASSERT_TRUE(page->GetBuyAlert());
  EXPECT_EQ(page->GetBuyAlert()->GetLableString(),
            FormatText(Language::Text("BackStageActivity", "SecretKeyTreasureCostMoney"), 200));
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].oper_time(), 0);
  // Buying not allowed: the draw goes at once.
  Data(Keys(3, 3, 2, 0));
  page->OnChouQuNum();
  h.Step(2);
  EXPECT_EQ(Oprs().size(), 1u);
  // No number chosen: {0, oper 2, oper_time 0}; a chosen one goes until the next flush.
  page->OnDinChouNum();
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 0);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].oper_time(), 0);
  page->OnInputNumDinChou();
  ASSERT_TRUE(page->GetKeypad() && page->GetKeypad()->IsVisible());
  // Digits are appended, so 1 and then 7 make 17, read after OK.
  page->GetKeypad()->PressDigit(1);
  page->GetKeypad()->PressDigit(7);
  page->GetKeypad()->PressOk();
  EXPECT_EQ(page->GetChosenNum(), 17);
  EXPECT_EQ(Text("txt_secret_key_chose_num"), "17");
  page->OnDinChouNum();
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 17);
  // The flush puts the prompt back in the label and has to forget the number with it; resetting
  // the label alone would still send 17.
  ctrl->GetView()->Flush(ID::SECRET_KEY_TREASURE);
  h.Step(3);
  EXPECT_EQ(Text("txt_secret_key_chose_num"), Language::Text("BackStageActivity", "SecretKeyTreasureInput"));
  Requests();
  page->OnDinChouNum();
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 0) << "the prompt shows: no number is chosen";
}

TEST_F(BackStageSecretKeyTest, ThePagesButtonsDrawOpenTheKeypadTheSmallWindowsAndTheRules) {
  Open();
  // Three earned and one used leave two keys, so the draw button needs no dialog.
  Data(Keys(3, 1, 0, 0));
  ASSERT_TRUE(OpenPage());
  Requests();
  // A missing node counts as hidden. The table below also expects both windows shown once opened,
  // which proves that their names exist.
  auto shown = [&](std::string_view name) {
    engine::Node* n = ctrl->GetView()->GetNode(name);
    return n && n->IsVisible();
  };
  // A draw with a key left goes at once; the chosen-number draw with none chosen sends 0.
  const struct {
    const char* button;
    int index, oper;
  } draws[] = {{"btn_secret_key_chouqu", 1, 1}, {"btn_secret_key_dinchou", 0, 2}};
  // Reading Oprs each round empties it, so the size of 1 belongs to the button just pressed.
  for (const auto& d : draws) {
    ASSERT_TRUE(h.Click(d.button)) << d.button;
    const std::vector<CSBackStageActivityReq> sent = Oprs();
    ASSERT_EQ(sent.size(), 1u) << d.button;
    EXPECT_EQ(sent[0].award_index(), d.index) << d.button;
    EXPECT_EQ(sent[0].oper_type(), d.oper) << d.button;
    EXPECT_EQ(sent[0].oper_time(), 0) << d.button;
  }
  auto* page = dynamic_cast<BackStageActSecretKeyTreasure*>(ctrl->GetView()->GetPage(ID::SECRET_KEY_TREASURE));
  ASSERT_TRUE(page && page->GetKeypad());
  EXPECT_FALSE(page->GetKeypad()->IsVisible());
  ASSERT_TRUE(h.Click("btn_secret_key_input_num"));
  EXPECT_TRUE(page->GetKeypad()->IsVisible());
  page->GetKeypad()->PressOk();

  // Each small window opens alone over the modal; its close button and the modal close it.
  const struct {
    const char* open;
    const char* shows;
    const char* hidden;
    const char* close;
  } windows[] = {
      {"btn_secret_key_check_event", "layout_secret_key_evt", "layout_secret_key_big_award",
       "btn_secret_evt_close_window"},
      {"btn_secret_key_secret_awar", "layout_secret_key_big_award", "layout_secret_key_evt",
       "btn_big_award_close_window"},
      {"btn_secret_key_check_event", "layout_secret_key_evt", "layout_secret_key_big_award", "layout_secret_modal"},
  };
  auto* modal = ctrl->GetView()->GetNode<engine::Layout>("layout_secret_modal");
  ASSERT_TRUE(modal);
  // The rows build on one another: a round must leave its window closed and the modal without
  // touch, or the next starts from the wrong state. The event window comes twice, closed first by
  // its button and then by the modal.
  for (const auto& w : windows) {
    SCOPED_TRACE(std::string(w.open) + " / " + w.close);
    ASSERT_TRUE(h.Click(w.open));
    EXPECT_TRUE(shown(w.shows));
    EXPECT_FALSE(shown(w.hidden));
    EXPECT_TRUE(modal->IsTouchEnabled());
    if (std::string_view(w.close) == "layout_secret_modal") {
      // The modal's centre is under the small window: press its corner.
      const engine::Rect box = modal->GetBoundingBoxInWorld();
      TouchAt({box.MinX() + 10, box.MinY() + 10});
    } else {
      ASSERT_TRUE(h.Click(w.close));
    }
    EXPECT_FALSE(shown(w.shows));
    EXPECT_FALSE(modal->IsTouchEnabled());
  }
  // Opening and closing the windows stays on the client: no operate request has left since the
  // draws.
  EXPECT_TRUE(Oprs().empty());

  ASSERT_TRUE(DescTip::Instance);
  // Puts a known text in the shared tip first, so the check below cannot pass on rules left there
  // by an earlier use.
  DescTip::Instance->SetContent("before", "");
  DescTip::Instance->Close();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_secret_key_tip"));
  // The shipped rules have no third entry: the first one shows.
  ASSERT_FALSE(Language::GetByKey("BackStageActivity", "Content", "3"));
  const std::optional<std::string> rules = Language::GetByKey("BackStageActivity", "Content", "1");
  ASSERT_TRUE(rules);
  EXPECT_EQ(DescTip::Instance->GetContent(), *rules);
  EXPECT_EQ(DescTip::Instance->GetTitle(), Language::Get("BackStageActivity", "Title", 1).value_or("?"));
}

TEST_F(BackStageSecretKeyTest, ADrawnNumberIsMarkedAndShownAndTheKeysReadUsedOfEarned) {
  Open();
  BsActData d = Keys(5, 2, 0, 0);
  // 60 is past the last number and must be skipped without stopping the 9 behind it.
  for (int n : {3, 60, 9}) d.mutable_secret_key()->add_got_number_info()->set_pos(n);
  // Delivered before the window opens, so the page starts from it, and again below, so the open
  // page takes an update.
  Data(d);
  BackStageActSecretKeyTreasure* page = OpenPage();
  ASSERT_TRUE(page && page->GetGrid());
  Data(d);
  EXPECT_EQ(Text("txt_secret_key_use_time"), "2/5");
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActSecretKey), 1);
  std::vector<int> drawn;
  for (const BsSecretKeyNum& n : *data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool())
    if (n.state == 1) drawn.push_back(n.num);
  EXPECT_EQ(drawn, (std::vector<int>{3, 9})) << "a number outside 1..49 marks nothing";
  // This result lists no drawn numbers; get_num alone has to mark 17 in the pool and on the page.
  BsActResult r;
  r.set_act_id(ID::SECRET_KEY_TREASURE);
  *r.mutable_secret_key() = Keys(5, 3, 0, 0).secret_key();
  r.mutable_secret_key()->set_get_num(17);
  Result(r);
  // The pool counts from 0 and the grid from 1: number 17 is slot 16 here and item 17 below.
  EXPECT_EQ((*data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool())[16].state, 1);
  EXPECT_EQ(Text("txt_secret_key_cur_num"), "17");
  ASSERT_EQ(page->GetGrid()->GetCount(), 49);
  BaseRender* cell = page->GetGrid()->GetItemAt(17);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->GetChildByName("img_fetched_stamp")->IsVisible());
  // The neighbour shows that the stamp is not put on the whole grid.
  EXPECT_FALSE(page->GetGrid()->GetItemAt(18)->GetChildByName("img_fetched_stamp")->IsVisible());
  EXPECT_EQ(page->GetLineCells().size(), 16u);
  // The event and secret-award windows, one at a time.
  page->SetSmallWndsVisible(true, 1);
  EXPECT_TRUE(ctrl->GetView()->GetNode("layout_secret_key_evt")->IsVisible());
  EXPECT_FALSE(ctrl->GetView()->GetNode("layout_secret_key_big_award")->IsVisible());
  ASSERT_TRUE(page->GetEventList());
  EXPECT_EQ(page->GetEventList()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetEventList()), 2) << "events start 2 inside the list";
  page->SetSmallWndsVisible(true, 2);
  EXPECT_FALSE(ctrl->GetView()->GetNode("layout_secret_key_evt")->IsVisible());
  EXPECT_TRUE(ctrl->GetView()->GetNode("layout_secret_key_big_award")->IsVisible());
  // The act's close sets the counters back and drops the pool, the configuration and both award
  // lists; the events wait for the next configuration.
  const BsSecretKeyTreasureKind& k = data->Kind<BsSecretKeyTreasureKind>();
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::SECRET_KEY_TREASURE, 6);
  EXPECT_EQ(std::vector<std::int64_t>({k.GetSecretKeyGetCnt(), k.GetSecretKeyUsedCnt(), k.GetSecretKeyCurNum(),
                                       k.GetSecretkeyScore(), k.GetSecretkeyBuyCnt(), k.GetSecretkeyCanBuy()}),
            std::vector<std::int64_t>(6, 0));
  EXPECT_FALSE(k.GetSecretKeyNumPool());
  EXPECT_FALSE(k.GetSecretKeyTreasureCfg());
  EXPECT_FALSE(k.GetSecretKeyLineAwardData());
  EXPECT_FALSE(k.GetSecretKeyLineAchieveData());
  EXPECT_EQ(k.GetSecretKeyEventData().size(), 2u);
}

TEST_F(BackStageSecretKeyTest, ASecretAwardRowLaysItsCellsSideBySideAndDropsTheExtraOnes) {
  // The row is tried without its page, hung on the UI root, and is taken off again at the end so
  // that it does not stay attached there.
  auto row = engine::MakeRef<BackStageSecretKeySecretAwardRender>();
  XuiBaseView::GetUiRoot()->AddChild(row.get(), 500);
  row->Build();
  std::vector<ItemDataWrapper> three(3);
  for (int i = 0; i < 3; ++i) three[static_cast<std::size_t>(i)].item_id = 1001 + i;
  row->SetAwardCells(three);
  ASSERT_TRUE(row->GetContainer());
  // Cells stand 82 apart and the last one adds its own 80: 2 x 82 + 80 = 244. One cell alone gives
  // 80.
  EXPECT_DOUBLE_EQ(row->GetContainer()->GetContentSize().width, 244);
  ASSERT_EQ(row->GetCells().size(), 3u);
  const std::vector<double> xs{0, 82, 164};
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(row->GetCells()[i]->GetPosition().x, xs[i]) << i;
  // Kept to compare addresses: with fewer awards the first cell is reused for item 1003, and the
  // extra two are dropped.
  BaseCell* first = row->GetCells()[0].get();
  row->SetAwardCells({three[2]});
  ASSERT_EQ(row->GetCells().size(), 1u);
  EXPECT_EQ(row->GetCells()[0].get(), first);
  EXPECT_EQ(row->GetCells()[0]->GetItem()->item_id, 1003);
  EXPECT_DOUBLE_EQ(row->GetContainer()->GetContentSize().width, 80);
  row->RemoveFromParent();
}

}  // namespace
