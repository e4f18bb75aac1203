/*
 * Turns changes of the main role's HP into opening and closing the revive windows, and routes the
 * server's answer by scene. Each attribute change reaches RoleDataChangeCallback, which acts only
 * when HP crosses zero. OnFuhuoAck stores the countdown's end in the data object, from which the
 * open window counts down, and the window sends its choice back through SendFuhuoReq.
 */
#include "game/fuhuo/fuhuo_ctrl.h"

#include <algorithm>

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_type.h"
#include "runtime/status.h"

namespace {
// Returns 0 for a missing table or field, so callers must rule out scene id 0 before they compare.
int TableSceneId(std::string_view table) {
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return 0;
  return FieldInt<int>(*doc, "sceneId").value_or(0);
}
}  // namespace

FuhuoCtrl::FuhuoCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  view_ = MakeView<FuhuoView>();
  no_btn_view_ = MakeView<FuhuoNoBtnView>();
  REGISTER_PROTOCOL(SCFuhuoAck, OnFuhuoAck);
  if (RoleData::Instance) {
    // The callback captures this, so the token is kept in a member that lives and ends with the
    // controller.
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  }
}

FuhuoCtrl::~FuhuoCtrl() = default;

void FuhuoCtrl::SendFuhuoReq(int kind) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSFuhuoReq>();
  req.set_fuhuo_type(kind);
  Instance->SendProtocol(req);
}

int FuhuoCtrl::ArenaSceneId() { return TableSceneId("CrossMutilArenaCfg"); }
int FuhuoCtrl::EndlessTrialsSceneId() { return TableSceneId("CrossEndlessTrialsConfig"); }

FuhuoView* FuhuoCtrl::GetFuhuoView() const {
  const int type = Scene::Instance ? Scene::Instance->GetSceneType() : 0;
  if (type == SceneType::ShuiJing || type == SceneType::Kf_PVP) return no_btn_view_.get();
  return view_.get();
}

void FuhuoCtrl::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value) {
  if (key != OBJ_ATTR::CREATURE_HP) return;
  // Only a crossing of zero counts: 0 to 500 is a revival, 500 to 0 is a death, and 500 to 200
  // does nothing.
  if (old_value == 0 && value > 0) {
    Log("FuhuoCtrl: role revived");
    OnMainRoleRealive();
    return;
  }
  if (old_value > 0 && value <= 0) {
    Log("FuhuoCtrl: role died");
    if (Scene::Instance && Scene::Instance->IsNotOpenFuhuoViewScene()) return;
    Open();
  }
}

void FuhuoCtrl::Open() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // Without the check for 0, an unknown scene would equal the 0 of a missing table and block the
  // window.
  if (scene_id != 0 && (scene_id == ArenaSceneId() || scene_id == EndlessTrialsSceneId())) return;
  FuhuoView* view = GetFuhuoView();
  if (!view) return;
  view->Open();
  view->Flush(0, "daojishi");
}

void FuhuoCtrl::SetKillerName(std::string name) {
  if (FuhuoView* view = GetFuhuoView()) view->SetKillerName(std::move(name));
}

void FuhuoCtrl::OnMainRoleRealive() {
  if (no_btn_view_ && no_btn_view_->IsOpen()) no_btn_view_->Close();
  if (view_ && view_->IsOpen()) view_->Close();
}

void FuhuoCtrl::OnFuhuoAck(const SCFuhuoAck& msg) {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // A negative time from the server counts as no wait.
  const int close_time = std::max(0, msg.close_time());
  if (scene_id != 0 && scene_id == ArenaSceneId()) {
    if (MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr)
      hud->ShowCrossService3v3RevivePane(close_time);
    return;
  }
  if (scene_id != 0 && scene_id == EndlessTrialsSceneId()) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EndlessTrainCdTipView);
    return;
  }
  SetKillerName(msg.killer_name());
  // Stored as an end time, not a duration: 30 seconds received at 1000 gives 1030, and the window
  // subtracts the current time on each tick.
  data_->SetCloseTime(close_time + Status::NowTime);
  if (view_) view_->Flush();
}
