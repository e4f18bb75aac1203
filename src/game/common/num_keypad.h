#pragma once
// A number keypad panel: ten digits, delete, OK and close. Digits append to the number shown
// (capped at the maximum), delete drops the last digit, OK hands the number over and hides the
// panel. Its buttons are "keypad_btn_<digit>", "keypad_btn_del", "keypad_btn_ok",
// "keypad_btn_close", the number "keypad_lbl_num" and the hint above it "keypad_lbl_hint".
#include <functional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"

class NumKeypad : public engine::Layout {
 public:
  using OkFn = std::function<void(int num)>;
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 400;

  static engine::RefPtr<NumKeypad> Create();
  NumKeypad();

  void SetOkCallBack(OkFn fn) { on_ok_ = std::move(fn); }
  void SetMaxNum(int max) { max_num_ = max; }
  // A line above the number (what the maximum means); empty hides it.
  void SetHintText(const std::string& text);
  // Shows the panel with the number; the first digit typed replaces it.
  void Open(int num);
  void Hide() { SetVisible(false); }
  int GetNum() const { return num_; }

  void PressDigit(int digit);
  void PressDelete();
  void PressOk();

  const char* Kind() const override { return "NumKeypad"; }

 private:
  void Build();
  void ShowNum();
  engine::RefPtr<engine::Button> MakeButton(const char* name, const char* title, double x, double y);

  engine::RefPtr<engine::Text> num_text_;
  engine::RefPtr<engine::Text> hint_text_;
  OkFn on_ok_;
  int num_ = 0;
  int max_num_ = 9999;
  bool fresh_ = true;
};
