/*
 * Shows a main-screen button while mineralState is 1 and sends the role walking when it is
 * clicked. Three global events and every flush lead into UpdateActivityState, which shows or hides
 * the button and its effect, or UpdateFindNpcBtnState, which caches the ore flag and picks the
 * picture. OnClick chooses its target from that cached flag. Loading is asynchronous while the
 * events are bound in the constructor, so each updater checks that the layout is loaded before it
 * touches nodes.
 */
#include "game/cross_service_zonghengdalu/win/mainui_cross_zongheng_wa_kuang_btn.h"

#include "core/stage_consts.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "core/scene_event_type.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

MainuiCrossZonghengWaKuangBtn::MainuiCrossZonghengWaKuangBtn() : XuiBaseView(ViewName::MainuiCrossZonghengWaKuangBtn) {
  is_async_load = true;
  zorder = -1;
  is_modal = false;
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 16, {0}}};
  bindings_.emplace_back(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuFindNpc, [this] { UpdateFindNpcBtnState(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { UpdateFindNpcBtnState(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuMineralState,
                                                 [this] { UpdateActivityState(); }));
}

// The handlers capture this, so none of them may outlive the view.
MainuiCrossZonghengWaKuangBtn::~MainuiCrossZonghengWaKuangBtn() { bindings_.clear(); }

void MainuiCrossZonghengWaKuangBtn::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (auto* btn = GetNode<engine::Button>("btn_find_boss"))
    btn->AddClickEventListener([this](engine::Node*) { OnClick(); });
  if (engine::Node* layout = GetNode("layout_wakuang")) {
    const GlobalData& g = Globals().Slot<GlobalData>();
    // The root stands at the screen's centre; the button right of it and low on the screen.
    const engine::Node* root = GetRootNode();
    // Subtracting the root's world origin turns screen coordinates into the root's own. On a
    // screen 1280 wide with the root's origin at (640, 360), the layout goes to (213, -195).
    const engine::Vec2 origin = root ? root->ConvertToWorldSpace({0, 0}) : engine::Vec2{};
    layout->SetPosition(g.screen_w / 2 + kRightOfCentre - origin.x, kUp - origin.y);
  }
}

void MainuiCrossZonghengWaKuangBtn::ShowIndexCallBack(int tab) { Flush(tab); }

void MainuiCrossZonghengWaKuangBtn::OnFlush(const nlohmann::json&, int) { UpdateActivityState(); }

void MainuiCrossZonghengWaKuangBtn::CloseCallBack() { Hide(); }

bool MainuiCrossZonghengWaKuangBtn::IsButtonShown() const {
  auto* self = const_cast<MainuiCrossZonghengWaKuangBtn*>(this);
  if (GetLoadedTimes() == 0) return false;
  engine::Node* n = self->GetNode("layout_wakuang_btn");
  return n && n->IsVisible();
}

// The effect goes before the load check, and its reference is cleared so that the next showing
// builds a new one.
void MainuiCrossZonghengWaKuangBtn::Hide() {
  if (effect_) {
    effect_->RemoveFromParent();
    effect_ = nullptr;
  }
  if (GetLoadedTimes() == 0) return;
  if (engine::Node* n = GetNode("layout_wakuang_btn")) n->SetVisible(false);
}

void MainuiCrossZonghengWaKuangBtn::UpdateActivityState() {
  if (GetLoadedTimes() == 0) return;
  const CrossServiceZongHengDaLuData* data = CrossServiceZongHengDaLuData::Instance;
  if (!data || data->mineralState != 1) {
    Hide();
    return;
  }
  engine::Node* btn = GetNode("layout_wakuang_btn");
  if (!btn) return;
  btn->SetVisible(true);
  // State events can repeat while the button is up; the null check keeps a second sprite from
  // being stacked on the first.
  if (!effect_) {
    effect_ = engine::AnimSprite::Create();
    effect_->SetName("wakuang_effect");
    effect_->SetScale(0.74);
    const engine::Size s = btn->GetContentSize();
    effect_->SetPosition(s.width / 2, s.height / 2);
    btn->AddChild(effect_, 10);
    const AnimPath path = ResPath::GetEffectUiAnimPath(MainUiIconbar::icon_effecId);
    if (!path.empty()) effect_->SetAnimation(path.path, path.name, engine::kMaxLoops, 0.15);
  }
  // The picture depends on the ore flag, which may have changed while the button was hidden.
  UpdateFindNpcBtnState();
}

void MainuiCrossZonghengWaKuangBtn::UpdateFindNpcBtnState() {
  // Stored before the load check, so an event that comes before the layout is ready still sets the
  // flag OnClick uses. Missing data counts as carrying nothing.
  has_get_ = CrossServiceZongHengDaLuData::Instance && CrossServiceZongHengDaLuData::Instance->haveMineral;
  if (GetLoadedTimes() == 0) return;
  if (auto* b = GetNode<engine::Button>("btn_find_boss"))
    b->LoadTextures(ResPath::GetFuben(*has_get_ ? "zhdl_upload" : "zhdl_mineral"));
}

void MainuiCrossZonghengWaKuangBtn::OnClick() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  // Auto fight goes off before the target is looked up, so it stays off even when the table gives
  // no NPC or mine and no walk starts.
  role->SetIsAutoFight(false);
  if (HasGet()) {
    const std::optional<zhdl_cfg::MiningNpc> npc = zhdl_cfg::MiningNpcOf(zhdl_cfg::PlayerCamp());
    if (!npc) return;
    role->LeaveFor(npc->npcPos.sceneId, npc->npcPos.x, npc->npcPos.y, MoveEndType::NpcTask, npc->npcId);
    return;
  }
  const std::optional<zhdl_cfg::Mining> mine = zhdl_cfg::MiningCfg();
  if (!mine) return;
  role->LeaveFor(mine->minePos.sceneId, mine->minePos.x, mine->minePos.y, MoveEndType::AiMining, mine->mineMonsterId);
}
