/*
 * Shows an arrow image inside a container node and keeps an on/off state for it. A click flips the
 * state and mirrors the picture, and only then runs the callback, so the callback already sees the
 * new state.
 */
#include "game/mainui/componment/mainui_arrow_btn.h"

#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/mainui/hud_centred.h"

MainUIArrowBtn::MainUIArrowBtn(engine::Node* parent, const std::string& path, bool /*is_plist*/, double width,
                               double height, bool is_flap_true)
    : width_(width), height_(height), is_flap_true_(is_flap_true) {
  container_ = engine::Layout::Create();
  container_->SetContentSize({width, height});
  container_->SetAnchorPoint({0, 0});
  if (parent) parent->AddChild(container_);
  arrow_btn_ = Centred<engine::ImageView>(path);
  arrow_btn_->SetContentSize({width, height});
  // Centred on the container's origin, as the red dot's offset from that origin expects.
  arrow_btn_->SetPosition(0, 0);
  container_->AddChild(arrow_btn_);
  XUI::AddClickEventListener(arrow_btn_.get(), [this](engine::Node*) { OnToggleHandler(); });
  SetIsOn(true);
}

MainUIArrowBtn::~MainUIArrowBtn() {
  // The click listener captures this, so it is cleared first: an image still referenced elsewhere
  // can't call into a destroyed object.
  if (arrow_btn_) arrow_btn_->AddClickEventListener(nullptr);
  if (container_) container_->RemoveFromParent();
}

void MainUIArrowBtn::OnToggleHandler() {
  SetIsOn(!is_on_);
  if (callback_) callback_();
}

void MainUIArrowBtn::SetIsOn(bool on) {
  is_on_ = on;
  // With is_flap_true_ the picture is mirrored while on, otherwise while off.
  arrow_btn_->SetFlippedX(is_flap_true_ ? on : !on);
}

void MainUIArrowBtn::SetRemindVis(bool flag) {
  if (!remind_bg_img_) {
    // Hiding a dot that was never shown makes no image.
    if (!flag) return;
    remind_bg_img_ = Centred<engine::ImageView>(ResPath::GetMainui("remind_flag"));
    // On a 90 x 90 button this is (34, 50).
    remind_bg_img_->SetPosition(width_ - 56, height_ - 40);
    container_->AddChild(remind_bg_img_, 300);
  }
  remind_bg_img_->SetVisible(flag);
}
