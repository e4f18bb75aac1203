/*
 * Owns the package data and its window, and sends the completion report, either when
 * CompleteBagData finishes or through the command. The registered opening rule looks the data up
 * through its Instance at each call, so it answers false once that is gone.
 */
#include "game/completebag/complete_bag_ctrl.h"

#include "engine/log.h"
#include "game/common/game_vo_manager.h"
#include "game/completebag/complete_bag_view.h"
#include "game/common/view_name.h"
#include "login.pb.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"

CompleteBagCtrl::CompleteBagCtrl() {
  // An object that is not the registered Instance stops here with data_ and view_ null, so Data()
  // must not be called on it.
  if (Instance != this) return;
  data_ = std::make_unique<CompleteBagData>();
  view_ = MakeView<CompleteBagView>();
  // The window and its HUD icon go once the package's reward is taken.
  FunOpenRules::Set(ViewName::CompleteBag,
                    [] { return CompleteBagData::Instance && CompleteBagData::Instance->IsShowCompleteBagIcon(); });
}

CompleteBagCtrl::~CompleteBagCtrl() {
  view_.reset();
  data_.reset();
}

void CompleteBagCtrl::SendFinishDownload() {
  auto& msg = NewProtocol<CSBoolUseLanderLoadingReq>();
  msg.set_bool_use(1);
  SendProtocol(msg);
}

bool CompleteBagCtrl::OnFinishDownCommand() {
  const bool gm = GameVoManager::Instance && GameVoManager::Instance->GetMainRoleVo().GetIsGM();
  if (!Globals().IS_DEBUG && !gm) {
    Log("CompleteBagCtrl: @finishDown refused");
    return false;
  }
  SendFinishDownload();
  return true;
}
