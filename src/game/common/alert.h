#pragma once
// A confirmation window: a text, OK and cancel, an optional middle button and an optional "do not
// ask again" box. It has no window name: its owner builds, opens and deletes it (hold it as
// ViewPtr<Alert>). Setting texts and actions again before a second open replaces the first.
#include <functional>
#include <string>
#include <utility>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert : public XuiBaseView {
 public:
  static constexpr int kZOrder = 10000;
  // Button columns of the layout with two and with three buttons.
  static constexpr double kOkX2 = 100, kCancelX2 = 250;
  static constexpr double kOkX3 = 20, kCancelX3 = 310;
  static constexpr double kOkX1 = 175;  // the one button of the single-button mode

  Alert();

  void SetLableString(std::string text);
  void SetShowCheckBox(bool show);
  // Runs after the window closed on OK (or cancel).
  void SetOkFunc(std::function<void()> fn) { ok_func_ = std::move(fn); }
  void SetCancelFunc(std::function<void()> fn) { cancel_func_ = std::move(fn); }
  // Told of every tap on the "do not ask again" box, with the box's new state.
  void SetCheckBoxFunc(std::function<void(bool ticked)> fn) { check_box_func_ = std::move(fn); }
  // Runs when the alert closes by any other way than its buttons.
  void SetCloseFunc(std::function<void()> fn) { close_func_ = std::move(fn); }
  // The middle button: hidden until shown; its action runs after the window closed.
  void SetBtnConsiderVisible(bool visible);
  void SetMidBtnText(std::string text);
  // One centred confirm button, no cancel.
  void SetSingleButton(bool on) {
    single_button_ = on;
    Apply();
  }
  bool IsSingleButton() const { return single_button_; }
  const std::string& GetLableString() const { return label_; }
  void SetConsiderFunc(std::function<void()> fn) { consider_func_ = std::move(fn); }
  // Whether a touch outside the dialog closes it (a close, not a cancel); from the next load.
  void SetCloseOnOutside(bool on) { is_any_click_close = on; }
  void SetOkString(std::string text);
  void SetCancelString(std::string text);
  // Whether the box is ticked; it stays ticked until the alert is deleted.
  bool GetIsNolongerTips() const { return nolonger_tips_; }
  void SetIsNolongerTips(bool on) { nolonger_tips_ = on; }
  // Runs `ok` at once when the box is ticked, else opens asking `text` with `ok` on OK.
  void AskUnlessTicked(std::string text, const std::function<void()>& ok);
  // The box's caption (the layout's own when empty).
  void SetCheckBoxLabel(std::string text) { check_box_label_ = std::move(text); }
  // Each open keeps OK disabled for that many seconds of the client clock, counting down on its
  // title.
  void SetCertainDelayTime(int seconds) { certain_delay_ = seconds; }
  int GetCertainLeft() const { return certain_left_; }

  void OnClickOk();
  void OnClickCancel();
  void OnClickConsider();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  // Puts the label into the content text (plain text here).
  virtual void ShowLabel(engine::RichText* rich, const std::string& text);

 private:
  void Apply();
  void ShowCertainDelay();

  std::string label_;
  std::string ok_text_, cancel_text_;
  std::string check_box_label_;
  bool show_check_box_ = false;
  bool nolonger_tips_ = false;
  std::string mid_text_;
  bool show_consider_ = false;
  bool single_button_ = false;
  bool answered_ = false;  // a button closed it: the close action stays silent
  std::function<void()> ok_func_, cancel_func_, close_func_, consider_func_;
  std::function<void(bool)> check_box_func_;
  int certain_delay_ = 0;
  int certain_left_ = 0;
  double certain_end_ = 0;
  std::string base_ok_title_;
  TimerHandle certain_timer_;
};
