/*
 * Builds a hidden panel whose buttons feed PressDigit, PressDelete and PressOk, all working on one
 * stored number that ShowNum writes to the label. Open sets the starting number and a flag that
 * makes the first digit replace it. Closing only hides the panel, without calling the OK callback.
 */
#include "game/common/num_keypad.h"

#include <algorithm>
#include <string>

#include "game/common/xui.h"

engine::RefPtr<NumKeypad> NumKeypad::Create() { return engine::MakeRef<NumKeypad>(); }

NumKeypad::NumKeypad() {
  SetContentSize({kWidth, kHeight});
  SetAnchorPoint({0.5, 0.5});
  SetTouchEnabled(true);  // touches on the panel stay on it
  SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
  SetBackGroundColor({40, 32, 24});
  SetBackGroundColorOpacity(235);
  SetVisible(false);
  Build();
}

engine::RefPtr<engine::Button> NumKeypad::MakeButton(const char* name, const char* title, double x, double y) {
  auto btn = engine::Button::Create("res/xui/common/btn_keypad.png");
  btn->SetName(name);
  btn->SetTitleText(title);
  btn->SetTitleFontSize(26);
  btn->SetContentSize({84, 60});
  btn->SetAnchorPoint({0.5, 0.5});
  btn->SetPosition(x, y);
  AddChild(btn, 1);
  return btn;
}

void NumKeypad::Build() {
  num_text_ = engine::Text::Create("0", 30);
  num_text_->SetName("keypad_lbl_num");
  num_text_->SetAnchorPoint({0.5, 0.5});
  num_text_->SetPosition(kWidth / 2, kHeight - 40);
  AddChild(num_text_, 1);
  hint_text_ = engine::Text::Create("", 18);
  hint_text_->SetName("keypad_lbl_hint");
  hint_text_->SetAnchorPoint({0.5, 0.5});
  hint_text_->SetPosition(kWidth / 2, kHeight - 78);
  hint_text_->SetVisible(false);
  AddChild(hint_text_, 1);
  // 1 2 3 / 4 5 6 / 7 8 9 / del 0 ok, close at the top right.
  const double col_x[] = {55, 150, 245};
  const double row_y[] = {280, 210, 140, 70};
  for (int d = 1; d <= 9; ++d) {
    const std::string name = "keypad_btn_" + std::to_string(d);
    // Digits fill the grid row by row: 7 gives column 6 % 3 = 0 and row 6 / 3 = 2, so it sits at
    // (55, 140).
    auto btn = MakeButton(name.c_str(), std::to_string(d).c_str(), col_x[(d - 1) % 3], row_y[(d - 1) / 3]);
    XUI::AddClickEventListener(btn.get(), [this, d](engine::Node*) { PressDigit(d); });
  }
  auto zero = MakeButton("keypad_btn_0", "0", col_x[1], row_y[3]);
  XUI::AddClickEventListener(zero.get(), [this](engine::Node*) { PressDigit(0); });
  auto del = MakeButton("keypad_btn_del", "←", col_x[0], row_y[3]);
  XUI::AddClickEventListener(del.get(), [this](engine::Node*) { PressDelete(); });
  auto ok = MakeButton("keypad_btn_ok", "OK", col_x[2], row_y[3]);
  XUI::AddClickEventListener(ok.get(), [this](engine::Node*) { PressOk(); });
  auto close = MakeButton("keypad_btn_close", "X", kWidth - 30, kHeight - 30);
  close->SetContentSize({44, 44});
  XUI::AddClickEventListener(close.get(), [this](engine::Node*) { Hide(); });
}

void NumKeypad::SetHintText(const std::string& text) {
  if (!hint_text_) return;
  hint_text_->SetString(text);
  hint_text_->SetVisible(!text.empty());
}

void NumKeypad::Open(int num) {
  // The starting number is held between 0 and the maximum, so set the maximum before opening.
  num_ = std::clamp(num, 0, max_num_);
  fresh_ = true;
  ShowNum();
  SetVisible(true);
}

void NumKeypad::PressDigit(int digit) {
  // The sum is made in 64 bits so a large number cannot overflow before the cap. With a maximum of
  // 9999, typing 5 after 1234 gives 12345, stored as 9999.
  const long long next = fresh_ ? digit : static_cast<long long>(num_) * 10 + digit;
  fresh_ = false;
  num_ = static_cast<int>(std::min<long long>(next, max_num_));
  ShowNum();
}

void NumKeypad::PressDelete() {
  // Delete edits the opening number instead of replacing it: 120 becomes 12, and a following 5
  // makes 125.
  fresh_ = false;
  num_ /= 10;
  ShowNum();
}

void NumKeypad::PressOk() {
  // Hiding comes first, so a callback that opens the panel again leaves it visible.
  Hide();
  if (on_ok_) {
    // A copy is called, so the callback may set another one while it runs.
    OkFn fn = on_ok_;
    fn(num_);
  }
}

void NumKeypad::ShowNum() {
  if (num_text_) num_text_->SetString(std::to_string(num_));
}
