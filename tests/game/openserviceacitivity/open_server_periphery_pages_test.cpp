// The open-server pages no window lists, each on its test host: the boss score exchange's stamps
// and end time, the treasure bowl's cost panel and records (names shown as written), the limited
// fashion's time, buttons and buys, and the boss-buff ranking's pages, killers and tips.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_grid_cell.h"
#include "game/boss/boss_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_server_periphery_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_view.h"
#include "game/role/role_data.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/open_server_page_host.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"
#include "time.pb.h"

namespace {
using json = nlohmann::json;
// Sent by Day as the opening moment. The pages' expected dates and end times are counted from
// kOpenMidnight instead, so both constants have to stay on the same UTC day.
constexpr std::int64_t kOpenUtc = test_support::kOpenServerUtc;
constexpr std::int64_t kOpenMidnight = 1714521600;  // 2024-05-01 00:00 UTC
// Table writes under this prefix and TearDown erases under it, so the two must keep using the same
// one.
constexpr const char* kRoot = "scripts/config/server/config/activityconfig/OpenServer/";

// Each entry number is paired with one page class where Host is called, 29 with
// OpenSerBossScoreExchPage for example. Change a number and its page type together.
constexpr int kBossScoreEntry = 29;
constexpr int kBowlEntry = 30;
constexpr int kFashionEntry = 31;
constexpr int kBossRankingEntry = 32;

// Builds type 0 entries only. The prices in the fashion fixture are type 2 and are written out by
// hand.
json Award(int id, int count = 1) { return {{"type", 0}, {"id", id}, {"count", count}}; }

// Shared ground for every page test here: server day 1, pages opened through Host, and config
// tables replaced through Table and removed again in TearDown. Fixtures that override SetUp must
// call this one first, because the harness and the singletons come from the base.
class OpenServerPeripheryPagesTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Day(1);
  }
  // Undoes what a test left in the singletons while they still exist, so the base TearDown has to
  // come last. A table set twice is listed twice in tables_; the second erase finds no key and
  // does nothing.
  void TearDown() override {
    for (const std::string& t : tables_) ConfigManager::Instance->cfg_list.erase(kRoot + t);
    host_ = nullptr;
    // A view may not be registered or created in a given test, so a null from GetView is skipped.
    for (std::string_view v : {ViewName::OpenServiceAcitivityBossRankingBuffTips, ViewName::Boss})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v)) w->Close();
    // The alert is null in tests that never pressed a fashion buy button.
    if (Alert* alert = Ctrl().GetFashionAlert()) alert->Close();
    InGameTest::TearDown();
  }
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }
  OpenServiceAcitivityCtrl& Ctrl() { return *OpenServiceAcitivityCtrl::Instance; }
  // Delivers a server message and runs two steps, so that handlers and the page refresh they cause
  // are done before the caller checks anything.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step(2);
  }
  // Moves the day number only. The opening time sent with it stays fixed and the server clock is
  // not touched, so a test that needs a certain hour of a certain day calls Clock as well.
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    msg.set_open_server_time(kOpenUtc);
    Push(msg);
  }
  // Takes Unix seconds, normally kOpenMidnight plus an offset: 86400 + 6 * 3600 is six o'clock on
  // day 2.
  void Clock(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    Push(msg);
  }
  // Puts the record, wrapped in a one-element array, straight into the config cache. A second call
  // with the same name replaces the first. Call it before whatever reads the table.
  void Table(const std::string& name, const json& record) {
    ConfigManager::Instance->cfg_list[kRoot + name] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({record})), 0};
    tables_.push_back(name);
  }
  // Opens the page in a host and keeps that host in host_, which TextOf, Btn and the other lookups
  // read. The returned pointer is borrowed from the host: do not use it once host_ is cleared or
  // replaced.
  template <class P>
  P* Host(int entry) {
    host_ = test_support::HostOpenServerPage<P>(entry);
    h.Step(4);
    EXPECT_TRUE(host_->IsOpen());
    return host_->PageAs<P>();
  }
  std::string TextOf(std::string_view name) {
    auto* t = host_ ? host_->GetNode<engine::Text>(name) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // Null without a host or a matching button. Grey and Enabled test for that, while direct uses
  // rely on the button being there.
  engine::Button* Btn(std::string_view name) { return host_ ? host_->GetNode<engine::Button>(name) : nullptr; }
  static std::string TextIn(engine::Node* n) {
    auto* t = dynamic_cast<engine::Text*>(n);
    return t ? t->GetString() : "<none>";
  }

  ViewPtr<PageHostView> host_;
  std::vector<std::string> tables_;
  // In force from construction, before SetUp sends the opening day, until after TearDown. The
  // expected midnights and dates in these tests are UTC ones.
  const test_support::ZoneScope zone_{"UTC"};
};

// ---- table readers of the model ----

TEST_F(OpenServerPeripheryPagesTest, TheModelReadsTheDrawCountsTheFashionModelsTheBossAwardsAndTheBossArrival) {
  // The counts are read by a position starting at 1: position 2 gives 30, and position 3, past the
  // end, gives 0.
  Table("OpenServerTreasureTimeCfg", {{"Time", {10, 30}}, {"Rewards", json::array()}});
  EXPECT_EQ(OpenServiceAcitivityData::GetXunBaoCount(2), 30);
  EXPECT_EQ(OpenServiceAcitivityData::GetXunBaoCount(3), 0);

  ASSERT_TRUE(RoleData::Instance);
  const int sex = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX));
  const int other = sex == 0 ? 1 : 0;
  // Both entries share id 2001 and differ in sex and model. The other sex comes first, so a reader
  // that simply took the first entry would return model 71 instead of 72.
  json weapon =
      json::array({{{"id", 2001}, {"sex", other}, {"model", 71}}, {{"id", 2001}, {"sex", sex}, {"model", 72}}});
  Table("OpenServerFashionConfig",
        {{"Awards", json::array({{{"awards", json::array({{{"id", 2001}, {"model", 61}}})}}, {{"awards", weapon}}})}});
  EXPECT_EQ(OpenServiceAcitivityData::GetOpenSerFashionShowResPath(1), ResPath::GetRoleBigAnimPath(61, "stand"));
  EXPECT_EQ(OpenServiceAcitivityData::GetOpenSerFashionShowResPath(2), ResPath::GetWuqiBigAnimPath(72, "stand"))
      << "the piece of the role's own sex";
  // The table has two pieces, so a third position has no path at all rather than an empty one.
  EXPECT_FALSE(OpenServiceAcitivityData::GetOpenSerFashionShowResPath(3));

  // The job numbers are built from the role's own profession: prof must be kept and prof + 1 must
  // be dropped, whichever role the harness logs in. The award without a job is for everyone.
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  ScopedNamedTable cfg("OpenServerCfg");
  // Works on a copy of the current table and replaces only "Boss", so the other keys keep their
  // values for the readers that need them.
  json doc = *OpenServiceAcitivityData::OpenServerCfg();
  doc["Boss"] =
      json::array({{{"awards", json::array({{{"type", 0}, {"id", 2001}, {"count", 1}},
                                            {{"type", 0}, {"id", 2073}, {"count", 2}, {"job", prof}},
                                            {{"type", 0}, {"id", 2074}, {"count", 3}, {"job", prof + 1}}})}}});
  cfg.Set(std::make_shared<const json>(doc));
  std::vector<int> ids;
  // An award without an id would show up as 0 and break the comparison instead of vanishing from
  // the list.
  for (const AwardRecord& a : OpenServiceAcitivityData::GetBossReawradData(1)) ids.push_back(a.id.value_or(0));
  EXPECT_EQ(ids, (std::vector<int>{2001, 2073})) << "another profession's award is left out";
  EXPECT_TRUE(OpenServiceAcitivityData::GetBossReawradData(2).empty());
  TablePtr arrival = OpenServiceAcitivityData::GetDragonBossCfg();
  ASSERT_TRUE(arrival);
  EXPECT_EQ(LooseInt<int>(*arrival, "teleId", 0), 2);
}

// ---- boss score exchange ----

TEST_F(OpenServerPeripheryPagesTest, BossScoreRowsStampTheServerStatesAndTheTimeRunsToMidnightPlusSevenDays) {
  // Rows of two, five and seven awards cover the three layouts: narrower than the strip, filling
  // it, and running past it.
  Table(
      "OpenServerNewBossConfig",
      {{"Awards",
        {{{"needBossScore", 100}, {"awards", {Award(1001), Award(1002)}}},
         {{"needBossScore", 300}, {"awards", {Award(1001), Award(1002), Award(1003), Award(1001), Award(1002)}}},
         {{"needBossScore", 600},
          {"awards", {Award(1003), Award(1001), Award(1002), Award(1003), Award(1001), Award(1002), Award(1003)}}}}}});
  // Set before the page opens, so the countdown starts with exactly 3600 seconds to go.
  Clock(kOpenMidnight + OpenSerBossScoreExchPage::kSpan - 3600);
  // Taken before hosting, so that only the request caused by opening the page is counted.
  const std::size_t asked = h.Sent<CSReqOpenServerBossScoreExc>().size();
  auto* page = Host<OpenSerBossScoreExchPage>(kBossScoreEntry);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(h.Sent<CSReqOpenServerBossScoreExc>().size(), asked + 1);  // the host's first flush
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // Looks the row up anew at each call, so no pointer is held across a refresh. List positions
  // start at 1.
  auto row = [&](int i) { return dynamic_cast<OpenSerBossScoreExchAwardItem*>(page->GetList()->GetItemAt(i)); };
  // Before the server's entries: no stamp, no count.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(row(i));
    EXPECT_FALSE(row(i)->Part("img_bossscore_stamp")->IsVisible()) << i;
  }
  EXPECT_EQ(TextIn(row(2)->Part("txt_bossscore_title")), "300");
  // Two awards are centred in the strip, five fill it from its left edge.
  const double strip = row(1)->Part("layout_bossscore_awards")->GetContentSize().width;
  // Two cells and the gap of 2 between them are 2 * kSize + 2 wide; half of what remains lies to
  // the left of the first cell.
  EXPECT_DOUBLE_EQ(row(1)->GetCells()[0]->GetPosition().x, (strip - (2 * BaseCell::kSize + 2)) / 2);
  // Cells beyond a row's awards stay in the row, hidden, so visibility and not the number of cells
  // tells how many awards show.
  EXPECT_FALSE(row(1)->GetCells()[2]->IsVisible());
  EXPECT_DOUBLE_EQ(row(2)->GetCells()[0]->GetPosition().x, 0);
  EXPECT_TRUE(row(2)->GetCells()[4]->IsVisible());
  // Seven awards: all seven show, in item cells, on past the strip's right edge.
  ASSERT_EQ(row(3)->GetCells().size(), 7u);
  EXPECT_TRUE(row(3)->GetCells()[6]->IsVisible());
  // Cells are kSize + 2 apart, so the seventh begins after six such distances.
  EXPECT_DOUBLE_EQ(row(3)->GetCells()[6]->GetPosition().x, 6 * (BaseCell::kSize + 2));
  EXPECT_TRUE(dynamic_cast<GridCell*>(row(3)->GetCells()[6].get()));

  // Positions 1 and 2 get a state and position 3 gets none, which must leave the third row without
  // a stamp after the refresh too.
  SCOpenSerBossScoreExchData data;
  data.set_score_count(420);
  auto* s1 = data.add_info_list();
  s1->set_pos(1);
  s1->set_state(2);
  auto* s2 = data.add_info_list();
  s2->set_pos(2);
  s2->set_state(1);
  Push(data);
  EXPECT_EQ(TextOf("txt_my_boss_score"), FormatText(Language::Text("OpenServiceAcitivity", "BossScoreExchText"), 420));
  auto stamp = [&](int i) { return dynamic_cast<engine::ImageView*>(row(i)->Part("img_bossscore_stamp")); };
  EXPECT_TRUE(stamp(1)->IsVisible());
  EXPECT_NE(stamp(1)->GetPath().find("stamp_10"), std::string::npos) << stamp(1)->GetPath();
  EXPECT_TRUE(stamp(2)->IsVisible());
  EXPECT_NE(stamp(2)->GetPath().find("stamp_3"), std::string::npos) << stamp(2)->GetPath();
  EXPECT_FALSE(stamp(3)->IsVisible());

  // An hour before midnight of day 1 plus seven days; the end stops the timer.
  h.Advance(1.1);
  // 1.1 seconds contain one tick, so 3600 seconds left have become 3599.
  EXPECT_EQ(TextOf("txt_bossscore_time"),
            FormatText(Language::Text("Tip", "ItemTip"), TimeUtil::FormatSecond2Str(3600 - 1)));
  EXPECT_TRUE(page->TimerRunning());
  // Exactly the end time, not a second past it: zero seconds left already counts as over, and the
  // next tick stops the timer.
  Clock(kOpenMidnight + OpenSerBossScoreExchPage::kSpan);
  h.Advance(1.1);
  EXPECT_FALSE(page->TimerRunning());
  EXPECT_EQ(page->EndTime(), kOpenMidnight + OpenSerBossScoreExchPage::kSpan);
}

TEST_F(OpenServerPeripheryPagesTest, BossScoreStampsFollowTheStateTable) {
  // Only state 2 has a stamp of its own. States 0 and 1 share stamp_3, and 0 is not sent by the
  // page test above.
  for (auto [state, stamp] : std::vector<std::pair<int, std::string>>{{2, "stamp_10"}, {0, "stamp_3"}, {1, "stamp_3"}})
    EXPECT_EQ(OpenSerBossScoreExchAwardItem::StampOf(state), stamp) << state;
}

// ---- treasure bowl ----

class TreasureBowlTest : public OpenServerPeripheryPagesTest {
 protected:
  void SetUp() override {
    OpenServerPeripheryPagesTest::SetUp();
    // Two steps: the first needs 100 recharged and costs 50, the second needs 300 and is free. The
    // zero cost is what the free-step checks rely on.
    Table(
        "OpenServerTreasureBowlCfg",
        {{"opentime", {1, 3}},
         {"saveCount", 10},
         {"Awards",
          {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}}, {{"needRechargeGoldNum", 300}, {"costGoldNum", 0}}}}});
  }
  // The used count picks the current step: 0 is the first, 1 the second, and 2 leaves none.
  // Records are added to those already kept, in message order.
  void Bowl(std::int64_t money, int used, std::vector<std::pair<std::string, int>> records = {}) {
    SCOpenServerJvBaoPen msg;
    msg.set_charge_money(money);
    msg.set_used_cnt(used);
    for (const auto& [name, got] : records) {
      auto* r = msg.add_record_list();
      r->set_player_name(name);
      r->set_get_money(got);
    }
    Push(msg);
  }
  // Sets the attribute directly instead of through a message, then gives the page one step to
  // react.
  void Gold(std::int64_t gold) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, gold);
    h.Step();
  }
  // Also false when the button is missing, so a false result says something only where the button
  // is known to exist.
  bool Grey(std::string_view name) { return Btn(name) && !Btn(name)->IsBright(); }
};

TEST_F(TreasureBowlTest, TheCostPanelFollowsTheStepAndAGreyedUseButtonStillAsks) {
  // Well above the cost of 50, so the recharge alone decides the first grey state.
  Gold(1000);
  auto* page = Host<OpenServerJvBaoPenPage>(kBowlEntry);
  ASSERT_TRUE(page && page->GetLeftBar());
  Bowl(80, 0);
  EXPECT_TRUE(host_->GetNode("layout_jvbao_cost")->IsVisible());
  // Uses left: two steps less none used.
  EXPECT_EQ(page->GetLeftBar()->GetNumber(), 2);
  const std::string yb = Language::Text("OperateActivity", "JvBaoYBNum");
  EXPECT_EQ(TextOf("txt_jvbao_recharged"), FormatText(yb, 80));
  EXPECT_EQ(TextOf("txt_jvbao_need"), FormatText(yb, 100));
  EXPECT_EQ(TextOf("txt_jvbao_cost"), "50");
  // Recharged below the need: grey, and still pressable.
  EXPECT_TRUE(Grey("btn_earn_money"));
  EXPECT_TRUE(Btn("btn_earn_money")->IsEnabled());
  const std::size_t used = h.Sent<CSOpenSerJvBaoPenGetAward>().size();
  EXPECT_TRUE(h.Click(Btn("btn_earn_money")));
  h.Step();
  EXPECT_EQ(h.Sent<CSOpenSerJvBaoPenGetAward>().size(), used + 1);

  Bowl(120, 0);
  EXPECT_FALSE(Grey("btn_earn_money"));
  // The recharge of 120 still covers the need of 100, but 30 diamonds are below the cost of 50.
  Gold(30);  // the diamonds alone grey it again
  EXPECT_TRUE(Grey("btn_earn_money"));

  // A free step shows the bare need and a normal button.
  Bowl(120, 1);
  EXPECT_EQ(TextOf("txt_jvbao_need"), "300");
  // 120 is still short of 300, yet a free step is not greyed. The recharge and diamond checks grey
  // the button only on a step that costs something.
  EXPECT_FALSE(Grey("btn_earn_money"));
  EXPECT_EQ(page->GetLeftBar()->GetNumber(), 1);

  // Both steps are used, so there is no next cost to show, however much was recharged.
  Bowl(400, 2);
  EXPECT_FALSE(host_->GetNode("layout_jvbao_cost")->IsVisible());
}

TEST_F(TreasureBowlTest, TheKeptRecordsLoseTheirOldestPastTheSaveCount) {
  // Replaces the fixture's table, whose limit of 10 would not be reached by five records.
  Table("OpenServerTreasureBowlCfg", {{"opentime", {1, 3}}, {"saveCount", 3}, {"Awards", json::array()}});
  // The second message adds to the first: a, b, c, d, e in order of arrival. Three are kept,
  // newest first, so a and b fall out.
  Bowl(0, 0, {{"a", 1}, {"b", 2}, {"c", 3}});
  Bowl(0, 0, {{"d", 4}, {"e", 5}});
  ASSERT_TRUE(Data().GetJvBaoRecords());
  std::vector<std::string> names;
  for (const OpenSerJvBaoRecord& r : *Data().GetJvBaoRecords()) names.push_back(r.player_name);
  EXPECT_EQ(names, (std::vector<std::string>{"e", "d", "c"}));
}

TEST_F(TreasureBowlTest, TheDotNeedsTheNextStepsRechargeAndCostCovered) {
  struct Case {
    std::int64_t money;
    int used;
    std::int64_t gold;
    int dot;
  };
  // Both limits are inclusive: 100 recharged with 50 gold lights the dot, 49 gold or 299 of 300
  // does not. After two uses no step is left, so even 5000 of each gives none. Unlike the button,
  // the dot checks the recharge on the free step as well.
  for (const Case& c : {Case{80, 0, 1000, 0}, Case{100, 0, 50, 1}, Case{120, 0, 49, 0}, Case{299, 1, 0, 0},
                        Case{300, 1, 0, 1}, Case{5000, 2, 5000, 0}}) {
    SCOPED_TRACE(testing::Message() << c.money << " used " << c.used << " gold " << c.gold);
    Gold(c.gold);
    Bowl(c.money, c.used);
    EXPECT_EQ(Data().IsJvBaoPenNeedRemind(), c.dot);
  }
}

TEST_F(TreasureBowlTest, RecordNamesRenderAsWrittenAndTheMainRolesOwnAreGrey) {
  auto* page = Host<OpenServerJvBaoPenPage>(kBowlEntry);
  ASSERT_TRUE(page && page->GetList());
  const std::string me = RoleData::Instance->GetName();
  // The first name is written like a rich-text tag, and the role's own name comes last so that it
  // lands in row 1.
  Bowl(0, 0, {{"{openlink;x}", 5}, {me, 7}});
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  // Newest first: the message's last record leads.
  auto rich = [&](int i) {
    auto* row = dynamic_cast<JvBaoRecordListRender*>(page->GetList()->GetItemAt(i));
    return row ? dynamic_cast<engine::RichText*>(row->Part("rich_jvbao_record")) : nullptr;
  };
  const std::string other = test_support::RichPlain(rich(2));
  // The braces are still in the shown text, so the name was not taken for markup.
  EXPECT_NE(other.find("{openlink;x}"), std::string::npos) << other;
  ASSERT_NE(rich(2), nullptr);
  for (const auto& seg : rich(2)->GetElements()) EXPECT_FALSE(seg.underline) << seg.text;  // no live link
  EXPECT_NE(test_support::RichPlain(rich(1)).find(me), std::string::npos);
  // The amount is the same in both calls, so the colour can depend only on whether the name is the
  // main role's.
  EXPECT_NE(JvBaoRecordListRender::RecordText({me, 7}, me).find("CCCCCC"), std::string::npos);
  EXPECT_NE(JvBaoRecordListRender::RecordText({"别人", 7}, me).find("FFFF00"), std::string::npos);
  // Days 1 and 3 of "opentime" count from the opening date, with day 1 being the opening day
  // itself. Month and day are not padded.
  EXPECT_EQ(TextOf("txt_jvbao_date"), "2024/5/1-2024/5/3");
}

// ---- limited fashion ----

class FashionTest : public OpenServerPeripheryPagesTest {
 protected:
  void SetUp() override {
    OpenServerPeripheryPagesTest::SetUp();
    // Two pieces only: the third button has no piece behind it.
    json male = Award(1001);
    // Piece 1 holds one entry for each sex, so the item its cell shows depends on the role.
    male["sex"] = 0;
    json female = Award(1002);
    female["sex"] = 1;
    // The set's price of 1999 is deliberately not the sum of the pieces, 888 + 666 = 1554, so a
    // total added up from them would be noticed.
    Table("OpenServerFashionConfig",
          {{"desc", "限时时装"},
           {"consumesTotal", {{{"type", 2}, {"id", 0}, {"count", 1999}}}},
           {"Awards",
            {{{"awards", {male, female}}, {"consumes", {{{"type", 2}, {"id", 0}, {"count", 888}}}}},
             {{"awards", {Award(1003)}}, {"consumes", {{{"type", 2}, {"id", 0}, {"count", 666}}}}}}}});
    // Has to follow Table, so that it runs on the record just written and not on the earlier one.
    Data().InitOpenSerFashionCfgInfo();
  }
  // Sends whether the whole set was bought (1) or not (0), always with login day 2. It may be
  // called before a page is hosted; with a host it also forces a refresh.
  void Fashion(int one_click) {
    SCOpenSerFashionDataIss msg;
    msg.set_login_day(2);
    msg.set_one_click_buy(one_click);
    Push(msg);
    if (host_) {
      host_->Flush();
      h.Step();
    }
  }
  bool Enabled(std::string_view name) { return Btn(name) && Btn(name)->IsEnabled(); }
};

TEST_F(FashionTest, OnDayTwoAtSixTheSetHasFortyTwoHoursLeftAndEndsAfterDayThree) {
  // Day and clock are both set before the page opens, so its very first text already shows the
  // right remainder.
  Day(2);
  Clock(kOpenMidnight + 86400 + 6 * 3600);
  auto* page = Host<OpenServerFashion>(kFashionEntry);
  ASSERT_TRUE(page);
  const std::string head = *Language::Get("OpenServiceAcitivity", "FashionTxt", 2);
  // At six on day 2, 18 hours of that day remain, and the 24 of day 3 make 42.
  EXPECT_EQ(OpenServerFashion::SecondsLeft(2, 6 * 3600), 42 * 3600);
  EXPECT_EQ(TextOf("txt_fashion_time"), head + TimeUtil::FormatSecond2Str(42 * 3600, 1));
  EXPECT_EQ(TimeUtil::FormatSecond2Str(42 * 3600, 1), "1天18小时");
  EXPECT_TRUE(page->TimerRunning());
  // Only the day number changes; the clock still stands on day 2. The page must therefore end the
  // sale by the day it was sent.
  Day(4);
  h.Advance(1.1);
  EXPECT_EQ(TextOf("txt_fashion_time"), head + *Language::Get("OpenServiceAcitivity", "FashionTxt", 3));
  EXPECT_FALSE(page->TimerRunning());
}

TEST_F(FashionTest, PiecesPricesAndButtonsAndAPieceWithoutACostSendsNothing) {
  auto* page = Host<OpenServerFashion>(kFashionEntry);
  ASSERT_TRUE(page);
  Fashion(0);
  // The cells show the piece fitting the role's sex.
  ASSERT_EQ(page->GetCells().size(), 2u);
  ASSERT_TRUE(page->GetCells()[0]->GetItem());
  const int sex = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX));
  // Piece 1 lists 1001 for sex 0 and 1002 for sex 1.
  EXPECT_EQ(page->GetCells()[0]->GetItem()->item_id, sex == 0 ? 1001 : 1002);
  EXPECT_EQ(Btn("btn_buy_1")->GetTitleText(), FormatText(Language::Text("Fuben", "IngotCost"), 888));
  EXPECT_TRUE(Enabled("btn_buy_1"));
  EXPECT_TRUE(Enabled("btn_buy_2"));
  EXPECT_TRUE(Enabled("btn_buy_limit_fashion"));
  // Nothing is refunded until the set has been bought, so the amount is 0 and not blank.
  EXPECT_EQ(TextOf("txt_fashion_back"), FormatText(*Language::Get("OpenServiceAcitivity", "FashionTxt", 1), 0));

  // The missing piece: no price, its button off, and a press asks nothing.
  EXPECT_FALSE(Data().GetOpenSerFashionConsumeByIdx(3));
  EXPECT_FALSE(Enabled("btn_buy_3"));
  // Baseline for all three presses in this test. The exact totals further down also prove that
  // button 3 sent nothing.
  const std::size_t sent = h.Sent<CSGetOpenServerFashionData>().size();
  h.Click(Btn("btn_buy_3"));
  h.Step();
  Alert* alert = Ctrl().GetFashionAlert();
  // The alert may not have been created yet, so null is as good as closed here.
  EXPECT_TRUE(!alert || !alert->IsOpen());

  // A single buy asks with its piece's price and sends its position once confirmed.
  ASSERT_TRUE(h.Click(Btn("btn_buy_2")));
  h.Step(2);
  // Fetched again, because the earlier pointer may have been null.
  alert = Ctrl().GetFashionAlert();
  ASSERT_TRUE(alert);
  EXPECT_NE(alert->GetLableString().find("666"), std::string::npos) << alert->GetLableString();
  // Confirms through the handler itself. The request goes out only from here, not from the press
  // on the buy button.
  alert->OnClickOk();
  h.Step();
  const auto buys = h.Sent<CSGetOpenServerFashionData>();
  ASSERT_EQ(buys.size(), sent + 1);
  EXPECT_EQ(buys.back().oper_type(), 1);
  // Positions start at 1 and match the number in the button's name.
  EXPECT_EQ(buys.back().awar_pos(), 2);

  // The buy-all asks with the whole set's price and sends operation 2 once confirmed.
  ASSERT_TRUE(h.Click(Btn("btn_buy_limit_fashion")));
  h.Step(2);
  alert = Ctrl().GetFashionAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  // The price comes from "consumesTotal"; the pieces together would give 1554.
  EXPECT_NE(alert->GetLableString().find("1999"), std::string::npos) << alert->GetLableString();
  alert->OnClickOk();
  h.Step();
  const auto all = h.Sent<CSGetOpenServerFashionData>();
  ASSERT_EQ(all.size(), sent + 2);
  EXPECT_EQ(all.back().oper_type(), 2);
  // Buying the set names no piece, so the position stays at 0.
  EXPECT_EQ(all.back().awar_pos(), 0);
}

TEST_F(FashionTest, OneClickBuyGreysEveryBuyButtonAndRefundsTheSetsPrice) {
  auto* page = Host<OpenServerFashion>(kFashionEntry);
  ASSERT_TRUE(page);
  Fashion(1);
  // Button 3 is in the list too, although no piece stands behind it.
  for (std::string_view b : {"btn_buy_limit_fashion", "btn_buy_1", "btn_buy_2", "btn_buy_3"}) {
    EXPECT_FALSE(Enabled(b)) << b;
    // Grey and disabled together, unlike the treasure bowl's button, which turns grey but can
    // still be pressed.
    EXPECT_FALSE(Btn(b)->IsBright()) << b;
  }
  EXPECT_EQ(TextOf("txt_fashion_back"), FormatText(*Language::Get("OpenServiceAcitivity", "FashionTxt", 1), 1999));
  // Past day 3 every button is off as well.
  Fashion(0);
  // Shows that the buttons come back on first, so that their being off below is due to the day
  // alone.
  EXPECT_TRUE(Enabled("btn_buy_1"));
  Day(4);
  // Day only delivers the message, so the refresh is asked for here, as Fashion does.
  host_->Flush();
  h.Step();
  EXPECT_FALSE(Enabled("btn_buy_1"));
  EXPECT_FALSE(Enabled("btn_buy_limit_fashion"));
}

// ---- boss-buff ranking ----

class BossRankingTest : public OpenServerPeripheryPagesTest {
 protected:
  // Each boss carries buff 1 of the buff table under its display name.
  void Bosses(const std::vector<std::pair<int, std::string>>& bosses) {
    // Ids become string keys, which the JSON object keeps sorted as text. With five digits in
    // every id that is also numeric order, so cell 0 is the lowest id.
    json list = json::object();
    for (const auto& [id, name] : bosses) list[std::to_string(id)] = {{"buffList", {1}}, {"buffbossname", name}};
    table_.Set(std::make_shared<const json>(json{{"BossList", list}}));
  }
  // Grid cells count from 0, while the list rows in the tests above count from 1. Null if the
  // page, its grid or a cell of this type is missing.
  BossRankingItemRender* Cell(OpenServiceAcitivityBossRankingPage* page, int index) {
    return page && page->GetGrid() ? dynamic_cast<BossRankingItemRender*>(page->GetGrid()->GetCell(index)) : nullptr;
  }
  bool Shown(std::string_view name) { return host_ && host_->GetNode(name) && host_->GetNode(name)->IsVisible(); }
  // Holds the replaced boss table for as long as the fixture lives.
  ScopedNamedTable table_{"DailyBossBuffConfig"};
};

TEST_F(BossRankingTest, NineBossesMakeTwoPagesAndTheArrowsFollowThePage) {
  std::vector<std::pair<int, std::string>> bosses;
  for (int id : {50001, 50002, 50003, 50011, 50012, 51001, 51002, 51003, 52001})
    bosses.emplace_back(id, "增益" + std::to_string(id));
  Bosses(bosses);
  auto* page = Host<OpenServiceAcitivityBossRankingPage>(kBossRankingEntry);
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetDataList().size(), 9u);
  EXPECT_EQ(OpenServiceAcitivityBossRankingPage::PageCount(9), 2);
  EXPECT_EQ(page->GetCurPage(), 1);
  EXPECT_FALSE(Shown("btn_left"));
  EXPECT_TRUE(Shown("btn_right"));
  ASSERT_TRUE(h.Click(host_->GetNode("btn_right")));
  h.Step(2);
  EXPECT_EQ(page->GetCurPage(), 2);
  // The page and its grid each keep a page number, and both have to move on a press.
  EXPECT_EQ(page->GetGrid()->GetCurPageIndex(), 2);
  EXPECT_TRUE(Shown("btn_left"));
  EXPECT_FALSE(Shown("btn_right"));
  // Called directly because the right arrow is hidden on the last page; the handler must hold the
  // limit by itself.
  page->OnRight();  // no page 3
  EXPECT_EQ(page->GetCurPage(), 2);
  ASSERT_TRUE(h.Click(host_->GetNode("btn_left")));
  h.Step(2);
  EXPECT_EQ(page->GetCurPage(), 1);
  EXPECT_EQ(page->GetGrid()->GetCurPageIndex(), 1);
  EXPECT_FALSE(Shown("btn_left"));

  // Cells: the table's buff name; nobody has killed it yet, then the kill ranking names one.
  BossRankingItemRender* first = Cell(page, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(TextIn(first->Part("txt_buff_name")), "增益50001");
  auto* killer = dynamic_cast<engine::Text*>(first->Part("txt_role_time"));
  ASSERT_TRUE(killer);
  EXPECT_EQ(killer->GetString(), Language::Text("WangChengZhengBa", "NoPost"));
  // The two colour types differ, so the expected value is built from the single components.
  EXPECT_EQ(killer->GetTextColor(), (engine::Color3B{COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b}));
  EXPECT_TRUE(first->Part("img_bg_2")->IsVisible());  // not in the alive list
  // One call puts the boss on the alive list and the next names its killer. They change separate
  // parts of the cell: the first img_bg_2, the second the name and its colour.
  BossData::Instance->SetAllCankillBossInfoData({{1, 50001}});
  BossData::Instance->SetBossDataRankingInfo({{50001, "屠龙者"}});
  h.Step();
  // Looked up again rather than trusting that the refresh kept the same cell.
  first = Cell(page, 0);
  killer = dynamic_cast<engine::Text*>(first->Part("txt_role_time"));
  EXPECT_EQ(killer->GetString(), "屠龙者");
  EXPECT_EQ(killer->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  EXPECT_FALSE(first->Part("img_bg_2")->IsVisible());
  EXPECT_FALSE(first->Part("img_bg_3")->IsVisible());
}

TEST_F(BossRankingTest, ABossWithoutAMonsterRecordDrawsAnEmptyCell) {
  Bosses({{50001, "有"}, {59999, "无"}});
  auto* page = Host<OpenServiceAcitivityBossRankingPage>(kBossRankingEntry);
  ASSERT_TRUE(page && page->GetGrid());
  // Guards the premise: if 59999 ever gained a monster record, the test would stop here instead of
  // failing on the hidden parts.
  ASSERT_FALSE(BossData::GetMosterRecord(59999));
  BossRankingItemRender* empty = Cell(page, 1);
  ASSERT_TRUE(empty);
  // The cell itself stays in the grid and keeps its place; only its parts are hidden.
  for (std::string_view part : {"img_bg", "txt_buff_name", "txt_role_time", "img_bg_2", "img_bg_3"})
    EXPECT_FALSE(empty->Part(part)->IsVisible()) << part;
  EXPECT_TRUE(Cell(page, 0)->Part("img_bg")->IsVisible());
  EXPECT_FALSE(Shown("btn_right"));  // one page
}

TEST_F(BossRankingTest, PressingTheFirstHeadShowsItsBuffAndLookAsksTheBossWindowForIndexOne) {
  Bosses({{50001, "战神"}, {50002, "守护"}});
  auto* page = Host<OpenServiceAcitivityBossRankingPage>(kBossRankingEntry);
  ASSERT_TRUE(page);
  BossRankingItemRender* second = Cell(page, 1);
  ASSERT_TRUE(second);
  // Counted before the press. The check below asks only for more sounds, not for one exactly.
  const int sounds = static_cast<int>(h.Audio().Calls().size());
  ASSERT_TRUE(h.Click(second->Part("img_bg")));
  h.Step(3);
  auto* tips = h.Window<OpenServiceAcitivityBossRankingBuffTips>(ViewName::OpenServiceAcitivityBossRankingBuffTips);
  ASSERT_TRUE(tips && tips->IsOpen());
  EXPECT_GT(static_cast<int>(h.Audio().Calls().size()), sounds);
  // The pop-up uses the grid's index from 0, so the second head is 1.
  EXPECT_EQ(tips->GetIndex(), 1);
  EXPECT_EQ(TextIn(tips->GetNode("txt_buff_name")), "守护");
  EXPECT_EQ(TextIn(tips->GetNode("txt_desc")), Language::Text("Boss", "BossRankingDesc"));

  // The pop-up is modal: a press on the grid only closes it, the next one reaches the head.
  ASSERT_TRUE(h.Click(Cell(page, 0)->Part("img_bg")));
  h.Step(2);
  EXPECT_FALSE(tips->IsOpen());
  // Unchanged, which proves that the closing press did not reach head 0.
  EXPECT_EQ(tips->GetIndex(), 1);
  ASSERT_TRUE(h.Click(Cell(page, 0)->Part("img_bg")));
  h.Step(3);
  ASSERT_TRUE(tips->IsOpen());
  EXPECT_EQ(tips->GetIndex(), 0);
  EXPECT_EQ(TextIn(tips->GetNode("txt_buff_name")), "战神");
  ASSERT_TRUE(h.Click(tips->GetNode("btn_look")));
  XuiBaseView* boss = ViewManager::Instance->GetView(ViewName::Boss);
  ASSERT_TRUE(boss);
  // Read before the next step, while the request is still waiting in the boss window.
  const nlohmann::json* asked = boss->GetPendingFlush(0);
  ASSERT_TRUE(asked && asked->contains("type")) << (asked ? asked->dump() : "none");
  // The pop-up stands at index 0 here, yet the request carries 1.
  EXPECT_EQ((*asked)["type"]["index"], 1);
  h.Step(3);
  // Looking closes the pop-up and opens the boss window on its boss_wild tab.
  EXPECT_FALSE(tips->IsOpen());
  EXPECT_TRUE(boss->IsOpen());
  EXPECT_EQ(boss->GetShowIndex(), TabIndex::boss_wild);
}

}  // namespace
