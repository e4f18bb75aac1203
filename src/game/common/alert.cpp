/*
 * Shows a confirmation window and routes its outcome to one of the stored actions. Setters store
 * their value and most call Apply, which pushes the whole state into the layout and does nothing
 * while there is no root node, so texts may be set before the first open. Opening starts the
 * countdown that holds OK back, and closing stops it. The flag answered_ links the two ways out:
 * the button handlers set it before Close, and CloseCallBack runs the close action only when it is
 * still false.
 */
#include "game/common/alert.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"
#include "runtime/status.h"

Alert::Alert() {
  is_async_load = false;
  is_modal = true;
  zorder = kZOrder;
  config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
}

// When the box is ticked the stored text and OK action stay as they were and no window opens. An
// empty `ok` is accepted on both paths.
void Alert::AskUnlessTicked(std::string text, const std::function<void()>& ok) {
  if (nolonger_tips_) {
    if (ok) ok();
    return;
  }
  SetLableString(std::move(text));
  SetOkFunc(ok);
  Open();
}

void Alert::SetLableString(std::string text) {
  label_ = std::move(text);
  Apply();
}

void Alert::SetShowCheckBox(bool show) {
  show_check_box_ = show;
  Apply();
}

void Alert::SetBtnConsiderVisible(bool visible) {
  show_consider_ = visible;
  Apply();
}

void Alert::SetMidBtnText(std::string text) {
  mid_text_ = std::move(text);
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
  // Listeners are attached on the first load only; later loads just refresh the contents.
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_alert_ok"), [this](engine::Node*) { OnClickOk(); });
    XUI::AddClickEventListener(GetNode("btn_alert_cancel"), [this](engine::Node*) { OnClickCancel(); });
    XUI::AddClickEventListener(GetNode("btn_alert_consider"), [this](engine::Node*) { OnClickConsider(); });
    XUI::AddClickEventListener(GetNode("layout_nolonger"), [this](engine::Node*) {
      nolonger_tips_ = !nolonger_tips_;
      Apply();
      if (check_box_func_) {
        // The copy keeps the callable alive if the call replaces check_box_func_ or deletes the
        // alert, so no member is touched after it.
        std::function<void(bool)> fn = check_box_func_;
        fn(nolonger_tips_);
      }
    });
  }
  Apply();
}

void Alert::Apply() {
  if (!GetRootNode()) return;
  if (auto* rich = GetNode<engine::RichText>("rich_alert_content")) ShowLabel(rich, label_);
  if (auto* ok = GetNode<engine::Button>("btn_alert_ok"); ok && !ok_text_.empty()) ok->SetTitleText(ok_text_);
  // Has to follow the OK caption, since it writes the title again with the seconds still to wait.
  ShowCertainDelay();
  if (auto* cancel = GetNode<engine::Button>("btn_alert_cancel"); cancel && !cancel_text_.empty())
    cancel->SetTitleText(cancel_text_);
  if (auto* mid = GetNode<engine::Button>("btn_alert_consider")) {
    mid->SetVisible(show_consider_);
    if (!mid_text_.empty()) mid->SetTitleText(mid_text_);
  }
  // Three buttons share the row; two keep their places.
  if (engine::Node* ok = GetNode("btn_alert_ok")) ok->SetPositionX(show_consider_ ? kOkX3 : kOkX2);
  if (engine::Node* cancel = GetNode("btn_alert_cancel")) cancel->SetPositionX(show_consider_ ? kCancelX3 : kCancelX2);
  // Comes after the two and three button placement so that its position wins. Its 175 is midway
  // between the two-button columns, 100 and 250.
  if (single_button_) {
    if (engine::Node* ok = GetNode("btn_alert_ok")) ok->SetPositionX(kOkX1);
    if (engine::Node* cancel = GetNode("btn_alert_cancel")) cancel->SetVisible(false);
  }
  if (engine::Node* box = GetNode("layout_nolonger")) box->SetVisible(show_check_box_);
  if (engine::Node* tick = GetNode("img_nolonger_tick")) tick->SetVisible(nolonger_tips_);
  if (auto* t = GetNode<engine::Text>("txt_nolonger"); t && !check_box_label_.empty()) t->SetString(check_box_label_);
}

void Alert::ShowLabel(engine::RichText* rich, const std::string& text) {
  rich->ClearElements();
  rich->PushBackElement(engine::RichSegment::MakeText(text, engine::Color3B{}, 22));
}

void Alert::OpenCallBack() {
  answered_ = false;
  // A timer left from an earlier open must not count along with the new one. With a delay of 0 no
  // timer starts and OK is enabled at once.
  certain_timer_.Cancel();
  certain_left_ = certain_delay_;
  certain_end_ = Status::NowTime + certain_delay_;
  // The seconds left come from the clock, so a slow frame does not stretch the wait.
  if (certain_left_ > 0)
    certain_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest(
        [this] {
          // Ticks fall on whole seconds of the wait; rounding absorbs the frame's offset.
          certain_left_ = std::max(0, static_cast<int>(std::lround(certain_end_ - Status::NowTime)));
          // With an end at 103.0 and a tick at 101.02, 1.98 seconds remain and round to 2, where
          // truncation would show 1. At 0 the timer cancels itself, and the refresh after it
          // enables OK.
          if (certain_left_ <= 0) certain_timer_.Cancel();
          ShowCertainDelay();
        },
        1));
  ShowCertainDelay();
}

void Alert::CloseCallBack() {
  certain_timer_.Cancel();
  certain_left_ = 0;
  if (!answered_ && close_func_) {
    // Set before the call so that a close triggered from inside the action cannot run it a second
    // time.
    answered_ = true;
    std::function<void()> fn = close_func_;
    fn();
  }
}

void Alert::ShowCertainDelay() {
  auto* ok = GetNode<engine::Button>("btn_alert_ok");
  if (!ok) return;
  if (base_ok_title_.empty()) base_ok_title_ = ok->GetTitleText();
  const std::string title = ok_text_.empty() ? base_ok_title_ : ok_text_;
  const bool waiting = certain_left_ > 0;
  ok->SetEnabled(!waiting);
  ok->SetBright(!waiting);
  // With the title "OK" and 3 seconds left the button reads "OK(3)"; at 0 the bare title returns.
  ok->SetTitleText(waiting ? title + "(" + std::to_string(certain_left_) + ")" : title);
}

void Alert::OnClickOk() {
  // Must precede Close, or CloseCallBack would take this for an unanswered close and run
  // close_func_ as well.
  answered_ = true;
  Close();
  if (ok_func_) ok_func_();
}

void Alert::OnClickCancel() {
  answered_ = true;
  Close();
  if (cancel_func_) cancel_func_();
}

void Alert::OnClickConsider() {
  answered_ = true;
  Close();
  if (consider_func_) consider_func_();
}
