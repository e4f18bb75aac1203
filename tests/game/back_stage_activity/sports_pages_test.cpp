// The hub's race page, ranking panel, new charge ranking and boss pages, and the win-record row.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"
#include "game/back_stage_activity/kinds/world_cup_boss_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/label_text.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/zone_scope.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Midnight UTC at the start of a Monday: 1,799,020,800 is 20,822 × 86,400. Tests add second
// offsets to it, so kMonday + 86400 - 30 is half a minute before the next midnight. This holds
// only while the zone is UTC, which the fixture's zone_ member sets.
constexpr std::int64_t kMonday = 1'799'020'800;

std::string TextOf(const engine::Node& row, std::string_view name) {
  auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name));
  return t ? t->GetString() : "<none>";
}
// Joins the text of the segments in order and drops their colours. A null pointer gives "", so
// comparing with "" alone does not prove that the node exists.
std::string RichText(const engine::RichText* r) {
  std::string s;
  if (r)
    for (const auto& seg : r->GetElements()) s += seg.text;
  return s;
}
// False for a hidden child and also for an absent one, so EXPECT_FALSE on it passes when the name
// is misspelt.
bool Visible(const engine::Node& row, std::string_view name) {
  const engine::Node* n = row.GetChildByName(name);
  return n && n->IsVisible();
}
std::string Lang(std::string_view key, int n) { return Language::Get("BackStageActivity", key, n).value(); }

// Builds the race config as a table literal with four tiers. The second has five awards, more than
// the single cells elsewhere, and the last has maxCount = -1, which its row is expected to show as
// the "NoLimit" text. Only the end time varies between callers.
std::string RaceCfg(std::int64_t end) {
  return "{act_name = 'e', end_time = " + std::to_string(end) +
         ", config = {Awards = {{maxCount = 1, desc = 'top', mailReward = 1},"
         "{maxCount = 5, desc = 't2', awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1},"
         "{type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 2}, {type = 0, id = 1002, count = 2}}},"
         "{maxCount = 3, desc = 't3'}, {maxCount = -1, desc = 't4'}}}}";
}

// Builds a server record for a race. Each tier triple is {pos, state, rest count}; pos is the
// 1-based tier, and state 1 is what makes the claim button show. An empty top1 also sets the role
// id to 0, so name and id agree that there is no holder.
BsActData Race(int act, std::string top1, std::vector<std::array<int, 3>> tiers) {
  BsActData d;
  d.set_act_id(act);
  d.set_cmd_id(4);
  d.mutable_sports_type()->set_value(500);
  d.mutable_sports_type()->set_top1_role_id(top1.empty() ? 0 : 9);
  d.mutable_sports_type()->set_top1_name(top1);
  for (const auto& [pos, state, rest] : tiers) {
    BsSportsAwarInfo* e = d.mutable_sports_type()->add_awar_info();
    e->set_pos(pos);
    e->set_state(state);
    e->set_rest_cnt(rest);
  }
  return d;
}

// Adds hub navigation and server clock helpers to the base fixture. The ASSERT lines inside
// OpenHub and Select leave just the helper when they fail: the test is marked failed, but its body
// carries on.
class BackStageSportsPagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  void OpenHub(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
  }
  void Select(int act) {
    ASSERT_TRUE(h.Click(Hub()->GetButton(act)));
    h.Step(3);
  }
  // Moves the server clock by message and steps once so that it is handled. Call it before opening
  // activities whose countdowns or end times are compared with the clock.
  void At(std::int64_t t) {
    SCServerTime m;
    m.set_server_time(t);
    h.Push(m);
    h.Step();
  }
  // Rows count from 1, so a list of four has rows 1 to 4. A null list gives a null row, which
  // callers must test before use.
  BaseRender* Row(ListView* list, int i) { return list ? list->GetItemAt(i) : nullptr; }
  // Keeps the zone at UTC for the life of the fixture. The daily countdown runs to midnight, and
  // the expected seconds are worked out from a UTC midnight.
  const test_support::ZoneScope zone_{"UTC"};
};

TEST_F(BackStageSportsPagesTest, RaceRowsShowPlacesTheTopOneHolderAndClaimTheirTier) {
  OpenActs({{ID::EXP_SPORTS, 4}, {ID::BOSS_SPORTS, 4}});
  Config(ID::EXP_SPORTS, 4, RaceCfg(4102444800));
  Config(ID::BOSS_SPORTS, 4, RaceCfg(4102444800));
  // The result is dropped on purpose: taking the requests clears those sent so far, so the next
  // look sees only what opening the hub sends.
  Requests();
  OpenHub(ID::EXP_SPORTS);
  ASSERT_EQ(Hub()->GetShowIndex(), ID::EXP_SPORTS);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::EXP_SPORTS});
  // Tier 2 is not claimable and has 4 places left; tier 4 is claimable with a rest count of 0.
  // Tiers 1 and 3 get no entry at all, and the list must still show four rows from the config.
  Data(Race(ID::EXP_SPORTS, "", {{2, 0, 4}, {4, 1, 0}}));
  h.Step(2);
  BackStageSportsActPage* page = Hub()->GetSportsPage();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 4);
  auto* top = dynamic_cast<BackStageSportsItem*>(Row(page->GetList(), 1));
  ASSERT_TRUE(top);
  // With no holder, the top row shows its state image in place of the claim button, puts the
  // "ZanWu" text where the name would be, and starts no countdown.
  EXPECT_TRUE(Visible(*top, "img_state"));
  EXPECT_FALSE(Visible(*top, "btn_fetch"));
  EXPECT_EQ(TextOf(*top, "txt_rest_cnt"), Language::Text("Common", "ZanWu"));
  EXPECT_FALSE(top->IsCountdownRunning());
  BaseRender* t2 = Row(page->GetList(), 2);
  EXPECT_TRUE(Visible(*t2, "ph_cell_3"));
  EXPECT_EQ(TextOf(*t2, "txt_rest_cnt"), "4");
  BaseRender* t4 = Row(page->GetList(), 4);
  // The data says 0 places left for this tier, yet the row must read "NoLimit": the -1 in the
  // config wins over the count.
  EXPECT_EQ(TextOf(*t4, "txt_rest_cnt"), Language::Text("OpenServiceAcitivity", "NoLimit"));
  ASSERT_TRUE(Visible(*t4, "btn_fetch"));
  Requests();
  dynamic_cast<BackStageSportsItem*>(t4)->OnFetchClicked();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // Both values are 4 but come from different places: the award index is the row's tier, and the
  // cmd id is the one the activity was opened with.
  EXPECT_EQ(sent[0].award_index(), 4);
  EXPECT_EQ(sent[0].cmd_id(), 4);
  // Another race shows the first one's tiers until its own data arrives.
  Select(ID::BOSS_SPORTS);
  EXPECT_EQ(page->GetLastActId(), ID::EXP_SPORTS);
  EXPECT_EQ(page->GetList()->GetCount(), 4);
  Data(Race(ID::BOSS_SPORTS, "", {}));
  EXPECT_EQ(page->GetLastActId(), ID::BOSS_SPORTS);
  // Closed: no claim goes.
  auto* boss4 = dynamic_cast<BackStageSportsItem*>(Row(page->GetList(), 4));
  ASSERT_TRUE(boss4);
  // The row was fetched while the race was still open. Calling its handler after the entry is
  // deleted proves that the claim looks at the current state and not at what the row was drawn
  // with.
  Entry(OT::DEL_ACT, ID::BOSS_SPORTS, 4);
  Requests();
  boss4->OnFetchClicked();
  EXPECT_TRUE(Requests().empty());
}

TEST_F(BackStageSportsPagesTest, TheTopOneCountdownRunsToMidnightOrTheEndAndRearmsEachMinute) {
  // The clock stands 30 seconds before midnight. The daily race ends days later, so midnight comes
  // first and it reads 30; the boss race ends 3630 seconds from now, well past that midnight, and
  // must ignore it.
  At(kMonday + 86400 - 30);
  OpenActs({{ID::DAILY_EXP_SPORTS, 4}, {ID::EXP_SPORTS, 4}, {ID::BOSS_SPORTS, 4}});
  Config(ID::DAILY_EXP_SPORTS, 4, RaceCfg(kMonday + 5 * 86400));
  Config(ID::EXP_SPORTS, 4, RaceCfg(kMonday - 10));  // already ended
  Config(ID::BOSS_SPORTS, 4, RaceCfg(kMonday + 86400 - 30 + 3630));
  OpenHub(ID::DAILY_EXP_SPORTS);
  // Finds the row anew on each call, so checks made after a switch of race or a redraw read the
  // row the list holds at that moment.
  auto top = [this] { return dynamic_cast<BackStageSportsItem*>(Row(Hub()->GetSportsPage()->GetList(), 1)); };
  Data(Race(ID::DAILY_EXP_SPORTS, "冠军", {}));
  h.Step(2);
  ASSERT_TRUE(top());
  EXPECT_EQ(TextOf(*top(), "txt_rest_cnt"), "冠军");
  // A daily race counts to the next midnight.
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(30, 0));
  EXPECT_TRUE(top()->IsCountdownRunning());
  // Any other race counts to its end, and the row moves once a minute.
  Select(ID::BOSS_SPORTS);
  Data(Race(ID::BOSS_SPORTS, "冠军", {}));
  h.Step(2);
  ASSERT_TRUE(top());
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(3630, 0));
  EXPECT_TRUE(top()->IsCountdownRunning());
  // A minute later the re-armed timer has moved the row.
  h.AdvanceConnected(60.5);
  // The timer fires at 60 seconds, and the extra half second leaves room for it: 3630 - 60 = 3570.
  // That the countdown is still running shows it was armed again after firing.
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(3570, 0));
  EXPECT_TRUE(top()->IsCountdownRunning());
  Select(ID::EXP_SPORTS);
  Data(Race(ID::EXP_SPORTS, "冠军", {}));
  h.Step(2);
  ASSERT_TRUE(top());
  // This race ended 10 seconds before kMonday. A holder's name alone is not enough for a
  // countdown: the time stays empty and no timer starts.
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), "");
  EXPECT_FALSE(top()->IsCountdownRunning());
}

TEST_F(BackStageSportsPagesTest, TheTopOneCountdownStopsWhenTheRaceEnds) {
  At(kMonday + 3600);
  OpenActs({{ID::BOSS_SPORTS, 4}});
  // 90 seconds is one and a half timer periods. The first tick leaves 90 - 60 = 30; the second
  // falls after the end, where the count must stop rather than go below zero.
  Config(ID::BOSS_SPORTS, 4, RaceCfg(kMonday + 3600 + 90));
  OpenHub(ID::BOSS_SPORTS);
  Data(Race(ID::BOSS_SPORTS, "冠军", {}));
  h.Step(2);
  auto top = [this] { return dynamic_cast<BackStageSportsItem*>(Row(Hub()->GetSportsPage()->GetList(), 1)); };
  ASSERT_TRUE(top());
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(90, 0));
  h.AdvanceConnected(60.5);
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(30, 0));
  EXPECT_TRUE(top()->IsCountdownRunning());
  h.AdvanceConnected(60.5);
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar_time"), "");
  // The caption beside the time is cleared together with it, so no lone label is left on the row.
  EXPECT_EQ(TextOf(*top(), "txt_fetch_awar"), "");
  EXPECT_FALSE(top()->IsCountdownRunning());
}

TEST_F(BackStageSportsPagesTest, JustAfterMidnightADailyCountdownReadsNearlyADay) {
  // 30 seconds past midnight, the next midnight is 86400 - 30 = 86370 seconds away. The race
  // itself ends almost four days later, so its end does not shorten the count.
  At(kMonday + 86400 + 30);
  OpenActs({{ID::DAILY_EXP_SPORTS, 4}});
  Config(ID::DAILY_EXP_SPORTS, 4, RaceCfg(kMonday + 5 * 86400));
  OpenHub(ID::DAILY_EXP_SPORTS);
  Data(Race(ID::DAILY_EXP_SPORTS, "冠军", {}));
  h.Step(2);
  auto* top = dynamic_cast<BackStageSportsItem*>(Row(Hub()->GetSportsPage()->GetList(), 1));
  ASSERT_TRUE(top);
  EXPECT_EQ(TextOf(*top, "txt_fetch_awar_time"), TimeUtil::FormatSecond2Str(86400 - 30, 0));
}

TEST_F(BackStageSportsPagesTest, TheRankingPanelLinesAndItsTierRows) {
  // Three rankings give the panel three forms: one minimum value with a text description, an image
  // description, and a pair of minimum values.
  OpenActs({{ID::RECHARGE_RANK, 6}, {ID::GREATE_SPEND_RANK, 6}, {ID::BLOOD_SPORTS_RANK_2, 6}});
  Config(ID::RECHARGE_RANK, 6,
         "{act_name = 'r', act_desc = '说明', config = {needMinValue = 100, Awards = {"
         "{desc = 'a', needMinValue = 5, awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1},"
         "{type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 3}}}, {desc = 'b'}}}}");
  Config(ID::GREATE_SPEND_RANK, 6, "{act_name = 'g', act_desc = '不显示', end_time = 4102444800, config = {}}");
  Config(ID::BLOOD_SPORTS_RANK_2, 6, "{act_name = 'b', config = {needMinValue = 7, needRechargeValue = 9}}");
  OpenHub(ID::RECHARGE_RANK);
  BsActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  // Rank 0 means unranked: the line then uses text 2, which carries the condition alone. A
  // positive rank uses text 1, with the number in front of the condition.
  d.mutable_sports_rank()->set_my_rank(0);
  d.mutable_sports_rank()->set_cur_money(300);
  Data(d);
  h.Step(2);
  // The condition quotes the activity's own needMinValue, 100, and not the 5 that belongs to the
  // first tier.
  const std::string cond =
      FormatText(Lang("SportsRankTexts", 4), BackStageActivityData::GetChargeOrSpendStr(ID::RECHARGE_RANK), 100);
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_my_rank")), FormatText(Lang("SportsRankTexts", 2), cond));
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_rank_des")), "说明");
  EXPECT_EQ(Hub()->GetNode<engine::Text>("lbl_cur_my_money")->GetString(), "300");
  ListView* list = Hub()->GetSportsRankList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2);
  auto* row = dynamic_cast<BackStageSportsRankItem*>(Row(list, 1));
  ASSERT_TRUE(row);
  // The number of awards decides which name label a row uses. Tier 'a' with four awards gets four
  // cells and txt_item_name; tier 'b' has none and shows txt_item_name_2 instead.
  EXPECT_EQ(row->CellCount(), 4u);
  EXPECT_TRUE(Visible(*row, "txt_item_name"));
  auto* second = dynamic_cast<BackStageSportsRankItem*>(Row(list, 2));
  EXPECT_TRUE(Visible(*second, "txt_item_name_2"));
  EXPECT_FALSE(Visible(*second, "txt_item_name"));
  // The same row given two awards keeps two cells in a 162-wide container; none removes them.
  BsRankTier two = data->Kind<BsSportsRankKind>().GetSportsRankCfgByActID(ID::RECHARGE_RANK)->at(0);
  // two is a copy of the tier, so shrinking its awards leaves the stored config as it was.
  two.awards.resize(2);
  row->SetData(two);
  EXPECT_EQ(row->CellCount(), 2u);
  EXPECT_DOUBLE_EQ(row->GetCellsContainer()->GetContentSize().width, 162);
  two.awards.clear();
  row->SetData(two);
  EXPECT_EQ(row->CellCount(), 0u);
  // Data of two rankings in one frame: only the selected one redraws. Until B's data the panel
  // shows A, while the time left already follows B.
  const std::string a_line = RichText(Hub()->GetNode<engine::RichText>("rich_my_rank"));
  Select(ID::GREATE_SPEND_RANK);
  // More than a second passes without data for the new ranking, which gives the remaining time a
  // chance to refresh while the rank line must stay unchanged.
  h.Advance(1.1);
  h.Step(2);
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_my_rank")), a_line);
  EXPECT_EQ(Hub()->GetNode<engine::Text>("lbl_rank_remain_time")->GetString(),
            data->GetActRemainTimeStrByActId(ID::GREATE_SPEND_RANK).first);
  // Guards the comparison above, which would also hold if both strings were empty.
  EXPECT_FALSE(data->GetActRemainTimeStrByActId(ID::GREATE_SPEND_RANK).first.empty());
  BsActData g;
  g.set_act_id(ID::GREATE_SPEND_RANK);
  g.mutable_sports_rank()->set_my_rank(4);
  Data(g);
  h.Step(2);
  // This ranking has a description in its config, but the panel must leave the text empty and show
  // an image in its place.
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_rank_des")), "");
  ASSERT_TRUE(Hub()->GetRankDescImage());
  EXPECT_TRUE(Hub()->GetRankDescImage()->IsVisible());
  EXPECT_EQ(Hub()->GetRankDescImage()->GetPath(), ResPath::GetLimitedActivity("text_51"));
  Select(ID::BLOOD_SPORTS_RANK_2);
  const std::string before = RichText(Hub()->GetNode<engine::RichText>("rich_my_rank"));
  BsActData b;
  b.set_act_id(ID::BLOOD_SPORTS_RANK_2);
  b.mutable_sports_rank()->set_my_rank(2);
  SCIssueBackStageActivity m1, m2;
  m1.set_handle_type(OT::ACT_DATA);
  *m1.mutable_act_data() = d;
  m2.set_handle_type(OT::ACT_DATA);
  *m2.mutable_act_data() = b;
  // Both messages go out with no step between them, so they are handled in one frame. The order
  // matters: the recharge data comes last, and that is the ranking the merged redraw names.
  h.Push(m2);
  h.Push(m1);
  h.Step(3);
  // The merged flush names the recharge ranking last: the selected panel keeps the earlier lines.
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_my_rank")), before);
  // The same record, sent alone this time, does redraw the panel. With two minimum values the
  // condition uses text 5, filled with 7 and 9.
  Data(b);
  h.Step(2);
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_my_rank")),
            FormatText(Lang("SportsRankTexts", 1), 2, FormatText(Lang("SportsRankTexts", 5), 7, 9)));
}

TEST_F(BackStageSportsPagesTest, TheNewChargeRankingPage) {
  At(kMonday);
  OpenActs({{ID::NEW_CHARGE_RANK, 4}});
  Config(ID::NEW_CHARGE_RANK, 4,
         "{act_name = 'n', end_time = " + std::to_string(kMonday + 5) +
             ", config = {exAward = {desc = 'sp', awards = {{type = 0, id = 1001, count = 1}}},"
             " Awards = {{desc = 'r1', awards = {{type = 0, id = 1002, count = 1}}}}}}");
  Requests();
  OpenHub(ID::NEW_CHARGE_RANK);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::NEW_CHARGE_RANK});
  auto* page = dynamic_cast<BackStageActNewChargeRankPage*>(Hub()->GetPage(ID::NEW_CHARGE_RANK));
  ASSERT_TRUE(page && page->GetNumberBar());
  // The config has no needMinValue, so the number bar falls back to 0.
  EXPECT_EQ(page->GetNumberBar()->GetNumber(), 0);
  auto* btn = Hub()->GetNode<engine::Button>("btn_new_rank_fetch");
  ASSERT_TRUE(btn);
  // The fetch state drives two things separately: only state 1 enables the button, while the title
  // changes only at state 2. States 0 and 1 share a title and differ just in whether the button
  // can be pressed.
  for (const auto& [state, enabled, title] :
       std::vector<std::tuple<int, bool, int>>{{0, false, 1}, {1, true, 1}, {2, false, 2}}) {
    BsActData d;
    d.set_act_id(ID::NEW_CHARGE_RANK);
    d.mutable_new_rank()->set_my_fetch_state(state);
    d.mutable_new_rank()->set_my_rank(5);
    Data(d);
    EXPECT_EQ(btn->IsEnabled(), enabled) << state;
    EXPECT_EQ(btn->GetTitleText(), Lang("FetchStateTexts", title)) << state;
  }
  // A flush by hand must ask the server for the record once more. The three data messages before
  // it must not have sent requests of their own, or the list below would hold more than one entry.
  Hub()->Flush(ID::NEW_CHARGE_RANK);
  h.Step(2);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::NEW_CHARGE_RANK});
  EXPECT_TRUE(page->IsTimerRunning());
  // The label holds the time left alone; its caption stands beside it.
  const std::string left = data->GetActRemainTimeStrByActId(ID::NEW_CHARGE_RANK).first;
  ASSERT_FALSE(left.empty());
  ASSERT_TRUE(Hub()->GetNode<engine::Text>("lbl_new_rank_remain_time"));
  EXPECT_EQ(Hub()->GetNode<engine::Text>("lbl_new_rank_remain_time")->GetString(), left);
  // The activity ends at kMonday + 5, so this puts the clock past the end. The timer does not stop
  // on the message itself; time has to advance for it to tick and see that nothing is left.
  At(kMonday + 10);
  h.Advance(2);
  h.Step(2);
  EXPECT_FALSE(page->IsTimerRunning());
}

TEST_F(BackStageSportsPagesTest, BothNewRankingsShowTheirRewardsTheRankAndTheirOwnAmountAndClaim) {
  struct Case {
    int act;
    int money_text;  // the amount's line of SportsRankTexts
  };
  // Both rankings share one page class and go through the same steps. What differs is the amount
  // line: text 7 for the charge ranking and text 6 for the spend ranking.
  for (const Case& c : {Case{ID::NEW_CHARGE_RANK, 7}, Case{ID::NEW_SPEND_RANK, 6}}) {
    SCOPED_TRACE(c.act);
    At(kMonday);
    OpenActs({{c.act, 4}});
    Config(c.act, 4,
           "{act_name = 'n', end_time = " + std::to_string(kMonday + 500) +
               ", config = {needMinValue = 300, exAward = {desc = '特别奖', awards = {{type = 0, id = 1001, count = 2},"
               " {type = 0, id = 1003, count = 1}}}, Awards = {{desc = '第一名', awards = {{type = 0, id = 1002, "
               "count = 1}}}, {desc = '第二名', awards = {{type = 0, id = 1003, count = 1}}}}}}");
    OpenHub(c.act);
    auto* page = dynamic_cast<BackStageActNewChargeRankPage*>(Hub()->GetPage(c.act));
    ASSERT_TRUE(page && page->GetSpecialList() && page->GetRankList() && page->GetNumberBar());
    // Here the config sets needMinValue, and the number bar shows it before any server record has
    // come.
    EXPECT_EQ(page->GetNumberBar()->GetNumber(), 300);
    // The list stores its entries as std::any. An entry that is not an ItemDataWrapper is skipped,
    // so the comparison covers the items, their order and their counts, but not other entries.
    std::vector<std::pair<int, int>> special;
    for (const std::any& a : page->GetSpecialList()->GetDataList())
      if (const auto* item = std::any_cast<ItemDataWrapper>(&a)) special.push_back({item->item_id, item->num});
    EXPECT_EQ(special, (std::vector<std::pair<int, int>>{{1001, 2}, {1003, 1}}));
    auto* spec = Hub()->GetNode<engine::RichText>("rich_new_rank_spec_des");
    ASSERT_TRUE(spec && !spec->GetElements().empty());
    EXPECT_EQ(RichText(spec), "特别奖");
    EXPECT_EQ(spec->GetElements()[0].color, (engine::Color3B{COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b}));
    ASSERT_EQ(page->GetRankList()->GetCount(), 2);
    std::vector<std::string> rows;
    for (BaseRender* row : page->GetRankList()->GetAllItems()) rows.push_back(TextOf(*row, "txt_item_name_2"));
    EXPECT_EQ(rows, (std::vector<std::string>{"第一名", "第二名"}));
    const BsRankTier* first = page->GetRankList()->GetItemAt(1)->GetDataAs<BsRankTier>();
    ASSERT_TRUE(first && first->awards.size() == 1u);
    EXPECT_EQ(first->awards[0].item_id, 1002);

    BsActData d;
    d.set_act_id(c.act);
    d.mutable_new_rank()->set_my_rank(3);
    d.mutable_new_rank()->set_cur_money(880);
    d.mutable_new_rank()->set_my_fetch_state(1);
    Data(d);
    // Two nested texts: the amount line is filled with 880 first, and the result goes into text 1
    // behind the rank 3.
    EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_new_rank_my")),
              FormatText(Lang("SportsRankTexts", 1), 3, FormatText(Lang("SportsRankTexts", c.money_text), 880)));
    Requests();
    ASSERT_TRUE(h.Click(Hub()->GetNode("btn_new_rank_fetch")));
    h.Step();
    EXPECT_EQ(ActsOf(OT::ACT_HANDLE), std::vector<int>{c.act});
    // The claim's answer carries the whole record again: the button turns to claimed and the line follows.
    BsActResult r;
    r.set_act_id(c.act);
    r.set_cmd_id(4);
    r.mutable_new_rank()->set_my_rank(2);
    r.mutable_new_rank()->set_cur_money(990);
    r.mutable_new_rank()->set_my_fetch_state(2);
    Result(r);
    auto* fetch = Hub()->GetNode<engine::Button>("btn_new_rank_fetch");
    ASSERT_TRUE(fetch);
    EXPECT_FALSE(fetch->IsEnabled());
    EXPECT_EQ(fetch->GetTitleText(), Lang("FetchStateTexts", 2));
    EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_new_rank_my")),
              FormatText(Lang("SportsRankTexts", 1), 2, FormatText(Lang("SportsRankTexts", c.money_text), 990)));
    // Closes the hub so that the second pass opens it afresh with the other ranking.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(5);
  }
}

TEST_F(BackStageSportsPagesTest, TheWorldCupAndBossIncomePagesCountTheirTimeLeftDownEachSecond) {
  const std::int64_t now = kMonday + 3600;
  At(now);
  OpenActs({{ID::WORLD_CUP_BOSS, 4}, {ID::BOSS_ATK_INCOME, 4}});
  // Both activities end 5 seconds after now, and the advances below use up that time: 2.05 and
  // 1.05 leave just under 2 seconds, and the last 4 go past the end.
  Config(ID::WORLD_CUP_BOSS, 4, "{act_name = 'w', end_time = " + std::to_string(now + 5) + ", config = {}}");
  Config(ID::BOSS_ATK_INCOME, 4,
         "{act_name = 'b', end_time = " + std::to_string(now + 5) +
             ", config = {BossList = {{mob_time_list = {36000}, boss = {{monsterId = 1003}}}}}}");
  auto cup = [this] {
    auto* t = Hub()->GetNode<engine::Text>("lbl_world_cup_remain_time");
    return t ? t->GetString() : std::string("<none>");
  };
  auto income = [this] { return RichText(Hub()->GetNode<engine::RichText>("rich_boss_atk_remain_time")); };
  // Works out the time left at the moment of the call, so the expected text moves with the clock.
  auto left = [this](int act) { return data->GetActRemainTimeStrByActId(act).first; };
  OpenHub(ID::WORLD_CUP_BOSS);
  const std::string cup_first = cup();
  EXPECT_EQ(cup_first, LabelText("Common", "RemainTime") + left(ID::WORLD_CUP_BOSS));
  h.AdvanceConnected(2.05);
  // Needed beside the equality below: if the clock stood still, label and expected text would
  // still match, and only this line would fail.
  EXPECT_NE(cup(), cup_first);
  EXPECT_EQ(cup(), LabelText("Common", "RemainTime") + left(ID::WORLD_CUP_BOSS));
  Select(ID::BOSS_ATK_INCOME);
  const std::string income_first = income();
  EXPECT_EQ(income_first, FormatText(Language::Text("BackStageActivity", "RemianTime"), left(ID::BOSS_ATK_INCOME)));
  h.AdvanceConnected(1.05);
  EXPECT_NE(income(), income_first);
  EXPECT_EQ(income(), FormatText(Language::Text("BackStageActivity", "RemianTime"), left(ID::BOSS_ATK_INCOME)));
  // Once the time is out the last second's text stays.
  h.AdvanceConnected(4);
  // The time left is now empty, yet the label keeps its text for 1 second. The page does not draw
  // an empty remainder.
  EXPECT_EQ(left(ID::BOSS_ATK_INCOME), "");
  EXPECT_EQ(income(), FormatText(Language::Text("BackStageActivity", "RemianTime"), TimeUtil::FormatSecond2Str(1, 1)));
}

TEST_F(BackStageSportsPagesTest, TheWorldCupPageBeforeItsDataAndItsBuy) {
  OpenActs({{ID::WORLD_CUP_BOSS, 4}, {ID::BOSS_ATK_INCOME, 4}});
  Config(ID::WORLD_CUP_BOSS, 4,
         "{act_name = 'w', config = {itemList = {{consumes = {{type = 3, id = 0, count = 50}},"
         " awards = {{type = 0, id = 1001, count = 2}}}}}}");
  Config(ID::BOSS_ATK_INCOME, 4,
         "{act_name = 'b', config = {BossList = {{mob_time_list = {36000}, boss = {{monsterId = 1003}}}}}}");
  OpenHub(ID::WORLD_CUP_BOSS);
  auto* page = dynamic_cast<BackStageActWorldCupBossPage*>(Hub()->GetPage(ID::WORLD_CUP_BOSS));
  ASSERT_TRUE(page && page->GetList());
  // Without a server record the page shows its "no refresh" text, and the goods list stays empty
  // although the config already holds an item.
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_world_cup_refr")),
            Language::Text("BackStageActivity", "WorldCupBossNoRefr"));
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  BsActData d;
  d.set_act_id(ID::WORLD_CUP_BOSS);
  d.mutable_world_cup_boss()->set_scene_id(1);
  // pos_y is left unset, so it reads as the protobuf default 0. The line below must still show
  // both coordinates: 3 and 0.
  d.mutable_world_cup_boss()->set_pos_x(3);
  Data(d);
  h.Step(2);
  // Where the boss appears: the scene's name and the tile, a missing coordinate as 0.
  const std::optional<BsWorldCupScene>& scene = data->Kind<BsWorldCupBossKind>().GetWorldCupBossRefrSceneInfo();
  ASSERT_TRUE(scene && scene->name && !scene->name->empty());
  EXPECT_EQ(RichText(Hub()->GetNode<engine::RichText>("rich_world_cup_refr")),
            FormatText(Language::Text("BackStageActivity", "WorldCupBossRefr"), *scene->name, 3, 0));
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  auto* goods = dynamic_cast<BackStageActWorldCupBossRender*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(goods);
  Requests();
  // Buying only opens a confirmation; the request waits until the OK button is pressed.
  goods->OnBuy();
  ASSERT_TRUE(goods->GetAlert() && goods->GetAlert()->IsOpen());
  // Removing another activity while the confirmation is open must neither close it nor lose the
  // purchase. This is why the second activity was opened at the start.
  Entry(OT::DEL_ACT, ID::BOSS_ATK_INCOME, 4);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // Keeps just the claim and buy requests, since the deletion and the redraw may have sent data
  // requests too. Award index 1 is the first entry of itemList.
  std::vector<CSBackStageActivityReq> sent;
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) sent.push_back(r);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

TEST_F(BackStageSportsPagesTest, WinRecordsColourNamesAndShowMarkupAsText) {
  const ItemConfigPtr cfg = ItemData::Config(1001);
  ASSERT_TRUE(cfg);
  const std::string own = GameVoManager::Instance->GetMainRoleVo().name;
  char colour[16];
  // The mask drops anything above 24 bits, so the result is exactly six digits and, with its
  // terminator, fits easily in the buffer.
  std::snprintf(colour, sizeof colour, "%06x", cfg->color & 0xFFFFFFu);
  const std::optional<std::string> mine = BackStageRecordRender::LineText({own, 1001, 2});
  ASSERT_TRUE(mine);
  // The player's own name is drawn in CCCCCC; another player's record must contain FFFF00. Names
  // go through Escape before they are put into the markup.
  EXPECT_EQ(*mine, FormatText(Language::Text("BackStageActivity", "Txt"), "CCCCCC", "CCCCCC", RichTextUtil::Escape(own),
                              "CCCCCC", Language::Text("BackStageActivity", "Prefix"), colour,
                              RichTextUtil::Escape(cfg->name), 1001, colour, 2));
  const std::optional<std::string> other = BackStageRecordRender::LineText({"{openLink;1;点我}", 1001, 1});
  ASSERT_TRUE(other);
  EXPECT_NE(other->find("FFFF00"), std::string::npos);
  auto row = engine::MakeRef<BackStageRecordRender>();
  // Build has to run before SetData, as it creates the rich text child that the record is written
  // to.
  row->Build();
  row->SetData(BsWinRecord{"{openLink;1;点我}", 1001, 1});
  const std::string shown = RichText(dynamic_cast<engine::RichText*>(row->GetChildByName("rich_record_content")));
  // The name is itself written like link markup. It must come out letter for letter in the parsed
  // segments; without escaping it would be read as a link and the braces would vanish.
  EXPECT_NE(shown.find("{openLink;1;点我}"), std::string::npos);
  // An item id without a config yields no line, and the row then keeps its previous text instead
  // of going blank.
  row->SetData(BsWinRecord{"x", 987654321, 1});
  EXPECT_EQ(RichText(dynamic_cast<engine::RichText*>(row->GetChildByName("rich_record_content"))), shown);
  EXPECT_FALSE(BackStageRecordRender::LineText({"x", 987654321, 1}));
  // Short colours are padded to six lowercase digits.
  EXPECT_EQ(bs_row::Hex6(0xAB), "0000ab");
  EXPECT_EQ(bs_row::Hex6(0xFF00CCu), "ff00cc");
}

}  // namespace
