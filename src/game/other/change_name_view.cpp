/*
 * Takes the new name from the edit box and passes it, with the card the opener stored, to
 * OtherCtrl::RenameReq. Confirming leaves the window open, and closing it empties the box for the
 * next use.
 */
#include "game/other/change_name_view.h"

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/other/other_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"

ChangeNameView::ChangeNameView() : XuiBaseView(ViewName::ChangeNameWnd) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"change_name_ui_cfg", 1, {0}}};
}

void ChangeNameView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The click listeners are bound on the first load; a later one returns before binding them
  // again.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_confirm"), [this](engine::Node*) { OnClickConfirm(); });
  XUI::AddClickEventListener(GetNode("btn_cancel"), [this](engine::Node*) { Close(); });
}

void ChangeNameView::CloseCallBack() {
  if (auto* box = GetNode<engine::EditBox>("edit_new_name")) box->SetText("");
}

void ChangeNameView::OnClickConfirm() {
  auto* box = GetNode<engine::EditBox>("edit_new_name");
  if (!box) return;
  if (box->GetText().empty()) {
    SysMsgCtrl::Float(Language::Text("Other", "RenameEmpty"));
    return;
  }
  OtherCtrl::RenameReq(item_series, box->GetText(), false);
}
