// The national-day pages no window creates, on a test host: the legendary reputation's rank and
// personal rows with the claim and its state, and the defend-city boss list with its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_rank_cells.h"
#include "game/back_stage_activity/national_day_acts/nati_periphery_pages.h"
#include "game/common/language.h"
#include "game/common/view_ptr.h"
#include "runtime/format_text.h"
#include "support/page_host.h"
#include "support/rich_plain.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Both tests feed an act into the fixture in the same order: the act is opened, its configuration
// text is loaded, and then a page is built on a test host and read back through its lists and
// named nodes. Clicks on the page surface as queued requests, while results, later records and
// configuration changes go in through the fixture and must show up on the open page. Each page is
// declared before its host, so the host is destroyed first and does not outlive the page it shows.
constexpr int kLegendEntry = 68;
constexpr int kDefendEntry = 69;

class NationalPeripheryPagesTest : public BackStageTest {
 protected:
  ViewPtr<PageHost> Host(TabPage& page, int entry) { return OpenPageHost(h, page, entry, "backstage_activity_ui_cfg"); }
  // States and names are given in display order. Fewer names than configured ranks leaves the
  // later ranks vacant, which is how the first record gets an empty second place.
  static BsActData Legend(int money, int rank, std::vector<int> states, std::vector<std::string> names) {
    BsActData d;
    d.set_act_id(ID::LEGENDRY_REPUTATION);
    d.set_cmd_id(7);
    d.mutable_legendry_reputation()->set_my_money(money);
    d.mutable_legendry_reputation()->set_my_rank(rank);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = d.mutable_legendry_reputation()->add_state_t();
      // Positions count from 1, so states {1, 0} become position 1 in state 1 and position 2 in
      // state 0.
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    for (const std::string& n : names) d.mutable_legendry_reputation()->add_allserver_rank(n);
    return d;
  }
  static std::string TextIn(BackStageActLegendryRepuRender* row, std::string_view name) {
    auto* t = dynamic_cast<engine::Text*>(row ? row->Part(name) : nullptr);
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(NationalPeripheryPagesTest, TheLegendaryPageListsRanksAndTiersAndClaimsATierOnce) {
  OpenActs({{ID::LEGENDRY_REPUTATION, 7}});
  Config(ID::LEGENDRY_REPUTATION, 7,
         "{act_name = 'l', act_desc = '名动说明', end_time = 4102444800, config = {needMinValue = 800,"
         " Gold = {100, 300}, Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}},"
         " Awards = {{awards = {{type = 0, id = 1003, count = 1}}}, {awards = {{type = 0, id = 1001, count = 2}}}}}}");
  Data(Legend(150, 0, {1, 0}, {"榜首"}));
  NatiBackStageLegendryReputationPage page;
  ViewPtr<PageHost> host = Host(page, kLegendEntry);
  ASSERT_TRUE(page.GetRankList() && page.GetPersonalList());
  // The record names one holder, yet there are two rank rows: the row count follows the two
  // configured Awards entries.
  ASSERT_EQ(page.GetRankList()->GetCount(), 2);
  ASSERT_EQ(page.GetPersonalList()->GetCount(), 2);
  // Rows are numbered from 1 here, and the cast yields null for a row of another type.
  auto row = [](ListView* l, int i) { return dynamic_cast<BackStageActLegendryRepuRender*>(l->GetItemAt(i)); };
  // Rank rows: the holder's name or the vacant text, the rank title, no claim button.
  EXPECT_EQ(TextIn(row(page.GetRankList(), 1), "txt_desc"), "榜首");
  EXPECT_EQ(TextIn(row(page.GetRankList(), 2), "txt_desc"), Language::Text("BackStageActivity", "NeedSomeOne"));
  EXPECT_EQ(TextIn(row(page.GetRankList(), 2), "txt_title"),
            FormatText(Language::Text("OperateActivity", "RankTitle"), 2));
  EXPECT_FALSE(row(page.GetRankList(), 1)->Part("btn_get")->IsVisible());
  ASSERT_TRUE(row(page.GetRankList(), 1)->GetCell()->GetItem());
  EXPECT_EQ(row(page.GetRankList(), 1)->GetCell()->GetItem()->item_id, 1003);
  // Personal tiers: the value against each threshold, claimable only in state 1.
  auto* first = row(page.GetPersonalList(), 1);
  auto* btn = dynamic_cast<engine::Button*>(first->Part("btn_get"));
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsVisible());
  EXPECT_TRUE(btn->IsEnabled());
  EXPECT_NE(TextIn(first, "txt_desc").find("150/100"), std::string::npos) << TextIn(first, "txt_desc");
  EXPECT_FALSE(dynamic_cast<engine::Button*>(row(page.GetPersonalList(), 2)->Part("btn_get"))->IsEnabled());
  EXPECT_EQ(test_support::RichPlain(host->GetNode<engine::RichText>("rich_my_rank")),
            Language::Text("BackStageActivity", "NotInRank"));
  EXPECT_FALSE(host->GetNode<engine::Text>("txt_rest_time")->GetString().empty());

  // Empties the request queue, so the count below covers the click alone.
  Requests();
  ASSERT_TRUE(h.Click(btn));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].award_index(), 1);
  BsActResult r;
  r.set_act_id(ID::LEGENDRY_REPUTATION);
  r.mutable_idx_state()->set_idx(1);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  // The row and its button are looked up again, so the checks read what the list holds after the
  // result. That result carries just index 1 and state 2, not a whole record.
  first = row(page.GetPersonalList(), 1);
  btn = dynamic_cast<engine::Button*>(first->Part("btn_get"));
  EXPECT_FALSE(btn->IsEnabled());
  EXPECT_EQ(btn->GetTitleText(), *Language::Get("BackStageActivity", "FetchStateTexts", 2));
  // A later record redraws the open page: the second tier reached, the value and the rank.
  Data(Legend(320, 2, {2, 1}, {"榜首", "次席"}));
  EXPECT_EQ(TextIn(row(page.GetRankList(), 2), "txt_desc"), "次席");
  EXPECT_NE(TextIn(row(page.GetPersonalList(), 2), "txt_desc").find("320/300"), std::string::npos);
  EXPECT_TRUE(dynamic_cast<engine::Button*>(row(page.GetPersonalList(), 2)->Part("btn_get"))->IsEnabled());
  // The rank went from 0, which showed the not-in-rank text, to 2, which fills the third
  // LegendryReputation text.
  EXPECT_EQ(test_support::RichPlain(host->GetNode<engine::RichText>("rich_my_rank")),
            FormatText(*Language::Get("BackStageActivity", "LegendryReputation", 3), 2));

  // Closed: the rows stay, a claim sends nothing.
  Entry(OT::DEL_ACT, ID::LEGENDRY_REPUTATION, 7);
  Requests();
  // The claim is called directly on the row, so it is the claim itself that must stay silent after
  // the close, whatever the button shows.
  first->GetReward();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(page.GetPersonalList()->GetCount(), 2);
}

TEST_F(NationalPeripheryPagesTest, TheDefendCityPageListsItsBossesAndStopsItsTimerAtTheEnd) {
  OpenActs({{ID::DEFEND_CITY, 4}});
  Config(ID::DEFEND_CITY, 4,
         "{act_name = 'c', act_desc = '守城说明', end_time = 4102444800, config = {desc = '说明一', sceneDesc = '场景',"
         " BossList = {{desc = '守城', mob_time_list = {32400, 43200}, boss = {{monsterId = 1003}},"
         " awards = {{type = 0, id = 1001, count = 1}}}, {desc = '无名', boss = {{monsterId = 999999}}}}}}");
  NatiBackStageDefendCityPage page;
  ViewPtr<PageHost> host = Host(page, kDefendEntry);
  ASSERT_TRUE(page.GetList());
  // The second boss has neither a time list nor awards and still gets its row.
  EXPECT_EQ(page.GetList()->GetCount(), 2);
  EXPECT_EQ(test_support::RichPlain(host->GetNode<engine::RichText>("rich_boss_desc")), "守城说明");
  EXPECT_NE(test_support::RichPlain(host->GetNode<engine::RichText>("rich_boss_desc1")).find("场景"),
            std::string::npos);
  // Kept for the last check: the end of the act must leave this text standing.
  const std::string shown = host->GetNode<engine::Text>("txt_defend_rest_time")->GetString();
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(page.TimerRuns());
  // Moving end_time to 1 puts the end in the past while the page is open, so the running timer has
  // to notice it on a later tick.
  Config(ID::DEFEND_CITY, 4, "{act_name = 'c', end_time = 1, config = {}}");
  h.Advance(2.2);
  EXPECT_FALSE(page.TimerRuns());
  EXPECT_EQ(host->GetNode<engine::Text>("txt_defend_rest_time")->GetString(), shown);
}

}  // namespace
