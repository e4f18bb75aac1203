// The boss pages, the carnival ticket's light draw, the give-gift pages and the first-charge
// payback pop-up, on the set-window test host: countdowns, requests, the light and its collect.
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/anim_sprite.h"
#include "engine/list_view.h"
#include "engine/audio.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/res_path.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/kinds/boss_hunter_kind.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/rich_plain.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Drives single activity pages inside a recording set window and checks what they draw, when their
// timers run and which requests they send. A test usually loads a schedule row, hosts the page,
// pushes a server record and steps the frames before it reads nodes or requests. Some tests
// reverse part of that order on purpose, because a page that opens before its data behaves
// differently. The window is held in one shared member that owns the page, so a raw page pointer
// lasts only until that member is replaced or reset. Sent requests pile up over a test, while the
// list of data requests starts afresh after it is read.
class BossDrawPageTest : public OperateActTest {
 protected:
  // The window goes before the base teardown. Left to the destructor, the member would outlive
  // that teardown, and the page would be released after the fixture under it had been taken down.
  void TearDown() override {
    host.reset();
    OperateActTest::TearDown();
  }
  // Builds the page, hands it to a new window as its one entry, opens it on the activity and
  // returns a borrowed pointer. A second call replaces the window, so page and node pointers from
  // an earlier call must not be used after it.
  template <class Page>
  Page* Host(int act_id, int entry) {
    auto page = std::make_unique<Page>();
    // The raw pointer has to be read here, since the move two lines down leaves page empty.
    Page* raw = page.get();
    host = MakeView<RecordingSetWindow>(act_id, entry, std::move(page));
    host->SetButtons({{act_id, "act"}});
    host->Open(act_id);
    // Tests read nodes and timers straight after this helper returns, so the opening is given its
    // frames here.
    h.Step(4);
    return raw;
  }
  // Picks the handle requests of one activity out of everything sent. Reading does not use the
  // requests up, so sizes are running totals for the whole test: a second action is expected as
  // size 2, or as the earlier size plus one.
  std::vector<CSOperateActivityReq> Handles(int act_id) {
    std::vector<CSOperateActivityReq> out;
    for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
      if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE && r.act_id() == act_id) out.push_back(r);
    return out;
  }
  // Counts the data requests for one activity since the last read. Reading empties the list,
  // including the ids of other activities, so a test that needs a clean start calls this or
  // DataRequests() once and drops the result.
  int DataReqs(int act_id) {
    int n = 0;
    for (int id : DataRequests()) n += id == act_id;
    return n;
  }
  std::string Text(std::string_view name) {
    auto* t = host->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Pushes a record with one rolled group in state 1, the state in which the row offers its claim
  // and no lottery. The refresh time works as seconds from now: 60 lies ahead, 2 runs out during a
  // short advance and 0 has already passed. Both extra indices stay unset and so read as 0.
  void BossHunterData(int refresh_in) {
    OperateActData d;
    d.set_act_id(ID::BOSS_HUNTER);
    d.mutable_boss_hunter()->set_refresh_time(refresh_in);
    auto* g = d.mutable_boss_hunter()->add_info_list();
    g->set_group_idx(1);
    g->set_idx(1);
    g->set_state_1(1);
    g->set_normal_i(1);
    PushData(d);
  }
  void Carnival(int btn, int left, std::int64_t total) {
    OperateActData d;
    d.set_act_id(ID::WEEKEND_CARNIVAL_TICKET);
    d.mutable_carnival_ticket()->set_btnstate(btn);
    d.mutable_carnival_ticket()->set_lefttime(left);
    d.mutable_carnival_ticket()->set_total(total);
    PushData(d);
  }
  // Delivers the answer to a carnival draw. The index is the winning cell, and type 1 is the kind
  // that lights it and leads to a collect; type 2 is used to show that another kind does neither.
  void Lottery(int type, int index) {
    OperateActResult r;
    r.set_act_id(ID::WEEKEND_CARNIVAL_TICKET);
    r.mutable_carnival_ticket()->set_type(type);
    r.mutable_carnival_ticket()->set_index(index);
    PushResult(r);
  }
  // The carnival sends draw and collect as the same handle request, told apart by the award index:
  // 1 draws, 2 collects. The count covers the whole test, so after two finished draws it stands at
  // 2.
  int Collects() {
    int n = 0;
    for (const auto& r : Handles(ID::WEEKEND_CARNIVAL_TICKET)) n += r.award_index() == 2;
    return n;
  }
  // Loads three identical groups, so rows 1 to 3 all have something to show. Each list holds a
  // single entry, which makes 1 the one index inside its bounds. Passing no teleport leaves the
  // key out of the row altogether, which is a different case from a stored 0 or -1.
  void BossHunterSchedule(std::optional<int> tele = 12) {
    nlohmann::json boss = {{"bossId", 1}, {"sceneId", 1}};
    if (tele) boss["teleId"] = *tele;
    nlohmann::json group = {
        {"boss", {boss}},
        {"award", {{{"award", {{{"type", 0}, {"id", 1001}, {"count", 1}}}}}}},
        {"circleAward", {{{"icon", 1001}, {"items", {{{"award", {{{"type", 0}, {"id", 1002}, {"count", 1}}}}}}}}}},
        {"cost", {{{"type", 3}, {"count", 50}}}},
        {"refreshCost", {{{"type", 3}, {"count", 20}}}}};
    nlohmann::json row = OpenDay(1, 9);
    row["Monsters"] = {group, group, group};
    Schedule(ID::BOSS_HUNTER, row);
    Load(ID::BOSS_HUNTER);
  }

  // Empty until Host runs. Tests that build their own view, such as the wheel's, leave it empty,
  // and the reset in TearDown then has nothing to release.
  ViewPtr<RecordingSetWindow> host;
};

// The page opens before any record, so its timer finds no stamp and stops. The later record writes
// the line once through the data event but does not start the timer again, so three seconds on the
// text must still be the same.
TEST_F(BossDrawPageTest, TheBossHunterCountdownStopsWithoutDataAndIsSetOnceWhenItComes) {
  BossHunterSchedule();
  auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
  EXPECT_FALSE(page->IsTimerRunning()) << "no stamp: stopped at once";
  BossHunterData(60);
  const std::string line = Text("txt_boss_hunter_refresh");
  // For a minute ahead both 00:01:00 and 00:00:59 contain "00:0", so a second lost between the
  // push and the drawing does not matter.
  EXPECT_NE(line.find("00:0"), std::string::npos) << line;
  EXPECT_FALSE(page->IsTimerRunning()) << "not restarted by the data";
  h.Advance(3);
  EXPECT_EQ(Text("txt_boss_hunter_refresh"), line) << "frozen until the next message";
}

// Here the record comes before the page, which is what lets the timer run. The second half checks
// that a do-not-ask tick made in one row also holds for the others, even when that row's question
// is cancelled.
TEST_F(BossDrawPageTest, APassedRefreshAsksOnceASecondUntilALaterStampArrives) {
  BossHunterSchedule();
  BossHunterData(2);
  auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
  ASSERT_TRUE(page->IsTimerRunning());
  // Drops the requests made while the page opened, so that the counts below belong to the
  // countdown.
  DataRequests();
  h.Advance(1.1);
  EXPECT_EQ(DataReqs(ID::BOSS_HUNTER), 0) << "still counting";
  // About 5.1 seconds have passed since the opening and the stamp ran out after 2, which leaves
  // some 3 seconds of asking at one request a second. The bounds 2 and 4 allow for where the ticks
  // fall.
  h.Advance(4);
  const int asked = DataReqs(ID::BOSS_HUNTER);
  EXPECT_GE(asked, 2);
  EXPECT_LE(asked, 4) << "about once a second";
  // The same past stamp again: the event asks nothing itself.
  BossHunterData(0);
  EXPECT_EQ(DataReqs(ID::BOSS_HUNTER), 0);
  BossHunterData(60);
  h.Advance(3);
  EXPECT_EQ(DataReqs(ID::BOSS_HUNTER), 0) << "a later stamp stops the asking";
  // Ticking one row's do-not-ask box and cancelling makes every row's next lottery send at once.
  OperateActData d;
  d.set_act_id(ID::BOSS_HUNTER);
  d.mutable_boss_hunter()->set_refresh_time(60);
  // All three groups are put in the lottery state, because the test ticks the box in row 1 and
  // then draws in row 3.
  for (int group : {1, 2, 3}) {
    auto* g = d.mutable_boss_hunter()->add_info_list();
    g->set_group_idx(group);
    g->set_idx(1);
    g->set_state_1(2);  // the award taken: the lottery is on offer
    g->set_normal_i(1);
  }
  PushData(d);
  OperateActBossHunterRender* row = page->GetRow(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetTeleId(), 12);
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_lottery")));
  h.Step(3);
  ASSERT_TRUE(row->GetLotteryAlert() && row->GetLotteryAlert()->IsOpen());
  EXPECT_TRUE(Handles(ID::BOSS_HUNTER).empty()) << "asked first";
  ASSERT_TRUE(h.Click(row->GetLotteryAlert()->GetNode("layout_nolonger")));
  // Cancelling is the point here: the tick must be kept although no draw was sent. Had the test
  // confirmed, the request would hide whether the tick or the answer stored the choice.
  ASSERT_TRUE(h.Click(row->GetLotteryAlert()->GetNode("btn_alert_cancel")));
  h.Step(2);
  EXPECT_TRUE(Handles(ID::BOSS_HUNTER).empty());
  // Row 3 never showed a question of its own, yet its click sends at once. The request carries the
  // row's group as award index 3 and operation 2, the lottery.
  ASSERT_TRUE(h.Click(page->GetRow(3)->FindDescendantByName("btn_lottery")));
  h.Step();
  ASSERT_EQ(Handles(ID::BOSS_HUNTER).size(), 1u);
  EXPECT_EQ(Handles(ID::BOSS_HUNTER)[0].award_index(), 3);
  EXPECT_EQ(Handles(ID::BOSS_HUNTER)[0].oper_type(), 2);
  // The choice is kept in the activity kind and not in the row, which is how row 3 came to follow
  // row 1. It is put back by hand so that the ticked state does not stay behind.
  data->Kind<OpBossHunterKind>().bossHunterRenderTips2 = false;
}

// Feeds the row indices that point inside and outside its one-entry lists. normal_i governs the
// plain award cell, extra_i and extra_j together the lottery cell, and one being out of range must
// not affect the other or the rest of the row.
TEST_F(BossDrawPageTest, AServerAwardIndexOutsideItsListHidesOnlyItsCell) {
  BossHunterSchedule();
  auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
  struct Case {
    int normal_i, extra_i, extra_j;
    bool normal, lottery;
  };
  // Indices count from 1, so 0 is outside as much as 4, 7, 9 or -3. With {1, 4, 1} the plain award
  // is found and the lottery entry is not. The same page takes all cases in turn, so a cell hidden
  // by one case must also come back: the plain cell is off in the second and on again in the
  // third.
  for (const Case& c : {Case{1, 1, 1, true, true}, Case{9, 1, 1, false, true}, Case{1, 4, 1, true, false},
                        Case{1, 1, 0, true, false}, Case{-3, 1, 7, false, false}}) {
    OperateActData d;
    d.set_act_id(ID::BOSS_HUNTER);
    d.mutable_boss_hunter()->set_refresh_time(60);
    auto* g = d.mutable_boss_hunter()->add_info_list();
    g->set_group_idx(1);
    g->set_idx(1);
    g->set_state_1(1);
    g->set_normal_i(c.normal_i);
    g->set_extra_i(c.extra_i);
    g->set_extra_j(c.extra_j);
    PushData(d);
    OperateActBossHunterRender* row = page->GetRow(1);
    ASSERT_TRUE(row);
    const auto shown = [&](const char* name) {
      const engine::Node* n = row->FindDescendantByName(name);
      return n && n->IsVisible();
    };
    EXPECT_EQ(shown("normal_item_1"), c.normal) << c.normal_i << " " << c.extra_i << " " << c.extra_j;
    EXPECT_EQ(shown("lottery_item_1"), c.lottery) << c.normal_i << " " << c.extra_i << " " << c.extra_j;
    // The rest of the row is drawn all the same.
    EXPECT_TRUE(shown("btn_get_award"));
    EXPECT_TRUE(shown("img_stamp_1"));
  }
}

// Follows one row object from no schedule to a claim. The row exists before its group is known and
// must pick the group up from the next record, without the page being opened again.
TEST_F(BossDrawPageTest, APageOpenedBeforeItsScheduleTakesItsGroupsWithTheNextDataAndClaims) {
  data->ClearActDataByActID(ID::BOSS_HUNTER);  // the schedule answer is still on its way
  auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
  OperateActBossHunterRender* row = page->GetRow(1);
  ASSERT_TRUE(row);
  // The handler is called directly, so the refusal to send has to come from the row itself and not
  // from a hidden button.
  row->OnGetAward();
  EXPECT_TRUE(Handles(ID::BOSS_HUNTER).empty()) << "no group yet: nothing to claim";
  BossHunterSchedule();
  BossHunterData(60);
  const engine::Node* flag = row->FindDescendantByName("img_remind_flag");
  ASSERT_TRUE(flag);
  EXPECT_TRUE(flag->IsVisible()) << "the claimable award shows once the group is known";
  EXPECT_FALSE(row->FindDescendantByName("btn_lottery")->IsVisible()) << "state 1: no lottery over the claim";
  // The same call on the same row now sends: award index 1 for the group and operation 1 for the
  // claim.
  row->OnGetAward();
  const auto sent = Handles(ID::BOSS_HUNTER);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

// A boss-hunter row's re-roll asks with its price before it sends type 4, and its go button
// teleports to the rolled boss.
TEST_F(BossDrawPageTest, ABossHunterRowRerollsAfterItsQuestionAndGoesToItsBoss) {
  BossHunterSchedule();
  BossHunterData(60);
  auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
  OperateActBossHunterRender* row = page->GetRow(1);
  ASSERT_TRUE(row);
  // The re-roll has its own do-not-ask flag, apart from the lottery's. It is cleared first, since
  // a set flag would send the request without the question this test reads.
  data->Kind<OpBossHunterKind>().bossHunterRenderTips = false;
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_refresh")));
  h.Step(3);
  ASSERT_TRUE(row->GetRefreshAlert());
  // The 20 in the question comes from the refreshCost of the schedule, not from the lottery's cost
  // of 50.
  EXPECT_EQ(row->GetRefreshAlert()->GetLableString(),
            FormatText(Language::Text("OperateActivity", "RefreshBossHunterAlert"), 20));
  EXPECT_TRUE(Handles(ID::BOSS_HUNTER).empty()) << "asked first";
  row->GetRefreshAlert()->OnClickOk();
  h.Step();
  ASSERT_EQ(Handles(ID::BOSS_HUNTER).size(), 1u);
  EXPECT_EQ(Handles(ID::BOSS_HUNTER)[0].award_index(), 1);
  EXPECT_EQ(Handles(ID::BOSS_HUNTER)[0].oper_type(), 4);
  // Transmit requests also add up over the test, so the go button is judged by the one request
  // added after this point.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_go")));
  h.Step();
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().tele_id(), 12);
}

// Separates a stored teleport from an absent one. 12, 0 and -1 are all sent unchanged and close
// the activity window, while a schedule without the key sends nothing and leaves the window as it
// was.
TEST_F(BossDrawPageTest, ABossHunterGoSendsAnyKeptTeleportForTheServerToJudgeAndClosesTheWindow) {
  struct Case {
    std::optional<int> tele;
    bool sent;
  };
  for (const Case& c : {Case{12, true}, Case{0, true}, Case{-1, true}, Case{std::nullopt, false}}) {
    BossHunterSchedule(c.tele);
    BossHunterData(60);
    auto* page = Host<OperateBossHunterPage>(ID::BOSS_HUNTER, OperateBossHunterPage::kEntry);
    OperateActBossHunterRender* row = page->GetRow(1);
    ASSERT_TRUE(row);
    // Comparing optionals keeps "absent" distinct from 0 and -1, which the cases below depend on.
    // The 99 appears only in the failure message, where it marks the case without a teleport.
    ASSERT_TRUE(row->GetTeleId() == c.tele) << c.tele.value_or(99);
    ViewManager::Instance->Open(ViewName::OperateActivity);
    h.Step(3);
    // The state before the click is recorded, because the case without a teleport has to show no
    // change at all, whatever that state was.
    const bool was_open = ViewManager::Instance->IsOpen(ViewName::OperateActivity);
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    row->OnGo();
    h.Step(2);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.tele.value_or(99);
    if (c.sent) {
      EXPECT_EQ(sent.back().tele_id(), *c.tele);
      EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::OperateActivity)) << "the go closes the window";
    } else {
      EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::OperateActivity), was_open) << "nothing kept: nothing done";
    }
    // The case that sends nothing can leave the window open, so it is closed here before the next
    // round opens it.
    ViewManager::Instance->Close(ViewName::OperateActivity);
    h.Step(2);
  }
}

// Award times are seconds of the day: 20 * 3600 is 72000. The clock is set to 71999 before the
// page opens, where the button must work, and then to 72000, where the next timer step must switch
// it off.
TEST_F(BossDrawPageTest, TheLuckyBuyClosesWithinASecondOfTheAwardTime) {
  nlohmann::json row = OpenDay(1, 9);
  row["AwardTime"] = 20 * 3600;
  row["buyCost"] = {10};
  Schedule(ID::LUCKY_BUY, row);
  Load(ID::LUCKY_BUY);
  short_time = 20 * 3600 - 1;
  auto* page = Host<LuckyBuyPage>(ID::LUCKY_BUY, LuckyBuyPage::kEntry);
  auto* buy = host->GetNode<engine::Button>("btn_lucky_buy");
  ASSERT_TRUE(buy);
  page->TimerStep();
  EXPECT_TRUE(buy->IsEnabled()) << "a second before the award time";
  short_time = 20 * 3600;
  // Slightly more than one second, so that the page's own timer has ticked once since the clock
  // moved.
  h.Advance(1.05);
  EXPECT_FALSE(buy->IsEnabled()) << "at the award time, within a second";
}

// The lucky buy page: its special award and each pool award glow with their effects, and the rule
// text scrolls in its box, which grows to the text and starts at the top.
TEST_F(BossDrawPageTest, TheLuckyBuyAwardsGlowAndItsRuleScrollsInItsBox) {
  nlohmann::json row = OpenDay(1, 9);
  row["AwardTime"] = 20 * 3600;
  row["buyCost"] = {10};
  std::string desc;
  // Twelve repeats make the rule taller than its box, a condition asserted further down. With a
  // short text the scroll checks would have nothing to scroll.
  for (int i = 0; i < 12; ++i) desc += "每日二十点开奖，购买次数越多中奖机会越大##";
  row["act_desc"] = desc;
  row["dailySpecialItems"] = {{{"type", 0}, {"id", 1001}, {"count", 1}}};
  row["dailyItems"] = {{{{"type", 0}, {"id", 1002}, {"count", 1}}, {{"type", 0}, {"id", 1003}, {"count", 2}}}};
  Schedule(ID::LUCKY_BUY, row);
  Load(ID::LUCKY_BUY);
  auto* page = Host<LuckyBuyPage>(ID::LUCKY_BUY, LuckyBuyPage::kEntry);
  OperateActData d;
  d.set_act_id(ID::LUCKY_BUY);
  d.mutable_lucky_buy()->set_act_opened_day(1);
  PushData(d);
  page->OnData();
  // Looks for an animated sprite among the cell's direct children whose sheet is the one the
  // effect number resolves to. A missing cell gives false, so the expectation fails without a null
  // pointer being followed.
  auto glows = [](engine::Node* cell, int effect) {
    const std::string sheet = HandleRenderUnit::EffectUiAnimPath(std::to_string(effect)).path;
    if (!cell) return false;
    for (const auto& child : cell->GetChildren())
      if (auto* fx = dynamic_cast<engine::AnimSprite*>(child.get()); fx && fx->GetSheetPath() == sheet) return true;
    return false;
  };
  engine::Node* pane = host->GetNode(LuckyBuyPage::kPane);
  ASSERT_TRUE(pane);
  EXPECT_TRUE(glows(pane->FindDescendantByName("lucky_special_cell"), LuckyBuyPage::kSpecialEffect));
  for (const char* name : {"lucky_pool_1", "lucky_pool_2"})
    EXPECT_TRUE(glows(pane->FindDescendantByName(name), LuckyBuyPage::kPoolEffect)) << name;
  page->UpdateData({});
  auto* box = host->GetNode<engine::ScrollView>("rich_lucky_desc");
  ASSERT_TRUE(box);
  auto* text = dynamic_cast<engine::RichText*>(box->FindDescendantByName("lucky_desc_text"));
  ASSERT_TRUE(text);
  EXPECT_NE(test_support::RichPlain(text).find("每日二十点开奖"), std::string::npos);
  const double text_h = text->GetLaidOutSize().height;
  ASSERT_GT(text_h + 10, box->GetContentSize().height) << "a rule longer than its box";
  // The inner container is the text height plus 10, and its y is the box height minus that. With a
  // box of 100 and a text of 190 the container is 200 high at y -100, so its upper edge lies at
  // 100, level with the top of the box. A y of 0 would show the end of the rule first.
  EXPECT_DOUBLE_EQ(box->GetInnerContainerSize().height, text_h + 10);
  EXPECT_DOUBLE_EQ(box->GetInnerContainer()->GetPosition().y, box->GetContentSize().height - (text_h + 10))
      << "scrolled to the top";
}

// The server judges every teleport: a schedule without one still sends -1, and the window closes.
TEST_F(BossDrawPageTest, TheBossAttackGoSendsItsTeleportOrMinusOneAndClosesTheWindow) {
  // Unlike the boss-hunter row, which sends nothing without a teleport, this page turns a missing
  // one into -1 and still closes. A configured 31 goes out as it is.
  struct Case {
    std::optional<int> tele;
    int sent;
  };
  for (const Case& c : {Case{std::nullopt, -1}, Case{31, 31}}) {
    nlohmann::json row = OpenDay(1, 9);
    if (c.tele) row["teleId"] = *c.tele;
    Schedule(ID::BOSS_ATK_INCOME, row);
    Load(ID::BOSS_ATK_INCOME);
    Host<OperateActBossAtkIncomePage>(ID::BOSS_ATK_INCOME, OperateActBossAtkIncomePage::kEntry);
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    ASSERT_TRUE(h.Click(host->GetNode("btn_boss_atk_go")));
    h.Step();
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().tele_id(), c.sent);
    EXPECT_FALSE(host->IsOpen());
  }
}

// The defend-city page of the never-loaded national-day set: its boss lines, texts and
// countdown, and no request of its own.
TEST_F(BossDrawPageTest, TheDefendCityPageListsTheBossLinesAndItsCountdownEndsWithTheAct) {
  // Gives monster 99701, which both boss lines below refer to, a name and an icon.
  Table("monster/MonsterClass/99701", nlohmann::json::array({{{"name", "守城兽"}, {"icon", 7}}}));
  nlohmann::json row = OpenDay(1, 9);
  row["act_desc"] = "守城有礼";
  row["desc"] = "守住城门";
  row["sceneDesc"] = "王城";
  row["BossList"] = {{{"boss", {{{"monsterId", 99701}}}}, {"desc", "北门"}, {"mob_time_list", {"12:00"}}},
                     {{"boss", {{{"monsterId", 99701}}}}, {"desc", "南门"}}};
  Schedule(ID::DEFEND_CITY, row);
  Load(ID::DEFEND_CITY);
  auto* page = Host<NatiDefendCityPage>(ID::DEFEND_CITY, NatiDefendCityPage::kEntry);
  ASSERT_TRUE(page->GetList());
  // Clears what the opening asked for, so that the later check covers the flush alone.
  DataRequests();
  host->Flush(ID::DEFEND_CITY);
  h.Step(2);
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  // A rich text can be split into several segments, so their texts are joined before comparing. A
  // missing node gives an empty string, which fails the checks below.
  auto rich = [this](const char* name) {
    auto* r = host->GetNode<engine::RichText>(name);
    std::string out;
    if (r)
      for (const auto& e : r->GetElements()) out += e.text;
    return out;
  };
  EXPECT_EQ(rich("rich_defend_city_head_71"), "守城有礼");
  EXPECT_NE(rich("rich_defend_city_body_71").find("守住城门"), std::string::npos);
  EXPECT_NE(rich("rich_defend_city_body_71").find("王城"), std::string::npos);
  EXPECT_TRUE(DataRequests().empty()) << "the page asks for nothing";
  const std::string left = data->GetActRemainTimeStrByActId(ID::DEFEND_CITY);
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(Text("txt_defend_city_time_71"), "剩余时间：" + left);
  EXPECT_TRUE(page->IsTimerRunning());
  // With the activity's data gone there is no remaining time, and the next one-second tick has to
  // stop the timer by itself. The page stays open throughout.
  data->ClearActDataByActID(ID::DEFEND_CITY);
  h.Advance(1.1);
  EXPECT_FALSE(page->IsTimerRunning());
}

// The boss-hunter wheel, which nothing opens in the game: its prizes and price, the lottery
// behind its question (or at once once not asked again), and the confirmation after the turn.
TEST_F(BossDrawPageTest, TheBossHunterWheelDrawsAfterItsQuestionAndConfirmsOnlyOnceTheTurnEnds) {
  // Follows the wheel from prizes to question, request, turn and confirmation. Operation 2 is the
  // draw and operation 3 the confirmation, which may go out only after the turn. Eight prizes put
  // the slots 45 degrees apart, so slot 3 stands at 90 and slot 5 at 180.
  nlohmann::json prizes = nlohmann::json::array();
  for (int k = 1; k <= 8; ++k) prizes.push_back({{"icon", 1000 + k}});
  const nlohmann::json entry = {{"circleAward", prizes}, {"cost", {{{"id", 2}, {"count", 50}}}}};
  auto wheel = MakeView<BossHunterRotateView>();
  // The 2 is the boss group the wheel draws for, and it returns as the award index of its
  // requests.
  wheel->SetData(entry, 2);
  h.Step(3);
  ASSERT_TRUE(wheel->IsOpen());
  ASSERT_TRUE(wheel->GetSlot(3));
  const auto* prize = wheel->GetSlot(3)->GetDataAs<ItemDataWrapper>();
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->item_id, 1003);
  // The prizes list an icon and no count, and the slot then shows one piece.
  EXPECT_EQ(prize->num, 1);
  EXPECT_EQ(wheel->GetNode<engine::Text>("txt_rotate_price")->GetString(), "50");
  // The wheel that turns is the window's own sheet's picture.
  EXPECT_EQ(wheel->texture_path_list, std::vector<std::string>{"res/xui/fb_rotate_panel.png"});
  auto* disc = wheel->GetNode<engine::ImageView>("img_rotate_wheel");
  ASSERT_TRUE(disc);
  EXPECT_EQ(disc->GetPath(), "res/xui/fb_rotate_panel/rotate_wheel.png");
  // Matches the operation and the group together, so a request sent for another group would not be
  // counted. Totals run on through the test.
  auto sent = [this](int oper_type) {
    int n = 0;
    for (const CSOperateActivityReq& r : Handles(ID::BOSS_HUNTER))
      n += r.oper_type() == oper_type && r.award_index() == 2;
    return n;
  };

  ASSERT_TRUE(h.Click(wheel->GetNode("btn_rotate_start")));
  h.Step();
  ASSERT_TRUE(wheel->GetAlert() && wheel->GetAlert()->IsOpen());
  EXPECT_EQ(wheel->GetAlert()->GetLableString(), "确定花费50元宝抽奖吗？");
  EXPECT_EQ(sent(2), 0);
  // The box is ticked before confirming, so this draw goes through the question once and the next
  // click sends directly.
  ASSERT_TRUE(h.Click(wheel->GetAlert()->GetNode("layout_nolonger")));
  wheel->GetAlert()->OnClickOk();
  h.Step();
  EXPECT_EQ(sent(2), 1);
  wheel->OnStartTurnClick();
  h.Step();
  EXPECT_EQ(sent(2), 2) << "not asked again";

  // Slot 3 without skip: five or more whole turns past 90 degrees, confirmed after 5 s.
  GlobalEventSystem::Fire(OperateActivityEventType::BOSS_HUNTER_ROTATE_DATA, std::optional<int>(3));
  // The two advances stand on either side of the 5 second turn: nothing is confirmed at 4.8
  // seconds, and one confirmation is there at 5.2.
  h.Advance(4.8);
  EXPECT_EQ(sent(3), 0);
  h.Advance(0.4);
  EXPECT_EQ(sent(3), 1);
  const double angle = wheel->GetWheel()->GetRotation();
  // The rotation is kept as a running angle and not folded back into one circle. Five turns add
  // 1800 degrees and eight add 2880 to the slot's 90, with 6 degrees of play at each end.
  EXPECT_GE(angle, 90 + 1800 - 6);
  EXPECT_LE(angle, 90 + 2880 + 6);
  // With skip: straight to slot 5 and confirmed after the short pause.
  ASSERT_TRUE(h.Click(wheel->GetNode("layout_rotate_skip")));
  EXPECT_TRUE(wheel->IsSkip());
  EXPECT_TRUE(wheel->GetNode("img_rotate_skip_mark")->IsVisible());
  GlobalEventSystem::Fire(OperateActivityEventType::BOSS_HUNTER_ROTATE_DATA, std::optional<int>(5));
  h.Advance(0.5);
  EXPECT_EQ(sent(3), 2);
  // With skip the angle is set outright, (5 - 1) * 45 = 180, and the whole turns of the previous
  // spin are gone.
  EXPECT_DOUBLE_EQ(wheel->GetWheel()->GetRotation(), 180);
  // An answer without a slot turns nothing.
  GlobalEventSystem::Fire(OperateActivityEventType::BOSS_HUNTER_ROTATE_DATA, std::optional<int>());
  h.Advance(0.5);
  EXPECT_EQ(sent(3), 2);
  wheel->Close();
}

// The rotate-panel page of the never-loaded national-day set: its prizes and texts, the spin and
// the collect after the turn, the refresh behind its question, fetch-all and the result window.
TEST_F(BossDrawPageTest, TheRotatePanelSpinsToItsTargetCollectsAfterTheTurnAndShowsTheResult) {
  // Takes the page through its whole cycle: record, spin, turn, collect, result, skip, refresh and
  // fetch-all. Operations 1 to 4 are spin, collect, refresh and fetch-all in that order, and each
  // count is a running total.
  nlohmann::json row = OpenDay(1, 9);
  row.update({{"firstRefreshCost", 20}, {"refreshCostAdd", 10}, {"everyCountNeedGold", 1000}, {"addMoneyCount", 3}});
  for (int k = 1; k <= 10; ++k) row["ItemList"].push_back({{"id", 1000 + k}, {"count", k}, {"bind", 0}});
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  auto* page = Host<NatiRotatePanelAwardPage>(ID::ROTATE_PANEL_AWARD, NatiRotatePanelAwardPage::kEntry);
  ASSERT_TRUE(page->GetSlot(10) && page->GetPointer());
  DataRequests();
  host->Flush(ID::ROTATE_PANEL_AWARD);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::ROTATE_PANEL_AWARD}) << "each flush asks";

  OperateActData d;
  d.set_act_id(ID::ROTATE_PANEL_AWARD);
  auto* s = d.mutable_rotate_panel();
  s->set_my_money(2500);
  s->set_use_cnt(1);
  s->set_refr_cnt(3);
  for (int k = 1; k <= 10; ++k) {
    auto* slot = s->add_item_list();
    slot->set_pos(k);
    slot->set_idx(k);
    slot->set_state(k == 2 ? 1 : 0);
  }
  (*s->mutable_itemidx_to_showidx())[7] = 3;
  // By now entry 7 is mapped to display slot 3, so entry number and slot number differ on purpose.
  // A page that used the entry number as the slot would stop at the wrong angle and show the wrong
  // prize.
  PushData(d);
  const auto* third = page->GetSlot(3)->GetDataAs<ItemDataWrapper>();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->item_id, 1003);
  EXPECT_TRUE(page->GetSlot(2)->GetChildByName("img_fetched")->IsVisible()) << "a fetched slot";
  EXPECT_FALSE(page->GetSlot(3)->GetChildByName("img_fetched")->IsVisible());
  // 2500 at 1000 per turn earns two whole turns, and one is used, so one is left. The remaining
  // 500 gives nothing yet.
  EXPECT_EQ(Text(NatiRotatePanelAwardPage::Node("txt_rotate_award_tip")), "剩余转动次数：1");
  // After three refreshes, with addMoneyCount at 3, the price is one step of 10 above the first
  // price of 20. The question further down must name the same 30.
  EXPECT_EQ(Text(NatiRotatePanelAwardPage::Node("txt_rotate_award_cost")), "30元宝");

  auto ops = [this](int oper_type) {
    int n = 0;
    for (const CSOperateActivityReq& r : Handles(ID::ROTATE_PANEL_AWARD)) n += r.oper_type() == oper_type;
    return n;
  };
  page->OnSpin();
  h.Step();
  EXPECT_EQ(ops(1), 1);
  // The spin's answer names entry 7, shown in slot 3: 72 degrees and five to eight turns, then
  // the collect once the 5-second turn ends.
  OperateActResult r;
  r.set_act_id(ID::ROTATE_PANEL_AWARD);
  r.set_oper_type(1);
  r.set_idx(7);
  r.mutable_rotate_panel()->set_use_cnt(2);
  PushResult(r);
  // The pointer takes no touches while it turns, so a second spin cannot be started by touch. It
  // takes them again once the collect has gone out.
  EXPECT_FALSE(page->GetPointer()->IsTouchEnabled());
  h.Advance(4.8);
  EXPECT_EQ(ops(2), 0);
  h.Advance(0.4);
  EXPECT_EQ(ops(2), 1);
  EXPECT_TRUE(page->GetPointer()->IsTouchEnabled());
  // Ten slots lie 36 degrees apart, so slot 3 is at (3 - 1) * 36 = 72. Five to eight whole turns
  // come on top, since the angle is not reduced to one circle.
  const double angle = page->GetPointer()->GetRotation();
  EXPECT_GE(angle, 72 + 1800 - 6);
  EXPECT_LE(angle, 72 + 2880 + 6);

  // The collect's answer opens the result with slot 3's prize.
  r.set_oper_type(2);
  // The same message is reused, so its idx is still 7. The result has to go through the mapping
  // again and show item 1003 from slot 3, not 1007.
  r.set_state(1);
  r.mutable_rotate_panel()->set_pop_flag(1);
  PushResult(r);
  h.Step(3);
  ASSERT_TRUE(page->GetResultWnd() && page->GetResultWnd()->IsOpen());
  ASSERT_EQ(page->GetResultWnd()->GetData().size(), 1u);
  EXPECT_EQ(page->GetResultWnd()->GetData()[0].item_id, 1003);
  page->GetResultWnd()->Close();

  // With skip: at most one spin a second.
  page->OnSkipClick();
  EXPECT_TRUE(page->IsSkip());
  // Two calls in the same instant add one request, taking the total from 1 to 2. After 1.1 seconds
  // the limit has passed and a third call is let through, even though no answer to the second spin
  // came.
  page->OnSpin();
  page->OnSpin();
  h.Step();
  EXPECT_EQ(ops(1), 2);
  h.Advance(1.1);
  page->OnSpin();
  h.Step();
  EXPECT_EQ(ops(1), 3);

  // The refresh asks with its cost; fetch-all sends at once.
  page->OnRefreshClick();
  h.Step();
  ASSERT_TRUE(page->GetRefreshAlert() && page->GetRefreshAlert()->IsOpen());
  EXPECT_EQ(page->GetRefreshAlert()->GetLableString(), "确定花费30元宝刷新转盘吗？");
  EXPECT_EQ(ops(3), 0);
  page->GetRefreshAlert()->OnClickOk();
  h.Step();
  EXPECT_EQ(ops(3), 1);
  page->OnFetchAll();
  h.Step();
  EXPECT_EQ(ops(4), 1);

  // Out of turns the tip names the money still missing for the next one.
  s->set_use_cnt(2);
  // Two turns are used throughout. 2300 has earned two, so the next needs 3000 and 700 is missing;
  // 3000 earns a third and one is free. At 2000 a full 1000 is missing, since an exact multiple
  // has just paid for the turn already used.
  for (const auto& [money, tip] : std::vector<std::pair<int, std::string>>{
           {2300, "再充值700元宝可转动一次"}, {3000, "剩余转动次数：1"}, {2000, "再充值1000元宝可转动一次"}}) {
    s->set_my_money(money);
    PushData(d);
    EXPECT_EQ(Text(NatiRotatePanelAwardPage::Node("txt_rotate_award_tip")), tip) << money;
  }
}

// The temple page draws on two activities: score and boss counts come from the spend-score record,
// the teleport from the temple's own schedule. A record updates the boss lines at once, but the
// score line waits for a flush.
TEST_F(BossDrawPageTest, TheTempleScoreLineStaysAcrossASpendScoreAnswer) {
  nlohmann::json row = Week(0, 6);
  row["MonsterScore"] = {{{"monsterId", 990123}, {"totalCount", 5}}, {{"monsterId", 990123}}, {{"monsterId", 990123}}};
  row["Items"] = {{{"cond", {1, 99}}, {"itemList", nlohmann::json::array()}}};
  Schedule(ID::SPEND_SCORE, row);
  Load(ID::SPEND_SCORE);
  Table("monster/MonsterClass/990123", nlohmann::json::array({{{"name", "古神"}, {"level", 60}}}));
  auto* page = Host<OperateAcientTemplePage>(ID::ACIENT_TEMPLE, OperateAcientTemplePage::kEntry);
  const std::string score = Text("txt_acient_temple_score");
  OperateActData d;
  d.set_act_id(ID::SPEND_SCORE);
  d.mutable_spend_score()->set_value(999);
  // Two counts are pushed for three lines. The first becomes 2/5 from its totalCount, and the
  // second has no totalCount and is expected as 4/10. The third has no count at all, so its name
  // is drawn and its count stays empty.
  d.mutable_spend_score()->add_boss_info(2);
  d.mutable_spend_score()->add_boss_info(4);
  PushData(d);
  EXPECT_EQ(Text("txt_acient_temple_score"), score) << "held from the last flush";
  ASSERT_TRUE(page->GetList());
  const std::vector<BaseRender*> rows = page->GetList()->GetAllItems();
  ASSERT_EQ(rows.size(), 3u);
  auto line = [](BaseRender* r, const char* n) {
    auto* t = dynamic_cast<engine::Text*>(r->FindDescendantByName(n));
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_NE(line(rows[0], "txt_temple_boss").find("古神"), std::string::npos);
  EXPECT_NE(line(rows[0], "txt_temple_count").find("2/5"), std::string::npos);
  EXPECT_NE(line(rows[1], "txt_temple_count").find("4/10"), std::string::npos);
  EXPECT_NE(line(rows[2], "txt_temple_boss").find("古神"), std::string::npos);
  EXPECT_EQ(line(rows[2], "txt_temple_count"), "") << "no count: only the first line";
  host->Flush(ID::ACIENT_TEMPLE);
  h.Step(2);
  EXPECT_NE(Text("txt_acient_temple_score").find("999"), std::string::npos) << "a flush takes the new score";
  // Go sends the temple's own teleport, whatever the score, and closes the window.
  nlohmann::json temple = Week(0, 6);
  temple["teleId"] = 44;
  Schedule(ID::ACIENT_TEMPLE, temple);
  Load(ID::ACIENT_TEMPLE);
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(host->GetNode("btn_acient_temple_go")));
  h.Step();
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().tele_id(), 44);
  EXPECT_FALSE(host->IsOpen());
}

// Checks the tiles, the draw button's conditions, the page's requests and its help text. The draw
// needs both the server's button state and a total of at least 1000, so each is made to fail
// alone.
TEST_F(BossDrawPageTest, TheCarnivalTilesAndDrawButtonFollowTheRecord) {
  nlohmann::json row = Week(0, 6);
  row["rateList"] = nlohmann::json::array();
  // Odd tiles carry a rate and even tiles a plain value, so the first tile found by name below is
  // a rate tile.
  for (int i = 1; i <= 12; ++i)
    row["rateList"].push_back(i % 2 ? nlohmann::json{{"rate", 0.5}} : nlohmann::json{{"value", 888}});
  Schedule(ID::WEEKEND_CARNIVAL_TICKET, row);
  Load(ID::WEEKEND_CARNIVAL_TICKET);
  // A rate is shown as a percentage with the flag set, 0.05 giving "5%" and not "0.05%", while a
  // value is shown as it is with the flag clear. The first tile on the page, a rate, is then
  // expected in yellow.
  EXPECT_EQ(OperateCarnivalTicketCell::TileText({{"rate", 0.5}}), (std::pair<std::string, bool>{"50%", true}));
  EXPECT_EQ(OperateCarnivalTicketCell::TileText({{"rate", 0.05}}), (std::pair<std::string, bool>{"5%", true}));
  EXPECT_EQ(OperateCarnivalTicketCell::TileText({{"value", 888}}), (std::pair<std::string, bool>{"888", false}));
  Host<OperCarnivalTicketPage>(ID::WEEKEND_CARNIVAL_TICKET, OperCarnivalTicketPage::kEntry);
  auto* tile = dynamic_cast<engine::Text*>(
      host->GetNode(OperCarnivalTicketPage::kPane)->FindDescendantByName("txt_carnival_tile"));
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->GetString(), "50%");
  EXPECT_EQ(tile->GetTextColor(), (engine::Color3B{COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b}));
  auto* btn = host->GetNode<engine::Button>("btn_carnival_draw");
  ASSERT_TRUE(btn);
  // 999 falls one short although the state allows the draw, and 1000 is enough. In the third push
  // the total is ample at 5000, but the state 0 still holds the button back.
  Carnival(1, 3, 999);
  EXPECT_FALSE(btn->IsEnabled());
  Carnival(1, 3, 1000);
  EXPECT_TRUE(btn->IsEnabled());
  Carnival(0, 3, 5000);
  EXPECT_FALSE(btn->IsEnabled());
  // Each flush asks for the record; the button sends the page's own draw (index 1).
  DataReqs(ID::WEEKEND_CARNIVAL_TICKET);
  host->Flush(ID::WEEKEND_CARNIVAL_TICKET);
  h.Step(2);
  EXPECT_EQ(DataReqs(ID::WEEKEND_CARNIVAL_TICKET), 1);
  Carnival(1, 3, 1000);
  const std::size_t before = Handles(ID::WEEKEND_CARNIVAL_TICKET).size();
  ASSERT_TRUE(h.Click(btn));
  const std::vector<CSOperateActivityReq> draws = Handles(ID::WEEKEND_CARNIVAL_TICKET);
  ASSERT_EQ(draws.size(), before + 1);
  EXPECT_EQ(draws.back().award_index(), 1) << "the draw, not the collect";
  // The help button shows the page's rules under their title.
  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(host->GetNode("btn_carnival_help")));
  EXPECT_EQ(DescTip::Instance->GetContent(), *Language::Get("Limited", "HelpTips", 2));
  EXPECT_EQ(DescTip::Instance->GetTitle(), *Language::Get("Limited", "HelpTips", 1));
}

// Covers the skip box itself and then a draw with skip on. No light runs in that mode, so the
// answer alone lights the cell and sends the collect within the same call.
TEST_F(BossDrawPageTest, WithSkipAResultLightsItsCellAndCollectsAtOnce) {
  auto* page = Host<OperCarnivalTicketPage>(ID::WEEKEND_CARNIVAL_TICKET, OperCarnivalTicketPage::kEntry);
  // The skip box is one 76 x 76 toggle of the common check pictures; each touch flips it.
  CheckToggle* box = page->GetSkipBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->GetName(), "btn_carnival_skip");
  EXPECT_EQ(box->GetParent(), host->GetNode(OperCarnivalTicketPage::kPane));
  EXPECT_EQ(box->GetContentSize(), engine::Size(76, 76));
  EXPECT_EQ(box->GetNormalPath(), ResPath::GetCommon("check_bg"));
  ASSERT_TRUE(box->GetTick());
  EXPECT_EQ(box->GetTick()->GetPath(), ResPath::GetCommon("check_box"));
  EXPECT_FALSE(page->skip) << "unticked at start";
  EXPECT_FALSE(box->GetTick()->IsVisible());
  // The third touch leaves skip on, which the draw below needs. Ending the loop on false would
  // start the light instead.
  for (bool want : {true, false, true}) {
    ASSERT_TRUE(h.Click(box));
    EXPECT_EQ(page->skip, want);
    EXPECT_EQ(box->GetTick()->IsVisible(), want);
  }
  page->OnDrawClick();
  h.Step();
  EXPECT_FALSE(page->IsLightRunning());
  Lottery(2, 5);
  EXPECT_EQ(Collects(), 0) << "another type only replaces the stored result";
  // No frames are stepped between the answer and the checks, so the lit cell and the collect must
  // be there as soon as the answer is handled.
  Lottery(1, 7);
  EXPECT_EQ(page->LitCell(), 7);
  EXPECT_EQ(Collects(), 1);
}

// The answer arrives right after the start, yet the light has to finish its laps before it stops.
// Stopping and collecting are two separate moments, with a short pause between them.
TEST_F(BossDrawPageTest, WithoutSkipTheLightStopsAfterTheSecondLapOnTheWinningCell) {
  auto* page = Host<OperCarnivalTicketPage>(ID::WEEKEND_CARNIVAL_TICKET, OperCarnivalTicketPage::kEntry);
  page->OnDrawClick();
  ASSERT_TRUE(page->IsLightRunning());
  Lottery(1, 1);
  // The bound of 400 steps turns a light that does not stop into a failed expectation instead of
  // an endless loop.
  for (int i = 0; i < 400 && page->IsLightRunning(); ++i) h.Step();
  EXPECT_FALSE(page->IsLightRunning());
  EXPECT_EQ(page->GetLaps(), 0);
  EXPECT_EQ(page->GetLightPos(), 1);
  EXPECT_EQ(Collects(), 0) << "the collect waits";
  // The light has stopped and its lap count is back at 0, but the cell is lit and the collect sent
  // only after a brief delay, which these 0.3 seconds cover.
  h.Advance(0.3);
  EXPECT_EQ(page->LitCell(), 1);
  EXPECT_EQ(Collects(), 1);
}

// Three draws in a row on one page: a normal one, one with a late answer and one without any. Each
// draw must wait for its own result, so the stored cell 4 of the first may not end the second.
TEST_F(BossDrawPageTest, TheLightWaitsForThisDrawsResultAndGivesUpWithoutOne) {
  auto* page = Host<OperCarnivalTicketPage>(ID::WEEKEND_CARNIVAL_TICKET, OperCarnivalTicketPage::kEntry);
  // A first draw completes on cell 4.
  page->OnDrawClick();
  Lottery(1, 4);
  // The light stops before the collect goes out, so the loop also waits for the pending collect.
  // Without that second condition the count below could still be 0.
  for (int i = 0; i < 400 && (page->IsLightRunning() || page->IsCollectPending()); ++i) h.Step();
  ASSERT_EQ(Collects(), 1);
  // A second draw with a slow answer: the old result must not stop the light.
  page->OnDrawClick();
  h.Advance(3);
  EXPECT_TRUE(page->IsLightRunning()) << "still waiting for its own result";
  EXPECT_EQ(Collects(), 1);
  // A late answer, after the laps ran out: the light still finds the cell and collects once.
  Lottery(1, 9);
  for (int i = 0; i < 400 && (page->IsLightRunning() || page->IsCollectPending()); ++i) h.Step();
  EXPECT_FALSE(page->IsLightRunning());
  EXPECT_EQ(page->LitCell(), 9);
  EXPECT_EQ(Collects(), 2);
  // No answer at all: the light stops after the wait, lights nothing and collects nothing.
  page->OnDrawClick();
  // One second beyond the page's own waiting limit. Giving up leaves no lit cell, read as 0, and
  // the collect total stays at 2 from the two draws before.
  h.Advance(OperCarnivalTicketPage::kAnswerWait + 1);
  EXPECT_FALSE(page->IsLightRunning());
  EXPECT_EQ(page->LitCell(), 0);
  EXPECT_EQ(Collects(), 2);
}

// The window is closed and released while the light still runs with a winning result in hand. The
// five seconds afterwards give a leftover timer the chance to fire, and the page pointer is not
// touched again after the reset.
TEST_F(BossDrawPageTest, ReleasingThePageWhileTheLightRunsStopsItWithoutACollect) {
  auto* page = Host<OperCarnivalTicketPage>(ID::WEEKEND_CARNIVAL_TICKET, OperCarnivalTicketPage::kEntry);
  page->OnDrawClick();
  Lottery(1, 6);
  h.Step(3);
  ASSERT_TRUE(page->IsLightRunning());
  host->Close();
  h.Step(3);
  host.reset();
  h.Advance(5);
  EXPECT_EQ(Collects(), 0);
}

// Checks where the strip of day boxes starts, then whether the fetch button follows the state of
// the current day. Both rounds are on opened day 2, where day 2 alone changes between claimable
// (1) and not claimable (2).
TEST_F(BossDrawPageTest, GiveGiftStripsCentreFewDaysAndTheFetchFollowsTheDay) {
  const double w = 560;
  const double box = 80;
  EXPECT_DOUBLE_EQ(ChargeGiveGiftPage::StripX(w, box, 7), 0);
  EXPECT_DOUBLE_EQ(ChargeGiveGiftPage::StripX(w, box, 5), 0);
  // Five boxes span the width: 560 - 400 leaves 160, or 40 for each of the four gaps. Three boxes
  // with that same gap take 240 + 80 = 320, so they start at (560 - 320) / 2 = 120. From five
  // boxes on the strip starts at 0.
  const double spacing = (w - 5 * box) / 4;
  EXPECT_DOUBLE_EQ(ChargeGiveGiftPage::StripX(w, box, 3), (w - (3 * box + 2 * spacing)) / 2);

  for (const int state : {1, 2}) {
    nlohmann::json row = OpenDay(1, 9);
    row["rechargeGoldNum"] = 500;
    // The gift lists are empty, but there are three of them, and their number gives the number of
    // days.
    row["dailyReward"] = {nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array()};
    Schedule(ID::CHARGE_GIVE_GIFT, row);
    Load(ID::CHARGE_GIVE_GIFT);
    OperateActData d;
    d.set_act_id(ID::CHARGE_GIVE_GIFT);
    d.set_opened_day(2);
    for (int day = 1; day <= 3; ++day) {
      auto* e = d.mutable_give_gift()->add_fetch_state_t();
      e->set_idx(day);
      e->set_state(day == 2 ? state : 2);
    }
    PushData(d);
    auto* page = Host<ChargeGiveGiftPage>(ID::CHARGE_GIVE_GIFT, ChargeGiveGiftPage::kEntry);
    engine::Node* fetch = host->GetNode("btn_charge_give_fetch");
    ASSERT_TRUE(fetch);
    EXPECT_EQ(fetch->IsVisible(), state == 1) << state;
    EXPECT_EQ(Text("txt_charge_give_time"), "") << "no countdown from day 2";
    EXPECT_FALSE(page->IsTimerRunning());
    ASSERT_TRUE(page->GetTargetBar());
    EXPECT_EQ(page->GetTargetBar()->GetNumber(), 500);
    // Releases this round's page before the next schedule and record are loaded, so that they do
    // not reach it.
    host.reset();
  }
}

// Day 1: the countdown to midnight under one colon, the chosen day's gifts (the special one
// without its frames, larger), the rule text in yellow, and the recharge button.
TEST_F(BossDrawPageTest, TheFirstGiveGiftDayCountsDownAndADayBoxShowsItsGifts) {
  // Builds one gift, and marks it special only by adding the key. The page has to take the marked
  // gift out of the day's list and show it in its own cell, leaving the others in their order.
  auto gift = [](int id, bool special) {
    nlohmann::json g = {{"type", 0}, {"id", id}, {"count", 2}, {"bind", 1}};
    if (special) g["is_special"] = 1;
    return g;
  };
  nlohmann::json row = OpenDay(1, 9);
  row["rechargeGoldNum"] = 500;
  row["dailyReward"] = {{gift(1001, true), gift(1002, false)},
                        {gift(1003, true), gift(1001, false), gift(1002, false)}};
  Schedule(ID::CHARGE_GIVE_GIFT, row);
  Load(ID::CHARGE_GIVE_GIFT);
  OperateActData d;
  d.set_act_id(ID::CHARGE_GIVE_GIFT);
  d.set_opened_day(1);
  PushData(d);
  auto* page = Host<ChargeGiveGiftPage>(ID::CHARGE_GIVE_GIFT, ChargeGiveGiftPage::kEntry);
  const std::string label = Language::Text("Common", "RemainTime");
  // The language text may or may not end with a colon already. Working out the expected prefix
  // from it lets the test demand exactly one colon in either case.
  const std::string one_colon = label.ends_with("：") ? label : label + "：";
  const std::string shown = Text("txt_charge_give_time");
  ASSERT_TRUE(shown.starts_with(one_colon)) << shown;
  EXPECT_FALSE(shown.substr(one_colon.size()).starts_with("：")) << shown;
  // The countdown runs to the end of the day, 86400 seconds less the time of day. At 72000, for
  // example, 14400 seconds are left.
  EXPECT_EQ(shown.substr(one_colon.size()), TimeUtil::FormatSecond2Str(86400 - data->ShortTime(), 1));
  EXPECT_TRUE(page->IsTimerRunning());
  // The target and the day count in the VIP digits.
  for (NumberBar* bar : {page->GetTargetBar(), page->GetDaysBar()}) {
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetRootPath(), operact_ui::DigitPrefix(ResPath::GetVipResPath("vip_"))) << bar->GetName();
  }
  EXPECT_EQ(page->GetTargetBar()->GetNumber(), 500);
  EXPECT_EQ(page->GetDaysBar()->GetNumber(), 2) << "two configured days";

  auto special_id = [&] { return page->GetSpecial()->GetItem() ? page->GetSpecial()->GetItem()->item_id : 0; };
  auto normal_ids = [&] {
    std::vector<int> ids;
    // The cast asks for the exact type stored in the list and throws on any other, so the page has
    // to hand its award list ItemDataWrapper values.
    for (const std::any& a : page->GetAwards()->GetDataList()) ids.push_back(std::any_cast<ItemDataWrapper>(a).item_id);
    return ids;
  };
  ASSERT_TRUE(page->GetSpecial() && page->GetAwards() && page->GetDays());
  EXPECT_EQ(special_id(), 1001);
  EXPECT_EQ(normal_ids(), std::vector<int>{1002});
  EXPECT_DOUBLE_EQ(page->GetSpecial()->GetScaleX(), 1.1);
  EXPECT_FALSE(page->GetSpecial()->GetBg()->IsVisible());
  EXPECT_FALSE(page->GetSpecial()->GetQuality()->IsVisible());
  // Choosing day 2 swaps both parts: 1003 becomes the special gift, and 1001, special on day 1, is
  // now an ordinary one. The frame is checked again afterwards, because setting a new item could
  // bring it back.
  ASSERT_TRUE(h.Click(page->GetDays()->GetItemAt(2)));
  EXPECT_EQ(special_id(), 1003);
  EXPECT_EQ(normal_ids(), (std::vector<int>{1001, 1002}));
  EXPECT_FALSE(page->GetSpecial()->GetQuality()->IsVisible());

  auto* rule = host->GetNode<engine::RichText>("rich_charge_give_rule");
  ASSERT_TRUE(rule && !rule->GetElements().empty());
  for (const auto& seg : rule->GetElements()) {
    if (seg.kind == engine::RichSegment::Kind::Text) {
      EXPECT_EQ(seg.color, (engine::Color3B{COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b})) << seg.text;
    }
  }

  ASSERT_TRUE(h.Click(host->GetNode("btn_charge_give_recharge")));
  h.Step(3);
  EXPECT_FALSE(host->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

// The consume twin reads its own days, opened day and spend, and fetches its own act; a charge
// record leaves it alone.
TEST_F(BossDrawPageTest, TheConsumeGiveGiftPageFollowsItsOwnRecord) {
  // Both twins are scheduled with the same rows, so a page that read the other activity's record
  // would still find plausible data. Only the pushed states and amounts tell them apart.
  for (int act : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT}) {
    nlohmann::json row = OpenDay(1, 9);
    row["rechargeGoldNum"] = 300;
    row["dailyReward"] = {nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array()};
    Schedule(act, row);
    Load(act);
  }
  auto push = [this](int act, int day_two_state, std::int64_t money) {
    OperateActData d;
    d.set_act_id(act);
    d.set_opened_day(2);
    d.mutable_give_gift()->set_my_money(money);
    for (int day = 1; day <= 3; ++day) {
      auto* e = d.mutable_give_gift()->add_fetch_state_t();
      e->set_idx(day);
      e->set_state(day == 2 ? day_two_state : 0);
    }
    PushData(d);
  };
  push(ID::CONSUME_GIVE_GIFT, 0, 120);
  auto* page = Host<ConsumeGiveGiftPage>(ID::CONSUME_GIVE_GIFT, ConsumeGiveGiftPage::kEntry);
  ASSERT_TRUE(page->GetDays());
  EXPECT_EQ(page->GetDays()->GetCount(), 3);
  engine::Node* fetch = host->GetNode("btn_consume_give_fetch");
  ASSERT_TRUE(fetch);
  EXPECT_FALSE(fetch->IsVisible());
  const std::string spent = FormatText(Language::Text("OperateActivity", "ConsumeGiveMyMoney"), std::int64_t{120});
  EXPECT_EQ(Text("txt_consume_give_money"), spent);
  // The charge record says day 2 is claimable and the amount is 999, just what would show the
  // button and change the line if the consume page listened to it.
  push(ID::CHARGE_GIVE_GIFT, 1, 999);
  EXPECT_FALSE(fetch->IsVisible()) << "the charge kind's day";
  EXPECT_EQ(Text("txt_consume_give_money"), spent);
  push(ID::CONSUME_GIVE_GIFT, 1, 150);
  EXPECT_TRUE(fetch->IsVisible());
  ASSERT_TRUE(h.Click(fetch));
  EXPECT_EQ(Handles(ID::CONSUME_GIVE_GIFT).size(), 1u);
  EXPECT_TRUE(Handles(ID::CHARGE_GIVE_GIFT).empty());
}

// The group purchase page that no window places: the counts and the good on sale from the data,
// the old price struck through, the tiers, a buy of the good on sale and a data request at every
// flush.
TEST_F(BossDrawPageTest, TheGroupPurchasePageShowsTheGoodOnSaleAndBuysIt) {
  // Runs the page from an empty tier list through its data to a buy and a claim. Both go out as
  // handle requests of one activity, the operation telling them apart: 1 buys the good on sale, 2
  // claims a tier.
  nlohmann::json row = OpenDay(1, 9);
  row["itemList"] = {{{"id", 1001}, {"count", 1}, {"buyLimit", 3}, {"nowPrice", 10}, {"oldPrice", 20}},
                     {{"id", 1002}, {"count", 2}, {"buyLimit", 3}, {"nowPrice", 30}, {"oldPrice", 60}}};
  row["Rewards"] = {{{"buyCount", 50}, {"Awards", nlohmann::json::array()}},
                    {{"buyCount", 100}, {"Awards", nlohmann::json::array()}}};
  Schedule(ID::GROUP_PURCHASE, row);
  Load(ID::GROUP_PURCHASE);
  auto* page = Host<GroupPurchasePage>(ID::GROUP_PURCHASE, GroupPurchasePage::kEntry);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "no tiers before the data";
  DataReqs(ID::GROUP_PURCHASE);
  for (int flush = 0; flush < 2; ++flush) {
    host->Flush(ID::GROUP_PURCHASE);
    h.Step(2);
  }
  EXPECT_EQ(DataReqs(ID::GROUP_PURCHASE), 2);

  OperateActData d;
  d.set_act_id(ID::GROUP_PURCHASE);
  d.mutable_group_purchase()->set_all_server_buy_time(80);
  d.mutable_group_purchase()->set_rest_buy_time(2);
  // The index counts from 1, so 2 picks the second good, with prices 30 and 60. Taken as counting
  // from 0 it would lie past the end of the list.
  d.mutable_group_purchase()->set_item_idx(2);
  for (int idx : {1, 2}) {
    auto* t = d.mutable_group_purchase()->add_awar_info();
    t->set_key(idx);
    t->set_idx(idx);
    // 80 purchases reach the first tier at 50 but not the second at 100, and the states match
    // that: 1 offers the claim, 0 does not.
    t->set_state(idx == 1 ? 1 : 0);
  }
  PushData(d);
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_EQ(Text("txt_group_rest"), FormatText(*Language::Get("OperateActivity", "GroupPurchaseTexts", 4), 2));
  EXPECT_EQ(Text("txt_group_now_price"), "30");
  EXPECT_EQ(Text("txt_group_old_price"), "60");
  engine::Node* old_price = host->GetNode("txt_group_old_price");
  ASSERT_TRUE(old_price);
  EXPECT_TRUE(old_price->GetChildByName("xui_strikethrough")) << "the old price is struck through";
  auto* total = host->GetNode<engine::RichText>("rich_group_total");
  ASSERT_TRUE(total);
  EXPECT_NE(test_support::RichPlain(total).find("80"), std::string::npos) << test_support::RichPlain(total);

  page->OnBuy();
  const std::vector<CSOperateActivityReq> buys = Handles(ID::GROUP_PURCHASE);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].award_index(), 2) << "the good on sale";
  EXPECT_EQ(buys[0].oper_type(), 1);

  // The reached tier offers its claim; the unreached one does not.
  BaseRender* first = page->GetList()->GetItemAt(1);
  BaseRender* second = page->GetList()->GetItemAt(2);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(second->GetChildByName("btn_claim")->IsVisible());
  ASSERT_TRUE(h.Click(first->GetChildByName("btn_claim")));
  // The earlier buy is still in the list at position 0, so the claim is the second entry.
  const std::vector<CSOperateActivityReq> claims = Handles(ID::GROUP_PURCHASE);
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[1].award_index(), 1) << "the first tier";
  EXPECT_EQ(claims[1].oper_type(), 2) << "a claim, not a buy";
}

// The add-up spend payback page that no window places: the tier lines it has texts for, the spend
// and payback lines on data, and its go button that leaves for the shop.
TEST_F(BossDrawPageTest, TheSpendPaybackPageShowsItsTiersAndPaybackAndGoesToTheShop) {
  // The tiers run from 4000 at 20% down to 1000 at 5%. The page has text nodes for three of them,
  // yet the payback is worked out from the whole table.
  nlohmann::json row = OpenDay(1, 9);
  nlohmann::json tiers = nlohmann::json::array();
  // From the highest tier down, as the table lists them.
  for (int i = 1; i <= 4; ++i)
    tiers.push_back(
        {{"rechargeLimitNum", 1000 * (5 - i)}, {"awardFactor", 0.05 * (5 - i)}, {"desc", "档" + std::to_string(i)}});
  row["Awards"] = tiers;
  Schedule(ID::ADDUP_SPEND_PAYBACK, row);
  Load(ID::ADDUP_SPEND_PAYBACK);
  Host<OperAddupSpendPaybackPage>(ID::ADDUP_SPEND_PAYBACK, OperAddupSpendPaybackPage::kEntry);
  DataReqs(ID::ADDUP_SPEND_PAYBACK);
  host->Flush(ID::ADDUP_SPEND_PAYBACK);
  h.Step(2);
  EXPECT_EQ(DataReqs(ID::ADDUP_SPEND_PAYBACK), 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Text("txt_spend_tier_title_" + std::to_string(i)), "档" + std::to_string(i));
    EXPECT_EQ(Text("txt_spend_tier_percent_" + std::to_string(i)), NumText(5.0 * (5 - i)) + "%");
  }
  EXPECT_EQ(Text("txt_spend_tier_title_4"), "<none>") << "a tier without texts is skipped";

  OperateActData d;
  d.set_act_id(ID::ADDUP_SPEND_PAYBACK);
  // 4500 passes all four limits, and the highest one reached decides: 4000 pays 0.2, so the line
  // shows 900. Adding up the tiers, or taking the last one passed at 5%, would give another
  // amount.
  d.mutable_payback()->set_my_money(4500);
  PushData(d);
  auto* money = host->GetNode<engine::RichText>("rich_spend_payback_money");
  auto* back = host->GetNode<engine::RichText>("rich_spend_payback_cnt");
  ASSERT_TRUE(money && back);
  EXPECT_EQ(test_support::RichPlain(money),
            FormatText(Language::Text("OperateActivity", "SpendGiveMyMoney"), std::int64_t{4500}));
  // The payback reads every tier: 4500 reaches 4000, whose title no text shows.
  EXPECT_EQ(test_support::RichPlain(back),
            FormatText(*Language::Get("OperateActivity", "AddChargePayback", 2), NumText(4500 * 0.2)));

  // A plain view is set up under the shop's name, so the button's jump can be observed without the
  // real shop. It has to exist before the click.
  ViewPtr<XuiBaseView> shop = MakeView<XuiBaseView>(ViewName::Shop);
  ASSERT_TRUE(h.Click(host->GetNode("btn_spend_payback_go")));
  h.Step(3);
  EXPECT_FALSE(host->IsOpen());
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_EQ(shop->GetShowIndex(), 1);
}

// Checks what the pop-up takes once and what it follows. The percentage is fixed when it is built,
// while the fetch state is read again when the event for closed activities arrives and decides
// whether it closes.
TEST_F(BossDrawPageTest, ThePaybackPopUpKeepsItsShareAndClosesOnceFetched) {
  nlohmann::json row = OpenDay(1, 9);
  row["precent"] = 30;
  Schedule(ID::FIRST_CHARGE_PAYBACK, row);
  Load(ID::FIRST_CHARGE_PAYBACK);
  data->SetOpenActsList({[] {
    OperateActRef r;
    r.set_act_id(ID::FIRST_CHARGE_PAYBACK);
    return r;
  }()});
  const std::string sound = AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow);
  // The same effect is played on opening and on closing, so the recorded calls are cleared before
  // each of the two moments to count them separately.
  h.Audio().ClearCalls();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::FirstChargePayback));
  h.Step(4);
  auto* view = dynamic_cast<FirstChargePaybackView*>(ViewManager::Instance->GetView(ViewName::FirstChargePayback));
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u) << "the opening sound";
  ASSERT_TRUE(view->GetPercentBar());
  EXPECT_EQ(view->GetPercentBar()->GetNumber(), 30);
  // The schedule is replaced under an open view. The bar must still read 30, so a new percentage
  // would show only in a newly built view.
  row["precent"] = 50;
  Schedule(ID::FIRST_CHARGE_PAYBACK, row);
  Load(ID::FIRST_CHARGE_PAYBACK);
  EXPECT_EQ(view->GetPercentBar()->GetNumber(), 30) << "taken when built";
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
  h.Step(2);
  EXPECT_TRUE(view->IsOpen()) << "not fetched yet";
  // Its recharge button opens the recharge shop.
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  ASSERT_TRUE(h.Click(view->GetNode("btn_charge_repeat")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
  h.Step(2);
  OperateActData d;
  d.set_act_id(ID::FIRST_CHARGE_PAYBACK);
  // State 2 marks the payback as fetched. The same event that left the view open before must now
  // close it.
  d.mutable_first_charge_payback()->set_fetch_state(2);
  PushData(d);
  h.Advance(1);
  h.Audio().ClearCalls();
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
  h.Step(3);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u) << "the closing sound";
}

}  // namespace
