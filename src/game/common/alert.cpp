#include "game/common/alert.h"

#include "engine/text.h"

Alert::Alert() {
  is_async_load = false;
  is_modal = true;
  zorder = kZOrder;
  config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
}

void Alert::SetLableString(std::string text) {
  label_ = std::move(text);
  Apply();
}

void Alert::SetShowCheckBox(bool show) {
  show_check_box_ = show;
  Apply();
}

void Alert::SetOkString(std::string text) {
  ok_text_ = std::move(text);
  Apply();
}

void Alert::SetCancelString(std::string text) {
  cancel_text_ = std::move(text);
  Apply();
}

void Alert::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_alert_ok"), [this](engine::Node*) { OnClickOk(); });
    XUI::AddClickEventListener(GetNode("btn_alert_cancel"), [this](engine::Node*) { OnClickCancel(); });
    XUI::AddClickEventListener(GetNode("layout_nolonger"), [this](engine::Node*) {
      nolonger_tips_ = !nolonger_tips_;
      Apply();
    });
  }
  Apply();
}

void Alert::Apply() {
  if (!GetRootNode()) return;
  if (auto* rich = GetNode<engine::RichText>("rich_alert_content")) {
    rich->ClearElements();
    rich->PushBackElement(engine::RichSegment::MakeText(label_, engine::Color3B{}, 22));
  }
  if (auto* ok = GetNode<engine::Button>("btn_alert_ok"); ok && !ok_text_.empty()) ok->SetTitleText(ok_text_);
  if (auto* cancel = GetNode<engine::Button>("btn_alert_cancel"); cancel && !cancel_text_.empty())
    cancel->SetTitleText(cancel_text_);
  if (engine::Node* box = GetNode("layout_nolonger")) box->SetVisible(show_check_box_);
  if (engine::Node* tick = GetNode("img_nolonger_tick")) tick->SetVisible(nolonger_tips_);
}

void Alert::OnClickOk() {
  Close();
  if (ok_func_) ok_func_();
}

void Alert::OnClickCancel() {
  Close();
  if (cancel_func_) cancel_func_();
}
