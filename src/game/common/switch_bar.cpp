/*
 * Keeps the state in on_ and mirrors it in the button's picture. A tap changes the state before
 * the callback runs, so GetIsOn inside the callback already gives the new value.
 */
#include "game/common/switch_bar.h"

#include <utility>

#include "game/common/xui.h"

SwitchBar::SwitchBar(engine::Node* parent, FlipFn on_flip, std::string name) : on_flip_(std::move(on_flip)) {
  button_ = engine::Button::Create(kOffImage);
  button_->SetName(std::move(name));
  XUI::AddClickEventListener(button_.get(), [this](engine::Node*) {
    SetIsOn(!on_);
    if (on_flip_) on_flip_(on_);
  });
  if (parent) parent->AddChild(button_);
  Draw();
}

SwitchBar::~SwitchBar() { DeleteMe(); }

void SwitchBar::SetIsOn(bool on) {
  on_ = on;
  Draw();
}

void SwitchBar::Draw() {
  // After DeleteMe the state can still change, but nothing is drawn.
  if (button_) button_->LoadTextures(on_ ? kOnImage : kOffImage);
}

void SwitchBar::DeleteMe() {
  if (button_) button_->RemoveFromParent();
  button_ = nullptr;
}
