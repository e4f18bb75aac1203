// The open-server pages no window lists, each on its host: the accumulated charge's tiers and
// badges, the all-server consumption's conditions and claims, and the charge and consumption
// rankings with their own lines, band holders, time line and tab locks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/number_bar.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/view_manager.h"
#include "game/openserviceacitivity/open_server_rank_pages.h"
#include "game/openserviceacitivity/open_server_tier_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/tips/tips_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/open_server_page_host.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"
#include "time.pb.h"

namespace {
using json = nlohmann::json;
constexpr int kChargeAddEntry = 35;
constexpr int kAllSrvEntry = 36;
constexpr int kChargeRankEntry = 37;
constexpr int kSpendRankEntry = 38;
// Day sends this same opening moment with whatever day it pushes, so the day number and the
// opening date stay consistent within a test.
constexpr std::int64_t kOpenUtc = test_support::kOpenServerUtc;
constexpr const char* kAllSrvTable =
    "scripts/config/server/config/activityconfig/OpenServer/OpenServerAllConsumeConfig";

// Builds n awards whose counts run 1 to n while the ids alternate between 2001 and 2073. Awards(3)
// gives 2001 x1, 2073 x2, 2001 x3. The tests tell tiers apart by the number of cells, so the
// length is what matters.
json Awards(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"type", 0}, {"id", 2001 + (i % 2) * 72}, {"count", i + 1}});
  return list;
}

std::string TextOf(engine::Node* n) {
  auto* t = dynamic_cast<engine::Text*>(n);
  return t ? t->GetString() : "<none>";
}

// A null node counts as hidden, so a false answer alone does not prove that the node exists.
bool Shown(engine::Node* n) { return n && n->IsVisible(); }

std::string Plain(engine::Node* n) { return test_support::RichPlain(dynamic_cast<engine::RichText*>(n)); }

// Turns the expected markup into plain text by running it through the rich text parser on a
// scratch node. The result can be compared with Plain(), which reads a node of the page, without
// either side carrying markup.
std::string PlainOf(const std::string& markup) {
  engine::RefPtr<engine::RichText> r = engine::RichText::Create();
  RichTextUtil::ParseRichText(r.get(), markup);
  return test_support::RichPlain(r.get());
}
}  // namespace

// Fixture for pages put on a host view one at a time. Server messages go in through h, Cfg changes
// the page tables, and Host opens the page. Most tests push their tables and state before Host, so
// that the first draw already has them; the ranking tests push the answer afterwards to see the
// page change.
class OpenServerUnlistedPagesTest : public InGameTest {
 protected:
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }

  void Day(int day) { test_support::PushOpenServerDay(h, day, kOpenUtc); }
  // Moves only the clock; the open-server day comes from Day. The one frame lets the new time take
  // effect before the next line of the test reads anything.
  void Clock(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // OpenServerCfg with the members a test gives replacing the shipped ones.
  void Cfg(const json& members) {
    // Works on a copy, so the table handed out by OpenServerCfg is left alone. Replacement is by
    // top-level member and not a deep merge: giving "Recharge" with Gold and Rewards drops every
    // other key the old Recharge had, while ConsumeRank and the rest stay.
    json doc = *OpenServiceAcitivityData::OpenServerCfg();
    for (const auto& [k, v] : members.items()) doc[k] = v;
    cfg_.Set(std::make_shared<const json>(std::move(doc)));
  }
  // Hosts page class P under the given entry and hands any further arguments on, as the ranking
  // test does with its tab titles. The check is an EXPECT because a gtest ASSERT returns without a
  // value and cannot be used in a function that returns the view.
  template <class P, class... Args>
  ViewPtr<PageHostView> Host(int entry, Args&&... args) {
    ViewPtr<PageHostView> host = test_support::HostOpenServerPage<P>(entry, std::forward<Args>(args)...);
    h.Step(4);
    EXPECT_TRUE(host->IsOpen());
    return host;
  }
  // Gives null when the list is null or the row is of another class, so callers assert the pointer
  // before use. Positions count from 1: the callers run from 1 to GetCount().
  template <class Row>
  static Row* RowAt(ListView* list, int i) {
    return list ? dynamic_cast<Row*>(list->GetItemAt(i)) : nullptr;
  }

  // Lives as long as the fixture object, and gtest builds a new fixture for each test, so a table
  // set by Cfg belongs to one test.
  ScopedNamedTable cfg_{"OpenServerCfg"};
  // The clock values in these tests are UTC midnights plus whole hours, so day borders only fall
  // where the tests expect them while the zone is UTC.
  const test_support::ZoneScope zone_{"UTC"};
};

// ---- the recharge buttons ----

TEST_F(OpenServerUnlistedPagesTest, EachRechargeButtonOpensTheRechargeWindow) {
  std::vector<std::string> asked;
  // Records the name of the view whose opening is checked and refuses it. The test can thus see
  // which window a button asks for without that window opening over the page.
  ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int>) {
    asked.emplace_back(view);
    return ViewManager::FunOpenAnswer{false, ""};
  });
  // Each case holds a function instead of a finished host, so a page is built only when its turn
  // comes and is closed before the next one opens.
  const struct {
    const char* what;
    std::function<ViewPtr<PageHostView>()> host;
  } cases[] = {
      {"accumulated charge", [&] { return Host<OpenServiceChargeAddPage>(kChargeAddEntry); }},
      {"recharge ranking", [&] { return Host<OpenServerAddChange>(kChargeRankEntry); }},
      {"spend ranking", [&] { return Host<OpenServerAddConsume>(kSpendRankEntry); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ViewPtr<PageHostView> host = c.host();
    // Hosting the page may have run the check already; clearing here leaves only what the click
    // asks for.
    asked.clear();
    ASSERT_TRUE(h.Click(host->GetNode("btn_charge")));
    h.Step();
    EXPECT_EQ(asked, std::vector<std::string>{std::string(ViewName::ChargePlatForm)});
    host->Close();
    h.Step();
  }
  // The installed check refers to the local `asked`, so it has to be taken out before the test
  // body ends and the vector is gone.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

// ---- accumulated charge ----

TEST_F(OpenServerUnlistedPagesTest, TenChargeTiersSortByStateAndWearGoldBadgesUpToEightThenTheBackdrop) {
  // Tier i costs i * 100. Tier 1 gets five awards and the others two, which gives one row that
  // fills its strip from the left and rows whose cells are centred.
  json gold = json::array(), rewards = json::array();
  for (int i = 1; i <= 10; ++i) {
    gold.push_back(i * 100);
    rewards.push_back(Awards(i == 1 ? 5 : 2));
  }
  Cfg({{"Recharge", {{"Gold", gold}, {"Rewards", rewards}}}});
  SCOpenServerChargeReward msg;
  msg.set_charge_money(350);
  for (int pos = 1; pos <= 10; ++pos) {
    OpenServerPosState* s = msg.add_reward_state();
    s->set_pos(pos);
    // State 2 is fetched, 1 is claimable and 0 is not reached. Tier 2 costs 200 and 350 is
    // charged, yet its state 0 keeps it among the unreached rows: the order follows the reported
    // states and is not worked out from the money.
    s->set_state(pos == 1 ? 2 : pos == 3 ? 1 : 0);
  }
  h.Push(msg);
  h.Step();
  auto host = Host<OpenServiceChargeAddPage>(kChargeAddEntry);
  auto* page = host->PageAs<OpenServiceChargeAddPage>();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 10);
  EXPECT_EQ(TextOf(host->GetNode("txt_my_charge")),
            FormatText(Language::Text("OpenServiceAcitivity", "ChargeMoney"), 350));
  // Claimable tier 3 first, then the unreached 2, 4 .. 10, the fetched tier 1 last.
  std::vector<int> order;
  for (int i = 1; i <= 10; ++i) {
    auto* row = RowAt<OpenChargeRewardAwardItem>(page->GetList(), i);
    ASSERT_TRUE(row);
    const RewardTier* t = row->GetDataAs<RewardTier>();
    ASSERT_TRUE(t);
    order.push_back(t->pos);
    auto* badge = dynamic_cast<engine::ImageView*>(row->GetChildByName("img_tier_badge"));
    ASSERT_TRUE(badge);
    // Tiers 1 to 8 have a numbered badge. Tiers 9 and 10 run past the pictures and fall back to
    // the plain backdrop, which is why the table needs more than eight tiers.
    const std::string want = t->pos <= 8 ? "gold_" + std::to_string(t->pos) : "gold_bg";
    EXPECT_EQ(badge->GetPath(), "res/xui/openserviceacitivity/" + want + ".png") << t->pos;
    EXPECT_EQ(TextOf(row->Part("txt_level_name")),
              std::to_string(t->pos * 100) + Language::Text("OpenServiceAcitivity", "YuanBao"));
    // The three parts exclude each other: claim button for state 1, unreached mark for state 0,
    // fetched stamp for state 2.
    EXPECT_EQ(Shown(row->Part("btn_fetch")), t->state == 1) << t->pos;
    EXPECT_EQ(Shown(row->Part("img_state")), t->state == 0) << t->pos;
    EXPECT_EQ(Shown(row->Part("img_had_get")), t->state == 2) << t->pos;
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 5, 6, 7, 8, 9, 10, 1}));

  // Two awards sit in the middle of the strip; five start at its left edge.
  auto* two = RowAt<OpenChargeRewardAwardItem>(page->GetList(), 1);
  auto* five = RowAt<OpenChargeRewardAwardItem>(page->GetList(), 10);
  engine::Node* ph = two->Part("ph_cells_list");
  ASSERT_TRUE(ph && two->GetCells() && five->GetCells());
  // Width of two cells with one gap of 2 between them. Half of what the placeholder has left over
  // is the offset from its left edge.
  const double two_w = 2 * BaseCell::kSize + 2;
  EXPECT_DOUBLE_EQ(two->GetCells()->GetView()->GetPosition().x,
                   ph->GetPosition().x + (ph->GetContentSize().width - two_w) / 2);
  EXPECT_DOUBLE_EQ(five->GetCells()->GetView()->GetPosition().x, ph->GetPosition().x);
  EXPECT_EQ(five->GetCells()->GetCount(), 5);

  // The claim asks for tier 3; the server's single-tier answer moves it to the bottom.
  ASSERT_TRUE(h.Click(RowAt<OpenChargeRewardAwardItem>(page->GetList(), 1)->Part("btn_fetch")));
  ASSERT_EQ(h.Sent<CSGetOpenServerChargeReWard>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetOpenServerChargeReWard>()[0].reward_pos(), 3);
  SCGetOpenServerChargeReward got;
  got.set_reward_pos(3);
  got.set_state(2);
  h.Push(got);
  h.Step(2);
  // Tier 3 joins the fetched tiers, which stay in tier order among themselves, so the list now
  // reads 2, 4 to 10, 1, 3. Tier 1 moves up to row 9 and tier 3 takes row 10.
  EXPECT_EQ(RowAt<OpenChargeRewardAwardItem>(page->GetList(), 1)->GetDataAs<RewardTier>()->pos, 2);
  EXPECT_EQ(RowAt<OpenChargeRewardAwardItem>(page->GetList(), 9)->GetDataAs<RewardTier>()->pos, 1);
  EXPECT_EQ(RowAt<OpenChargeRewardAwardItem>(page->GetList(), 10)->GetDataAs<RewardTier>()->pos, 3);
}

// ---- all-server consumption ----

TEST_F(OpenServerUnlistedPagesTest, AllServerTiersShowBothConditionsClaimByPositionAndEveryFlushAsks) {
  // Each of a tier's values names it: tier 2 needs 200 recharged and 20000 consumed by all, and
  // has two awards. The checks on the first row rely on this to prove that it is tier 2.
  json awards = json::array();
  for (int i = 1; i <= 3; ++i)
    awards.push_back({{"needRechargeNum", i * 100}, {"needTotalCosumeNum", i * 10000}, {"awards", Awards(i)}});
  ConfigManager::Instance->Put(kAllSrvTable,
                               std::make_shared<const json>(json::array({{{"desc", "全服消费"}, {"Awards", awards}}})));
  // Has to follow Put, because the data object takes its tiers from the table here; the amounts
  // 200 and 20000 checked below come from that table.
  Data().InitOpenSerAllSrvConsumeCfgInfo();
  SCOpenSerAllSerConsumeDataIss msg;
  msg.set_all_ser_consume_cnt(25000);
  msg.set_my_charge_cnt(150);
  for (int pos = 1; pos <= 3; ++pos) {
    OpenServerPosState* s = msg.add_state_t();
    s->set_pos(pos);
    s->set_state(pos == 1 ? 2 : pos == 2 ? 1 : 0);
  }
  h.Push(msg);
  h.Step();
  auto host = Host<OpenServerAllServerConsume>(kAllSrvEntry);
  auto* page = host->PageAs<OpenServerAllServerConsume>();
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(h.Sent<CSGetOpenServerAllSerConsumeData>().size(), 1u);
  // Opening asked once, and a flush of the open page asks again, so the count goes from one to
  // two.
  host->Flush();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetOpenServerAllSerConsumeData>().size(), 2u);
  EXPECT_EQ(TextOf(host->GetNode("txt_allsrv_consume")),
            FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 3), 25000));
  EXPECT_EQ(TextOf(host->GetNode("txt_allsrv_my_charge")),
            FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 4), 150));
  // The tab has no day window: the layout's date line stays.
  EXPECT_FALSE(OpenServerAllServerConsume::DateLine(std::nullopt));
  EXPECT_EQ(TextOf(host->GetNode("txt_allsrv_consume_time")), "开服第1-7天");
  EXPECT_EQ(*OpenServerAllServerConsume::DateLine(std::pair{DateTable{2024, 5, 1}, DateTable{2024, 5, 7}}),
            "2024/5/1-2024/5/7");

  ASSERT_EQ(page->GetList()->GetCount(), 3);
  auto* first = RowAt<OpenAllSerConsumeAwardItem>(page->GetList(), 1);
  ASSERT_TRUE(first);
  const AllSrvConsumeTier* t = first->GetDataAs<AllSrvConsumeTier>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->idx, 2);
  EXPECT_EQ(TextOf(first->Part("txt_level_name")),
            FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 1), 200));
  EXPECT_EQ(Plain(first->Part("txt_rest_cnt")),
            PlainOf(FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 2), 20000)));
  EXPECT_EQ(first->GetCells()->GetCount(), 2);
  EXPECT_TRUE(Shown(first->Part("btn_fetch")));
  EXPECT_FALSE(Shown(RowAt<OpenAllSerConsumeAwardItem>(page->GetList(), 3)->Part("btn_fetch")));
  ASSERT_TRUE(h.Click(first->Part("btn_fetch")));
  ASSERT_EQ(h.Sent<CSGetOpenServerAllSerConsumeAward>().size(), 1u);
  // The claim carries the tier's own position, 2, and not the row it is shown in, which is 1.
  EXPECT_EQ(h.Sent<CSGetOpenServerAllSerConsumeAward>()[0].awar_pos(), 2);
  // The answer redraws the open page: the tier is fetched and the totals are the new ones.
  SCOpenSerAllSerConsumeGetAwardIss got;
  got.set_awar_pos(2);
  got.set_awar_state(2);
  h.Push(got);
  msg.set_all_ser_consume_cnt(31000);
  msg.set_my_charge_cnt(180);
  // The repeated field counts from 0, so element 1 is the tier at position 2. The message is
  // reused, so tiers 1 and 3 keep the states sent before.
  msg.mutable_state_t(1)->set_state(2);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(TextOf(host->GetNode("txt_allsrv_consume")),
            FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 3), 31000));
  EXPECT_EQ(TextOf(host->GetNode("txt_allsrv_my_charge")),
            FormatText(*Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 4), 180));
  for (int i = 1; i <= page->GetList()->GetCount(); ++i)
    EXPECT_FALSE(Shown(RowAt<OpenAllSerConsumeAwardItem>(page->GetList(), i)->Part("btn_fetch"))) << i;
  // The host is closed and given two frames before the table is dropped, so no open page is left
  // to draw from it.
  host->Close();
  h.Step(2);
  ConfigManager::Instance->Drop(kAllSrvTable);
}

// ---- rankings ----

TEST_F(OpenServerUnlistedPagesTest, TheRechargeRankingShowsNothingRankedUntilItsAnswerAndAsksOnEveryFlush) {
  // No answer has been pushed yet, so this part sees the page's starting texts: an amount of 0 and
  // the bare ranking title in place of a rank.
  auto host = Host<OpenServerAddChange>(kChargeRankEntry);
  auto* page = host->PageAs<OpenServerAddChange>();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(h.Sent<CSOpenSerCharSpendRankDataReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenSerCharSpendRankDataReq>()[0].type(), 1);
  EXPECT_EQ(TextOf(host->GetNode("txt_my_charge")),
            FormatText(Language::Text("OpenServiceAcitivity", "ChargeYuanbao"), 0));
  EXPECT_EQ(TextOf(host->GetNode("txt_my_rank")), Language::Text("RankingList", "MyRanking"));
  SCOpenSerCharSpendDataIss msg;
  msg.set_type(1);
  msg.set_my_rank(4);
  msg.set_my_money(880);
  h.Push(msg);
  h.Step(2);
  EXPECT_EQ(TextOf(host->GetNode("txt_my_rank")), FormatText(Language::Text("OpenServiceAcitivity", "Rank"), 4));
  EXPECT_EQ(TextOf(host->GetNode("txt_my_charge")),
            FormatText(Language::Text("OpenServiceAcitivity", "ChargeYuanbao"), 880));
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  auto* row = RowAt<OpenChargeRankItem>(page->GetList(), 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(row->Part("txt_item_name")), "第1名");
  EXPECT_EQ(row->StripCells(), 2u);
  // Two cells of 80 and the gap of 2 between them make a strip 162 wide.
  EXPECT_DOUBLE_EQ(row->GetStrip()->GetContentSize().width, 2 * 80 + 2);
  host->Flush();
  h.Step();
  EXPECT_EQ(h.Sent<CSOpenSerCharSpendRankDataReq>().size(), 2u);
}

TEST_F(OpenServerUnlistedPagesTest, ABandListsItsHoldersUntilTheFirstMissingRankAndABandWithoutItsFirstHasNoLink) {
  // A cond with one number is a single rank, and one with two numbers is a band with both ends
  // included. Ranks 2 and 3 lie in no band, so their holders, sent below, must not show up in any
  // row.
  Cfg({{"ConsumeRank",
        {{"startDay", 1},
         {"endDay", 7},
         {"needMinValue", 500},
         {"Awards",
          json::array(
              {{{"desc", "第1名"}, {"type", 1}, {"cond", json::array({1})}, {"awards", Awards(3)}},
               {{"desc", "第4-10名"}, {"type", 1}, {"cond", json::array({4, 10})}, {"awards", Awards(1)}},
               {{"desc", "第11-20名"}, {"type", 1}, {"cond", json::array({11, 20})}, {"awards", Awards(1)}}})}}}});
  Day(2);
  auto host = Host<OpenServerAddConsume>(kSpendRankEntry);
  auto* page = host->PageAs<OpenServerAddConsume>();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(h.Sent<CSOpenSerSpendRankReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenSerSpendRankReq>()[0].type(), 1);
  EXPECT_EQ(TextOf(host->GetNode("txt_my_rank")), Language::Text("RankingList", "MyRanking"));
  EXPECT_EQ(TextOf(host->GetNode("txt_min_num_cond")),
            FormatText(*Language::Get("OpenServiceAcitivity", "MinInListNumCond", 1), 500));

  SCOpenSerSpendRandkDataIss msg;
  msg.set_type(1);
  msg.mutable_rank_list_info()->set_my_money(1200);
  msg.mutable_rank_list_info()->set_my_rank(5);
  // The gaps are deliberate: rank 7 is missing, which ends band 4-10 after three names, and rank
  // 11 is missing while 12 is held, which leaves band 11-20 empty.
  for (int r : {1, 2, 3, 4, 5, 6, 12}) {
    OpenServerSpendName* n = msg.mutable_rank_list_info()->add_name_list();
    n->set_rank(r);
    // Rank 1 has a name that looks like rich text markup, so the check below can tell a plain
    // label from one that parses the name.
    n->set_name(r == 1 ? "{openlink;x}" : "p" + std::to_string(r));
  }
  h.Push(msg);
  h.Step(2);
  EXPECT_EQ(TextOf(host->GetNode("txt_my_rank")), FormatText(Language::Text("OpenServiceAcitivity", "Rank"), 5));
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  auto* single = RowAt<OpenConsumeRankItem>(page->GetList(), 1);
  auto* band = RowAt<OpenConsumeRankItem>(page->GetList(), 2);
  auto* empty = RowAt<OpenConsumeRankItem>(page->GetList(), 3);
  ASSERT_TRUE(single && band && empty);
  // The single rank shows its holder's name as it is written, under its crown.
  EXPECT_EQ(TextOf(single->Part("txt_rank_name")), "{openlink;x}");
  ASSERT_TRUE(single->GetChildByName("img_rank_crown"));
  EXPECT_FALSE(single->GetChildByName("txt_check_names"));
  // Ranks 4 to 6 hold the band 4-10: three names behind the link.
  ASSERT_TRUE(band->GetHolders());
  EXPECT_EQ(band->GetHolders()->size(), 3u);
  EXPECT_EQ(TextOf(band->Part("txt_rank_name")), "");
  auto* link = band->GetChildByName("txt_check_names");
  ASSERT_TRUE(link && link->IsVisible());
  ASSERT_TRUE(h.Click(link));
  const auto& names = TipsCtrl::Instance->GetInlistNameList();
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::pair<int, std::string>>{{4, "p4"}, {5, "p5"}, {6, "p6"}}));
  // Rank 11 has nobody, whatever rank 12 holds.
  EXPECT_FALSE(empty->GetHolders());
  EXPECT_EQ(TextOf(empty->Part("txt_rank_name")), Language::Text("OperateActivity", "NeedSomeOne"));
  // The empty band still has its link node, only hidden, whereas the single rank has no such node
  // at all. That is why this line may use the pointer directly.
  EXPECT_FALSE(empty->GetChildByName("txt_check_names")->IsVisible());
  auto* from = dynamic_cast<NumberBar*>(empty->GetChildByName("num_rank_from"));
  auto* to = dynamic_cast<NumberBar*>(empty->GetChildByName("num_rank_to"));
  ASSERT_TRUE(from && to);
  EXPECT_EQ(from->GetNumber(), 11);
  EXPECT_EQ(to->GetNumber(), 20);
}

TEST_F(OpenServerUnlistedPagesTest, TheConsumptionTimeLineStopsAfterTheLastDayAndRunsAgainInsideTheWindow) {
  Day(7);
  // The first number is midnight at the start of day 1 and six days are added to reach day 7. Noon
  // leaves twelve hours until the window closes, which is where the "12" in the line comes from.
  Clock(1714521600 + 6 * 86400 + 12 * 3600);  // noon of day 7
  auto host = Host<OpenServerAddConsume>(kSpendRankEntry);
  auto* page = host->PageAs<OpenServerAddConsume>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->TimerRunning());
  EXPECT_NE(Plain(host->GetNode("rich_spend_rank_time")).find("12"), std::string::npos);
  Day(8);
  // The line is examined only after more than a second has passed on day 8, not straight after the
  // day is pushed.
  h.Advance(1.2);
  EXPECT_FALSE(page->TimerRunning());
  const std::string ended = PlainOf(Language::Text("OpenServiceAcitivity", "ActRestTimeTitle") + "\n  " +
                                    *Language::Get("OpenServiceAcitivity", "ActOpenState", 2));
  EXPECT_EQ(Plain(host->GetNode("rich_spend_rank_time")), ended);
  // A later draw inside the table's days starts the line again.
  Day(6);
  // An answer with only its type set is enough to make the page draw again, and that draw is what
  // restarts the timer.
  SCOpenSerSpendRandkDataIss msg;
  msg.set_type(1);
  h.Push(msg);
  h.Step(2);
  EXPECT_TRUE(page->TimerRunning());
}

TEST_F(OpenServerUnlistedPagesTest, WithTitlesATabNotStartedIsRefusedWithTheTipAndEveryFlushReturnsToTabOne) {
  Day(2);
  auto host = Host<OpenServerAddConsume>(kSpendRankEntry, std::vector<std::string>{"消费一", "消费二", "消费三"});
  auto* page = host->PageAs<OpenServerAddConsume>();
  ASSERT_TRUE(page && page->GetTabbar());
  ASSERT_EQ(page->GetTabbar()->GetCount(), 3);
  EXPECT_EQ(page->GetCurTab(), 1);
  // ConsumeRank2 starts on day 3.
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  // The tap was refused, so the page stays on tab 1 even though the toggle itself was clicked.
  EXPECT_EQ(page->GetCurTab(), 1);
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), Language::Text("Common", "NotOpenTips"));
  Day(3);
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  EXPECT_EQ(page->GetCurTab(), 2);
  // The request's type is the number of the tab, so tab 2 asks for type 2.
  EXPECT_EQ(h.Sent<CSOpenSerSpendRankReq>().back().type(), 2);
  host->Flush();
  h.Step();
  EXPECT_EQ(page->GetCurTab(), 1);
  // The tab bar has to go back together with the page, otherwise the lit toggle would differ from
  // the list shown.
  EXPECT_EQ(page->GetTabbar()->GetCurSelectIndex(), 1);
}
