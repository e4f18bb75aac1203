// The boss windows no walk reaches: the refresh tip, the preview tip and the soul grade tip, the
// world boss week and its kill history, the divine-demon halls, and the circle and rotate pages on
// their host.
#include <gtest/gtest.h>

#include "boss.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_refresh_tips_view.h"
#include "game/boss/boss_soul_view.h"
#include "game/boss/boss_world_view.h"
#include "game/boss/page/boss_circle_page.h"
#include "game/boss/page/rotate_boss_page.h"
#include "game/common/view_name.h"
#include "game/time/time_ctrl.h"
#include "support/boss_page_host.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots boss windows in three ways. The tips are opened or filled through the boss controller and
// shot as objects, the named windows are shot by view name after their server message has been
// pushed, and the two pages are mounted on a host view that is shot in their place. The fixture
// only opens the windows, so each test supplies its own data. Times are counted from the server
// clock rather than fixed.
class BossTipsShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
  }
};

TEST_F(BossTipsShotTest, RefreshTip) {
  BossRefreshTipRecord rec;
  rec.bossId = 50001;
  rec.type = 1;
  rec.teleId = 9107;
  // An id without a monster record falls back to a default record, so the tip is filled either
  // way.
  rec.bossInfo = BossData::GetMosterRecord(50001).value_or(MonsterRecord{});
  // The hunt row has to be set before the next line reaches through it to write the awards.
  rec.hunt = HuntBossRow{};
  rec.hunt->showAwards = {ServerAward{0, 2427, 1, 0, std::nullopt, std::nullopt}};
  BossCtrl::Instance->UpdataRefreshTips(rec);
  ASSERT_NE(BossCtrl::Instance->GetRefreshTipsView(), nullptr);
  ExpectWindowScreenshot(*BossCtrl::Instance->GetRefreshTipsView(), std::nullopt, "boss_refresh_tip");
}

TEST_F(BossTipsShotTest, PreviewTip) {
  BossPreviewTip* tip = BossCtrl::Instance->GetPreviewTip();
  ASSERT_NE(tip, nullptr);
  // The tip is opened and stepped before it receives its data.
  tip->Open();
  h.Step(3);
  BossReliveEntry e;
  e.boss_id = 50001;
  // Set 90 past the current server time, so the remaining time is still ahead when the tip is
  // filled.
  e.remain_time = TimeCtrl::ServerNow() + 90;
  tip->SetData(e);
  ExpectWindowScreenshot(*tip, std::nullopt, "boss_preview_tip");
}

TEST_F(BossTipsShotTest, SoulGradeTip) {
  SCGetShouHunData msg;
  for (int key = 1; key <= 6; ++key) {
    ShouHunSlot* e = msg.add_shouhun_data();
    e->set_key(key);
    e->set_shouhun_pos(key);
    // Only slot 1 is raised, to level 2; the others stay at 0. The same pair, 1 and 2, is passed
    // to OpenSoulTips below.
    e->set_shouhun_level(key == 1 ? 2 : 0);
  }
  h.Push(msg);
  h.Step();
  BossCtrl::Instance->OpenSoulTips(1, 2);
  h.Step(3);
  ASSERT_NE(BossCtrl::Instance->GetSoulTips(), nullptr);
  ExpectWindowScreenshot(*BossCtrl::Instance->GetSoulTips(), std::nullopt, "boss_soul_grade_tip");
}

TEST_F(BossTipsShotTest, WorldBossWeek) { ExpectWindowScreenshot(ViewName::WorldBoss, std::nullopt, "world_boss"); }

TEST_F(BossTipsShotTest, WorldBossKillHistory) {
  SCWorldBossKillHistory msg;
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  for (int i = 0; i < 3; ++i) {
    WorldBossKill* k = msg.add_history();
    k->set_boss_id(50001 + i);
    // The first kill carries its own name; the other two get their index appended, ending in 1 and
    // 2, so the three rows differ.
    k->set_name(i == 0 ? "s1.开发者" : "s2.猎手" + std::to_string(i));
    // With i = 0 the kill lies three hours back and with i = 2 one hour back, so the history is
    // sent oldest first.
    k->set_time(now - (3 - i) * 3600);  // kills of the last few hours
  }
  h.Push(msg);
  h.Step();
  ExpectWindowScreenshot(ViewName::WorldBossKillHistory, std::nullopt, "world_boss_kill_history");
}

TEST_F(BossTipsShotTest, DivineDemonHalls) {
  SCCrossShenMoDian msg;
  const auto now = static_cast<std::int32_t>(TimeCtrl::ServerNowSeconds());
  for (int i = 0; i < 3; ++i) {
    CrossShenMoBoss* b = msg.add_cross_boss_data();
    b->set_boss_id(57001 + i);
    // Refresh times are now, 3000 seconds ago and 6000 seconds ago, so none lies in the future.
    b->set_refresh_time(now - 3000 * i);
    // Only the middle boss, 57002, is marked as all killed, which puts both states in one shot.
    b->set_is_all_kill(i == 1 ? 1 : 0);
  }
  h.Push(msg);
  h.Step();
  ExpectWindowScreenshot(ViewName::BossShenMoDian, std::nullopt, "boss_shenmo_dian");
}

TEST_F(BossTipsShotTest, CirclePage) {
  // The host is built before the push, so the page already exists when the message arrives. The
  // pointer holds the view until the test ends.
  ViewPtr<PageHostView> host = HostBossPage<BossCirclePage>(9);
  SCBossCircleRemain msg;
  msg.set_map_circle(1);
  for (int id : {50001, 50002, 50003, 50011, 50012}) msg.add_boss_circle_remian()->set_boss_id(id);
  // The sixth entry is the only one flagged as advanced; the five before it leave the flag unset.
  CircleBossRemain* adv = msg.add_boss_circle_remian();
  adv->set_boss_id(53001);
  adv->set_is_advanced(1);
  h.Push(msg);
  h.Step();
  // Flushed by hand after the message has been stepped through, so that the shot follows a refresh
  // with the new list.
  host->Flush();
  ExpectWindowScreenshot(*host, std::nullopt, "boss_circle_page");
}

TEST_F(BossTipsShotTest, RotatePage) {
  // As with the circle page, the host comes first and the message second, but here no manual flush
  // follows the step.
  ViewPtr<PageHostView> host = HostBossPage<RotateBossPage>(10);
  SCRotateBossInfoIss msg;
  msg.set_rest_cnt(3);
  msg.set_cd_time(600);
  h.Push(msg);
  h.Step();
  ExpectWindowScreenshot(*host, std::nullopt, "boss_rotate_page");
}

}  // namespace
