// The land war's HUD panes and in-scene windows, and the HUD's cross back button, beast-battle
// pane, endless-train tip, boss refresh row and pet gift bubble; the daily bounty's panes and rank
// window.
#include <gtest/gtest.h>

#include "cross_service_zonghengdalu.pb.h"
#include "crossland_dailyrewd.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/boss_event_type.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_data.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_boss_refresh_btn_tips.h"
#include "game/mainui/mainui_cross_back_btn.h"
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "pet.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots parts of the main HUD in place and in-scene windows by view name. The HUD tests take a
// part from the main view, through a getter or the Part search, switch it on, step the harness and
// shoot its node. The window tests push server messages, step, and pass the view name on. State
// goes through shared singletons and globals, so it is set before the part or window that reads it
// is shown.
class LandWarFieldShots : public WindowScreenshotTest {
 protected:
  MainuiView& view() { return *MainuiCtrl::Instance->GetView(); }
  // Walks the view's parts and returns the first whose dynamic type is T or derives from it, or
  // null when there is none, which is why callers assert before using it. The pointer is borrowed;
  // the view's list keeps ownership.
  template <class T>
  T* Part() {
    for (const auto& p : view().GetPartList())
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
};

TEST_F(LandWarFieldShots, SiegeTargetWindow) {
  SCZongHengDaLuCityCampInfo camp;
  for (int id : {2, 5, 6}) camp.mutable_campdata()->add_teamidarr(id);
  h.Push(camp);
  h.Step();
  ExpectWindowScreenshot(ViewName::CrossZongHengDaLuGongChenLeftView, std::nullopt, "land_war_siege_target");
}

TEST_F(LandWarFieldShots, LeftAndGatePanes) {
  auto [left, hp] = view().GetZongHengDaLuView();
  // Both panes come back as a pair and either may be null, so they are checked together before the
  // first call on them.
  ASSERT_TRUE(left && hp);
  left->SetShow(true);
  hp->SetShow(true);
  // The gate's blocks show during the siege only.
  hp->FlushTimeAt(TimeCtrl::ZeroTimeOf(TimeCtrl::ServerNowSeconds()) + 20 * 3600 + 10 * 60);
  // The time passed to the gate pane is 72600 seconds after the day's zero time, which is 20:10,
  // so the pane is not tied to the hour at which the test runs.
  h.Step(2);
  ExpectNodeScreenshot(*left->GetLayout()->TextureLayout(), "hud_land_war_left_pane");
  ExpectNodeScreenshot(*hp->GetContainer(), "hud_land_war_gate_pane");
}

TEST_F(LandWarFieldShots, BackButtonBeastPaneAndEndlessTip) {
  // The cross-server flag goes up before OnChangMap, the call that makes the button look at the
  // scene again.
  Globals().IS_ON_CROSSSERVER = true;
  auto* back = Part<MainuiCrossBackBtn>();
  ASSERT_TRUE(back);
  back->OnChangMap();
  h.Step();
  ExpectNodeScreenshot(*back->GetButton()->GetView()->TextureLayout(), "hud_cross_back_btn");
  // The flag is a global, so it is put back before the beast pane and the train tip are drawn;
  // otherwise they would be shot in the cross-server state.
  Globals().IS_ON_CROSSSERVER = false;
  // The boss state is stored before the pane is switched on, so that showing it already finds the
  // data.
  KunShouZhiDouData::Instance->SetKunShouZhiDouBossStat({2, 1});
  auto* beast = view().GetKunShouZhiDiView();
  beast->SetShow(true);
  h.Step();
  ExpectNodeScreenshot(*beast->GetContainer(), "hud_kunshouzhidou_pane");
  auto* tip = view().GetCrossEndlessTrainBottTip();
  tip->SetShow(true);
  // The tip needs both calls: SetShow turns the part on, and OnFlushShow passes it the value to
  // show.
  tip->OnFlushShow(1);
  h.Step();
  ExpectNodeScreenshot(*tip->GetLayout()->TextureLayout(), "hud_endless_train_tip");
}

TEST_F(LandWarFieldShots, BossRefreshRowAndGiftBubble) {
  auto* row = Part<MainuiBossRefreshBtnTips>();
  ASSERT_TRUE(row);
  // The row is driven by the event rather than by a call on the part, so this shot also depends on
  // the row listening for RefreshBoss.
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  h.Step();
  ExpectNodeScreenshot(*row->GetRow(), "hud_boss_refresh_row");
  // The level and the gift data are both in place before the bubble is asked to show itself.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  SCPetPrettyGiftInfoIss packs;
  auto* g = packs.add_gift_info_list();
  g->set_group(1);
  g->set_index(1);
  // Stored straight in PetData instead of going through h.Push, so no message handler runs for it.
  PetData::Instance->SetPetPrettyGiftData(packs);
  MainuiBossGiftTips* bubble = view().GetHeadbar()->GetBossGiftTips();
  ASSERT_TRUE(bubble);
  bubble->SetShow();
  // The test selects no monster, so the head bar's monster layout is made visible by hand before
  // the bubble is shot.
  view().GetHeadbar()->GetMonsterLayout()->setVisible(true);
  h.Step();
  ExpectNodeScreenshot(*bubble->GetView(), "hud_boss_gift_bubble");
}

TEST_F(LandWarFieldShots, DailyBountyPanesAndRankWindow) {
  SCCrossDailyRewdViewInfo info;
  auto* v = info.mutable_dailyrewd_view_info();
  v->set_tcmp_id(2);
  v->set_tcmp_name("白虎阵营");
  // One task entry is added per state: the first has state 1, the other two state 0.
  for (int s : {1, 0, 0}) v->add_task_info()->set_tsk_st(s);
  h.Push(info);
  SCCrossDailyRewdBossInfo hp;
  // One value above zero and one at zero, so the boss pane is drawn with both.
  hp.add_boss_info_t(1500);
  hp.add_boss_info_t(0);
  h.Push(hp);
  SCCrossDailyRewdRankInfo rank;
  rank.set_type(2);
  // Both camps get the same score of 900, so the ranking is drawn with a tie.
  for (const char* name : {"白虎阵营", "青龙阵营"}) {
    auto* e = rank.add_rankarr();
    e->set_name(name);
    e->set_score(900);
  }
  h.Push(rank);
  h.Step();
  ExpectWindowScreenshot(ViewName::CrossSerDailyRewdBossInfoView, std::nullopt, "daily_bounty_boss_pane");
  ExpectWindowScreenshot(ViewName::CrossSerDailyRewdInfoEntryView, std::nullopt, "daily_bounty_entry_pane");
  ExpectWindowScreenshot(ViewName::CrossLandDailyRewdRankView, std::nullopt, "daily_bounty_rank");
}

TEST_F(LandWarFieldShots, DailyBountyWindows) {
  SCCrossDailyRewdViewInfo info;
  auto* v = info.mutable_dailyrewd_view_info();
  v->set_tcmp_id(2);
  v->set_tcmp_name("白虎阵营");
  // The three tasks share their progress and boss values and differ in state, which makes the
  // state the pushed value that sets the rows apart.
  for (int s : {1, 0, 2}) {
    auto* t = v->add_task_info();
    t->set_tsk_st(s);
    t->set_prog_num(3);
    t->set_boss_st(90);
  }
  h.Push(info);
  h.Step();
  ExpectWindowScreenshot(ViewName::CrossServerDailyRewdView, std::nullopt, "daily_bounty");
  ExpectWindowScreenshot(ViewName::CrossServerDailyRewdInfoListView, std::nullopt, "daily_bounty_tasks");
}

TEST_F(LandWarFieldShots, LandWarWindows) {
  // The one message this test pushes: the role is seventh with gift state 1, and its camp is
  // second with 3200 points. The windows further down get no data of their own.
  SCZongHengDaLuRankGiftInfo gift;
  gift.mutable_rankgiftdata()->set_myranknum(7);
  gift.mutable_rankgiftdata()->set_myrankgiftstate(1);
  gift.mutable_rankgiftdata()->set_myteamranknum(2);
  gift.mutable_rankgiftdata()->set_myteamscore(3200);
  h.Push(gift);
  h.Step();
  // The activity window is shot twice, and the tab index is what separates the camp page from the
  // personal page.
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuActivityView, TabIndex::cross_zonghengdalu_1,
                         "land_war_activity_camp");
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuActivityView, TabIndex::cross_zonghengdalu_2,
                         "land_war_activity_personal");
  // From here on no tab is named, so nullopt is passed for each window.
  ExpectWindowScreenshot(ViewName::CrossZongHengDaLuCongLinLeftView, std::nullopt, "land_war_forest_info");
  ExpectWindowScreenshot(ViewName::CrossZongHengDaLuCongLinView, std::nullopt, "land_war_forest");
  ExpectWindowScreenshot(ViewName::CrossZongHengDaLuTeamLeftView, std::nullopt, "land_war_camp_standing");
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuView, std::nullopt, "land_war_strategy");
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuHelpView, std::nullopt, "land_war_help");
  ExpectWindowScreenshot(ViewName::ZhongHengDaLuBossRefreshTipsView, std::nullopt, "land_war_boss_tip");
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuBossView, std::nullopt, "land_war_boss");
  ExpectWindowScreenshot(ViewName::CrossServerEndlessTrainView, std::nullopt, "land_war_endless_train");
}

}  // namespace
