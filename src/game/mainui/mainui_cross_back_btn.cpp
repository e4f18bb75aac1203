/*
 * Keeps one HUD icon visible only while the player is on a cross server, outside simple mode and
 * outside the excluded scenes. Login, scene changes and the simple-mode switch each lead to a
 * fresh visibility check, which ends in CheckMapId unless an earlier test already hides the icon.
 * A press asks ReturnFor what the current scene calls for and then walks, uses the camp's return
 * or teleports.
 */
#include "game/mainui/mainui_cross_back_btn.h"

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "core/stage_consts.h"

namespace {

bool Simple() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Does nothing without a main role. Auto fight is switched off before the walk is ordered, so the
// role is out of it when LeaveFor begins.
void WalkToNpc(int scene, int x, int y) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(scene, x, y, MoveEndType::NpcTask, MainuiCrossBackBtn::kReturnNpc);
}

}  // namespace

MainuiCrossBackBtn::~MainuiCrossBackBtn() = default;

bool MainuiCrossBackBtn::IsHiddenScene(int id) {
  const int chiji = CrossEatChickenCfg::SceneId();
  // With a configured id of 300, both 300 and 302 are hidden. The test for a positive id keeps an
  // unset one from matching the 0 that CurrentScene gives when there is no scene.
  if (chiji > 0 && (id == chiji || id == chiji + 2)) return true;
  const int arena = CrossMutilArenaCfg::SceneId();
  if (arena > 0 && id == arena) return true;
  if (IsDaYanTaMap(id)) return true;
  if (id == 229 || id == 243 || id == 252 || id == 275) return true;
  if (KunShouZhiDouCtrl::IsKunShouZhiDouMap(id)) return true;
  if (CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(id)) return true;
  return IsCrossTableScene("CrossViolentChallengeCfg", id);
}

void MainuiCrossBackBtn::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // An existing icon means the events are bound already, so a repeated Init must not bind them
  // again.
  if (!root || btn_) return;
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnCheck(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  btn_ = MainUiIcon::CreateMainuiIcon(root, "71", nullptr, {}, true);
  if (!btn_) return;
  btn_->SetName("MainuiCrossBackBtn");
  btn_->SetBottomBgImgVisible(true);
  // On a 640-high screen the icon stands at y = 595, shifted right by the view's left border.
  btn_->SetPosition(390 + VIEW_BORDER_RECT.l, Globals().Slot<GlobalData>().screen_h - 45);
  btn_->AddClickEventListener([this](MainUiIcon*) { OnClickBtn(); });
  // Stays hidden until one of the bound events has checked the scene.
  btn_->SetVisible(false);
}

void MainuiCrossBackBtn::DeleteMe() {
  if (btn_) btn_->DeleteMe();
  btn_.reset();
  MainuiPart::DeleteMe();
}

void MainuiCrossBackBtn::OnCheck() {
  if (!btn_) return;
  if (Simple()) {
    btn_->SetVisible(false);
  } else if (Globals().IS_ON_CROSSSERVER) {
    CheckMapId();
  } else {
    btn_->SetVisible(false);
  }
}

void MainuiCrossBackBtn::OnChangMap() {
  if (!btn_) return;
  if (Simple()) btn_->SetVisible(false);
  else CheckMapId();
}

void MainuiCrossBackBtn::CheckMapId() {
  if (!btn_) return;
  // Both conditions must hold: scene 229 hides the icon even on a cross server, and an ordinary
  // scene hides it on the home server.
  btn_->SetVisible(!IsHiddenScene(CurrentScene()) && Globals().IS_ON_CROSSSERVER);
}

void MainuiCrossBackBtn::OnChangeModel() {
  if (!btn_) return;
  if (Simple()) btn_->SetVisible(false);
  else OnCheck();
}

// The first match wins, so the land-war test takes precedence over the entry for 276. A scene that
// matches nothing gets the teleport.
MainuiCrossBackBtn::ReturnTarget MainuiCrossBackBtn::ReturnFor(int scene) {
  if (scene == 198) return {ReturnTarget::Walk, 30, 42};
  if (scene == 261) return {ReturnTarget::Walk, 28, 44};
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene)) return {ReturnTarget::CampReturn};
  if (scene == 276) return {ReturnTarget::Walk, 24, 50};
  return {ReturnTarget::Teleport};
}

void MainuiCrossBackBtn::OnClickBtn() {
  const int scene = CurrentScene();
  // In scene 261 this yields Walk with (28, 44), and the role walks there within the same scene
  // towards NPC kReturnNpc.
  const ReturnTarget t = ReturnFor(scene);
  switch (t.kind) {
    case ReturnTarget::Walk:
      WalkToNpc(scene, t.x, t.y);
      break;
    case ReturnTarget::CampReturn:
      CrossServiceZongHengDaLuData::GoBackService();
      break;
    case ReturnTarget::Teleport:
      if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(kHomeTeleport);
      break;
  }
}
