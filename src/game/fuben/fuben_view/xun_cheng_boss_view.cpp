/*
 * Shows or hides the seek button by the activity state that BossCtrl holds, and sends the patrol
 * request when the button is clicked. The first load and later openings both go through Follow,
 * which binds the state event, applies the known state and asks for a fresh one. The event leads
 * back to ApplyState. Closing drops the binding, so no state is followed while the window is shut.
 */
#include "game/fuben/fuben_view/xun_cheng_boss_view.h"

#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "game/activity/activity_event_type.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_iconbar.h"

XunChengBossView::XunChengBossView() {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 13, {0}}};
}

XunChengBossView::~XunChengBossView() = default;

void XunChengBossView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* area = GetNode("layout_xuncheng_boss")) {
    const engine::Size s = area->GetContentSize();
    // Half the size is taken off so that a corner-anchored area is centred on (-237, 155). A 100
    // by 60 area goes to (-287, 125).
    area->SetPosition(-237 - s.width / 2, 155 - s.height / 2);
  }
  XUI::AddClickEventListener(GetNode("btn_find_boss"), [](engine::Node*) { CrossActivityCtrl::ReqCSGoToPatrolBoss(); });
  Follow();
}

void XunChengBossView::OpenCallBack() {
  // The first opening follows from the load.
  if (IsLoaded() && state_binding_.get() == 0) Follow();
}

void XunChengBossView::Follow() {
  state_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ActivityEventType::Act_State_Change, [this] { ApplyState(); }));
  // The state already known is shown at once, and the request below can then correct it through
  // the bound event.
  ApplyState();
  if (BossCtrl::Instance) BossCtrl::Instance->CSReqActivityStateInfo();
}

void XunChengBossView::ApplyState() {
  engine::Node* area = GetNode("layout_find_boss_btn");
  if (!area) return;
  const bool on = BossCtrl::Instance && BossCtrl::Instance->Act_State_Change == 1;
  area->SetVisible(on);
  if (!on) return;
  // Made once per opening and then kept. As a child of the area it hides and shows with it, so
  // repeated state events add no second effect.
  if (!effect_) {
    const engine::Size s = area->GetContentSize();
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(MainUiIconbar::icon_effecId), area, 10, kEffectFrame,
                                             engine::kMaxLoops, s.width / 2, s.height / 2);
    if (effect_) {
      effect_->SetName("xuncheng_boss_effect");
      effect_->SetScale(kEffectScale);
    }
  }
}

void XunChengBossView::CloseCallBack() {
  state_binding_.Reset();
  // The parent holds the effect too, so dropping only our reference would leave it on the button.
  if (effect_) effect_->RemoveFromParent();
  effect_.reset();
}

void XunChengBossView::ReleaseCallBack() {
  state_binding_.Reset();
  effect_.reset();
}
