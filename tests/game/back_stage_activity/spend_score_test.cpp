// The spend-score shop and exchange: the exchange's rates and tickets from its configuration and
// records, the shop's events, both pages and the ticket check window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/back_stage_activity/kinds/spend_exchange_kind.h"
#include "game/back_stage_activity/kinds/spend_score_kind.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Entry 1 grants rate 1 (one match), entry 2 rate 2 (two matches: the later counts), entry 3 a
// rate its tier does not have.
constexpr const char* kExchCfg =
    "{act_name = 'e', end_time = 4102444800, act_desc = 'd', config = {itemList = {"
    "{awardId = 11, needScore = 100, limitNum = 2, rateId = 1},"
    "{awardId = 12, needScore = 600, limitNum = 1, rateId = 2},"
    "{awardId = 13, needScore = 50, limitNum = 3, rateId = 7}}, Awards = {"
    "{needRechargeGold = 100, precentBack = {{rateId = 1, backRate = 20}, {rateId = 2, backRate = 25}}},"
    "{needRechargeGold = 300, precentBack = {{rateId = 2, backRate = 40}, {rateId = 2, backRate = 50}}},"
    "{needRechargeGold = 500, precentBack = {{rateId = 1, backRate = 60}}}}}}";

// n picks the text: 3 for a line of the exchange list, 1 for a ticket line. yuan is
// needRechargeGold divided by 10. A missing text turns into "?" and so fails to match.
std::string Title(int n, int yuan, const std::string& rate) {
  return FormatText(Language::Get("BackStageActivity", "SpendscoreExchangePaybackTxts", n).value_or("?"), yuan, rate);
}

// Covers two acts, the spend-score shop and the exchange, which share the hub view but have their
// own records, pages and reminders.
class BackStageSpendScoreTest : public BackStageTest {
 protected:
  // Sends the configuration without a record, so a test can look at the state before any data.
  void OpenExchange() {
    OpenActs({{ID::SPENDSCORE_EXCH_PAYBACK, 6}});
    Config(ID::SPENDSCORE_EXCH_PAYBACK, 6, kExchCfg);
  }
  // Builds the exchange's record: the score, the exchanges left for each entry in configuration
  // order, and the tickets, with one inner list per recharge tier and one number per rate in it.
  // Either list may be shorter than the configuration.
  static BsActData Exch(std::int64_t score, const std::vector<int>& items,
                        const std::vector<std::vector<int>>& tickets) {
    BsActData d;
    d.set_act_id(ID::SPENDSCORE_EXCH_PAYBACK);
    BsSpendscoreExchData* e = d.mutable_spendscore_exch();
    e->set_spendscore(score);
    for (int n : items) e->add_item_info(n);
    for (const std::vector<int>& t : tickets) {
      BsPaybackTickets* p = e->add_payback_info();
      for (int n : t) p->add_nums(n);
    }
    return d;
  }
  // Without item data the result is an empty vector, so a comparison fails cleanly instead of
  // reading through null.
  std::vector<int> Rests() {
    std::vector<int> out;
    if (data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData())
      for (const BsSpendscoreExchItem& e : *data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData())
        out.push_back(e.restNum);
    return out;
  }
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // Returns null when the page is missing or of another type, so callers assert on it. EXPECT is
  // used because a fatal ASSERT cannot stand in a function that returns a value.
  template <class Page>
  Page* OpenPage(int act) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    return dynamic_cast<Page*>(Hub()->GetPage(act));
  }
  std::string Rich(std::string_view name) {
    auto* r = Hub()->GetNode<engine::RichText>(name);
    if (!r) return "<none>";
    std::string s;
    for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  // Keeps just the operations, since other kinds of request may be recorded as well. Like
  // Requests(), it empties the record, so two calls in a row do not see the same request.
  std::vector<CSBackStageActivityReq> Oprs() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // Reads the reminder from its manager, so the checks cover the way from a record to the dot and
  // not just the act's own answer.
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::BackStageActSpendscoreExchPayback); }
};

TEST_F(BackStageSpendScoreTest, TheExchangeTakesTheLastMatchingRateOrThirtyAndMissingTicketsCountAsNone) {
  OpenExchange();
  ASSERT_TRUE(data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData());
  const std::vector<BsSpendscoreExchItem>& items = *data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData();
  ASSERT_EQ(items.size(), 3u);
  // Entry n takes its rate from tier n. Entry 1 finds 20. Entry 2 finds rate 2 twice in its tier,
  // 40 and then 50, and keeps 50. Entry 3 asks for rate 7, which its tier lacks, and falls back to
  // 30. The amounts 100, 300 and 500 show as 10, 30 and 50.
  const std::vector<std::pair<std::int64_t, std::string>> want{
      {20, Title(3, 10, "20%")}, {50, Title(3, 30, "50%")}, {30, Title(3, 50, "30%")}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(items[i].backRate, want[i].first) << i;
    EXPECT_EQ(items[i].titleTxt, want[i].second) << i;
  }
  EXPECT_EQ(Rests(), (std::vector<int>{2, 1, 3})) << "the limits before data";
  EXPECT_EQ(data->Kind<BsSpendExchangeKind>().GetOwnExchangeSpendscoreNum(), 0);
  // A short item_info keeps the rest's counts; a short payback_info holds no tickets of the rest.
  Data(Exch(500, {0, 1}, {{4}}));
  // The record gives 0 and 1 for the first two entries; the third keeps its limit of 3.
  EXPECT_EQ(Rests(), (std::vector<int>{0, 1, 3}));
  const std::vector<BsSpendscoreExchItem> rows = data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeAwardsInfo();
  // The tiers are laid out flat, one row per rate: 2 + 2 + 1 = 5. Rate 2 stands twice in the
  // second tier and keeps both rows, unlike in the search for an entry's rate.
  ASSERT_EQ(rows.size(), 5u);
  // The record holds a single number, 4, for the first rate of the first tier; the other rows read
  // 0.
  const std::vector<std::pair<std::string, int>> tickets{{Title(1, 10, "20%"), 4},
                                                         {Title(1, 10, "25%"), 0},
                                                         {Title(1, 30, "40%"), 0},
                                                         {Title(1, 30, "50%"), 0},
                                                         {Title(1, 50, "60%"), 0}};
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    EXPECT_EQ(rows[i].titleTxt, tickets[i].first) << i;
    EXPECT_EQ(rows[i].restNum, tickets[i].second) << i;
  }
  // Entry 3 costs 50 of 500 with exchanges left: the dot; entry 1 (left 0) does not count.
  EXPECT_EQ(Dot(), 1);
  // The cheapest entry needs 50, so a score of 40 reaches none. The empty lists leave the counts
  // alone, so the score is what turns the dot off.
  Data(Exch(40, {}, {}));
  EXPECT_EQ(Dot(), 0) << "no entry within the score";
  // An exchange's answer is the whole record.
  BsActResult r;
  r.set_act_id(ID::SPENDSCORE_EXCH_PAYBACK);
  *r.mutable_spendscore_exch() = Exch(700, {2, 1, 3}, {{1, 1}}).spendscore_exch();
  Result(r);
  EXPECT_EQ(data->Kind<BsSpendExchangeKind>().GetOwnExchangeSpendscoreNum(), 700);
  // Index 1 is the second rate of the first tier, which had no ticket before this answer.
  EXPECT_EQ(data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeAwardsInfo()[1].restNum, 1);
  EXPECT_EQ(Dot(), 1);
  // The clear drops the entries: the dot goes though the score stays.
  Entry(OT::DEL_ACT, ID::SPENDSCORE_EXCH_PAYBACK, 6);
  EXPECT_FALSE(data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData());
  EXPECT_TRUE(data->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeAwardsInfo().empty());
  // The score outlives the entries, so the reminder must depend on the entries too and not on the
  // score alone.
  EXPECT_EQ(data->Kind<BsSpendExchangeKind>().GetOwnExchangeSpendscoreNum(), 700);
  EXPECT_FALSE(data->Kind<BsSpendExchangeKind>().IsSpnedscoreExchangeNeedRemind());
  EXPECT_EQ(Dot(), 0);
}

TEST_F(BackStageSpendScoreTest, TheShopPageRedrawsItsScoreOnDataAndItsListOnlyOnItsEntriesEvents) {
  OpenActs({{ID::SPEND_SCORE, 5}});
  Config(ID::SPEND_SCORE, 5,
         "{act_name = 's', end_time = 4102444800, config = {itemList = {"
         "{needScore = 10, limitNum = 3, award = {{type = 0, id = 1001, count = 1}}},"
         "{needScore = 20, limitNum = 3, award = {{type = 0, id = 1002, count = 1}}}}}}");
  // Builds a full shop record: the score and, for each good, its 1-based position and the count
  // left.
  auto shop = [](std::int64_t score, const std::vector<std::pair<int, int>>& goods) {
    BsActData d;
    d.set_act_id(ID::SPEND_SCORE);
    d.mutable_spend_score()->set_value(score);
    for (const auto& [pos, rest] : goods) {
      BsSpendScoreGoods* g = d.mutable_spend_score()->add_awar_info();
      g->set_pos(pos);
      g->set_rest_cnt(rest);
    }
    return d;
  };
  Data(shop(100, {{1, 3}, {2, 3}}));
  auto* page = OpenPage<BackStageSpendScorePage>(ID::SPEND_SCORE);
  ASSERT_TRUE(page && page->GetGrid());
  const std::string score_fmt = Language::Get("BackStageActivity", "SpendScoreTexts", 1).value_or("?");
  // The score line goes through the rich text parser, so the expected text does too: it is parsed
  // into a probe that is not on screen and its segments are joined, as Rich() does for the real
  // node.
  auto score_text = [&](int n) {
    std::string s;
    auto probe = engine::MakeRef<engine::RichText>();
    RichTextUtil::ParseRichText(probe.get(), FormatText(score_fmt, n), 20);
    for (const auto& seg : probe->GetElements()) s += seg.text;
    return s;
  };
  EXPECT_EQ(Rich("rich_own_spend_score"), score_text(100));
  EXPECT_EQ(page->GetGrid()->GetCount(), 2);
  // The events in order: a sold-out entry fires its delete before the data event; a count the
  // entry's update.
  std::vector<std::string> fired;
  // Declared after fired and therefore destroyed before it, since the handlers hold a reference to
  // that vector.
  std::vector<ScopedBinding> spy;
  spy.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DEL_ITEM, [&] { fired.push_back("del"); }));
  spy.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DATA_CHANGE, [&] { fired.push_back("data"); }));
  spy.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_UPDATE_ITEM, [&](const BsSpendScoreGoodsRec& g) {
    fired.push_back("update " + std::to_string(g.idx) + " " + std::to_string(g.rest_cnt));
  }));
  // Answers one purchase: the new score, the position bought and the count left there. A count of
  // 0 means sold out.
  auto result = [&](std::int64_t score, int idx, int rest) {
    BsActResult r;
    r.set_act_id(ID::SPEND_SCORE);
    r.mutable_spend_score()->set_value(score);
    r.mutable_spend_score()->set_idx(idx);
    r.mutable_spend_score()->set_rest_cnt(rest);
    Result(r);
  };
  result(90, 2, 2);
  EXPECT_EQ(fired, (std::vector<std::string>{"update 2 2", "data"}));
  // Cells count from 1. The cell is read without a new record, so the update event alone must have
  // brought it the count of 2.
  const BsSpendScoreGoodsRec* second = page->GetGrid()->GetItemAt(2)->GetDataAs<BsSpendScoreGoodsRec>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->rest_cnt, 2) << "the entry's own cell took the new count";
  EXPECT_EQ(Rich("rich_own_spend_score"), score_text(90));
  fired.clear();
  // Entry 1 is now sold out and leaves the list, so entry 2 moves up to the first cell.
  result(80, 1, 0);
  EXPECT_EQ(fired, (std::vector<std::string>{"del", "data"}));
  EXPECT_EQ(page->GetGrid()->GetCount(), 1) << "a sold-out entry refills the list";
  // A data record changes the score, not the list.
  Data(shop(70, {{1, 3}, {2, 1}}));
  // The record lists entry 1 with 3 left again, but it fires no event for a single entry, so the
  // page keeps its one cell while the score moves to 70.
  EXPECT_EQ(Rich("rich_own_spend_score"), score_text(70));
  EXPECT_EQ(page->GetGrid()->GetCount(), 1);
  // A buy goes at once with the entry's position and no oper_type.
  Requests();
  // The first cell now holds entry 2, so the index 2 below shows that the request takes the
  // entry's position and not the cell's.
  auto* buy = dynamic_cast<engine::Button*>(page->GetGrid()->GetItemAt(1)->GetChildByName("buyBtn"));
  ASSERT_TRUE(buy);
  ASSERT_TRUE(h.Click(buy));
  h.Step(2);
  const std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::SPEND_SCORE);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_FALSE(sent[0].has_oper_type());
  // The act's close drops the goods and the score.
  Entry(OT::DEL_ACT, ID::SPEND_SCORE, 5);
  EXPECT_FALSE(data->Kind<BsSpendScoreKind>().GetSpendScoreShopData());
  EXPECT_EQ(data->Kind<BsSpendScoreKind>().GetOwnSpendScoreVal(), 0);
}

TEST_F(BackStageSpendScoreTest, TheExchangeConfirmsAndTheOkSendsItsGoodsWhateverCameMeanwhile) {
  OpenExchange();
  // Entry 2 has nothing left, while entries 1 and 3 can be had for 100 and 50 of the 500 score.
  Data(Exch(500, {2, 0, 3}, {{1}}));
  auto* page = OpenPage<BackStageActSpendscoreExchPaybackPage>(ID::SPENDSCORE_EXCH_PAYBACK);
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 3);
  // Finds the button anew on each call, because a refill may replace the cells. page is captured
  // by reference, so once it is assigned again below, the same lambda works on the new page.
  auto buy = [&](int i) {
    return dynamic_cast<engine::Button*>(page->GetGrid()->GetItemAt(i)->GetChildByName("buyBtn"));
  };
  ASSERT_TRUE(buy(1) && buy(2) && buy(3));
  EXPECT_TRUE(buy(1)->IsEnabled());
  EXPECT_FALSE(buy(2)->IsEnabled()) << "sold out stays listed, disabled";
  Requests();
  ASSERT_TRUE(h.Click(buy(1)));
  h.Step(2);
  EXPECT_TRUE(Oprs().empty()) << "the dialog asks first";
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the entry's awardId, 11, and not its position in the list.
  EXPECT_EQ(sent[0].award_index(), 11);
  EXPECT_EQ(sent[0].oper_type(), 1);
  // A record arriving while the dialog is up refills the list; the OK still sends the goods asked.
  ASSERT_TRUE(h.Click(buy(3)));
  h.Step(2);
  // The new record changes the score, a count and the tickets under the open dialog. The OK must
  // keep to entry 3, awardId 13, as it stood when the question was asked.
  Data(Exch(450, {1, 0, 3}, {{2}}));
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 13);
  // So it does after the hub released its page.
  ASSERT_TRUE(h.Click(buy(3)));
  h.Step(2);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  // Release tears down the hub's page while the dialog is still up, so the OK must not reach back
  // into the page or its cells. The page pointer held here is not used again until it is replaced.
  Hub()->Release();
  h.Step(5);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 13);
  // Once the act has closed, the OK sends nothing.
  page = OpenPage<BackStageActSpendscoreExchPaybackPage>(ID::SPENDSCORE_EXCH_PAYBACK);
  // The hub was released, so this is a fresh page and the old pointer is gone.
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_TRUE(h.Click(buy(1)));
  h.Step(2);
  // An empty list of acts closes the exchange after the question was asked, so whether the act is
  // open has to be checked at the OK and not just at the click.
  OpenActs({});
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_TRUE(Oprs().empty());
}

TEST_F(BackStageSpendScoreTest, TheCheckWindowListsTheTicketsAndRefusesTheRechargeOnACrossServer) {
  OpenExchange();
  // Two tiers of tickets for three configured ones: the third tier's row is still listed, with
  // none.
  Data(Exch(500, {}, {{1, 2}, {0, 3}}));
  auto* page = OpenPage<BackStageActSpendscoreExchPaybackPage>(ID::SPENDSCORE_EXCH_PAYBACK);
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click("btn_spendsocre_exch_check"));
  h.Step(5);
  // The window is a view of its own, so it is fetched from the manager by name and not through the
  // hub. The pointer is used again for the second opening.
  auto* check =
      dynamic_cast<BackStageSpendscoreExchCheckView*>(ViewManager::Instance->GetView(ViewName::SpendscoreExchCheck2));
  ASSERT_TRUE(check && check->IsOpen() && check->GetList());
  ASSERT_EQ(check->GetList()->GetCount(), 5);
  // Row 2 is the second rate of the first tier: 25 percent, with the 2 tickets from {1, 2}.
  const BsSpendscoreExchItem* second = check->GetList()->GetItemAt(2)->GetDataAs<BsSpendscoreExchItem>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->titleTxt, Title(1, 10, "25%"));
  EXPECT_EQ(second->restNum, 2);
  // The flag is global, so it is put back before the results are checked, and the second click
  // below runs as on an ordinary server.
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(check->GetNode("btn_go_charge")));
  h.Step(2);
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_TRUE(check->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  // A refusal leaves the window open and floats its reason; the newest text is the last one.
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), Language::Text("Common", "OnCrossServerTip"));
  // The same button with the flag off closes this window and opens the recharge view in its place.
  ASSERT_TRUE(h.Click(check->GetNode("btn_go_charge")));
  h.Step(2);
  EXPECT_FALSE(check->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  // Opened again, its close button closes it alone.
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
  // The recharge view has to be gone before the window opens again, otherwise the last check could
  // not tell whether the close button had opened it.
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_spendsocre_exch_check"));
  h.Step(5);
  ASSERT_TRUE(check->IsOpen());
  ASSERT_TRUE(h.Click(check->GetNode("btn_close_window")));
  h.Step(3);
  EXPECT_FALSE(check->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

}  // namespace
