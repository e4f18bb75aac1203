// The boss pages no shipped window hosts, each on a host of its own layout: the circle maps and
// the rotate wheel; and the live equipment and challenge boss state behind their pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_circle_page.h"
#include "game/boss/page/rotate_boss_page.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/time/time_ctrl.h"
#include "support/boss_page_host.h"
#include "support/in_game_test.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "support/rich_plain.h"

namespace {

// dynamic_cast turns a null node into null, so a path that finds nothing and a node of another
// widget type give the same null answer.
template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// The finder sees shown nodes only: a hidden one is not found.
bool Shown(const std::string& path) {
  const engine::Node* n = Autopilot::FindNode(path);
  return n && n->IsVisible();
}

// Server answers go in through the harness, and each push helper steps once afterwards, so the
// message's handler has run before the test reads the model.
class BossHostlessPagesTest : public InGameTest {
 protected:
  // Each pair is a boss id and its advanced flag: {53001, 1} makes 53001 the advanced boss and
  // {50001, 0} an ordinary one. The pairs go into the message in the order given.
  void PushCircle(int circle, std::initializer_list<std::pair<int, int>> bosses) {
    SCBossCircleRemain msg;
    msg.set_map_circle(circle);
    for (const auto& [id, advanced] : bosses) {
      CircleBossRemain* b = msg.add_boss_circle_remian();
      b->set_boss_id(id);
      b->set_is_advanced(advanced);
    }
    h.Push(msg);
    h.Step();
  }
  // The remaining count, the count-down in seconds and the picked index are three plain ints, so
  // mind their order. An index of 0 means no boss is picked yet.
  void PushRotateState(int rest, int cd, int idx) {
    SCRotateBossInfoIss msg;
    msg.set_rest_cnt(rest);
    msg.set_cd_time(cd);
    msg.set_idx(idx);
    h.Push(msg);
    h.Step();
  }
  void PushRotateResult(int rest, int idx) {
    SCRotateBossRotateResIss msg;
    msg.set_rest_cnt(rest);
    msg.set_idx(idx);
    h.Push(msg);
    h.Step();
  }
  void TearDown() override {
    // The page host has to go while the game is still up. As a member it would otherwise be
    // destroyed with the fixture, which happens after the base class has torn the game down.
    host.reset();
    InGameTest::TearDown();
  }
  ViewPtr<PageHostView> host;
};

TEST(BossCirclePaging, TheLastPageFollowsTheOrdinaryBosses) {
  // Four ordinary bosses fill a page and a started page counts: 4 bosses end on page 1, 5 on page
  // 2, 9 on page 3. No bosses at all still give page 1.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
  for (const auto& [bosses, last] : cases) EXPECT_EQ(BossCirclePage::LastPage(bosses), last) << bosses;
}

TEST_F(BossHostlessPagesTest, CirclePageReachesPageTwoOfFiveBossesAndKeepsTheAdvancedBoss) {
  host = HostBossPage<BossCirclePage>(9);
  h.Step(2);
  auto* page = host->PageAs<BossCirclePage>();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetGrid(), nullptr);
  // Opening the page asks for circle 1 with isenter 0, which requests its state without entering.
  // The variable is a copy of the sent list, so it is fetched again after the click on btn_move.
  auto asked = h.Sent<CSReqEnterCircleMap>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().circle(), 1);
  EXPECT_EQ(asked.front().isenter(), 0);
  // The grid was made before the answer, with one cell.
  EXPECT_EQ(page->GetGrid()->GetPageCount(), 1);

  // Five ordinary bosses and one advanced boss: the grid gets the five, which need two pages, and
  // 53001 goes to its own name text.
  PushCircle(1, {{50001, 0}, {50002, 0}, {50003, 0}, {50011, 0}, {50012, 0}, {53001, 1}});
  // Stored, not shown: the page shows it at its next flush.
  EXPECT_TRUE(page->GetGrid()->GetDataList().empty());
  host->Flush();
  h.Step(2);
  EXPECT_EQ(page->GetGrid()->GetDataList().size(), 5u);
  EXPECT_FALSE(Shown("btn_left"));
  EXPECT_TRUE(Shown("btn_right"));
  ASSERT_TRUE(h.Click("btn_right"));
  EXPECT_EQ(page->GetCurPage(), 2);
  EXPECT_EQ(page->GetGrid()->GetCurPageIndex(), 2) << "the grid grew with the data";
  EXPECT_FALSE(Shown("btn_right"));
  EXPECT_TRUE(Shown("btn_left"));
  // The right button is hidden on the last page and can't be clicked, so the handler is called
  // directly to show that the page number stops at 2 by itself.
  page->OnRight();
  EXPECT_EQ(page->GetCurPage(), 2);
  const std::string advanced = BossData::GetMosterRecord(53001)->name;
  EXPECT_EQ(Find<engine::Text>("txt_advanced_boss_name")->GetString(), advanced);
  EXPECT_NE(test_support::RichPlain(Find<engine::RichText>("text_consume")).find("×1"), std::string::npos);

  // A later answer without an advanced boss leaves the shown one.
  PushCircle(1, {{50001, 0}});
  host->Flush();
  h.Step(2);
  // The grid follows the new answer down from five bosses to one, while the advanced boss is kept
  // both on the page and in the stored circle data.
  EXPECT_EQ(page->GetGrid()->GetDataList().size(), 1u);
  EXPECT_EQ(Find<engine::Text>("txt_advanced_boss_name")->GetString(), advanced);
  EXPECT_EQ(BossData::Instance->GetCircleBossData(1)->advanced_boss_id, 53001);

  // The same request now carries isenter 1: the button enters the circle that opening the page
  // merely asked about.
  ASSERT_TRUE(h.Click("btn_move"));
  asked = h.Sent<CSReqEnterCircleMap>();
  EXPECT_EQ(asked.back().circle(), 1);
  EXPECT_EQ(asked.back().isenter(), 1);
  // The circle map drops keep the role's profession and the drops without one.
  EXPECT_EQ(BossData::Instance->GetCircleBossData(1)->dropShow.size(), 2u);
}

TEST_F(BossHostlessPagesTest, RotatePageAsksOnceASecondWhileTheCountDownHasPassed) {
  host = HostBossPage<RotateBossPage>(10);
  h.Step(2);
  const std::size_t opened = h.Sent<CSReqRotateBossInfo>().size();
  EXPECT_EQ(opened, 1u);  // the flush of the opening
  const std::string before = Find<engine::Text>("txt_rboss_cd")->GetString();
  EXPECT_NE(before.find("剩余次数：0"), std::string::npos) << before;
  h.Advance(3);
  // Three seconds pass without a request, because the repeated asking starts from a count-down and
  // no answer has set one.
  EXPECT_EQ(h.Sent<CSReqRotateBossInfo>().size(), opened);  // no count-down before an answer

  PushRotateState(3, 0, 0);
  // A count-down of 0 has already passed, so about one request a second is due, three in 3.05 s.
  // The bounds of 2 and 4 leave room for where the ticks fall.
  h.Advance(3.05);
  const std::size_t asked = h.Sent<CSReqRotateBossInfo>().size() - opened;
  EXPECT_GE(asked, 2u);
  EXPECT_LE(asked, 4u);
  // With 100 s to go the count-down lies ahead again, and the repeated requests stop.
  PushRotateState(3, 100, 0);
  const std::size_t stopped = h.Sent<CSReqRotateBossInfo>().size();
  h.Advance(3);
  EXPECT_EQ(h.Sent<CSReqRotateBossInfo>().size(), stopped);
  EXPECT_EQ(test_support::RichPlain(Find<engine::RichText>("rich_now_call")), Language::Text("Boss", "CallContent1"));
}

TEST_F(BossHostlessPagesTest, RotateSpinLandsNearItsSectorAndTakesNoClicksWhileTurning) {
  host = HostBossPage<RotateBossPage>(10);
  h.Step(2);
  auto* page = host->PageAs<RotateBossPage>();
  ASSERT_NE(page, nullptr);
  PushRotateState(3, 100, 0);
  // In normal mode each click sends.
  ASSERT_TRUE(h.Click("btn_rboss_rotate"));
  // A click doesn't lock the button in normal mode, so the second one is sent too. The lock starts
  // when a result arrives and the wheel turns.
  ASSERT_TRUE(h.Click("btn_rboss_rotate"));
  EXPECT_EQ(h.Sent<CSReqRotateBossRotate>().size(), 2u);
  // The flag is 1 from the request until the result comes back; the push below resets it to 0.
  EXPECT_EQ(BossCtrl::RotateBossDataBackType, 1);

  PushRotateResult(2, 3);
  EXPECT_TRUE(page->IsSpinning());
  EXPECT_EQ(BossCtrl::RotateBossDataBackType, 0);
  ASSERT_TRUE(page->GetLastTarget().has_value());
  // Sector 3 lies at 120 degrees, so what remains is whole turns give or take 16 degrees. 1800 is
  // five turns and 2880 is eight.
  const double turns = *page->GetLastTarget() - 120;
  EXPECT_GE(turns, 1800 - 16);
  EXPECT_LE(turns, 2880 + 16);
  // The offset may fall on either side of the sector's middle. A target of 1910 leaves 1790, whose
  // remainder is 350 and passes as 10 short; a target of 1930 leaves a remainder of 10.
  const double off = std::fmod(turns, 360);
  EXPECT_TRUE(off <= 16 || off >= 360 - 16) << off;
  page->OnStartTurnClick();
  EXPECT_EQ(h.Sent<CSReqRotateBossRotate>().size(), 2u);
  // The wait outlasts the spin. The called boss is read after it, when the wheel has stopped on
  // index 3, which is monster 50003.
  h.Advance(5.3);
  EXPECT_FALSE(page->IsSpinning());
  const std::string called = test_support::RichPlain(Find<engine::RichText>("rich_now_call"));
  EXPECT_NE(called.find(DelNumByString(BossData::GetMosterRecord(50003)->name)), std::string::npos) << called;
  // A boss is picked: the button does nothing now.
  ASSERT_TRUE(h.Click("btn_rboss_rotate"));
  EXPECT_EQ(h.Sent<CSReqRotateBossRotate>().size(), 2u);
}

TEST_F(BossHostlessPagesTest, RotateSkipModeSendsOneRequestASecondAndAZeroResultDoesNotSpin) {
  host = HostBossPage<RotateBossPage>(10);
  h.Step(2);
  auto* page = host->PageAs<RotateBossPage>();
  ASSERT_NE(page, nullptr);
  PushRotateState(3, 100, 0);
  ASSERT_TRUE(h.Click("layout_cancel_animate"));
  EXPECT_TRUE(page->IsSkip());
  EXPECT_TRUE(Shown("img_rboss_hook"));
  // Both calls fall in the same second, so the second is dropped. Skip mode has no spin to block
  // repeated presses, and this limit takes that part.
  page->OnStartTurnClick();
  page->OnStartTurnClick();
  EXPECT_EQ(h.Sent<CSReqRotateBossRotate>().size(), 1u);
  // 1.1 s carries the clock past the one-second limit, and the next press is sent.
  h.Advance(1.1);
  page->OnStartTurnClick();
  EXPECT_EQ(h.Sent<CSReqRotateBossRotate>().size(), 2u);
  // Index 0 names no sector: the wheel stays still and the prompt for an unpicked boss remains.
  PushRotateResult(1, 0);
  EXPECT_FALSE(page->IsSpinning());
  EXPECT_EQ(test_support::RichPlain(Find<engine::RichText>("rich_now_call")), Language::Text("Boss", "CallContent1"));
}

TEST(RotateBossSpin, ASeededRunReplaysTheAngle) {
  engine::Random::Seed(7);
  const double first = RotateBossPage::SpinAngle(2);
  // Two draws are compared, so the replay has to match in sequence and not just in its first
  // value. The doubles can be compared exactly, since the same seed repeats the same arithmetic.
  const double second = RotateBossPage::SpinAngle(2);
  engine::Random::Seed(7);
  EXPECT_EQ(RotateBossPage::SpinAngle(2), first);
  EXPECT_EQ(RotateBossPage::SpinAngle(2), second);
}

TEST_F(BossHostlessPagesTest, EquipmentRedDotAsksForThePointsOnceTheNextIsDueAndNeverAtTheLimit) {
  BossCtrl& ctrl = *BossCtrl::Instance;
  BossData& data = *BossData::Instance;
  auto asked = [this] { return h.Sent<CSEquipBossReq>().size(); };
  // Evaluating the red dot isn't a plain read: it can send a point request. Each call of this
  // lambda therefore counts in the numbers below.
  auto dot = [&ctrl] { return ctrl.GetRemindNum(RemindName::EquipBoss); };
  // Requests sent while the game was starting are in the count already, so later checks are
  // relative to this number.
  const std::size_t start = asked();

  // At start (no answer yet, target 0) every evaluation asks for the point state.
  dot();
  dot();
  ASSERT_EQ(asked(), start + 2);
  EXPECT_EQ(h.Sent<CSEquipBossReq>().back().oper_type(), 1);
  EXPECT_EQ(h.Sent<CSEquipBossReq>().back().fb_idx(), 0);

  SCEquipBossDataIss msg;
  msg.set_fb_point(0);
  msg.set_rest_time(30);
  h.Push(msg);
  h.Step();
  EXPECT_NEAR(data.GetEqBossAddRestTime(), 30, 0.1);
  EXPECT_EQ(asked(), start + 2) << "the answer itself asks nothing";
  EXPECT_EQ(dot(), 0);  // no points yet
  // 28.5 of the 30 seconds leave 1.5, which is still over the one-second margin. The next 0.7
  // bring it to 0.8, and then an evaluation asks.
  h.Advance(28.5);
  dot();
  EXPECT_EQ(asked(), start + 2) << "more than a second is left";
  h.Advance(0.7);
  EXPECT_EQ(asked(), start + 2) << "no timer asks: only an evaluation does";
  dot();
  EXPECT_EQ(asked(), start + 3) << "past the target less a second the check asks";
  h.Advance(60);
  EXPECT_EQ(asked(), start + 3);

  // At the limit nothing is asked, however late, and the earlier target stays.
  const double target = data.eq_boss_target_time;
  // One point and a rest time of -1 mean the limit is reached and no next point is due.
  msg.set_fb_point(1);
  msg.set_rest_time(-1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(dot(), 1);  // the first dungeon costs 1 at circle 0
  dot();
  EXPECT_EQ(asked(), start + 3);
  // Exact equality is meant: the stored target must be left untouched, not computed again from the
  // -1.
  EXPECT_EQ(data.eq_boss_target_time, target);
  EXPECT_EQ(data.GetEquipBossCfg().size(), 6u);
}

TEST_F(BossHostlessPagesTest, ChallengeCountsArriveOnTheClientClockAndGateTheRedDot) {
  BossData& data = *BossData::Instance;
  const auto& entries = data.GetFightBossTotalCfg();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].consumeid, 2427);
  EXPECT_EQ(entries[2].count, 0);  // no consume record
  EXPECT_EQ(entries[1].levellimit, (std::pair{1, 60}));
  EXPECT_EQ(data.GetFightBossInfo().first, 0);
  EXPECT_EQ(BossCtrl::Instance->GetRemindNum(RemindName::BossChallenge), 0);

  int fired = 0;
  // The binding is declared after the counter its handler refers to, so it is destroyed first.
  ScopedBinding b(GlobalEventSystem::Bind(OtherEventType::FIGHT_BOSS_INFO_BACK, [&fired] { ++fired; }));
  SCFightBossInfoIss msg;
  msg.set_rest_cnt(2);
  msg.set_add_cnt_cd(60);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data.GetFightBossInfo().first, 2);
  // The message carries 60 s as a span, while the model keeps the moment it ends on
  // Status::NowTime. Subtracting the clock gives the span back.
  EXPECT_NEAR(data.GetFightBossInfo().second - Status::NowTime, 60, 1);
  // The first boss needs circle 0, level 1: the road's role.
  EXPECT_EQ(BossCtrl::Instance->GetRemindNum(RemindName::BossChallenge), 1);
}

}  // namespace
