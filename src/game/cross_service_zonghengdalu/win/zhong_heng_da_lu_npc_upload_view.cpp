/*
 * Runs a small dialog that asks the server for the player's ore count and sends the hand-in
 * request. A flush only sends the query; the label is written later, when the data-back event
 * calls UpdateCount. Both action buttons send the hand-in and close the window without waiting for
 * an answer.
 */
#include "game/cross_service_zonghengdalu/win/zhong_heng_da_lu_npc_upload_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossServiceZongHengDaLuCtrl* Ctrl() { return CrossServiceZongHengDaLuCtrl::Instance; }

}  // namespace

ZhongHengDaLuNpcUploadView::ZhongHengDaLuNpcUploadView() : XuiBaseView(ViewName::ZhongHengDaLuNpcUploadView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 15, {0}}};
}

ZhongHengDaLuNpcUploadView::~ZhongHengDaLuNpcUploadView() = default;

void ZhongHengDaLuNpcUploadView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* go = GetNode("layout_btn")) {
    go->SetTouchEnabled(true);
    go->AddClickEventListener([this](engine::Node*) { OnGoMining(); });
  }
  if (auto* b = GetNode<engine::Button>("btn_upload")) b->AddClickEventListener([this](engine::Node*) { OnUpload(); });
  if (auto* b = GetNode<engine::Button>("btn_close_window"))
    b->AddClickEventListener([this](engine::Node*) { Close(); });
  // Bound on the first load rather than in the constructor, as the handler is of use only once the
  // label exists. ReleaseCallBack drops it again.
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuMyMineralDataBack, [this] { UpdateCount(); }));
}

void ZhongHengDaLuNpcUploadView::OpenCallBack() { PlaySound(); }
void ZhongHengDaLuNpcUploadView::CloseCallBack() { PlaySound(); }
void ZhongHengDaLuNpcUploadView::ShowIndexCallBack(int tab) { Flush(tab); }

// Draws nothing itself: until the answer arrives, the label keeps the text it had.
void ZhongHengDaLuNpcUploadView::OnFlush(const nlohmann::json&, int) {
  if (Ctrl()) Ctrl()->SendCSOperZongHengMyMineral(0);
}

void ZhongHengDaLuNpcUploadView::UpdateCount() {
  const CrossServiceZongHengDaLuData* data = CrossServiceZongHengDaLuData::Instance;
  auto* text = GetLoadedTimes() > 0 ? GetNode<engine::Text>("myNum") : nullptr;
  // Without a loaded label or received data the text is left alone, rather than showing a false
  // zero.
  if (!text || !data || !data->myMineralData) return;
  text->SetString(FormatText(Language::Text("ZongHengDalu", "MineralNpcUpload"), data->myMineralData->myNum));
}

void ZhongHengDaLuNpcUploadView::OnUpload() {
  if (Ctrl()) Ctrl()->SendZongHengMineralUpload();
  Close();
}

// The hand-in request goes out before the walk starts. A missing role or mine skips only the walk;
// the request is still sent and the window still closes.
void ZhongHengDaLuNpcUploadView::OnGoMining() {
  if (Ctrl()) Ctrl()->SendZongHengMineralUpload();
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const std::optional<zhdl_cfg::Mining> mine = zhdl_cfg::MiningCfg();
  if (role && mine) {
    role->SetIsAutoFight(false);
    role->LeaveFor(mine->minePos.sceneId, mine->minePos.x, mine->minePos.y, MoveEndType::AiMining, mine->mineMonsterId);
  }
  Close();
}

// Assigning an empty binding lets go of the handler, which captures this.
void ZhongHengDaLuNpcUploadView::ReleaseCallBack() { binding_ = ScopedBinding(); }
