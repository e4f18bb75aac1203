/*
 * Builds the box with its tick as a child and routes touches through SetTicked, so the picture and
 * ticked_ change together before the owner's callback hears the new state.
 */
#include "game/common/check_toggle.h"

#include <utility>

#include "game/common/res_path.h"
#include "game/common/xui.h"

CheckToggle::CheckToggle() = default;

engine::RefPtr<CheckToggle> CheckToggle::Create(const std::string& name, std::function<void(bool)> on_flip) {
  auto box = engine::MakeRef<CheckToggle>();
  box->SetName(name);
  box->LoadTextures(ResPath::GetCommon("check_bg"));
  box->SetContentSize({kSide, kSide});
  box->SetAnchorPoint({0.5, 0.5});
  box->tick_ = engine::MakeRef<engine::ImageView>();
  box->tick_->SetName(name + "_tick");
  box->tick_->LoadTexture(ResPath::GetCommon("check_box"));
  box->tick_->SetPosition({kSide / 2, kSide / 2});
  box->tick_->SetAnchorPoint({0.5, 0.5});
  box->tick_->SetVisible(false);
  box->AddChild(box->tick_.get(), 1);
  box->on_flip_ = std::move(on_flip);
  // The listener captures a plain pointer; a counted one would keep the box alive for as long as
  // the listener exists.
  CheckToggle* self = box.get();
  XUI::AddClickEventListener(self, [self](engine::Node*) {
    // The callback may drop the last outside reference to the box, so this one keeps self alive
    // until the handler ends.
    engine::RefPtr<engine::Node> guard(self);
    self->SetTicked(!self->ticked_);
    if (self->on_flip_) {
      auto fn = self->on_flip_;
      fn(self->ticked_);
    }
  });
  return box;
}

void CheckToggle::SetTicked(bool on) {
  ticked_ = on;
  if (tick_) tick_->SetVisible(on);
}
