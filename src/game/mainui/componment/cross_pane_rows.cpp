// The HUD cross panes' rows: which panes show in which scene.
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/mainui/componment/cross_pane_router.h"
#include "game/mainui/mainui_cross_boss_mijing_pane.h"
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"

namespace {

// Enters or leaves the royale's HUD. The router leaves a row only after entering it and never
// enters it twice in between, so InitEvent and RemoveEvent stay paired. Each pane may be null and
// is then skipped, while the skill bar and the equipment window are switched regardless.
void ChiJi(MainuiView& view, bool enter) {
  auto [skill, state] = view.GetChiJiViews();
  // The royale's own skill pane takes the ordinary skill bar's place.
  if (MainuiSkillBar* bar = view.GetSkillbar()) bar->SetVisible(!enter);
  if (enter) {
    if (skill) {
      // Events are bound before the pane is shown; leaving runs the other way round, hiding the
      // pane before its events are removed.
      skill->InitEvent();
      skill->SetVisible(true);
    }
    if (state) {
      state->InitEvent();
      state->SetVisible(true);
      // This pane alone also follows the role area, which leaving has to switch off again.
      state->FollowRoleArea(true);
    }
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossChiJiEquipView);
    return;
  }
  if (skill) {
    skill->SetVisible(false);
    skill->RemoveEvent();
  }
  if (state) {
    state->SetVisible(false);
    state->RemoveEvent();
    state->FollowRoleArea(false);
  }
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossChiJiEquipView);
}

// Shows or hides the arena's map, left pane and revive pane together; one that is null doesn't
// hold back the others.
void Arena3v3(MainuiView& view, bool show) {
  auto [map, left, revive] = view.Get3v3View();
  if (map) map->SetShow(show);
  if (left) left->SetShow(show);
  if (revive) revive->SetShow(show);
}

void LandWarLeft(MainuiView& view, bool show) {
  // The first element of the view's tuple is the left pane; LandWarHp uses the second.
  if (auto* p = std::get<0>(view.GetZongHengDaLuView())) p->SetShow(show);
  // The pane takes the task tracker's place; leaving gives the left side back to the tracker
  // chosen last.
  if (!show) {
    // Runs even when the pane itself is null, so the left side is restored in any case. It takes
    // the activity type at the time of leaving, not one remembered on entry.
    view.ChangeQuestActivity(view.GetActivityFbType());
  } else if (MainuiTask* task = view.GetTask()) {
    task->SetVisible(false);
  }
}

// Kept apart from the left pane because its row has a wider scene test: it also shows on land war
// maps that hide the left panel.
void LandWarHp(MainuiView& view, bool show) {
  if (auto* p = std::get<1>(view.GetZongHengDaLuView())) p->SetShow(show);
}

// The mining button is a window of its own, so it goes through the view manager and needs nothing
// from the HUD view.
void Mining(bool open) {
  if (!ViewManager::Instance) return;
  if (open) ViewManager::Instance->Open(ViewName::MainuiCrossZonghengWaKuangBtn);
  else ViewManager::Instance->Close(ViewName::MainuiCrossZonghengWaKuangBtn);
}

}  // namespace

// Builds the table the router runs through. The order counts: on a scene change the rows being
// left run first, then the rows being entered, both from top to bottom. The lambdas capture
// nothing and work on the view passed in, so the table holds no pointer to a HUD. Names should
// stay unique, as IsActive answers for the first match.
std::vector<CrossPaneRow> CrossPaneRows() {
  return {
      {"chiji", [](int scene) { return IsChiJiScene(scene); }, [](MainuiView& v) { ChiJi(v, true); },
       [](MainuiView& v) { ChiJi(v, false); }},
      {"mijing", [](int scene) { return CrossBossMijingCtrl::GetFloorBySceneId(scene) > 0; },
       [](MainuiView& v) {
         // A floor above 0 means the scene belongs to this row. Going from floor 1 to floor 2
         // leaves the answer true, so the pane stays up without another call.
         if (auto* p = v.GetCrossBossMiJingView()) p->SetShow(true);
       },
       [](MainuiView& v) {
         if (auto* p = v.GetCrossBossMiJingView()) p->SetShow(false);
       }},
      {"3v3", [](int scene) { return IsCrossTableScene("CrossMutilArenaCfg", scene); },
       [](MainuiView& v) { Arena3v3(v, true); }, [](MainuiView& v) { Arena3v3(v, false); }},
      {"landwar_left",
       [](int scene) {
         // Going from an ordinary land war map to one that hides the left panel leaves this row
         // only; the two rows below it stay active, and the task tracker gets its place back.
         return CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene) &&
                !CrossServiceZongHengDaLuCtrl::IsHideLeftPanelScene(scene);
       },
       [](MainuiView& v) { LandWarLeft(v, true); }, [](MainuiView& v) { LandWarLeft(v, false); }},
      {"landwar_hp", [](int scene) { return CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene); },
       [](MainuiView& v) { LandWarHp(v, true); }, [](MainuiView& v) { LandWarHp(v, false); }},
      {"landwar_mining", [](int scene) { return CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene); },
       [](MainuiView&) { Mining(true); }, [](MainuiView&) { Mining(false); }},
      {"kunshouzhidou", [](int scene) { return KunShouZhiDouCtrl::IsKunShouZhiDouMap(scene); },
       [](MainuiView& v) {
         // The pane is fetched from the view on each call, so a null one is skipped now and can
         // still be found on a later change.
         if (auto* p = v.GetKunShouZhiDiView()) p->SetShow(true);
       },
       [](MainuiView& v) {
         if (auto* p = v.GetKunShouZhiDiView()) p->SetShow(false);
       }},
      {"endless_train", [](int scene) { return CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(scene); },
       [](MainuiView& v) {
         // This row has its own scene test, independent of the land war rows: were both to hold
         // for a scene, the tip would show beside their panes.
         if (auto* p = v.GetCrossEndlessTrainBottTip()) p->SetShow(true);
       },
       [](MainuiView& v) {
         if (auto* p = v.GetCrossEndlessTrainBottTip()) p->SetShow(false);
       }},
  };
}
